/*
 * Turns values passed in by callers, or read from the current player record, into texts, sprites,
 * gauge fills and active flags on the HUD's elements. Skill buttons switch between locked, usable,
 * waiting and in-use looks, while chest buttons and the goal line look up their own state in the
 * record. The depth lines and the goal line remember what they last showed to decide what to do
 * next. The instruction buttons need ClearUI and SetOnClick before Show, because Show animates
 * only the buttons that are already active.
 */
#include "ui/MainHud.h"

#include <algorithm>
#include <cstddef>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "foundation/TimeSpan.h"
#include "foundation/Utils.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/MainGoalTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/StageTable.h"
#include "modes/IGameMode.h"
#include "save/PlayData.h"
#include "save/SessionData.h"
#include "ui/HudCommon.h"
#include "ui/ToastManager.h"

namespace solvane {

using hud::SetActiveIfDiffers;
using hud::SetText;

void UpperBtnUI::Setup() {
    for (HeaderBtn* b : {config, artifact, mission, playstats, itemEffect, gameOption, debug})
        if (b) b->HideBadge();
}

// --- skill buttons ------------------------------------------------------------------------------

void HudSkillBtn::SetListener(std::function<void()> onClick) {
    if (!button) return;
    // Clearing first keeps one handler per button; without it each new call would add another
    // action to the same tap.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(onClick));
}

void HudSkillBtn::SetLongTapListener(std::function<void()> onLongTap) {
    if (button) button->SetLongTapAction(std::move(onLongTap));
}

void HudSkillBtn::SetFill(float amount) {
    // The clamp covers clocks outside the expected span: 12000 ms left of a 10000 ms total gives
    // 1.2 and is drawn as a full gauge, and a negative remainder as an empty one.
    if (gauge) gauge->SetFillAmount(std::clamp(amount, 0.0f, 1.0f));
}

void HudSkillBtn::UpdateLockUI() {
    SetFill(0);
    SetActiveIfDiffers(lockImage, true);
    SetActiveIfDiffers(timeText, false);
    SetActiveIfDiffers(moveiIconObj, false);
}

void HudSkillBtn::UpdateCanUseUI() {
    SetFill(0);
    SetActiveIfDiffers(lockImage, false);
    SetActiveIfDiffers(timeText, false);
    SetActiveIfDiffers(moveiIconObj, false);
}

void HudSkillBtn::UpdateAutoUI(bool value) {
    SetActiveIfDiffers(autoObj, value);
}

namespace {

std::string SkillLeft(int32_t remaining) {
    // A clock that has reached or passed the goal shows a fixed zero, so a negative span never
    // reaches the formatter.
    if (remaining <= 0) return "00:00";
    return Utils::GetSkillLeftTimeStr(TimeSpan::FromMilliseconds(remaining));
}

// A zero length shows an empty gauge instead of a non-finite fill.
float Ratio(int32_t part, int32_t whole) {
    if (whole == 0) return 0.0f;
    return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

// Only the difference of the two times matters, so callers may pass clock readings or, as
// ShowNextUse does, elapsed and total. The gauge drains while waiting: with totalSecs 10000 and
// 2500 ms left it is a quarter full. SetupTotalSecs must have set the matching length beforehand.
void HudSkillBtn::UpdateNextUse(int32_t currentTime, int32_t goalTime, bool isShowAds) {
    SetActiveIfDiffers(timeText, true);
    SetActiveIfDiffers(lockImage, false);
    const int32_t remaining = goalTime - currentTime;
    SetText(timeText, SkillLeft(remaining));
    SetFill(Ratio(remaining, totalSecs));
    if (gauge) gauge->SetColor(waitColor);
    PlayData* play = hud::CurrentPlay();
    // ShowNextUse passes its adsCooling flag here, so the video mark shows while that flag is
    // false, and regardless of it when the record has the magick key.
    const bool showVideo = !isShowAds || (play && play->hasMagickKey());
    SetActiveIfDiffers(moveiIconObj, showVideo);
}

// Runs the gauge the opposite way to UpdateNextUse: with totalSecs 10000 and 2500 ms left it is
// three quarters full, and it reaches full as the effect ends.
void HudSkillBtn::UpdateInUse(int32_t currentTime, int32_t endTime) {
    SetActiveIfDiffers(timeText, true);
    SetActiveIfDiffers(lockImage, false);
    const int32_t remaining = endTime - currentTime;
    SetText(timeText, SkillLeft(remaining));
    SetFill(1.0f - Ratio(remaining, totalSecs));
    if (gauge) gauge->SetColor(inUseColor);
}

void HudSkillBtn::SetIcon(const std::string& icon) {
    // An empty name or a sprite that fails to load leaves the present icon and its colour in
    // place.
    if (iconImage && !icon.empty())
        if (engine::SpritePtr sprite = SpriteLoader::Load(icon)) {
            iconImage->SetSprite(sprite);
            iconImage->SetColor(engine::Color::white());  // the icon in its own colours
        }
}

void HudSkillBtn::OnUpdate() {
    if (button) button->OnUpdate();
}

// --- chest buttons ------------------------------------------------------------------------------

void RewardBtnUI::Setup(const std::array<std::function<void()>, kChestGroupCount>& onBtn) {
    for (int v = 0; v < kChestGroupCount; ++v) {
        BadgedButton* b = ChestBtn[static_cast<std::size_t>(v)];
        if (!b || !b->btn) continue;
        b->btn->onClick.RemoveAllListeners();
        // A group with an empty callback ends up with no listener, because the old ones are
        // already removed.
        if (onBtn[static_cast<std::size_t>(v)]) b->btn->onClick.AddListener(onBtn[v]);
    }
}

// Without a player record the values become -1 and 0, which the overload below treats as nothing
// held and hides the button.
void RewardBtnUI::UpdateChest(ChestGroupType groupType) {
    PlayData* play = hud::CurrentPlay();
    const int32_t nextType = play ? play->GetNextChestType(groupType) : -1;
    const int32_t newSize = play ? play->GetChestNumberByGroup(groupType) : 0;
    UpdateChest(groupType, nextType, newSize);
}

void RewardBtnUI::UpdateChest(ChestGroupType groupType, int32_t nextType, int32_t newSize) {
    const auto v = static_cast<std::size_t>(groupType);
    // A negative group turns into a huge unsigned value in the cast, so this one comparison
    // rejects both ends of the range.
    if (v >= ChestBtn.size()) return;
    BadgedButton* b = ChestBtn[v];
    if (!b) return;
    engine::GameObject* go = b->gameObject();
    if (nextType == -1 || newSize < 1) {
        SetActiveIfDiffers(go, false);
        return;
    }
    // The button is moved only on the change from hidden to shown; a count going from 2 to 3
    // leaves the order of the row alone.
    if (!go->activeSelf()) {
        go->SetActive(true);
        go->transform()->SetAsLastSibling();
    }
    if (engine::Image* icon = ChestIconUI[v]) {
        const auto& chests = MasterManager::Current().chestSampleTable;
        // A chest kind outside the table keeps the previous icon, while the badge below still gets
        // the new count.
        if (nextType >= 0 && nextType < chests.Count())
            icon->SetSprite(chests.Item(nextType).iconSprite());
    }
    b->UpdateBadge(newSize);
}

void RewardBtnUI::UpdateAll() {
    for (int v = 0; v < kChestGroupCount; ++v) UpdateChest(static_cast<ChestGroupType>(v));
}

// --- main goal ----------------------------------------------------------------------------------

void MainGoalUI::Clear() {
    if (textAnim) SetText(textAnim->text, "");
    // Back at -1, the next goal appears directly through Show instead of replacing an earlier
    // line.
    currentIndex = -1;
}

// Builds the line for the record's current goal and picks the animation from currentIndex, which
// still holds the value of the previous call. A goal found while it is -1 is set and shown at
// once; otherwise the old line is hidden and the new one follows. No goal hides the line. The call
// does not compare goals, so repeating it with the same goal plays the change again.
void MainGoalUI::CheckNewGoal(const IGameMode& currentMode) {
    PlayData* play = hud::CurrentPlay();
    const MainGoalMaster* goal = play ? play->GetCurrentGoal(currentMode) : nullptr;
    // The level is tested first so that the message string is not built when it would not be
    // logged.
    if (engine::Log::Level() <= engine::LogLevel::Info)
        engine::Log::Info("CheckNewGoal: " +
                          (goal ? std::to_string(goal->mainGoalIndex) : std::string("none")));
    if (goal) {
        const int bossDepth = Utils::ToBossDepthFromBossIndex(goal->bossIndex);
        std::string bossKey;
        const StageTable* stages = currentMode.stageTable();
        if (stages) {
            const StageMaster* stage = nullptr;
            // The scan runs through the whole table, so if several stages share the boss index the
            // last of them supplies the boss.
            for (const auto& s : stages->rows)
                if (s.bossIndex == goal->bossIndex) stage = &s;
            if (stage && stage->HasBoss()) bossKey = stage->GetDefaultBossKey();
        }
        const std::string bossName = hud::Localized("monster-name-" + bossKey);
        const std::string line = hud::LocalizedFormat("main-goal-defeat", {bossDepth, bossName});
        if (textAnim) {
            if (currentIndex == -1) {
                SetText(textAnim->text, line);
                textAnim->Show();
            } else {
                textAnim->HideAndNext(line);
            }
        }
    } else if (textAnim) {
        textAnim->Hide();
    }
    const int eventId = currentMode.EventId();
    // Updated last, since the choice between Show and HideAndNext above depends on the old value.
    currentIndex = play ? play->GetCurrentMainGoalIndex(eventId) : -1;
}

// --- depth and time-attack lines
// ------------------------------------------------------------------

void DepthDisplayUI::UpdateUI(int32_t depth) {
    // The cache starts at -1, so a first depth of 0 is still drawn.
    if (depth == cachedMaxDepth) return;
    SetText(textUI, hud::LocalizedFormat("ui-depth", {depth}));
    cachedMaxDepth = depth;
}

void DepthDisplayUI::UpdateCurrentDepth(int32_t current) {
    if (current == cachedCurrentDepth) return;
    SetText(currentUI, hud::LocalizedFormat("ui-current-depth", {current}));
    cachedCurrentDepth = current;
}

void TimeAttackUI::UpdateUI(int32_t endTime, int32_t currentTime) {
    SetText(timeText,
            Utils::GetTimeAttackLeftTimeStr(TimeSpan::FromMilliseconds(endTime - currentTime)));
}

// --- instruction buttons
// --------------------------------------------------------------------------

void SoldierInstUI::Start() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
    gameObject()->SetActive(false);
}

// Following in the late step places the buttons after the target's ordinary per-frame movement,
// which keeps them from trailing it by a frame.
void SoldierInstUI::LateUpdate() {
    if (followTarget) transform()->SetPosition(followTarget->position() + offset);
}

void SoldierInstUI::Show() {
    gameObject()->SetActive(true);
    // A fade still running from Hide is stopped first, or it would keep pulling the alpha down
    // against the new fade.
    fade_.Kill();
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
        fade_ = engine::TweenTo::Fade(canvasGroup, 1, 0.3f);
    }
    for (auto& hop : hops_) hop.Kill();
    hops_.clear();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        MyButton* b = buttons[i];
        if (!b || !b->gameObject()->activeSelf()) continue;
        auto* rect = b->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        engine::Vector2 p = rect->anchoredPosition();
        // A hop stopped midway leaves its button at an odd height, so each one restarts from y =
        // 0.
        rect->SetAnchoredPosition({p.x, 0});
        engine::Sequence seq = engine::Tweens::NewSequence();
        // The delay follows the button's index, not its rank among the active ones. Button 2 waits
        // 0.16 s, rises to 30 by 0.28 s and lands at LandingY(2) = 0 by 0.40 s; an inactive button
        // leaves its time slot empty.
        seq.AppendInterval(static_cast<float>(i) * 0.08f);
        seq.Append(engine::TweenTo::AnchorPosY(rect, 30, 0.12f).SetEase(engine::Ease::OutSine));
        seq.Append(engine::TweenTo::AnchorPosY(rect, LandingY(static_cast<int>(i)), 0.12f)
                       .SetEase(engine::Ease::InSine));
        hops_.push_back(seq);
    }
}

