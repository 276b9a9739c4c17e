// The bar's present screens over the soldiers' fixture: the count the popup starts at and what
// one item does, the limits of items per soldier and of the status's level with the count they
// still allow, a status item followed by an ability item, the life-span text, the list's cells
// reused across item kinds and the close sending -1.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SoldiersFixture.h"
#include "app/screens/Screens.h"
#include "common/WidgetDriver.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterText.h"
#include "masterdata/UniqueSoldierInheritanceTables.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "screens/units/PresentUIs.h"
#include "soldiers/UniqueLevelLogic.h"
#include "ui/DetailIcons.h"
#include "ui/InputWidgets.h"
#include "ui/LoopScrollUI.h"
#include "ui/MyButton.h"

namespace solvane::testing_soldiers {
namespace {

using testing::WidgetDriver;

// Drives the item list and the confirm popup, both built on one canvas, with a saved soldier as
// the receiver. A test sets what the soldier has already received or reached, opens the popup for
// an item with a held count, changes the number and reads the button, the warning and the texts.
// Pressing the present ends in the callback from SetUp, which writes the item and its count into
// given_. The texts come from a keyed source, so expectations compare message keys and arguments
// instead of wording. Received counts and levels must be set before the popup is opened or its
// number changed, as the limits are judged then.
constexpr int32_t kPresentHpItemId = 305000001;
constexpr int32_t kPresentLifeItemId = 305000013;
constexpr int32_t kPresentAbilityItemId = 306000001;

// Texts as "key|arg|arg", so a test reads which message was written with what.
struct KeyedTexts : IMasterTextSource {
    // Any key is found and is its own text, so names and messages do not depend on a language
    // table.
    bool TryGet(std::string_view key, std::string& text) const override {
        text = std::string(key);
        return true;
    }
    // A key with the argument 10 becomes key|10, and without arguments the key stands alone.
    std::string Format(std::string_view key, const std::vector<TextArg>& args) const override {
        std::string out(key);
        for (const TextArg& a : args) {
            out += "|";
            // An argument holds one type at a time, so the types are tried in turn. Fractions are
            // cut off by the cast, which makes a float of 10.0 read as 10.
            if (const auto* s = std::get_if<std::string>(&a))
                out += *s;
            else if (const auto* i = std::get_if<int64_t>(&a))
                out += std::to_string(*i);
            else if (const auto* f = std::get_if<float>(&a))
                out += std::to_string(static_cast<int>(*f));
            else if (const auto* d = std::get_if<double>(&a))
                out += std::to_string(static_cast<int>(*d));
        }
        return out;
    }
};

class PresentScreensTest : public SoldiersTest {
protected:
    void AddRows(MasterManager& m) override {
        UniqueSoldierInheritanceStatusMaster hp;
        hp.key = "hp";
        hp.rewardId = kPresentHpItemId;
        hp.rewardType = RewardType::UniqueSoldierInheritanceStatus;
        hp.type = InheritanceType::Hp;
        m.uniqueSoldierInheritanceStatus.rows.push_back(hp);
        // Copied from the hp row to keep its reward type; only the key, the id and the inheritance
        // type differ.
        UniqueSoldierInheritanceStatusMaster life = hp;
        life.key = "life";
        life.rewardId = kPresentLifeItemId;
        life.type = InheritanceType::LifeSpan;
        m.uniqueSoldierInheritanceStatus.rows.push_back(life);
        // The ability item teaches the first unique ability.
        UniqueSoldierInheritanceAbilityMaster teach;
        teach.key = "teach";
        teach.rewardId = kPresentAbilityItemId;
        teach.rewardType = RewardType::UniqueSoldierInheritanceAbility;
        // The target is read from the ability table's first row, so that table must be filled
        // before this runs.
        teach.targetAbilityId = m.uniqueSoldierAbilityTable.rows.front().rewardId;
        m.uniqueSoldierInheritanceAbility.Add(teach);
    }
    void SetUp() override {
        SoldiersTest::SetUp();
        // The earlier source is kept for TearDown, because texts_ ends with the fixture and must
        // not remain installed.
        previousTexts_ = MasterText::Source();
        MasterText::SetSource(&texts_);
        engine::Screen::SetResolution(720, 1280, false);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas_ = engine::GameObject::Create("SolvaneUI");
        // The canvas has the size of the screen set above, 720 by 1280.
        canvas_->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
        canvas_->AddComponent<engine::Canvas>();
        list_ = BuildInheritanceItemListUI(canvas_->transform());
        confirm_ = BuildPresentConfirmUI(canvas_->transform());
        // Building a screen also registers it under its interface, and TearDown checks that
        // destroying the canvas removes both again.
        ASSERT_EQ(Screens::Find<IInheritanceItemListUI>(), list_);
        ASSERT_EQ(Screens::Find<IPresentConfirmUI>(), confirm_);
        // One entry per confirmed present, written as the reward id, a space, an x and the count.
        confirm_->Setup([this](const RewardBase& row, int32_t n) {
            given_.push_back(std::to_string(row.rewardId) + " x" + std::to_string(n));
        });
        UniqueSoldierData soldier(-1);
        soldier.SetMaster(Master(0));
        soldier.lifeSpan = 40;
        soldier.SetAge(BigInteger(20));
        // The index hands out the real id when it adds the soldier; the -1 above is only there
        // until then.
        const int32_t id = index().AddUniqueSoldierAndSave(soldier).UniqueId();
        // soldier_ points at the index's own record rather than the local copy, which ends with
        // SetUp. Tests change levels and received counts through this pointer.
        ASSERT_TRUE(index().TryLoadSoldierData(id, soldier_));
    }
    void TearDown() override {
        // Destroyed at once rather than at the end of a frame, so the lookups right below already
        // find nothing.
        engine::Object::DestroyImmediate(canvas_);
        EXPECT_EQ(Screens::Find<IInheritanceItemListUI>(), nullptr);
        EXPECT_EQ(Screens::Find<IPresentConfirmUI>(), nullptr);
        MasterText::SetSource(previousTexts_);
        SoldiersTest::TearDown();
    }
    UniqueSoldierIndexData& index() {
        return manager().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    }
    // The lookup's result is dereferenced directly, so the id must belong to a row in the master,
    // such as the three added above.
    const RewardBase& Row(int32_t rewardId) { return *master().FindRewardById(rewardId); }
    // Opens the popup as the present flow does: at 1 when any is held.
    void Open(int32_t rewardId, int64_t held) {
        // With nothing held the popup starts at 0, because there is not even one item to give.
        confirm_->UpdateUI(Row(rewardId), held, held > 0 ? 1 : 0, *soldier_);
        confirm_->Show();
        // Frames pass before a test reads the popup, so that it is looked at after its own updates
        // have run.
        ui_.Frames(2);
    }
    int Count() const { return confirm_->numberInputUI->GetValue(); }
    bool CanPresent() const { return confirm_->presentButton->interactable(); }
    // Whether a warning stands is read from the object's active state, not from its text, which
    // may remain from an earlier count.
    bool Warned() const { return confirm_->anotationText->gameObject()->activeSelf(); }
    std::string Warning() const { return confirm_->anotationText->text(); }
    std::string After() const { return confirm_->afterStatusNumText->text(); }

