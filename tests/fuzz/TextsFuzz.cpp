// Fuzzes the texts loader and `texts check` with any file content: bad files are logged, never fatal.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "widgets/localization/TextLocalizeStore.h"
#include "widgets/localization/TextSetCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace onestroke;
  fuzz::SilenceLog();
  const auto folder = fuzz::ScratchDir() / "texts";
  std::filesystem::create_directories(folder);
  fuzz::WriteBytes(folder / "fuzz.json", fuzz::AsText(data, size));
  TextLocalizeStore store(folder);
  for (const auto& [name, texts] : store.Set("fuzz")) (void)texts.GetText(Language::Japanese);
  (void)store.GetText("fuzz.title");
  (void)CheckTextSets(folder);
  return 0;
}
