// The run's power-ups and the level-up count selector.
#include "app/usecases/UseCase_PowerUp.h"

#include <cstddef>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_ChangeLevelUpNum.h"
#include "app/usecases/UseCase_Return.h"
#include "battle/World.h"
#include "foundation/Utils.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/SkillTable.h"
#include "modes/IGameMode.h"
#include "run/RunFlowSeams.h"
#include "save/ConfigData.h"
#include "save/DungeonData.h"
#include "save/FlagType.h"
#include "save/OnePlayData.h"
#include "save/StatsData.h"

namespace solvane {

// Sells levels of the run's power-ups and keeps the shared count of levels bought per click. A
// click on a row passes an unlock check and a check by type, is priced by the mode, then pays,
// stores the new level in the run's stats and tells the affected parts to recalculate. The
// selector at the end writes the count into the config, and LevelUpNumFor reads it back for both
// the purchase and its preview. Setup has to run before SetupNewMode, because it finds the list
// that the row callbacks are attached to. The small adapter class forwards portal raises that come
// through an interface instead of a click.
class UseCase_PowerUpPortalSeam : public UseCase_PowerUp_Portal {
public:
    explicit UseCase_PowerUpPortalSeam(UseCase_PowerUp& owner) : owner_(owner) {}
    void PowerUpPortal(int32_t steps) override { owner_.PowerUpPortal(steps); }

private:
    UseCase_PowerUp& owner_;
};

namespace {

ConfigData* Config() {
    return SavedRecordOrNull<ConfigData>(SaveRecordSlot::config);
}

// Falls back to one level when there is no config record, so clicks and previews still get a
// usable count.
int32_t LevelUpNumFor(int32_t level) {
    ConfigData* config = Config();
    return config ? config->CalcLevelUpNum(level) : 1;
}

}  // namespace

// The world's mode once there is one: during a mode change the stored one may already be gone
// while frames still run, until the new mode is set up here.
IGameMode* UseCase_PowerUp::Mode() const {
    if (main && main->world && main->world->currentMode) return main->world->currentMode;
    return currentMode;
}

UseCase_PowerUp::UseCase_PowerUp() = default;

// The service was handed a raw pointer, so it is withdrawn here, while the seam still exists; the
// member is destroyed only after this body has run.
UseCase_PowerUp::~UseCase_PowerUp() {
    if (portalSeam_) engine::Service<UseCase_PowerUp_Portal>::Clear(portalSeam_.get());
}

void UseCase_PowerUp::Setup(Main* mainRoot) {
    main = mainRoot;
    // The seam is created once, so a repeated Setup registers the same object again and leaves no
    // stale pointer behind.
    if (!portalSeam_) portalSeam_ = std::make_unique<UseCase_PowerUpPortalSeam>(*this);
    engine::Service<UseCase_PowerUp_Portal>::Set(portalSeam_.get());
    listUI = Screens::Find<IPowerUpListUI>();
    MasterManager* master = Mgr::MasterOrNull();
    // Points into the master table instead of copying it. It is null without master data, which is
    // why the methods below test it before they touch a row.
    powerUpMasters = master ? &master->powerUpTable.rows : nullptr;
    if (main && main->useCase) {
        useCase_TapUnit = &main->useCase->tapUnit;
        useCase_useSkill = &main->useCase->useSkill;
        useCase_Return = &main->useCase->doReturn;
    }
}

void UseCase_PowerUp::SetupNewMode(World* world) {
    // Stored even when there is no list, since Mode() falls back on it whenever the world has no
    // mode.
    currentMode = world ? world->currentMode : nullptr;
    if (!listUI) return;
    UpgradeRowCallbacks callbacks;
    callbacks.onPointerDown = [this](int32_t i) { OnPointerDown(i); };
    callbacks.onPointerUp = [this](int32_t i) { OnPointerUp(i); };
    callbacks.onClick = [this](int32_t i) { OnClick(i); };
    listUI->Setup(world, std::move(callbacks));
    // With no mode at all the portal row stays visible; only a mode that reports automatic portal
    // upgrades hides it.
    listUI->SetRowVisible(PortalRow, !(Mode() && Mode()->AutoPortalUpgrade()));
}

// The result points into the current mode's own record, so fetch it again for each use rather than
// keeping it across a mode change.
DungeonData* UseCase_PowerUp::dungeon() const {
    OnePlayData* one = Mode() ? Mode()->one() : nullptr;
    return one ? &one->dungeon : nullptr;
}

StatsData* UseCase_PowerUp::stats() const {
    OnePlayData* one = Mode() ? Mode()->one() : nullptr;
    return one ? &one->stats : nullptr;
}

bool UseCase_PowerUp::isPanelOpen() const {
    return listUI && listUI->isOpen();
}

// The saved list can be shorter than the master table, so a power-up without an entry reads as
// level 0.
int32_t UseCase_PowerUp::GetLevel(const PowerUpMaster& master) const {
    const StatsData* s = stats();
    if (!s || master.index < 0 || static_cast<std::size_t>(master.index) >= s->powerUpLevels.size())
        return 0;
    return s->powerUpLevels[static_cast<std::size_t>(master.index)];
}

// Grows the list on demand: with 3 entries, storing index 5 makes it 6 long and fills 3 and 4 with
// 0. Callers pass a row position while GetLevel reads by master.index, so the table has to keep
// the two equal.
void UseCase_PowerUp::SetLevel(int32_t index, int32_t level) {
    StatsData* s = stats();
    if (!s || index < 0) return;
    if (s->powerUpLevels.size() <= static_cast<std::size_t>(index))
        s->powerUpLevels.resize(static_cast<std::size_t>(index) + 1, CryptoInt(0));
    s->powerUpLevels[static_cast<std::size_t>(index)] = level;
}

void UseCase_PowerUp::Reload() {
    if (!powerUpMasters || !Mode()) return;
    for (int32_t i = 0; i < static_cast<int32_t>(powerUpMasters->size()); ++i) RefreshRow(i);
    if (listUI) listUI->OnItemOrCurrencyChanged();
}

// The index is not checked against the table here, so callers must pass an existing row.
void UseCase_PowerUp::RefreshRow(int32_t i) {
    if (!listUI || !powerUpMasters || !Mode()) return;
    const PowerUpMaster& master = (*powerUpMasters)[static_cast<std::size_t>(i)];
    const int32_t level = GetLevel(master);
    listUI->UpdateRow(i, level);
    const bool canUnlock = Mode()->CheckIfCanUnlockPowerUp(master);
    // Cost and unlock state set the starting answer; the type checks below can only turn it to
    // false. They mirror the refusals in OnClick.
    bool affordable = master.IsSatisfiedCost(*Mode(), level) && canUnlock;
    if (master.type == PowerUpType::Portal) {
        const DungeonData* d = dungeon();
        affordable = affordable && d && PowerUpMaster::IsSatisfiedPortal(d->Depth(), level);
    }
    if (master.type == PowerUpType::Skill) {
        const bool atMax = level >= master.maxLv;
        listUI->ShowMaxLevel(i, atMax);
        if (atMax) affordable = false;
    }
    listUI->SetCanUnlock(i, canUnlock);
    listUI->SetCostEnabled(i, affordable);
}

// Only the count -1 needs this refresh on each frame; the fixed counts 1, 10 and 100 skip it.
void UseCase_PowerUp::OnUpdate() {
    ConfigData* config = Config();
    if (isPanelOpen() && config && static_cast<int32_t>(config->levelUpNum) == -1)
        UpdateMaxCostIndividually();
}

// Refreshes one row per call to spread the work: with 5 rows, each gets its turn every fifth
// frame. The early return for an empty table also keeps the modulo from dividing by zero.
void UseCase_PowerUp::UpdateMaxCostIndividually() {
    if (!powerUpMasters || powerUpMasters->empty()) return;
    const int32_t n = static_cast<int32_t>(powerUpMasters->size());
    if (currentRowIndex >= 0 && currentRowIndex < n && listUI) {
        const PowerUpMaster& master = (*powerUpMasters)[static_cast<std::size_t>(currentRowIndex)];
        if (GetLevel(master) < master.maxLv) listUI->UpdateCost(currentRowIndex);
    }
    currentRowIndex = (currentRowIndex + 1) % n;
}

// All refusals come before the payment, so a rejected click changes nothing. From here on, level
// is the level before the purchase and cost.level the one after it.
void UseCase_PowerUp::OnClick(int32_t index) {
    if (!powerUpMasters || !Mode() || index < 0 ||
        static_cast<std::size_t>(index) >= powerUpMasters->size())
        return;
    const PowerUpMaster& master = (*powerUpMasters)[static_cast<std::size_t>(index)];
    const int32_t level = GetLevel(master);
    if (!Mode()->CheckIfCanUnlockPowerUp(master)) return;
    switch (master.type) {
        case PowerUpType::Portal: {
            const DungeonData* d = dungeon();
            if (!d || !PowerUpMaster::IsSatisfiedPortal(d->Depth(), level)) {
                ShowToast(MasterText::Get("toast-ins-portal"));
                return;
            }
            break;
        }
        case PowerUpType::Skill:
            if (level >= master.maxLv) {
                const SkillMaster* skill = Mgr::Master().skillTable.Find(master.skillIndex);
                ShowToast(MasterText::Format("toast-ins-maxlevel",
                                             {skill ? skill->nameLocal() : std::string()}));
                return;
            }
            break;
        case PowerUpType::Return:
            // Opens the return panel; nothing is bought.
            if (useCase_Return) useCase_Return->OnReturnPanelShowAsync().Forget();
            return;
        default:
            break;
    }
    const LevelCost cost = Mode()->CalcPowerUpCost(master, level, LevelUpNumFor(level));
    // An amount of zero is refused just like missing money, with the same toast.
    if (!Utils::CheckIfIsEnough(Mode(), cost.currency, cost.amount) || cost.amount.Value() == 0.0) {
        ShowToast(CurrencyTypeExtensions::GetInsufficientMessage(cost.currency));
        return;
    }
    // The new level is stored before the switch below, so whatever recalculates there already
    // finds it.
    Utils::Consume(Mode(), cost.currency, cost.amount);
    SetLevel(index, cost.level);
    switch (master.type) {
        case PowerUpType::Skill: {
            StatsData* s = stats();
            // Only the first purchase, from level 0, makes the skill usable. Later levels leave
            // its status alone, so a skill that is in use is not reset.
            if (level == 0 && s && master.skillIndex >= 0 &&
                static_cast<std::size_t>(master.skillIndex) < s->skillStatus.size())
                s->skillStatus[static_cast<std::size_t>(master.skillIndex)] = SkillStatus::CanUse;
            if (useCase_useSkill) useCase_useSkill->UpdateSkillParam();
            break;
        }
        case PowerUpType::Portal: {
            // The level doubles as the portal's x position: reaching level 7 puts it at 7.0.
            if (main && main->world) main->world->SetPortalX(static_cast<float>(cost.level));
            ConfigData* config = Config();
            if (config && config->isPortalCamera) {
                if (auto* effects = Screens::Find<UpgradeEffects>()) effects->FocusPortal();
                if (cost.level == 5) ShowMiddleToast(MasterText::Get("toast-portal-option"));
            }
            break;
        }
        case PowerUpType::Tap:
            if (useCase_TapUnit) useCase_TapUnit->UpdateTapParam();
            if (useCase_useSkill) useCase_useSkill->UpdateSkillParam();
            break;
        default:
            break;
    }
    PlaySE("se/lvup");
    if (listUI) {
        listUI->PlayCostEffect(index);
        listUI->UpdateRow(index, cost.level);
        listUI->OnItemOrCurrencyChanged();
    }
    // Announced last, when payment, level and list are all up to date.
    Mode()->OnCurrencyChanged(cost.currency);
}

// Previews the level a click would reach, without paying or storing anything; OnPointerUp undoes
// the preview.
void UseCase_PowerUp::OnPointerDown(int32_t index) {
    if (!powerUpMasters || !Mode() || !listUI || index < 0 ||
        static_cast<std::size_t>(index) >= powerUpMasters->size())
        return;
    const PowerUpMaster& master = (*powerUpMasters)[static_cast<std::size_t>(index)];
    if (!Mode()->CheckIfCanUnlockPowerUp(master)) return;
    const int32_t level = GetLevel(master);
    listUI->UpdateLvAndDesc(index,
                            Mode()->CalcPowerUpCost(master, level, LevelUpNumFor(level)).level);
}

// Reads the stored level afresh, so the row ends up right whether or not a click bought something
// in between.
void UseCase_PowerUp::OnPointerUp(int32_t index) {
    if (!powerUpMasters || !listUI || index < 0 ||
        static_cast<std::size_t>(index) >= powerUpMasters->size())
        return;
    listUI->UpdateLvAndDesc(index, GetLevel((*powerUpMasters)[static_cast<std::size_t>(index)]));
}

// Raises the portal for free, with no cost, unlock check or sound. From level 4, 3 steps store
// level 7 and move the portal to 7.0.
void UseCase_PowerUp::PowerUpPortal(int32_t steps) {
    if (!powerUpMasters || static_cast<std::size_t>(PortalRow) >= powerUpMasters->size()) return;
    const PowerUpMaster& master = (*powerUpMasters)[PortalRow];
    const int32_t level = GetLevel(master);
    const DungeonData* d = dungeon();
    if (master.type == PowerUpType::Portal &&
        (!d || !PowerUpMaster::IsSatisfiedPortal(d->Depth(), level)))
        return;
    SetLevel(PortalRow, level + steps);
    if (main && main->world) main->world->SetPortalX(static_cast<float>(level + steps));
    RefreshRow(PortalRow);
}

// --- the level-up count selector ---

void UseCase_ChangeLevelUpNum::Setup(Main* mainRoot) {
    main = mainRoot;
    ConfigData* config = Config();
    // Each Setup starts again at 1, whatever was saved, so that the config, currentIndex and the
    // label agree.
    if (config) config->levelUpNum = 1;
    currentIndex = ConvertLevelUpNumToIndex(1);
    if (auto* ui = Screens::Find<ILevelUpNumUI>()) {
        ui->SetOnClick([this] { OnClickLevelUpNum(); });
        ui->Show(1);
    }
}

// Gives the position of a count in the cycle 1, 10, 100, -1; an unknown count is treated as 1.
int32_t UseCase_ChangeLevelUpNum::ConvertLevelUpNumToIndex(int32_t count) {
    switch (count) {
        case 10:
            return 1;
        case 100:
            return 2;
        case -1:
            return 3;
        default:
            return 0;
    }
}

void UseCase_ChangeLevelUpNum::OnClickLevelUpNum() {
    // Each entry is the count that follows the one at that position. At index 0, count 1, a click
    // yields 10 and moves to index 1; at index 3 it yields 1 and wraps to 0.
    static constexpr int32_t kNextCount[4] = {10, 100, -1, 1};
    int32_t count = 0;
    if (currentIndex >= 0 && currentIndex < 4) {
        count = kNextCount[currentIndex];
        currentIndex = (currentIndex + 1) % 4;
    }
    if (ConfigData* config = Config()) {
        config->levelUpNum = count;
        config->Save(false);
    }
    if (auto* ui = Screens::Find<ILevelUpNumUI>()) ui->Show(count);
    // The reloads come after the config write, so the lists find the new count there.
    if (main && main->useCase) {
        UseCases& u = *main->useCase;
        u.viewPlayerList.Reload();
        u.quest.Reload();
        u.powerUp.Reload();
        u.viewTapGuide.HideIfNeed(FlagType::Tutorial_LevelUpNum, true);
    }
}

}  // namespace solvane
