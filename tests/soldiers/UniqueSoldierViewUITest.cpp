// The unique soldier's picture: which soldier a bar slot's view stands for, and the looks it
// draws by master row.
#include <gtest/gtest.h>

#include "SoldiersFixture.h"
#include "engine/GameObject.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "save/UniqueSoldierData.h"
#include "screens/soldiers/UniqueSoldierViewUI.h"

namespace solvane::testing_soldiers {
namespace {

// Each test gets one view component on a fresh object, created after the base fixture is ready and
// destroyed before the base is torn down. The tests drive the UpdateUI overloads by soldier, by
// index and by master row, then read uniqueId, where -1 stands for no soldier.
class UniqueSoldierViewUITest : public SoldiersTest {
protected:
    void SetUp() override {
        SoldiersTest::SetUp();
        object_ = engine::GameObject::Create("Figure");
        view_ = object_->AddComponent<UniqueSoldierViewUIWithId>();
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(object_);
        SoldiersTest::TearDown();
    }
    engine::GameObject* object_ = nullptr;
    UniqueSoldierViewUIWithId* view_ = nullptr;
};

TEST_F(UniqueSoldierViewUITest, ASoldierSetsTheIdAndATypeByMasterIndexResetsIt) {
    EXPECT_EQ(view_->uniqueId(), -1) << "none at first";
    UniqueSoldierData soldier(7);
    soldier.SetMaster(Master(2));
    view_->UpdateUI(soldier, CharaAnimType::Idle);
    EXPECT_EQ(view_->uniqueId(), 7);
    view_->UpdateUI(3, CharaAnimType::Walk);
    EXPECT_EQ(view_->uniqueId(), -1) << "a type only, even after a soldier";

    // The id is set to 7 again before the next overload, so the -1 that follows comes from that
    // overload and not from the step before.
    view_->UpdateUI(soldier, CharaAnimType::Idle);
    view_->UpdateUI(Master(1), CharaAnimType::Idle);
    EXPECT_EQ(view_->uniqueId(), -1) << "a master row given directly";

    view_->UpdateUI(soldier, CharaAnimType::Idle);
    view_->ClearUniqueId();
    EXPECT_EQ(view_->uniqueId(), -1) << "an emptied slot";
}

TEST_F(UniqueSoldierViewUITest, TheLooksComeFromTheUniqueRowAndAnUnknownRowHasNone) {
    master().uniquePlayerTable.rows[4].uiScalePercent = 150;
    const IVisualParams* found = view_->GetParam(4, FighterVariationType::Elite);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->uiScalePercent(), 150);
    // A negative index and an index without a row both give null, so a caller has to check the
    // result before reading looks from it.
    EXPECT_EQ(view_->GetParam(-1), nullptr);
    EXPECT_EQ(view_->GetParam(999), nullptr);

    // A soldier whose master index is damaged keeps its slot's id and draws nothing.
    UniquePlayerParamMaster gone;
    gone.index = 999;
    UniqueSoldierData damaged(9);
    damaged.SetMaster(gone);
    damaged.ClearCache();
    // The id comes from the soldier itself, so it becomes 9 although index 999 finds no looks, as
    // the GetParam check above shows.
    view_->UpdateUI(damaged, CharaAnimType::Idle);
    EXPECT_EQ(view_->uniqueId(), 9);
}

}  // namespace
}  // namespace solvane::testing_soldiers
