// Where lines may break: spaces and hyphens in alphabetic scripts, kinsoku in Chinese and Japanese.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/LineBreak.h"

namespace onestroke::ui {
namespace {

// The pieces joined with "|" at each place a line may break.
std::string Marked(std::string_view paragraph) {
  std::string out;
  for (const std::string_view piece : LineBreakPieces(paragraph)) out += std::string(out.empty() ? "" : "|") + std::string(piece);
  return out;
}

TEST(LineBreakTest, BreaksOnlyWhereTheScriptAllows) {
  const struct {
    const char* text;
    const char* marked;
  } cases[] = {
      // Alphabetic scripts: at spaces (kept on the piece before) and after a hyphen between letters.
      {"one two  three", "one |two  |three"},
      {"Политика конфиденциальности", "Политика |конфиденциальности"},
      {"Monats-Herausforderungen", "Monats-|Herausforderungen"},
      {"-5 2026-12-20 x-1", "-5 |2026-12-20 |x-1"},
      {"  indented", "  indented"},
      // Closing punctuation never starts a line, an opening bracket never ends one, across spaces too.
      {"Bravo ! (voir ici) « oui »", "Bravo ! |(voir |ici) |« oui »"},
      // Korean: at spaces, like alphabetic text.
      {"오늘의 챌린지 완료!", "오늘의 |챌린지 |완료!"},
      // Ideographs and kana: between any two, but not before closing punctuation or small kana.
      {"今日挑战完成！", "今|日|挑|战|完|成！"},
      {"ちょっと待って。はい、", "ちょっ|と|待っ|て。|は|い、"},
      {"「はい」と（注）", "「は|い」|と|（注）"},
      {"今日　は", "今|日　|は"},
      // A run of katakana (long-vowel mark and small kana included) stays whole; the middle dot ends it.
      {"デイリーチャレンジをクリア", "デイリーチャレンジ|を|クリア"},
      {"パック・全レベル", "パック・|全|レベル"},
      {"ｱｲｳｴｵｶｷｸ", "ｱｲｳｴｵｶｷｸ"},
      // Mixed scripts: a run of Latin letters or digits stays whole, and breaks from the ideographs.
      {"Level 12のクリアABC!", "Level |12|の|クリア|ABC!"},
      {"全3パック", "全|3|パック"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Marked(c.text), c.marked) << c.text;
}

TEST(LineBreakTest, TrailingSpacesAreDroppedAtTheEndOfALine) {
  EXPECT_EQ(TrimTrailingSpaces("word \t "), "word");
  EXPECT_EQ(TrimTrailingSpaces("日\xE3\x80\x80"), "日");
  EXPECT_EQ(TrimTrailingSpaces("   "), "");
}

// The last resort, a word broken between characters, keeps each combining mark on its letter.
TEST(LineBreakTest, CharactersKeepTheirCombiningMarks) {
  const std::vector<std::string_view> expected = {"e\u0301", "t", "\u304B\u3099", "я"};
  EXPECT_EQ(CharacterPieces("e\u0301t\u304B\u3099я"), expected);
}

}  // namespace
}  // namespace onestroke::ui
