#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleFixture.h"
#include "battle/CharaPoolBase.h"
#include "battle/CharaViews.h"

namespace solvane::testing {
namespace {

// A monster-view pool without a world: enough for the ring search and the two lists.
class SmallPool : public CharaPoolBase<MonsterView> {
public:
    explicit SmallPool(int32_t size) {
        poolSize = size;
        Create(nullptr);
    }
    int32_t IndexOf(const MonsterView& v) const {
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (elements[i].get() == &v) return static_cast<int32_t>(i);
        return -1;
    }

protected:
    std::unique_ptr<MonsterView> InstantiateElement() override {
        return std::make_unique<MonsterView>();
    }
};

using ViewPoolTest = BattleTest;

TEST_F(ViewPoolTest, LendsFromOnePastTheLastViewAndSkipsRentedOnes) {
    SmallPool pool(3);
    ASSERT_EQ(pool.elements.size(), 3u);
    for (const auto& e : pool.elements) EXPECT_FALSE(e->isRent());
    EXPECT_EQ(pool.elements[2]->name, "Element 2");

    std::vector<int32_t> order;
    for (int k = 0; k < 3; ++k) order.push_back(pool.IndexOf(pool.Rent()));
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 0}));

    // A returned view waits until the search comes round to it again.
    pool.elements[1]->Return();
    pool.elements[2]->Return();
    pool.currentIndex = 0;
    EXPECT_EQ(pool.IndexOf(pool.Rent()), 1);
    pool.elements[0]->Return();
    EXPECT_EQ(pool.IndexOf(pool.Rent()), 2);
    EXPECT_EQ(pool.IndexOf(pool.Rent()), 0);
}

TEST_F(ViewPoolTest, AFullPoolGrowsByTenAndKeepsWhereTheSearchBegan) {
    SmallPool pool(3);
    for (int k = 0; k < 3; ++k) pool.Rent();
    ASSERT_EQ(pool.currentIndex, 0);

    MonsterView& grown = pool.Rent();
    ASSERT_EQ(pool.elements.size(), 13u);
    EXPECT_EQ(pool.IndexOf(grown), 3);
    EXPECT_TRUE(grown.isRent());
    EXPECT_EQ(pool.currentIndex, 1);  // the search began one past view 0
    EXPECT_EQ(pool.elements[12]->name, "Element 12");
    for (std::size_t i = 4; i < 13; ++i) EXPECT_FALSE(pool.elements[i]->isRent());
    // The next search starts at 2 and finds the first free one of the new views.
    EXPECT_EQ(pool.IndexOf(pool.Rent()), 4);
}

TEST_F(ViewPoolTest, ReturnAllEmptiesTheSpecialListAndForEachSeesOnlyRentedViews) {
    SmallPool pool(3);
    MonsterView& a = pool.Rent();
    int deadReports = 0;
    a.onDead = [&] { ++deadReports; };
    pool.RentSpecial(std::make_unique<MonsterView>());
    pool.RentSpecial(std::make_unique<MonsterView>());
    ASSERT_EQ(pool.specialElements.size(), 2u);

    int seen = 0;
    pool.ForEach([&](MonsterView&) { ++seen; });
    EXPECT_EQ(seen, 3);

    pool.ReturnAllViews();
    EXPECT_TRUE(pool.specialElements.empty());
    EXPECT_EQ(pool.elements.size(), 3u);  // special views never join the ring
    EXPECT_EQ(pool.RentedCount(), 0u);
    EXPECT_EQ(deadReports, 1);  // left without dying: reported once
    seen = 0;
    pool.ForEach([&](MonsterView&) { ++seen; });
    EXPECT_EQ(seen, 0);
}

}  // namespace
}  // namespace solvane::testing
