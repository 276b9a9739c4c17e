// Taps on the hero and the soldiers.
#include "app/usecases/UseCase_TapPlayer.h"

#include "app/GameInitializer.h"
#include "app/Main.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/ActionScreens.h"
#include "app/screens/AdsPopupUI.h"
#include "app/screens/Screens.h"
#include "app/screens/WorldCamera.h"
#include "battle/CharaViews.h"
#include "battle/GameTime.h"
#include "battle/IParams.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/input/Input.h"
#include "foundation/FloatToInt.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "modes/IGameMode.h"
#include "run/ActionSeams.h"
#include "save/ConfigData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

namespace solvane {

namespace {

// Turns touches on player fighters into camera focus, the strategy popup, a dash or a revival
// offer, and runs the cool time between revival ads. Setup has to come first, since it fills the
// camera and layer mask the raycasts use. OnUpdate advances the cool time, then looks for a press
// and release on one view and hands it to TapPlayer. A revival offer remembers its fighter, and
// the popup's callback leads through PlayAdsAsync to CurtailReviveTime, which shortens the wait
// and can start the cool time again.
template <class T>
T* Screen() {
    return Screens::Find<T>();
}

PlayData* Play() {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? &save->Get<PlayData>(SaveRecordSlot::play) : nullptr;
}

void HideStrategyPopup() {
    if (auto* popup = Screen<StrategyPopupUI>()) popup->Hide();
}

}  // namespace

void UseCase_TapPlayer::Setup(Main* mainRoot) {
    main = mainRoot;
    worldCamera = mainRoot && mainRoot->world ? mainRoot->world->worldCam : nullptr;
    cam = mainRoot ? mainRoot->draggableCam : nullptr;
    const int32_t layer = MyLayers::NameToLayer(MyLayers::PlayerLayerName);
    // A layer number becomes one bit, so layer 8 gives 256; an unknown layer gives the empty mask
    // 0.
    layerMask = layer >= 0 ? (1 << layer) : 0;
}

void UseCase_TapPlayer::FocusFighter(PlayerView& target) {
    // A fighter already followed is left alone, so repeated taps neither show the indicator again
    // nor force a new focus.
    if (!worldCamera || worldCamera->currentTarget() == &target) return;
    if (auto* indicator = Screen<ICameraAutoModeUI>()) indicator->ShowAutoModeUI();
    worldCamera->FocusForce(target);
}

void UseCase_TapPlayer::OnUpdate() {
    // The clock runs before the taps, so it keeps counting while DetectTaps returns early, and an
    // offer opened in this frame shows the advanced value.
    UpdateReviveCoolTime();
    DetectTaps();
}

void UseCase_TapPlayer::UpdateReviveCoolTime() {
    PlayData* play = Play();
    // A negative value means no cool time is running; zero or more is the time elapsed so far.
    if (!play || play->uniqueReviveMilliSec < 0) return;
    IAdsPopupUI* popup = Screen<IAdsPopupUI>();
    const bool shown = popup && popup->IsShownFor(AdsType::UniqueSoldierRevive);
    // Unscaled time keeps the wait independent of the game speed. Each frame adds whole
    // milliseconds, so 0.0167 s adds 16.
    play->uniqueReviveMilliSec =
        play->uniqueReviveMilliSec + TruncateToInt(GameTime::unscaledDeltaTime() * 1000.0f);
    if (play->uniqueReviveMilliSec >= ReviveAdsCoolTimeMillisecs) {
        play->uniqueReviveMilliSec = -1;
        if (shown) popup->SetReady();
    } else if (shown) {
        popup->UpdateTimeLeft(play->uniqueReviveMilliSec, ReviveAdsCoolTimeMillisecs);
    }
}

void UseCase_TapPlayer::DetectTaps() {
    if (UIManager* ui = Mgr::UIOrNull(); ui && ui->isUIEvent()) return;
    World* world = main ? main->world : nullptr;
    if (world && world->IsTapLocked()) return;
    UseCases* u = main ? main->useCase : nullptr;
    if (u && u->changePlace.currentPlaceType() != PlaceType::World) return;

    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase != engine::TouchPhase::Began && touch.phase != engine::TouchPhase::Ended)
            continue;
        engine::RaycastHit2D hit;
        // A touch that hits nothing on the layer forgets the pending press and ends the scan, so
        // later touches of this frame are not looked at.
        if (!worldCamera || !worldCamera->RaycastTouch(touch.position, hit, layerMask)) {
            tapBeginPlayer = nullptr;
            HideStrategyPopup();
            return;
        }
        engine::GameObject* object = hit.collider->gameObject();
        if (!object || !object->CompareTag(MyTags::Player)) {
            HideStrategyPopup();
            continue;
        }
        TapTarget* target = object->GetComponent<TapTarget>();
        auto* view = target ? dynamic_cast<PlayerView*>(target->view) : nullptr;
        // A target that is not touchable is skipped without closing the popup or changing the
        // pending press.
        if (!view || !target->touchable) continue;
        if (touch.phase == engine::TouchPhase::Began) {
            // A press only records the view; the action waits for the release. All fingers share
            // this one pointer, and it is compared but not dereferenced.
            tapBeginPlayer = view;
            return;
        }
        if (view == tapBeginPlayer) {
            TapPlayer(*view);
            return;
        }
        HideStrategyPopup();
    }
}

