// One Stroke: the game's entry point.
#include <cstdio>

#include "app/GameInfo.h"

int main() {
  std::printf("%s\n", onestroke::GameVersionLine().c_str());
  return 0;
}
