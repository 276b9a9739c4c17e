// The unique soldiers' pool: where the formed soldiers stand at a fresh start, what a resumed
// run gives them, and a slot without parameters. The party slots hold real unique soldiers of
// the shipped rows, saved in a fresh save folder, so their numbers come from their own status
// levels.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "LaneWorldFixture.h"
#include "battle/PlayerViewHandle.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "save/SaveTestFixture.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "screens/menu/PlayerListUI.h"

namespace solvane::testing {
namespace {

class UniquePoolTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        ASSERT_TRUE(manager().OnGameStart());
        lane_ = std::make_unique<LaneWorld>(5);
    }
    void TearDown() override {
        lane_.reset();
        SaveTest::TearDown();
    }

    // A new soldier of a shipped row whose HP and stamina levels grow with `step`, so every
    // slot fights with numbers of its own.
    int32_t Recruit(int32_t step) {
        const auto& rows = lane_->master.uniquePlayerTable.rows;
        UniqueSoldierData soldier(-1);
        soldier.SetMaster(rows[static_cast<std::size_t>(step) % rows.size()]);
        UniqueSoldierData& saved =
            manager()
                .Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex)
                .AddUniqueSoldierAndSave(soldier);
        saved.uniqueStatus.SetLevel(BattleStatusType::Hp, static_cast<float>(2 * step + 1));
        saved.uniqueStatus.SetLevel(BattleStatusType::Stamina, static_cast<float>(3 * step + 2));
        return saved.UniqueId();
    }
    void Form(int32_t slot, int32_t uniqueId) {
        auto& entry = lane_->run->chara.uniquePlayers[static_cast<std::size_t>(slot)];
        if (!entry) entry.emplace();
        entry->uniqueId = uniqueId;
    }
    // The slot's parameters as the chara manager computed them.
    const UniquePlayerParams& Params(int32_t slot) {
        UniquePlayerParams* found = nullptr;
        EXPECT_TRUE(lane_->chara.TryGetUniquePlayerParam(slot, found)) << slot;
        if (!found) throw std::logic_error("no parameters in the slot");
        return *found;
    }

    std::unique_ptr<LaneWorld> lane_;
};

TEST_F(UniquePoolTest, AFreshStartPutsTheFormedSoldiersInARowBesideThePortal) {
    int32_t ids[5];
    for (int32_t slot = 0; slot < 5; ++slot) Form(slot, ids[slot] = Recruit(slot));
    lane_->chara.UpdateAll();
    // Slots with equal numbers would hide a soldier placed with another slot's parameters.
    for (int32_t slot = 1; slot < 5; ++slot) {
        EXPECT_NE(Params(slot).maxHp(), Params(slot - 1).maxHp()) << slot;
        EXPECT_NE(Params(slot).values().maxSp, Params(slot - 1).values().maxSp) << slot;
    }
    lane_->Start();
    UniquePlayerPool& pool = *lane_->world->uniquePlayerPool;
    for (int32_t slot = 0; slot < 5; ++slot) {
        const UniquePlayerParams& params = Params(slot);
        ASSERT_GT(params.maxHp(), 0.0) << slot;
        UniquePlayerView* view = pool.Find(ids[slot]);
        ASSERT_NE(view, nullptr) << slot;
        EXPECT_FLOAT_EQ(view->fighter().x, 0.15f * static_cast<float>(slot + 1));
        EXPECT_DOUBLE_EQ(view->fighter().hp.Value(), params.maxHp().Value()) << slot;
        EXPECT_FLOAT_EQ(view->uFighter()->sp(), params.values().maxSp) << slot;
        EXPECT_EQ(view->uFighter()->formedIndex(), slot);
        EXPECT_TRUE(view->fighter().IsUnique());
        const auto& saved = *lane_->run->chara.uniquePlayers[static_cast<std::size_t>(slot)];
        EXPECT_DOUBLE_EQ(saved.currentHp.Value(), params.maxHp().Value()) << slot;
        EXPECT_FLOAT_EQ(saved.currentSp, params.values().maxSp) << slot;
    }
}

