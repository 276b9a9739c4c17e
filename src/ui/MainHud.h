#pragma once
// The main HUD's elements that have logic of their own: the header buttons, the chest buttons,
// the skill buttons, the main-goal line, the depth lines, the time-attack timer and the
// instruction buttons over the hero. The use cases decide what they show and when; the
// elements only display and report clicks.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/MainParts.h"
#include "app/screens/UpgradeScreens.h"
#include "battle/DepthChecker.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/types/ChestGroupType.h"
#include "ui/Badges.h"
#include "ui/MyButton.h"
#include "ui/TarvoUI.h"

namespace solvane {

class IGameMode;
class MessageAnimation;

inline constexpr int kChestGroupCount = 5;

class HeaderBtn : public SimpleBadgedButton {};

class UpperBtnUI : public TarvoUIBase {
public:
    HeaderBtn* config = nullptr;
    HeaderBtn* artifact = nullptr;
    HeaderBtn* mission = nullptr;
    HeaderBtn* playstats = nullptr;
    HeaderBtn* itemEffect = nullptr;
    HeaderBtn* gameOption = nullptr;
    HeaderBtn* debug = nullptr;

    // Every badge hidden.
    void Setup();
};

// A skill button of the battle HUD; the skill use cases reach it through the upgrades' button
// contract.
class HudSkillBtn : public engine::Behaviour, public ISkillBtn {
public:
    MyButton* button = nullptr;
    engine::Image* iconImage = nullptr;
    engine::Image* lockImage = nullptr;
    engine::Text* timeText = nullptr;
    engine::Image* gauge = nullptr;
    engine::GameObject* moveiIconObj = nullptr;  // the video mark of an ad skip
    engine::GameObject* autoObj = nullptr;
    engine::Color inUseColor{1, 0.8f, 0.2f, 1};
    engine::Color waitColor{0.3f, 0.6f, 1, 1};
    // The full length, in milliseconds, of the wait or effect the gauge shows.
    int32_t totalSecs = 0;

    void SetupTotalSecs(int32_t value) { totalSecs = value; }
    void SetListener(std::function<void()> onClick);
    void SetLongTapListener(std::function<void()> onLongTap);
    void UpdateLockUI();
    void UpdateCanUseUI();
    void UpdateAutoUI(bool value);
    // Battle-clock milliseconds; the remaining time counts down on the text and the gauge.
    void UpdateNextUse(int32_t currentTime, int32_t goalTime, bool isShowAds);
    void UpdateInUse(int32_t currentTime, int32_t endTime);
    // The button's per-frame step (it times long taps).
    void OnUpdate() override;

    // --- the skill use cases' contract ---
    void SetIcon(const std::string& icon) override;
    void SetOnClick(std::function<void()> onClick) override { SetListener(std::move(onClick)); }
    void SetOnLongTap(std::function<void()> onLongTap) override {
        SetLongTapListener(std::move(onLongTap));
    }
    void SetAutoMark(bool on) override { UpdateAutoUI(on); }
    bool isActive() const override { return gameObject()->activeSelf(); }
    void SetActive(bool active) override { gameObject()->SetActive(active); }
    void SetTotal(int64_t total) override { SetupTotalSecs(static_cast<int32_t>(total)); }
    void ShowLocked() override { UpdateLockUI(); }
    void ShowCanUse() override { UpdateCanUseUI(); }
    void ShowUse(int64_t elapsed, int64_t total) override {
        UpdateInUse(static_cast<int32_t>(elapsed), static_cast<int32_t>(total));
    }
    void ShowNextUse(int64_t elapsed, int64_t total, bool adsCooling) override {
        UpdateNextUse(static_cast<int32_t>(elapsed), static_cast<int32_t>(total), adsCooling);
    }
    void SetInteractable(bool on) override {
        if (button) button->SetInteractable(on);
    }
    // The button times its long taps itself; no repeat to switch.
    void SetLongTapRepeat(bool) override {}

private:
    void SetFill(float amount);
};

// The game-speed button of the upper HUD: its icon by speed (normal, fast, super fast, stop),
// its click, and a shift 70 units to the right while an event uses the normal speed-up. It is
// not drawn yet, so it offers no tap-guide target.
class FastBtn : public TarvoUIBase, public IFastBtn {
public:
    static constexpr float kMoveX = 70;