    KeyedTexts texts_;
    const IMasterTextSource* previousTexts_ = nullptr;
    engine::GameObject* canvas_ = nullptr;
    InheritanceItemListUI* list_ = nullptr;
    PresentConfirmUI* confirm_ = nullptr;
    UniqueSoldierData* soldier_ = nullptr;
    std::vector<std::string> given_;
    WidgetDriver ui_;
};

TEST_F(PresentScreensTest, AnItemHeldOnceStartsAtOneShowsOneItemsEffectAndZeroDisablesThePresent) {
    const BattleStatusType hp = BattleStatusType::Hp;
    Open(kPresentHpItemId, 1);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(confirm_->numberInputUI->MaxValue(), 1);
    EXPECT_TRUE(CanPresent());
    EXPECT_FALSE(Warned());
    const float total = soldier_->uniqueStatus.GetTotalLevel(hp);
    // The size of one item's step depends on the initial level and on the level already gained
    // through items, so it is asked of the same logic rather than written as a number.
    const float one = UniqueLevelLogic::CalcBasicStatusLevelUpByInheritance(
        hp, soldier_->uniqueStatus.GetInitialLevel(hp),
        soldier_->uniqueStatus.GetInheritanceLevel(hp));
    ASSERT_GT(one, 0.0f);
    // The expected text is the status value at the present total level plus one step, passed
    // through the same formatting as the display.
    EXPECT_EQ(After(), UniqueLevelLogic::GetStatusString(
                           hp, BigInteger(static_cast<double>(
                                   UniqueLevelLogic::CalcBasicStatusValue(hp, total + one)))));
    // Guards against a step so small that both sides would print alike, which would make the
    // comparison above prove nothing.
    EXPECT_NE(After(), confirm_->beforeStatusNumText->text());
    // The after text stands beside the before text.
    EXPECT_FLOAT_EQ(confirm_->afterStatusNumText->gameObject()
                        ->GetComponent<engine::RectTransform>()
                        ->anchoredPosition()
                        .x,
                    PresentConfirmUI::kAfterTextXWithBefore);
    // ... and to the right of the after rank, so the two values never overlap (both texts and
    // the ranks stand left-anchored in the diff row; the after text within its own place).
    const auto rectOf = [](engine::Component* c) {
        return c->gameObject()->GetComponent<engine::RectTransform>();
    };
    const engine::RectTransform* afterText = rectOf(confirm_->afterStatusNumText);
    const auto* afterPlace =
        afterText->transform()->parent()->gameObject()->GetComponent<engine::RectTransform>();
    const engine::RectTransform* afterRank = rectOf(confirm_->afterRankUI);
    const engine::RectTransform* beforeText = rectOf(confirm_->beforeStatusNumText);
    // The text's position is relative to its parent, so the parent's offset is added before it is
    // compared with the rank, which stands in the row itself.
    const float afterLeft = afterPlace->anchoredPosition().x + afterText->anchoredPosition().x;
    // The rank's right edge is its left position plus its width, and the text may start there but
    // not before it.
    EXPECT_GE(afterLeft, afterRank->anchoredPosition().x + afterRank->sizeDelta().x);
    EXPECT_GT(afterRank->anchoredPosition().x,
              beforeText->anchoredPosition().x + beforeText->sizeDelta().x);
    // From 1 down to 0: the present is off, yet no warning appears, since no limit has been
    // passed.
    confirm_->numberInputUI->OnClickMinusBtn();
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(CanPresent());
    EXPECT_FALSE(Warned());
    // Below zero it stays at zero.
    confirm_->numberInputUI->OnClickMinusBtn();
    EXPECT_EQ(Count(), 0);
    // Two presses from 0 would reach 2, but with one item held the input stops at 1.
    confirm_->numberInputUI->OnClickPlusBtn();
    confirm_->numberInputUI->OnClickPlusBtn();
    EXPECT_EQ(Count(), 1) << "no more than held";
    PressIfShown(confirm_->presentButton);
    EXPECT_EQ(given_, std::vector<std::string>{std::to_string(kPresentHpItemId) + " x1"});
    // Nothing held: the popup opens at 0 with the present off.
    Open(kPresentHpItemId, 0);
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(CanPresent());
}

TEST_F(PresentScreensTest, TheItemLimitPerSoldierDisablesThePresentAndNamesTheCountLeft) {
    struct Case {
        int32_t received, held, count;
        bool canPresent;
        const char* most;  // the count the warning names; empty without one
    };
    // The limit is 100 items per soldier and may be reached exactly. With 98 received, 2 more fit;
    // with 99, a count of 2 is refused and the warning names 1; with 100, even one is refused and
    // it names 0.
    const Case cases[] = {
        {0, 5, 2, true, ""},  {98, 5, 2, true, ""},    {99, 5, 2, false, "1"},
        {99, 5, 1, true, ""}, {100, 5, 1, false, "0"},
    };
    const std::string name = Row(kPresentLifeItemId).name();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.received) + " received, count " + std::to_string(c.count));
        // The received count is written straight into the soldier's record, in place of giving
        // that many items.
        soldier_->receivedItemSize[CryptoInt(kPresentLifeItemId)] = CryptoInt(c.received);
        Open(kPresentLifeItemId, c.held);
        // The change is sent to the popup directly, so what is tested is its own limit and not the
        // input's maximum.
        confirm_->OnChangePresentNum(c.count);
        EXPECT_EQ(CanPresent(), c.canPresent);
        // The warning is expected exactly when the case names a count, so an empty string also
        // checks that none is left from the case before.
        EXPECT_EQ(Warned(), *c.most != '\0');
        if (*c.most) {
            EXPECT_EQ(Warning(), "max-inheritance-item-msg|" + name + "|" + c.most);
        }
    }
}