TEST_F(UniquePoolTest, AResumedRunKeepsSavedHitPointsButRevivesAtZero) {
    const int32_t woundedId = Recruit(0);
    const int32_t fallenId = Recruit(1);
    Form(0, woundedId);
    Form(1, fallenId);
    lane_->chara.UpdateAll();
    auto& wounded = *lane_->run->chara.uniquePlayers[0];
    wounded.currentHp = BigInteger(30);
    wounded.currentSp = 12;
    wounded.x = 4.5f;
    auto& fallen = *lane_->run->chara.uniquePlayers[1];
    fallen.currentHp = BigInteger(0);
    fallen.currentSp = 3;
    ASSERT_NE(Params(0).maxHp(), 30.0) << "the saved HP must differ from the full HP";
    ASSERT_NE(Params(0).values().maxSp, 12.0f);
    lane_->world->Setup(nullptr);
    lane_->world->Initialize(&lane_->mode, -1, false);
    UniquePlayerPool& pool = *lane_->world->uniquePlayerPool;
    ASSERT_TRUE(pool.Find(woundedId) && pool.Find(fallenId));
    EXPECT_DOUBLE_EQ(pool.Find(woundedId)->fighter().hp.Value(), 30);
    EXPECT_FLOAT_EQ(pool.Find(woundedId)->fighter().x, 4.5f);
    EXPECT_FLOAT_EQ(pool.Find(woundedId)->uFighter()->sp(), 12);
    EXPECT_DOUBLE_EQ(pool.Find(fallenId)->fighter().hp.Value(), Params(1).maxHp().Value())
        << "a living soldier saved at 0 comes back whole";
    EXPECT_FLOAT_EQ(pool.Find(fallenId)->uFighter()->sp(), Params(1).values().maxSp);
}

TEST_F(UniquePoolTest, ASlotWithoutParametersIsClearedAndAddingItLogs) {
    Form(3, Recruit(3));
    lane_->Start();  // the records were not updated: slot 3 has no parameters yet
    EXPECT_EQ(lane_->run->chara.uniquePlayers[3]->uniqueId, -1);
    engine::LogCapture log;
    EXPECT_EQ(
        lane_->world->uniquePlayerPool->AddUniquePlayer(nullptr, 3, 1, BigInteger(1), 0, nullptr),
        nullptr);
    EXPECT_TRUE(log.Contains("指定された編成 index のユニーク兵士は存在しません: 3"));
}

// A soldier list row points its camera focus at the view of a soldier on the lane (the list's
// rows past the panel's first six are not drawn, so a type row holds this unique soldier here).
// When that soldier leaves the lane the pool hands the same view to the next soldier it places:
// the row's hold on it must go stale then, and when the world goes, rather than focus on someone
// else or on a freed view.
TEST_F(UniquePoolTest, ARowsFocusLetsGoOfAViewThePoolHandsToAnotherSoldier) {
    const int32_t first = Recruit(0);
    const int32_t second = Recruit(1);
    Form(0, first);
    lane_->chara.UpdateAll();
    lane_->Start();
    UniquePlayerPool& pool = *lane_->world->uniquePlayerPool;
    UniquePlayerView* view = pool.Find(first);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(PlayerViewHandle(nullptr).get(), nullptr);

    engine::GameObject* listObject = engine::GameObject::Create("SoldierPanel");
    auto* list = listObject->AddComponent<PlayerListUI>();
    list->Setup(nullptr, {});
    std::vector<PlayerView*> focused;
    list->SetTargetFighter(1, false, PlayerViewHandle(view),
                           [&focused](PlayerView& v) { focused.push_back(&v); });
    ASSERT_GT(list->rows.size(), 1u);
    engine::GameObject* button = nullptr;
    ASSERT_NE(list->rows[1], nullptr);
    for (engine::Transform* child : list->rows[1]->transform()->children())
        if (child->gameObject()->name() == "SoldierRow1Focus") button = child->gameObject();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_TRUE(list->PressFocus(1, false));
    ASSERT_EQ(focused.size(), 1u);
    EXPECT_EQ(focused[0], view);

    // The first soldier leaves; the next one placed in the slot gets its view.
    const PlayerViewHandle held(view);
    pool.ReturnAll();
    EXPECT_EQ(held.get(), nullptr) << "a returned view no longer serves the soldier";
    Form(0, second);
    lane_->chara.UpdateAll();
    // The pool lends its views in turn: place the next soldier until it comes round to this one.
    UniquePlayerView* placed = nullptr;
    for (std::size_t i = 0; i < pool.GetElements().size() && placed != view; ++i) {
        if (placed) placed->Return();
        placed = pool.AddUniquePlayer(nullptr, 0, 0.5f, BigInteger(10), 0, nullptr);
        ASSERT_NE(placed, nullptr);
    }
    ASSERT_EQ(pool.Find(second), view) << "the pool hands the returned view on";
    EXPECT_EQ(held.get(), nullptr);
    EXPECT_FALSE(list->PressFocus(1, false));
    EXPECT_EQ(focused.size(), 1u) << "no focus on the soldier the row does not show";
    EXPECT_FALSE(button->activeSelf());

    // A row bound to the new soldier focuses on it; a hold outlives the world safely.
    list->SetTargetFighter(1, false, PlayerViewHandle(view),
                           [&focused](PlayerView& v) { focused.push_back(&v); });
    EXPECT_TRUE(list->PressFocus(1, false));
    EXPECT_EQ(focused.size(), 2u);
    engine::Object::DestroyImmediate(listObject);
    const PlayerViewHandle kept(view);
    lane_.reset();
    EXPECT_EQ(kept.get(), nullptr) << "the view went with its world";
}

}  // namespace
}  // namespace solvane::testing