    engine::Image* playIcon = nullptr;
    MyButton* myButton = nullptr;
    std::vector<engine::SpritePtr> speedType2sprites;
    float defLocalX = 0;
    float defLocalY = 0;
    bool isMoveLocalX = false;
    // The speed whose icon is shown.
    int shownSpeedType = 0;

    void SetOnClick(std::function<void()> onClick) override;
    void UpdateUI(int speedType) override;
    void SetVisible(bool visible) override;
    void Show();
    void Hide();
    // Once until the next DefLocalX: remembers the place and moves right by kMoveX.
    void MoveLocalX() override;
    // Back to the remembered place; nothing when not moved.
    void DefLocalX() override;
};

class UpperUI : public TarvoUIGroup {
public:
    FastBtn* fastBtn = nullptr;
    HudSkillBtn* sortieBtn = nullptr;
};

class RewardBtnUI : public TarvoUIBase {
public:
    // Indexed by chest group.
    std::array<BadgedButton*, kChestGroupCount> ChestBtn{};
    std::array<engine::Image*, kChestGroupCount> ChestIconUI{};

    void Setup(const std::array<std::function<void()>, kChestGroupCount>& onBtn);
    // From the player record: the group's first held chest kind and its count.
    void UpdateChest(ChestGroupType groupType);
    // A hidden group that comes back goes to the end of the row.
    void UpdateChest(ChestGroupType groupType, int32_t nextType, int32_t newSize);
    void UpdateAll();
};

class HudSkillPanel : public TarvoUIBase, public ISkillPanel {
public:
    std::vector<HudSkillBtn*> btns;  // in skill-table order
    HudSkillBtn* sortie = nullptr;

    ISkillBtn* btn(int32_t index) override {
        return index >= 0 && static_cast<std::size_t>(index) < btns.size() ? btns[index] : nullptr;
    }
    ISkillBtn* sortieBtn() override { return sortie; }
};

class MainGoalUI : public TarvoUIBase {
public:
    MessageAnimation* textAnim = nullptr;
    int32_t currentIndex = -1;  // -1: no goal line shown yet

    void Clear();
    void CheckNewGoal(const IGameMode& currentMode);
};

class DepthDisplayUI : public TarvoUIBase, public IDepthDisplay {
public:
    engine::Text* currentUI = nullptr;
    engine::Text* textUI = nullptr;
    int32_t cachedMaxDepth = -1;
    int32_t cachedCurrentDepth = -1;

    // Each re-renders only when its number changed: the depth checker calls them often.
    void UpdateUI(int32_t depth) override;
    void UpdateCurrentDepth(int32_t current) override;
};

class TimeAttackUI : public TarvoUIBase {
public:
    engine::Text* timeText = nullptr;

    void UpdateUI(int32_t endTime, int32_t currentTime);
    void ShowUI() { Activate(); }
    void HideUI() { Deactivate(); }
};

// The instruction buttons that pop up over the hero in an arc.
class SoldierInstUI : public engine::Behaviour {
public:
    engine::CanvasGroup* canvasGroup = nullptr;
    std::vector<MyButton*> buttons;
    std::vector<engine::Image*> buttonImages;  // one per button
    std::vector<engine::SpritePtr> sprites;
    engine::Transform* followTarget = nullptr;
    engine::Vector3 offset{};

    void SetTarget(engine::Transform* target) { followTarget = target; }
    void ClearUI();
    void Show();
    void Hide();
    void SetOnClick(int i, int spriteIndex, std::function<void(int)> onClick);
    void SetDarken(int i);
    void SetWhite(int i);
    // Where button i lands: 0, 20, 0, -60 for the first four (an arc).
    static float LandingY(int i) { return 20.0f - static_cast<float>((i - 1) * (i - 1)) * 20.0f; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    std::vector<engine::Tween> hops_;
    engine::Tween fade_;
};

}  // namespace solvane
