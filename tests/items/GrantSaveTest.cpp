// Saving a grant: the run (through the mode, else the play and cache records), the consume
// record, the records the granted kinds write and the caller's own, all inside one transaction.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "items/GrantSave.h"
#include "modes/IGameMode.h"
#include "platform/SaveFile.h"
#include "save/PaymentData.h"
#include "save/RecordTablesFixture.h"

namespace solvane {
namespace {

// Counts the saves that go through the mode, then forwards to the base so the real records are
// still written. The cost overrides are stubs that return empty costs.
class SavingMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
    void SavePlayingData() override {
        ++saves;
        IGameMode::SavePlayingData();
    }
    int saves = 0;
};

class GrantSaveTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        manager().OnGameStart();
    }
    // The files written, in order, by one SaveGrants.
    std::vector<std::string> Writes(IGameMode* mode, std::vector<int32_t> ids, bool own) {
        std::vector<std::string> writes;
        // Recorded at the rename stage, so the list holds files already in place, and its order is
        // the order in which they got there.
        platform::SaveFile::SetTestHook(
            [&writes](platform::SaveFileStage stage, const std::string& name) {
                if (stage == platform::SaveFileStage::AfterRename) writes.push_back(name);
            });
        SaveGrants(mode, ids, [own](SaveManager& save) {
            if (own) save.Get<PaymentData>(SaveRecordSlot::payment).Save(false);
        });
        // The hook refers to the local list, so it has to be gone before the return; a later save
        // would otherwise append to a destroyed vector.
        platform::SaveFile::SetTestHook(nullptr);
        return writes;
    }
};

TEST_F(GrantSaveTest, EachKindSavesItsRecordsWithTheRunInOneTransaction) {
    // The two lists need not cover every file: one named in neither, such as consume.es3 in the
    // second case, is not checked.
    struct Case {
        std::vector<int32_t> ids;
        bool own;
        std::vector<std::string> written;
        std::vector<std::string> notWritten;
    };
    const Case cases[] = {
        {{101000000},
         false,
         {"play.es3", "cached.es3", "consume.es3"},
         {"bar.es3", "seasonMission.es3", "config.es3", "payment.es3"}},
        {{707000005, 709000000}, false, {"play.es3", "bar.es3"}, {"seasonMission.es3"}},
        {{720000001, 721000001}, false, {"play.es3", "seasonMission.es3"}, {"bar.es3"}},
        {{401000001}, true, {"play.es3", "config.es3", "payment.es3"}, {"bar.es3"}},
    };
    SavingMode mode;
    for (const Case& c : cases) {
        const auto writes = Writes(&mode, c.ids, c.own);
        // Gives the index of a file's first write, or the list's size when it was never written.
        // Below the size therefore means written, and equal to it means absent.
        auto at = [&writes](const std::string& name) {
            return std::find(writes.begin(), writes.end(), name) - writes.begin();
        };
        const auto marker = at(SaveManager::kMarkerFile);
        ASSERT_LT(marker, static_cast<long>(writes.size())) << "no transaction";
        for (const std::string& record : c.written) {
            EXPECT_LT(at(record), static_cast<long>(writes.size())) << record << " not written";
            // A missing record would pass this check, its index being the size, so the check above
            // is needed as well.
            EXPECT_GT(at(record), marker) << record << " outside the transaction";
        }
        for (const std::string& record : c.notWritten)
            EXPECT_EQ(at(record), static_cast<long>(writes.size())) << record << " written";
    }
    // The counter is not reset between the four cases, so 4 stands for one save per grant.
    EXPECT_EQ(mode.saves, 4) << "the run is saved through its mode";
    // Without a mode the play and cache records stand for the run.
    const auto writes = Writes(nullptr, {101000000}, false);
    EXPECT_NE(std::find(writes.begin(), writes.end(), "play.es3"), writes.end());
}

}  // namespace
}  // namespace solvane
