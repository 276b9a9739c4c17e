// Taps on the hero and the soldiers: the strategy popup, its commands, the first-tap pamphlet and
// the revive ad's cool time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/ActionsFixture.h"
#include "app/screens/ActionScreens.h"
#include "app/screens/AdsPopupUI.h"
#include "app/usecases/UseCase_TapPlayer.h"
#include "battle/CharaViews.h"
#include "battle/FighterStrategy.h"
#include "battle/Params.h"
#include "common/game/NullScreens.h"
#include "engine/Time.h"
#include "save/ConfigData.h"

namespace solvane::testing_actions {
namespace {

// Sends injected touches and direct commands to the use case for taps on the player's fighters,
// and checks the popup, the camera, the sounds and the saved flags that result. A touch passes
// through the fixture's frame first and is then handled by OnUpdate, so each phase takes one
// frame. The fake screens are registered as services and record what they are told. The revive
// test instead steps the engine clock and follows the ad's cool time in the saved play data.
class FacingView : public PlayerView {
public:
    void SetViewDirection(float d) override { directions.push_back(d); }
    std::vector<float> directions;
};

// Holds the popup's open state and its last drawing. ClearUI empties the darkened list, so after a
// redraw it names the entries of that drawing alone.
struct Popup : StrategyPopupUI {
    bool IsActive() const override { return active; }
    void Show() override { active = true; }
    void Hide() override { active = false; }
    void ClearUI() override { darkened.clear(); }
    void SetFollowTarget(CharaViewBase* v) override { follow = v; }
    void SetDarken(int i) override { darkened.push_back(i); }
    // The list grows to fit the index, so the commands may be registered in any order; entries not
    // yet set stay empty functions.
    void SetOnClick(int i, int, std::function<void()> f) override {
        if (clicks.size() <= static_cast<std::size_t>(i))
            clicks.resize(static_cast<std::size_t>(i) + 1);
        clicks[static_cast<std::size_t>(i)] = std::move(f);
    }
    bool active = false;
    CharaViewBase* follow = nullptr;
    std::vector<int> darkened;
    std::vector<std::function<void()>> clicks;
};

struct TapHeroPamphlets : ITutorialUI {
    void Setup(const TutorialPamphlet& p) override { keys.push_back(p.key); }
    void Show() override { shown = true; }
    bool IsShown() const override { return shown; }
    bool shown = false;
    std::vector<std::string> keys;
};

// Reports itself as the revive popup through adsType, so that the use case can tell that the open
// ad popup is its own.
struct RevivePopup : fakes::NullAdsPopupUI {
    RevivePopup() { adsType = AdsType::UniqueSoldierRevive; }
    bool IsShown() const override { return shown; }
    void SetReady() override { ++ready; }
    void UpdateTimeLeft(int64_t elapsed, int64_t) override {
        lastElapsed = static_cast<int32_t>(elapsed);
    }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    bool shown = false;
    int ready = 0;
    // -1 marks that no update has arrived, since 0 is a valid elapsed time.
    int32_t lastElapsed = -1;
};

// Puts the hero at x = -2 and a soldier at x = 2, so a touch's x alone decides who is hit. Only
// the hero is marked as the player's own character.
class TapHeroTest : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        FighterStrategyManager::Setup();
        for (FacingView* v : {&hero_, &soldier_}) {
            v->Setup(nullptr);
            v->Rent();
        }
        heroParams_.SetIsYouPlayer(true);
        hero_.fighterRef().param = &heroParams_;
        hero_.fighterRef().SetStrategy(FighterStrategy::Normal);
        soldier_.fighterRef().param = &soldierParams_;
        Target(&hero_, -2, MyLayers::PlayerLayerName, MyTags::Player);
        Target(&soldier_, 2, MyLayers::PlayerLayerName, MyTags::Player);
        useCases_->viewTutorial.Setup(&main_);
        tap_.Setup(&main_);
        tap_.youTutorialPamphlet = &youPamphlet_;
    }
    // Injects one phase, lets a frame deliver it and then runs the use case. A tap therefore needs
    // two calls, Began and Ended.
    void Touch(float x, engine::TouchPhase phase) {
        engine::Input::InjectTouch(0, ScreenAt(x), phase);
        Frame();
        tap_.OnUpdate();
    }

    FacingView hero_, soldier_;
    Params heroParams_, soldierParams_;
    UseCase_TapPlayer tap_;
    TutorialPamphlet youPamphlet_{"tutorial/you"};
    Popup popup_;
    engine::ScopedService<StrategyPopupUI> popupSlot_{&popup_};
    TapHeroPamphlets pamphlets_;
    engine::ScopedService<ITutorialUI> pamphletSlot_{&pamphlets_};
};

