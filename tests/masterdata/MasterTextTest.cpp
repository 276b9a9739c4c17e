#include <gtest/gtest.h>

#include <memory>

#include "FakeText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MasterText.h"

namespace solvane {
namespace {

class MasterTextTest : public ::testing::Test {
protected:
    // A manager with one English table of (key, text) rows, registered as Mgr::Local().
    static LocalizationManager* MakeManager(std::vector<std::pair<std::string, std::string>> rows) {
        auto table = std::make_shared<LocalizationTable>();
        for (auto& [key, en] : rows) {
            LocalizationData row;
            row.key = key;
            row.en = en;
            table->rows.push_back(row);
        }
        LocalizationManager* manager = nullptr;
        engine::SceneManager::RegisterScene("Boot", [&] {
            manager = engine::GameObject::Create("Local")->AddComponent<LocalizationManager>();
            manager->tables = {table};
        });
        engine::SceneManager::LoadScene("Boot");
        manager->SetLanguage("en");
        Mgr::SetLocal(manager);
        return manager;
    }
};

TEST_F(MasterTextTest, ReadsTheGamesLocalization) {
    MakeManager({{"event-name-3", "Harvest"},
                 {"event-ranking-detailed-unit-3", "{0} km {1}"},
                 {"broken", "{0} and {"}});
    GameEventMaster e;
    e.eventId = 3;
    e.hasDetailedScore = true;
    e.scoreType = EventScoreType::MaxWave;
    EXPECT_EQ(e.Name(), "Harvest");
    EXPECT_EQ(e.GetDetailedScoreText(123456), "12 km 34.56");
    EXPECT_TRUE(MasterText::ContainsKey("broken"));
    EXPECT_EQ(MasterText::Get("missing", "fallback"), "fallback");
    EXPECT_EQ(MasterText::Format("missing", {int64_t{1}}), "");

    engine::LogCapture log;
    EXPECT_NO_THROW((void)MasterText::Format("broken", {std::string("one")}))
        << "a malformed text never stops the game";

    testing::FakeText fake;
    EXPECT_EQ(e.Name(), "") << "a text source set in its place wins over the manager";
}

TEST_F(MasterTextTest, WithoutLocalizationEveryKeyIsMissing) {
    EXPECT_EQ(MasterText::Get("any"), "");
    EXPECT_EQ(MasterText::Get("any", "d"), "d");
    EXPECT_FALSE(MasterText::ContainsKey("any"));
    EXPECT_EQ(MasterText::Format("any", {}), "");
}

}  // namespace
}  // namespace solvane
