// Opening shared libraries on first use.
#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>

namespace onestroke {

// Opens a library with every symbol resolved at once and keeps the failure text; after a failed
// open, lookups return null and leave that text unchanged.
SharedLibrary::SharedLibrary(const char* soname) {
  _handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!_handle) _error = dlerror();
}

void* SharedLibrary::Symbol(const char* name) {
  if (!_handle) return nullptr;
  dlerror();
  void* symbol = dlsym(_handle, name);
  if (!symbol) _error = std::string("no ") + name + " in the library";
  return symbol;
}

}  // namespace onestroke
