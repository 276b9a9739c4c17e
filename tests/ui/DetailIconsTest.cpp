// The detail icons that open the shared tooltip, and the badged and animated tab rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/DefineManager.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "ui/DetailIcons.h"
#include "ui/ParameterDetailUI.h"
#include "ui/ToggleGroups.h"

namespace {

using solvane::AttrType;

// Checks the icons that open one shared tooltip, and the tab rows with badges or a sliding bar, on
// components wired by hand. The fixture owns the tooltip and a DefineManager filled with blank
// sprites, which the icons reach through Mgr. A test makes an icon with MakeIcon, gives it a value
// with UpdateUI, taps it with Click and then looks at the tooltip's parent and shown state. The
// define table has to be registered before an icon is updated, and it is withdrawn in TearDown
// before the base fixture cleans up.
class DetailIconsTest : public uitest::UiTest {
protected:
    engine::Canvas* canvas_ = nullptr;
    solvane::ParameterDetailUI* tip_ = nullptr;
    solvane::DefineManager define_;

    void SetUp() override {
        UiTest::SetUp();
        canvas_ = MakeCanvas("root");
        auto* go = MakeRect("tip", canvas_, {10, 10})->gameObject();
        tip_ = go->AddComponent<solvane::ParameterDetailUI>();
        tip_->rootParent = canvas_->transform();
        tip_->detailText =
            MakeRect("text", tip_, {100, 30})->gameObject()->AddComponent<engine::Text>();
        tip_->back = MakeImage("back", tip_, {10, 10});
        // Each entry is a separate Sprite object, so comparing pointers tells which index an icon
        // picked even though the sprites are blank. Ten entries cover the indices the tests look
        // up, such as 7 for rank S.
        for (int i = 0; i < 10; ++i) {
            define_.evalRankType2Sprites.push_back(std::make_shared<engine::Sprite>());
            define_.humanType2Sprites.push_back(std::make_shared<engine::Sprite>());
            define_.battleStatusType2Sprites.push_back(std::make_shared<engine::Sprite>());
        }
        // Mgr is handed the address of a fixture member, so the registration must not outlive the
        // test.
        solvane::Mgr::SetDefine(&define_);
    }
    void TearDown() override {
        solvane::Mgr::SetDefine(nullptr);
        UiTest::TearDown();
    }

