/*
 * Checks the shop shown after a run in two stages: which rows a panel lists, and which listed rows
 * are then visible. Listing works on hand-built tables and the route of the finished run.
 * Visibility works on row states that the refresh functions change in place, guided by a state
 * object whose callbacks answer questions about characters and flags. Rows are passed around as
 * plain pointers, so the container that owns them must neither move them nor go away before the
 * lists do.
 */
#include "run/AfterDeadShop.h"

#include <gtest/gtest.h>

#include <deque>

#include "masterdata/ShopTable.h"

namespace {

using solvane::AcquisitionRouteType;
using solvane::AfterDeadShop;
using solvane::AfterDeadShopType;
using solvane::GameModeType;
using solvane::RewardType;
using solvane::ShopMaster;
using solvane::ShopRowState;

// A handful of rows of every list the panels read, with their routes.
struct Rows {
    // Owns the rows that all the lists point into. Growing a deque at its end leaves existing
    // elements where they are; a vector could move them and leave every stored pointer dangling. A
    // copy of Rows would still point into the original's store, so it should be built in place.
    std::deque<ShopMaster> store;
    solvane::AfterDeadShopRows rows;

    // Returns a pointer to const because the lists hold such pointers. The constructor casts that
    // away to fill in more fields, which is allowed since the stored rows themselves are not
    // const.
    const ShopMaster* Add(int id, AcquisitionRouteType route,
                          std::vector<const ShopMaster*>& list) {
        ShopMaster& m = store.emplace_back();
        m.shopId = id;
        m.routeType = route;
        list.push_back(&m);
        return &m;
    }
    Rows() {
        auto& r = rows;
        const auto normal = AcquisitionRouteType::Normal;
        const auto hard = AcquisitionRouteType::Hard;
        const auto both = AcquisitionRouteType::NormalOrHard;
        // One row for each route: 1 Normal, 2 Hard, 3 either. After a Normal run, 1 and 3 should
        // be listed and 2 dropped.
        for (auto [id, route] : {std::pair{1, normal}, {2, hard}, {3, both}})
            const_cast<ShopMaster*>(Add(id, route, r.shopTable))->shopType =
                solvane::ShopType::AfterDead;
        // Shares the table and the Normal route with row 1 but has another shop type, so it must
        // appear in no panel.
        const_cast<ShopMaster*>(Add(4, normal, r.shopTable))->shopType = solvane::ShopType::Pack;
        Add(11, normal, r.characterUnlockShopTable);
        auto* emeraldHire = const_cast<ShopMaster*>(Add(12, hard, r.characterUnlockShopTable));
        // The Emerald price moves this row to the Emerald panel. It is listed there after a Normal
        // run although its route is Hard.
        emeraldHire->priceType = solvane::CurrencyType::Emerald;
        Add(13, hard, r.characterLockShopTable);  // lock rows are never route-filtered
        Add(21, AcquisitionRouteType::None, r.questAutoShopTable);
        Add(22, AcquisitionRouteType::None, r.questAutoShopTable);
        auto artifact = [&](int id, AfterDeadShopType type, AcquisitionRouteType route,
                            int rewardId) {
            auto* m = const_cast<ShopMaster*>(Add(id, route, r.shopArtifactShopTable));
            m->afterDeadShopType = type;
            m->rewardId = rewardId;
        };
        artifact(31, AfterDeadShopType::Quest, hard, 501);  // quest 1's artifact
        artifact(32, AfterDeadShopType::Func, hard, 502);
        artifact(33, AfterDeadShopType::Emerald, hard, 503);
        artifact(34, AfterDeadShopType::Boss, normal, 7);  // stage 7
        artifact(35, AfterDeadShopType::Boss, hard, 8);
        // A definition row is expected only beside a boss artifact of the same stage and with a
        // fitting route. 907007 goes with row 34. 907008 is Normal, but stage 8's artifact is
        // Hard; 908007 is Hard, but stage 7's artifact is Normal. Neither of these two is listed
        // in any case.
        Add(907007, normal, r.secretBossDefinitionShopTable);
        Add(907008, normal, r.secretBossDefinitionShopTable);
        Add(908007, hard, r.secretBossDefinitionShopTable);
        // The ticket sits in the common table too, but the Boss panel takes it from this pointer
        // and puts it first on either route.
        r.secretBossTicket = Add(9007, AcquisitionRouteType::None, r.shopTable);
        // Ties artifact 501 to quest index 1, counted from 0, which is row 22. The other artifacts
        // give -1, no quest.
        r.artifactTargetIndex = [](int rewardId) { return rewardId == 501 ? 1 : -1; };
    }
};

std::vector<int> Ids(const std::vector<const ShopMaster*>& list) {
    std::vector<int> ids;
    for (const ShopMaster* m : list) ids.push_back(m->shopId);
    return ids;
}

TEST(AfterDeadShopTest, AfterANormalRunTheRouteFilteredPanelsListOnlyNormalRows) {
    Rows f;
    const auto route = AcquisitionRouteType::Normal;
    EXPECT_EQ(Ids(AfterDeadShop::Soldier(f.rows, route)), (std::vector<int>{11, 13}));
    // The route filter drops row 2 but does not touch the artifact rows: 32 here and 33 in the
    // next check are Hard and still listed.
    EXPECT_EQ(Ids(AfterDeadShop::Func(f.rows, route)), (std::vector<int>{1, 3, 32}));
    EXPECT_EQ(Ids(AfterDeadShop::Emerald(f.rows, route)), (std::vector<int>{1, 3, 12, 33}));
    EXPECT_EQ(Ids(AfterDeadShop::Boss(f.rows, route)), (std::vector<int>{9007, 34, 907007}));
    // The quest panel is not route-filtered.
    EXPECT_EQ(Ids(AfterDeadShop::Quest(f.rows, {false, false})), (std::vector<int>{21, 22, 31}));

    EXPECT_EQ(Ids(AfterDeadShop::Boss(f.rows, AcquisitionRouteType::Hard)),
              (std::vector<int>{9007, 35}));
}

TEST(AfterDeadShopTest, AnAutomatedQuestListsItsArtifactRowOnly) {
    Rows f;
    // Quest 1 is automated, so its row 22 goes while its artifact row 31 stays. The empty list
    // below counts as no quest automated.
    EXPECT_EQ(Ids(AfterDeadShop::Quest(f.rows, {false, true})), (std::vector<int>{21, 31}));
    EXPECT_EQ(Ids(AfterDeadShop::Quest(f.rows, {})), (std::vector<int>{21, 22, 31}));
}

TEST(AfterDeadShopTest, ModeChangeRowsFollowTheModeChosenForTheNextRun) {
    std::deque<ShopMaster> rows;
    std::vector<ShopRowState> states;
    for (int mode : {0, 1, 2, 3}) {
        ShopMaster& m = rows.emplace_back();
        m.rewardType = RewardType::ModeChange;
        // The mode is carried in the last digits of the reward id, so 704000002 is the row for
        // mode 2, Hard.
        m.rewardId = 704'000'000 + mode;
        states.push_back({&m, true});
    }
    // A row of another reward type goes through every refresh as well and must come out as it went
    // in, hidden.
    ShopMaster other;
    other.rewardType = RewardType::CharacterUnlock;
    ShopRowState untouched{&other, false};
    // The same states are used again for each call, so a refresh has to set both shown and hidden.
    // One that only hid rows would fail in the second check, where three of them must come back.
    auto visible = [&](auto refresh, GameModeType next) {
        solvane::AfterDeadShopState state;
        state.nextModeAfterRebirth = next;
        std::vector<bool> out;
        for (ShopRowState& s : states) {
            refresh(s, state);
            out.push_back(s.visible);
        }
        refresh(untouched, state);
        EXPECT_FALSE(untouched.visible);
        return out;
    };
    // Rows for Normal, Defender, Hard, Labyrinth. None chosen: Func shows only Hard, Emerald all
    // but Hard.
    EXPECT_EQ(visible(AfterDeadShop::RefreshFuncRow, GameModeType::None),
              (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(visible(AfterDeadShop::RefreshEmeraldRow, GameModeType::None),
              (std::vector<bool>{true, true, false, true}));
    // Once a mode is chosen, both panels agree: its own row disappears and the other three are
    // offered.
    EXPECT_EQ(visible(AfterDeadShop::RefreshFuncRow, GameModeType::Normal),
              (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(visible(AfterDeadShop::RefreshEmeraldRow, GameModeType::Normal),
              (std::vector<bool>{false, true, true, true}));
}

TEST(AfterDeadShopTest, SoldierRowsShowUnlockOrLockByTheCharactersState) {
    ShopMaster unlock;
    // The last digits of both ids, 005, give character index 5, the only index the callbacks below
    // answer for.
    unlock.shopId = 401'005;
    unlock.rewardType = RewardType::CharacterUnlock;
    ShopMaster lock;
    lock.shopId = 403'005;
    lock.rewardType = RewardType::CharacterLock;
    struct Case {
        bool unlocked, lockedByPlayer, unlockRow, lockRow;
    };
    // One row of the pair shows in each case. A character not yet unlocked gets the unlock row, an
    // unlocked one the lock row, and one the player has locked again gets the unlock row back.
    for (const Case& c : {Case{false, false, true, false}, Case{true, false, false, true},
                          Case{true, true, true, false}}) {
        std::vector<ShopRowState> rows{{&unlock, false}, {&lock, false}};
        solvane::AfterDeadShopState state;
        state.isCharacterUnlocked = [&](int index) { return index == 5 && c.unlocked; };
        state.isCharacterLocked = [&](int index) { return index == 5 && c.lockedByPlayer; };
        AfterDeadShop::RefreshSoldierRows(rows, state);
        EXPECT_EQ(rows[0].visible, c.unlockRow);
        EXPECT_EQ(rows[1].visible, c.lockRow);
    }
    // A row whose flag condition fails keeps its visibility.
    std::vector<ShopRowState> rows{{&unlock, false}};
    solvane::AfterDeadShopState state;
    state.meetsFlagCondition = [](const ShopMaster&) { return false; };
    AfterDeadShop::RefreshSoldierRows(rows, state);
    EXPECT_FALSE(rows[0].visible);
}

}  // namespace
