// The main screen's wiring on the real scene, headless: keys, buttons enabled from the status values,
// the hint button, the level counter, and the win counted once per win.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <map>
#include <set>

#include <fmt/format.h>

#include "app/GameRun.h"
#include "app/MainScreen.h"
#include "platform/core/Accessibility.h"
#include "platform/core/Files.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Screen.h"
#include "platform/haptics/Haptics.h"
#include "platform/core/Runtime.h"
#include "platform/scene/AnimationPlayer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/SceneRenderer.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/triggers/AutoAddHintDaily.h"
#include "puzzle/board/GameConst.h"
#include "puzzle/board/PathManager.h"
#include "puzzle/camera/GameViewCamera.h"
#include "puzzle/colors/LevelColorStore.h"
#include "puzzle/level/LevelSolver.h"
#include "widgets/common/InterfaceParts.h"
#include "puzzle/colors/ThemeDotStore.h"
#include "puzzle/play/GameView.h"
#include "screens/packs/PopupGameComplete.h"
#include "screens/packs/PopupListPacks.h"
#include "screens/packs/PopupPassAllLevelPack.h"
#include "screens/popups/PopupManager.h"
#include "support/MainScreenFixture.h"
#include "widgets/localization/TextLocalizeStore.h"
#include "widgets/common/ColorContrast.h"

namespace onestroke {
namespace {

class MainScreenTest : public test::MainScreenFixture {
 protected:
  void SetUp() override {
    LoadMainScreen();
    pack = OpenFirstPackLevel(1);
    runner.Step();
  }
  ui::Button& Button(const char* path) {
    return *runner.engine().CurrentScene()->FindByName(path)->GetComponent<ui::Button>();
  }
  std::string Label(const char* path) {
    return runner.engine().CurrentScene()->FindByName(path)->GetComponent<ui::Text>()->text;
  }
  void Key(KeyCode key, bool ctrl = false) { runner.engine().Shared<Keyboard>().Press({key, ctrl}); }
  // Draws the open level's solution as the player would, way by way.
  void Solve() {
    GameView& gv = *main.gameView;
    const LevelPtr level = gv.LevelOnBoard();
    for (const LevelEdge& e : level->edges) {
      gv.TouchDot(e.start);
      gv.TouchDot(e.end);
    }
  }

