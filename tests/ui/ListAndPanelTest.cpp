// The recycling list over pooled rows, and the menu panels' open state.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Template.h"
#include "engine_ui/UiFixture.h"
#include "foundation/scene/ObjectPool.h"
#include "foundation/scene/PoolElement.h"
#include "ui/LoopScrollUI.h"
#include "ui/MenuPanelBase.h"

namespace {

// Runs the looping list with a test row that remembers the item it was last given, so a test can
// ask which items the pooled rows stand for. The fixture joins scroll rect, loop and pool; Open
// then gives the list a count and a provider, and that provider is what writes into the rows.
// Scrolling is done by moving the content and updating the loop directly. The last test builds a
// panel of its own and checks how its alpha decides whether it counts as open.
class ItemRow : public solvane::PoolElement {
public:
    int item = -1;
    int fills = 0;
};

class ListTest : public uitest::UiTest {
protected:
    engine::ScrollRect* scroll_ = nullptr;
    engine::LoopScrollRect* loop_ = nullptr;
    solvane::ObjectPool* pool_ = nullptr;
    solvane::LoopScrollUI* list_ = nullptr;
    int provided_ = 0;

    // A 300-high view over rows 100 high: three rows on screen, a pool of five.
    void SetUp() override {
        UiTest::SetUp();
        engine::Canvas* canvas = MakeCanvas("c");
        engine::RectTransform* view = MakeRect("view", canvas, {200, 300});
        scroll_ = view->gameObject()->AddComponent<engine::ScrollRect>();
        engine::RectTransform* content = MakeRect("content", view, {200, 0}, {0.5f, 1});
        scroll_->SetViewport(view);
        scroll_->SetContent(content);
        scroll_->SetHorizontal(false);
        loop_ = view->gameObject()->AddComponent<engine::LoopScrollRect>();
        loop_->scrollRect = scroll_;
        loop_->rowHeight = 100;
        auto* poolGo = engine::GameObject::Create("pool");
        // The pool's object stays inactive until its size and template are set, so the pool first
        // becomes active with both in place.
        poolGo->SetActive(false);
        pool_ = poolGo->AddComponent<solvane::ObjectPool>();
        pool_->poolSize = 5;
        pool_->template_ = engine::Template("Row", [] {
            auto* go = engine::GameObject::Create("Row");
            go->AddComponent<engine::RectTransform>();
            go->AddComponent<ItemRow>();
            return go;
        });
        poolGo->SetActive(true);
        list_ = view->gameObject()->AddComponent<solvane::LoopScrollUI>();
        list_->loopScrollRect = loop_;
        list_->rowObjectPool = pool_;
    }
    void Fill(engine::Transform* row, int index) {
        auto* r = row->gameObject()->GetComponent<ItemRow>();
        r->item = index;
        ++r->fills;
        ++provided_;
    }
    void Open(int count) {
        list_->SetUp(count, [this](engine::Transform* row, int i) { Fill(row, i); });
        list_->ReDraw();
    }
    // Keeps x and moves only y. With rows 100 high, y = 1000 puts item 1000 / 100 = 10 first.
    void ScrollTo(float y) {
        auto* content = scroll_->content();
        content->SetAnchoredPosition({content->anchoredPosition().x, y});
        loop_->UpdateRows();
    }
    ItemRow* RowOf(int item) {
        return list_->Find<ItemRow>([item](ItemRow* r) { return r->item == item; });
    }
};

TEST_F(ListTest, AnEmptyListHasNoContents) {
    Open(0);
    EXPECT_FALSE(list_->HasContents());
    Open(10);
    EXPECT_TRUE(list_->HasContents());
    // Ten items need only 300 / 100 = 3 rows.
    EXPECT_EQ(loop_->RowCount(), 3);
}

TEST_F(ListTest, OnlyRentedRowsAreFound) {
    Open(100);
    EXPECT_NE(RowOf(0), nullptr);
    ScrollTo(1000);  // items 10 .. 12 on screen
    // Item 0 was scrolled away, so no rented row stands for it, and the rent count stays at three
    // instead of growing with the distance scrolled.
    EXPECT_EQ(RowOf(0), nullptr);
    ASSERT_NE(RowOf(11), nullptr);
    EXPECT_EQ(pool_->currentRentSize(), 3);
}

TEST_F(ListTest, RefreshKeepsThePositionAndReDrawGoesToTheTop) {
    Open(100);
    ScrollTo(1000);
    // Open and ScrollTo fill rows too, so the counter is cleared to count the fills of Refresh
    // alone.
    provided_ = 0;
    list_->Refresh();
    EXPECT_EQ(provided_, 3);
    EXPECT_EQ(loop_->FirstIndex(), 10);
    EXPECT_FLOAT_EQ(scroll_->content()->anchoredPosition().y, 1000);
    list_->ReDraw();
    EXPECT_EQ(loop_->FirstIndex(), 0);
    EXPECT_FLOAT_EQ(scroll_->content()->anchoredPosition().y, 0);
}

TEST_F(ListTest, ADataRequestBeforeSetUpIsIgnored) {
    // The row comes straight from the pool and no provider has been set, so its item must keep the
    // initial -1.
    auto* row = pool_->Rent();
    list_->ProvideData(row->transform(), 3);
    EXPECT_EQ(row->gameObject()->GetComponent<ItemRow>()->item, -1);
}

TEST_F(ListTest, IsOpenNeedsMoreThanHalfAlpha) {
    engine::Canvas* canvas = MakeCanvas("panel");
    auto* cg = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* panel = canvas->gameObject()->AddComponent<solvane::MenuPanelBase>();
    panel->Show(0);
    EXPECT_TRUE(panel->isOpen());
    EXPECT_TRUE(cg->blocksRaycasts());
    // The limit itself is outside: at exactly 0.5 the panel already counts as closed.
    cg->SetAlpha(0.5f);
    EXPECT_FALSE(panel->isOpen());
    panel->HideInstantly(0);
    EXPECT_FALSE(cg->blocksRaycasts());
    EXPECT_EQ(cg->alpha(), 0);
}

}  // namespace
