// Lone-victory records of a boss kill: a boss beaten by one unit alone or by one soldier kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Main.h"
#include "app/screens/BattleScreens.h"
#include "app/usecases/UseCase_Battle.h"
#include "battle/World.h"
#include "common/game/NullScreens.h"
#include "engine/Service.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/StageTable.h"
#include "modes/ModesFixture.h"
#include "run/RunFlowSeams.h"
#include "save/PlayData.h"
#include "save/SoldierData.h"

namespace solvane {
namespace {

// Runs UseCase_Battle::CheckLoneVictory on small parties and checks which soldier records rise and
// which toast appears. The use case reaches the run through main, world and the current mode,
// while the stage and the PlayData with the records are passed in. SetUp builds a table of kinds 0
// to 20 with the hero last, Party fills the soldier counts, and Toasts keeps the keys shown. The
// master table has to be registered before the run is created.
constexpr int32_t kHero = 20;
constexpr int32_t kArcher = 3;
constexpr int32_t kHealer = 5;
constexpr int32_t kKnight = 1;

class LoneMode : public testing_modes::RunMode {
public:
    GameModeType type() const override { return modeType; }
    int32_t YouPlayerIndex() const override { return kHero; }
    GameModeType modeType = GameModeType::Normal;
};

struct Toasts : fakes::NullBattleHud {
    // Keeps the key alone; the two other texts are not checked.
    void ShowLoneVictoryToast(const std::string& key, const std::string&,
                              const std::string&) override {
        keys.push_back(key);
    }
    std::vector<std::string> keys;
};

class LoneVictoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        master_.playerTable.rows.clear();
        for (int32_t i = 0; i <= kHero; ++i) {
            PlayerParamMaster row;
            row.index = i;
            // The one kind that heals. The case of a healer beside the hero rests on this, as an
            // archer in the same place earns nothing.
            row.attackType = i == kHealer ? AttackType::Heal : AttackType::Damage;
            master_.playerTable.rows.push_back(row);
        }
        Mgr::SetMaster(&master_);
        // The run's soldier counts are sized by the kind rows.
        run = OnePlayData();
        play_ = PlayData();
        stage_ = StageMaster();
        mode_.run = &run;
        world.currentMode = &mode_;
        main.world = &world;
        battle_.main = &main;
        // One record per kind, up to and including the hero's index 20, so Record() stays in range
        // for the kinds used here.
        play_.playerIndex2data.resize(kHero + 1);
        StageBossMaster boss;
        boss.bossKey = "golem";
        stage_.bosses.push_back(boss);
    }
    void TearDown() override { Mgr::SetMaster(nullptr); }

    // The run's soldiers: count per kind (the hero not counted).
    void Party(std::vector<std::pair<int32_t, int32_t>> kinds, bool heroHitBoss) {
        int32_t total = 0;
        for (auto [kind, n] : kinds) {
            // Sets just the kinds named; the others keep the count of the fresh run.
            run.chara.SetPlayerSize(kind, n);
            total += n;
        }
        // Without the hero in it, an empty party gives 0, which is how the hero alone is
        // described.
        run.chara.totalNumber = total;
        run.chara.isYouBossAttack = heroHitBoss;
    }
    SoldierData& Record(int32_t kind) {
        return play_.playerIndex2data[static_cast<std::size_t>(kind)];
    }

    MasterManager master_;
    OnePlayData run;
    LoneMode mode_;
    World world;
    Main main;
    UseCase_Battle battle_;
    PlayData play_;
    StageMaster stage_;
    Toasts toasts_;
    engine::ScopedService<BattleHud> slot_{&toasts_};
};

TEST_F(LoneVictoryTest, WhoCountsAsAlone) {
    struct Case {
        std::string name;
        GameModeType modeType;
        std::vector<std::pair<int32_t, int32_t>> party;
        bool heroHitBoss;
        int32_t kind;  // whose records rise
        int32_t solo, only;
        std::string toast;  // empty: none
    };
    // The boss index is 4 in each case, so a record that rises shows 4 and one left alone shows
    // the -1 of a fresh record. A single unit raises both records: the healer gets 4 and 4.
    // Several of one kind raise just the second: five knights get -1 and 4.
    const Case cases[] = {
        {"another mode: nothing", GameModeType::Defender, {}, true, kHero, -1, -1, ""},
        {"the hero alone", GameModeType::Normal, {}, true, kHero, 4, 4, "toast-solo-defeat-boss"},
        {"one archer after the hero hit the boss",
         GameModeType::Normal,
         {{kArcher, 1}},
         true,
         kArcher,
         -1,
         -1,
         ""},
        {"one healer beside the hero",
         GameModeType::Normal,
         {{kHealer, 1}},
         true,
         kHealer,
         4,
         4,
         "toast-solo-defeat-boss-with-you"},
        {"five knights, the hero never hit",
         GameModeType::Hard,
         {{kKnight, 5}},
         false,
         kKnight,
         -1,
         4,
         "toast-only-defeat-boss"},
        {"two kinds",
         GameModeType::Normal,
         {{kKnight, 2}, {kArcher, 1}},
         false,
         kKnight,
         -1,
         -1,
         ""},
    };
    for (const Case& c : cases) {
        // The framework runs SetUp once per test, so each case rebuilds the fixture by hand to
        // start with fresh records.
        SetUp();
        stage_.bossIndex = 4;
        mode_.modeType = c.modeType;
        // SetUp leaves the toasts and the mode type as they are, so both are set here.
        toasts_.keys.clear();
        Party(c.party, c.heroHitBoss);
        battle_.CheckLoneVictory(stage_, play_);
        EXPECT_EQ(static_cast<int32_t>(Record(c.kind).soloReachBossIndex), c.solo) << c.name;
        EXPECT_EQ(static_cast<int32_t>(Record(c.kind).onlyDefeatBossIndex), c.only) << c.name;
        // Comparing the whole list also catches a second toast, or one shown where none is due.
        EXPECT_EQ(toasts_.keys,
                  c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast})
            << c.name;
        TearDown();
    }
}

TEST_F(LoneVictoryTest, AnOldSoloWinNeverLowersTheOnlyKindRecord) {
    Party({{kKnight, 1}}, false);
    // The two old values differ from each other and lie above boss 5, so a record that was
    // lowered, or overwritten with the other, would show.
    Record(kKnight).soloReachBossIndex = 10;
    Record(kKnight).onlyDefeatBossIndex = 8;
    stage_.bossIndex = 5;
    battle_.CheckLoneVictory(stage_, play_);
    EXPECT_EQ(static_cast<int32_t>(Record(kKnight).soloReachBossIndex), 10);
    EXPECT_EQ(static_cast<int32_t>(Record(kKnight).onlyDefeatBossIndex), 8);
    // The toast appears although neither record rose: it reports the victory, not a new best.
    EXPECT_EQ(toasts_.keys, std::vector<std::string>{"toast-solo-defeat-boss"});
}

}  // namespace
}  // namespace solvane