    // An icon of the family with its button, image and tooltip place.
    template <class T>
    T* MakeIcon(const std::string& name) {
        // Button, image and tooltip place are assigned before Setup, which then connects the
        // finished icon to the shared tooltip. T therefore needs btn, icon and detailParent
        // members and a Setup that takes the tooltip.
        auto* go = MakeRect(name, canvas_, {40, 40})->gameObject();
        T* icon = go->AddComponent<T>();
        icon->btn = go->AddComponent<solvane::MyButton>();
        icon->icon = MakeImage(name + "/icon", icon, {30, 30});
        // The tooltip is parented to the icon itself, which is why the tests compare its parent
        // with the icon's transform.
        icon->detailParent = icon->transform();
        icon->Setup(tip_);
        return icon;
    }
    // Sends the whole down, up and click sequence through the button's pointer handlers instead of
    // invoking onClick, so the button's own handling of a tap is part of the test.
    static void Click(solvane::MyButton* b) {
        engine::PointerEventData e;
        b->OnPointerDown(e);
        b->OnPointerUp(e);
        b->OnPointerClick(e);
    }
};

TEST_F(DetailIconsTest, IconsOpenMoveAndCloseTheOneTooltip) {
    auto* a = MakeIcon<solvane::ParameterIconUI>("a");
    auto* b = MakeIcon<solvane::BattleStatusIconUI>("b");
    a->UpdateUI(solvane::ParameterType::Atk);
    b->UpdateUI(solvane::BattleStatusType::Hp);
    EXPECT_EQ(b->icon->sprite(), define_.battleStatusType2Sprites[0]);

    Click(a->btn);
    EXPECT_TRUE(tip_->isShowing);
    EXPECT_EQ(tip_->transform()->parent(), a->transform());
    EXPECT_EQ(tip_->currentSelectable, a->btn);
    // Tapping another icon while the tooltip is open moves it there. It is not a toggle, so the
    // tooltip stays open.
    Click(b->btn);
    EXPECT_TRUE(tip_->isShowing);
    EXPECT_EQ(tip_->transform()->parent(), b->transform());
    // A second tap on the icon that owns the tooltip closes it, and the tooltip goes back under
    // rootParent, here the canvas.
    Click(b->btn);
    EXPECT_FALSE(tip_->isShowing);
    EXPECT_EQ(tip_->transform()->parent(), canvas_->transform());

    // Setup replaces the listeners: binding twice still opens once per tap.
    b->Setup(tip_);
    Click(b->btn);
    // With two listeners bound, the first would open the tooltip and the second would close it
    // again, leaving isShowing false.
    EXPECT_TRUE(tip_->isShowing);
}

TEST_F(DetailIconsTest, AttributeCellPlacesTheBackgroundByItsFlags) {
    struct Case {
        bool isSelf, isDispAbility, centred;
    };
    // The background is off centre just for a self cell without the ability display. Setting
    // isDispAbility or clearing isSelf centres it.
    for (const Case& c :
         {Case{true, false, false}, Case{true, true, true}, Case{false, false, true}}) {
        auto* cell = MakeIcon<solvane::AttrCellUI>("cell");
        cell->isSelf = c.isSelf;
        cell->isDispAbility = c.isDispAbility;
        cell->UpdateUI(AttrType::Fire);
        Click(cell->btn);
        ASSERT_TRUE(tip_->isShowing);
        const float width = tip_->back->GetComponent<engine::RectTransform>()->sizeDelta().x;
        // Off centre, the x position depends on the background's width: a width of 100, for
        // example, would give 40 - 50 = -10. The width is read after the tap, once the tooltip is
        // showing.
        EXPECT_FLOAT_EQ(tip_->back->transform()->localPosition().x, c.centred ? 0 : 40 - width / 2);
        // Closing here makes the next round start from a hidden tooltip, so its isShowing check
        // proves that its own tap opened it.
        tip_->Hide();
    }
}

TEST_F(DetailIconsTest, AttributePanelShowsOnlyTheCellsThatApply) {
    auto* panel = MakeIcon<solvane::AttrStatusPanel>("panel");
    for (int i = 0; i < 3; ++i) panel->cells.push_back(MakeIcon<solvane::AttrCellUI>("cell"));
    // MakeIcon already ran Setup on the panel, but with an empty cell list. This second call is
    // the one that meets the three cells.
    panel->Setup(tip_);
    auto shown = [&] {
        std::vector<bool> out;
        for (auto* cell : panel->cells) out.push_back(cell->gameObject()->activeSelf());
        return out;
    };
    // Cell 1 is hidden because its attribute is None, cell 2 because the list has no entry for it.
    panel->UpdateUIAsAttack({AttrType::Fire, AttrType::None});
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(panel->cells[0]->attrType, AttrType::Fire);
    // Four attributes meet three cells: the fourth is dropped, and the cells hidden by the
    // previous call come back.
    panel->UpdateUIAsAttack({AttrType::Fire, AttrType::Ice, AttrType::Holy, AttrType::Dark});
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    // The panel's cells were bound by its Setup.
    Click(panel->cells[1]->btn);
    EXPECT_EQ(tip_->transform()->parent(), panel->cells[1]->transform());
    tip_->Hide();

    // Cell 0 is hidden by hand so that the next update can show whether it touches the cell's
    // active flag.
    panel->cells[0]->gameObject()->SetActive(false);
    panel->UpdateUIAsSelf(AttrType::Physics, AttrType::Flight);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false})) << "cell 0 keeps its state";
    // The hidden cell still receives its attribute; the update leaves its visibility alone but not
    // its value.
    EXPECT_EQ(panel->cells[0]->attrType, AttrType::Physics);
    panel->UpdateUIAsSelf(AttrType::Physics, AttrType::None);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(DetailIconsTest, RankAndHumanTypeIconsHideWhatIsNotWorthShowing) {
    auto* rankGo = MakeRect("rank", canvas_, {20, 20})->gameObject();
    auto* rank = rankGo->AddComponent<solvane::EvalRankIconUI>();
    rank->icon = MakeImage("rank/icon", rank, {20, 20});
    rank->UpdateUI(solvane::EvalRankType::None);
    EXPECT_FALSE(rank->icon->gameObject()->activeSelf());
    rank->UpdateUI(solvane::EvalRankType::S);
    EXPECT_TRUE(rank->icon->gameObject()->activeSelf());
    // Rank S is drawn from index 7 of the rank sprites.
    EXPECT_EQ(rank->icon->sprite(), define_.evalRankType2Sprites[7]);

    auto* human = MakeIcon<solvane::HumanTypeIconUI>("human");
    using solvane::RecruitHumanType;
    struct Case {
        RecruitHumanType type;
        bool shown;
    };
    for (const Case& c :
         {Case{RecruitHumanType::None, false}, Case{RecruitHumanType::Normal, false},
          Case{RecruitHumanType::Rare, false}, Case{RecruitHumanType::OldSoldier, true},
          Case{RecruitHumanType::Genius, true}}) {
        human->UpdateUI(c.type);
        EXPECT_EQ(human->icon->gameObject()->activeSelf(), c.shown) << static_cast<int>(c.type);
        // The sprite is checked for visible icons alone, since a hidden icon's sprite is not part
        // of what the test promises.
        if (c.shown) {
            EXPECT_EQ(human->icon->sprite(),
                      define_.humanType2Sprites[static_cast<std::size_t>(c.type)]);
        }
    }

    // The status with a rank, then without one.
    auto* statusRank = MakeIcon<solvane::BattleStatusRankUI>("status-rank");
    // The status icon drives the same rank icon used above, so its effect is read from that
    // object. UpdateEmpty has to hide an icon that the ranked update left visible.
    statusRank->rankIcon = rank;
    statusRank->UpdateUI(solvane::BattleStatusType::Atk, solvane::EvalRankType::B);
    EXPECT_TRUE(rank->icon->gameObject()->activeSelf());
    statusRank->UpdateEmpty(solvane::BattleStatusType::Atk);
    EXPECT_FALSE(rank->icon->gameObject()->activeSelf());
}

