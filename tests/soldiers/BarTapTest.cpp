// Taps on the bar's figures: what counts as a tap (same figure, less than the threshold
// sideways), what a tap on each kind of figure does, and when touches are not handled at all.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SoldiersFixture.h"
#include "app/Bar.h"
#include "app/screens/BarScreens.h"
#include "app/screens/Screens.h"
#include "app/screens/UpgradeScreens.h"
#include "app/usecases/UseCase_TapBarPlayer.h"
#include "app/usecases/UseCase_ViewBar.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/input/Input.h"
#include "items/RewardManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/UnlockFormingTable.h"
#include "save/BarData.h"

namespace solvane::testing_soldiers {
namespace {

struct TapToasts : UpgradeToasts {
    void Show(const std::string& message, float) override { shown.push_back(message); }
    void ShowMiddle(const std::string& message, float) override { shown.push_back(message); }
    std::vector<std::string> shown;
};

// A formatted text is its key and its numbers, "|"-separated.
struct KeyTexts : IMasterTextSource {
    // Reports any key as found and returns it as its own text, so the checks do not depend on real
    // wording.
    bool TryGet(std::string_view key, std::string& text) const override {
        text = std::string(key);
        return true;
    }
    std::string Format(std::string_view key, const std::vector<TextArg>& args) const override {
        std::string text(key);
        // Arguments other than whole numbers are left out. The key unlock-forming-bar with the
        // number 20 becomes "unlock-forming-bar|20".
        for (const TextArg& a : args)
            if (const auto* n = std::get_if<int64_t>(&a)) text += "|" + std::to_string(*n);
        return text;
    }
};

// Reduced to the id a tap reads. The default of -1 is an empty slot; a test seats a soldier by
// setting id.
struct SlotView : UniqueSoldierViewUI {
    void UpdateUI(UniqueSoldierData&, CharaAnimType) override {}
    void UpdateUI(const IVisualParams&, CharaAnimType, FighterVariationType) override {}
    void SetAlpha(float) override {}
    int32_t uniqueId() const override { return id; }
    int32_t id = -1;
};

// Touches land where the test says: the figure's object under the finger, or nothing.
class ScriptedTaps : public UseCase_TapBarPlayer {
public:
    engine::GameObject* under = nullptr;
    bool overUI = false;

protected:
    engine::GameObject* HitObject(engine::Vector2) const override { return under; }
    bool IsOverUI(int32_t) const override { return overUI; }
};

// The height is fixed, which leaves x as the only distance between two touches.
engine::Touch At(float x, engine::TouchPhase phase) {
    engine::Touch touch;
    touch.position = {x, 300};
    touch.phase = phase;
    return touch;
}

class BarTapTest : public SoldiersTest {
protected:
    void AddRows(MasterManager& m) override {
        // Slot 0 open, 1 by bar level 20, 2 for dia, 3 by a pack.
        const std::vector<std::pair<LockFormingType, int32_t>> slots = {
            {LockFormingType::Unlock, 0},
            {LockFormingType::LockedByBarLevel, 20},
            {LockFormingType::LockedByDia, 500},
            {LockFormingType::LockedByPack, 0}};
        for (std::size_t i = 0; i < slots.size(); ++i) {
            UnlockFormingMaster row;
            row.key = "slot" + std::to_string(i);
            row.rewardId = 708000000 + static_cast<int32_t>(i);
            row.unlockType = slots[i].first;
            row.unlockValue = slots[i].second;
            m.unlockFormingTable.rows.push_back(row);
        }
    }
    void SetUp() override {
        SoldiersTest::SetUp();
        MasterText::SetSource(&texts_);
        // One flag for each row above; the same index also links the bar's slot to its table row.
        manager().Get<BarData>(SaveRecordSlot::bar).isUnlockForming = {true, false, false, false};
        object_ = engine::GameObject::Create("Bar");
        bar_ = object_->AddComponent<Bar>();
        for (int32_t i = 0; i < 4; ++i) {
            BarUniqueSoldierViewUI slot;
            // Points into the fixture's array, so a test can change who sits in a slot after the
            // bar is set up.
            slot.viewUI = &views_[i];
            slot.root = Figure("slot" + std::to_string(i));
            slot.index = i;
            bar_->playerViewUIs.push_back(slot);
        }
        bar_->bartenderUI.root = Figure("bartender");
        bar_->zovovoUI.root = Figure("zovovo");
        // Off the bar, touches are not handled at all, so without this the taps below would do
        // nothing.
        bar_->SetIsVisiting(true);
        taps_.bar = bar_;
        // The three talks go into one list, the soldier's as its id, so a single comparison shows
        // who was addressed and in what order.
        taps_.talkUniqueSoldier = [this](int32_t id) { talks_.push_back(std::to_string(id)); };
        taps_.talkBartender = [this] { talks_.push_back("bartender"); };
        taps_.talkZovovo = [this] { talks_.push_back("zovovo"); };
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(object_);
        // The source is a member of this fixture and dies with it, so the global pointer to it has
        // to be cleared here.
        MasterText::SetSource(nullptr);
        SoldiersTest::TearDown();
    }
    // Parented to the bar's object, so the one DestroyImmediate in TearDown removes the figures as
    // well.
    engine::GameObject* Figure(const std::string& name) {
        engine::GameObject* figure = engine::GameObject::Create(name, object_->transform());
        figure->SetTag("Player");
        return figure;
    }
    // A touch that begins at x 100 on `from` and ends at `endX` on `to`.
    void Swipe(engine::GameObject* from, engine::GameObject* to, float endX) {
        taps_.under = from;
        taps_.HandleTouches({At(100, engine::TouchPhase::Began)});
        // What lies under the finger is switched between the two touches, which lets a swipe begin
        // on one figure and end on another.
        taps_.under = to;
        taps_.HandleTouches({At(endX, engine::TouchPhase::Ended)});
    }
    void Tap(engine::GameObject* figure) { Swipe(figure, figure, 100); }
    engine::GameObject* slot(int i) const {
        return bar_->playerViewUIs[static_cast<std::size_t>(i)].root;
    }