  PackPtr pack;
};

TEST_F(MainScreenTest, TopBarShowsThePackAndTheCounterWithPreviousAndNext) {
  EXPECT_EQ(Label("Canvas/SafeArea/TopBar/Counter"), fmt::format("2/{}", pack->CountLevels()));
  EXPECT_EQ(Label("Canvas/SafeArea/TopBar/PackName"), pack->GetPackName());
  EXPECT_TRUE(Button("Canvas/SafeArea/TopBar/Previous").interactable);
  EXPECT_TRUE(Button("Canvas/SafeArea/TopBar/Next").interactable);
  EXPECT_FALSE(Button("Canvas/SafeArea/BottomBar/Undo").interactable);  // nothing drawn yet

  Key(KeyCode::PageUp);
  runner.Step();
  EXPECT_EQ(Label("Canvas/SafeArea/TopBar/Counter"), fmt::format("1/{}", pack->CountLevels()));
  EXPECT_FALSE(Button("Canvas/SafeArea/TopBar/Previous").interactable);
  Key(KeyCode::PageUp);  // no level before the first: nothing happens
  Key(KeyCode::PageDown);
  runner.Step();
  EXPECT_EQ(Label("Canvas/SafeArea/TopBar/Counter"), fmt::format("2/{}", pack->CountLevels()));
}

// An unavailable button reads as faded: on screen its disc comes closer to the background than an
// available one, it does not turn heavier.
TEST_F(MainScreenTest, AnUnavailableButtonFadesTowardTheBackground) {
  run.session.OpenLevel(pack, pack->GetLevelData(0));
  runner.Step(2);
  const Color background = runner.engine().CurrentScene()->FindByName("WorldCamera")->GetComponent<Camera>()->backgroundColor;
  auto onScreen = [&](const char* path) {
    const auto* disc = runner.engine().CurrentScene()->FindByName(path)->GetComponent<ui::Image>();
    const Color c{disc->color.r * disc->tint.r, disc->color.g * disc->tint.g, disc->color.b * disc->tint.b,
                  disc->color.a * disc->tint.a};
    return Color(c.r * c.a + background.r * (1 - c.a), c.g * c.a + background.g * (1 - c.a),
                 c.b * c.a + background.b * (1 - c.a));
  };
  auto distance = [&](Color c) {
    return std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b);
  };
  ASSERT_FALSE(Button("Canvas/SafeArea/TopBar/Previous").IsInteractable());
  ASSERT_TRUE(Button("Canvas/SafeArea/TopBar/Next").IsInteractable());
  EXPECT_LT(distance(onScreen("Canvas/SafeArea/TopBar/Previous")), distance(onScreen("Canvas/SafeArea/TopBar/Next")));
  const Color faded = onScreen("Canvas/SafeArea/BottomBar/Undo");  // nothing drawn: undo is unavailable
  const Color shown = onScreen("Canvas/SafeArea/BottomBar/Reload");
  EXPECT_GE(faded.r + faded.g + faded.b, shown.r + shown.g + shown.b - 1e-4f);  // on a light screen: lighter
}

// The hint count sits on a badge in the level's colour: it stays legible on every colour of both
// palettes, the light yellows and greens of the dark mode included (3:1, as for large bold text).
TEST_F(MainScreenTest, TheHintCountReadsOnEveryLevelColour) {
  for (bool dark : {false, true})
    for (const Color& dot : dark ? run.stores.colors.colorDotsDark : run.stores.colors.colorDots) {
      run.stores.colors.SetLevelColorsTheme(dot, Color::White());
      runner.Step();
      const auto* badge = runner.engine().CurrentScene()->FindByName("Canvas/SafeArea/BottomBar/Hint/Count")->GetComponent<ui::Image>();
      const auto* count = runner.engine().CurrentScene()->FindByName("Canvas/SafeArea/BottomBar/Hint/Count/Text")->GetComponent<ui::Text>();
      EXPECT_GE(ContrastRatio(count->color, badge->color), 3.f) << dot.r << ", " << dot.g << ", " << dot.b;
    }
}

TEST_F(MainScreenTest, KeysUndoAndHint) {
  EXPECT_EQ(Label("Canvas/SafeArea/BottomBar/Hint/Count/Text"), "3");
  Key(KeyCode::H);
  runner.Step();
  EXPECT_EQ(run.stores.values.hintCount.Value(), 2);
  EXPECT_EQ(Label("Canvas/SafeArea/BottomBar/Hint/Count/Text"), "2");
  Key(KeyCode::H);  // the second step redraws the first
  runner.Step();
  EXPECT_TRUE(main.gameView->isCanUndoStepDrew());
  EXPECT_TRUE(Button("Canvas/SafeArea/BottomBar/Undo").interactable);
  const size_t drawn = main.gameView->startEndVertsDrew().size();
  Key(KeyCode::Z, true);
  EXPECT_EQ(main.gameView->startEndVertsDrew().size(), drawn - 2);
  Key(KeyCode::Z);  // without Ctrl: not undo
  EXPECT_EQ(main.gameView->startEndVertsDrew().size(), drawn - 2);
}

TEST_F(MainScreenTest, KeysSwitchLightAndDarkAndTheDotThemeWithoutTouchingTheStroke) {
  Key(KeyCode::H);
  runner.Step();
  const size_t drawn = main.gameView->startEndVertsDrew().size();
  Camera& camera = *runner.engine().CurrentScene()->FindByName("WorldCamera")->GetComponent<Camera>();
  const Color light = camera.backgroundColor, lightDot = run.stores.colors.colorDot();

  Key(KeyCode::D);
  runner.Step();
  EXPECT_TRUE(run.stores.values.isDarkMode.Value());
  EXPECT_LT(camera.backgroundColor.r + camera.backgroundColor.g + camera.backgroundColor.b, 1.5f);
  EXPECT_NE(run.stores.colors.colorDot(), lightDot);
  EXPECT_EQ(main.pathManager->ways.front()->startDot.colorDot, run.stores.colors.colorDot());
  EXPECT_EQ(main.gameView->startEndVertsDrew().size(), drawn);
  Key(KeyCode::D);
  runner.Step();
  EXPECT_EQ(camera.backgroundColor, light);
  EXPECT_EQ(run.stores.colors.colorDot(), lightDot);  // the same hue family, back again

  const auto& themes = run.stores.themes.ThemeDots();
  ASSERT_GE(themes.size(), 2u);
  for (size_t i = 1; i <= themes.size(); ++i) {
    Key(KeyCode::T);
    const ThemeDotDataObject& theme = themes[i % themes.size()];
    EXPECT_EQ(run.stores.values.currentBgThemeDotIndex.Value(), theme.id);
    // Every dot on the board takes the new theme's tint at once: the plain theme's white pictures wear
    // the level's colour, the others show their own colours.
    const Color tint = theme.IsTinted() ? run.stores.colors.colorDot() : Color::White();
    for (const Way* way : main.pathManager->ways)
      for (const Dot* dot : {&way->startDot, &way->endDot}) ASSERT_EQ(dot->sprCenterBgDot.color, tint) << theme.Name();
  }
  EXPECT_EQ(main.gameView->startEndVertsDrew().size(), drawn);
}

TEST_F(MainScreenTest, AWinIsCountedOnceAndTheNextUnwonLevelOpens) {
  Solve();
  Key(KeyCode::H);  // during the win sequence: no hint is paid for
  EXPECT_EQ(run.stores.values.hintCount.Value(), 3);
  runner.RunFor(1);
  EXPECT_EQ(run.stores.values.winCount.Value(), 1);
  EXPECT_EQ(run.session.CurrentLevelData()->GetId(), pack->GetLevelData(2)->GetId());
  EXPECT_EQ(run.stores.values.scores.GetLevelScore(pack->GetLevelData(1)->GetId()), 1);
}

// The win's sparkles are soft-edged: their tint shows at a third of its strength over the board. Over a
// dark board a yellow tint turns olive there, so the edge must stay near grey in dark mode and keep its
// gold on a light board.
TEST_F(MainScreenTest, WinSparklesStayClearOfOliveOnADarkBoard) {
  auto chroma = [](Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
  Camera& camera = *runner.engine().CurrentScene()->FindByName("WorldCamera")->GetComponent<Camera>();
  for (bool dark : {false, true}) {
    if (dark) Key(KeyCode::D);
    Solve();
    Entity* sparkles = runner.engine().CurrentScene()->FindByName("WinEffects/Sparkles");
    ASSERT_NE(sparkles, nullptr);
    ASSERT_FALSE(sparkles->Children().empty());
    for (int frame = 0; frame < 120 && !sparkles->Children().front()->activeSelf(); ++frame) runner.Step();
    for (const auto& sparkle : sparkles->Children()) {
      ASSERT_TRUE(sparkle->activeSelf());
      const Color edge = Color::Lerp(camera.backgroundColor, sparkle->GetComponent<SpriteRenderer>()->color, 0.35f);
      if (dark) EXPECT_LT(chroma(edge), 0.08f);
      else EXPECT_GT(chroma(sparkle->GetComponent<SpriteRenderer>()->color), 0.5f) << "gold on a light board";
    }
    runner.RunFor(2);
  }
}

// A toast is drawn over every popup, neither dimmed by its backdrop nor cut by its card.
TEST_F(MainScreenTest, AToastShowsOverAnOpenPopup) {
  const ScreenFacts facts = Screen::Facts();
  main.popups->OpenPopup<PopupListPacks>();
  runner.RunFor(0.5);
  run.toasts.InvokeEventShowToast("Pack locked");
  runner.RunFor(0.5);
  Scene& scene = *runner.engine().CurrentScene();
  const Entity* toast = nullptr;  // the shown copy of the toast's template
  for (const auto& child : scene.FindByName("Canvas/ToastRoom")->Children())
    if (child->activeInHierarchy()) toast = child.get();
  ASSERT_NE(toast, nullptr);
  const Rect at = toast->GetComponent<ui::RectTransform>()->WorldRect();
  auto screen = sdl::SdlRenderBackend::Offscreen(facts.width, facts.height);
  ASSERT_TRUE(screen);
  SceneRenderer().RenderFrame(scene, *screen);
  const Image picture = screen->ReadPixels();
  // Inside the toast's rounded card, left of its text; pixel rows count from the top.
  const Color seen = picture.At(static_cast<int>(at.x + at.width * 0.06f),
                                facts.height - 1 - static_cast<int>(at.y + at.height / 2));
  const Color card = toast->GetComponent<ui::Image>()->color;
  EXPECT_NEAR(seen.r, card.r, 0.03f);
  EXPECT_NEAR(seen.g, card.g, 0.03f);
  EXPECT_NEAR(seen.b, card.b, 0.03f);
}

// Phones taller than 16:9 have a narrower canvas: the bottom row closes up and stays on the screen.
TEST_F(MainScreenTest, ThePlayButtonsStayOnTallPhones) {
  const ScreenFacts saved = Screen::Facts();
  Scene& scene = *runner.engine().CurrentScene();
  auto rectOf = [&](const std::string& name) {
    return scene.FindByName("Canvas/SafeArea/BottomBar/" + name)->GetComponent<ui::RectTransform>()->WorldRect();
  };
  for (const auto& [width, height] : {std::pair{1080, 1920}, {1080, 2340}, {1080, 2520}, {720, 1600}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Screen::Set({width, height, 160, 1, {0, 0, static_cast<float>(width), static_cast<float>(height)}});
    runner.Step();
    float previousRight = 0;
    for (const char* name : {"DailyChallenge", "ThemesButton", "Reload", "Undo", "Hint"}) {
      const Rect button = rectOf(name);
      EXPECT_GE(button.x, previousRight) << name;  // in order, apart
      previousRight = button.x + button.width;
    }
    const Rect badge = rectOf("Hint/Count");
    EXPECT_GE(rectOf("DailyChallenge").x, 0.f);
    EXPECT_LE(badge.x + badge.width, static_cast<float>(width));
  }
  Screen::Set(saved);
  runner.Step();
}

// A landscape window puts the pack, the counter and the arrows in a column on the left and the play
// buttons in a column on the right: the board keeps the window's whole height, its dots stay large, and
// every dot shows inside the board's room, where the finger reaches it.
TEST_F(MainScreenTest, ALandscapeWindowPutsTheControlsBesideTheBoard) {
  const ScreenFacts saved = Screen::Facts();
  Scene& scene = *runner.engine().CurrentScene();
  auto rectOf = [&](const char* path) { return scene.FindByName(path)->GetComponent<ui::RectTransform>()->WorldRect(); };
  const struct {
    int width, height;
  } windows[] = {{1700, 1000}, {1000, 420}, {1920, 1080}};
  for (const auto& window : windows) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    Screen::Set({window.width, window.height, 160, 1,
                 {0, 0, static_cast<float>(window.width), static_cast<float>(window.height)}});
    scene.FindByName("WorldCamera")->GetComponent<Camera>()->SetTargetSize(window.width, window.height);
    run.session.OpenLevel(pack, pack->GetLevelData(2));  // a kite, taller than wide
    runner.Step(3);
    const Rect area = rectOf("Canvas/SafeArea/BoardArea");
    const Rect left = rectOf("Canvas/SafeArea/TopBar"), right = rectOf("Canvas/SafeArea/BottomBar");
    EXPECT_NEAR(area.height, static_cast<float>(window.height), 0.5f);
    EXPECT_NEAR(area.x, left.x + left.width, 0.5f);
    EXPECT_NEAR(area.x + area.width, right.x, 0.5f);
    // The strip in the top bar's colour over the safe area's top edge stays on the left column.
    const Rect strip = rectOf("Canvas/TopStripRoom/TopStrip");
    EXPECT_NEAR(strip.x + strip.width, area.x, 0.5f);
    EXPECT_NEAR(strip.y + strip.height, static_cast<float>(window.height), 0.5f);
    for (const char* button : {"Canvas/SafeArea/BottomBar/Reload", "Canvas/SafeArea/BottomBar/Undo",
                               "Canvas/SafeArea/BottomBar/Hint"})
      EXPECT_TRUE(right.Contains(rectOf(button).Center())) << button;
    for (const char* button : {"Canvas/SafeArea/TopBar/Previous", "Canvas/SafeArea/TopBar/Next",
                               "Canvas/SafeArea/TopBar/PackListButton"})
      EXPECT_TRUE(left.Contains(rectOf(button).Center())) << button;
    const Rect packList = rectOf("Canvas/SafeArea/TopBar/PackListButton"), counter = rectOf("Canvas/SafeArea/TopBar/Counter");
    EXPECT_LE(packList.y + packList.height, counter.y);  // below the counter, not over it

    const LevelPtr level = main.gameView->LevelOnBoard();
    const BoardCamera& camera = main.camera->targetCamera;
    EXPECT_GE(camera.PixelsPerUnit() * 0.58f, 0.07f * static_cast<float>(window.height));  // a dot ring's size
    auto screenOf = [&](const std::string& id) { return camera.WorldToScreen(GameConst::LevelToBoard(*level->FindVertex(id))); };
    for (const LevelVertices& v : level->vertices) {
      const Vec2 at = screenOf(v.id);
      EXPECT_TRUE(area.Contains(at)) << v.id << " at " << at.x << ", " << at.y;
    }
    for (const LevelEdge& e : level->edges) {  // the solution, dragged
      runner.Press(screenOf(e.start));
      runner.Step();
      runner.Move(screenOf(e.end));
      runner.Step();
      runner.Release(screenOf(e.end));
      runner.Step();
    }
    EXPECT_TRUE(main.gameView->IsWon());
  }
  Screen::Set(saved);
  runner.Step();
  EXPECT_NEAR(rectOf("Canvas/TopStripRoom/TopStrip").width, static_cast<float>(saved.width), 0.5f);  // across again
}

// The interface's scale follows the window's current shape, both ways and at every change: a window
// turned wide fits the landscape design (1920 x 1080) and keeps every text at 12 pixels or more and every
// control inside it; turned tall again it takes the portrait scale back.
TEST_F(MainScreenTest, TheInterfaceScaleFollowsTheWindowBothWays) {
  const ScreenFacts saved = Screen::Facts();
  Scene& scene = *runner.engine().CurrentScene();
  const ui::Canvas& canvas = *scene.FindByName("Canvas")->GetComponent<ui::Canvas>();
  const struct {
    int width, height;
    float scale;  // pixels per canvas unit
  } windows[] = {{540, 960, 0.5f}, {1000, 420, 420.f / 1080}, {540, 960, 0.5f}, {1280, 720, 720.f / 1080},
                 {800, 700, 800.f / 1920}, {1000, 420, 420.f / 1080}};
  for (const auto& window : windows) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    Screen::Set({window.width, window.height, 160, 1,
                 {0, 0, static_cast<float>(window.width), static_cast<float>(window.height)}});
    runner.Step(2);
    EXPECT_NEAR(canvas.scaleFactor(), window.scale, 1e-3f);
    const Rect screen{0, 0, static_cast<float>(window.width), static_cast<float>(window.height)};
    for (const ui::Text* text : scene.Root().GetComponentsInChildren<ui::Text>()) {
      if (!text->isActiveAndEnabled() || text->text.empty() || text->color.a <= 0) continue;
      const float smallest = text->minFontSize > 0 ? text->minFontSize : text->fontSize;
      EXPECT_GE(smallest * text->entity().transform.WorldScale().y, 12.f) << text->entity().name << ": " << text->text;
    }
    for (const ui::Button* button : scene.Root().GetComponentsInChildren<ui::Button>()) {
      if (!button->isActiveAndEnabled()) continue;
      const Rect r = button->entity().GetComponent<ui::RectTransform>()->WorldRect();
      EXPECT_TRUE(screen.Contains({r.x + 1, r.y + 1}) && screen.Contains({r.x + r.width - 1, r.y + r.height - 1}))
          << button->entity().name;
    }
  }
  Screen::Set(saved);
}

TEST_F(MainScreenTest, AToastHidesNeitherTheBoardNorTheBottomButtons) {
  Scene& scene = *runner.engine().CurrentScene();
  auto rectOf = [&](const char* path) {
    return scene.FindByName(path)->GetComponent<ui::RectTransform>()->WorldRect();
  };
  const Rect toast = rectOf("Canvas/ToastRoom/Toast");
  const Rect board = rectOf("Canvas/SafeArea/BoardArea");
  const Rect bottom = rectOf("Canvas/SafeArea/BottomBar");
  EXPECT_GE(toast.y, board.y + board.height - 0.5f);
  EXPECT_GT(toast.y, bottom.y + bottom.height);
}

TEST_F(MainScreenTest, ASwipeFasterThanTheFramesStillDrawsEveryWayItPasses) {
  const LevelPtr level = main.gameView->LevelOnBoard();
  const BoardCamera& camera = main.camera->targetCamera;
  auto screenOf = [&](const std::string& id) {
    const LevelVertices& v = *level->FindVertex(id);
    return camera.WorldToScreen(GameConst::LevelToBoard(v));
  };
  runner.Press(screenOf(level->edges.front().start));
  for (const LevelEdge& e : level->edges) runner.Move(screenOf(e.end));  // all before one frame
  runner.Step();
  runner.Release(screenOf(level->edges.back().end));
  runner.Step();
  EXPECT_TRUE(main.gameView->IsWon());
}

TEST_F(MainScreenTest, WinningAPacksLastUnwonLevelMovesOnToTheNextPack) {
  const PackPtr second = run.packs.normal.Packs()[1];
  for (int i = 0; i < pack->CountLevels(); ++i)
    if (i != 1) run.stores.values.scores.SetLevelScore(pack->GetLevelData(i)->GetId(), pack->GetId(), 1);
  run.stores.values.scores.SetLevelScore(second->GetLevelData(0)->GetId(), second->GetId(), 1);
  Solve();
  runner.RunFor(1);
  EXPECT_EQ(run.session.CurrentPack(), second);
  EXPECT_EQ(run.session.CurrentLevelData()->GetId(), second->GetLevelData(1)->GetId());  // its first unwon
  const std::vector<Popup*> showing = main.popups->GetShowingPopup();
  ASSERT_EQ(showing.size(), 1u);
  EXPECT_EQ(showing[0]->KindName(), "PopupPassAllLevelPack");
  EXPECT_NE(Label("Canvas/Popups/PopupPassAllLevelPack/SafeArea/Panel/Body/Message").find(pack->GetPackName()),
            std::string::npos);  // the finished pack, not the next one
  EXPECT_EQ(Label("Canvas/SafeArea/TopBar/Counter"), fmt::format("2/{}", second->CountLevels()));
}

// A finished pack leads on to the first pack in play order that still has a level to win, on that level,
// even when it comes before the finished one.
TEST_F(MainScreenTest, AFinishedPackLeadsToTheFirstPackWithALevelLeft) {
  const auto& packs = run.packs.normal.Packs();
  ASSERT_GE(packs.size(), 3u);
  for (size_t p = 0; p < 3; ++p)
    for (int i = 0; i < packs[p]->CountLevels(); ++i)
      if (!(p == 0 && i == 4) && !(p == 2 && i == 0))
        run.stores.values.scores.SetLevelScore(packs[p]->GetLevelData(i)->GetId(), packs[p]->GetId(), 1);
  run.session.OpenLevel(packs[2], packs[2]->GetLevelData(0));
  runner.Step();
  Solve();
  runner.RunFor(2);
  EXPECT_TRUE(main.popups->GetPopup<PopupPassAllLevelPack>()->Showing());
  EXPECT_FALSE(main.popups->GetPopup<PopupGameComplete>()->Showing());
  EXPECT_EQ(run.session.CurrentPack(), packs[0]);
  EXPECT_EQ(run.session.CurrentLevelData()->GetId(), packs[0]->GetLevelData(4)->GetId());
}

// The end of the game: the closing screen shows the totals, and the level just won is back on the board,
// whole and undrawn (no blank board with undo still on).
TEST_F(MainScreenTest, TheLastLevelOfTheGameSaysEverythingIsCompleteAndKeepsTheBoardWhole) {
  const auto& packs = run.packs.normal.Packs();
  const PackPtr last = packs.back();
  int levels = 0;
  for (const PackPtr& p : packs) {
    levels += p->CountLevels();
    for (int i = 0; i < p->CountLevels(); ++i)
      if (p != last || i > 0) run.stores.values.scores.SetLevelScore(p->GetLevelData(i)->GetId(), p->GetId(), 1);
  }
  run.session.OpenLevel(last, last->GetLevelData(0));
  runner.Step();
  Solve();
  runner.RunFor(2);
  EXPECT_EQ(run.session.CurrentPack(), last);
  EXPECT_EQ(run.session.CurrentLevelData()->GetId(), last->GetLevelData(0)->GetId());
  auto* closing = main.popups->GetPopup<PopupGameComplete>();
  ASSERT_TRUE(closing->Showing());
  EXPECT_FALSE(main.popups->GetPopup<PopupPassAllLevelPack>()->Showing());
  EXPECT_NE(closing->totals->text.find(std::to_string(levels)), std::string::npos) << closing->totals->text;
  EXPECT_NE(closing->totals->text.find(std::to_string(packs.size())), std::string::npos) << closing->totals->text;
  EXPECT_FALSE(main.gameView->IsWon());
  EXPECT_FALSE(Button("Canvas/SafeArea/BottomBar/Undo").IsInteractable());
  ASSERT_EQ(main.pathManager->ways.size(), last->GetLevelData(0)->edges.size());
  for (const Way* way : main.pathManager->ways) {
    EXPECT_FALSE(way->IsDrawn());
    EXPECT_TRUE(way->entity().activeSelf());
    EXPECT_FLOAT_EQ(way->lineRenderer.startColor.a, 1);  // faded in again
  }
}

// The four pictures of a repeat badge come in late with the fade-in, rise with their way when it is
// drawn and fade out with the board.
TEST_F(MainScreenTest, RepeatBadgesFadeInLateRiseWhenDrawnAndFadeOut) {
  const PackPtr repeats = run.packs.normal.Packs()[4];
  run.session.OpenLevel(repeats, repeats->GetLevelData(0));
  const LevelPtr level = main.gameView->LevelOnBoard();
  size_t first = 0;
  while (level->edges[first].repeat < 2) ++first;
  // The copy a stroke over that pair draws first: the last one listed.
  size_t copy = first;
  for (size_t j = first; j < level->edges.size(); ++j) {
    const LevelEdge& e = level->edges[j];
    const LevelEdge& f = level->edges[first];
    if ((e.start == f.start && e.end == f.end) || (e.start == f.end && e.end == f.start)) copy = j;
  }
  Way& way = *main.pathManager->ways[copy];
  Entity& badge = *way.entity().FindChild("Badge");
  const char* pictures[] = {"Background", "Face", "Ring", "Number"};
  auto picture = [&](const char* name) { return badge.FindChild(name)->GetComponent<SpriteRenderer>(); };
  runner.Step();
  for (const char* name : pictures) EXPECT_FALSE(picture(name)->entity().activeSelf()) << name;
  runner.RunFor(0.5);  // t = 0.5: still hidden
  EXPECT_FALSE(picture("Number")->entity().activeSelf());
  runner.RunFor(0.6);
  std::map<std::string, int> before;
  for (const char* name : pictures) {
    EXPECT_TRUE(picture(name)->entity().activeInHierarchy()) << name;
    EXPECT_FLOAT_EQ(picture(name)->color.a, 1) << name;
    before[name] = picture(name)->sortingOrder;
  }

  GameView& gv = *main.gameView;
  for (size_t i = 0; i <= first; ++i) {
    const LevelEdge& e = level->edges[i];
    gv.TouchDot(e.start);
    gv.TouchDot(e.end);
  }
  runner.Step();
  for (const char* name : pictures) EXPECT_EQ(picture(name)->sortingOrder, before[name] + 2) << name;

  way.RunAnimationHideLevel();
  runner.RunFor(0.3);
  for (const char* name : pictures) EXPECT_NEAR(picture(name)->color.a, 0.7f, 0.05f) << name;
}

// A dot pair whose copies run both ways round shows its badge in one place: the copies' pictures lie
// exactly on one another, so the number reads once ("2", not "22").
TEST_F(MainScreenTest, EachRepeatedDotPairShowsItsBadgeInOnePlace) {
  const PackPtr repeats = run.packs.normal.Packs()[4];
  run.session.OpenLevel(repeats, repeats->GetLevelData(3));
  runner.RunFor(1.2);  // past the fade-in
  const LevelPtr level = main.gameView->LevelOnBoard();
  std::map<std::pair<std::string, std::string>, std::set<std::pair<float, float>>> placesByPair;
  std::map<std::pair<std::string, std::string>, std::set<std::string>> startsByPair;
  for (size_t i = 0; i < level->edges.size(); ++i) {
    const LevelEdge& e = level->edges[i];
    if (e.repeat < 2) continue;
    const auto pair = std::minmax(e.start, e.end);
    const Entity& number = *main.pathManager->ways[i]->entity().FindChild("Badge")->FindChild("Number");
    ASSERT_TRUE(number.activeInHierarchy()) << e.start << e.end;
    const Vec3 at = number.transform.WorldPosition();
    placesByPair[pair].insert({at.x, at.y});
    startsByPair[pair].insert(e.start);
  }
  ASSERT_FALSE(placesByPair.empty());
  bool bothWays = false;
  for (const auto& [pair, places] : placesByPair) {
    EXPECT_EQ(places.size(), 1u) << pair.first << "-" << pair.second;
    bothWays |= startsByPair[pair].size() == 2;
  }
  EXPECT_TRUE(bothWays) << "the level no longer lists a repeated pair both ways round";
}

// While a stroke waits, a glow marks the dot it goes on from; a touch on a dot the rules refuse sets off
// a failure haptic and a short ring there that shakes sideways, in its own dark and white (a hue would
// vanish on a dot of that hue), and nothing is drawn.
TEST_F(MainScreenTest, TheStrokesEndIsMarkedAndARefusedMoveIsSignalled) {
  GameView& gv = *main.gameView;
  const LevelPtr level = gv.LevelOnBoard();
  Entity& field = gv.entity();
  Entity& glow = *field.FindChild("StrokeEnd");
  Entity& ripple = *field.FindChild("Refusal");
  runner.Step();
  EXPECT_FALSE(glow.activeSelf());  // no stroke yet

  const LevelEdge& first = level->edges.front();
  gv.TouchDot(first.start);
  gv.TouchDot(first.end);
  runner.Step();
  ASSERT_TRUE(glow.activeSelf());
  EXPECT_EQ(glow.transform.localPosition.xy(), GameConst::LevelToBoard(*level->FindVertex(first.end)));
  EXPECT_FALSE(ripple.activeSelf());

  // A dot no undrawn way joins to the stroke's end.
  const LevelVertices* refused = nullptr;
  for (const LevelVertices& v : level->vertices) {
    const bool joined = std::any_of(level->edges.begin() + 1, level->edges.end(), [&](const LevelEdge& e) {
      return (e.start == first.end && e.end == v.id) || (e.start == v.id && e.end == first.end);
    });
    if (v.id != first.end && !joined) refused = &v;
  }
  ASSERT_NE(refused, nullptr);
  auto& haptics = static_cast<QuietHaptics&>(runner.engine().Shared<Haptics>().device());
  const size_t played = haptics.Played().size();
  const size_t drawn = gv.startEndVertsDrew().size();
  const Vec2 at = main.camera->targetCamera.WorldToScreen(GameConst::LevelToBoard(*refused));
  runner.Step(2);  // the glow stays put while the finger is on the refused dot
  runner.Press(at);
  runner.Step();
  runner.Release(at);
  runner.Step();
  EXPECT_EQ(gv.startEndVertsDrew().size(), drawn);
  ASSERT_TRUE(ripple.activeSelf());
  const Vec2 dot = GameConst::LevelToBoard(*refused);
  auto* ring = ripple.GetComponent<SpriteRenderer>();
  EXPECT_TRUE(ring->sprite.path.ends_with("art/refused_ring.png")) << ring->sprite.path;
  EXPECT_EQ(ring->color.WithAlpha(1), Color::White());
  float left = 0, right = 0;
  for (int frame = 0; frame < 20; ++frame) {
    const Vec2 at = ripple.transform.localPosition.xy();
    EXPECT_FLOAT_EQ(at.y, dot.y);
    left = std::min(left, at.x - dot.x);
    right = std::max(right, at.x - dot.x);
    runner.Step();
  }
  EXPECT_LT(left, -0.02f);
  EXPECT_GT(right, 0.02f);
  EXPECT_LT(right, 0.1f) << "it stays round its dot";
  ASSERT_GT(haptics.Played().size(), played);
  EXPECT_EQ(haptics.Played().back(), HapticEffect::Failure);
  runner.RunFor(0.5);
  EXPECT_FALSE(ripple.activeSelf());
  EXPECT_TRUE(glow.activeSelf());
}

// The stroke's end dot breathes while the stroke waits; under reduced motion it stands still, a little
// larger, from the frame the setting changes, and breathes again once it is off.
TEST_F(MainScreenTest, TheStrokesEndDotBreathesUnlessMotionIsReduced) {
  GameView& gv = *main.gameView;
  const LevelEdge& first = gv.LevelOnBoard()->edges.front();
  gv.TouchDot(first.start);
  gv.TouchDot(first.end);
  runner.Step();
  AnimationPlayer* breathing = nullptr;
  for (AnimationPlayer* player : gv.entity().GetComponentsInChildren<AnimationPlayer>())
    if (player->currentState() == GameConst::AnimTouchLoop) breathing = player;
  ASSERT_NE(breathing, nullptr);
  const auto scales = [&] {
    std::set<float> seen;
    for (int frame = 0; frame < 70; ++frame) {  // more than one breath
      runner.Step();
      seen.insert(std::round(breathing->entity().transform.localScale.x * 1000) / 1000);
    }
    return seen;
  };
  const std::set<float> breath = scales();
  ASSERT_GT(breath.size(), 10u);
  const float rest = *breath.begin();
  EXPECT_NEAR(*breath.rbegin(), rest * 1.2f, 0.01f);

  AccessibilityOptions& options = runner.engine().Shared<AccessibilityOptions>();
  options.reducedMotion = true;
  runner.Step();
  EXPECT_EQ(breathing->currentState(), GameConst::AnimTouchHeld);
  const std::set<float> still = scales();
  ASSERT_EQ(still.size(), 1u);
  EXPECT_NEAR(*still.begin(), rest * 1.1f, 0.01f);

  options.reducedMotion = false;
  runner.Step();
  EXPECT_EQ(breathing->currentState(), GameConst::AnimTouchLoop);
  EXPECT_GT(scales().size(), 10u);
}

// A dot's ring is light inside; an opaque disc in the background's colour under it keeps the lines
// that meet at the dot from showing through, drawn or not.
TEST_F(MainScreenTest, LinesDoNotShowThroughTheDots) {
  runner.RunFor(1);  // the opening animations are over
  GameView& gv = *main.gameView;
  const LevelEdge& first = gv.LevelOnBoard()->edges.front();
  gv.TouchDot(first.start);
  gv.TouchDot(first.end);
  runner.Step();
  const Color background = runner.engine().CurrentScene()->FindByName("WorldCamera")->GetComponent<Camera>()->backgroundColor;
  int topLine = 0;
  for (const Way* way : main.pathManager->ways)
    topLine = std::max(topLine, way->entity().FindChild("Line")->GetComponent<LineRenderer>()->sortingOrder);
  for (const Way* way : main.pathManager->ways)
    for (const char* end : {"StartDot/Ring", "EndDot/Ring"}) {
      const Entity* ring = way->entity().FindChild(end);
      const auto* ringPicture = ring->GetComponent<SpriteRenderer>();
      const auto* backing = ring->FindChild("Backing")->GetComponent<SpriteRenderer>();
      EXPECT_GT(backing->sortingOrder, topLine) << end;
      EXPECT_LT(backing->sortingOrder, ringPicture->sortingOrder) << end;
      EXPECT_EQ(backing->color, background.WithAlpha(ringPicture->color.a)) << end;
      EXPECT_EQ(backing->color.a, 1) << end;
    }
}

TEST_F(MainScreenTest, LeavingTheSceneLeavesNothingBehind) {
  Runtime::Prefs().SetInt(AutoAddHintDaily::keyHintToDay(), 1);  // today's gift is taken: no popup over the keys
  runner.engine().LoadScene(0);  // the scene is built afresh
  runner.Step();
  EXPECT_EQ(run.session.Instance, main.gameView);
  Key(KeyCode::H);  // no level on the new board yet: nothing is spent
  EXPECT_EQ(run.stores.values.hintCount.Value(), 3);
  run.session.OpenLevel(pack, pack->GetLevelData(1));
  runner.Step();
  Key(KeyCode::H);  // heard once, by the new scene's keys
  EXPECT_EQ(run.stores.values.hintCount.Value(), 2);

  runner.engine().RegisterScene(1, [](Scene&) {});
  runner.engine().LoadScene(1);
  runner.Step();
  EXPECT_EQ(run.session.Instance, nullptr);
  Key(KeyCode::H);
  EXPECT_EQ(run.stores.values.hintCount.Value(), 2);
}

// A finger that lands on an interface element over the board (a popup's backdrop, say) does not draw,
// though a dot lies under it.
TEST_F(MainScreenTest, AFingerThatStartsOverTheInterfaceLeavesTheDotUnderIt) {
  runner.RunFor(1);
  GameView& gv = *main.gameView;
  const LevelEdge& first = gv.LevelOnBoard()->edges.front();
  const auto screenOf = [&](const std::string& id) {
    return main.camera->targetCamera.WorldToScreen(GameConst::LevelToBoard(*gv.LevelOnBoard()->FindVertex(id)));
  };
  Entity& canvas = *runner.engine().CurrentScene()->FindByName("Canvas");
  ui::RectTransform* cover = AddRect(canvas, "Cover", {0.5f, 0.5f}, {0, 0}, {100000, 100000});
  cover->entity().AddComponent<ui::Image>()->color = Color::Clear();
  int touched = 0;
  const Subscription touches = gv.onTouchDotEvent.Connect([&] { ++touched; });
  const struct {
    const char* label;
    bool coveredAtStart, coveredAtEnd;  // the cover is up when the finger lands / reaches the next dot
    bool dotTouched;
    size_t strokeEnds;  // entries of the stroke history afterwards
  } cases[] = {
      {"lands on the cover", true, true, false, 0},
      {"drags under a cover that came up", false, true, true, 0},
      {"no cover", false, false, true, 2},
  };
  for (const auto& c : cases) {
    gv.clearAllStepDrewWays();
    touched = 0;
    cover->entity().SetActive(c.coveredAtStart);
    runner.Step();
    runner.Press(screenOf(first.start));
    runner.Step();
    cover->entity().SetActive(c.coveredAtEnd);
    runner.Step();
    runner.Move(screenOf(first.end));
    runner.Step();
    runner.Release(screenOf(first.end));
    runner.Step();
    EXPECT_EQ(gv.startEndVertsDrew().size(), c.strokeEnds) << c.label;
    EXPECT_EQ(touched > 0, c.dotTouched) << c.label;
  }
}

// Each shipped pack's first level, played with real touches along the solver's solution, is won.
TEST_F(MainScreenTest, EveryShippedPacksFirstLevelIsWonFromTheSolversSolution) {
  std::vector<PackPtr> packs = run.packs.normal.Packs();
  for (const PackPtr& daily : run.packs.daily.Packs()) packs.push_back(daily);
  ASSERT_EQ(packs.size(), 24u);
  GameView& gv = *main.gameView;
  run.stores.values.directionGuideShown.SetValue(true);  // the guides were seen: none covers a board
  run.stores.values.repeatGuideShown.SetValue(true);
  run.stores.values.isAlreadyCallRateAndReview.SetValue(true);  // rated: no prompt after the wins either
  int wins = 0;
  const Subscription winsSeen = gv.onWinLevelEvent.Connect([&] { ++wins; });
  for (const PackPtr& pack : packs) {
    const LevelPtr level = pack->GetLevelData(0);
    ASSERT_TRUE(level) << pack->GetId();
    const SolveResult solved = SolveLevel(*level);
    ASSERT_TRUE(solved.solvable) << level->GetId();
    run.session.OpenLevel(pack, level);
    runner.RunFor(1);  // the opening animations are over
    ASSERT_EQ(gv.LevelOnBoard(), level);
    const auto screenOf = [&](const std::string& id) {
      return main.camera->targetCamera.WorldToScreen(GameConst::LevelToBoard(*level->FindVertex(id)));
    };
    // One drag along the whole stroke, a frame at each dot.
    const LevelEdge& opening = level->edges[static_cast<size_t>(solved.solution.front().edgeIndex)];
    runner.Press(screenOf(solved.solution.front().forward ? opening.start : opening.end));
    runner.Step();
    std::string at;
    for (const SolutionStep& step : solved.solution) {
      const LevelEdge& e = level->edges[static_cast<size_t>(step.edgeIndex)];
      at = step.forward ? e.end : e.start;
      runner.Move(screenOf(at));
      runner.Step();
    }
    runner.Release(screenOf(at));
    runner.Step();
    EXPECT_TRUE(gv.IsWon()) << level->GetId();
    const int before = wins;
    runner.RunFor(1);  // the win sequence
    EXPECT_EQ(wins, before + 1) << level->GetId();
  }
}

}  // namespace
}  // namespace onestroke
