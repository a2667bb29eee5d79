// Names of the haptic effects (logs and test messages).
#include "platform/haptics/Haptics.h"

namespace onestroke {

}  // namespace onestroke
