// The four skills of the battle HUD.
#include "app/usecases/UseCase_UseSkill.h"

#include <cstddef>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/Screens.h"
#include "app/screens/WorldCamera.h"
#include "app/screens/WorldVfx.h"
#include "battle/BattleLogic.h"
#include "battle/CharaViewSequence.h"
#include "battle/Fighter.h"
#include "battle/HeadlessViews.h"
#include "battle/Params.h"
#include "battle/World.h"
#include "engine/Service.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/SkillTable.h"
#include "modes/IGameMode.h"
#include "run/ActionSeams.h"
#include "run/RunFlowSeams.h"
#include "save/ConfigData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/StatsData.h"

namespace solvane {

// The coin skill's percentage as the kill pay reads it.
class UseCase_UseSkillCoinSeam : public UseCase_UseSkill_Coin {
public:
    // Keeps a reference and not a copy of the number, so each read sees the latest value. The
    // owner holds this object and therefore outlives it.
    explicit UseCase_UseSkillCoinSeam(const UseCase_UseSkill& owner) : owner_(owner) {}
    // Gives the percentage whatever the skill's status is; a caller that cares whether the skill
    // is running has to check that itself.
    int32_t skill3() const override { return owner_.skill3; }

private:
    const UseCase_UseSkill& owner_;
};

namespace {

constexpr float kFireSearchRadius = 3.0f;

ConfigData* Config() {
    return SavedRecordOrNull<ConfigData>(SaveRecordSlot::config);
}
PlayData* Play() {
    return SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
}

// Null when the master data is not loaded or has no such row; the callers then leave the skill
// alone.
const SkillMaster* SkillRow(int32_t index) {
    MasterManager* master = Mgr::MasterOrNull();
    return master ? master->skillTable.Find(index) : nullptr;
}

// The first power-up row that raises the skill.
const PowerUpMaster* SkillPowerUpRow(int32_t skillIndex) {
    MasterManager* master = Mgr::MasterOrNull();
    if (!master) return nullptr;
    // Both the skill index and the type must match, since rows of other types may carry an index
    // too.
    for (const PowerUpMaster& row : master->powerUpTable.rows)
        if (row.skillIndex == skillIndex && row.type == PowerUpType::Skill) return &row;
    return nullptr;
}

bool ShowEffect() {
    ConfigData* config = Config();
    // Without a config record the effects count as switched off.
    return config && config->showEffect;
}

bool IsAutoSkill(int32_t index) {
    ConfigData* config = Config();
    // The saved list can be shorter than the number of skills; an absent entry means not
    // automatic.
    return config && index >= 0 && static_cast<std::size_t>(index) < config->isAutoSkill.size() &&
           config->isAutoSkill[static_cast<std::size_t>(index)];
}

UpgradeEffects* Effects() {
    return Screens::Find<UpgradeEffects>();
}

}  // namespace

UseCase_UseSkill::UseCase_UseSkill() = default;

UseCase_UseSkill::~UseCase_UseSkill() {
    // The service was given a raw pointer, so it has to be withdrawn before the member is
    // destroyed.
    if (coinSeam_) engine::Service<UseCase_UseSkill_Coin>::Clear(coinSeam_.get());
}

// Builds the fighter that deals the fire's damage, wires the long taps and restores the ad cool
// times. The attack value and the percentages are not computed here; Reload does that once a mode
// and its records exist.
void UseCase_UseSkill::Setup(Main* mainRoot) {
    main = mainRoot;
    panel = Screens::Find<ISkillPanel>();
    world = main ? main->world : nullptr;
    cam = main ? main->draggableCam : nullptr;

    // The fire is never on the lane: it attacks through the world's fire view, or a view that
    // draws nothing when the scene has none (headless tests).
    BattleView* fireView = nullptr;
    if (world && world->skillFireVfx) {
        world->skillFireVfx->Setup(world);
        fireView = &world->skillFireVfx->attackView();
    } else {
        if (!fireView_) fireView_ = std::make_unique<ConsoleBattleView>();
        fireView = fireView_.get();
    }
    // The fire needs a Fighter of its own because AttackMultiple takes an attacker. Its view is
    // chosen above, so it is never null.
    skill0 = std::make_unique<Fighter>(fireView);
    skill0Param = std::make_unique<Params>();
    skill0Param->SetMasterIndex(-1);
    skill0Param->SetAttackAttr({AttrType::Fire, AttrType::None, AttrType::None});
    skill0Param->SetAttr(AttrType::Fire);
    skill0Param->SetFlightType(AttrType::Flight);
    skill0->SetParamDirectly(*skill0Param);

    if (panel)
        for (int32_t i = 0; i < SkillCount; ++i)
            if (ISkillBtn* btn = panel->btn(i)) btn->SetOnLongTap([this, i] { OnLongTap(i); });

    isShowAds.clear();
    const PlayData* play = Play();
    MasterManager* master = Mgr::MasterOrNull();
    const std::size_t rows = master ? master->skillTable.rows.size() : 0;
    // An elapsed time of zero or more means the ad cool time was still running when the record was
    // saved, so it goes on counting. A value of -1 leaves the flag off.
    for (std::size_t i = 0; i < rows; ++i)
        isShowAds.push_back(play && i < play->skillId2elapsedMillisecs.size() &&
                            static_cast<int32_t>(play->skillId2elapsedMillisecs[i]) >= 0);

    // Created once and kept across repeated calls, so the pointer held by the service stays valid.
    if (!coinSeam_) coinSeam_ = std::make_unique<UseCase_UseSkillCoinSeam>(*this);
    engine::Service<UseCase_UseSkill_Coin>::Set(coinSeam_.get());
}

// Asked from the world each time and not stored, so a mode change cannot leave an old pointer
// here. It is null before the first mode, and the record getters below then return null as well.
IGameMode* UseCase_UseSkill::currentMode() const {
    return world ? world->currentMode : nullptr;
}
DungeonData* UseCase_UseSkill::dungeon() const {
    OnePlayData* one = currentMode() ? currentMode()->one() : nullptr;
    return one ? &one->dungeon : nullptr;
}
StatsData* UseCase_UseSkill::stats() const {
    OnePlayData* one = currentMode() ? currentMode()->one() : nullptr;
    return one ? &one->stats : nullptr;
}
CharaData* UseCase_UseSkill::chara() const {
    OnePlayData* one = currentMode() ? currentMode()->one() : nullptr;
    return one ? &one->chara : nullptr;
}

void UseCase_UseSkill::Reload() {
    // The resting percentages first: a run without skill records still fights at full attack
    // and walking speed.
    if (CharaManager* charaManager = Mgr::CharaOrNull()) {
        charaManager->skill1Value = 100;
        charaManager->skill2Value = 100;
    }
    UpdateUI();
    // This has to come before the loop: it computes skill1 to skill3, and CheckPassiveSkill copies
    // the first two into CharaManager when their skills are running.
    UpdateSkillParam();
    for (int32_t i = 1; i <= 3; ++i) CheckPassiveSkill(i);
}

// Redraws the buttons from the saved status without changing it. It also sets the click handlers
// again, so a reloaded panel works.
void UseCase_UseSkill::UpdateUI() {
    const StatsData* s = stats();
    if (!panel || !s) return;
    const AbilityManager* ability = Mgr::AbilityOrNull();
    // Added to the displayed times only. The stored times are advanced by UpdateTimeUI.
    const int64_t frameDelta = ScaledDeltaMillisecs();
    for (int32_t i = 0; i < SkillCount; ++i) {
        ISkillBtn* btn = panel->btn(i);
        const SkillMaster* row = SkillRow(i);
        if (!btn || !row || static_cast<std::size_t>(i) >= s->skillStatus.size()) continue;
        const int32_t reduction = ability ? ability->GetInModeSkillCoolTime(i) : 0;
        btn->SetTotal(row->coolTime - reduction);
        btn->SetIcon(row->icon);
        // The false marks a tap by the player, which may show toasts and the ad popup; the
        // automatic use in OnUpdate passes true.
        btn->SetOnClick([this, i] { OnClick(i, false); });
        btn->SetAutoMark(IsAutoSkill(i));
        const auto at = static_cast<std::size_t>(i);
        switch (s->skillStatus[at]) {
            case SkillStatus::Locked:
                btn->ShowLocked();
                btn->SetInteractable(false);
                break;
            case SkillStatus::CanUse:
                btn->ShowCanUse();
                btn->SetInteractable(true);
                break;
            case SkillStatus::InUse: {
                const int32_t fx = ability ? ability->GetInModeSkillFxTime(i) : 0;
                btn->ShowUse(static_cast<int32_t>(s->skillUseEndTime[at]) + frameDelta,
                             row->useTime + fx);
                btn->SetInteractable(true);
                break;
            }
            case SkillStatus::InCool:
                btn->ShowNextUse(static_cast<int32_t>(s->skillEndTime[at]) + frameDelta,
                                 row->coolTime - reduction, at < isShowAds.size() && isShowAds[at]);
                btn->SetInteractable(false);
                break;
        }
    }
}

void UseCase_UseSkill::UpdateSkillParam() {
    if (!skill0Param) return;
    // One health point is enough, since this fighter only serves as the attacker.
    skill0Param->SetMaxHp(BigInteger(1));
    skill0Param->SetAttackTargetType(AttackTargetType::Multiple);
    skill0Param->SetMultipleRange(0.5f);
    IGameMode* mode = currentMode();
    const AbilityManager* ability = Mgr::AbilityOrNull();
    const StatsData* s = stats();
    // If the row, the mode, the abilities or the stats are missing, the attack keeps its earlier
    // value.
    if (const PowerUpMaster* row = SkillPowerUpRow(0); row && mode && ability && s) {
        // A skill without an entry in the saved levels counts as level 0.
        const int32_t level = static_cast<std::size_t>(row->index) < s->powerUpLevels.size()
                                  ? static_cast<int32_t>(s->powerUpLevels[row->index])
                                  : 0;
        const BigInteger v = mode->CalcPowerUpValue(row->value, row->valueUp, level, row->type);
        BigInteger atk = ability->CalcTapAtk(-1) * v / 100;
        // The power-up value is a percentage of the tap attack and the ability adds its own
        // percentage on top. With a tap attack of 200, a value of 500 and an ability of 20, the
        // result is 200 * 500 / 100 = 1000, then 1000 * 120 / 100 = 1200.
        atk = atk * (static_cast<float>(ability->GetInModeSkill(0)) + 100.0f) / 100.0f;
        skill0Param->SetAtk(atk);
    }
    CalcSkillValue(skill1, 1);
    CalcSkillValue(skill2, 2);
    CalcSkillValue(skill3, 3);
}

void UseCase_UseSkill::CalcSkillValue(int32_t& value, int32_t index) const {
    const PowerUpMaster* row = SkillPowerUpRow(index);
    IGameMode* mode = currentMode();
    const StatsData* s = stats();
    // Without the row, the mode or the stats, the output keeps what it held before.
    if (!row || !mode || !s) return;
    const int32_t level = static_cast<std::size_t>(row->index) < s->powerUpLevels.size()
                              ? static_cast<int32_t>(s->powerUpLevels[row->index])
                              : 0;
    const int64_t v =
        TruncateToLong(mode->CalcPowerUpValue(row->value, row->valueUp, level, row->type).Value());
    const AbilityManager* ability = Mgr::AbilityOrNull();
    // The ability is a percentage on top of 100, so without an AbilityManager the power-up value
    // passes through unchanged.
    const int64_t up = (ability ? ability->GetInModeSkill(index) : 0) + 100;
    // The result includes the resting 100. A power-up value of 150 with an ability of 20 gives 150
    // * 120 / 100 = 180, and so 280 in all.
    value = 100 + TruncateToInt(static_cast<double>(static_cast<float>(v * up) / 100.0f));
}

// Brings effects and CharaManager in line with the status already stored, so the status has to be
// changed before the call. It can be repeated at any time, and a call during use also picks up
// newly computed percentages. Skill 0 is refused because it has no lasting effect here.
void UseCase_UseSkill::CheckPassiveSkill(int32_t index) {
    const StatsData* s = stats();
    if (!s || index < 1 || index > 3 || static_cast<std::size_t>(index) >= s->skillStatus.size())
        return;
    CharaManager* charaManager = Mgr::CharaOrNull();
    UpgradeEffects* effects = Effects();
    const bool inUse = s->skillStatus[static_cast<std::size_t>(index)] == SkillStatus::InUse;
    if (inUse) {
        // Skill 2 is left out because OnClick plays its effect once at the start; playing it here
        // would repeat it on every Reload.
        if (index != 2 && effects && ShowEffect()) effects->PlaySkillVfx(index);
        if (charaManager && index == 1) charaManager->skill1Value = skill1;
        // Skill 3 has no counterpart in CharaManager; its percentage is read through the coin
        // seam.
        if (charaManager && index == 2) charaManager->skill2Value = skill2;
    } else {
        // Stopping does not ask for the effect setting, so an effect begun before the setting was
        // turned off still ends.
        if (index != 2 && effects) effects->StopSkillVfx(index);
        if (charaManager && index == 1) charaManager->skill1Value = 100;
        if (charaManager && index == 2) charaManager->skill2Value = 100;
    }
}

// Moves one skill through its cycle: a used skill cools down when its time is up, and a cooled one
// becomes usable. Both times count upwards from the start of their phase. The record is saved only
// when the status changes, not on each frame.
void UseCase_UseSkill::UpdateTimeUI(int32_t i) {
    StatsData* s = stats();
    const SkillMaster* row = SkillRow(i);
    if (!s || !row || static_cast<std::size_t>(i) >= s->skillStatus.size()) return;
    const auto at = static_cast<std::size_t>(i);
    ISkillBtn* btn = panel ? panel->btn(i) : nullptr;
    const AbilityManager* ability = Mgr::AbilityOrNull();
    const int64_t delta = ScaledDeltaMillisecs();
    OnePlayData* one = currentMode() ? currentMode()->one() : nullptr;
    switch (s->skillStatus[at]) {
        case SkillStatus::InCool: {
            // The new time is stored before the comparison, so a phase ends in the very frame that
            // reaches its total.
            AddClampedMillisecs(s->skillEndTime[at], delta);
            const int32_t elapsed = s->skillEndTime[at];
            if (btn) {
                btn->SetTotal(row->coolTime);
                btn->ShowNextUse(elapsed, row->coolTime, at < isShowAds.size() && isShowAds[at]);
                btn->SetInteractable(false);
            }
            if (elapsed >= row->coolTime) {
                s->skillStatus[at] = SkillStatus::CanUse;
                if (one) one->Save(false);
                if (main && main->useCase) main->useCase->viewShopMenu.OnSkillCoolTimeChanged();
            }
            break;
        }
        case SkillStatus::InUse: {
            AddClampedMillisecs(s->skillUseEndTime[at], delta);
            // Abilities lengthen the use: a useTime of 10000 with 2000 extra ends at 12000.
            const int64_t total = row->useTime + (ability ? ability->GetInModeSkillFxTime(i) : 0);
            const int32_t elapsed = s->skillUseEndTime[at];
            if (btn) {
                btn->ShowUse(elapsed, total);
                btn->SetInteractable(true);
            }
            if (elapsed >= total) {
                s->skillStatus[at] = SkillStatus::InCool;
                // The cool-time reduction counts as time already passed.
                s->skillEndTime[at] = ability ? ability->GetInModeSkillCoolTime(i) : 0;
                // Called after the status became InCool, so it takes the branch that stops the
                // effect and puts the percentage back to 100.
                CheckPassiveSkill(i);
                if (main && main->useCase) {
                    main->useCase->viewShopMenu.OnSkillCoolTimeChanged();
                    main->useCase->viewPlayerList.Reload();
                }
                if (one) one->Save(false);
            }
            break;
        }
        case SkillStatus::CanUse:
            if (btn) {
                btn->ShowCanUse();
                btn->SetInteractable(true);
            }
            break;
        // Nothing is counted for a locked skill, and this class does not unlock it.
        case SkillStatus::Locked:
            break;
    }
}

// Starts a usable skill, or offers an ad when the player taps one that is cooling down. Locked and
// running skills are ignored. OnUpdate calls this on each frame for automatic skills, so with
// isAuto set the failures stay silent.
void UseCase_UseSkill::OnClick(int32_t index, bool isAuto) {
    StatsData* s = stats();
    const SkillMaster* row = SkillRow(index);
    if (!s || !row || index < 0 || static_cast<std::size_t>(index) >= s->skillStatus.size()) return;
    const auto at = static_cast<std::size_t>(index);
    const SkillStatus status = s->skillStatus[at];
    if (status == SkillStatus::CanUse) {
        if (index == 0) {
            IGameMode* mode = currentMode();
            const float center = cam ? cam->GetX() : 0.0f;
            // The searcher is the player's side: it looks for monsters.
            Fighter* target = world && world->characterSequence
                                  ? BattleLogic::SearchTargetAroundX(
                                        *world->characterSequence, false, center, kFireSearchRadius)
                                  : nullptr;
            // Returning before the status changes means the fire is not spent. An automatic skill
            // simply tries again on the next frame.
            if (!target) {
                if (!isAuto) ShowToast(MasterText::Get("no-skill-attack-target"));
                return;
            }
            auto* monster = dynamic_cast<MonsterFighter*>(target);
            if (!monster) return;
            // The mode can rule out a monster that the search found, under the same test that
            // finger taps use.
            if (mode && !mode->CanTapMonster(*monster)) {
                if (!isAuto) ShowToast(MasterText::Get("toast-attack-out-range"));
                return;
            }
            UpgradeEffects* effects = Effects();
            // Copied now, because the same object may carry another id by the time the fire lands.
            const int64_t targetId = target->fighterId;
            auto land = [this, target, targetId] {
                // The target may have left the lane while the fire flew.
                OnFireEnd(target->isActive && target->fighterId == targetId ? target : nullptr);
            };
            // The world's fire view is preferred, then the effects screen. If neither plays the
            // fire, land runs at once, so the hit does not depend on a visual. The move happens
            // only in the first branch, which leaves land usable in the others.
            if (world && world->skillFireVfx && target->view)
                world->skillFireVfx->Play(target->view->hitPosition(), std::move(land));
            else if (!effects || !effects->PlayFire(*target, land))
                land();
        } else if (index == 1) {
            PlaySE("se/skill1");
        } else if (index == 2) {
            PlaySE("se/skill2");
            if (ShowEffect())
                if (UpgradeEffects* effects = Effects()) effects->PlaySkillVfx(2);
        } else if (index == 3) {
            PlaySE("se/skill3");
        }
        // A skill without a use time goes straight to its cool time; the others first run as
        // InUse.
        if (row->useTime != 0) {
            s->skillStatus[at] = SkillStatus::InUse;
            s->skillUseEndTime[at] = 0;
        } else {
            s->skillStatus[at] = SkillStatus::InCool;
            s->skillEndTime[at] = 0;
        }
        // Must follow the new status: a running skill 1 or 2 now hands its percentage to
        // CharaManager, and the player list reloaded next can show it.
        CheckPassiveSkill(index);
        if (main && main->useCase) main->useCase->viewPlayerList.Reload();
        return;
    }
    if (status == SkillStatus::InCool && !isAuto) {
        IAdsPopupUI* popup = Screens::Find<IAdsPopupUI>();
        if (!popup) return;
        popup->Setup([this](int32_t i) { return PlayAdsAsync(i); }, currentMode());
        const PlayData* play = Play();
        popup->UpdateUI(index, row->icon,
                        MasterText::Format("curtail-skill-msg", {row->nameLocal()}),
                        play && at < play->skillId2elapsedMillisecs.size()
                            ? static_cast<int32_t>(play->skillId2elapsedMillisecs[at])
                            : -1,
                        adsCoolTimeMillisec, AdsType::Skill);
        popup->UpdateAdsButtonText(actions::Text("shorten_time"));
        popup->Show();
    }
}

void UseCase_UseSkill::OnLongTap(int32_t index) {
    const AbilityManager* ability = Mgr::AbilityOrNull();
    // The toggle works only once the AutoSkill ability for this skill is above zero.
    if (!ability || ability->GetSkillAbility(index, AbilityType::AutoSkill) <= 0) return;
    ConfigData* config = Config();
    if (!config || index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    // The list grows on demand, with the entries in between switched off: a long tap on skill 3
    // with an empty list makes four entries.
    if (config->isAutoSkill.size() <= at) config->isAutoSkill.resize(at + 1, false);
    PlaySE("se/autoSkill");
    config->isAutoSkill[at] = !config->isAutoSkill[at];
    if (panel)
        if (ISkillBtn* btn = panel->btn(index)) btn->SetAutoMark(config->isAutoSkill[at]);
    config->Save(false);
}

engine::Task<> UseCase_UseSkill::PlayAdsAsync(int32_t index) {
    if (!main) co_return;
    const PlayData* play = Play();
    const auto at = static_cast<std::size_t>(index);
    // Taken before the wait and passed to WatchMovieAd, so it describes the moment at which the
    // player asked.
    const bool inCoolTime = play && index >= 0 && at < play->skillId2elapsedMillisecs.size() &&
                            static_cast<int32_t>(play->skillId2elapsedMillisecs[at]) >= 0;
    const auto [done, byMagicKey] = co_await main->WatchMovieAd(AdsType::Skill, inCoolTime);
    // An ad that was not completed changes nothing, and the popup stays as it is.
    if (done) CurtailCoolTime(index, byMagicKey);
}

// Moves the elapsed time forward and leaves the status alone; the next UpdateTimeUI finds out
// whether the skill is ready.
void UseCase_UseSkill::CurtailCoolTime(int32_t index, bool useMagicKey) {
    StatsData* s = stats();
    if (!s || index < 0 || static_cast<std::size_t>(index) >= s->skillEndTime.size()) return;
    const auto at = static_cast<std::size_t>(index);
    AddClampedMillisecs(s->skillEndTime[at], CurtailCoolTimeMillisecs);
    // Only a watched ad starts the ad cool time. Setting the flag and the zero together matters,
    // because OnUpdate counts only skills whose flag is set.
    if (!useMagicKey) {
        if (isShowAds.size() <= at) isShowAds.resize(at + 1, false);
        isShowAds[at] = true;
        if (PlayData* play = Play(); play && at < play->skillId2elapsedMillisecs.size()) {
            play->skillId2elapsedMillisecs[at] = 0;
            play->Save(false);
        }
    }
    if (auto* popup = Screens::Find<IAdsPopupUI>()) popup->Hide();
}

void UseCase_UseSkill::OnFireEnd(Fighter* target) {
    // A null target means the monster was gone when the fire landed; the skill stays used but
    // deals no damage.
    if (target && skill0) BattleLogic::AttackMultiple(*skill0, target, 1);
}

// Advances the skill times and ad cool times first and uses the automatic skills last, so a skill
// that becomes ready in this frame can be fired in the same frame.
void UseCase_UseSkill::OnUpdate() {
    PlayData* play = Play();
    IAdsPopupUI* popup = Screens::Find<IAdsPopupUI>();
    for (int32_t i = 0; i < SkillCount; ++i) {
        UpdateTimeUI(i);
        if (panel)
            if (ISkillBtn* btn = panel->btn(i)) btn->OnUpdate();
        const auto at = static_cast<std::size_t>(i);
        if (at >= isShowAds.size() || !isShowAds[at] || !play ||
            at >= play->skillId2elapsedMillisecs.size())
            continue;
        CryptoInt& elapsed = play->skillId2elapsedMillisecs[at];
        // The ad cool time runs on unscaled time, unlike the skill times, which follow the game
        // speed.
        AddClampedMillisecs(elapsed, UnscaledDeltaMillisecs());
        if (static_cast<int32_t>(elapsed) >= adsCoolTimeMillisec) {
            // The -1 marks the cool time as idle in the record, and the cleared flag stops the
            // counting.
            elapsed = -1;
            isShowAds[at] = false;
            if (popup) popup->SetReady();
        } else if (popup && popup->IsShownFor(AdsType::Skill)) {
            popup->UpdateTimeLeft(static_cast<int32_t>(elapsed), adsCoolTimeMillisec);
        }
    }
    for (int32_t i = 0; i < SkillCount; ++i)
        if (IsAutoSkill(i)) OnClick(i, true);
}

}  // namespace solvane
