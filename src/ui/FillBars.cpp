/*
 * Draws gauges and countdown labels by writing texts and fill amounts, skipping widgets that are
 * not assigned. The level gauge works out the start and end levels of a gain, then advances frame
 * by frame in a coroutine, and its finished or tapped-off animation lands on the state ShowFinal
 * computes from the total experience. The countdown part keeps one label per perk and potion, and
 * its container registers itself as the screens' access point to them. Levels are zero-based
 * indices into the required-experience list here, and become one-based only when drawn.
 */
#include "ui/FillBars.h"

#include <algorithm>
#include <cmath>

#include "app/Main.h"
#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "masterdata/BarLevelTable.h"

namespace solvane {

namespace {

constexpr const char* kNoBarValue = "---/---";

void SetBarText(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void SetBarFill(engine::Image* image, float amount) {
    if (image) image->SetFillAmount(amount);
}

// The experience of a level's own gauge; the last level's is its required experience.
std::int64_t LevelSpan(const std::vector<std::int32_t>& required, int level) {
    const auto at = [&](int i) {
        return static_cast<std::int64_t>(required[static_cast<size_t>(i)]);
    };
    // With required {0, 100, 250}, level 0 spans 100 and level 1 spans 150, while level 2 has no
    // successor and uses its own 250. The subtraction is done in 64 bits.
    return level + 1 < static_cast<int>(required.size()) ? at(level + 1) - at(level) : at(level);
}

bool TapEndedThisFrame() {
    // The count is tested first because touch 0 exists only while something touches the screen.
    // Other fingers are ignored.
    return engine::Input::touchCount() > 0 &&
           engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended;
}

}  // namespace

void FillBarUI::UpdateUI(const BigInteger& current) {
    SetBarText(textUI, current.ToReadableString() + "/" + std::to_string(total));
    SetBarFill(fillImage, current.CalcProp(BigInteger(total)));
}

void FillBarUI::UpdateError() {
    SetBarText(textUI, kNoBarValue);
    SetBarFill(fillImage, 1);
}

void FillLevelBarUI::UpdateUI(std::int32_t level, std::int32_t current, std::int32_t total) {
    SetBarText(levelTextUI, std::to_string(level));
    // A zero total would divide by zero below, so it takes the no-value form. The level number is
    // already written by then and stays visible.
    if (total == 0) {
        UpdateError();
        return;
    }
    SetBarText(progressTextUI, std::to_string(current) + "/" + std::to_string(total));
    SetBarFill(fillImage, static_cast<float>(current) / static_cast<float>(total));
}

void FillLevelBarUI::UpdateError() {
    SetBarText(progressTextUI, kNoBarValue);
    SetBarFill(fillImage, 1);
}

void FillLevelBarUI::Show() {
    if (canvasGroup) engine::TweenTo::Fade(canvasGroup, 1, 1);
}

// Only the alpha changes, so the object stays active and Show can fade it back in.
void FillLevelBarUI::HideInstantly() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

// The final state is drawn over the new level's own span: the span of the last frame drawn can
// be a lower level's (after a tap, or when the last step levelled up), which would show more
// experience than the gauge holds.
void FillLevelBarUI::ShowFinal(const std::vector<std::int32_t>& required, std::int64_t totalExp,
                               int newLevel) {
    // With required {0, 100, 250}, a total of 150 and newLevel 1, this draws level 2 with 50/150.
    UpdateUI(newLevel + 1,
             static_cast<std::int32_t>(totalExp - required[static_cast<size_t>(newLevel)]),
             static_cast<std::int32_t>(LevelSpan(required, newLevel)));
}

void FillLevelBarUI::OnLevelUp() {
    if (particle) particle->Play();
    // An empty key means a silent level-up; the particle burst has already played.
    if (sound.empty()) return;
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE(sound);
}

engine::Task<> FillLevelBarUI::PlayLevelUpAsync(std::int32_t curExp, std::int32_t addExp,
                                                const BarLevelTable& table) {
    // This overload is no coroutine itself: the list goes into a by-value parameter, so the
    // running animation does not hold on to the table.
    return PlayLevelUpAsync(curExp, addExp, table.sortedBarLevelMasterIndex2Exp());
}

engine::Task<> FillLevelBarUI::PlayLevelUpAsync(std::int32_t curExp, std::int32_t addExp,
                                                std::vector<std::int32_t> required) {
    const int count = static_cast<int>(required.size());
    // A table without rows has no level to show (a damaged table): the gauge shows no value.
    if (count == 0 || addExp <= 0) {
        if (count == 0 && addExp > 0) UpdateError();
        co_return;
    }
    // Widened before adding, since the sum of two 32-bit amounts may not fit in 32 bits.
    const std::int64_t totalExp = static_cast<std::int64_t>(curExp) + addExp;
    int curLevel = 0;
    int newLevel = 0;
    // Both comparisons leave an exact threshold on the lower level. With required {0, 100, 250},
    // going from 50 to 150 gives levels 0 and 1, but a total of exactly 100 stops at level 0 with
    // a full 100/100 gauge. The early break relies on the list being in ascending order.
    for (int i = 0; i < count; ++i) {
        if (curExp > required[static_cast<size_t>(i)]) curLevel = i;
        if (totalExp <= required[static_cast<size_t>(i)]) break;
        newLevel = i;
    }
    // The coroutine can outlive the bar, so after each wait this reference is checked before any
    // member is touched.
    const engine::WeakRef<FillLevelBarUI> self = this;
    const double needExp = addExp;
    std::int64_t inLevel = curExp - required[static_cast<size_t>(curLevel)];
    std::int64_t left = addExp;
    while (true) {
        if (left == 0) {
            // The gain ran out while the gauge was still below the new level (a level-up step
            // drops its excess): the final state is shown rather than a stale level.
            if (curLevel < newLevel) ShowFinal(required, totalExp, newLevel);
            co_return;
        }
        // The step is the frame's share of the whole gain: 7200 experience at 60 frames a second
        // moves 100 a frame. The lower limit of 1 guarantees progress, so a gain of 10 ends after
        // 10 frames at that rate, well before the full duration. The upper limit keeps left from
        // going negative, and it is at least 1 because zero was handled above.
        const double raw = std::clamp(engine::Time::deltaTime() * needExp / LevelUpDuration, 1.0,
                                      static_cast<double>(left));
        const auto step = static_cast<std::int64_t>(std::nearbyint(raw));
        inLevel += step;
        left -= step;
        const std::int64_t span = LevelSpan(required, curLevel);
        // Resetting to 0 drops what exceeds the span: 95 plus a step of 10 on a span of 100 loses
        // 5. Levels never pass newLevel, whose gauge just keeps filling.
        while (inLevel >= span && curLevel < newLevel) {
            ++curLevel;
            inLevel = 0;
            OnLevelUp();
        }
        if (curLevel >= newLevel && left == 0) {
            ShowFinal(required, totalExp, newLevel);
            co_return;
        }
        UpdateUI(curLevel + 1, static_cast<std::int32_t>(inLevel), static_cast<std::int32_t>(span));
        // Resumed after the frame's input is read, so a tap lifted in this frame is seen.
        co_await engine::Tasks::Yield(engine::FramePhase::AfterUpdate);
        if (!self.get()) co_return;  // the bar went with its screen
        if (TapEndedThisFrame()) {
            ShowFinal(required, totalExp, newLevel);
            co_return;
        }
    }
}

// Show and Hide act only when isActive_ changes, so they can be called every frame. The flag
// starts false, so a Hide before the first Show leaves the object as it is.
void EachItemLeftTimeUI::Show() {
    if (isActive_) return;
    isActive_ = true;
    gameObject()->SetActive(true);
}

void EachItemLeftTimeUI::Hide() {
    if (!isActive_) return;
    isActive_ = false;
    gameObject()->SetActive(false);
}

void EachItemLeftTimeUI::UpdateNoServerTimeUI() {
    SetBarText(textUI, "---");
    // The next count rewrites the text even when its number is the one shown before.
    cachedLeftTime_ = -1;
}

void EachItemLeftTimeUI::UpdateUI(TimeSpan timeSpan) {
    // A countdown that has run past its end is shown as zero, not as a negative time.
    if (timeSpan < TimeSpan::Zero) timeSpan = TimeSpan::Zero;
    const int n = Utils::GetItemLeftTime(timeSpan);
    if (n == cachedLeftTime_) return;
    SetBarText(textUI, Utils::GetItemLeftTimeText(timeSpan));
    cachedLeftTime_ = n;
}

void ItemLeftTimeUI::Awake() {
    // The two roles are claimed separately, and a holder already registered is not replaced.
    if (!Screens::Find<IItemLeftTimeUI>()) Screens::Set<IItemLeftTimeUI>(this);
    if (!Screens::Find<IPerkLeftTimeUI>()) Screens::Set<IPerkLeftTimeUI>(this);
}

void ItemLeftTimeUI::OnDestroy() {
    Screens::Clear<IItemLeftTimeUI>(this);
    Screens::Clear<IPerkLeftTimeUI>(this);
}

// Gives null for an unknown label or an unassigned widget; the perk methods below test for it and
// then do nothing.
EachItemLeftTimeUI* ItemLeftTimeUI::Perk(int label) const {
    if (label == kRemoveAds) return removeAdsUI;
    if (label == kGameSpeedUp) return gameSpeedUpUI;
    return nullptr;
}

// Looks up a potion's label, creating it only when make is set. A negative index is refused before
// the cast, which would turn it into a huge one.
EachItemLeftTimeUI* ItemLeftTimeUI::Potion(int32_t index, bool make) {
    if (index < 0) return nullptr;
    const auto at = static_cast<std::size_t>(index);
    if (at < potions.size() && potions[at]) return potions[at];
    if (!make || !makePotionLabel) return nullptr;
    EachItemLeftTimeUI* label = makePotionLabel(index);
    // Nothing is stored on failure, so the next ShowPotion asks the maker again.
    if (!label) return nullptr;
    // Gaps are filled with null: a first label at index 3 gives four slots, of which 0 to 2 are
    // still empty.
    if (potions.size() <= at) potions.resize(at + 1, nullptr);
    potions[at] = label;
    return label;
}

void ItemLeftTimeUI::ShowPotion(int32_t index, int64_t leftMillisecs) {
    EachItemLeftTimeUI* label = Potion(index, true);
    if (!label) return;
    // The text is written before the label is shown, so it does not appear with an old time.
    label->UpdateUI(TimeSpan::FromMilliseconds(static_cast<double>(leftMillisecs)));
    label->Show();
}

void ItemLeftTimeUI::HidePotion(int32_t index) {
    // Hiding must not create a label for a potion that was never shown, hence make is false.
    if (EachItemLeftTimeUI* label = Potion(index, false)) label->Hide();
}

void ItemLeftTimeUI::Show(int label) {
    if (EachItemLeftTimeUI* each = Perk(label)) each->Show();
}

void ItemLeftTimeUI::Hide(int label) {
    if (EachItemLeftTimeUI* each = Perk(label)) each->Hide();
}

// Changes only the text; visibility is left to Show and Hide.
void ItemLeftTimeUI::UpdateUI(int label, TimeSpan left) {
    if (EachItemLeftTimeUI* each = Perk(label)) each->UpdateUI(left);
}

void ItemLeftTimeUI::UpdateNoServerTimeUI(int label) {
    if (EachItemLeftTimeUI* each = Perk(label)) each->UpdateNoServerTimeUI();
}

}  // namespace solvane
