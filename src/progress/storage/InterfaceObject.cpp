// Log lines and type names of interface references.
#include "progress/storage/InterfaceObject.h"

#include <cstdlib>
#include <cxxabi.h>
#include <fmt/format.h>

namespace onestroke {

// Turns type_info into readable names and logs references that are unset or of the wrong type.
std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // `name` already holds a copy, so the malloc'd buffer can go; free accepts the null left by a
  // failed demangling.
  std::free(demangled);
  return name;
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string full = FullTypeName(type);
  const size_t cut = full.rfind("::");
  return cut == std::string::npos ? full : full.substr(cut + 2);
}

void AbstractInterfaceObject::LogMissing() const { Log::Error(ShortTypeName(TargetType()) + " cannot be null!"); }

void AbstractInterfaceObject::LogCannotCast(const ILogContext& target) const {
  // typeid on a polymorphic reference gives the object's actual class, so the log names that
  // rather than ILogContext.
  Log::Error(fmt::format("Can't cast {0} to {1}", FullTypeName(typeid(target)), FullTypeName(TargetType())), &target);
}

}  // namespace onestroke
