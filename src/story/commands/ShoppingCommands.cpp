/*
 * Arms one free purchase: the command reaches the use cases through the run's Main, passes an
 * optional flag check, then marks either the ability view or the recruitment use case.
 */
#include "story/commands/ShoppingCommands.h"

#include "app/Main.h"
#include "app/UseCases.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

namespace solvane::events {

engine::Task<> EvFreeNextShopping::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    Main* main = runner.main();
    UseCases* useCase = main ? main->useCase : nullptr;
    // Tested before the flag is touched, so a run without a game does not use up the once-only
    // gift.
    if (!useCase) {
        engine::Log::Warning("EvFreeNextShopping: no game to give the free purchase in");
        co_return;
    }
    if (flagType != FlagType::None) {
        FlagData& flags = Mgr::Save().Get<PlayData>(SaveRecordSlot::play).flag;
        if (flags.IsTrue(flagType)) co_return;
        flags.SetOn(flagType);
    }
    if (shopType == ShopType::Ability)
        useCase->viewPlayerAbility.isFreeNextLevelUp = true;
    else
        useCase->recruit.SetNextTutorialDraw();
}

std::string EvFreeNextShopping::ToString() const {
    return std::string("EvFreeNextShopping(") +
           (shopType == ShopType::Ability ? "Ability" : "Bar") + ", " + FlagTypeName(flagType) +
           ")";
}

}  // namespace solvane::events
