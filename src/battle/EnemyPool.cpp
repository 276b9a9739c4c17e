/*
 * Drives the monsters' frame and brings new ones into the battle. AddMonster rents a view, then
 * gives its fighter mode, coins, parameters and position before putting it on the lane.
 * RentMonster raises totalAliveCount and ties the matching decrease to the view's onDead callback.
 * OnUpdate walks both view lists, elements and specialElements, and then hands a single monster to
 * the game mode.
 */
#include "battle/EnemyPool.h"

#include <algorithm>

#include "battle/BattleLogic.h"
#include "battle/DungeonArea.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "modes/IGameMode.h"

namespace solvane {

std::unique_ptr<MonsterView> EnemyPool::InstantiateElement() {
    return std::make_unique<MonsterView>();
}

void EnemyPool::OnUpdate() {
    const bool attackFrame = engine::Time::frameCount() % 3 == 2;
    for (auto& view : elements) {
        if (!view->isRent()) continue;
        view->monsterFighter.OnUpdate();
        // isRent() is asked again because the fighter's own update can return its view.
        if (attackFrame && view->isRent()) BattleLogic::CheckAttack(view->monsterFighter);
    }
    // An update can shorten this list, so the walk runs from the back and tests i against the
    // current size.
    for (std::size_t i = specialElements.size(); i-- > 0;) {
        if (i >= specialElements.size()) continue;
        MonsterView& view = *specialElements[i];
        if (!view.isRent()) continue;
        view.monsterFighter.OnUpdate();
        if (attackFrame && view.isRent()) BattleLogic::CheckAttack(view.monsterFighter);
    }

    // The mode's low-frequency step: one monster per frame, in turn.
    const int32_t total = static_cast<int32_t>(elements.size() + specialElements.size());
    if (total == 0) return;
    // The index runs over both lists as if joined: with 3 elements and 2 special ones, index 4
    // means specialElements[1]. The modulo brings it back into range after the lists shrink.
    currentForIndex = (currentForIndex + 1) % total;
    const auto at = static_cast<std::size_t>(currentForIndex);
    MonsterView& view =
        at < elements.size() ? *elements[at] : *specialElements[at - elements.size()];
    IGameMode* mode = world ? world->currentMode : nullptr;
    if (view.isRent() && mode) mode->OnEnemyLowUpdate(view.monsterFighter);
}

MonsterFighter* EnemyPool::AddMonster(const MonsterParamMaster* paramMaster,
                                      FighterVariationType variationType, DungeonArea* area,
                                      bool isBoss, int32_t level, OnDeadCallback onReturn) {
    if (!paramMaster) return nullptr;
    MonsterFighter* fighter = RentMonster(*paramMaster, std::move(onReturn));
    if (!fighter) return nullptr;
    if (isBoss) variationType = BitOr(variationType, FighterVariationType::Boss);
    IGameMode* mode = world ? world->currentMode : nullptr;
    // The mode has to be set before SetMonsterParam, which asks it for the coins and stores 0
    // without one.
    fighter->SetGameMode(mode);
    fighter->SetMonsterParam(*paramMaster, isBoss, area, level);
    auto& view = static_cast<MonsterView&>(*fighter->view);
    view.monsterParams.UpdateParam(*paramMaster, level, mode, Mgr::AbilityOrNull(), variationType);
    fighter->SetParam(view.monsterParams, isBoss ? FighterStrategy::Boss : paramMaster->strategy);
    const float areaX = area ? area->x : 0.0f;
    // For an area at x 5 a boss starts at 5.001 and other monsters at 4.9; no start lies below -1.
    const float newX = std::max(isBoss ? areaX + 0.001f : areaX - 0.1f, -1.0f);
    fighter->SetX(newX);
    view.SetX(newX);
    fighter->currentAreaIndex = area ? area->areaIndex() : 0;
    view.portalX_ = areaX;
    view.areasCount_ = world ? world->AreasCount() : 1;
    if (world && world->characterSequence) world->characterSequence->InsertNewMonsterView(fighter);
    view.OnSetup();
    view.Play(CharaAnimType::Idle);
    return fighter;
}

MonsterFighter* EnemyPool::RentMonster(const MonsterParamMaster& param, OnDeadCallback onDead) {
    MonsterView* view = nullptr;
    if (param.hasTemplateView) {
        // No row's own view template exists for the views of this pool: the view is made apart
        // all the same, so it is kept and destroyed like one.
        view = &RentSpecial(InstantiateElement());
    } else {
        view = &Rent();
    }
    view->y = 0.9f + engine::Random::Range(param.minOffsetY, param.maxOffsetY);
    // The count falls before the caller's callback runs, so that callback already sees the lowered
    // number.
    view->onDead = [this, view, extra = std::move(onDead)]() {
        OnDead(*view);
        if (extra) extra(*view);
    };
    totalAliveCount += 1;
    return &view->monsterFighter;
}

void EnemyPool::OnDead(MonsterView&) {
    totalAliveCount -= 1;
    if (totalAliveCount < 0) {
        engine::Log::ErrorF("不正な状態: totalActiveCount={}", totalAliveCount);
        totalAliveCount = 0;
    }
}

}  // namespace solvane