TEST_F(DetailIconsTest, BadgedTabsStartHiddenAndRememberTheirBadges) {
    auto* group = canvas_->gameObject()->AddComponent<solvane::MyBadgedToggleGroup>();
    // A start index other than 0 shows that Setup opens the configured tab and not simply the
    // first one.
    group->firstActiveIndex = 2;
    for (int i = 0; i < 3; ++i) {
        auto* tab =
            MakeRect("tab", canvas_, {20, 20})->gameObject()->AddComponent<solvane::MyButton>();
        tab->dark = MakeImage("dark", tab, {20, 20});
        group->toggles.push_back(tab);
        engine::Image* badgeImage = MakeImage("badge", tab, {5, 5});
        auto* badge = badgeImage->gameObject()->AddComponent<solvane::BadgeSwitcher>();
        badge->icon = badgeImage;
        // The two lists run in parallel: badgedToggles[i] belongs to toggles[i], so both must be
        // filled in the same order.
        group->badgedToggles.push_back(badge);
    }
    std::vector<int> reported;
    // The callback is assigned before Setup because Setup itself reports the starting tab.
    group->onClick = [&](int i) { reported.push_back(i); };
    group->Setup();
    EXPECT_EQ(reported, std::vector<int>{2});
    EXPECT_EQ(group->CurrentActiveIndex(), 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(group->badgedToggles[static_cast<std::size_t>(i)]->gameObject()->activeSelf());
        EXPECT_FALSE(group->HasBadge(i));
    }
    group->ShowBadge(1, solvane::BadgeSwitcher::BadgeType::Ad);
    EXPECT_TRUE(group->HasBadge(1));
    EXPECT_TRUE(group->badgedToggles[1]->gameObject()->activeSelf());
    group->HideBadge(1);
    EXPECT_FALSE(group->HasBadge(1));
    EXPECT_FALSE(group->badgedToggles[1]->gameObject()->activeSelf());
    // With three tabs, index 7 is out of range and has to answer false instead of reading past the
    // list.
    EXPECT_FALSE(group->HasBadge(7));
}

TEST_F(DetailIconsTest, AnimatedTabsSlideTheBarAndHighlightTheLabel) {
    auto* group = canvas_->gameObject()->AddComponent<solvane::AnimatedToggleGroup>();
    for (int i = 0; i < 3; ++i) {
        // The tabs stand 100 apart, at x offsets 0, 100 and 200, so the bar's final position tells
        // clearly which tab it stopped at.
        auto* tab =
            MakeRect("tab", canvas_, {20, 20}, {0.5f, 0.5f}, {static_cast<float>(100 * i), 0})
                ->gameObject()
                ->AddComponent<solvane::MyButton>();
        group->toggles.push_back(tab);
        group->texts.push_back(
            MakeRect("label", tab, {20, 10})->gameObject()->AddComponent<engine::Text>());
    }
    group->bar = MakeImage("bar", canvas_, {20, 4});
    std::vector<int> toggled;
    group->OnToggled = [&](int i) { toggled.push_back(i); };

    group->OnClick(2);
    Frame(0.08f);
    group->OnClick(1);  // mid-way: the first slide stops, the bar heads for tab 1
    // Ten steps of 0.05 s give the second slide half a second to finish before the position is
    // compared.
    for (int i = 0; i < 10; ++i) Frame(0.05f);
    EXPECT_NEAR(group->bar->transform()->position().x, group->toggles[1]->transform()->position().x,
                1e-3f);
    // In bytes this is 255, 235, 4 with full alpha.
    const engine::Color yellow{1, 0.92156863f, 0.015686275f, 1};
    EXPECT_EQ(group->texts[1]->color(), yellow);
    // Tab 2 was selected first, so its label must have been put back to white when tab 1 took
    // over.
    EXPECT_EQ(group->texts[2]->color(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(group->selectedIndex, 1);
    // Both taps are reported in order, including the one whose slide was cut short.
    EXPECT_EQ(toggled, (std::vector<int>{2, 1}));
}

}  // namespace
