// Views of the popups over the board.
#include "screens/ingame/InGameScreens.h"

#include <string>

#include "platform/core/Entity.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "widgets/common/InterfaceParts.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

namespace {

// Builds the popups shown over the board from shared pieces. A builder makes the frame, attaches
// the popup's component to it, hands that component the widgets and values it works with, and
// fills the frame's body with pictures, texts and buttons. Handlers that stay within a popup are
// connected here, while events such as shareClick and rateClick are left for others to listen to.
// Stores and value references passed in are kept by address, so they must outlive the popup.
constexpr Vec2 kButtonSize{520, 130};
// The sample line is 2 x 170 = 340 wide with its dots centred on its ends, at x -170 and 170. The
// direction guide places its arrow marks from the same value, so line, dots and arrow change
// together.
constexpr float kSampleHalfLength = 170;
constexpr int kSampleRepeat = 2;  // the number on the repeat guide's sample line  // canvas units either side of the sample line's middle

// With a null key no text is set and nothing is tied to localization: the popup's component writes
// the text when it opens. With a key the label gets its text at once and is handed to
// LocalizeLabel under that key.
ui::Text* Message(const PopupFrame& f, const char* key, Vec2 anchor, Vec2 position, Vec2 size) {
  ui::Text* text = AddLabel(f.body->entity(), "Message", anchor, position, size, 44, false, UiColorRole::Text2,
                            *f.painter);
  text->wrap = true;
  text->minFontSize = 34;  // a long translation takes a line more, drawn smaller, and stays in its box
  if (key) {
    text->text = TextLocalizeStore::Shared().GetText(key);
    LocalizeLabel(*text, key);
  }
  return text;
}

// Anchored to the top centre of the parent, so a position further down the body has a more
// negative y. The picture takes no raycasts, which keeps decoration from catching taps.
ui::Image* Picture(Entity& parent, const char* name, Vec2 position, Vec2 size, const Sprite& sprite) {
  auto* image = AddRect(parent, name, {0.5f, 1}, position, size)->entity().AddComponent<ui::Image>();
  image->sprite = sprite;
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

// The corner value 80 is half the picture's side of 160, which rounds the square into a full
// circle; `size` only scales it.
ui::Image* Disc(Entity& parent, const char* name, Vec2 position, float size) {
  return Picture(parent, name, position, {size, size}, RoundedPicture(160, 160, 80));
}

ui::Image* Icon(Entity& parent, const char* name, const char* icon, Vec2 position, float size) {
  return Picture(parent, name, position, {size, size}, IconSprite(icon));
}

// A sample line of the board across the top of the body, with a dot at each end; returns the line's centre.
Vec2 SampleLine(const PopupFrame& f) {
  constexpr float kLineY = -120;
  Entity& body = f.body->entity();
  ui::Image* line = Picture(body, "SampleLine", {0, kLineY}, {2 * kSampleHalfLength, 22}, RoundedPicture(400, 22, 11));
  // The picture is 400 by 22 and its box 340 by 22. Keeping the aspect would thin the line to 340
  // / 400 x 22 = 18.7 instead of filling the box.
  line->preserveAspect = false;
  f.painter->Add(line, UiColorRole::Text2, 0.6f);
  f.painter->Add(Disc(body, "SampleDotA", {-kSampleHalfLength, kLineY}, 70), UiColorRole::Text1);
  f.painter->Add(Disc(body, "SampleDotB", {kSampleHalfLength, kLineY}, 70), UiColorRole::Text1);
  return {0, kLineY};
}

// Serves for the bottom button that does nothing but close its popup, whatever its name and text,
// such as "LaterButton" in the rating prompt. PopupCloseButton does the closing, so callers
// connect no handler.
ui::Button* OkButton(const PopupFrame& f, const PopupKit& kit, const char* name, const char* key) {
  ui::Button* ok = AddTextButton(f.body->entity(), name, key, {0.5f, 0}, {0, 110}, kButtonSize, kit, *f.painter);
  ok->entity().AddComponent<PopupCloseButton>();
  return ok;
}

}  // namespace

PopupRepeatGuide* BuildRepeatLineGuide(Entity& layer, const PopupKit& kit, const LevelColorStore& colors) {
  PopupFrame f = BuildPopupFrame(layer, kRepeatGuideKind, {920, 820}, "popups.guideRepeatTitle", kit);
  const Vec2 middle = SampleLine(f);
  auto* popup = AttachPopup<PopupRepeatGuide>(f);
  // Left out of the painter, unlike the dots: PopupRepeatGuide::Open gives this disc its colour
  // from levelColorStore.
  popup->bgCount = Disc(f.body->entity(), "SampleCount", middle, 96);
  popup->levelColorStore = &colors;
  ui::Text* count = AddLabel(popup->bgCount->entity(), "Text", {0.5f, 0.5f}, {0, 0}, {96, 96}, 50, true,
                             UiColorRole::BackgDialog, *f.painter);
  count->text = std::to_string(kSampleRepeat);
  Message(f, "popups.guideRepeatMessage", {0.5f, 0.5f}, {0, -20}, {800, 200});
  OkButton(f, kit, "OkButton", "common.gotIt");
  return popup;
}

PopupDirectionGuide* BuildDirectionGuide(Entity& layer, const PopupKit& kit) {
  PopupFrame f = BuildPopupFrame(layer, kDirectionGuideKind, {920, 820}, "popups.guideDirectionTitle", kit);
  const Vec2 middle = SampleLine(f);
  auto* popup = AttachPopup<PopupDirectionGuide>(f);
  Entity& body = f.body->entity();
  // The arrow runs between the dots' edges, from the first towards the second.
  popup->startPosTf = AddRect(body, "ArrowStart", {0.5f, 1}, {middle.x - kSampleHalfLength + 60, middle.y}, {10, 10});
  // With a half length of 170 the marks land at x -110 and 110. A dot's radius is 35, so its inner
  // edge is at 135 and the mark lies 25 further in. The marks carry no image; PopupDirectionGuide
  // only reads their positions.
  popup->startEndPosTf = AddRect(body, "ArrowEnd", {0.5f, 1}, {middle.x + kSampleHalfLength - 60, middle.y}, {10, 10});
  // Icon anchors the arrow to the top centre of the body, as the marks are. The component copies
  // anchoredPosition from mark to arrow, which holds only while the three share parent and anchor.
  ui::Image* arrow = Icon(body, "Arrow", "icon_next", popup->startPosTf->anchoredPosition, 80);
  f.painter->Add(arrow, UiColorRole::Text1);
  popup->arrowTF = ui::RectOf(arrow->entity());
  Message(f, "popups.guideDirectionMessage", {0.5f, 0.5f}, {0, -20}, {800, 200});
  OkButton(f, kit, "OkButton", "common.gotIt");
  return popup;
}

AskByHintPopup BuildAskByHint(Entity& layer, const PopupKit& kit, IValueRef<int>& hints) {
  // Low enough to fit above the banner of a landscape window too; the message and the next free hint
  // take two lines each where a language needs them.
  PopupFrame f = BuildPopupFrame(layer, "PopupAskByHint", {920, 900}, "popups.outOfHintsTitle", kit);
  AskByHintPopup made;
  made.popup = AttachPopup<PopupAskByHint>(f);
  made.popup->currentHint = &hints;
  f.painter->Add(Icon(f.body->entity(), "Icon", "icon_hint", {0, -60}, 90), UiColorRole::Text1);
  Message(f, "popups.outOfHintsMessage", {0.5f, 1}, {0, -175}, {800, 120});
  // No key, because PopupAskByHint composes this text itself and rewrites it as the countdown
  // runs. The box starts 130 below the message above, whose height is 120, so 10 stay free between
  // them.
  made.popup->txtNextHint = Message(f, nullptr, {0.5f, 1}, {0, -305}, {800, 120});
  made.popup->txtNextHint->bold = true;
  // Replaces the 44 set by Message; the lower limit of 34 for long translations still holds.
  made.popup->txtNextHint->fontSize = 40;
  // The two buttons are 255 - 110 = 145 apart and 130 high, which leaves a gap of 15.
  made.watchButton = AddTextButton(f.body->entity(), "WatchButton", "common.watchVideo", {0.5f, 0}, {0, 255},
                                   kButtonSize, kit, *f.painter);
  made.shareButton = AddTextButton(f.body->entity(), "ShareButton", "popups.shareForHints", {0.5f, 0}, {0, 110},
                                   kButtonSize, kit, *f.painter);
  return made;
}

PopupAlertMessage* BuildAlertMessage(Entity& layer, const PopupKit& kit, AlertMessageStore& store) {
  PopupFrame f = BuildPopupFrame(layer, "PopupAlertMessage", {900, 620}, "common.gameName", kit);
  auto* popup = AttachPopup<PopupAlertMessage>(f);
  popup->alertMessageStore = &store;
  // Points at the localization entry rather than copying its text, so the words are looked up when
  // the popup opens with an empty store.
  popup->defaultText = &TextLocalizeStore::Shared().Get("popups.alertDefault");
  popup->contentText = Message(f, nullptr, {0.5f, 0.5f}, {0, 70}, {780, 220});
  OkButton(f, kit, "OkButton", "common.ok");
  return popup;
}

PopupShareGamePickHint* BuildSharePrompt(Entity& layer, const PopupKit& kit, IValueRef<int>& winCount,
                                         IValueRef<int>& indexStepAskShareGamePickHint) {
  PopupFrame f = BuildPopupFrame(layer, "PopupShareGamePickHint", {920, 760}, "popups.shareTitle", kit);
  auto* popup = AttachPopup<PopupShareGamePickHint>(f);
  popup->winCount = &winCount;
  popup->indexStepAskShareGamePickHint = &indexStepAskShareGamePickHint;
  f.painter->Add(Icon(f.body->entity(), "Icon", "icon_share", {0, -90}, 110), UiColorRole::Text1);
  Message(f, "popups.shareMessage", {0.5f, 0.5f}, {0, 20}, {780, 200});
  ui::Button* share = AddTextButton(f.body->entity(), "ShareButton", "common.share", {0.5f, 0}, {0, 110}, kButtonSize,
                                    kit, *f.painter);
  // Only raises the event: the step does not move and the popup is not closed here. The handler
  // holds a bare pointer, so the popup must live as long as its button.
  share->onClick.Subscribe([popup] { popup->shareClick.Raise(); });
  // Declining goes through closeTrigger so that the offer moves on. By NextStep, 120 wins at step
  // 1 give max(2, 120 / 50 + 1) = 3, so the next offer waits for 150 wins.
  f.closeButton->onClick.Subscribe([popup] { popup->closeTrigger(); });
  return popup;
}

PopupAskUserRateGame* BuildRatePrompt(Entity& layer, const PopupKit& kit) {
  PopupFrame f = BuildPopupFrame(layer, "PopupAskUserRateGame", {920, 900}, "popups.rateTitle", kit);
  f.title->fontSize = 50;  // the question is long for the title's room
  auto* popup = AttachPopup<PopupAskUserRateGame>(f);
  f.painter->Add(Icon(f.body->entity(), "Icon", "icon_star", {0, -90}, 110), UiColorRole::Text1);
  // Sits 100 above the centre, against 20 in the share prompt, because two stacked buttons take up
  // the lower part.
  Message(f, "popups.rateMessage", {0.5f, 0.5f}, {0, 100}, {780, 180});
  ui::Button* rate = AddTextButton(f.body->entity(), "RateButton", "popups.rateNow", {0.5f, 0}, {0, 260}, kButtonSize,
                                   kit, *f.painter);
  // One tap both closes the popup, through this component, and raises rateClick, through the
  // handler below. "LaterButton" has only the first, so the event alone tells the answers apart.
  rate->entity().AddComponent<PopupCloseButton>();
  rate->onClick.Subscribe([popup] { popup->rateClick.Raise(); });
  OkButton(f, kit, "LaterButton", "common.later");
  return popup;
}

PopupGiftHintDaily* BuildGiftHintDaily(Entity& layer, const PopupKit& kit) {
  PopupFrame f = BuildPopupFrame(layer, "PopupGiftHintDaily", {900, 860}, "popups.dailyGiftTitle", kit);
  auto* popup = AttachPopup<PopupGiftHintDaily>(f);
  f.painter->Add(Icon(f.body->entity(), "Icon", "icon_hint", {-70, -110}, 130), UiColorRole::Text1);
  // Filled by RefreshUI on opening, so the number shown comes from kHints, the same constant that
  // is paid out.
  popup->textHintCount = AddLabel(f.body->entity(), "HintCount", {0.5f, 1}, {80, -110}, {200, 130}, 96, true,
                                  UiColorRole::Text1, *f.painter);
  Message(f, "popups.dailyGiftMessage", {0.5f, 0.5f}, {0, 0}, {780, 160});
  ui::Button* take = AddTextButton(f.body->entity(), "TakeButton", "popups.dailyGiftTake", {0.5f, 0}, {0, 110},
                                   kButtonSize, kit, *f.painter);
  // No PopupCloseButton is needed, as TakeHint closes the popup after raising its event.
  take->onClick.Subscribe([popup] { popup->TakeHint(); });
  return popup;
}

}  // namespace onestroke
