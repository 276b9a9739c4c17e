// The news screens pressed by name through the widget tree: the list makes one row per news and
// a row's button answers with its news, an empty list shows the empty view, a rebuild replaces
// the rows; a news text grows with its body, reports the link under a tap and is destroyed when
// it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/WidgetDriver.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "screens/news/NewsMessageUI.h"
#include "screens/news/TitleNewsListUI.h"
#include "ui/HudHelpers.h"

namespace solvane {
namespace news_screens_test {

using testing::WidgetDriver;

// The title is derived from the id, so a test can tell from a row's text which news it carries:
// News("b", "y") has the title "title b" and the newsId "b".
TarvoTitleNews News(const std::string& id, const std::string& body) {
    ServerNewsItem item;
    item.title = "title " + id;
    item.body = body;
    item.newsId = id;
    return TarvoTitleNews(item);
}

class NewsScreensTest : public uitest::UiTest {
protected:
    void SetUp() override {
        Clean();
        engine::Screen::SetResolution(720, 1280, false);
        MakeEventSystem();
        canvas_ = MakeCanvas("SolvaneUI");
        stack_ = canvas_->gameObject()->AddComponent<OverlayStackUI>();
        list_ = BuildTitleNewsListUI(stack_);
        ASSERT_NE(list_, nullptr);
        // Each press appends to `clicked`, so a test can check both which news answered and in
        // which order.
        list_->SetOnClicked([this](const TarvoTitleNews& news, TitleNewsRowUI* row) {
            clicked.push_back(news.newsId);
            EXPECT_NE(row, nullptr);
        });
    }
    void TearDown() override {
        // The stack is a component of this object and goes with it; the raw pointers of the
        // fixture must not be used after this line.
        engine::Object::DestroyImmediate(canvas_->gameObject());
        Clean();
    }
    // A null object counts as not shown, so expecting false also accepts a view that does not
    // exist, while expecting true requires it to be there and active with all its parents.
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

    engine::Canvas* canvas_ = nullptr;
    OverlayStackUI* stack_ = nullptr;
    TitleNewsListUI* list_ = nullptr;
    std::vector<std::string> clicked;
    WidgetDriver ui_;
};

TEST_F(NewsScreensTest, TheListShowsARowPerNewsOrTheEmptyView) {
    list_->RebuildUI({News("a", "x"), News("b", "y")});
    list_->Show();
    ui_.Frames(2);
    EXPECT_TRUE(Shown(list_->scrollContent));
    EXPECT_FALSE(Shown(list_->noItemContent));
    ASSERT_EQ(list_->rows.size(), 2u);
    EXPECT_EQ(list_->rows[1]->nameText->text(), "title b");
    // The rows are pressed in reverse order, so {"b", "a"} can only come from each button
    // answering with its own news.
    ASSERT_TRUE(ui_.Tap("TitleNewsRow1"));
    ASSERT_TRUE(ui_.Tap("TitleNewsRow0"));
    EXPECT_EQ(clicked, (std::vector<std::string>{"b", "a"}));

    list_->RebuildUI({});
    ui_.Frames(1);
    EXPECT_FALSE(Shown(list_->scrollContent));
    EXPECT_TRUE(Shown(list_->noItemContent));
    EXPECT_FALSE(ui_.Tap("TitleNewsRow0")) << "the rows of the last build are gone";
    ASSERT_TRUE(ui_.Tap("TitleNewsListClose"));
    ui_.Frames(30);
    EXPECT_FALSE(list_->OverlayUI::IsShown());
}

TEST_F(NewsScreensTest, ANewsTextGrowsWithItsBodyReportsItsLinksAndGoesWhenClosed) {
    INewsMessageUI* made = list_->InstantiateUI();
    auto* screen = dynamic_cast<NewsMessageUI*>(made);
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> links;
    screen->Setup([&links](const std::string& key) { links.push_back(key); });
    screen->UpdateUI(News("a", "Short."));
    // The height is copied now because the second UpdateUI resizes the same rect.
    const float shortHeight = screen->areaRect->sizeDelta().y;
    // The area is the body's preferred height plus heightWithoutText, the part that stays the same
    // whatever the body's length.
    EXPECT_FLOAT_EQ(shortHeight, screen->bodyTextUI->preferredHeight() + screen->heightWithoutText);
    std::string longBody = "<link=\"survey\">Answer the survey</link>";
    for (int i = 0; i < 12; ++i) longBody += " and a line of text that wraps again";
    screen->UpdateUI(News("b", longBody));
    EXPECT_GT(screen->areaRect->sizeDelta().y, shortHeight + 100) << "the area grows with the body";
    EXPECT_EQ(screen->headerTextUI->text(), "title b");
    screen->Show();
    ui_.Frames(30);
    ASSERT_EQ(screen->bodyTextUI->linkInfo().size(), 1u);
    ASSERT_NE(screen->hyperlinkUI, nullptr);
    ASSERT_TRUE(screen->hyperlinkUI->onClickLink);
    // The handler is called directly with the key instead of tapping the glyphs, which checks that
    // the callback given to Setup is the one the link reaches.
    screen->hyperlinkUI->onClickLink("survey");
    EXPECT_EQ(links, std::vector<std::string>{"survey"});

    // The screen destroys itself after closing, so the raw pointer would dangle; the weak
    // reference can still be asked and then gives null.
    engine::WeakRef<NewsMessageUI> weak(screen);
    ASSERT_TRUE(ui_.Tap("NewsMessageClose"));
    ui_.Frames(60);
    EXPECT_EQ(weak.get(), nullptr) << "a made screen is destroyed once it has closed";
}

}  // namespace news_screens_test
}  // namespace solvane
