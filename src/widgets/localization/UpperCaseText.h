// Upper-casing of UTF-8 label text for the scripts the game's languages use.
#pragma once

#include <string>
#include <string_view>

namespace onestroke {

// Latin (with the Vietnamese and other accented letters), Greek and Cyrillic letters become capitals;
// scripts without case (Japanese, Chinese, Thai, ...) and malformed bytes are kept as they are.
std::string UpperCaseText(std::string_view utf8);

}  // namespace onestroke