void SoldierInstUI::Hide() {
    if (!gameObject()->activeSelf()) return;
    fade_.Kill();
    if (!canvasGroup) {
        gameObject()->SetActive(false);
        return;
    }
    // The fade can outlast this object, so the callback holds a weak reference and does nothing
    // once the object is gone.
    engine::WeakRef<SoldierInstUI> self = this;
    fade_ = engine::TweenTo::Fade(canvasGroup, 0, 0.12f).OnComplete([self] {
        if (auto* ui = self.get()) ui->gameObject()->SetActive(false);
    });
}

void SoldierInstUI::ClearUI() {
    for (MyButton* b : buttons) SetActiveIfDiffers(b, false);
    for (engine::Image* img : buttonImages)
        if (img) img->SetColor(engine::Color::white());
}

// Activates button i and makes it report its own index when tapped. An index without a button is
// ignored, and a sprite index outside the list, such as -1, keeps the current picture.
void SoldierInstUI::SetOnClick(int i, int spriteIndex, std::function<void(int)> onClick) {
    if (i < 0 || static_cast<std::size_t>(i) >= buttons.size() || !buttons[i]) return;
    SetActiveIfDiffers(buttons[i], true);
    if (static_cast<std::size_t>(i) < buttonImages.size() && buttonImages[i] && spriteIndex >= 0 &&
        static_cast<std::size_t>(spriteIndex) < sprites.size())
        buttonImages[i]->SetSprite(sprites[spriteIndex]);
    buttons[i]->onClick.RemoveAllListeners();
    buttons[i]->onClick.AddListener([onClick = std::move(onClick), i] {
        if (onClick) onClick(i);
    });
}

