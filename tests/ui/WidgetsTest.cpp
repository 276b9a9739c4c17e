// Badges, the shared tooltip and the currency display.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Service.h"
#include "engine_ui/UiFixture.h"
#include "foundation/BigInteger.h"
#include "server/ServerManager.h"
#include "ui/Badges.h"
#include "ui/CurrencyUI.h"
#include "ui/ParameterDetailUI.h"

namespace {

using solvane::BadgeSwitcher;

// Shared base for the tests below. It adds nothing to the UI fixture but a helper for text
// children.
class WidgetsTest : public uitest::UiTest {
protected:
    static engine::Text* MakeText(const std::string& name, engine::Component* parent) {
        return MakeRect(name, parent, {100, 30})->gameObject()->AddComponent<engine::Text>();
    }
};

TEST_F(WidgetsTest, BadgeSwitcherSwapsTheSpriteWithoutHiding) {
    engine::Canvas* canvas = MakeCanvas("c");
    engine::Image* icon = MakeImage("badge", canvas, {10, 10});
    auto* badge = icon->gameObject()->AddComponent<BadgeSwitcher>();
    badge->icon = icon;
    // Three separate sprite objects let the pointer comparisons tell the slots apart: Check has to
    // pick index 2 and Ad index 1.
    for (int i = 0; i < 3; ++i) badge->badgeSprs.push_back(std::make_shared<engine::Sprite>());
    // Hiding first makes the activeSelf check after the next call cover a show that follows a
    // hide. The later switch to Ad has no hide in between.
    badge->HideBadge();
    badge->ShowBadge(BadgeSwitcher::BadgeType::Check);
    EXPECT_EQ(icon->sprite(), badge->badgeSprs[2]);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    badge->ShowBadge(BadgeSwitcher::BadgeType::Ad);
    EXPECT_EQ(icon->sprite(), badge->badgeSprs[1]);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
}

// Answers come straight from two fields, so a test decides when server time becomes available and
// moves the clock by hand. The clock stands still between frames, which keeps the countdown text
// exact.
class FixedServer : public solvane::ServerManager {
public:
    bool fetched = false;
    solvane::DateTime now;
    bool hasServerTimeFetched() const override { return fetched; }
    solvane::DateTime serverTimeNow() const override { return now; }
};

TEST_F(WidgetsTest, CampaignCountdownIsDrawnASecondAfterShowing) {
    FixedServer server;
    // Declared after the server, so it is destroyed before it and the slot does not outlive the
    // object it points to.
    engine::ScopedService<solvane::ServerManager> slot(&server);
    engine::Canvas* canvas = MakeCanvas("c");
    auto* badge = canvas->gameObject()->AddComponent<solvane::CampaignBadge>();
    badge->leftTimeTextUI = MakeText("left", canvas);
    server.now = solvane::DateTime(2026, 12, 30, 10, 0, 0);
    // The end lies 3723 s ahead, which is 1 h 2 min 3 s and has to read as (01:02:03).
    badge->Setup(server.now + solvane::TimeSpan::FromSeconds(3600 + 120 + 3));
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_EQ(badge->leftTimeTextUI->text(), "");  // no server time yet
    server.fetched = true;
    // The 90 frames without server time must not count towards the one-second wait. If they did,
    // the text would already appear during these 59 frames; it is due by the 61st.
    for (int i = 0; i < 59; ++i) Frame();
    EXPECT_EQ(badge->leftTimeTextUI->text(), "");
    for (int i = 0; i < 2; ++i) Frame();
    EXPECT_EQ(badge->leftTimeTextUI->text(), "(01:02:03)");
    // Two hours on is past the end at 1:02:03, and a single frame must be enough to switch the
    // badge off.
    server.now = server.now + solvane::TimeSpan::FromHours(2);
    Frame();
    EXPECT_FALSE(badge->gameObject()->activeSelf());  // the period is over
}

class TooltipTest : public WidgetsTest {
protected:
    engine::Canvas* canvas_ = nullptr;
    solvane::ParameterDetailUI* tip_ = nullptr;
    void SetUp() override {
        WidgetsTest::SetUp();
        canvas_ = MakeCanvas("root");
        auto* go = MakeRect("tip", canvas_, {10, 10})->gameObject();
        tip_ = go->AddComponent<solvane::ParameterDetailUI>();
        // The tooltip is moved under whichever widget opens it; this is the parent it returns to
        // when it hides.
        tip_->rootParent = canvas_->transform();
        // The text and the background are children of the tooltip, so they travel with it when it
        // changes parent.
        tip_->detailText = MakeText("text", tip_);
        tip_->back = MakeImage("back", tip_, {10, 10});
    }
};

TEST_F(TooltipTest, SecondTapOnTheSameWidgetHidesIt) {
    auto* a = MakeRect("a", canvas_, {50, 50})->gameObject()->AddComponent<solvane::MyButton>();
    auto* b = MakeRect("b", canvas_, {50, 50})->gameObject()->AddComponent<solvane::MyButton>();
    tip_->UpdateUI(a->transform(), std::string("A"), false, false, a);
    EXPECT_EQ(tip_->transform()->parent(), a->transform());
    EXPECT_TRUE(tip_->isShowing);
    // A call from another widget while the tooltip is open moves it and replaces the text instead
    // of closing it.
    tip_->UpdateUI(b->transform(), std::string("B"), false, false, b);
    EXPECT_EQ(tip_->transform()->parent(), b->transform());
    EXPECT_EQ(tip_->detailText->text(), "B");
    // Repeating the call with the same transform and button closes the tooltip: it is deactivated
    // and goes back under the root.
    tip_->UpdateUI(b->transform(), std::string("B"), false, false, b);
    EXPECT_FALSE(tip_->isShowing);
    EXPECT_FALSE(tip_->gameObject()->activeSelf());
    EXPECT_EQ(tip_->transform()->parent(), canvas_->transform());
}

TEST_F(TooltipTest, BackgroundIsSizedToTheText) {
    // The x field is a switch, not a coordinate: 1 expects the background shifted sideways, 0
    // expects it centred.
    struct Case {
        bool isSelf, isAbilityDisp;
        float x;
    };
    // The text's preferred size is whatever the font gives; the background adds 20 + margin
    // across and 20 down.
    for (const Case& c : {Case{true, false, 1}, Case{true, true, 0}, Case{false, false, 0}}) {
        // Starting from hidden keeps a round independent of the open state left by the round
        // before.
        tip_->Hide();
        tip_->UpdateUI(canvas_->transform(), std::string("Attack power"), c.isSelf, c.isAbilityDisp,
                       nullptr);
        // The 40 is the fixed 20 plus a side margin of 20. For a text 100 wide the background is
        // 140, and the shifted case then sits at 40 - 70 = -30.
        const float w = tip_->detailText->preferredWidth() + 40;
        const float h = tip_->detailText->preferredHeight() + 20;
        auto* rect = tip_->back->GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, w);
        EXPECT_FLOAT_EQ(rect->sizeDelta().y, h);
        EXPECT_FLOAT_EQ(tip_->back->transform()->localPosition().x, c.x == 1 ? 40 - w / 2 : 0);
        EXPECT_FLOAT_EQ(tip_->back->transform()->localPosition().y, -20);
    }
}

