/*
 * Takes a chest from the save, draws its content with a stored seed and carries the result into
 * the save and the screens. OpenNextChest picks and consumes the chest, OpenChestAsync runs the
 * opening, and ChooseChestAsync draws the reward, moving to an alternative chest when the drawn
 * group is empty. The samplers share one artifact set whose max marks must follow the save, so
 * SetupSampler has to run before a chest can be opened. The opening record in the cache lets an
 * interrupted opening be replayed with the same seed.
 */
#include "app/usecases/UseCase_OpenChest.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "actions/ActionRecords.h"
#include "app/GameInitializer.h"
#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UseCases.h"
#include "battle/World.h"
#include "engine/Cancellation.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "items/ChestFlowParts.h"
#include "items/RewardManager.h"
#include "items/RewardSampler.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "modes/IGameMode.h"
#include "save/CachedData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "ui/HudRoot.h"
#include "ui/MainHud.h"

namespace solvane {

UseCase_OpenChest::UseCase_OpenChest() = default;
// Defaulted here, where ChestSamplers is a complete type, as a unique_ptr to it needs for
// deletion.
UseCase_OpenChest::~UseCase_OpenChest() = default;

void UseCase_OpenChest::Setup(Main* mainRoot) {
    main = mainRoot;
    if (auto* chest = Screens::Find<IChestUI>()) {
        chest->Setup();
        chest->ClearUI();
    }
    if (auto* artifact = Screens::Find<IArtifactChestUI>()) artifact->Setup();
}

// Null while no HUD exists, so callers check before updating the buttons.
RewardBtnUI* UseCase_OpenChest::rewardBtnUI() const {
    return HudRoot::Exists() ? HudRoot::Instance()->rewardBtnUI() : nullptr;
}

// Builds one sampler per row of the chest table over a shared artifact set and shared material
// lists. Without master data the samplers stay empty and every lookup gives null.
void UseCase_OpenChest::SetupSampler() {
    samplers_.reset();
    const MasterManager* master = Mgr::MasterOrNull();
    if (master == nullptr) return;
    const PlayData* play = chestflow::Play();

    // Filled on the side and put in place only when complete. The materials and artifacts come
    // first because each sampler is constructed with them.
    auto built = std::make_unique<ChestSamplers>();
    built->materials.resize(static_cast<std::size_t>(SolvaneConst::RarityNumber));
    const auto& materialRows = master->materialTable;
    for (int i = 0; i < materialRows.Count(); ++i) {
        const auto& row = materialRows.Item(i);
        const auto rarity = static_cast<std::size_t>(row.rarityType);
        // Materials with a rarity outside the known range are left out.
        if (rarity < built->materials.size()) built->materials[rarity].push_back(&row);
    }
    for (const ArtifactMaster* artifact : master->chestArtifacts) {
        if (artifact == nullptr) continue;
        // Artifacts already at their maximum are marked from the start. Without a play record none
        // counts as maxed.
        const bool isMax =
            play != nullptr && play->GetSize(artifact->rewardId) >= artifact->maxLevel;
        built->afSet.Add(*artifact, isMax);
    }
    const auto& chests = master->chestSampleTable;
    // A short table is only reported. The rows present still work, and the lookup gives null for
    // the missing kinds.
    if (chests.Count() < SolvaneConst::ChestTypeNumber)
        engine::Log::Error("UseCase_OpenChest: the chest table has " +
                           std::to_string(chests.Count()) + " rows, fewer than the " +
                           std::to_string(SolvaneConst::ChestTypeNumber) + " chest kinds");
    // The row's position is the chest kind, so the order of the table matters.
    for (int i = 0; i < chests.Count(); ++i)
        built->byType.push_back(
            std::make_unique<RewardSampler>(chests.Item(i), built->afSet, built->materials));
    samplers_ = std::move(built);
}

// A kind beyond the table gives null, as does a negative one, which the cast turns into a huge
// index.
RewardSampler* UseCase_OpenChest::GetSampler(ChestSampleType type) const {
    if (!samplers_) return nullptr;
    const auto at = static_cast<std::size_t>(type);
    return at < samplers_->byType.size() ? samplers_->byType[at].get() : nullptr;
}

bool UseCase_OpenChest::TryGetSampler(int openChestType, RewardSampler*& found) const {
    found = openChestType >= 0 ? GetSampler(static_cast<ChestSampleType>(openChestType)) : nullptr;
    return found != nullptr;
}

Rarity2ArtifactSet* UseCase_OpenChest::SharedArtifactSet() const {
    return samplers_ ? &samplers_->afSet : nullptr;
}

// Tells every sampler that the shared artifact set has changed. It has to follow any change to the
// max marks.
void UseCase_OpenChest::SetSamplersDirty() {
    if (!samplers_) return;
    for (auto& sampler : samplers_->byType) sampler->SetDirty();
}

void UseCase_OpenChest::AddChest(int chestType, int value) {
    if (PlayData* play = chestflow::Play()) play->AddChest(chestType, value);
    if (RewardBtnUI* buttons = rewardBtnUI()) buttons->UpdateAll();
}

void UseCase_OpenChest::Log(RarityType rarity) const {
    if (samplers_) samplers_->afSet.Log(static_cast<int>(rarity));
}

void UseCase_OpenChest::Log(ChestSampleType type) const {
    if (RewardSampler* sampler = GetSampler(type)) sampler->Log();
}

// --- opening ---

void UseCase_OpenChest::OpenNextChest(ChestGroupType groupType, int openChestType,
                                      bool isPandoraBox) {
    // One opening at a time: a call during another is refused before anything is taken from the
    // save.
    if (isOpenning) {
        engine::Log::Error("Chest is already Opening.");
        return;
    }
    int type = openChestType;
    // -1 asks for the next chest of the group; any other value names the kind directly.
    if (type == -1) {
        const PlayData* play = chestflow::Play();
        type = play ? play->GetNextChestType(groupType) : -1;
        if (type == -1) {
            engine::Log::Error("No chest you can open");
            return;
        }
    }
    RewardSampler* sampler = nullptr;
    // The kind is checked before the chest is consumed, so an unknown one costs nothing.
    if (!TryGetSampler(type, sampler)) {
        if (GV::CLog(LogType::Error))
            engine::Log::Error("不正な openChestType: " + std::to_string(type));
        return;
    }
    // The seed is drawn before the chest is consumed because it goes into the opening record. A
    // replay with the same seed can then repeat the draws.
    const int seed = engine::Random::Range(INT32_MIN, INT32_MAX);
    ConsumeChest(groupType, type, seed);
    OpenChestAsync(groupType, type, isPandoraBox, seed).Forget();
}

void UseCase_OpenChest::ConsumeChest(ChestGroupType groupType, int openChestType, int seed) {
    PlayData* play = chestflow::Play();
    CachedData* cached = chestflow::Cached();
    if (!play || !cached) return;
    {
        // The chest taken and the record that replays it land together: a kill between the two
        // writes would otherwise lose the chest.
        auto transaction = chestflow::Transaction();
        play->AddChest(openChestType, -1);
        // The record keeps the group, kind and seed, which together are enough to start the
        // opening again.
        cached->openingChest.PreOpenChest(groupType, openChestType, seed);
        play->Save(false);
        cached->Save(false);
        if (transaction) transaction->Commit();
    }
    if (RewardBtnUI* buttons = rewardBtnUI()) buttons->UpdateChest(groupType);
}

// Runs an opening whose chest has already been taken. Failures are held back until the record and
// the flag are put in order, and only then passed on.
engine::Task<> UseCase_OpenChest::OpenChestAsync(ChestGroupType groupType, int openChestType,
                                                 bool isPandoraBox, int seed) {
    if (isOpenning) co_return;
    // The cast is well defined for negative seeds: -1 becomes 4294967295. The same seed therefore
    // always gives the same generator state.
    engine::RandomGenerator random(static_cast<uint32_t>(seed));
    isOpenning = true;
    currentOpenType = openChestType;
    engine::Log::InfoF("chest: open type {} group {} seed {}", openChestType,
                       static_cast<int>(groupType), seed);

    // Stays false if the chest was not unlocked, was unknown or failed. The follow-up steps at the
    // end run only when it is true.
    bool ranThrough = false;
    bool cancelled = false;
    ChooseResult chosen;
    std::exception_ptr failure;
    try {
        RewardSampler* sampler = nullptr;
        if (!TryGetSampler(openChestType, sampler)) {
            if (GV::CLog(LogType::Error))
                engine::Log::Error("不正な openChestType: " + std::to_string(openChestType));
        } else {
            const ChestSampleMaster& row = sampler->Master();
            const CachedData* cached = chestflow::Cached();
            bool opened = true;
            // Only a chest with a key that isn't recorded as unlocked has to wait. A Pandora
            // repeat skips the wait.
            if (!isPandoraBox && row.keyRewardId != -1 && cached && !cached->openingChest.unlocked)
                opened = co_await WaitForLockedChest(openChestType);
            if (opened) {
                std::vector<int32_t> chooseRewardIds;
                chosen = co_await ChooseChestAsync(openChestType, chooseRewardIds, random);
                // The artifacts just gained may have reached their maximum, so the marks are
                // updated before another chest is drawn.
                UpdateSampleArtifactMaxLevel(&chooseRewardIds);
                if (PlayData* play = chestflow::Play())
                    play->mission.IncrementValue(MissionCategory::OpenChest, 1);
                ranThrough = true;
            }
        }
    } catch (const engine::OperationCanceledException&) {
        // The scene is going away with the opening unfinished: its record stays, so the next
        // start of the scene plays it again (nothing drawn was granted).
        cancelled = true;
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    if (CachedData* cached = chestflow::Cached(); cached && !cancelled) {
        cached->openingChest.Reset();
        cached->Save(false);
    }
    // Cleared before the follow-up below, because OpenNextChest refuses to start while it is set.
    isOpenning = false;
    if (failure) std::rethrow_exception(failure);
    if (!ranThrough) co_return;

    // The same kind of chest is given back and opened again at once. OpenNextChest takes it again,
    // so the repeat leaves the chest count unchanged.
    if (chosen.pandoraBox) {
        ShowMiddleToast(MasterText::Get("pandora-invocation-msg"), 2.0f);
        if (PlayData* play = chestflow::Play()) play->AddChest(openChestType, 1);
        OpenNextChest(groupType, openChestType, true);
    } else if (chosen.openNext) {
        // -1 lets the group decide which chest comes next, so it may be of another kind.
        OpenNextChest(groupType, -1, false);
    } else {
        // The wide refresh waits until the player stops opening, so a run of chests does it once
        // at the end.
        ReflectArtifact();
        const EvTriggerType trigger = chosen.kind == RewardKind::Material
                                          ? EvTriggerType::FoodFound
                                          : EvTriggerType::ArtifactFound;
        if (main && main->story) main->story->PlayNextStoryAsync(main, trigger, true).Forget();
    }
}

// Draws what the chest gives and waits for the player's choice. It calls itself with link + 1 for
// an alternative chest, and the same random generator goes along so that the sequence of draws can
// be repeated from the seed.
engine::Task<UseCase_OpenChest::ChooseResult> UseCase_OpenChest::ChooseChestAsync(
    int openChestType, std::vector<int32_t>& chooseRewardIds, engine::RandomGenerator& random,
    int link) {
    RewardSampler* sampler = nullptr;
    // An alternative of -1 means there is no further chest to try; it ends with the toast and an
    // empty result.
    if (openChestType == -1 || !TryGetSampler(openChestType, sampler)) {
        ShowToast(MasterText::Get("open-chest-empty"), 2.0f);
        co_return ChooseResult{};
    }
    // Hardening: the alternatives of a chest must end where something can be drawn; data that
    // loops without one stops here instead of recursing without end.
    if (link >= kMaxAlternativeLinks) {
        engine::Log::Error("open-chest-empty: the alternative chests of kind " +
                           std::to_string(openChestType) + " run on past " +
                           std::to_string(kMaxAlternativeLinks) + " links");
        ShowToast(MasterText::Get("open-chest-empty"), 2.0f);
        co_return ChooseResult{};
    }
    // Chests with several rewards are handled entirely by their own use case, which gets the same
    // generator and list of ids. The empty result then asks for neither a next chest nor a repeat.
    if (sampler->IsMultiple()) {
        if (main && main->useCase)
            co_await main->useCase->openMultipleChest.OpenAsync(openChestType, chooseRewardIds,
                                                                random);
        co_return ChooseResult{};
    }
    const ChestSampleMaster& row = sampler->Master();
    // The order of the samples is part of the result: the kind is drawn before the rarity, and
    // changing that would make a stored seed give another reward.
    const RewardSampler::ChestRewardType kind = sampler->SampleRewardType(&random);
    switch (kind) {
        case RewardSampler::ChestRewardType::Material: {
            const bool openNext = co_await StartMaterialAsync(openChestType, random);
            co_return ChooseResult{RewardKind::Material, openNext, false};
        }
        case RewardSampler::ChestRewardType::GeneralAF: {
            const int rarity = sampler->SampleArtifactRarity(&random);
            // No artifact is left at the drawn rarity, so the alternative set for that rarity is
            // tried instead.
            if (sampler->GetAfCount(rarity) == 0) {
                const auto alternative =
                    static_cast<int>(sampler->GetAlternativeType(static_cast<RarityType>(rarity)));
                co_return co_await ChooseChestAsync(alternative, chooseRewardIds, random, link + 1);
            }
            if (row.IsChooseChest()) {
                if (auto* choose = Screens::Find<IChooseArtifactChestUI>())
                    choose->SetChestIcon(row.baseIconKey());
                const bool openNext = co_await WaitForChoose(*sampler, rarity, openChestType,
                                                             chooseRewardIds, random);
                co_return ChooseResult{RewardKind::GeneralAF, openNext, false};
            }
            const auto [openNext, pandora] =
                co_await StartGeneralArtifactAsync(*sampler, rarity, chooseRewardIds, random);
            co_return ChooseResult{RewardKind::GeneralAF, openNext, pandora};
        }
        case RewardSampler::ChestRewardType::Other: {
            // The fallback for this group belongs to the chest row, not to a rarity.
            if (!sampler->HasOtherReward())
                co_return co_await ChooseChestAsync(static_cast<int>(row.alternativeType),
                                                    chooseRewardIds, random, link + 1);
            const RewardBase* reward = sampler->SampleOthers(&random);
            if (!reward) {
                engine::Log::Error("No reward sampled: " + std::to_string(openChestType));
                co_return ChooseResult{};
            }
            // Only artifacts are granted on this path. Another type is logged and ends the opening
            // without a grant.
            if (reward->rewardType != RewardType::Artifact) {
                engine::Log::Error(std::string("認められない報酬です: ") +
                                   std::string(EnumName(reward->rewardType)));
                co_return ChooseResult{RewardKind::Other, false, false};
            }
            // The player's input is awaited before the grant. If the scene closes during the wait,
            // nothing has been granted and the record can replay the chest.
            const ChooseBtnResult result =
                co_await WaitArtifactChestInputAsync(*reward, 0, currentOpenType);
            const bool pandora = ProcessArtifactGet(*reward);
            // Ok1 is the answer that asks for the next chest; a Pandora repeat takes precedence
            // over it in OpenChestAsync.
            co_return ChooseResult{RewardKind::Other, result == ChooseBtnResult::Ok1, pandora};
        }
        default:
            engine::Log::Error(std::string("Unexpected rewardType: ") +
                               std::to_string(static_cast<int>(kind)));
            co_return ChooseResult{};
    }
}

// --- artifacts: gain and reflection ---

bool UseCase_OpenChest::ProcessArtifactGet(const RewardBase& artifactReward) {
    // Grants the artifact and then rolls for a repeat of the chest. The result is true when the
    // repeat is won.
    const AbilityManager* ability = Mgr::AbilityOrNull();
    // The chance is read before the grant, so the artifact being gained doesn't affect this roll.
    const int64_t chance = ability ? ability->Get(AbilityType::AdditionalAF) : 0;
    {
        // The grant and the end of the opening record land together: a kill before the record's
        // reset would replay the chest and grant the artifact a second time.
        auto transaction = chestflow::Transaction();
        chestflow::GrantArtifact(artifactReward);
        if (CachedData* cached = chestflow::Cached()) {
            cached->openingChest.Reset();
            cached->Save(false);
        }
        if (PlayData* play = chestflow::Play()) play->Save(false);
        if (transaction) transaction->Commit();
    }
    engine::Log::InfoF("chest: artifact {}", artifactReward.rewardId);
    // Without the ability no number is rolled.
    if (chance < 1) return false;
    // The roll uses the general generator, not the chest's seed. With a chance of 5, a roll of 4
    // wins and a roll of 5 doesn't.
    const int roll = engine::Random::Range(0, 100);
    if (GV::CLog(LogType::Verbose))
        engine::Log::Info("Redraw choose: " + std::to_string(roll) + " < " +
                          std::to_string(chance));
    return roll < chance;
}

// Refreshes in order of dependence: the artifact cache, the characters, the samplers and finally
// the screens. Without a current mode the artifact cache is updated with no item data.
void UseCase_OpenChest::ReflectArtifact() {
    World* world = main ? main->world : nullptr;
    IGameMode* mode = world ? world->currentMode : nullptr;
    if (AbilityManager* ability = Mgr::AbilityOrNull()) {
        OnePlayData* one = mode ? mode->one() : nullptr;
        ability->UpdateArtifactCache(one ? &one->item : nullptr);
    }
    if (CharaManager* chara = Mgr::CharaOrNull()) chara->UpdateAll();
    UpdateSampleArtifactMaxLevel(nullptr);
    if (main && main->useCase) main->useCase->viewLeaderboard.OnArtifactObtained();
    OnArtifactReflected();
}

void UseCase_OpenChest::OnArtifactReflected() {
    if (!main || !main->useCase) return;
    UseCases& u = *main->useCase;
    // These use cases work on a running mode, so they are skipped when there is none. The shop and
    // the game speed are updated either way.
    if (main->world && main->world->HasCurrentMode()) {
        u.tapUnit.Reload();
        u.powerUp.Reload();
        u.viewPlayerList.Reload();
        u.drawGacha.Reload();
        u.quest.Reload();
        u.cooking.UpdateAllLvAndCosts();
        u.cooking.OnItemOrCurrencyChanged();
    }
    u.viewShopMenu.OnArtifactChanged();
    u.switchGameSpeed.OnArtifactReflected();
}

// Brings the max marks in line with the save. A list of ids checks just those and can only set a
// mark; null checks every artifact and can also clear one.
void UseCase_OpenChest::UpdateSampleArtifactMaxLevel(const std::vector<int32_t>* changedRewardIds) {
    if (!samplers_) return;
    const PlayData* play = chestflow::Play();
    const MasterManager* master = Mgr::MasterOrNull();
    if (!play || !master) return;
    bool changed = false;
    Rarity2ArtifactSet& set = samplers_->afSet;
    if (changedRewardIds) {
        for (int32_t id : *changedRewardIds) {
            const auto* artifact = dynamic_cast<const ArtifactMaster*>(master->FindRewardById(id));
            Rarity2ArtifactSet::ArtifactSampleData* entry = nullptr;
            // Ids that aren't artifacts, are still below their maximum or aren't in the chest set
            // are passed over.
            if (!artifact || play->GetSize(id) < artifact->maxLevel ||
                !set.TryGetByRewardId(id, entry))
                continue;
            entry->UpdateMax(true);
            changed = true;
        }
    } else {
        // UpdateMax stands on the left of the || so that it runs for every entry. The other way
        // round, the first change would stop the rest from being updated.
        for (int r = 0; r < set.CountOfList(); ++r)
            for (auto* entry : set.GetList(r))
                changed = entry->UpdateMax(play->GetSize(entry->master->rewardId) >=
                                           entry->master->maxLevel) ||
                          changed;
    }
    // The samplers are marked only after a real change, which spares them needless work.
    if (changed) SetSamplersDirty();
}

}  // namespace solvane
