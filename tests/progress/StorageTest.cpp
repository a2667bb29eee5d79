// Storages: lazy load, defaults, exact kinds, dirty flag, log lines, pause saves, damaged and failed files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "progress/storage/BinaryDataStorage.h"
#include "progress/storage/DataDictBinary.h"
#include "progress/storage/DataDictJson.h"
#include "progress/storage/DataManager.h"
#include "progress/storage/DataStorageBridge.h"
#include "progress/storage/JsonDataStorage.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {
namespace fs = std::filesystem;

// Drives the binary and JSON storages against real files in a temporary data directory, with the
// captured log as a second witness. The usual path is to build a storage from a bare file name,
// let the first read load it, save, then build a second storage on the same name. That second read
// passes a fallback different from the stored value, so a match can only have come from disk.
// Later tests put a bridge, a scene reference and the pause-time manager in front of the same
// storages. The data directory must be set before a storage touches its file.
class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override { AppPaths::SetDataDir(dir.path()); }
  // The data directory is static state, so without this it would still point at this test's
  // directory after the fixture is gone.
  void TearDown() override { AppPaths::SetDataDir({}); }
  // The stream is a temporary that closes at the end of the statement, so the bytes are written
  // out before a storage opens the file.
  void Write(const std::string& name, const std::string& bytes) { std::ofstream(dir / name, std::ios::binary) << bytes; }
  // The temporary file a save of `name` writes first (named after this process).
  static std::string TempOf(const std::string& name) { return name + "." + std::to_string(::getpid()) + ".tmp"; }
  test::TempDir dir;
  LogCapture log;
};

// Backends under the same tests: a fresh storage of each kind.
template <class Storage>
std::shared_ptr<AbstractDataStorage> Make(const char* name) {
  return std::make_shared<Storage>(name);
}
// Plain function pointers hide the concrete type, so one loop runs the same expectations on both
// formats; where the label is also the file name, it keeps their files apart.
const struct Backend {
  const char* label;
  std::shared_ptr<AbstractDataStorage> (*make)(const char*);
} kBackends[] = {{"binary", &Make<BinaryDataStorage>}, {"json", &Make<JsonDataStorage>}};

TEST_F(StorageTest, FirstRunOfTheBinaryBackend) {
  BinaryDataStorage storage("GameData.dat");
  EXPECT_FALSE(storage.IsLoaded());
  EXPECT_EQ(storage.GetData<int32_t>("hintCount", 5), 5);
  EXPECT_EQ(storage.GetData<int32_t>("hintCount", 5), 5);
  EXPECT_TRUE(fs::exists(dir / "GameData.dat"));
  // The first read creates the file but leaves it empty; the 5 lives only in memory until a save.
  EXPECT_EQ(fs::file_size(dir / "GameData.dat"), 0u);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Loaded Default Data!"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);  // an empty new file is not damage

  storage.SaveData(false);  // dirty from construction
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Saved Data:" + (dir / "GameData.dat").string()));
  // Decoding the file directly, with fallback 0, shows that the default 5 passed to a read was
  // itself stored and written.
  auto saved = DecodeBinary(test::ReadText(dir / "GameData.dat"));
  ASSERT_TRUE(saved.dict) << saved.error;
  EXPECT_EQ(saved.dict->GetData<int32_t>("hintCount", 0), 5);

  BinaryDataStorage again("GameData.dat");
  EXPECT_EQ(again.GetData<int32_t>("hintCount", 0), 5);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Loaded Data:" + (dir / "GameData.dat").string()));
}

