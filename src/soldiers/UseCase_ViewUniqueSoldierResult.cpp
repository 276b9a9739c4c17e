/*
 * Ages the soldiers of a finished run and decides which of them die of old age, with or without a
 * result screen. ShowUniqueSoldierResultUIAsync works out the years and either applies them at
 * once through OnClickNext or shows the screen, whose next button leads to the same method. The
 * ageing therefore happens in OnClickNext alone, and a second call would add the years again.
 * Setup supplies the world from which the current mode and its play data are read.
 */
#include "app/usecases/UseCase_ViewUniqueSoldierResult.h"

#include <algorithm>
#include <vector>

#include "app/Main.h"
#include "app/screens/Screens.h"
#include "app/screens/UniqueSoldierScreens.h"
#include "battle/World.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "masterdata/types/GameModeType.h"
#include "modes/IGameMode.h"
#include "save/ConfigData.h"
#include "save/OnePlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "soldiers/UniqueAbilityLogic.h"
#include "soldiers/UniqueLevelLogic.h"
#include "soldiers/UniquePlayerParams.h"

namespace solvane {
namespace {

// Null means there is no save manager; the result is then shown as usual, and a change of the skip
// option is dropped.
ConfigData* Config() {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? &save->Get<ConfigData>(SaveRecordSlot::config) : nullptr;
}

bool AnySoldier() {
    const CharaManager* chara = Mgr::CharaOrNull();
    if (!chara) return false;
    for (int32_t i = 0; i < SolvaneConst::MaxFormingSoldierNum; ++i) {
        UniquePlayerParams* found = nullptr;
        if (chara->TryGetUniquePlayerParam(i, found)) return true;
    }
    return false;
}

}  // namespace

void UseCase_ViewUniqueSoldierResult::Setup(Main* mainRoot) {
    Setup(mainRoot, mainRoot ? mainRoot->world : nullptr);
}

void UseCase_ViewUniqueSoldierResult::Setup(Main* mainRoot, World* battleWorld) {
    main = mainRoot;
    world = battleWorld;
    if (auto* screen = Screens::Find<IUniqueSoldierResultUI>())
        screen->Setup([this](int32_t agingNum) { OnClickNext(agingNum); },
                      [this](bool isOn) { OnChangeUniqueSoldierResultSkipOption(isOn); });
}

IGameMode* UseCase_ViewUniqueSoldierResult::currentMode() const {
    return world ? world->currentMode : nullptr;
}

// Defender mode has its own formula, used only if the play data really is of the defender type;
// otherwise the general one applies. Without a mode or play data the default number is returned.
int32_t UseCase_ViewUniqueSoldierResult::CalcAging() const {
    const IGameMode* mode = currentMode();
    const OnePlayData* one = mode ? mode->one() : nullptr;
    if (!one) return DefaultAgingNum;
    if (mode->type() == GameModeType::Defender)
        if (const auto* defend = dynamic_cast<const OneDefendPlayData*>(one))
            return UniqueLevelLogic::CalcDefenderModeAging(*defend);
    return UniqueLevelLogic::CalcAging(*one);
}

engine::Task<> UseCase_ViewUniqueSoldierResult::ShowUniqueSoldierResultUIAsync() {
    const int32_t agingNum = CalcAging();
    const ConfigData* config = Config();
    // Turning the screen off skips the display but not the ageing, so this test comes before the
    // others.
    if (config && !config->showUniqueSoldierResult) {
        OnClickNext(agingNum);
        co_return;
    }
    if (!AnySoldier()) co_return;
    IUniqueSoldierResultUI* screen = Screens::Find<IUniqueSoldierResultUI>();
    if (!screen) {
        // No screen to show them on: the soldiers age all the same.
        OnClickNext(agingNum);
        co_return;
    }
    std::vector<const OnePlayUniqueSoldierData*> soldiers;
    if (const IGameMode* mode = currentMode())
        if (const OnePlayData* one = mode->one())
            for (const auto& slot : one->chara.uniquePlayers)
                soldiers.push_back(slot ? &*slot : nullptr);
    co_await screen->ShowUniqueSoldierResultAsync(agingNum, soldiers);
}

void UseCase_ViewUniqueSoldierResult::OnClickNext(int32_t agingNum) {
    IGameMode* mode = currentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    const CharaManager* chara = Mgr::CharaOrNull();
    // Without play data or a character manager the loop doesn't run, but the screen is still
    // hidden below.
    for (int32_t i = 0; one && chara && i < SolvaneConst::MaxFormingSoldierNum; ++i) {
        const auto& slots = one->chara.uniquePlayers;
        if (static_cast<std::size_t>(i) >= slots.size() || !slots[static_cast<std::size_t>(i)] ||
            !slots[static_cast<std::size_t>(i)]->isExist())
            continue;
        UniquePlayerParams* params = nullptr;
        if (!chara->TryGetUniquePlayerParam(i, params) || !params->uniqueSoldier) continue;
        UniqueSoldierData& soldier = *params->uniqueSoldier;
        // Every soldier of the run ages, also one that died in battle.
        soldier.SetAge(soldier.Age() + BigInteger(agingNum));
        // Immortal soldiers grow older too, but skip the death check.
        if (soldier.IsImmortal() || !UniqueAbilityLogic::IsLifeSpanOver(soldier)) continue;
        const AbilityManager* ability = Mgr::AbilityOrNull();
        const float x =
            std::min(static_cast<float>(ability ? ability->Get(AbilityType::AvoidOldDeath) : 0),
                     static_cast<float>(MaxAvoidOldDeath));
        const auto n = static_cast<int32_t>(x);
        bool survives = false;
        // The capped ability value is a survival chance in percent, cut to a whole number. With
        // 30, a draw of 12.5 survives and a draw of exactly 30 does not. At 0 nothing is drawn and
        // the soldier dies. A custom roll has to use the same scale of 0 to 100.
        if (n >= 1) {
            const float r =
                roll ? roll() : engine::Random::Range(0.0f, static_cast<float>(n + (100 - n)));
            survives = r < static_cast<float>(n);
        }
        if (!survives) soldier.SetAlive(false);
    }
    if (auto* screen = Screens::Find<IUniqueSoldierResultUI>()) screen->Hide();
}

void UseCase_ViewUniqueSoldierResult::OnChangeUniqueSoldierResultSkipOption(bool isOn) {
    ConfigData* config = Config();
    if (!config) return;
    // The option says "skip" while the setting says "show", hence the negation.
    // ShowUniqueSoldierResultUIAsync reads it at its start, so a change made on the open screen
    // counts from the next result.
    config->showUniqueSoldierResult = !isOn;
    config->Save(false);
}

}  // namespace solvane
