// Fuzzes the level reader, plain and scrambled: the first byte chooses whether the rest is read as it
// is or scrambled with the game's key first (so the fuzzer explores the JSON inside scrambled files).
// A level that reads must pass the checks without overflow and write back to the same level.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "puzzle/level/LevelFile.h"
#include "puzzle/level/LevelValidator.h"
#include "puzzle/level/MyDecodeData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace onestroke;
  fuzz::SilenceLog();
  if (size == 0) return 0;
  const std::string_view body = fuzz::AsText(data + 1, size - 1);
  const std::string text = data[0] & 1 ? MyDecodeData::Scramble(body, MyDecodeData::KEY_DECODE_GAME())
                                       : std::string(body);
  const auto read = ReadLevelText(text, "fuzz", "1");
  if (!read.level) {
    if (read.error.empty()) fuzz::Broken("a refused level gives no reason");
    return 0;
  }
  if (read.level->vertices.empty() || read.level->edges.empty()) fuzz::Broken("a level without dots or edges was read");
  (void)CheckLevel(*read.level);
  read.level->ResetUseHintTime();
  const std::string written = WriteLevelJson(*read.level);
  const auto again = ReadLevelText(written, "fuzz", "1");
  if (!again.level || WriteLevelJson(*again.level) != written) fuzz::Broken("a written level does not read back the same");
  return 0;
}