void SoldierInstUI::SetDarken(int i) {
    if (i >= 0 && static_cast<std::size_t>(i) < buttonImages.size() && buttonImages[i])
        buttonImages[i]->SetColor({0.5f, 0.5f, 0.5f, 1});
}

void SoldierInstUI::SetWhite(int i) {
    if (i >= 0 && static_cast<std::size_t>(i) < buttonImages.size() && buttonImages[i])
        buttonImages[i]->SetColor(engine::Color::white());
}

// --- FastBtn -----------------------------------------------------------------------------

void FastBtn::SetOnClick(std::function<void()> onClick) {
    if (!myButton) return;
    myButton->onClick.RemoveAllListeners();
    myButton->onClick.AddListener([onClick] {
        if (onClick) onClick();
    });
}

void FastBtn::UpdateUI(int speedType) {
    // Recorded even when no sprite exists for the speed and the icon stays as it was.
    shownSpeedType = speedType;
    if (playIcon && speedType >= 0 &&
        static_cast<std::size_t>(speedType) < speedType2sprites.size())
        playIcon->SetSprite(speedType2sprites[static_cast<std::size_t>(speedType)]);
}

void FastBtn::SetVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

void FastBtn::Show() {
    hud::SetActiveIfDiffers(gameObject(), true);
}

void FastBtn::Hide() {
    hud::SetActiveIfDiffers(gameObject(), false);
}

void FastBtn::MoveLocalX() {
    // A second call must not overwrite the remembered place with the shifted one: from x = 100 the
    // button goes to 170, and DefLocalX has to bring it back to 100.
    if (isMoveLocalX) return;
    const engine::Vector3 at = transform()->localPosition();
    defLocalX = at.x;
    defLocalY = at.y;
    transform()->SetLocalPosition({at.x + kMoveX, at.y, 0});
    isMoveLocalX = true;
}

void FastBtn::DefLocalX() {
    if (!isMoveLocalX) return;
    transform()->SetLocalPosition({defLocalX, defLocalY, 0});
    isMoveLocalX = false;
}

}  // namespace solvane
