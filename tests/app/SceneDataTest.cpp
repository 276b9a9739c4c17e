// The main scene's builder fills every field of its scene data, each from the one row that
// claims it, so a part that is wired twice or not at all is named here.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "game/GameScenes.h"

namespace {

using solvane::SceneBuilderRow;
using solvane::SceneDataField;

// Builds the main scene from the rows as a scene load does (the components wake after the
// builder has returned).
void LoadRows(const std::vector<SceneBuilderRow>& rows) {
    engine::SceneManager::RegisterScene("SceneDataProbe",
                                        [rows] { solvane::BuildMainScene(rows); });
    engine::SceneManager::LoadScene("SceneDataProbe");
}

std::set<std::string> FilledFields() {
    std::set<std::string> filled;
    for (const SceneDataField& field : solvane::MainSceneData())
        if (field.filled()) filled.emplace(field.name);
    return filled;
}

TEST_F(AppTest, EveryClaimedSceneDataFieldIsFilledByItsOwnRow) {
    const std::vector<SceneBuilderRow>& rows = solvane::MainSceneRows();
    std::set<std::string> rowNames;
    for (const SceneBuilderRow& row : rows) rowNames.emplace(row.name);
    for (const SceneDataField& field : solvane::MainSceneData())
        if (!field.row.empty()) {
            EXPECT_TRUE(rowNames.count(std::string(field.row)))
                << field.name << " names the row " << field.row << ", which the builder lacks";
        }

    // Row by row: what a row fills is what it claims, and nothing fills a field twice.
    std::set<std::string> before = FilledFields();
    EXPECT_TRUE(before.empty()) << "a field is filled before the scene is built: "
                                << *before.begin();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LoadRows(
            std::vector<SceneBuilderRow>(rows.begin(), rows.begin() + static_cast<long>(i) + 1));
        const std::set<std::string> after = FilledFields();
        for (const SceneDataField& field : solvane::MainSceneData()) {
            const std::string name(field.name);
            const bool newlyFilled = after.count(name) && !before.count(name);
            if (newlyFilled) {
                EXPECT_EQ(field.row, rows[i].name)
                    << name << " is filled by the row " << rows[i].name;
            }
        }
        before = after;
        Clean();
        engine::ExecutionOrder::LoadDefault();
        solvane::RegisterGameScenes();
    }

    // The whole builder leaves no claimed field empty.
    LoadRows(rows);
    const std::vector<std::string> empty = solvane::EmptySceneData();
    EXPECT_TRUE(empty.empty()) << "left empty: " << empty.front();
}

TEST_F(AppTest, ABuilderThatLeavesARowOutNamesTheFieldsOfThatRow) {
    for (const std::string_view leftOut : {"DepthChecker", "WorldEffects"}) {
        std::vector<SceneBuilderRow> rows;
        for (const SceneBuilderRow& row : solvane::MainSceneRows())
            if (row.name != leftOut) rows.push_back(row);
        LoadRows(rows);
        const std::vector<std::string> empty = solvane::EmptySceneData();
        std::vector<std::string> expected;
        for (const SceneDataField& field : solvane::MainSceneData())
            if (field.row == leftOut) expected.emplace_back(field.name);
        ASSERT_FALSE(expected.empty()) << leftOut;
        for (const std::string& name : expected)
            EXPECT_NE(std::find(empty.begin(), empty.end(), name), empty.end())
                << "without " << leftOut << ", " << name << " is not reported";
        Clean();
        engine::ExecutionOrder::LoadDefault();
        solvane::RegisterGameScenes();
    }
}

}  // namespace
