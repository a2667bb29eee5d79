// A picture of the shipped content, named by its PNG file under the content folder.
#pragma once

#include <string>

namespace onestroke {

struct Picture {
  std::string file;  // relative to the content folder, e.g. "themes/stars/dot_03.png"; empty for none
  bool Empty() const { return file.empty(); }
  bool operator==(const Picture&) const = default;
};

}  // namespace onestroke