TEST_F(PresentScreensTest, NearTheStatusMaximumTheWarningNamesTheItemsThatStillFit) {
    const BattleStatusType hp = BattleStatusType::Hp;
    const float max = UniqueLevelLogic::GetMaxBasicStatusLevel(hp);
    const float initial = soldier_->uniqueStatus.GetInitialLevel(hp);
    const float step = UniqueLevelLogic::CalcBasicStatusLevelUpByInheritance(
        hp, initial, soldier_->uniqueStatus.GetInheritanceLevel(hp));
    // A few items below the maximum: the trained level rises, which leaves the items' steps as
    // they are.
    const float lift = max - soldier_->uniqueStatus.GetTotalLevel(hp) - 3.5f * step;
    ASSERT_GT(lift, 0.0f);
    soldier_->uniqueStatus.AddLevel(hp, lift);
    // How many still fit, item by item from the level reached.
    int expected = 0;
    // The items are added one at a time because a step is worked out from the inheritance level
    // reached so far, which rises with each item. Dividing the room by the first step could
    // therefore give a wrong count.
    for (float level = soldier_->uniqueStatus.GetTotalLevel(hp),
               inheritance = soldier_->uniqueStatus.GetInheritanceLevel(hp);
         ; ++expected) {
        const float next =
            UniqueLevelLogic::CalcBasicStatusLevelUpByInheritance(hp, initial, inheritance);
        // Landing exactly on the maximum still fits; only going above it ends the count.
        if (level + next > max) break;
        level += next;
        inheritance += next;
    }
    ASSERT_GE(expected, 1);
    // Fewer than ten must fit, or the count of 10 tried below would not pass the limit.
    ASSERT_LT(expected, 10);
    // Twenty are held and none received yet, so neither the stock nor the limit of 100 can refuse
    // the 10; only the status maximum can.
    Open(kPresentHpItemId, 20);
    confirm_->OnChangePresentNum(10);
    EXPECT_FALSE(CanPresent());
    ASSERT_TRUE(Warned());
    const std::string prefix = "max-inheritance-item-msg|" + Row(kPresentHpItemId).name() + "|";
    EXPECT_EQ(Warning(), prefix + std::to_string(expected));
    const int fits = expected;
    // The count named by the warning is accepted and one more is refused, which pins the boundary
    // from both sides.
    confirm_->OnChangePresentNum(fits);
    EXPECT_TRUE(CanPresent()) << "the count named fits";
    EXPECT_FALSE(Warned());
    confirm_->OnChangePresentNum(fits + 1);
    EXPECT_FALSE(CanPresent());
    // Both limits: the smaller count left wins.
    soldier_->receivedItemSize[CryptoInt(kPresentHpItemId)] = CryptoInt(99);
    // With 99 received only one more item may be given, while the status has room for at least
    // one, so the warning names 1.
    confirm_->OnChangePresentNum(10);
    EXPECT_EQ(Warning(), prefix + "1");
}

