// The limited boss's page: its depths (30 a stage, the hard route marked), its period ("---"
// without a date), the rare drops of its chest (none for -1 or without a chest) and the mission
// row the receive button answers through.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/LocalizationTable.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "items/RewardSampler.h"
#include "masterdata/MasterManager.h"
#include "masterdata/NormalMissionTable.h"
#include "screens/menu/LimitedBossInfoUI.h"
#include "screens/menu/MissionPanelUI.h"
#include "server/TitleData.h"
#include "ui/FillBars.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {
namespace {

// A language table with the few texts a test reads, English in use.
class BossScreensTest : public uitest::UiTest {
protected:
    void SetUp() override {
        master_.LoadTables();
        master_.Load();
        Mgr::SetMaster(&master_);
        auto texts = std::make_shared<LocalizationTable>();
        for (auto [key, en] :
             {std::pair{"depth-unit", "D{0}"}, std::pair{"limited-period", "Period"},
              std::pair{"limited-depth", "Depth"}, std::pair{"hard-mode-label", "HARD"}}) {
            LocalizationData row;
            row.key = key;
            row.en = en;
            texts->rows.push_back(row);
        }
        engine::SceneManager::RegisterScene("Boot", [&] {
            local_ = engine::GameObject::Create("Local")->AddComponent<LocalizationManager>();
            local_->tables = {texts};
        });
        engine::SceneManager::LoadScene("Boot");
        Frame();
        local_->SetLanguage("en");
        Mgr::SetLocal(local_);
    }
    void TearDown() override {
        Mgr::SetLocal(nullptr);
        Mgr::SetMaster(nullptr);
    }

    static OneLimitedSecretBossTitleData Boss(std::vector<int32_t> stages, int32_t dungeon) {
        OneLimitedSecretBossTitleData row;
        row.key = "frost";
        row.startDate = "2027-01-01 00:00:00";
        row.endDate = "2027-01-20 23:59:59";
        for (int32_t stage : stages) {
            LimitedStageBossMaster boss;
            boss.stageIndex = stage;
            boss.dungeonId = dungeon;
            row.masters.push_back(boss);
        }
        return row;
    }

    MasterManager master_;
    LocalizationManager* local_ = nullptr;
};

TEST_F(BossScreensTest, TheDepthsAndThePeriodReadFromTheBossRows) {
    struct Case {
        std::vector<int32_t> stages;
        int32_t dungeon;
        const char* startDate;
        const char* depth;
        const char* period;
    };
    const Case cases[] = {
        {{0, 2},
         1,
         "2027-01-01 00:00:00",
         "Depth\n<color=yellow>D30 D90 ",
         "Period\n<color=yellow>01/01/2027～01/20/2027</color>"},
        {{4},
         LimitedBossInfoUI::kHardModeDungeonId,
         "2027-01-01 00:00:00",
         "Depth (HARD)\n<color=yellow>D150 ",
         "Period\n<color=yellow>01/01/2027～01/20/2027</color>"},
        {{},
         LimitedBossInfoUI::kHardModeDungeonId,
         "",
         "Depth\n<color=yellow>",
         "Period\n<color=yellow>---</color>"},
    };
    for (const Case& c : cases) {
        OneLimitedSecretBossTitleData row = Boss(c.stages, c.dungeon);
        row.startDate = c.startDate;
        EXPECT_EQ(LimitedBossInfoUI::DepthText(row), c.depth) << c.stages.size();
        EXPECT_EQ(LimitedBossInfoUI::PeriodText(row), c.period) << c.startDate;
    }
}

TEST_F(BossScreensTest, TheRareDropsFollowTheChestAndTheReceiveButtonNamesTheBoss) {
    LimitedBossInfoUI* page = BuildLimitedBossInfoUI(MakeCanvas("root")->transform());
    ASSERT_EQ(page->rareDropIcons.size(), 2u);
    const int32_t rare = master_.chestSampleTable.rows.at(0).otherIds.empty()
                             ? 101000000
                             : master_.chestSampleTable.rows.at(0).otherIds.at(0);
    ChestSampleMaster chest = master_.chestSampleTable.rows.at(0);
    Rarity2ArtifactSet pool;
    const RewardSampler::MaterialLists materials;
    struct Case {
        std::vector<int32_t> otherIds;
        bool first, second;
    };
    for (const Case& c : {Case{{rare, -1}, true, false}, Case{{-1, rare}, false, true},
                          Case{{rare}, true, false}}) {
        chest.otherIds = c.otherIds;
        RewardSampler sampler(chest, pool, materials);
        page->UpdateRewardInfo(&sampler);
        EXPECT_EQ(page->rareDropIcons[0]->gameObject()->activeSelf(), c.first);
        EXPECT_EQ(page->rareDropIcons[1]->gameObject()->activeSelf(), c.second);
    }
    page->UpdateRewardInfo(nullptr);  // a boss without a chest
    EXPECT_FALSE(page->rareDropIcons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(page->rareDropIcons[1]->gameObject()->activeSelf());

    const OneLimitedSecretBossTitleData row = Boss({0}, 1);
    std::vector<std::string> pressed;
    page->SetReceiveHandler(
        [&](const OneLimitedSecretBossTitleData& shown) { pressed.push_back(shown.key); });
    page->UpdateUI(row);
    NormalMissionMaster mission;
    mission.category = MissionCategory::LimitedDefeatBoss;
    mission.missionType = MissionType::Normal;
    mission.value = 3;
    mission.rewardId = 101000000;
    mission.rewardValue = 30;
    page->UpdateMissionRow(&mission, 1, static_cast<int32_t>(MissionStatusType::NotCompleted));
    page->ShowInstantly();
    Frame();
    PressIfShown(page->missionRow->rewardBtn);  // not completed: the button is off
    page->UpdateMissionRow(&mission, 3, static_cast<int32_t>(MissionStatusType::Completed));
    PressIfShown(page->missionRow->rewardBtn);
    EXPECT_EQ(pressed, std::vector<std::string>{"frost"});
    page->UpdateMissionRow(nullptr, 0, static_cast<int32_t>(MissionStatusType::NotCompleted));
    EXPECT_EQ(page->missionRow->fillBarUI->textUI->text(), "---/---");
}

}  // namespace
}  // namespace solvane
