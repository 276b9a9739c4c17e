#pragma once
// An event's leaderboard: a period ranking (daily or weekly, with the rewards of each rank) and a
// total ranking, as two tabs over one column of at most 100 rows, and the player's own rank, score
// and reward under it with the time left until the period ranking resets. The rows are made once;
// showing a ranking only fills, shows and hides them.
//
// Layout (own layer over the event page, 720 x 1280):
// | object                      | kind    | parent            | place             | size      |
// | EventRankingUI              | shade   | layer             | fills the screen  | 720 x 1280|
// | EventRankingArea            | panel   | EventRankingUI    | centre            | 660 x 1080|
// | EventRankingHeader          | text    | area              | top               | 600 x 56  |
// | EventRankingTabShort, ..Total | tabs  | area              | under the header  | 300 x 56  |
// | EventRankingList(Viewport/Content) | scroll | area         | middle            | 620 x 640 |
// | EventRankingRow<i>          | row     | content           | 70 apart          | 600 x 64  |
// | EventRankingOwn             | panel   | area              | under the list    | 620 x 150 |
// | EventRankingClose           | button  | area              | bottom            | 240 x 70  |
// A row: rank, name, score and the reward strip (or the no-reward text) from left to right.
//
// Scripted play presses "ranking_tab_weekly" (the period tab), "ranking_tab_total" and
// "ranking_close" while it is shown; unanswered, it closes by itself a few frames after opening
// unless a player at the window is there to close it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/screens/EventScreens.h"
#include "engine/Behaviour.h"
#include "engine/Template.h"
#include "foundation/DateTime.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class HorizontalRewardsUI;
class MyButton;
class MyToggleGroup;
struct RankingReward;

// The time left until the period ranking resets.
class EventLeftTime : public engine::Behaviour {
public:
    engine::Text* leftTimeTextUI = nullptr;

    // Days, hours and minutes from the server's time to `resetTime`; "--" for each without
    // either.
    void UpdateEventLeftTime(const std::optional<DateTime>& resetTime);
};

// The player's own line of a ranking.
class EventYourScoreAreaUI : public engine::Behaviour {
public:
    engine::Text* rankTextUI = nullptr;
    engine::Text* scoreTextUI = nullptr;
    engine::Text* rewardTextUI = nullptr;
    EventLeftTime* leftTimeUI = nullptr;
    HorizontalRewardsUI* rewardsUI = nullptr;
    std::optional<DateTime> resetTime;

    // `entry` is the player's place on the board (none: not on it); rewards only for the
    // period ranking.
    void UpdateUI(const GameEventMaster& master, const LeaderboardEntry* entry,
                  std::optional<DateTime> reset, bool weekly);
};

class EventRankingRowUI : public engine::Behaviour {
public:
    engine::Text* rankText = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* scoreText = nullptr;
    engine::Text* rewardText = nullptr;
    HorizontalRewardsUI* rewardsUI = nullptr;

    // `nameText` is markup already: a typed name reaches it escaped.
    void UpdateUI(const std::string& rank, const std::string& name, const std::string& score,
                  bool isSelf, const RankingReward* rankReward);
    // The player's own row in yellow.
    static std::string ChangeSelfColor(bool isSelf, const std::string& str);
};

class EventRankingUI : public OverlayUI, public IEventRankingUI {
public:
    static constexpr int kRowCount = 100;

    // --- scene data ---
    engine::Template rowTemplate;
    MyToggleGroup* toggleGroup = nullptr;
    EventYourScoreAreaUI* yourRankAreaUI = nullptr;
    engine::Transform* content = nullptr;
    engine::Text* headerTextUI = nullptr;
    engine::Text* shortRankingText = nullptr;
    MyButton* shortRankingToggle = nullptr;
    MyButton* closeBtn = nullptr;
    std::vector<EventRankingRowUI*> rows;
    bool answerWhenNobodyCan = true;

    // The slot is cleared however the screen goes (also without ever having woken).
    ~EventRankingUI() override;

    std::string ScreenName() const override { return "EventRankingUI"; }

    // Makes the 100 rows under `content` (what stood there before goes) from the row template.
    void Setup();
    // How many rows are shown.
    int ShownRowCount() const;

    // --- IEventRankingUI ---
    void SetTabCallback(std::function<void(int)> onTab) override;
    void SelectTabWithoutNotify(int tab) override;
    void UpdateUI(const GameEventMaster& master, const std::vector<LeaderboardEntry>& rankingList,
                  bool weekly) override;
    void UpdateYourRankArea(const GameEventMaster& master, const LeaderboardEntry* yourEntry,
                            std::optional<DateTime> resetTime, bool weekly) override;
    engine::Task<> ShowAsync() override;

    void OnHidden() override;

protected:
    void OnDestroy() override;

private:
    void Offer();
    UnwatchedAnswer unwatched_;
};

// Builds the screen hidden under `parent` (the root UI; the scene row "EventRankingUI"), makes
// its rows and registers it.
EventRankingUI* BuildEventRankingUI(engine::Transform* parent);

}  // namespace solvane
