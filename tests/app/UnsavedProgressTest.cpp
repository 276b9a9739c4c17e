// Progress that no flow saved at once still reaches the disk: the main scene's periodic saves
// write the play and run records every 10 seconds (so a launch killed soon after keeps them),
// and a reload of the main scene saves what changed before it reads the records again.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "battle/World.h"
#include "foundation/Mgr.h"
#include "modes/DungeonModeFactory.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

namespace {

solvane::PlayData& Play() {
    return solvane::Mgr::Save().Get<solvane::PlayData>(solvane::SaveRecordSlot::play);
}

// The records as the next launch would read them.
int32_t MagicKeysOnDisk() {
    solvane::PlayData play;
    play.Setup();
    play.Load(false);
    return play.magicKey;
}
double RunCoinsOnDisk() {
    solvane::OnePlayData run;
    run.Setup();
    run.Load(false);
    return run.stats.coin.Value();
}

class UnsavedProgressTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        solvane::DungeonModeFactory::Register();
    }
    // Frames of 1/60 s until `seconds` of game time have passed.
    static void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) Frame();
    }
};

TEST_F(UnsavedProgressTest, ThePeriodicSaveWritesThePlayAndRunRecordsEveryTenSeconds) {
    solvane::Main* main = LoadMain();
    ASSERT_TRUE(main && main->useCase && main->useCase->startGame.isStartGame);
    ASSERT_TRUE(main->world && main->world->currentMode && main->world->currentMode->one());
    EXPECT_EQ(main->useCase->autoSave.tickets.size(), 3u);
    main->world->stop = true;  // no kill moves the coins meanwhile
    // As a purchase would leave them: changed, nothing saved yet.
    Seconds(1.0f);
    Play().magicKey = 7;
    main->world->currentMode->one()->stats.coin = solvane::BigInteger(4321);
    Seconds(2.0f);
    EXPECT_NE(MagicKeysOnDisk(), 7);
    Seconds(9.0f);
    EXPECT_EQ(MagicKeysOnDisk(), 7);
    EXPECT_EQ(RunCoinsOnDisk(), 4321.0);
}

TEST_F(UnsavedProgressTest, AReloadOfTheMainSceneKeepsWhatWasNotSaved) {
    solvane::Main* main = LoadMain();
    ASSERT_TRUE(main && main->world && main->world->currentMode);
    main->world->stop = true;
    Play().magicKey = 5;
    main->world->currentMode->one()->stats.coin = solvane::BigInteger(98765);
    main->ReloadScene().Forget();
    // The scene loads again at the end of the frame; the new one starts its game.
    Frame();
    main = engine::Object::FindObjectOfType<solvane::Main>();
    for (int i = 0; i < 600 && main && main->useCase && !main->useCase->startGame.isStartGame; ++i)
        Frame();
    ASSERT_TRUE(main && main->useCase && main->useCase->startGame.isStartGame);
    ASSERT_TRUE(main->world && main->world->currentMode && main->world->currentMode->one());
    EXPECT_EQ(static_cast<int32_t>(Play().magicKey), 5);
    // The new run goes on from there (its first kills may already have paid).
    EXPECT_GE(main->world->currentMode->one()->stats.coin.Value(), 98765.0);
}

}  // namespace
