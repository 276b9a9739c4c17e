// The gift box over a few gifts: a row per gift with the first reward pair, the limit line to the
// minute or none, the stand-in words for texts the tables lack, the empty view, and the rows
// leaving one by one as their gifts are received.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/LocalizationTable.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RewardTables.h"
#include "screens/menu/GiftBoxUI.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace {

using namespace solvane;

class GiftBoxScreenTest : public uitest::UiTest {
protected:
    void SetUp() override {
        Clean();
        auto texts = std::make_shared<LocalizationTable>();
        for (auto [key, en] :
             {std::pair{"unit-item", "x{0}"}, std::pair{"gift-limited", "Until {0}"},
              std::pair{"gift-name-apology", "Sorry for the wait"},
              std::pair{"r-name-gem", "Gem"}}) {
            LocalizationData row;
            row.key = key;
            row.en = en;
            texts->rows.push_back(row);
        }
        LocalizationManager* local = nullptr;
        engine::SceneManager::RegisterScene("Boot", [&] {
            local = engine::GameObject::Create("Local")->AddComponent<LocalizationManager>();
            local->tables = {texts};
        });
        engine::SceneManager::LoadScene("Boot");
        Frame();
        local->SetLanguage("en");
        Mgr::SetLocal(local);
        MakeEventSystem();

        gem_.key = "gem";
        gem_.rewardId = 102000000;
        coin_.key = "coin";
        coin_.rewardId = 100000000;
        // An event ranking reward whose name key the tables lack.
        GameEventMaster event;
        event.eventId = 7;
        RankingReward ranks;
        ranks.eventRewardId = 7001;
        ranks.rewardIds = {gem_.rewardId};
        ranks.values = {5};
        event.rankingRewards = {ranks};
        master_.gameEventTable.rows.push_back(event);
        Mgr::SetMaster(&master_);

        canvas_ = MakeCanvas("SolvaneUI");
        box_ = BuildGiftBoxUI(canvas_->transform());
        box_->SetOnRecieve([this](const SolvaneGift& gift, IGiftRowUI* row) {
            received.emplace_back(gift.itemId, row);
        });
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(canvas_->gameObject());
        Mgr::SetLocal(nullptr);
        Mgr::SetMaster(nullptr);
        Clean();
    }
    SolvaneGift RewardGift(const std::string& id, const std::string& nameKey) {
        SolvaneGift gift;
        gift.itemId = id;
        gift.giftNameKey = nameKey;
        gift.giftType = GiftType::Reward;
        gift.reward = GiftRewards{{&gem_, 30}, {&coin_, 40}};
        return gift;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static bool Shown(const engine::Component* c) { return c && Shown(c->gameObject()); }

    CurrencyMaster gem_, coin_;
    MasterManager master_;
    engine::Canvas* canvas_ = nullptr;
    GiftBoxUI* box_ = nullptr;
    std::vector<std::pair<std::string, IGiftRowUI*>> received;
};

TEST_F(GiftBoxScreenTest, AnEmptyBoxShowsOnlyTheEmptyView) {
    engine::LogCapture log;
    box_->UpdateUI({});
    box_->Show();
    Frames(2);
    EXPECT_TRUE(box_->IsShown());
    EXPECT_TRUE(Shown(box_->noItemContent));
    EXPECT_FALSE(Shown(box_->scrollContent));
    EXPECT_EQ(box_->giftCount(), 0);
    EXPECT_TRUE(log.Contains("GiftBoxUI: empty"));
}

// A row shows the first reward pair only; the message, else "No Message"; the limit to the
// minute, else no limit line; an event gift names its ranking reward, else "No Name".
TEST_F(GiftBoxScreenTest, ARowShowsTheFirstPairTheMessageAndTheLimit) {
    SolvaneGift limited = RewardGift("gift.limited", "gift-name-apology");
    limited.limitDate = DateTime(2026, 3, 5, 9, 7, 41);
    SolvaneGift unknown = RewardGift("gift.unknown", "gift-name-nobody-wrote");
    SolvaneGift event;
    event.itemId = "gift.event";
    event.giftType = GiftType::Event;
    event.id = 7001;
    box_->UpdateUI({limited, unknown, event});
    box_->Show();
    Frames(2);
    ASSERT_EQ(box_->giftCount(), 3);
    EXPECT_TRUE(Shown(box_->scrollContent));
    EXPECT_FALSE(Shown(box_->noItemContent));
    EXPECT_FALSE(Shown(box_->rowUI)) << "the template stays hidden";

    GiftRowUI* first = box_->rows[0].get();
    EXPECT_EQ(first->nameText->text(), "Gem x30");
    EXPECT_EQ(first->descText->text(), "Sorry for the wait");
    EXPECT_TRUE(Shown(first->limitedText));
    EXPECT_EQ(first->limitedText->text(), "Until 2026/03/05 09:07");
    EXPECT_TRUE(Shown(first->itemIcon));
    EXPECT_FALSE(Shown(first->iconFrame));
    EXPECT_EQ(first->itemIcon->reward, &gem_);

    GiftRowUI* second = box_->rows[1].get();
    EXPECT_EQ(second->descText->text(), "No Message");
    EXPECT_FALSE(Shown(second->limitedText));

    GiftRowUI* third = box_->rows[2].get();
    EXPECT_EQ(third->nameText->text(), "No Name");
    EXPECT_EQ(third->descText->text(), "No Message");
}

// Each receive button answers with its own gift and row; the rows leave as their gifts are
// received, and the last one leaves the box open on the empty view. A row the box no longer
// holds changes nothing.
TEST_F(GiftBoxScreenTest, RowsLeaveOneByOneAndTheLastLeavesTheEmptyView) {
    engine::LogCapture log;
    box_->UpdateUI({RewardGift("gift.a", ""), RewardGift("gift.b", "")});
    box_->Show();
    Frames(2);
    PressIfShown(box_->rows[1]->recieveBtn);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].first, "gift.b");
    EXPECT_EQ(received[0].second, static_cast<IGiftRowUI*>(box_->rows[1].get()));
    box_->CheckRestGift(received[0].second);
    Frames(1);
    ASSERT_EQ(box_->giftCount(), 1);
    EXPECT_EQ(box_->rows[0]->gift.itemId, "gift.a");
    box_->CheckRestGift(received[0].second);
    EXPECT_EQ(box_->giftCount(), 1) << "a row already gone";

    PressIfShown(box_->rows[0]->recieveBtn);
    ASSERT_EQ(received.size(), 2u);
    box_->CheckRestGift(received[1].second);
    Frames(1);
    EXPECT_EQ(box_->giftCount(), 0);
    EXPECT_TRUE(Shown(box_->noItemContent));
    EXPECT_FALSE(Shown(box_->scrollContent));
    EXPECT_TRUE(box_->IsShown()) << "the box stays open";
    EXPECT_TRUE(log.Contains("GiftBoxUI: empty"));

    // Filled again: the new rows replace the old ones, the template kept.
    box_->UpdateUI({RewardGift("gift.c", "")});
    Frames(1);
    EXPECT_EQ(box_->giftCount(), 1);
    EXPECT_EQ(box_->content->childCount(), 1);
    ASSERT_NE(box_->rowUI, nullptr);
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
