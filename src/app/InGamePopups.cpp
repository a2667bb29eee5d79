// Wiring of the popups over the board.
#include "app/InGamePopups.h"

#include "app/AdPlacements.h"
#include "app/DailyChallengeScreens.h"
#include "app/GameAds.h"
#include "app/GameRun.h"
#include "app/GameServices.h"
#include "app/HintReward.h"
#include "app/RunEventBinding.h"
#include "platform/ui/Button.h"
#include "progress/triggers/AutoAddHintDaily.h"
#include "puzzle/play/HintCaller.h"
#include "puzzle/session/GameStatusUpdater.h"
#include "screens/ingame/InGameScreens.h"
#include "screens/ingame/PopupInGame.h"
#include "services/sharing/ShareConfig.h"
#include "widgets/localization/TextLocalizeStore.h"

namespace onestroke {

namespace {

// Builds the popups shown over the board and connects them to the saved values, the session and
// the shared services. The Add functions each build one popup or overlay and attach its handlers;
// BindInGamePopups then lets the game status, the hint caller and the daily gift open popups by
// type through the manager. Hints from sharing and from the gift go into the same saved count.
// Handlers hold plain pointers, so the run and the manager must outlive the controls that call
// them.
constexpr int kHintsForSharing = 3;  // as the offer's label says (popups.shareForHints)

}  // namespace

void AddRepeatLineGuide(PopupContext& c) { BuildRepeatLineGuide(c.layer, c.kit, c.run.stores.colors); }

void AddDirectionGuide(PopupContext& c) { BuildDirectionGuide(c.layer, c.kit); }

// The rewarded video gives a hint; the share offer shows from 50 wins a step until it has been used,
// and opens the share prompt.
void AddAskByHint(PopupContext& c) {
  PersistedValues& v = c.run.stores.values;
  const AskByHintPopup made = BuildAskByHint(c.layer, c.kit, v.hintCount);
  LiftOverMrec(*made.popup, kMrecLiftAskByHint);
  AddHintRewardButton(made.watchButton->entity(), c.run, Engine::Current()->Shared<GameAds>());
  auto* offer = made.popup->entity().AddComponent<ShareGamePickGif>();
  offer->winCount = &v.winCount;
  offer->indexStepAskShareGamePickHint = &v.indexStepAskShareGamePickHint;
  offer->IsNeedShowShareGamePickHint = &v.IsNeedShowShareGamePickHint;
  offer->isDoneClickShareGamePickHint = &v.isDoneClickShareGamePickHint;
  offer->btnShareTf = &made.shareButton->entity();
  // The click comes after this function has returned, so the handler keeps the manager's address
  // and not the context `c`.
  PopupManager* manager = &c.manager;
  made.shareButton->onClick.Subscribe([manager] { manager->OpenPopup<PopupShareGamePickHint>(); });
}

void AddAlertMessage(PopupContext& c) { BuildAlertMessage(c.layer, c.kit, c.stores.alertMessage); }

// A share completed from the prompt gives its hints once: the offer is then used for good.
void AddSharePrompt(PopupContext& c) {
  PersistedValues& v = c.run.stores.values;
  PopupShareGamePickHint* prompt = BuildSharePrompt(c.layer, c.kit, v.winCount, v.indexStepAskShareGamePickHint);
  GameServices* services = Engine::Current()->FindShared<GameServices>();
  // The popup has been built by this point, so without services it can still open, but its share
  // button has no handler from here.
  if (!services) {
    Log::Warning("The share prompt has no sharing service", prompt);
    return;
  }
  // The share result event belongs to the whole run and also reports shares begun elsewhere. Both
  // handlers share this flag, so that only a share begun in the prompt earns hints.
  auto sharing = std::make_shared<bool>(false);  // a share from the prompt is under way
  prompt->shareClick.Subscribe([services, sharing] {
    *sharing = true;
    // The flag is raised before the call, so a result reported from inside Share is still counted.
    services->share.Share();
  });
  BindRunEvent(
      c.layer, services->share.onShareResult,
      [sharing, prompt, &v](ShareResultKind result, const std::string& /*target*/) {
        if (!*sharing) return;
        *sharing = false;
        // The flag is already down here, so a share that didn't go through ends the attempt, and a
        // later share from another screen can't earn the hints.
        if (result != ShareResultKind::Shared) return;
        // A player with 2 hints has 5 after this.
        v.hintCount.SetValue(v.hintCount.Value() + kHintsForSharing);
        v.isDoneClickShareGamePickHint.SetValue(true);
        prompt->Close();
      });
}

// Taking the gift adds its hints and closes the popup.
void AddGiftHintDaily(PopupContext& c) {
  PopupGiftHintDaily* gift = BuildGiftHintDaily(c.layer, c.kit);
  PersistedValues* v = &c.run.stores.values;
  ToastEvent* toasts = &c.run.toasts;
  gift->takeHintEvent.Subscribe([v, gift, toasts](int hints) {
    // The amount comes from the popup's event, and the count is raised before the popup closes and
    // the toast appears.
    v->hintCount.Object()->AddInt(hints);
    gift->Close();
    toasts->InvokeEventShowToast(TextLocalizeStore::Shared().GetText("common.hintAdded"));
  });
}

PopupInGame* AddInGameOverlay(Entity& view, GameRun& run, PopupManager& popups) {
  auto* overlay = view.AddComponent<PopupInGame>();
  overlay->popupInGameInstance = &Engine::Current()->Shared<ScreenStores>().inGame;
  overlay->gameViewInstance = &run.session;
  overlay->currentChallengeMonth = &run.stores.values.currentMonth;
  overlay->currentChallengeDay = &run.stores.values.currentDay;
  // The undo handler keeps the session's address; the session belongs to the run and not to this
  // scene.
  GameViewInstance* session = &run.session;
  overlay->undoStepEvent.Subscribe([session] { session->Undo(); });
  PopupManager* manager = &popups;
  overlay->dailyChallengeTapEvent.Subscribe([manager] { ShowDailyChallenge(*manager, FromScreen::InGame); });
  return overlay;
}

void BindInGamePopups(const MainScene& main, GameRun& run) {
  // A main scene without popups gets none of these bindings, and no daily gift either.
  if (!main.popups) return;
  PopupManager* popups = main.popups;
  main.status->OpenDrawRepeatEvent.Subscribe([popups] { popups->OpenPopup<PopupRepeatGuide>(); });
  main.status->OpenDrawFollowDirectionEvent.Subscribe([popups] { popups->OpenPopup<PopupDirectionGuide>(); });
  main.hintCaller->callWhenNotEnoughHintCount.Subscribe([popups] { popups->OpenPopup<PopupAskByHint>(); });

  Entity* holder = main.root->CreateChild("DailyHintGift");
  holder->SetActive(false);  // wakes once bound
  auto* gift = holder->AddComponent<AutoAddHintDaily>();
  gift->currentHintCount = &run.stores.values.hintCount;
  gift->actionAddHintEvent.Subscribe([popups] { popups->OpenPopup<PopupGiftHintDaily>(); });
  // Activation comes last so that the hint count and the handler are in place if the component
  // offers a gift as soon as it wakes.
  holder->SetActive(true);
}

}  // namespace onestroke
