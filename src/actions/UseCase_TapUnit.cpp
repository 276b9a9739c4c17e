// Taps on the lane's monsters.
#include "app/usecases/UseCase_TapUnit.h"

#include "app/GameInitializer.h"
#include "app/Main.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/WorldCamera.h"
#include "battle/BattleLogic.h"
#include "battle/CharaViews.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "growth/AbilityManager.h"
#include "growth/PlayerParams.h"
#include "modes/IGameMode.h"
#include "run/ActionSeams.h"
#include "save/CachedData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

namespace solvane {

namespace {

// Lets the player strike monsters by touch, with damage taken from a parameter set that belongs to
// the tap itself. OnUpdate raycasts the touches: a new one strikes at once through TapMonster, and
// the monster last hit stays in view so that a held touch can strike again on a timer once long
// taps are unlocked. UpdateTapParam fills the attack values from the abilities and has to run
// again after Setup, which replaces the set. HoldScripted feeds the same hold state without a
// finger.
constexpr float kLongTapSlack = 1e-6f;

}  // namespace

// The parameters exist from construction on, so UpdateTapParam can write to them even before
// Setup.
UseCase_TapUnit::UseCase_TapUnit() : tapParams_(std::make_unique<PlayerParams>()) {}
UseCase_TapUnit::~UseCase_TapUnit() = default;

void UseCase_TapUnit::Setup(Main* mainRoot) {
    main = mainRoot;
    world = mainRoot ? mainRoot->world : nullptr;
    worldCamera = world ? world->worldCam : nullptr;
    const int32_t layer = MyLayers::NameToLayer(MyLayers::MonsterLayerName);
    layerMask = layer >= 0 ? (1 << layer) : 0;
    tapParams_ = std::make_unique<PlayerParams>();
    tapAttackAttr = {AttrType::Physics};
}

void UseCase_TapUnit::SetupNewMode(World* newWorld) {
    currentMode = newWorld ? newWorld->currentMode : nullptr;
}

void UseCase_TapUnit::UpdateTapParam() {
    PlayerParamValues& v = tapParams_->values();
    v.maxHp1 = BigInteger(1);
    // The mode-adjusted sums need a run; before one exists the tap keeps its fresh values.
    AbilityManager* ability = Mgr::AbilityOrNull();
    if (!ability || !ability->currentMode()) return;
    v.atk1 = ability->CalcTapAtk(-1);
    v.criticalRate = static_cast<int32_t>(ability->Get(AbilityType::TapCriticalUp));
    // The ability counts in percent: a value of 50 adds 0.5 to the base rate.
    v.criticalDamageRate =
        SolvaneConst::criticalDamageRate +
        static_cast<float>(ability->GetInMode(AbilityType::TapCriticalDamageUp)) / 100.0f;
}

bool UseCase_TapUnit::AcceptsTouches() const {
    if (UIManager* ui = Mgr::UIOrNull(); ui && ui->isUIEvent()) return false;
    if (world && world->IsTapLocked()) return false;
    const UseCases* u = main ? main->useCase : nullptr;
    // With no use cases to ask, the place counts as the world and touches are accepted.
    return !u || u->changePlace.currentPlaceType() == PlaceType::World;
}

void UseCase_TapUnit::OnUpdate() {
    // A blocked frame leaves everything as it is: the held monster, the repeat timer and the
    // scripted frames all wait.
    if (!AcceptsTouches()) return;

    SaveManager* save = Mgr::SaveOrNull();
    const bool longTap =
        save &&
        save->Get<PlayData>(SaveRecordSlot::play).flag.IsTrue(FlagType::UnlockLongTapAttack);
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    for (const engine::Touch& touch : touches) {
        if (touch.phase == engine::TouchPhase::Began) {
            MonsterView* found = nullptr;
            if (TryRaycastMonster(touch, found)) TapMonster(*found);
        } else if (touch.phase == engine::TouchPhase::Moved && longTap) {
            MonsterView* found = nullptr;
            TryRaycastMonster(touch, found);
        }
    }
    bool touched = !touches.empty();
    // A scripted hold counts as a touch for its number of updates: with 2 frames, the third update
    // without a finger lets the monster go.
    if (scriptedHoldFrames_ > 0) {
        --scriptedHoldFrames_;
        touched = true;
    }
    if (!view) return;
    if (longTap) {
        longTapSpeedCounter += engine::Time::deltaTime();
        // Three frames of 1/60 s add up to a hair over 0.05 s in single precision; the repeat
        // waits for time really past the interval (the fourth frame at a steady 60 fps).
        if (longTapSpeed + kLongTapSlack < longTapSpeedCounter) {
            // Starting again from zero drops the overshoot, so a long frame gives one repeat and
            // not several.
            longTapSpeedCounter = 0;
            TapMonster(*view);
        }
    }
    if (!touched) {
        view = nullptr;
        longTapSpeedCounter = 0;
    }
}

bool UseCase_TapUnit::TryRaycastMonster(const engine::Touch& touch, MonsterView*& found) {
    found = nullptr;
    // The held monster is cleared before any test, so every failed try ends the hold. With several
    // touches tested in one frame, the last one decides.
    view = nullptr;
    if (UIManager* ui = Mgr::UIOrNull(); ui && ui->IsPointerOverUI(touch.fingerId)) return false;
    engine::RaycastHit2D hit;
    if (!worldCamera || !worldCamera->RaycastTouch(touch.position, hit, layerMask)) return false;
    engine::GameObject* object = hit.collider->gameObject();
    if (!object || !object->CompareTag(MyTags::Monster)) return false;
    TapTarget* target = object->GetComponent<TapTarget>();
    view = target ? dynamic_cast<MonsterView*>(target->view) : nullptr;
    found = view;
    return view != nullptr;
}

void UseCase_TapUnit::TapMonster(MonsterView& target) {
    // The world's present mode wins; the one stored by SetupNewMode serves only when there is no
    // world.
    IGameMode* mode = world ? world->currentMode : currentMode;
    if (mode && !mode->CanTapMonster(target.monsterFighter)) {
        actions::ToastMiddle("toast-attack-out-range", 1.0f);
        return;
    }
    if (target.isDead() || !target.isActive()) return;
    // The sound number runs from 0 to 7, and 7 is followed by 0.
    currentSoundIndex = (currentSoundIndex + 1) % 8;
    actions::PlaySE("se/tap-atk-" + std::to_string(currentSoundIndex));
    // Only the strike depends on this test; the sound and the three tap counters below go on
    // without it.
    if (BattleLogic::CanAttack(&target.monsterFighter))
        BattleLogic::AttackSingle(*tapParams_, target.monsterFighter, AttackType::Damage,
                                  tapAttackAttr, AttrType::Flight, DamageType::Tap, 1);
    SaveManager* save = Mgr::SaveOrNull();
    if (!save) return;
    save->Get<CachedData>(SaveRecordSlot::cache).dailyMission.tap += 1;
    PlayData& play = save->Get<PlayData>(SaveRecordSlot::play);
    play.mission.IncrementValue(MissionCategory::MonsterTap, 1);
    play.playStats.IncreaseValue(PlayStatsCategory::MonsterTap, 1);
}

void UseCase_TapUnit::HoldScripted(MonsterView& target, int frames) {
    TapMonster(target);
    // Set after the first strike with the timer at zero, so the next one waits a full interval.
    // Later strikes still need the long tap unlocked.
    view = &target;
    longTapSpeedCounter = 0;
    scriptedHoldFrames_ = frames > 0 ? frames : 0;
}

}  // namespace solvane
