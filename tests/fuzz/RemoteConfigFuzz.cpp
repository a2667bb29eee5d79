// Fuzzes the remote settings: the first byte picks the server's answer or the cache file as the input.
// Whatever it holds, only known integer keys are kept, and what the service writes reads back whole.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/core/DateTime.h"
#include "platform/core/Device.h"
#include "platform/core/Preferences.h"
#include "platform/core/Runtime.h"
#include "platform/remoteconfig/HttpRemoteConfig.h"

namespace {

// Answers every request at once with the fuzzer's body.
class AnsweringRequests final : public onestroke::IWebRequests {
 public:
  explicit AnsweringRequests(std::string body) : _body(std::move(body)) {}
  Id Send(onestroke::WebRequest, Done done) override {
    onestroke::WebResponse response;
    response.result = onestroke::WebResponse::Result::Success;
    response.status = 200;
    response.body = _body;
    done(response);
    return 1;
  }
  void Cancel(Id) override {}
  void Update() override {}
  size_t PendingCount() const override { return 0; }

 private:
  std::string _body;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace onestroke;
  fuzz::SilenceLog();
  if (size == 0) return 0;
  static const FixedClock clock(DateTime::Of(2026, 12, 20, 14, 0, 0));
  static StubDevice device;
  static Preferences prefs(fuzz::ScratchDir() / "prefs.json");
  Runtime::Install(&prefs, &clock, &device);
  const bool asAnswer = data[0] & 1;
  const std::string input(fuzz::AsText(data + 1, size - 1));
  const auto cache = fuzz::ScratchDir() / "RemoteConfig.json";
  std::filesystem::remove(cache);
  std::filesystem::remove(cache.string() + ".corrupt");
  if (!asAnswer) fuzz::WriteBytes(cache, input);
  {
    HttpRemoteConfig service("https://config.invalid/r.json", std::make_shared<AnsweringRequests>(asAnswer ? input : "{}"),
                             cache);
    service.SetDefaultsAsync({{"spacing", 30}, {"openApp", 1}}, nullptr);
    service.FetchAsync(0, nullptr);
    service.ActivateAsync(nullptr);
    for (const auto& key : service.Keys())
      if (key != "spacing" && key != "openApp") fuzz::Broken("an unknown key was kept");
  }
  HttpRemoteConfig again("", nullptr, cache);
  if (std::filesystem::exists(cache.string() + ".corrupt") && asAnswer) fuzz::Broken("the written cache reads as damaged");
  return 0;
}
