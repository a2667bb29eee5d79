// Remote settings copied into integer saved objects: defaults from the saved values, one fetch per run,
// activation, then every changed value written into its saved object (which keeps it for later runs).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "progress/saved/ValuePorts.h"

namespace onestroke {

class RemoteConfig final : public ComponentOf<RemoteConfig> {
 public:
  struct ConfigData {
    std::string keyAndroid;  // the key for Android and every platform but iPhone
    std::string keyIOS;      // the key for iPhone
    IValueRef<int>* savedObject = nullptr;
    std::string savedObjectName;  // for the log line of a change
    // The key on the running platform.
    std::string key() const;
  };

  std::vector<ConfigData> listConfigData;
  IRemoteConfigService* service = nullptr;

  // The entries whose key on this platform is set, in list order.
  std::vector<ConfigData> ListConfigDataCorrect() const;

  // Defaults, then fetch, activate and copy the values.
  void Init();
  void FetchDataAsync();
  void FetchComplete(RemoteFetchOutcome outcome);
  void TriggerFetchSuccess();

  void OnDestroy() override { _alive.reset(); }

 private:
  // Runs `fn` only while this component lives (the service answers later).
  template <class Fn>
  auto WhileAlive(Fn fn);
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace onestroke
