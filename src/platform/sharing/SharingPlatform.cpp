// Names of share results, for log lines.
#include "platform/sharing/SharingPlatform.h"

namespace onestroke {

const char* ShareResultName(ShareResultKind kind) {
  switch (kind) {
    case ShareResultKind::Shared: return "Shared";
    case ShareResultKind::NotShared: return "NotShared";
    case ShareResultKind::Unknown: return "Unknown";
  }
  return "Unknown";
}

}  // namespace onestroke