void UseCase_TapPlayer::TapPlayer(PlayerView& target) {
    FocusFighter(target);
    World* world = main ? main->world : nullptr;
    IGameMode* mode = world ? world->currentMode : nullptr;
    // The camera has already moved by now; while the mode reports an advance, the tap does nothing
    // more.
    if (mode && mode->YouAdvancing()) return;
    Fighter& fighter = target.fighterRef();
    if (fighter.param && fighter.param->isYouPlayer()) {
        if (auto* popup = Screen<StrategyPopupUI>()) {
            if (popup->IsActive()) {
                popup->Hide();
            } else {
                popup->Show();
                // The clearing has to precede the loop, which darkens the current strategy and
                // wires one click handler per entry.
                popup->ClearUI();
                popup->SetFollowTarget(&target);
                for (int i = 0; i < static_cast<int>(fighterStrategies.size()); ++i) {
                    if (fighterStrategies[static_cast<std::size_t>(i)] == fighter.currentStrategy())
                        popup->SetDarken(i);
                    // The handler keeps a raw pointer, so the fighter must live as long as the
                    // popup can still call it.
                    Fighter* f = &fighter;
                    popup->SetOnClick(i, i, [this, i, f] { OnStrategyClicked(i, *f); });
                }
            }
        }
        PlayData* play = Play();
        if (play && play->flag.IsFalse(FlagType::Tutorial_You)) {
            if (main && main->useCase && youTutorialPamphlet)
                main->useCase->viewTutorial.ViewTutorialAsync(*youTutorialPamphlet, true).Forget();
            // The flag is set and saved even when no pamphlet was there to show, so this branch
            // runs once per record.
            play->flag.SetOn(FlagType::Tutorial_You);
            play->Save(false);
        }
        // The hero's tap ends here; the dash and the revival offer below are for the other
        // fighters.
        return;
    }
    HideStrategyPopup();
    // The ratio has to exceed 1: a fighter at exactly 1.0 does not dash.
    if (fighter.param && fighter.param->maxDashRatio() > 1.0f) {
        actions::PlaySE("se/dash");
        target.PlayHitEffect(DamageType::Dash);
        fighter.Dash(0.2f);
    }
    UniqueSoldierRevival* revival = Screen<UniqueSoldierRevival>();
    ReviveOffer offer;
    if (!revival || !revival->FindFallen(fighter, offer)) return;
    // Kept for CurtailReviveTime, which runs only after the ad and receives just an index.
    selectedUniquePlayerFighter = &fighter;
    LocalizationManager* local = Mgr::LocalOrNull();
    std::string message;
    std::string caption;
    if (!offer.knockedOutOnly) {
        message = local ? local->Format("revive-msg", {TemplateArg(offer.name)}) : std::string();
        caption = "you_rebirth";
    } else {
        message =
            local ? local->Format("curtail-revive-time-msg",
                                  {TemplateArg(offer.name), TemplateArg(CurtailReviveTimeMinute)})
                  : std::string();
        caption = "shorten_time";
    }
    IAdsPopupUI* popup = Screen<IAdsPopupUI>();
    if (!popup) return;
    PlayData* play = Play();
    popup->Setup([this](int32_t index) { return PlayAdsAsync(index); }, mode);
    popup->UpdateUI(offer.formedIndex, offer.iconKey, message,
                    play ? static_cast<int32_t>(play->uniqueReviveMilliSec) : -1,
                    ReviveAdsCoolTimeMillisecs, AdsType::UniqueSoldierRevive);
    popup->UpdateAdsButtonText(actions::Text(caption));
    popup->Show();
}

void UseCase_TapPlayer::OnStrategyClicked(int i, Fighter& fighter) {
    const FighterStrategy chosen = fighterStrategies[static_cast<std::size_t>(i)];
    // Choosing the strategy already in force plays no sound and changes nothing; it only closes
    // the popup.
    if (chosen != fighter.currentStrategy()) {
        // For this fighter the third entry replaces the click with a voice line, and stays silent
        // when voices are switched off.
        if (i == 2 && fighter.masterIndex == 20) {
            SaveManager* save = Mgr::SaveOrNull();
            if (save && save->Get<ConfigData>(SaveRecordSlot::config).isVoice)
                actions::PlaySE("voice/hime/go");
        } else {
            actions::PlaySE("se/click");
        }
        if (chosen != FighterStrategy::Escape && fighter.view) fighter.view->SetViewDirection(1.0f);
        fighter.SetStrategy(chosen);
    }
    HideStrategyPopup();
}

engine::Task<> UseCase_TapPlayer::PlayAdsAsync(int index) {
    if (!main) co_return;
    PlayData* play = Play();
    const bool inCoolTime = play && play->uniqueReviveMilliSec >= 0;
    // Main may be destroyed while the ad plays. The weak reference is tested after the wait,
    // before any member is used again.
    engine::WeakRef<Main> alive(main);
    const auto [watched, usedKey] =
        co_await main->WatchMovieAd(AdsType::UniqueSoldierRevive, inCoolTime);
    if (!alive.get() || !watched) co_return;
    CurtailReviveTime(index, usedKey);
}

void UseCase_TapPlayer::CurtailReviveTime(int index, bool useMagicKey) {
    if (!selectedUniquePlayerFighter) return;
    if (auto* revival = Screen<UniqueSoldierRevival>())
        revival->Curtail(*selectedUniquePlayerFighter, index, CurtailReviveTimeMinute);
    // An ad starts the cool time by setting the elapsed time to 0. A magic key leaves it as it
    // was.
    if (!useMagicKey) {
        if (PlayData* play = Play()) play->uniqueReviveMilliSec = 0;
    }
    if (auto* popup = Screen<IAdsPopupUI>()) popup->Hide();
}

}  // namespace solvane