// Unlike the binary backend, reading here creates no file; it first appears with the save.
TEST_F(StorageTest, FirstRunOfTheJsonBackend) {
  JsonDataStorage storage("Settings.json");
  EXPECT_TRUE(storage.GetData<bool>("isDarkMode", false) == false);
  storage.GetData<int32_t>("other", 1);
  EXPECT_FALSE(fs::exists(dir / "Settings.json"));
  size_t loads = 0;
  // Each comparison adds 0 or 1, so two reads served by a single load give 1.
  for (const auto& line : log.Lines()) loads += line.text == "Json Loaded Default Data!";
  EXPECT_EQ(loads, 1u);

  storage.SaveData(true);
  const std::string text = test::ReadText(dir / "Settings.json");
  EXPECT_EQ(text.substr(0, 3), kUtf8Bom);
  JsonDataStorage again("Settings.json");
  EXPECT_EQ(again.GetData<int32_t>("other", 0), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Json Loaded Data:" + (dir / "Settings.json").string()));
}

TEST_F(StorageTest, ReadsAreOfExactlyTheStoredKind) {
  for (const auto& backend : kBackends) {
    auto storage = backend.make(backend.label);
    storage->SetData("i", int32_t{3});
    storage->SetData("s", std::string("x"));
    // A stored null is a kind of its own: reading it as a number throws, as a record gives
    // nullptr, and as a string gives the empty string rather than the fallback "d".
    storage->SetData("n", std::monostate{});
    EXPECT_THROW(storage->GetData<float>("i", 0), InvalidCastError) << backend.label;
    EXPECT_THROW(storage->GetData<bool>("i", false), InvalidCastError) << backend.label;
    EXPECT_THROW(storage->GetData<std::shared_ptr<SerializedColor>>("s", nullptr), InvalidCastError);
    EXPECT_THROW(storage->GetData<int32_t>("n", 0), InvalidCastError);
    EXPECT_EQ(storage->GetData<int32_t>("i", 0), 3);  // unchanged by the failed reads
    EXPECT_EQ(storage->GetData<std::shared_ptr<SerializedDate>>("n", nullptr), nullptr);
    EXPECT_EQ(storage->GetData<std::string>("n", "d"), "");
  }
}

TEST_F(StorageTest, RecordsAndMapsAreHeldByReference) {
  for (const auto& backend : kBackends) {
    {
      auto storage = backend.make(backend.label);
      // The map passed as the default becomes the stored object, so the caller's pointer and the
      // storage share it from here on.
      auto scores = storage->GetData<std::shared_ptr<IntMap>>("ScoreDictionary", std::make_shared<IntMap>());
      (*scores)["pack_1"] = 1;  // no SetData
      EXPECT_EQ(storage->GetData<std::shared_ptr<IntMap>>("ScoreDictionary", nullptr), scores);
      // Forced, because an edit through the pointer makes no SetData call and the test should not
      // depend on the dirty flag.
      storage->SaveData(true);
    }
    auto reloaded = backend.make(backend.label);
    auto scores = reloaded->GetData<std::shared_ptr<IntMap>>("ScoreDictionary", nullptr);
    ASSERT_TRUE(scores) << backend.label;
    EXPECT_EQ(scores->at("pack_1"), 1) << backend.label;
  }
}

TEST_F(StorageTest, DirtyFlagDecidesUnforcedSaves) {
  BinaryDataStorage storage("d.dat");
  // Uses up the dirty state every new storage starts with, so that the next unforced save has
  // nothing to write and its silence in the log proves the skip.
  storage.SaveData(false);
  log.Clear();
  storage.SaveData(false);
  EXPECT_TRUE(log.Lines().empty());
  storage.GetData<int32_t>("default", 1);  // a stored default does not dirty
  storage.DeleteData("absent");            // nor does a deletion
  storage.SaveData(false);
  EXPECT_TRUE(log.Lines().empty());
  storage.SaveData(true);
  EXPECT_TRUE(log.Contains("Saved Data:"));
  log.Clear();
  storage.SetData("k", true);
  EXPECT_TRUE(storage.IsDirty());
  storage.SaveData(false);
  EXPECT_TRUE(log.Contains("Saved Data:"));
  EXPECT_FALSE(storage.IsDirty());
}

TEST_F(StorageTest, DeleteAllDataRemovesTheFileButKeepsMemory) {
  BinaryDataStorage storage("d.dat");
  storage.SetData("k", int32_t{7});
  storage.SaveData(true);
  storage.DeleteAllData();
  EXPECT_FALSE(fs::exists(dir / "d.dat"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Deleted All Data From " + (dir / "d.dat").string()));
  EXPECT_EQ(storage.GetData<int32_t>("k", 0), 7);
  // Memory still holds 7, so this save recreates the deleted file in full, and a fresh storage
  // reads 7 instead of its fallback 0.
  storage.SaveData(true);
  EXPECT_EQ(BinaryDataStorage("d.dat").GetData<int32_t>("k", 0), 7);
}

TEST_F(StorageTest, LoadDataForcesTheLazyLoad) {
  JsonDataStorage storage("s.json");
  storage.LoadData();
  EXPECT_TRUE(storage.IsLoaded());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Call Load Data"));
}

TEST_F(StorageTest, DamagedFilesAreKeptAsideAndDefaultsUsed) {
  // Three sorts of damage: an encoding cut after 40 bytes, a file holding a different class, and
  // JSON that ends after its first key. The expected line differs because each backend words its
  // default message its own way.
  const struct {
    const char* label;
    const char* file;
    std::string bytes;
    const char* defaultLine;
  } cases[] = {
      {"truncated binary", "g.dat", EncodeBinary(DataDict{}).substr(0, 40), "Loaded Default Data!"},
      {"binary of another class", "h.dat", test::ReadText(test::FixturesDir() / "nrbf/tvarney_game_data.dat"),
       "Loaded Default Data!"},
      {"broken json", "s.json", "\xEF\xBB\xBF{\"format\": ", "Json Loaded Default Data!"},
  };
  for (const auto& c : cases) {
    // Without this, lines logged by the previous case could satisfy the checks of the next one.
    log.Clear();
    Write(c.file, c.bytes);
    std::shared_ptr<AbstractDataStorage> storage;
    if (std::string(c.file).ends_with(".json"))
      storage = std::make_shared<JsonDataStorage>(c.file);
    else
      storage = std::make_shared<BinaryDataStorage>(c.file);
    EXPECT_EQ(storage->GetData<int32_t>("hintCount", 3), 3) << c.label;
    EXPECT_TRUE(log.Contains(LogLevel::Info, c.defaultLine)) << c.label;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Damaged storage file")) << c.label;
    EXPECT_EQ(test::ReadText(dir / (std::string(c.file) + ".corrupt")), c.bytes) << c.label;
    storage->SaveData(true);  // the next save does not touch the damaged copy
    EXPECT_EQ(test::ReadText(dir / (std::string(c.file) + ".corrupt")), c.bytes) << c.label;
  }
}

TEST_F(StorageTest, AFileThatIsThereButCannotBeReadIsNeverSavedOver) {
  // A symbolic link to itself cannot be opened even by root; a folder cannot be read as a file; and,
  // when the tests do not run as root, a file without read permission.
  const struct {
    const char* label;
    void (*make)(const fs::path&);
  } unreadable[] = {
      {"link loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"no permission", [](const fs::path& p) {
         // Written and closed before the permissions are dropped, since the file could not be
         // opened for writing afterwards.
         std::ofstream(p) << "the player's progress";
         fs::permissions(p, fs::perms::none);
       }},
  };
  for (const auto& backend : kBackends)
    for (const auto& c : unreadable) {
      if (std::string(c.label) == "no permission" && ::geteuid() == 0) continue;
      const std::string label = std::string(backend.label) + ", " + c.label;
      // The index keeps names distinct, as in save-json-1 for the folder case, because all six
      // combinations share one directory.
      const std::string name = std::string("save-") + backend.label + "-" + std::to_string(&c - unreadable);
      c.make(dir / name);
      // Looks at the link itself; following a link that points to itself would fail. Taken before
      // the storage runs, as the state to compare with later.
      const auto status = fs::symlink_status(dir / name);
      log.Clear();
      auto storage = backend.make(name.c_str());
      EXPECT_EQ(storage->GetData<int32_t>("hintCount", 3), 3) << label;  // play from the defaults
      EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot read storage file " + (dir / name).string())) << label;
      storage->SetData("hintCount", int32_t{9});
      // A refused save is only logged, whereas a save that is attempted and fails throws
      // StorageWriteError.
      EXPECT_NO_THROW(storage->SaveData(true)) << label;
      EXPECT_TRUE(log.Contains(LogLevel::Error, "Not saving " + (dir / name).string())) << label;
      // A replaced link or folder would show up as a regular file; for the file without
      // permissions, it is the next check that can tell.
      EXPECT_EQ(fs::symlink_status(dir / name).type(), status.type()) << label;
      EXPECT_EQ(fs::symlink_status(dir / name).permissions(), status.permissions()) << label;
      EXPECT_FALSE(fs::exists(dir / (name + ".corrupt"))) << label;  // not damage: nothing is moved
      std::error_code ec;  // lets the folder be cleared after the permission case; a no-op for the others
      fs::permissions(dir / name, fs::perms::owner_all, fs::perm_options::add, ec);
    }
}

TEST_F(StorageTest, AFailedSaveLeavesThePreviousFileAndTheDirtyFlag) {
  BinaryDataStorage storage("g.dat");
  storage.SetData("hintCount", int32_t{1});
  storage.SaveData(true);
  const std::string before = test::ReadText(dir / "g.dat");

  storage.SetData("hintCount", int32_t{2});
  // A folder already holding the temporary name makes opening that name for writing fail, even for
  // root.
  fs::create_directory(dir / TempOf("g.dat"));  // the temporary file cannot be created
  EXPECT_THROW(storage.SaveData(false), StorageWriteError);
  EXPECT_EQ(test::ReadText(dir / "g.dat"), before);
  // The flag stays up after the failure, so a later unforced save still tries to write the 2.
  EXPECT_TRUE(storage.IsDirty());

  // A crash after a partial write leaves only a stray temporary file; the real one still loads.
  fs::remove(dir / TempOf("g.dat"));
  Write(TempOf("g.dat"), before.substr(0, before.size() / 2));
  EXPECT_EQ(BinaryDataStorage("g.dat").GetData<int32_t>("hintCount", 0), 1);
}

TEST_F(StorageTest, BridgeForwardsToItsCurrentTarget) {
  auto first = std::make_shared<JsonDataStorage>("a.json");
  auto second = std::make_shared<JsonDataStorage>("b.json");
  DataStorageBridge bridge{InterfaceObject<IDataStorage>(first)};
  bridge.SetData("k", int32_t{1});
  // Switching the target moves no data: k is missing in the second storage, so the bridge returns
  // the fallback 2 while the first keeps its 1.
  bridge.target.SetAsset(second);
  EXPECT_EQ(bridge.GetData<int32_t>("k", 2), 2);
  EXPECT_EQ(first->GetData<int32_t>("k", 0), 1);
  bridge.SaveData(true);
  EXPECT_TRUE(fs::exists(dir / "b.json"));
  EXPECT_FALSE(fs::exists(dir / "a.json"));

  // A bridge without a target answers reads with the fallback and logs an error instead of
  // failing.
  DataStorageBridge unset;
  EXPECT_EQ(unset.GetData<int32_t>("k", 4), 4);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "IDataStorage cannot be null!"));
}

