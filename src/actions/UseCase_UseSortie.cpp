// The sortie button of the battle HUD.
#include "app/usecases/UseCase_UseSortie.h"

#include <algorithm>
#include <vector>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/screens/Screens.h"
#include "battle/CharaViews.h"
#include "battle/DungeonArea.h"
#include "battle/PlayerPools.h"
#include "battle/UniquePlayerFighter.h"
#include "battle/World.h"
#include "engine/Tasks.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/MasterText.h"
#include "modes/IGameMode.h"
#include "run/ActionSeams.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/StatsData.h"

namespace solvane {

namespace {

constexpr int32_t kSortieCoolTime = SolvaneConst::SortieBtbCoolTimeMillisecs;
constexpr int32_t kSortieAdsCoolTime = SolvaneConst::SortieAdsCoolTimeMillisecs;

// The save slot may be absent, so this can return null and callers check the result before
// touching the ad timer.
PlayData* Play() {
    return SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
}

// The button is looked up on each call instead of being stored, so a panel that goes away simply
// yields null.
ISkillBtn* SortieBtn() {
    ISkillPanel* panel = Screens::Find<ISkillPanel>();
    return panel ? panel->sortieBtn() : nullptr;
}

// The saved ad timer counts upward from 0, and a negative value means no ad wait is running. A
// value of 0 therefore already counts as cooling.
bool AdsCooling() {
    const PlayData* play = Play();
    return play && static_cast<int32_t>(play->uniqueSortieMilliSec) >= 0;
}

}  // namespace

void UseCase_UseSortie::Setup(Main* mainRoot) {
    main = mainRoot;
    world = main ? main->world : nullptr;
}

// Walks world, mode and current run, returning null as soon as one is absent. Outside a run, the
// methods that use it leave the sortie state alone.
StatsData* UseCase_UseSortie::data() const {
    IGameMode* mode = world ? world->currentMode : nullptr;
    OnePlayData* one = mode ? mode->one() : nullptr;
    return one ? &one->stats : nullptr;
}

void UseCase_UseSortie::Reload() {
    UpdateUI();
}

void UseCase_UseSortie::UpdateUI() {
    ISkillBtn* btn = SortieBtn();
    const StatsData* stats = data();
    if (!btn || !stats || !world) return;
    const bool shown = world->IsAnyUniqueSoldierSortie();
    if (btn->isActive() != shown) btn->SetActive(shown);
    btn->SetOnClick([this] { OnClick(); });
    btn->SetLongTapRepeat(false);
    if (stats->sortieStatus == SkillStatus::InCool) {
        // This frame's time is added for display only; OnUpdate is what advances the stored
        // counter.
        btn->ShowNextUse(static_cast<int32_t>(stats->sortieCoolTime) + ScaledDeltaMillisecs(),
                         kSortieCoolTime, AdsCooling());
        btn->SetInteractable(false);
    } else {
        btn->ShowCanUse();
        btn->SetInteractable(true);
    }
}

// A ready button starts the sortie, while a cooling one opens the popup that offers an ad to
// shorten the wait. Other states ignore the tap.
void UseCase_UseSortie::OnClick() {
    const StatsData* stats = data();
    if (!stats) return;
    if (stats->sortieStatus == SkillStatus::CanUse) {
        UseSortieAsync().Forget();
        return;
    }
    if (stats->sortieStatus != SkillStatus::InCool) return;
    IAdsPopupUI* popup = Screens::Find<IAdsPopupUI>();
    if (!popup) return;
    popup->Setup([this](int32_t i) { return PlayAdsAsync(i); },
                 world ? world->currentMode : nullptr);
    const PlayData* play = Play();
    // Without save data the time passed is -1, the same value that marks an idle ad timer.
    popup->UpdateUI(0, "sortie", MasterText::Get("curtail-sortie-time-msg"),
                    play ? static_cast<int32_t>(play->uniqueSortieMilliSec) : -1,
                    kSortieAdsCoolTime, AdsType::UniqueSoldierSortie);
    popup->UpdateAdsButtonText(actions::Text("shorten_time"));
    popup->Show();
}

// Refills and warps the living unique soldiers one after another, then starts the cooldown if at
// least one was reached.
engine::Task<> UseCase_UseSortie::UseSortieAsync() {
    if (!world) co_return;
    const DungeonArea* area = world->dungeon ? world->dungeon->GetFirstActiveAreaOrLast() : nullptr;
    // Without an area the front stays 0, and the check further down then skips the warp, though HP
    // and SP are still refilled.
    const float front = area ? area->x : 0.0f;
    bool focused = false;
    bool used = false;
    // The living soldiers first, so the waits below cannot change whom the sortie reaches.
    std::vector<UniquePlayerFighter*> soldiers;
    if (world->uniquePlayerPool)
        world->uniquePlayerPool->ForEach([&soldiers](UniquePlayerView& view) {
            if (view.isDead()) return;
            if (auto* f = dynamic_cast<UniquePlayerFighter*>(&view.fighterRef()))
                soldiers.push_back(f);
        });
    UpgradeEffects* effects = Screens::Find<UpgradeEffects>();
    for (UniquePlayerFighter* fighter : soldiers) {
        // Earlier turns of this loop wait, so a soldier who was alive when collected may have died
        // or been switched off by now.
        if (!fighter->isActive || fighter->isDead()) continue;
        if (fighter->param) fighter->SetHp(fighter->param->maxHp());
        if (const IUniqueFighterParams* u = fighter->uParam()) fighter->SetSp(u->maxSp());
        float x = front;
        // The nearer of front and target wins, then the attack range is taken off. With a front of
        // 30, a target at 24 and a range of 3, the soldier lands at 21.
        if (Fighter* target = fighter->CheckNextTarget()) x = std::min(x, target->x);
        if (x > 0.0f) {
            fighter->Warp(x - (fighter->param ? fighter->param->atkRange() : 0.0f));
            // The effect and sound come only after this wait, when the frame's late update has run
            // with the soldier already moved.
            co_await engine::Tasks::Yield(engine::FramePhase::AfterLateUpdate, UseCasesToken(main));
            if (effects) effects->PlayUniqueSoldierWarp(*fighter);
            PlaySE("se/lvup-10");
        }
        // Focus goes to the first soldier reached and is not moved again for the later ones.
        if (!focused) {
            if (effects) effects->Focus(*fighter);
            focused = true;
        }
        used = true;
        // Scaled delay, so the gap between soldiers follows the game speed.
        co_await engine::Tasks::Delay(80, engine::DelayType::Scaled, UseCasesToken(main));
    }
    // With nobody reached, the button stays usable and no cooldown is spent.
    if (!used) co_return;
    // The run is looked up again because the waits above may have outlasted the earlier one.
    if (StatsData* stats = data()) stats->sortieStatus = SkillStatus::InCool;
    IGameMode* mode = world->currentMode;
    if (OnePlayData* one = mode ? mode->one() : nullptr) one->Save(false);
}

engine::Task<> UseCase_UseSortie::PlayAdsAsync(int32_t index) {
    (void)index;
    if (!main) co_return;
    const auto [done, byMagicKey] =
        co_await main->WatchMovieAd(AdsType::UniqueSoldierSortie, AdsCooling());
    if (done) CurtailCoolTime(0, byMagicKey);
}

// Adds one full cooldown to the elapsed time, which brings the counter to its limit. The status is
// left alone: the next OnUpdate sees the limit, resets the counter, makes the button usable and
// saves.
void UseCase_UseSortie::CurtailCoolTime(int32_t index, bool useMagicKey) {
    (void)index;
    StatsData* stats = data();
    if (!stats) return;
    AddClampedMillisecs(stats->sortieCoolTime, kSortieCoolTime);
    // A viewing paid by magic key does not start the ad wait; otherwise 0 starts it from the
    // beginning.
    if (!useMagicKey)
        if (PlayData* play = Play()) play->uniqueSortieMilliSec = 0;
    if (auto* popup = Screens::Find<IAdsPopupUI>()) popup->Hide();
}

// Advances two separate timers: the sortie cooldown on scaled time, and the wait before the next
// ad on unscaled time, which game speed does not affect.
void UseCase_UseSortie::OnUpdate() {
    StatsData* stats = data();
    ISkillBtn* btn = SortieBtn();
    if (stats && stats->sortieStatus == SkillStatus::InCool) {
        AddClampedMillisecs(stats->sortieCoolTime, ScaledDeltaMillisecs());
        if (btn) {
            btn->SetTotal(kSortieCoolTime);
            btn->ShowNextUse(static_cast<int32_t>(stats->sortieCoolTime), kSortieCoolTime,
                             AdsCooling());
            btn->SetInteractable(false);
        }
        if (static_cast<int32_t>(stats->sortieCoolTime) >= kSortieCoolTime) {
            // Any overshoot is dropped. With a limit of 10000, a counter reaching 10006 goes back
            // to 0, so the next cooldown starts at full length.
            stats->sortieCoolTime = 0;
            stats->sortieStatus = SkillStatus::CanUse;
            IGameMode* mode = world ? world->currentMode : nullptr;
            if (OnePlayData* one = mode ? mode->one() : nullptr) one->Save(false);
        }
    } else if (stats && btn) {
        btn->ShowCanUse();
        btn->SetInteractable(true);
    }
    if (btn) btn->OnUpdate();

    PlayData* play = Play();
    if (!play || static_cast<int32_t>(play->uniqueSortieMilliSec) < 0) return;
    AddClampedMillisecs(play->uniqueSortieMilliSec, UnscaledDeltaMillisecs());
    IAdsPopupUI* popup = Screens::Find<IAdsPopupUI>();
    // The popup serves several ad types, so it is touched only while it is showing the sortie
    // offer.
    const bool popupShown = popup && popup->IsShownFor(AdsType::UniqueSoldierSortie);
    if (static_cast<int32_t>(play->uniqueSortieMilliSec) >= kSortieAdsCoolTime) {
        // Must be negative: 0 would start the ad wait over again.
        play->uniqueSortieMilliSec = -1;
        if (popupShown) popup->SetReady();
    } else if (popupShown) {
        popup->UpdateTimeLeft(static_cast<int32_t>(play->uniqueSortieMilliSec), kSortieAdsCoolTime);
    }
}

}  // namespace solvane
