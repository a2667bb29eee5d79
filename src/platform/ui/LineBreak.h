// Where a paragraph of text may be broken into lines, in every script the game shows.
//
// Alphabetic scripts (Latin, Cyrillic, Greek, Korean's Hangul) break only at spaces and after a hyphen
// inside a word. Chinese and Japanese break between any two ideographs or kana under the classic
// kinsoku rules: no line starts with closing punctuation, a small kana or the long-vowel mark, none
// ends with an opening bracket, and a run of katakana (a word such as レベル) stays whole. Closing
// punctuation and opening brackets hold on across spaces too, so a French "Bravo !" keeps its "!".
#pragma once

#include <string_view>
#include <vector>

namespace onestroke::ui {

// Splits `paragraph` (UTF-8, no line feeds) at every place a line may break. The pieces, joined, give
// the paragraph back: a piece keeps the spaces that follow it, which are dropped where a line ends.
std::vector<std::string_view> LineBreakPieces(std::string_view paragraph);

// `piece` without its trailing spaces.
std::string_view TrimTrailingSpaces(std::string_view piece);

// Splits `piece` into characters for the last resort of breaking inside a word: each holds a
// character with the combining marks that follow it.
std::vector<std::string_view> CharacterPieces(std::string_view piece);

}  // namespace onestroke::ui
