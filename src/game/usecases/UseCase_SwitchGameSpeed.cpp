/*
 * Keeps the engine's time scale in line with the player's speed-up bonus and the speed button.
 * OnArtifactReflected does the central work: it finds the bonus in percent, shows or hides the
 * button, and applies the saved choice by way of RestoreSpeedUpFromConfig and ReflectSpeedUp.
 * Setup comes first, as it stores main and hooks up the button and the disconnect event; a new
 * mode or a lost server then leads to a fresh calculation. A click switches between Normal and
 * Fast and saves the outcome, while a recalculation leaves the saved choice alone.
 */
#include "app/usecases/UseCase_SwitchGameSpeed.h"

#include <string>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UseCases.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"
#include "save/ConfigData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "server/ServerManager.h"

namespace solvane {

namespace {

// The largest speed-up in percent (time scale 11).
constexpr float kMaxSpeedUp = 1000.0f;

// Without a default case a compiler can point out an enumerator added later; the "?" covers a
// value outside the enum.
const char* SpeedName(GameSpeedType type) {
    switch (type) {
        case GameSpeedType::Normal:
            return "Normal";
        case GameSpeedType::Fast:
            return "Fast";
        case GameSpeedType::SuperFast:
            return "SuperFast";
        case GameSpeedType::Stop:
            return "Stop";
    }
    return "?";
}

ConfigData& Config() {
    return Mgr::Save().Get<ConfigData>(SaveRecordSlot::config);
}

}  // namespace

IFastBtn* UseCase_SwitchGameSpeed::fastBtn() const {
    return main && main->ui ? main->ui->fastBtn() : nullptr;
}

void UseCase_SwitchGameSpeed::Setup(Main* mainRoot) {
    // A second run would subscribe again and handle each disconnect twice.
    if (isSetup) return;
    currentSpeed = GameSpeedType::Normal;
    main = mainRoot;
    if (IFastBtn* button = fastBtn()) {
        button->SetOnClick([this] { OnClicked(); });
        button->UpdateUI(static_cast<int>(currentSpeed));
    }
    // The login is set up before this use case and lives as long as it (one registry).
    if (main && main->useCase)
        main->useCase->login.onServerDisconnected.Subscribe([this] { OnServerDisconnected(); });
    isSetup = true;
}

void UseCase_SwitchGameSpeed::SetupNewMode(World* world) {
    currentMode = world ? world->currentMode : nullptr;
    OnArtifactReflected();
}

// The one-day perk is a fallback and is not added to the ability: a total of 50 gives 50 percent,
// perk or not, while a total of 0 with the perk gives 100, which is double speed. The perk counts
// only once the server time has been fetched.
void UseCase_SwitchGameSpeed::UseGameSpeedUpNormal() {
    AbilityManager* ability = Mgr::AbilityOrNull();
    const int64_t total = ability ? ability->Get(AbilityType::GameSpeedUpNormal) : 0;
    speedUpValue = static_cast<float>(total);
    if (total <= 0) {
        SaveManager* save = Mgr::SaveOrNull();
        ServerManager* server = Mgr::ServerOrNull();
        const bool oneDayPerk =
            save &&
            save->Get<PlayData>(SaveRecordSlot::play).flag.IsTrue(FlagType::GameSpeedUpOneDay);
        if (oneDayPerk && server && server->hasServerTimeFetched()) speedUpValue = 100.0f;
    }
    if (IFastBtn* button = fastBtn()) button->MoveLocalX();
}

void UseCase_SwitchGameSpeed::OnArtifactReflected() {
    const SessionData& session = SessionData::Current();
    // An event that is gone from the table counts as no event.
    const GameEventMaster* event =
        session.IsInEvent()
            ? MasterManager::Current().gameEventTable.Find(session.currentEventIndex)
            : nullptr;
    // An event with its own speed-up replaces the normal bonus altogether, even when the event's
    // value is 0.
    if (event && !event->useGameSpeedUpNormal) {
        AbilityManager* ability = Mgr::AbilityOrNull();
        speedUpValue = ability ? static_cast<float>(ability->GetEventAbility(
                                     event->eventId, AbilityType::GameSpeedUp))
                               : 0.0f;
        if (IFastBtn* button = fastBtn()) button->DefLocalX();
    } else {
        UseGameSpeedUpNormal();
    }
    // The limits apply to both sources, so 1500 percent becomes 1000. From here on 0 means that
    // there is no speed-up to offer.
    if (speedUpValue < 0) speedUpValue = 0;
    if (speedUpValue > kMaxSpeedUp) speedUpValue = kMaxSpeedUp;

    UseCases* u = main ? main->useCase : nullptr;
    IFastBtn* button = fastBtn();
    if (speedUpValue <= 0) {
        if (u) u->viewTapGuide.HideIfNeed(FlagType::Tutorial_SpeedUp, false);
        if (button) button->SetVisible(false);
    } else {
        if (u)
            u->viewTapGuide.ShowIfNeed(FlagType::Tutorial_SpeedUp,
                                       button ? button->guideTarget() : nullptr);
        // In the bar only the button is hidden; the bonus itself still counts.
        const bool inBar = u && u->changePlace.currentPlaceType() == PlaceType::Bar;
        if (button) button->SetVisible(!inBar);
    }
    // Must follow the limits above, because the time scale is computed from speedUpValue. If Fast
    // is in use, a changed bonus takes effect here at once.
    RestoreSpeedUpFromConfig();
    if (u) u->checkTrialItemEnd.CheckItemLeftTime();
}

// Handles Normal and Fast only. Another type is logged and leaves speed and time scale as they
// were, and the button is then redrawn with the old speed.
void UseCase_SwitchGameSpeed::ReflectSpeedUp(GameSpeedType type) {
    switch (type) {
        case GameSpeedType::Normal:
            currentSpeed = GameSpeedType::Normal;
            engine::Time::SetTimeScale(1.0f);
            break;
        case GameSpeedType::Fast:
            currentSpeed = GameSpeedType::Fast;
            // A bonus of 50 percent gives (50 + 100) / 100 = 1.5.
            engine::Time::SetTimeScale((speedUpValue + 100.0f) / 100.0f);
            break;
        default:
            engine::Log::Error(std::string("Unexpected speedType: ") + SpeedName(type));
            break;
    }
    if (IFastBtn* button = fastBtn()) button->UpdateUI(static_cast<int>(currentSpeed));
}

// A saved Fast without a bonus runs as Normal, but the config is not rewritten, so Fast comes back
// together with the bonus.
void UseCase_SwitchGameSpeed::RestoreSpeedUpFromConfig() {
    const bool fast = Config().currentSpeedType == GameSpeedType::Fast && speedUpValue > 0;
    ReflectSpeedUp(fast ? GameSpeedType::Fast : GameSpeedType::Normal);
}

void UseCase_SwitchGameSpeed::OnServerDisconnected() {
    OnArtifactReflected();
    if (main && main->useCase) main->useCase->checkTrialItemEnd.CheckItemLeftTime();
}

void UseCase_SwitchGameSpeed::OnClicked() {
    // Without a bonus a click neither changes the speed nor touches the saved choice.
    if (speedUpValue <= 0) return;
    if (main && main->useCase)
        main->useCase->viewTapGuide.HideIfNeed(FlagType::Tutorial_SpeedUp, true);
    ReflectSpeedUp(currentSpeed == GameSpeedType::Normal ? GameSpeedType::Fast
                                                         : GameSpeedType::Normal);
    ConfigData& config = Config();
    // Stores the speed that ReflectSpeedUp really set.
    config.currentSpeedType = currentSpeed;
    config.Save(true);
}

}  // namespace solvane
