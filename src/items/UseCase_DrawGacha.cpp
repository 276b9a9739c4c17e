// The soldier gacha: weights, the draw, the redraw by ad or magic key and the decision.
#include "app/usecases/UseCase_DrawGacha.h"

#include <cstddef>
#include <string>
#include <utility>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/Screens.h"
#include "app/screens/SoldierMenuScreens.h"
#include "app/screens/UniqueSoldierScreens.h"
#include "app/usecases/UseCase_Cooking.h"
#include "app/usecases/UseCase_PowerUp.h"
#include "app/usecases/UseCase_Quest.h"
#include "app/usecases/UseCase_SwitchGameSpeed.h"
#include "app/usecases/UseCase_TapUnit.h"
#include "app/usecases/UseCase_ViewPlayerList.h"
#include "battle/PlayerPools.h"
#include "battle/World.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "growth/PlayerLevelLogic.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/SampleTables.h"
#include "modes/IGameMode.h"
#include "platform/AnalyticsManager.h"
#include "save/CachedData.h"
#include "save/CharaData.h"
#include "save/FlagType.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"

namespace solvane {

namespace {

// Returns a pointer into the master data's own table, so nothing is copied, and null when no
// master is present. The position in this vector is the player index used throughout the draw.
const std::vector<PlayerParamMaster>* PlayerRows() {
    MasterManager* master = Mgr::MasterOrNull();
    return master ? &master->playerTable.rows : nullptr;
}

// A missing play record counts as the flag being off, so callers need no null check of their own.
bool FlagOn(FlagType flag) {
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    return play && play->flag.IsTrue(flag);
}

// Reads the weight by the rarity's number. A rarity past the end of the table gives 0, and so does
// a negative one, because the cast to size_t turns it into a huge index. A weight of 0 means it
// can't be drawn.
float RarityWeight(RarityType rarity) {
    MasterManager* master = Mgr::MasterOrNull();
    if (!master) return 0;
    const std::vector<float>& weights = master->drawGachaRarityTable.weights;
    const auto at = static_cast<std::size_t>(rarity);
    return at < weights.size() ? weights[at] : 0;
}

}  // namespace

void UseCase_DrawGacha::Setup(Main* mainRoot) {
    main = mainRoot;
    gachaUI = Screens::Find<IGachaUI>();
    playerListUI = Screens::Find<IPlayerListUI>();
    redrawNum = GachaRedrawNum;
    gachaRateUI = Screens::Find<IGachaRateUI>();
    if (gachaRateUI) {
        // The rate rows are computed when the rate window asks for them, so they follow the
        // current mode and ability values instead of those at setup.
        gachaRateUI->Setup([this] { return CreateRateRows(); });
        gachaRateUI->UpdateUI();
    }
    if (playerListUI) {
        // -1 as draw index asks for a random draw, -1 as previous excludes nobody, and Trash is
        // passed as the rarity floor of a fresh draw.
        playerListUI->SetOnGachaClick([this] { OnDrawGacha(-1, -1, RarityType::Trash); });
        playerListUI->SetOnGachaIconClick([this] { OnIconClick(); });
    }
}

void UseCase_DrawGacha::OnIconClick() {
    if (gachaRateUI) gachaRateUI->Show();
}

// Adds up the base weights by rarity, then applies the ability bonus to the sum. CreateWeights
// applies the same bonus to each soldier, so the shares shown match the odds of a fresh weighted
// draw. Without a mode or master data the rows come back with their rarity set and nothing added.
std::vector<GachaRateRow> UseCase_DrawGacha::CreateRateRows() const {
    const auto kRarities = static_cast<std::size_t>(SolvaneConst::RarityNumber);
    std::vector<GachaRateRow> rows(kRarities);
    for (std::size_t r = 0; r < kRarities; ++r) rows[r].rarity = static_cast<RarityType>(r);
    IGameMode* m = mode();
    const std::vector<PlayerParamMaster>* masters = PlayerRows();
    if (!m || !masters) return rows;
    const std::vector<float> base = CreateBaseWeights(*m, -1, RarityType::Trash);
    for (std::size_t i = 0; i < base.size() && i < masters->size(); ++i) {
        const auto r = static_cast<int32_t>((*masters)[i].rarity);
        if (r < 0 || static_cast<std::size_t>(r) >= kRarities) continue;
        rows[static_cast<std::size_t>(r)].weight += base[i];
    }
    AbilityManager* ability = Mgr::AbilityOrNull();
    float total = 0;
    for (GachaRateRow& row : rows) {
        row.up = ability ? ability->GetSoliderWeightUp(row.rarity) : 0.0f;
        // The bonus is a percentage on top of 100. With weights 60 and 20 and bonuses 0 and 100,
        // the results are 60 and 40, and the shares below become 0.6 and 0.4.
        row.result = row.weight * (row.up + 100.0f) / 100.0f;
        total += row.result;
    }
    // Shares need the finished total, hence the second pass. A total of 0 gives shares of 0
    // instead of a division by zero.
    for (GachaRateRow& row : rows) row.share = total > 0 ? row.result / total : 0.0f;
    return rows;
}

// The world's live mode wins; the pointer kept by SetupNewMode serves only while the world has
// none. Callers must still expect null.
IGameMode* UseCase_DrawGacha::mode() const {
    if (main && main->world && main->world->currentMode) return main->world->currentMode;
    return currentMode;
}

CharaData* UseCase_DrawGacha::chara() const {
    IGameMode* m = mode();
    OnePlayData* one = m ? m->one() : nullptr;
    return one ? &one->chara : nullptr;
}

void UseCase_DrawGacha::SetupNewMode(World* world) {
    currentMode = world ? world->currentMode : nullptr;
    if (gachaUI) {
        // The answer of ShowHireButton is captured once here, so this has to run again for each
        // new mode. In a mode with hire buttons the draw-more check is then false whatever the
        // currency.
        const bool hireButtons = mode() && mode()->ShowHireButton();
        gachaUI->SetCanDrawMore([this, hireButtons] { return !hireButtons && IsEnoughMore(-1); });
    }
    RefreshButton();
}

void UseCase_DrawGacha::Reload() {
    RefreshButton();
}

void UseCase_DrawGacha::OnCurrencyChanged() {
    RefreshButton();
}

void UseCase_DrawGacha::RefreshButton() {
    IGameMode* m = mode();
    // Modes with hire buttons don't use the gacha button, so its price is left alone.
    if (!m || m->ShowHireButton()) return;
    UpdateCost();
}

// The price depends on how many soldiers are held now, so it must be asked again after each hire.
// Without a mode or soldier data it is 0.
BigInteger UseCase_DrawGacha::GetCost(int32_t drawIndex) const {
    const CharaData* c = chara();
    IGameMode* m = mode();
    if (!m || !c) return BigInteger(0);
    return m->CalcGachaCost(drawIndex, c->totalNumber);
}

bool UseCase_DrawGacha::IsEnough(int32_t drawIndex) const {
    IGameMode* m = mode();
    return m && Utils::CheckIfIsEnough(m, m->GetGachaCurrencyType(), GetCost(drawIndex));
}

// Tells whether this hire and one more after it are both possible. The second is priced at one
// more soldier held, as the first hire would have raised the count.
bool UseCase_DrawGacha::IsEnoughMore(int32_t drawIndex) const {
    IGameMode* m = mode();
    const CharaData* c = chara();
    if (!m || !c) return false;
    const int32_t held = c->totalNumber;
    // The hire on screen fills one place, so a second needs another. With 8 held and a maximum of
    // 10, 9 is below 10 and the check goes on; with 9 held it stops here.
    if (held + 1 >= PlayerLevelLogic::GetCurrentMaxSoldierNum()) return false;
    const BigInteger both = GetCost(drawIndex) + m->CalcGachaCost(drawIndex, held + 1);
    return Utils::CheckIfIsEnough(m, m->GetGachaCurrencyType(), both);
}

void UseCase_DrawGacha::UpdateCost() {
    IGameMode* m = mode();
    const CharaData* c = chara();
    if (!m || !c || !playerListUI) return;
    const int32_t held = c->totalNumber;
    playerListUI->UpdateGachaButton(IsEnough(-1), GetCost(-1), held,
                                    held >= PlayerLevelLogic::GetCurrentMaxSoldierNum(),
                                    m->GetGachaCurrencyType());
}

// Gives one weight per table row, in table order, and writes 0 for rows that can't be drawn
// instead of leaving them out. That keeps the position picked from the weights equal to the player
// index.
std::vector<float> UseCase_DrawGacha::CreateBaseWeights(const IGameMode& m, int32_t excluded,
                                                        RarityType minimumRarity) const {
    std::vector<float> weights;
    const std::vector<PlayerParamMaster>* rows = PlayerRows();
    if (!rows) return weights;
    weights.reserve(rows->size());
    for (const PlayerParamMaster& row : *rows) {
        const bool drawable =
            row.index != excluded && row.canDraw && m.CanDrawSoldier(row) &&
            static_cast<int32_t>(row.rarity) >= static_cast<int32_t>(minimumRarity);
        weights.push_back(drawable ? RarityWeight(row.rarity) : 0.0f);
    }
    return weights;
}

// Scales each base weight by its rarity's ability bonus: a weight of 20 with a bonus of 50 becomes
// 20 * 150 / 100 = 30. Excluded rows stay at 0 whatever the bonus, and without an ability manager
// the base weights stand.
std::vector<float> UseCase_DrawGacha::CreateWeights(int32_t excluded,
                                                    RarityType minimumRarity) const {
    IGameMode* m = mode();
    if (!m) return {};
    std::vector<float> weights = CreateBaseWeights(*m, excluded, minimumRarity);
    const std::vector<PlayerParamMaster>* rows = PlayerRows();
    AbilityManager* ability = Mgr::AbilityOrNull();
    for (std::size_t i = 0; i < weights.size() && rows && ability; ++i)
        weights[i] =
            weights[i] * (ability->GetSoliderWeightUp((*rows)[i].rarity) + 100.0f) / 100.0f;
    return weights;
}

WAM UseCase_DrawGacha::CreateWAM(int32_t excluded, RarityType minimumRarity) const {
    return WAM(CreateWeights(excluded, minimumRarity));
}

// Picks the rarity floor of the next redraw from the sample table. Useful is the answer whenever
// data is missing or nothing can be picked.
RarityType UseCase_DrawGacha::DrawRedrawRarity() const {
    MasterManager* master = Mgr::MasterOrNull();
    const std::vector<PlayerParamMaster>* rows = PlayerRows();
    IGameMode* m = mode();
    if (!master || !rows || !m || master->redrawGachaSampleTable.rows.empty())
        return RarityType::Useful;
    std::vector<float> weights;
    for (const RedrawGachaSampleMaster& sample : master->redrawGachaSampleTable.rows) {
        // A rarity counts only if the mode lets at least one soldier of it be drawn. Otherwise the
        // redraw could promise a floor that no soldier of that rarity meets.
        bool any = false;
        for (const PlayerParamMaster& row : *rows)
            any = any || (row.rarity == sample.rarityType && row.canDraw && m->CanDrawSoldier(row));
        weights.push_back(any ? sample.weight : 0.0f);
    }
    float total = 0;
    for (float w : weights) total += w;
    // The weighted pick is made only from a positive total.
    if (total <= 0) return RarityType::Useful;
    const int picked = WAM(weights).SelectOne();
    if (picked < 0) return RarityType::Useful;
    return master->redrawGachaSampleTable.rows[static_cast<std::size_t>(picked)].rarityType;
}

// Picks a soldier and shows it; nothing is paid or added until a decide callback runs. A drawIndex
// of -1 draws at random, any other value offers that soldier directly. A redraw comes back through
// here with the soldier just shown as previous.
void UseCase_DrawGacha::OnDrawGacha(int32_t drawIndex, int32_t previous, RarityType minimumRarity) {
    CharaData* c = chara();
    IGameMode* m = mode();
    if (!c || !m) return;
    // The cap and the price are checked before the pick, so a refused draw takes nothing from the
    // unlocked list.
    if (c->totalNumber >= PlayerLevelLogic::GetCurrentMaxSoldierNum()) return;
    if (!IsEnough(drawIndex)) {
        ShowToast(CurrencyTypeExtensions::GetInsufficientMessage(m->GetGachaCurrencyType()));
        return;
    }
    int32_t drawn = -1;
    bool canReroll = false;
    RarityType redrawRarity = RarityType::Useful;
    if (drawIndex == -1) {
        if (FlagOn(FlagType::Tutorial1)) {
            canReroll = redrawNum > 0;
            CachedData* cached = SavedRecordOrNull<CachedData>(SaveRecordSlot::cache);
            // Soldiers waiting in the unlocked list go first, taken from its back. They bypass the
            // weights, so neither the excluded soldier nor the rarity floor applies to them.
            if (cached && !cached->unlockedCharacterGachaList.empty()) {
                drawn = cached->unlockedCharacterGachaList.back();
                cached->unlockedCharacterGachaList.pop_back();
            } else {
                const std::vector<float> weights = CreateWeights(previous, minimumRarity);
                float total = 0;
                for (float w : weights) total += w;
                // Nothing drawable: the previous type stands (none on a fresh draw).
                drawn = total > 0 ? WAM(weights).SelectOne() : 0;
                // A pick of 0 or less counts as no result. On a redraw the soldier already shown
                // is offered again; on a fresh draw previous is -1, and the check below ends the
                // draw.
                if (drawn <= 0) drawn = previous;
            }
        } else {
            // Until the Tutorial1 flag is set, the draw is fixed to index 1 and can't be redrawn.
            drawn = 1;
        }
        // The next redraw's rarity is rolled now because the window shows it and the ad callback
        // passes it on as the minimum. Rolling it after the ad could differ from what was shown.
        redrawRarity = DrawRedrawRarity();
    } else {
        drawn = drawIndex;
    }
    // A fresh draw with nothing drawable shows nothing.
    if (drawn < 0) return;
    drawnPlayerIndex = drawn;
    nextRedrawRarity = redrawRarity;
    PlaySE("se/gacha");
    if (!gachaUI) return;
    if (canReroll) gachaUI->UpdateRerollNumText(redrawNum);
    GachaCallbacks callbacks;
    // The callbacks run after this method has returned, so they hold the soldier and rarity by
    // value.
    callbacks.onAds = [this, drawn, redrawRarity] { PlayAdsAsync(drawn, redrawRarity).Forget(); };
    callbacks.onDecide = [this, drawn] { OnClickDecideAndFinish(drawn); };
    // The hire has to finish before the next draw, since the next price and the cap both depend on
    // the number of soldiers held.
    callbacks.onDecideAndDraw = [this, drawn] {
        OnClickDecide(drawn);
        OnDrawGacha(-1, -1, RarityType::Trash);
    };
    // The soldier isn't added yet, so 1 is added to show the count after the hire: 2 of a kind
    // held shows 3.
    gachaUI->UpdateUI(drawn, c->GetPlayerSize(drawn) + 1, canReroll, drawIndex == -1, redrawRarity,
                      std::move(callbacks));
    gachaUI->Show();
}

// Redraws once the ad flow reports success; a failed or abandoned one leaves the shown soldier and
// the redraw count as they were.
engine::Task<> UseCase_DrawGacha::PlayAdsAsync(int32_t previous, RarityType minimumRarity) {
    if (!main) co_return;
    const std::pair<bool, bool> answer = co_await main->WatchMovieAd(AdsType::Gacha, false);
    if (!answer.first) co_return;
    // When the second value is true the redraw doesn't use up one of the limited redraws.
    if (!answer.second) {
        --redrawNum;
        if (gachaUI) gachaUI->UpdateRedrawButton(minimumRarity, redrawNum);
    }
    // The shown soldier is excluded, so a weighted redraw gives a different one as long as another
    // can be drawn at this rarity or above.
    OnDrawGacha(-1, previous, minimumRarity);
}

void UseCase_DrawGacha::PlayAds(int32_t playerIndex, RarityType minimumRarity) {
    PlayAdsAsync(playerIndex, minimumRarity).Forget();
}

// Completes the hire: pays, adds the soldier, sets a first level and refreshes what depends on it.
// An index outside the table or missing data leaves everything unchanged, including the currency.
void UseCase_DrawGacha::OnClickDecide(int32_t playerIndex) {
    const std::vector<PlayerParamMaster>* rows = PlayerRows();
    CharaData* c = chara();
    IGameMode* m = mode();
    if (!rows || !c || !m || playerIndex < 0 ||
        static_cast<std::size_t>(playerIndex) >= rows->size())
        return;
    const PlayerParamMaster& row = (*rows)[static_cast<std::size_t>(playerIndex)];
    // The window's callbacks go before anything is paid, so the same offer can't be decided again
    // through them.
    if (gachaUI) gachaUI->ClearCallbacks();
    // The price is worked out from the current soldier count, so it has to be paid before
    // AddPlayer.
    Utils::Consume(m, m->GetGachaCurrencyType(), GetCost(playerIndex));
    c->AddPlayer(row);
    OnePlayData* one = m->one();
    one->statistics.IncreaseValue(OnePlayStatsCategory::SolderNum, 1);
    if (auto* analytics = Mgr::AnalyticsOrNull())
        analytics->SetCrashReportKey("SoldiersCount",
                                     std::to_string(static_cast<int32_t>(c->totalNumber)));
    const auto at = static_cast<std::size_t>(playerIndex);
    // The level list may be shorter than the soldier table. With 5 entries and index 7 it grows to
    // 8, the new ones at level 0.
    if (c->playerLevels.size() <= at) c->playerLevels.resize(at + 1, CryptoInt(0));
    // Level 0 marks a kind that has no level yet. It starts at 1 plus the ability bonus, so a
    // bonus of 4 gives level 5. Further hires of the same kind keep the level already reached.
    if (static_cast<int32_t>(c->playerLevels[at]) == 0) {
        AbilityManager* ability = Mgr::AbilityOrNull();
        const auto level =
            static_cast<int32_t>((ability ? ability->Get(row, AbilityType::SolderLevel) : 0) + 1);
        c->playerLevels[at] = level;
        one->statistics.UpdateMaxValue(OnePlayStatsCategory::MaxSolderLevel, level);
        // A soldier with a summon passes its starting level on to it. -1 means there is none and
        // must not reach the cast below.
        if (row.summonIndex != -1) {
            const auto summon = static_cast<std::size_t>(row.summonIndex);
            if (c->playerLevels.size() <= summon) c->playerLevels.resize(summon + 1, CryptoInt(0));
            c->playerLevels[summon] = level;
        }
    }
    // The caches are updated after the levels are written, and the summon has its own entry to
    // refresh.
    if (CharaManager* charas = Mgr::CharaOrNull()) {
        charas->UpdateCache(playerIndex);
        if (row.summonIndex != -1) charas->UpdateCache(row.summonIndex);
    }
    if (playerListUI) {
        playerListUI->UpdateUI(playerIndex, c->playerLevels[at]);
        playerListUI->UpdateCanReinforce(playerIndex);
    }
    RefreshButton();
    if (main && main->world && main->world->playerPool)
        main->world->playerPool->SetInstantCreation(playerIndex);
    // A completed hire restores the full number of redraws for the next draw.
    redrawNum = GachaRedrawNum;
}

// Hires and then does the full refresh of abilities, characters and screens. The paths that draw
// again at once call only OnClickDecide and leave this wider work out.
void UseCase_DrawGacha::OnClickDecideAndFinish(int32_t playerIndex) {
    OnClickDecide(playerIndex);
    IGameMode* m = mode();
    if (!m) return;
    if (AbilityManager* ability = Mgr::AbilityOrNull()) ability->UpdateSoldierAbilityCache(*m);
    if (CharaManager* charas = Mgr::CharaOrNull()) charas->UpdateAll();
    m->OnCurrencyChanged(m->GetGachaCurrencyType());
    if (main && main->useCase) main->useCase->viewPlayerList.SortPlayerListUI();
    OnSoldierAbilityReflected();
}

void UseCase_DrawGacha::OnDrawMore(int32_t playerIndex) {
    OnClickDecide(playerIndex);
    OnDrawGacha(-1, -1, RarityType::Trash);
}

// Reloads the use cases whose values can depend on soldier abilities, so it has to run after the
// ability and character caches are updated.
void UseCase_DrawGacha::OnSoldierAbilityReflected() {
    if (!main || !main->useCase) return;
    UseCases& u = *main->useCase;
    u.tapUnit.Reload();
    u.powerUp.Reload();
    u.viewPlayerList.Reload();
    Reload();
    u.quest.Reload();
    u.cooking.Reload();
    u.switchGameSpeed.OnArtifactReflected();
}

// Shows a soldier with empty callbacks and no reroll, so nothing can be paid or hired from this
// view.
void UseCase_DrawGacha::ShowPlain(int32_t playerIndex, int32_t number) {
    if (!gachaUI) return;
    gachaUI->UpdateUI(playerIndex, number, false, false, RarityType::Useful, {});
    gachaUI->Show();
}

void UseCase_DrawGacha::OnUpdate() {
    // Once the flag is seen on, the result is kept and the save record is no longer read every
    // frame.
    if (!isLongTapEmployEnabled) isLongTapEmployEnabled = FlagOn(FlagType::EmployLongTap);
    if (gachaUI && gachaUI->isShown() && isLongTapEmployEnabled) gachaUI->OnUpdate();
}

}  // namespace solvane
