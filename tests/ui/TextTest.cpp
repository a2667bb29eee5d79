// Interface labels: line breaking, alignment, scaling and the layout cache.
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "platform/ui/Text.h"

namespace onestroke::ui::test {
namespace {

class TextTest : public CanvasTest {
 protected:
  // A 200 x 100 label centred on the canvas (pixels x 400..600, y 950..1050); at size 20 the
  // recording backend fits 20 characters on a line of 25 pixels.
  Text* Label(const std::string& s, Alignment alignment = Alignment::UpperLeft) {
    Text* text = Element(canvasEntity(), "Label", {200, 100})->entity().AddComponent<Text>();
    text->text = s;
    text->fontSize = 20;
    text->alignment = alignment;
    return text;
  }
  std::vector<std::string> DrawnLines() {
    target.texts.clear();
    canvas->Draw(target);
    std::vector<std::string> lines;
    for (const auto& t : target.texts) lines.push_back(t.text);
    return lines;
  }
  RecordingBackend target{1000, 2000};
};

TEST_F(TextTest, BreaksAtSpacesThenInsideWordsTooLongForALine) {
  using Lines = std::vector<std::string>;
  Label("one two three four five six");
  EXPECT_EQ(DrawnLines(), (Lines{"one two three four", "five six"}));
  Text* text = canvasEntity().GetComponentInChildren<Text>();
  text->text = "あいうえおかきくけこさしすせそたちつてとなにぬねの";  // no spaces
  EXPECT_EQ(DrawnLines(), (Lines{"あいうえおかきくけこさしすせそたちつてと", "なにぬねの"}));
  text->text = "first\n\nthird";
  EXPECT_EQ(DrawnLines(), (Lines{"first", "third"}));
  EXPECT_FLOAT_EQ(target.texts[1].topLeft.y, 950 + 2 * 25);
  text->wrap = false;
  text->text = "one two three four five six";
  EXPECT_EQ(DrawnLines(), (Lines{"one two three four five six"}));
}

TEST_F(TextTest, AlignsTheBlockOfLinesInTheRectangle) {
  struct Case {
    Alignment alignment;
    Vec2 firstLineTopLeft;  // "one two three four" is 180 pixels wide; two lines are 50 high
  } cases[] = {{Alignment::UpperLeft, {400, 950}},
               {Alignment::MiddleCenter, {410, 975}},
               {Alignment::LowerRight, {420, 1000}}};
  Text* text = Label("one two three four five six");
  for (const Case& c : cases) {
    text->alignment = c.alignment;
    DrawnLines();
    EXPECT_EQ(target.texts[0].topLeft, c.firstLineTopLeft) << static_cast<int>(c.alignment);
  }
}

TEST_F(TextTest, PixelSizeFollowsTheCanvasScaleAndColourTheGroupAlpha) {
  auto* scaler = canvasEntity().AddComponent<CanvasScaler>();
  scaler->referenceResolution = {500, 1000};
  canvasEntity().AddComponent<CanvasGroup>()->alpha = 0.5f;
  Text* text = Label("hi");
  text->color = Color(0, 1, 0);
  DrawnLines();
  ASSERT_EQ(target.texts.size(), 1u);
  EXPECT_FLOAT_EQ(target.texts[0].style.pixelSize, 40);
  EXPECT_EQ(target.texts[0].style.color, Color(0, 1, 0, 0.5f));
}

// A label given a smallest size draws a text too long for its rectangle smaller, as large as still fits
// (one step larger would not), never below that size; a text that fits keeps its size.
TEST_F(TextTest, ATextTooLongForItsRectangleShrinksDownToItsSmallestSize) {
  Text* text = Label("short");
  text->wrap = false;
  text->minFontSize = 10;
  auto drawnSize = [&] {
    DrawnLines();
    return target.texts.empty() ? 0.f : target.texts[0].style.pixelSize;
  };
  EXPECT_FLOAT_EQ(drawnSize(), 20);
  text->text = std::string(30, 'x');  // 300 pixels at size 20 in a 200-pixel rectangle
  const float fitted = drawnSize();
  EXPECT_LE(0.5f * fitted * 30, 200);
  EXPECT_GT(0.5f * (fitted / 0.92f) * 30, 200);
  text->text = std::string(60, 'x');  // would need size 6.7
  EXPECT_FLOAT_EQ(drawnSize(), 10);

  text->wrap = true;  // wrapped, the lines must fit the rectangle's height (100 pixels)
  text->text = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm nnnn oooo pppp qqqq";
  const float size = drawnSize();
  EXPECT_LT(size, 20);
  EXPECT_LE(static_cast<float>(target.texts.size()) * 1.25f * size, 100);
  text->text = "twenty two characters";  // 220 pixels at size 20: a little smaller keeps it on one line
  EXPECT_EQ(DrawnLines().size(), 1u);
  EXPECT_GE(target.texts[0].style.pixelSize, 16);
  text->text = "Challenges-of-the-month";  // one word: drawn smaller rather than broken inside
  EXPECT_EQ(DrawnLines().size(), 1u);
  EXPECT_LE(0.5f * target.texts[0].style.pixelSize * 23, 200);
}

// A label with room for more lines wraps at its size before it shrinks much, breaks only where its
// script allows, and shrinks (down to its smallest size) rather than break inside a word; only a word
// too wide even at that size is broken.
TEST_F(TextTest, WrapsWhereTheScriptAllowsAndShrinksRatherThanBreakAWord) {
  using Lines = std::vector<std::string>;
  const struct {
    const char* text;
    float minFontSize;
    Lines lines;
    float size;
    bool brokeWord;
  } cases[] = {
      // One line would need 83 % of the size: two lines at the full size instead, broken after the hyphen.
      {"Monats-Herausforderungen", 10, {"Monats-", "Herausforderungen"}, 20, false},
      // The long word fits the width two steps smaller, on a line of its own.
      {"Это Достопримечательностей", 10, {"Это", "Достопримечательностей"}, 20 * 0.92f * 0.92f, false},
      // Too wide even at the smallest size: broken inside, the last resort.
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 15, {"xxxxxxxxxxxxxxxxxxxxxxxxxx", "xxxx"}, 15, true},
      // No line starts with a full stop: the kana before it goes down with it.
      {"あいうえおかきくけこさしすせそたちつてと。なにぬね", 10, {"あいうえおかきくけこさしすせそたちつて", "と。なにぬね"}, 20, false},
      // A katakana word is not split.
      {"あいうえおかきくけこさしすせそたちつレベルをみる", 10, {"あいうえおかきくけこさしすせそたちつ", "レベルをみる"}, 20, false},
  };
  Text* text = Label("");
  for (const auto& c : cases) {
    text->text = c.text;
    text->minFontSize = c.minFontSize;
    EXPECT_EQ(DrawnLines(), c.lines) << c.text;
    ASSERT_FALSE(target.texts.empty());
    EXPECT_NEAR(target.texts[0].style.pixelSize, c.size, 0.01f) << c.text;
    EXPECT_EQ(text->BrokeWord(), c.brokeWord) << c.text;
    EXPECT_FALSE(text->Overflowed()) << c.text;
  }
}

// A single line that fits the width but not the height (a tall script in a low box) is drawn smaller.
TEST_F(TextTest, AOneLineTextTooTallForItsBoxShrinks) {
  Text* text = Label("tall");
  text->fontSize = 90;  // 112.5 pixels high in a 100-pixel box
  text->minFontSize = 60;
  DrawnLines();
  ASSERT_EQ(target.texts.size(), 1u);
  EXPECT_LE(1.25f * target.texts[0].style.pixelSize, 100);
  EXPECT_FALSE(text->Overflowed());
}

// Labels sharing a fit sample are drawn at the size the sample fits at, whatever their own length: a
// grid's "Level 9" and "Level 150" read alike.
TEST_F(TextTest, LabelsWithOneFitSampleShareOneSize) {
  Text* text = Label("");
  text->wrap = false;
  text->minFontSize = 10;
  auto drawnSize = [&](const std::string& s) {
    text->text = s;
    DrawnLines();
    return target.texts.empty() ? 0.f : target.texts[0].style.pixelSize;
  };
  EXPECT_GT(drawnSize(std::string(19, 'x')), drawnSize(std::string(25, 'x')));  // on its own, each its size
  text->fitSample = std::string(25, 'x');
  const float shared = drawnSize(std::string(25, 'x'));
  EXPECT_LT(shared, 20);
  EXPECT_FLOAT_EQ(drawnSize("x"), shared);
  EXPECT_FLOAT_EQ(drawnSize(std::string(19, 'x')), shared);
}

TEST_F(TextTest, UnchangedLabelsAreNotMeasuredAgain) {
  Text* text = Label("one two three four five six");
  DrawnLines();
  const int measured = target.measureCalls;
  EXPECT_GT(measured, 0);
  DrawnLines();
  EXPECT_EQ(target.measureCalls, measured);
  text->text = "changed";
  DrawnLines();
  EXPECT_GT(target.measureCalls, measured);
}

}  // namespace
}  // namespace onestroke::ui::test