TEST_F(PresentScreensTest, AnAbilityItemAfterAStatusItemShowsNoStaleWarningAndCanBeGiven) {
    // The limit is already reached, so the popup warns as soon as it opens at 1.
    soldier_->receivedItemSize[CryptoInt(kPresentHpItemId)] = CryptoInt(100);
    Open(kPresentHpItemId, 3);
    ASSERT_TRUE(Warned());
    EXPECT_EQ(confirm_->currentBattleStatusType, static_cast<int32_t>(BattleStatusType::Hp));
    // The popup is hidden and opened again as the same object, so whatever the status item left in
    // its fields would still be there.
    confirm_->Hide();
    Open(kPresentAbilityItemId, 1);
    EXPECT_FALSE(Warned());
    EXPECT_TRUE(CanPresent());
    // An ability item belongs to no battle status, for which the field holds -1, and the
    // inheritance type goes back to None.
    EXPECT_EQ(confirm_->currentBattleStatusType, -1);
    EXPECT_EQ(confirm_->currentInheritanceType, InheritanceType::None);
    EXPECT_TRUE(confirm_->msgText->gameObject()->activeSelf());
    EXPECT_FALSE(confirm_->statusDiffObj->activeSelf());
    // An ability item has no number to choose, so the count stays at the 1 the popup was opened
    // with, and that is what the press gives.
    EXPECT_FALSE(confirm_->numberInputUI->gameObject()->activeSelf());
    // The master lookup returns the common reward type, and the taught ability's name is only on
    // the ability row.
    const auto* teach =
        dynamic_cast<const UniqueSoldierInheritanceAbilityMaster*>(&Row(kPresentAbilityItemId));
    ASSERT_NE(teach, nullptr);
    EXPECT_EQ(confirm_->msgText->text(), "acquire-inheritance-item-ability|" + soldier_->Name() +
                                             "|" + teach->TargetAbilityName());
    PressIfShown(confirm_->presentButton);
    EXPECT_EQ(given_, std::vector<std::string>{std::to_string(kPresentAbilityItemId) + " x1"});
}