    engine::GameObject* object_ = nullptr;
    Bar* bar_ = nullptr;
    SlotView views_[4];
    ScriptedTaps taps_;
    std::vector<std::string> talks_;
    TapToasts toasts_;
    KeyTexts texts_;
    engine::ScopedService<UpgradeToasts> toastSlot_{&toasts_};
};

// The touch begins at x 100 and the threshold is 100 px in either direction. Ending at 199 or at 1
// is 99 px away and still a tap; ending at 200 is exactly 100 px and no longer one. Ending on the
// bartender talks to neither figure.
TEST_F(BarTapTest, ATapIsLessThanTheThresholdSidewaysOnTheFigureItBeganOn) {
    views_[0].id = 7;
    const struct {
        const char* what;
        float endX;
        bool sameFigure;
        std::vector<std::string> talks;
    } cases[] = {{"99 px to the side", 199, true, {"7"}},
                 {"99 px the other way", 1, true, {"7"}},
                 {"100 px: a drag of the camera", 200, true, {}},
                 {"ended on another figure", 100, false, {}}};
    for (const auto& c : cases) {
        talks_.clear();
        Swipe(slot(0), c.sameFigure ? slot(0) : bar_->bartenderUI.root, c.endX);
        EXPECT_EQ(talks_, c.talks) << c.what;
        // A drag leaves the begun touch in place, so it is cleared by hand before the next case.
        taps_.tapBeginPlayer = nullptr;
    }
}

// The first end, at 250, is 150 px from the start and counts as a drag, but the start at 100 is
// kept. The second end, at 120, is measured from that same start: 20 px, so it is a tap with no
// new touch begun.
TEST_F(BarTapTest, ADragKeepsTheTouchThatBeganSoALaterEndCloseByIsATap) {
    views_[0].id = 7;
    Swipe(slot(0), slot(0), 250);
    EXPECT_TRUE(talks_.empty());
    taps_.HandleTouches({At(120, engine::TouchPhase::Ended)});
    EXPECT_EQ(talks_, std::vector<std::string>{"7"});
}

TEST_F(BarTapTest, EachFigureDoesItsOwnThing) {
    Tap(bar_->bartenderUI.root);
    Tap(bar_->zovovoUI.root);
    EXPECT_EQ(talks_, (std::vector<std::string>{"bartender", "zovovo"}));

    Tap(slot(1));  // locked until bar level 20
    ASSERT_EQ(toasts_.shown.size(), 1u);
    EXPECT_EQ(toasts_.shown[0], "unlock-forming-bar|20");

    // Neither slot has anything to do: one has nobody to talk to, the other is not sold here. The
    // counts below must stay where the earlier taps left them.
    Tap(slot(0));  // open and empty
    Tap(slot(3));  // sold in a pack
    EXPECT_EQ(toasts_.shown.size(), 1u);
    EXPECT_EQ(talks_.size(), 2u);
}

// The tap goes through the bar menu's own slot purchase, so the dia and the slot change together:
// 1000 - 500 = 500, and flag 2 is set.
TEST_F(BarTapTest, ATapOnASlotLockedForDiaBuysIt) {
    RewardManager rewards;
    rewards.Setup();
    play().dia = BigInteger(1000);
    UseCase_ViewBar viewBar;
    // The tap handler keeps a plain pointer to this local, so it has to be tapped while viewBar is
    // in scope.
    taps_._viewBar = &viewBar;
    Tap(slot(2));
    // No confirmation screen is registered: the purchase goes through at once.
    EXPECT_TRUE(manager().Get<BarData>(SaveRecordSlot::bar).isUnlockForming[2]);
    EXPECT_EQ(play().dia, BigInteger(500));
}

// Slot 0 has a soldier, so any tap that got through would be heard as a talk. Each obstacle is
// lifted before the next one is set, which shows that each of the three is enough by itself.
TEST_F(BarTapTest, NoTouchIsHandledWhileTapsAreLockedOffTheBarOrOverTheUI) {
    views_[0].id = 7;
    bar_->LockTap();
    Tap(slot(0));
    bar_->UnlockTap();
    bar_->SetIsVisiting(false);
    Tap(slot(0));
    bar_->SetIsVisiting(true);
    taps_.overUI = true;
    Tap(slot(0));
    EXPECT_TRUE(talks_.empty());
    taps_.overUI = false;

    // A touch that ends on nothing forgets the touch that began.
    taps_.under = slot(0);
    taps_.HandleTouches({At(100, engine::TouchPhase::Began)});
    taps_.under = nullptr;
    taps_.HandleTouches({At(100, engine::TouchPhase::Ended)});
    // Unlike a drag, which keeps its start, an end over nothing drops it, so a later end cannot
    // complete this touch.
    EXPECT_EQ(taps_.tapBeginPlayer, nullptr);
    EXPECT_TRUE(talks_.empty());
}

}  // namespace
}  // namespace solvane::testing_soldiers
