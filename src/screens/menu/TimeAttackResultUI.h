#pragma once
// The end of a time attack: the depth reached, the player's place in the ranking (top
// percentage, ordinal place and total), the time when the run reached the mode's deepest
// depth, the ranking badge and the rewards earned; its help button opens the table of all
// rewards by depth. The time-attack flow fills and shows the result and waits until it is
// closed; unanswered it closes by itself a moment later, so a run nobody watches goes on.
#include <cstdint>
#include <string>
#include <vector>

#include "app/screens/EventScreens.h"
#include "masterdata/types/AcquisitionRouteType.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class ItemIconUI;
class MyButton;
class RewardBase;

// A reward line: icon, name, description.
class TimeAttackResultRowUI : public engine::Behaviour {
public:
    ItemIconUI* iconUI = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* descText = nullptr;

    void UpdateUI(const RewardBase& reward, int32_t value);
};

// A line of the reward table: the depth at which the reward is earned, then the reward.
class TimeAttackRewardRowUI : public TimeAttackResultRowUI {
public:
    engine::Text* reachText = nullptr;

    void UpdateUI(const RewardBase& reward, int32_t value, int32_t depth);
};

class TimeAttackRewardUI : public OverlayUI {
public:
    // Makes a row under `content` (the copy of the template).
    std::function<TimeAttackRewardRowUI*()> makeRow;
    TimeAttackRewardRowUI* rowUI = nullptr;
    engine::Transform* content = nullptr;
    std::vector<TimeAttackRewardRowUI*> rows;

    std::string ScreenName() const override { return "TimeAttackRewardUI"; }
    // One row per row of the route's reward table, in table order; the template stays hidden.
    void UpdateUI(AcquisitionRouteType routeType);
};

class TimeAttackResultUI : public OverlayUI, public ITimeAttackResultUI {
public:
    engine::GameObject* hardModeLabelText = nullptr;
    engine::Text* depthText = nullptr;
    engine::Text* rankingText = nullptr;
    engine::Text* rankingText2 = nullptr;
    engine::Text* rankingText3 = nullptr;
    engine::Image* rankingBadge = nullptr;
    engine::Text* rewardHeaderText = nullptr;
    engine::GameObject* attentionObj = nullptr;
    engine::GameObject* timeObj = nullptr;
    engine::Text* timeText = nullptr;
    std::vector<ItemIconUI*> rewardIcons;
    MyButton* helpButton = nullptr;
    MyButton* closeButton = nullptr;
    TimeAttackRewardUI* rewardTable = nullptr;
    // The confetti over the result, and the badge's burst with its sound.
    engine::ParticleSystem* kamifubuki = nullptr;
    engine::ParticleSystem* particle = nullptr;
    std::string sound = "se/quest-comp";
    bool isClose = false;

    ~TimeAttackResultUI() override;
    std::string ScreenName() const override { return "TimeAttackResultUI"; }

    // The three ranking lines' arguments: the top percentage, the place (an ordinal in
    // English) and the total; "-" thrice without a place or without a total.
    static std::vector<std::string> RankingArgs(int32_t total, int32_t position,
                                                const std::string& language);
    // The deepest depth of the running mode (0 without one).
    static int32_t MaxDepthOfCurrentMode();

    // --- ITimeAttackResultUI ---
    void UpdateUI(const Result& result) override;
    void Show() override;
    bool IsClosed() const override { return isClose || !IsShown(); }

    // What was shown last.
    const Result& shown() const { return shown_; }
    void OnRewardHelpClicked();
    void Close();

protected:
    void OnHidden() override;
    void OnDestroy() override;

private:
    Result shown_;
    UnwatchedAnswer unwatched_;
};

// Builds the result and the reward table hidden under `parent` (the root UI; the scene row
// "TimeAttackResultUI") and registers the result.
TimeAttackResultUI* BuildTimeAttackResultUI(engine::Transform* parent);

}  // namespace solvane
