// The version move against a loopback version service: when it asks, what it keeps, the prompt at start.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/curl/CurlWebRequests.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/LoopbackServer.h"
#include "services/ServicesTestSupport.h"
#include "services/versionmove/MoveToNewVersion.h"
#include "services/versionmove/PopupAskToNewVersion.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// Checks the version request, the answer kept in preferences and the prompt built from it. Each
// StartScene builds a new engine while preferences, clock and server stay in the fixture, so calls
// in a row act like launches in a row. A start shows what an earlier one kept, and may send a
// request whose answer is kept for a later start. The popup tests at the end skip the request and
// call the component directly.
constexpr const char* kForced =
    R"({"data": {"is_force_update": true, "message": "", "image_url": "", "android_url": "https://store.example/new",
                 "ios_url": "", "is_cancelable": false}, "message": "ok", "status": "200"})";

class VersionMoveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler reads status and body on each request, so a test can change the answer between
    // starts without registering it again. The query is kept as name and os joined by a bar.
    server.server.Get("/app/config", [this](const httplib::Request& req, httplib::Response& res) {
      ++requestsSeen;
      query = req.get_param_value("name") + "|" + req.get_param_value("os");
      res.status = status;
      res.set_content(body, "application/json");
    });
    server.Start();
  }
  // One start of the scene with the check; frames until its request (if any) is answered.
  void StartScene() {
    // Makes the value tell about this start alone.
    shown.reset();
    test::EngineFixture fx;
    Entity* e = fx.runner.engine().CurrentScene()->Root().CreateChild("Move");
    // Kept inactive until its address, win count, requests and prompt callback are set.
    e->SetActive(false);
    auto* move = e->AddComponent<MoveToNewVersion>();
    move->baseUrl = server.Url(MoveToNewVersion::kConfigPath);
    move->winCount = &wins;
    move->requests = &requests;
    move->showPrompt = [this](const MoveNewVersion& v) { shown = v; };
    e->SetActive(true);
    // These frames let the component send its request. Without them nothing would be pending yet
    // and the loop below would end at once.
    fx.Frames(2);
    // Measured in real time because the runtime's clock stands still. The engine lives until the
    // function returns, so the component is still there when its answer arrives.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (requests.PendingCount() > 0 && std::chrono::steady_clock::now() < giveUp) {
      requests.Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // The fallback tells a key that was never written from one that holds an empty text.
  std::string Cached() { return runtime.prefs().GetString("MoveNewVersion", "<absent>"); }
  std::string CheckDate() { return runtime.prefs().GetString("MoveNewVersionDate", "<absent>"); }

  test::TestRuntime runtime{DateTime::Of(2026, 12, 20, 10, 0, 0)};
  test::LoopbackServer server;
  // Declared after the server, so it is destroyed first, while the server still exists.
  CurlWebRequests requests;
  MemoryValue<int> wins{20};
  std::atomic<int> requestsSeen = 0;
  std::string query;
  int status = 200;
  std::string body = kForced;
  std::optional<MoveNewVersion> shown;
};

TEST_F(VersionMoveTest, AsksEveryThreeDaysOnceTwentyLevelsAreWon) {
  // One win short of 20, a start does not even store the date from which the days are counted.
  wins.SetValue(19);
  StartScene();
  EXPECT_EQ(CheckDate(), "<absent>");
  wins.SetValue(20);
  StartScene();
  EXPECT_EQ(CheckDate(), "12/20/2026") << "the first eligible start only stores the date";
  EXPECT_EQ(requestsSeen, 0);

  // Days are counted by calendar date, not in spans of 24 hours. From 12/20 10:00 this is 61 hours
  // and two dates on; the next time is only 62.5 hours on but three dates, and that is enough to
  // ask.
  runtime.clock().Set(DateTime::Of(2026, 12, 22, 23, 0, 0));  // two days later
  StartScene();
  EXPECT_EQ(requestsSeen, 0);
  runtime.clock().Set(DateTime::Of(2026, 12, 23, 0, 30, 0));  // three days later
  StartScene();
  EXPECT_EQ(requestsSeen, 1);
  EXPECT_EQ(query, "ONESTROKE|android");
  // A good answer moves the date to the day it came, so the count of three days starts over.
  EXPECT_EQ(CheckDate(), "12/23/2026");
  EXPECT_NE(Cached().find("https://store.example/new"), std::string::npos);
  EXPECT_FALSE(shown) << "an answer shows at a later start";

  runtime.device().networkReachable = false;
  // 13 days after the last answer, so only the missing network holds the request back.
  runtime.clock().Set(DateTime::Of(2027, 1, 5, 10, 0, 0));
  StartScene();
  EXPECT_EQ(requestsSeen, 1) << "no network, no request";
}

