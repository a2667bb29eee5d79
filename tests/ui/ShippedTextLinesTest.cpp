// The game's own texts laid out with the real fonts at several widths: every line break is one the
// text's script allows.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Utf8.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/ui/Text.h"
#include "support/TestSupport.h"

namespace onestroke::ui {
namespace {

std::u32string Decode(std::string_view s) {
  std::u32string out;
  for (size_t pos = 0; pos < s.size();) out += NextCodepoint(s, pos);
  return out;
}

bool IsKatakana(char32_t c) { return c >= 0x30A0 && c <= 0x30FF && c != 0x30FB; }
bool IsLatinOrDigit(char32_t c) { return c < 0x80 && std::isalnum(static_cast<int>(c)); }

// What is wrong with a line break between the lines `before` and `after`, or "" when nothing is.
std::string BadBreak(const std::u32string& before, const std::u32string& after, bool spaceBetween) {
  static const std::u32string kNeverFirst = U"、。，．！？」』）】〕・ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ!?),.";
  static const std::u32string kNeverLast = U"「『（【〔(";
  const char32_t last = before.back(), first = after.front();
  if (kNeverFirst.find(first) != std::u32string::npos) return "a line starts with closing punctuation or a small kana";
  if (kNeverLast.find(last) != std::u32string::npos) return "a line ends with an opening bracket";
  if (spaceBetween) return "";
  if (IsKatakana(last) && IsKatakana(first)) return "a katakana word is split";
  if (IsLatinOrDigit(last) && IsLatinOrDigit(first)) return "a run of Latin letters or digits is split";
  return "";
}

TEST(ShippedTextLinesTest, EveryLineBreakIsOneTheScriptAllows) {
  auto backend = sdl::SdlRenderBackend::Offscreen(64, 64);
  ASSERT_TRUE(backend);
  // Alphabetic scripts break only at spaces and after hyphens; the others under the rules above.
  const std::set<std::string> alphabetic = {"Russian", "German", "French", "Korean", "Vietnamese"};
  const std::set<std::string> languages = {"Japanese", "ChineseSimplified", "ChineseTraditional", "Russian",
                                           "German", "French", "Korean", "Vietnamese"};
  int wrapped = 0;
  for (const auto& file : std::filesystem::directory_iterator(test::ContentDir() / "texts")) {
    std::ifstream in(file.path());
    const nlohmann::json texts = nlohmann::json::parse(in);
    for (const auto& [key, byLanguage] : texts.items()) {
      for (const auto& [language, value] : byLanguage.items()) {
        if (!languages.count(language) || !value.is_string()) continue;
        const std::string paragraph = value.get<std::string>();
        if (paragraph.find('\n') != std::string::npos) continue;
        for (const float width : {180.f, 300.f, 480.f}) {
          Text label;
          label.text = paragraph;
          const Text::Layout& layout = label.LayoutFor(*backend, 24, width);
          if (layout.brokeWord || layout.lines.size() < 2) continue;
          ++wrapped;
          // The lines give the text back, spaces at the breaks aside; each break is allowed.
          const std::u32string whole = Decode(paragraph);
          size_t at = 0;
          for (size_t i = 0; i < layout.lines.size(); ++i) {
            const std::u32string line = Decode(layout.lines[i]);
            const std::string where = file.path().filename().string() + " " + key + " " + language + " at " +
                                      std::to_string(width) + ": \"" + layout.lines[i] + "\"";
            ASSERT_EQ(whole.substr(at, line.size()), line) << where;
            at += line.size();
            bool space = false;
            while (at < whole.size() && (whole[at] == U' ' || whole[at] == 0x3000)) ++at, space = true;
            if (i + 1 == layout.lines.size()) break;
            const std::u32string next = Decode(layout.lines[i + 1]);
            if (alphabetic.count(language)) {
              EXPECT_TRUE(space || line.back() == U'-') << where << " is broken inside a word";
            }
            EXPECT_EQ(BadBreak(line, next, space), "") << where;
          }
          EXPECT_EQ(at, whole.size()) << key << " " << language;
        }
      }
    }
  }
  EXPECT_GT(wrapped, 0);  // the widths are narrow enough for the texts to wrap
}

}  // namespace
}  // namespace onestroke::ui