TEST_F(PresentScreensTest, OneLifeSpanItemShowsTenWithoutTheBeforeText) {
    Open(kPresentLifeItemId, 4);
    // One item adds 10 to the life span. The text names the gain, not the soldier's resulting
    // span, so three items read 30.
    EXPECT_EQ(After(), "inheritance-lifespan-up|10");
    EXPECT_TRUE(confirm_->parameterIconUI->gameObject()->activeSelf());
    EXPECT_FALSE(confirm_->battleStatusIconUI->gameObject()->activeSelf());
    EXPECT_FALSE(confirm_->beforeStatusNumText->gameObject()->activeSelf());
    EXPECT_FALSE(confirm_->arrowObj->activeSelf());
    // With the before text and the arrow gone, the after text takes its other position instead of
    // leaving their gap.
    EXPECT_FLOAT_EQ(confirm_->afterStatusNumText->gameObject()
                        ->GetComponent<engine::RectTransform>()
                        ->anchoredPosition()
                        .x,
                    PresentConfirmUI::kAfterTextXAlone);
    confirm_->OnChangePresentNum(3);
    EXPECT_EQ(After(), "inheritance-lifespan-up|30");
}

TEST_F(PresentScreensTest, CellsHideEmptyEntriesShowTheStatusIconAfterReuseAndCloseSendsMinusOne) {
    std::vector<int32_t> closed;
    std::vector<std::string> clicked;
    // Both callbacks write into locals of this test, so they may only be called while it runs.
    list_->Setup(
        [&](const RewardBase& row, int64_t held) {
            clicked.push_back(std::to_string(row.rewardId) + " x" + std::to_string(held));
        },
        [&](int32_t id) { closed.push_back(id); });
    // Collects the cells that are active right now. It looks the content up anew on each call,
    // because cells are reused and hidden as the list changes, and returns nothing while the
    // content does not exist.
    const auto cells = [&] {
        std::vector<InheritanceItemUI*> out;
        engine::GameObject* content = ui_.Find("PresentListContent");
        if (!content) return out;
        for (engine::Transform* child : content->transform()->children())
            if (auto* cell = child->gameObject()->GetComponent<InheritanceItemUI>();
                cell && child->gameObject()->activeSelf())
                out.push_back(cell);
        return out;
    };
    // First an ability item alone: its cell has no status icon.
    list_->UpdateUI({{&Row(kPresentAbilityItemId), 2}});
    list_->Show();
    // The list gets a few frames to lay out its cells before they are counted.
    ui_.Frames(3);
    ASSERT_EQ(cells().size(), 1u);
    InheritanceItemUI* reused = cells().front();
    EXPECT_FALSE(reused->statusIconImg->gameObject()->activeSelf());
    // Then a status item in the same place, and an entry with nothing held.
    list_->UpdateUI({{&Row(kPresentHpItemId), 3}, {&Row(kPresentLifeItemId), 0}});
    ui_.Frames(3);
    const std::vector<InheritanceItemUI*> shown = cells();
    ASSERT_EQ(shown.size(), 1u) << "the empty entry hides its cell";
    // Compares addresses: the cell refers to the master's row itself.
    EXPECT_EQ(shown.front()->rewardBase, &Row(kPresentHpItemId));
    EXPECT_TRUE(shown.front()->statusIconImg->gameObject()->activeSelf());
    PressIfShown(shown.front()->button);
    // The click passes on the held count from the entry, 3, and not a number chosen for giving.
    EXPECT_EQ(clicked, std::vector<std::string>{std::to_string(kPresentHpItemId) + " x3"});
    PressIfShown(list_->closeButton);
    // Closing reports through the callback with -1, which is no item's id.
    EXPECT_EQ(closed, std::vector<int32_t>{-1});
    // Closing may take some frames, so the shown state is read only after 30 of them.
    ui_.Frames(30);
    EXPECT_FALSE(list_->IsShown());
}

}  // namespace
}  // namespace solvane::testing_soldiers