TEST_F(VersionMoveTest, ForcedAnswerShowsThePromptUntilWithdrawn) {
  // Ten days before the fixture's clock, so the very first start asks instead of only storing the
  // date.
  runtime.prefs().SetString("MoveNewVersionDate", "12/10/2026");
  StartScene();  // asks: forced answer kept
  // On the same day no new request is due; the prompt comes from the answer kept by the start
  // before.
  StartScene();
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown->is_cancelable);
  EXPECT_EQ(shown->android_url, "https://store.example/new");

  body = R"({"data": {"is_force_update": true, "android_url": "x", "ios_url": ""}})";  // links under 5: withdrawn
  // Four days after the last answer, so this start asks again and receives the withdrawal.
  runtime.clock().Set(DateTime::Of(2026, 12, 24, 10, 0, 0));
  StartScene();  // still shown from the cache, then the withdrawal is kept
  EXPECT_TRUE(shown);
  EXPECT_EQ(Cached(), "");
  StartScene();
  EXPECT_FALSE(shown);
}

TEST_F(VersionMoveTest, KeptAnswers) {
  // Age runs from the stored date to 12/20/2026: 11/21 gives 9 + 20 = 29 days, 11/20 gives 30, and
  // from there a prompt that was not closable becomes closable. A missing is_cancelable counts as
  // false, and the text "yes" is not taken as true.
  const struct {
    const char* name;
    const char* cached;
    const char* date;
    bool shown;
    bool closable;
  } cases[] = {
      {"not forced", R"({"is_force_update": false, "android_url": "https://a.example/x"})", "12/19/2026", false, false},
      {"forced, closable", R"({"is_force_update": true, "android_url": "https://a.example/x", "is_cancelable": true})",
       "12/19/2026", true, true},
      {"forced, 29 days old", R"({"is_force_update": true, "android_url": "https://a.example/x"})", "11/21/2026",
       true, false},
      {"forced, 30 days old: can be closed", R"({"is_force_update": true, "android_url": "https://a.example/x"})",
       "11/20/2026", true, true},
      {"no url in it", R"({"is_force_update": true})", "12/19/2026", false, false},
      {"unreadable", R"({"is_force_update": tru, "android_url": ")", "12/19/2026", false, false},
      {"wrong kinds", R"({"is_force_update": "yes", "android_url": "https://a.example/x"})", "12/19/2026", false,
       false},
  };
  wins.SetValue(0);  // no request: only the cache counts
  for (const auto& c : cases) {
    runtime.prefs().SetString("MoveNewVersion", c.cached);
    runtime.prefs().SetString("MoveNewVersionDate", c.date);
    StartScene();
    EXPECT_EQ(shown.has_value(), c.shown) << c.name;
    // Without a prompt there is nothing to close, so the closable column is not checked for those
    // rows.
    if (shown) {
      EXPECT_EQ(shown->is_cancelable, c.closable) << c.name;
    }
  }
}

TEST_F(VersionMoveTest, BadAnswersKeepNothingAndAreAskedAgain) {
  // Each row fails for one reason. Leading spaces are legal in JSON, so only the size can reject
  // the padded answer, and the last row has a good body, so only status 500 can.
  const struct {
    const char* name;
    int status;
    std::string body;
  } cases[] = {
      {"truncated", 200, std::string(kForced).substr(0, 40)},
      {"not JSON", 200, "<html>gateway</html>"},
      {"wrong kinds", 200, R"({"data": {"is_force_update": 1, "android_url": 7}})"},
      {"data not an object", 200, R"({"data": "move"})"},
      {"too large", 200, std::string(40 * 1024, ' ') + kForced},
      {"server error", 500, kForced},
  };
  for (const auto& c : cases) {
    runtime.prefs().SetString("MoveNewVersion", "");
    // 19 days old, so a request is due in every row. The date must stay as it is, or a failed
    // answer would use up the three days.
    runtime.prefs().SetString("MoveNewVersionDate", "12/01/2026");
    status = c.status;
    body = c.body;
    StartScene();
    EXPECT_EQ(Cached(), "") << c.name;
    EXPECT_EQ(CheckDate(), "12/01/2026") << c.name << ": the next eligible start asks again";
  }
}

TEST(PopupAskToNewVersion, CloseButtonArrowAndLink) {
  test::TestRuntime runtime;
  test::EngineFixture fx;
  Entity* view = fx.runner.engine().CurrentScene()->Root().CreateChild("Prompt");
  view->SetActive(false);
  auto* popup = view->AddComponent<PopupAskToNewVersion>();
  // Adds a named child with a rect at the given position; the marks and the arrow share the view
  // as parent, so their anchored positions can be compared.
  auto rect = [&](const char* name, Vec2 at) {
    auto* r = view->CreateChild(name)->AddComponent<ui::RectTransform>();
    r->anchoredPosition = at;
    return r;
  };
  // The marks are 120 units apart, and the arrow covers 120 units a second, so 0.5 s moves it 60.
  popup->arrowPos1 = rect("Start", {0, 0});
  popup->arrowPos2 = rect("End", {120, 0});
  // Placed off the path on purpose: finding it at (0, 0) later proves that it was moved to the
  // start mark.
  popup->arrowTF = rect("Arrow", {50, 50});
  popup->arrow = popup->arrowTF->entity().AddComponent<ui::Image>();
  popup->btnClose = view->CreateChild("Close")->AddComponent<ui::Button>();
  view->SetActive(true);

  MoveNewVersion forced;
  forced.is_force_update = true;
  forced.android_url = "https://store.example/new";
  popup->Setup(forced);
  popup->Open();
  EXPECT_FALSE(popup->btnClose->entity().activeSelf());
  EXPECT_EQ(popup->arrowTF->anchoredPosition, Vec2(0, 0));
  EXPECT_FLOAT_EQ(popup->distanceBetwen2Pos, 120);
  // The colour follows the position before the move, so the arrow is at 60 now but still has the
  // alpha of the start mark.
  popup->Update(0.5f);  // 60 units along
  EXPECT_FLOAT_EQ(popup->arrowTF->anchoredPosition.x, 60);
  EXPECT_FLOAT_EQ(popup->arrow->color.a, 1) << "opaque at the start mark";
  // Starting from 60 of 120, half the way is left: 0.33 + 0.67 * 0.5 = 0.665. The step then takes
  // the arrow to 90.
  popup->Update(0.25f);  // from halfway: fading
  EXPECT_NEAR(popup->arrow->color.a, 0.33f + 0.67f * 0.5f, 1e-4);
  // 0.6 s is worth 72 units, more than the 30 left, so the arrow arrives. The next Update, with no
  // time in it, puts it back at the start.
  popup->Update(0.6f);
  popup->Update(0.f);
  EXPECT_EQ(popup->arrowTF->anchoredPosition, Vec2(0, 0)) << "arrived: starts again";

  popup->ClosePopup();
  EXPECT_TRUE(popup->Showing()) << "a prompt without its close button stays";
  popup->OpenNewVersion();
  EXPECT_EQ(runtime.device().openedUrls, (std::vector<std::string>{"https://store.example/new"}));
  popup->newVersion.android_url = "http://store.example/new";
  popup->OpenNewVersion();
  EXPECT_EQ(runtime.device().openedUrls.size(), 1u) << "only https links open";

  // Setup alone must bring the close button back on a prompt that is already open.
  forced.is_cancelable = true;
  popup->Setup(forced);
  EXPECT_TRUE(popup->btnClose->entity().activeSelf());
  popup->ClosePopup();
  EXPECT_FALSE(popup->Showing());
}

TEST(PopupAskToNewVersion, WithoutItsPartsAForcedPromptStillStays) {
  test::TestRuntime runtime;
  test::EngineFixture fx;
  LogCapture log;
  Entity* view = fx.runner.engine().CurrentScene()->Root().CreateChild("Prompt");
  view->SetActive(false);
  auto* popup = view->AddComponent<PopupAskToNewVersion>();
  // Activated with none of its pointers set, as in a scene that lacks the parts.
  view->SetActive(true);
  MoveNewVersion forced;
  forced.is_force_update = true;
  popup->Setup(forced);
  popup->Open();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'btnClose' is not set"));
  popup->ClosePopup();
  EXPECT_TRUE(popup->Showing()) << "the answer is kept though the prompt cannot draw its parts";
  // A frame with the prompt open must also get by without the arrow and its marks.
  fx.runner.Step();
}

}  // namespace
}  // namespace onestroke
