/*
 * Runs a prize wheel from the draw to the payout. RouletteAsync draws a tier by weight, turns the
 * wheel at a steady pace until isTap is set, slows it for a lap and stops it on a prize drawn by
 * weight, which it then pays and shows. Highlight and StopRouletteAnimationAsync move the light
 * through the shared rouletteIndex, rowCount and delayCount. Setup has to come first, as it gives
 * the wheel its tap callback and clears the three phase flags.
 */
#include "app/usecases/UseCase_Roulette.h"

#include <functional>
#include <vector>

#include "app/Main.h"
#include "app/screens/MissionScreens.h"
#include "app/screens/RewardGetUI.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "foundation/Format.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/WAM.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/types/RewardType.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"

namespace solvane {
namespace {

constexpr int kStepMillisecs = 50;

IRouletteUI* Wheel() {
    return Screens::Find<IRouletteUI>();
}

}  // namespace

void UseCase_Roulette::Setup(Main* mainRoot) {
    main = mainRoot;
    if (IRouletteUI* wheel = Wheel()) wheel->Setup([this] { TapRoulette(); });
    isOneLap = false;
    isTap = false;
    isStop = false;
}

// A prize other than coins is worth its row value as it stands. For coins the row value multiplies
// the coin amount of the current area. A depth of three AreaWidths gives q = 3 and area index 2,
// while a depth below two widths gives index 0. Without an AbilityManager a coin prize is 0.
BigInteger UseCase_Roulette::CalcValue(const RouletteSampleMaster& row) const {
    if (RewardTypeExtensions::ToRewardType(row.rewardId) != RewardType::Coin)
        return BigInteger(row.value);
    IGameMode* mode = main && main->world ? main->world->currentMode : nullptr;
    const OnePlayData* one = mode ? mode->one() : nullptr;
    const int32_t depth = one ? one->dungeon.Depth() : 0;
    const float q = static_cast<float>(depth) / SolvaneConst::AreaWidth;
    int32_t areaIndex = static_cast<int32_t>(q) - 1;
    if (areaIndex < 0) areaIndex = 0;
    AbilityManager* ability = Mgr::AbilityOrNull();
    const BigInteger coin = ability ? ability->CalcCoin(areaIndex) : BigInteger(0);
    return coin * BigInteger(row.value);
}

void UseCase_Roulette::Highlight() {
    if (IRouletteUI* wheel = Wheel()) wheel->Roulette(rouletteIndex);
    // After the call rouletteIndex names the next row to light, not the lit one. With 8 rows, 7 is
    // followed by 0.
    rouletteIndex = rowCount > 0 ? (rouletteIndex + 1) % rowCount : 0;
}

engine::Task<> UseCase_Roulette::StopRouletteAnimationAsync() {
    // Each call waits one step longer than the last: 50 ms for the first after a reset, then 100
    // ms, then 150 ms.
    const int32_t k = delayCount;
    delayCount += 1;
    auto wait = engine::Tasks::Delay((k + 1) * kStepMillisecs);
    co_await wait;
    Highlight();
}

engine::Task<> UseCase_Roulette::RouletteAsync() {
    rouletteIndex = 0;
    delayCount = 0;
    const MasterManager* master = Mgr::MasterOrNull();
    if (!master || master->rouletteRaritySampleTable.rows.empty()) {
        engine::Log::Error("UseCase_Roulette: no roulette tiers");
        co_return;
    }
    // The weights keep the order of the table, so the drawn index can be used on its rows
    // directly.
    std::vector<float> tierWeights;
    for (const RouletteRaritySampleMaster& tier : master->rouletteRaritySampleTable.rows)
        tierWeights.push_back(tier.weight);
    const int tierIndex = WAM(tierWeights).SelectOne();
    if (tierIndex < 0) co_return;
    const RouletteSampleType tier =
        master->rouletteRaritySampleTable.rows[static_cast<std::size_t>(tierIndex)]
            .rouletteSampleType;
    const std::vector<const RouletteSampleMaster*> rows = master->rouletteSampleTable.Find(tier);
    if (rows.empty()) {
        engine::Log::Error(
            Format("UseCase_Roulette: tier {0} has no prizes", static_cast<int32_t>(tier)));
        co_return;
    }
    IRouletteUI* wheel = Wheel();
    if (wheel) {
        // The wheel gets its amounts from CalcValue, the same calculation that sets the payout
        // below.
        const std::function<BigInteger(const RouletteSampleMaster&)> amount =
            [this](const RouletteSampleMaster& row) { return CalcValue(row); };
        wheel->UpdateUI(rows, amount);
        wheel->Show();
    }
    rowCount = static_cast<int32_t>(rows.size());

    while (!isTap) {
        Highlight();
        auto wait = engine::Tasks::Delay(kStepMillisecs);
        co_await wait;
    }
    // The equality test relies on delayCount starting at 0 and growing by one per step. With 8
    // rows it holds on the ninth pass, so nine steps run, with waits from 50 to 450 ms.
    while (!isOneLap) {
        if (rowCount == delayCount) isOneLap = true;
        auto step = StopRouletteAnimationAsync();
        co_await step;
    }
    std::vector<float> prizeWeights;
    for (const RouletteSampleMaster* row : rows) prizeWeights.push_back(row->weight);
    const int prize = WAM(prizeWeights).SelectOne();
    // If no prize could be drawn the first row wins, so the loop below still has an index to stop
    // at.
    const int32_t p = prize < 0 ? 0 : prize;
    while (!isStop) {
        // rouletteIndex is the row that lights next, so a match means the winner is one step away:
        // wait once more, then light it.
        if (rouletteIndex == p) {
            auto wait = engine::Tasks::Delay(delayCount * kStepMillisecs);
            co_await wait;
            // The wheel is looked up again after each wait, as the screen may have gone meanwhile.
            // The prize is still paid without it.
            if ((wheel = Wheel())) wheel->Roulette(p);
            for (int i = 0; i < 4; ++i) {
                if (!(wheel = Wheel())) break;
                auto blink = wheel->BlinkAsync(p);
                co_await blink;
            }
            isStop = true;
        } else {
            auto step = StopRouletteAnimationAsync();
            co_await step;
        }
    }

    const RouletteSampleMaster& won = *rows[static_cast<std::size_t>(p)];
    const BigInteger amount = CalcValue(won);
    engine::Log::Info(
        Format("UseCase_Roulette: prize {0} ({1} x {2})", p, won.rewardId, amount.ToString()));
    if (main) main->ReceiveReward(won.rewardId, amount, true);

    // The phases start over for the next spin; a flag left on would make its loop end at once.
    isOneLap = false;
    isTap = false;
    isStop = false;
    if ((wheel = Wheel())) wheel->Hide();
    if (IRewardGetUI* popup = Screens::Find<IRewardGetUI>()) {
        popup->ClearUI();
        popup->AddReward(won.rewardId, amount);
        popup->Show();
        const std::function<bool()> shown = [popup] { return popup->IsShown(); };
        auto closed = engine::Tasks::WaitWhile(shown);
        co_await closed;
    }
}

}  // namespace solvane
