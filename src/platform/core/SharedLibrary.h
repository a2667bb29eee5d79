// A shared library opened when it is first needed (dlopen), so the game does not load it, and all it
// depends on, before its first frame.
#pragma once

#include <string>

namespace onestroke {

class SharedLibrary {
 public:
  // Opens `soname` (a fixed library name such as "libcurl.so.4", never a path from outside).
  explicit SharedLibrary(const char* soname);
  // The library stays loaded for the run: libraries that start threads cannot be unloaded safely.
  ~SharedLibrary() = default;
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool Loaded() const { return _handle != nullptr; }
  // Why opening or the last Bind failed.
  const std::string& Error() const { return _error; }
  // Points `function` at the library's `name`; false when the library or the name is missing.
  template <class F>
  bool Bind(F*& function, const char* name) {
    function = reinterpret_cast<F*>(Symbol(name));
    return function != nullptr;
  }

 private:
  void* Symbol(const char* name);
  void* _handle = nullptr;
  std::string _error;
};

}  // namespace onestroke
