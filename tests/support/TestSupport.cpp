// Helpers for every test program.
#include "support/TestSupport.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace onestroke::test {
namespace fs = std::filesystem;

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  _path = fs::temp_directory_path() /
          ("onestroke-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(_path);
  fs::create_directories(_path);
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(_path, ec);
}

TestRuntime::TestRuntime(DateTime now) {
  _scope = std::make_unique<RuntimeScope>(std::make_unique<Preferences>(_dir / "prefs.json"),
                                          std::make_unique<FixedClock>(now), std::make_unique<StubDevice>());
}

fs::path ContentDir() { return ONESTROKE_CONTENT_DIR; }
fs::path FixturesDir() { return fs::path(ONESTROKE_TESTS_DIR) / "fixtures"; }

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace onestroke::test