// The entries are numbered 0 for escape and 2 for normal, so the darkened entry 2 matches the
// strategy set in SetUp.
TEST_F(TapHeroTest, TwoTapsToggleThePopupAndTheFirstShowsThePamphletOnce) {
    Touch(-2, engine::TouchPhase::Began);
    Touch(-2, engine::TouchPhase::Ended);
    EXPECT_TRUE(popup_.active);
    EXPECT_EQ(popup_.follow, &hero_);
    EXPECT_EQ(popup_.darkened, (std::vector<int>{2})) << "Normal, the current strategy";
    EXPECT_EQ(camera_->target, &hero_) << "the camera focuses the tapped fighter";
    EXPECT_TRUE(play().flag.IsTrue(FlagType::Tutorial_You));
    EXPECT_EQ(pamphlets_.keys, (std::vector<std::string>{"tutorial/you"}));

    // The fake stays shown until it is reset, so this line plays the part of the player closing
    // the pamphlet before the next tap.
    pamphlets_.shown = false;
    Frame();
    Touch(-2, engine::TouchPhase::Began);
    Touch(-2, engine::TouchPhase::Ended);
    EXPECT_FALSE(popup_.active) << "the second tap closes it";
    EXPECT_EQ(pamphlets_.keys.size(), 1u) << "the pamphlet is shown only once";
}

// The finger goes down on the hero and is lifted over the soldier. A tap needs both ends on the
// same fighter, so no popup opens and the camera is not asked to focus.
TEST_F(TapHeroTest, ATouchThatEndsOnAnotherFighterTapsNeither) {
    Touch(-2, engine::TouchPhase::Began);
    engine::Input::InjectTouch(0, ScreenAt(2), engine::TouchPhase::Moved);
    Frame();
    Touch(2, engine::TouchPhase::Ended);
    EXPECT_FALSE(popup_.active);
    EXPECT_EQ(camera_->focused, 0);
}

// Calls the command handler directly, so the result depends on the fighter's strategy, its master
// index and the voice setting, not on touches.
TEST_F(TapHeroTest, StrategyCommandsSoundsAndFacing) {
    Fighter& hero = hero_.fighterRef();
    popup_.active = true;
    tap_.OnStrategyClicked(2, hero);  // Normal again
    EXPECT_FALSE(popup_.active);
    EXPECT_TRUE(feedback_.sounds.empty()) << "the current strategy again is silent";

    tap_.OnStrategyClicked(0, hero);
    EXPECT_EQ(hero.currentStrategy(), FighterStrategy::Escape);
    EXPECT_TRUE(hero_.directions.empty()) << "escaping keeps the facing";
    EXPECT_EQ(feedback_.sounds.back(), "se/click");
    tap_.OnStrategyClicked(1, hero);
    EXPECT_EQ(hero_.directions, (std::vector<float>{1.0f}));

    ConfigData& config = save_->Get<ConfigData>(SaveRecordSlot::config);
    // With this index the hero has a voice for the command, which replaces the click heard above.
    hero.masterIndex = 20;
    feedback_.sounds.clear();
    config.isVoice = false;
    tap_.OnStrategyClicked(2, hero);
    EXPECT_TRUE(feedback_.sounds.empty()) << "voices off: nothing, not even the click";
    // Moves the hero off normal again. Without this step the next command would repeat the current
    // strategy and be silent for that reason.
    tap_.OnStrategyClicked(1, hero);
    feedback_.sounds.clear();
    config.isVoice = true;
    tap_.OnStrategyClicked(2, hero);
    EXPECT_EQ(feedback_.sounds, (std::vector<std::string>{"voice/hime/go"}));
}

// -1 means that no cool time runs; the ad sets it to 0 and it then counts up to 900000 ms, where
// it returns to -1.
TEST_F(TapHeroTest, TheReviveAdCoolTimeRunsOnUnscaledTimeAndEndsReady) {
    RevivePopup popup;
    engine::ScopedService<IAdsPopupUI> slot(&popup);
    tap_.selectedUniquePlayerFighter = &soldier_.fighterRef();
    tap_.CurtailReviveTime(0, true);
    EXPECT_EQ(play().uniqueReviveMilliSec, -1) << "a magic key leaves the cool time alone";
    // The fighter is selected again, so the second call does not rely on the first having kept the
    // selection.
    tap_.selectedUniquePlayerFighter = &soldier_.fighterRef();
    tap_.CurtailReviveTime(0, false);
    EXPECT_EQ(play().uniqueReviveMilliSec, 0);

    popup.shown = true;
    // If scaled time were counted, the cool time would be over after 300 of these steps instead of
    // 900.
    engine::Time::SetTimeScale(3.0f);  // game speed does not shorten it
    for (int second = 0; second < 899; ++second) {
        engine::Runtime::Step(1.0f);
        tap_.OnUpdate();
    }
    EXPECT_EQ(play().uniqueReviveMilliSec, 899000);
    EXPECT_EQ(popup.lastElapsed, 899000);
    EXPECT_EQ(popup.ready, 0);
    engine::Runtime::Step(1.0f);
    tap_.OnUpdate();
    EXPECT_EQ(play().uniqueReviveMilliSec, -1);
    EXPECT_EQ(popup.ready, 1) << "the open popup's button turns ready at once";
    // The time scale is global, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace solvane::testing_actions
