// Load and save of a full storage (5,000 level scores, 500 pack entries, 300 other keys) in both formats.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "platform/core/Files.h"
#include "progress/storage/BinaryDataStorage.h"
#include "progress/storage/DataDictBinary.h"
#include "progress/storage/DataDictJson.h"
#include "progress/storage/JsonDataStorage.h"

namespace onestroke {
namespace {

// Measures how long a large key-value storage takes to read, to write, and to pass through the
// binary codec in memory. The same generated dictionary feeds all of these, mixing three big maps
// with small values of six types. The load and save templates take the storage class as a
// parameter, work in a temporary folder that must be set before a storage is made, and delete it
// at the end.
DataDict FullStorage() {
  DataDict d;
  auto scores = std::make_shared<IntMap>();
  for (int i = 0; i < 5000; ++i) (*scores)["pack" + std::to_string(i / 50) + "_level" + std::to_string(i)] = 1;
  auto counts = std::make_shared<IntMap>();
  auto playing = std::make_shared<StringMap>();
  for (int i = 0; i < 250; ++i) {
    (*counts)["pack" + std::to_string(i)] = i % 50;
    (*playing)["pack" + std::to_string(i)] = "pack" + std::to_string(i) + "_level" + std::to_string(i * 7);
  }
  d.SetData("ScoreDictionary", scores);
  d.SetData("PackCountPassedDictionary", counts);
  d.SetData("PackLevelIsPlayingDictionary", playing);
  for (int i = 0; i < 300; ++i) {
    const std::string key = "value" + std::to_string(i);
    // The remainder picks the type, giving 50 keys of each.
    switch (i % 6) {
      // Only multiples of 6 get here, so the value alternates: true for 0, false for 6, true for
      // 12.
      case 0: d.SetData(key, i % 12 == 0); break;
      case 1: d.SetData(key, int32_t{i}); break;
      case 2: d.SetData(key, i * 0.5f); break;
      case 3: d.SetData(key, std::string("text of value ") + std::to_string(i)); break;
      case 4: d.SetData(key, SerializedColor::From({0.1f, 0.2f, 0.3f, 1})); break;
      // The day never passes 28, so it is valid in any month; key 29 gives 2 June 2024.
      default: d.SetData(key, SerializedDate::From(DateTime::Of(2024, 1 + i % 12, 1 + i % 28))); break;
    }
  }
  return d;
}

// Each iteration: a fresh storage reads the file whole (first access), or writes it whole (atomic).
template <class Storage, std::string (*Encode)(const DataDict&)>
void Load(benchmark::State& state) {
  // The process id keeps parallel runs in separate folders, so removing this one leaves the
  // others' files alone.
  const auto dir = std::filesystem::temp_directory_path() / ("onestroke-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  AppPaths::SetDataDir(dir);
  const std::string bytes = Encode(FullStorage());
  WriteFileAtomic(dir / "storage", bytes);
  Log::SetMinimumLevel(LogLevel::Error);
  for (auto _ : state) {
    // A new object in each pass, since one that had already read the file could answer from
    // memory.
    Storage storage("storage");
    benchmark::DoNotOptimize(storage.CurrentData().Items().size());
  }
  state.counters["fileBytes"] = static_cast<double>(bytes.size());
  std::filesystem::remove_all(dir);
}

template <class Storage>
void Save(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("onestroke-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  AppPaths::SetDataDir(dir);
  Log::SetMinimumLevel(LogLevel::Error);
  Storage storage("storage");
  const DataDict full = FullStorage();
  // Filled through SetData before the timing starts, so the loop holds nothing but saves.
  for (const auto& [key, value] : full.Items()) storage.SetData(key, value);
  for (auto _ : state) storage.SaveData(true);
  std::filesystem::remove_all(dir);
}

// Puts the byte order mark before the JSON text, in a function whose signature fits Load's Encode
// parameter.
std::string EncodeJsonFile(const DataDict& d) { return std::string(kUtf8Bom) + EncodeJson(d); }

// Storage and encoder must be of the same format: Load writes the encoder's bytes itself and the
// storage then parses them.
BENCHMARK(Load<BinaryDataStorage, &EncodeBinary>)->Name("BM_StorageLoad/binary")->Unit(benchmark::kMillisecond);
BENCHMARK(Load<JsonDataStorage, &EncodeJsonFile>)->Name("BM_StorageLoad/json")->Unit(benchmark::kMillisecond);
BENCHMARK(Save<BinaryDataStorage>)->Name("BM_StorageSave/binary")->Unit(benchmark::kMillisecond);
BENCHMARK(Save<JsonDataStorage>)->Name("BM_StorageSave/json")->Unit(benchmark::kMillisecond);

// The codecs alone, without the disk.
void EncodeDecodeBinary(benchmark::State& state) {
  const DataDict full = FullStorage();
  // The figure is the sum of one encoding and one decoding.
  for (auto _ : state) benchmark::DoNotOptimize(DecodeBinary(EncodeBinary(full)).dict);
}
BENCHMARK(EncodeDecodeBinary)->Name("BM_StorageCodec/binary")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace onestroke
