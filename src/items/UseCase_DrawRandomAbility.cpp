// The random special-ability draw: the candidates' weights, the free draw of the day, the dia
// price and the draw itself.
#include "app/usecases/UseCase_DrawRandomAbility.h"

#include <cstddef>
#include <exception>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/PlayerAbilityScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_RecommendItem.h"
#include "app/usecases/UseCase_ViewPlayerList.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "masterdata/AbilityServiceTables.h"
#include "masterdata/MasterText.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "modes/IGameMode.h"
#include "save/CachedData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SoldierData.h"

namespace solvane {

void UseCase_DrawRandomAbility::Setup(Main* mainRoot) {
    main = mainRoot;
    playerAbilityUI = Screens::Find<IPlayerAbilityUI>();
}

// Keeps pointers to the caller's objects instead of copies, so the player, the rows and the
// soldier data must outlive their use here. Calling it again for another soldier replaces all
// three and rebuilds the weights.
void UseCase_DrawRandomAbility::OnOpenSoldierAbility(
    const PlayerParamMasterBase& player, const std::vector<SoldierAbilityMaster>& candidateRows,
    SoldierData& data) {
    currentPlayer = &player;
    candidates = &candidateRows;
    soldierData = &data;
    SetupWAM();
}

// Rebuilds the weights from the soldier's current levels. Everything is cleared first, so leaving
// early with no candidates can't keep the previous soldier's odds.
void UseCase_DrawRandomAbility::SetupWAM() {
    weights.clear();
    totalWeight = 0;
    totalCount = 0;
    wam.reset();
    if (!candidates || !soldierData) return;
    for (const SoldierAbilityMaster& row : *candidates) {
        const bool open = !soldierData->IsAbilityMaxLevel(row);
        // A maxed ability keeps its place with weight 0, so positions in weights still match those
        // in the candidate rows. With weights 30, 50 and 20 and the second maxed, the list is 30,
        // 0, 20 and the total 50.
        weights.push_back(open ? row.weight : 0.0f);
        totalCount += open ? 1 : 0;
        totalWeight += open ? row.weight : 0.0f;
    }
    // The sampler exists only when there is something to pick. Open abilities that all weigh 0
    // leave it empty, though the count is above 0.
    if (totalCount > 0 && totalWeight > 0) wam.emplace(weights);
}

// The chance is the row's weight over the total of the open ones: 30 of 50 gives 0.6. Maxed and
// unknown rows both give 0.
float UseCase_DrawRandomAbility::GetDropRate(const SoldierAbilityMaster& row) const {
    if (totalCount == 0 || !candidates || totalWeight <= 0) return 0;
    for (std::size_t i = 0; i < candidates->size() && i < weights.size(); ++i)
        if ((*candidates)[i].rewardId == row.rewardId) return weights[i] / totalWeight;
    return 0;
}

// Returns a pointer into the candidate rows, or null when nothing can be drawn.
const SoldierAbilityMaster* UseCase_DrawRandomAbility::ChooseRandomAbility() const {
    if (totalCount == 0 || !wam || !candidates) return nullptr;
    const int picked = wam->SelectOne();
    if (picked < 0 || static_cast<std::size_t>(picked) >= candidates->size()) return nullptr;
    return &(*candidates)[static_cast<std::size_t>(picked)];
}

// Runs one draw: price check, pick, saved purchase, effect, then the refresh of caches and
// screens. The purchase is committed before the effect plays, so closing the game during the
// effect doesn't undo it.
engine::Task<> UseCase_DrawRandomAbility::DrawRandomAbilityAsync(const RandomAbilityMaster& row,
                                                                 IGameMode* mode) {
    if (isDrawing) co_return;
    if (totalCount == 0) {
        ShowMiddleToast(MasterText::Get("toast-special_ability_all_max"));
        co_return;
    }
    SaveManager* save = Mgr::SaveOrNull();
    CachedData* cached = SavedRecordOrNull<CachedData>(SaveRecordSlot::cache);
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    if (!save || !cached || !play || !soldierData || !currentPlayer) co_return;
    // The daily free draw is used before any dia is spent.
    const bool free = !cached->dailyData.drawnFreeAbility;
    if (!free && play->dia.Value() < row.price) {
        UseCase_RecommendItem* recommend =
            main && main->useCase ? &main->useCase->recommendItem : nullptr;
        if (recommend && recommend->CanRecommend(RecommendType::InsufficientDia)) {
            // The flag also covers the recommendation, so a second press during the wait can't
            // start another draw.
            isDrawing = true;
            const bool shown = co_await recommend->RecommendAsync(RecommendType::InsufficientDia);
            isDrawing = false;
            // If the recommendation was shown it takes the place of the toast, and the draw has to
            // be started again afterwards.
            if (shown) co_return;
        }
        ShowToast(CurrencyTypeExtensions::GetInsufficientMessage(CurrencyType::Dia));
        co_return;
    }
    isDrawing = true;
    try {
        const SoldierAbilityMaster* chosen = ChooseRandomAbility();
        // Nothing has been paid at this point, so a failed pick ends without a cost and leaves the
        // free draw available.
        if (!chosen) {
            isDrawing = false;
            co_return;
        }
        int oldLevel = 0;
        int newLevel = 0;
        {
            // The free draw used (or the dia paid) and the level it bought land together.
            auto transaction = save->Transaction();
            // On a paid draw this is already true, so setting it changes nothing.
            cached->dailyData.drawnFreeAbility = true;
            if (!free) {
                OnePlayData* one = mode ? mode->one() : nullptr;
                Utils::ConsumeCurrency(CurrencyType::Dia, BigInteger(row.price),
                                       one ? &one->stats : nullptr, -1);
            }
            // Read before the level is added, because the log and the effect need both values.
            oldLevel = soldierData->GetAbilityLevel(chosen->rewardId);
            newLevel = soldierData->AddAbility(chosen->rewardId, 1, chosen->maxLevel);
            soldierData->CheckIsRandomAbilityAllMax();
            cached->Save(false);
            play->Save(false);
            transaction.Commit();
        }
        engine::Log::Info("random ability: " + chosen->key + " " + std::to_string(oldLevel) +
                          " -> " + std::to_string(newLevel) + (free ? " (free)" : ""));
        // The effect and the status panel need the full soldier row. For any other kind of player
        // both are skipped, while the level is still saved.
        const auto* player = dynamic_cast<const PlayerParamMaster*>(currentPlayer);
        if (auto* effect = Screens::Find<IPlayerRandomAbilityGetUI>(); effect && player)
            co_await effect->WaitForDrawAndPlayEffect(*chosen, *player, oldLevel, newLevel);
        if (playerAbilityUI) playerAbilityUI->UpdateRowLevel(*chosen, newLevel);
        if (mode)
            if (AbilityManager* ability = Mgr::AbilityOrNull())
                ability->UpdateSoldierAbilityCache(*mode);
        if (CharaManager* charas = Mgr::CharaOrNull()) charas->UpdateAll();
        if (playerAbilityUI && player) playerAbilityUI->UpdateStatusUI(*player);
        if (main && main->useCase) main->useCase->viewPlayerList.SetIconBadges();
        // The weights depend only on which abilities are maxed, so they're rebuilt just when this
        // one reaches its limit.
        if (newLevel >= chosen->maxLevel) SetupWAM();
        if (playerAbilityUI) playerAbilityUI->UpdateRandomRow(false, totalCount != 0);
        if (mode) mode->OnCurrencyChanged(CurrencyType::Dia);
    } catch (...) {
        // The flag must be cleared before the exception goes on; otherwise every later draw would
        // return at once.
        isDrawing = false;
        throw;
    }
    isDrawing = false;
}

}  // namespace solvane