struct NotAStorage : ILogContext {
  std::string LogName() const override { return "prefab"; }
};
// Being both a component and, through the bridge, an IDataStorage lets an entity reference resolve
// to it.
struct StorageComponent : ComponentOf<StorageComponent>, DataStorageBridge {};

TEST_F(StorageTest, InterfaceReferenceResolution) {
  InterfaceObject<IDataStorage> wrong(std::make_shared<NotAStorage>());
  EXPECT_EQ(wrong.Value(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't cast onestroke::(anonymous namespace)::NotAStorage to onestroke::IDataStorage"));
  EXPECT_EQ(wrong.TargetType(), typeid(IDataStorage));

  Entity entity("holder");
  auto* component = entity.AddComponent<StorageComponent>();
  InterfaceObject<IDataStorage> scene;
  scene.SetSceneObject(&entity);
  // The cast matters because the component has several bases, and its IDataStorage part may lie at
  // a different address from the component itself.
  EXPECT_EQ(scene.Value(), static_cast<IDataStorage*>(component));
}

TEST_F(StorageTest, DataManagerSavesEveryStorageOnPauseOnly) {
  auto good = std::make_shared<BinaryDataStorage>("good.dat");
  auto failing = std::make_shared<BinaryDataStorage>("failing.dat");
  auto last = std::make_shared<JsonDataStorage>("last.json");
  // Blocks the middle storage's temporary file, so its save fails with another storage still
  // waiting behind it.
  fs::create_directory(dir / TempOf("failing.dat"));

  HeadlessRunner runner;
  DataManager* manager = nullptr;
  std::vector<std::string> order;
  runner.engine().RegisterScene(0, [&](Scene& scene) {
    manager = scene.Root().CreateChild("DataManager")->AddComponent<DataManager>();
    manager->dataSources = {good, failing, last};
    // Records whether good.dat exists when the handler runs. A binary storage creates its file
    // empty on first read, so the expected entry is before:1 even with nothing saved.
    manager->callBackBeforeSaveData.Subscribe([&] { order.push_back("before:" + std::to_string(fs::exists(dir / "good.dat"))); });
  });
  runner.engine().LoadScene(0);
  runner.Step();
  good->GetData<int32_t>("x", 1);

  runner.Resume();
  // Resuming must not write: good.dat is still empty. The size query throws if the file is
  // missing, so it relies on the read of x just above.
  EXPECT_FALSE(fs::exists(dir / TempOf("good.dat")) || fs::file_size(dir / "good.dat") > 0);
  EXPECT_TRUE(order.empty());

  runner.Pause();
  EXPECT_EQ(order, (std::vector<std::string>{"before:1"}));  // handlers run before any save
  EXPECT_EQ(BinaryDataStorage("good.dat").GetData<int32_t>("x", 0), 1);
  EXPECT_TRUE(fs::exists(dir / "last.json"));  // saved although the storage before it failed
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Save failed:"));
}

}  // namespace
}  // namespace onestroke