TEST_F(TooltipTest, CurrencyDisplayOpensAndClosesTheTooltip) {
    auto* go = MakeRect("coins", canvas_, {100, 40})->gameObject();
    auto* currency = go->AddComponent<solvane::CurrencyUI>();
    currency->btn = go->AddComponent<solvane::MyButton>();
    currency->valueText = MakeText("value", currency);
    currency->detailParent = currency->transform();
    currency->Setup(tip_, solvane::CurrencyType::Coin);
    engine::PointerEventData e;
    // Sends the whole press sequence through the button, so the test also covers the link that
    // Setup makes between the button and the tooltip.
    auto tap = [&] {
        currency->btn->OnPointerDown(e);
        currency->btn->OnPointerUp(e);
        currency->btn->OnPointerClick(e);
    };
    tap();
    EXPECT_TRUE(tip_->isShowing);
    EXPECT_EQ(tip_->transform()->parent(), currency->transform());
    tap();
    EXPECT_FALSE(tip_->isShowing);

    currency->UpdateUI(solvane::BigInteger(1500.0), solvane::BigInteger(20.0));
    // Both numbers are formatted by the same function the test calls, so what is fixed here is the
    // layout: value, space, second value in brackets.
    EXPECT_EQ(currency->valueText->text(), solvane::BigInteger(1500.0).ToReadableString() + " (" +
                                               solvane::BigInteger(20.0).ToReadableString() + ")");
    // An empty string is still wrapped in the size tag.
    currency->UpdateText("");
    EXPECT_EQ(currency->valueText->text(), "<size=24></size>");
    // Centring first shows that the right-hand setting replaces the alignment and puts the text 10
    // units in.
    currency->SetCenteringText();
    currency->SetRightText();
    EXPECT_EQ(currency->valueText->alignment(), engine::TextAnchor::MiddleRight);
    EXPECT_FLOAT_EQ(
        currency->valueText->GetComponent<engine::RectTransform>()->anchoredPosition().x, -10);
}

}  // namespace
