// Pack colours.
#include "screens/packs/PacksColorStore.h"

namespace onestroke {

// Wraps the index round the list in both directions: with three colours, 3 gives entry 0 and -1
// gives entry 2.
Color PacksColorStore::TakeColor(int index) const {
  if (colors.empty()) return Color::White();
  const int count = static_cast<int>(colors.size());
  return colors[static_cast<size_t>(((index % count) + count) % count)];
}

}  // namespace onestroke
