// The tracking prompt names the gift for allowing tracking only when one above 0 is set.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Entity.h"
#include "progress/saved/ValuePorts.h"
#include "services/sharing/PopupAskAppTracking.h"
#include "services/ServicesTestSupport.h"
#include "support/TestSupport.h"

namespace onestroke {
namespace {

// Opens one popup four times with different gifts and catches the text it raises through its
// event. The gift pointer and value are changed while the popup is closed, since the text is
// chosen on opening.
TEST(PopupAskAppTracking, TheBonusTextOnlyWithAGiftAboveZero) {
  test::TestRuntime runtime;
  TextLocalizeData plain{{{Language::English, "plain"}}}, bonus{{{Language::English, "bonus"}}};
  MemoryValue<int> gift;
  test::EngineFixture fx;
  Entity* view = fx.runner.engine().CurrentScene()->Root().CreateChild("Prompt");
  auto* popup = view->AddComponent<PopupAskAppTracking>();
  popup->txtHelpAskTracking = &plain;
  popup->txtHelpAskTrackingBonusHint = &bonus;
  std::string said;
  popup->descBonusHintIfAskTrackingEvent.Subscribe([&](const std::string& text) { said = text; });

  const struct {
    std::optional<int> gift;  // none: the saved value is not bound
    const char* text;
  } cases[] = {{std::nullopt, "plain"}, {0, "plain"}, {-2, "plain"}, {3, "bonus"}};
  for (const auto& c : cases) {
    // A null pointer is the unbound case, which must fall back to the plain text just as 0 and -2
    // do.
    popup->bonusHintIfUserAllowAppTrackingIOS = c.gift ? &gift : nullptr;
    if (c.gift) gift.SetValue(*c.gift);
    // The first three rows expect the same text, so a leftover from the row before could hide an
    // opening that raised nothing.
    said.clear();
    popup->Open();
    EXPECT_TRUE(popup->Showing());
    EXPECT_EQ(said, c.text) << (c.gift ? std::to_string(*c.gift) : "unset");
    popup->Close();
  }
}

}  // namespace
}  // namespace onestroke
