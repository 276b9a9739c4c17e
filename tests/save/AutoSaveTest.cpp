/*
 * Drives the auto-save object one frame at a time and judges it by which files get written and on
 * which frame. Two kinds of save share its update call: repeating tickets, each with an interval
 * and a counter, and a single reserved save that falls due after a delay. The overlay flag is read
 * through a callback given at setup, so a test can flip it between frames.
 */
#include <gtest/gtest.h>

#include "SaveTestFixture.h"
#include "save/UseCase_AutoSave.h"

using namespace solvane;

class AutoSaveTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        manager().OnGameStart();
        autoSave_.Setup(nullptr, [this] { return overlayOpen_; });
    }
    // Runs frames of dt seconds; returns the frame (1-based) of each write of the file.
    std::vector<int> Frames(int count, float dt, const std::string& file) {
        // Indexing the map with a file not written yet adds an entry of 0. The comparison is
        // therefore valid from the first frame, and writes counted earlier do not shift the
        // result.
        auto& writes = CountWrites();
        std::vector<int> at;
        for (int frame = 1; frame <= count; ++frame) {
            const int before = writes[file];
            autoSave_.OnUpdate(dt);
            if (writes[file] > before) at.push_back(frame);
        }
        return at;
    }

    UseCase_AutoSave autoSave_;
    bool overlayOpen_ = false;
};

TEST_F(AutoSaveTest, PeriodicTicketSavesOnTheFirstFramePastItsInterval) {
    autoSave_.tickets = {{SaveDataType::Config, 10, 0}, {SaveDataType::User, 2, 0}};
    // Exactly 10 s is not past 10 s; the remainder of the saving frame is dropped.
    const auto config = Frames(45, 0.5f, "config.es3");
    EXPECT_EQ(config, (std::vector<int>{21, 42}));
    EXPECT_EQ(Frames(5, 0.5f, "config.es3.bac").size(), 0u);  // counter at 1.5 s: no write yet
    // The first run saved on frame 42, so its last three frames left 1.5 s on the counter. Five
    // more make 4 s, and the 13th frame here reaches 10.5 s, the first value past 10. The next
    // save needs 21 frames again.
    EXPECT_EQ(Frames(40, 0.5f, "config.es3.bac"), (std::vector<int>{13, 34}));  // with its copy
}

TEST_F(AutoSaveTest, ZeroTimeScaleHoldsEverything) {
    autoSave_.tickets = {{SaveDataType::Config, 10, 0}};
    // A delay of 1 s would be over within the 1000 frames if the reservation counted frames
    // instead of dt.
    autoSave_.ReserveSave(1, SaveDataType::Play, false);
    EXPECT_TRUE(Frames(1000, 0.0f, "config.es3").empty());
    EXPECT_TRUE(autoSave_.currentSaveTicket().isValid);
}

TEST_F(AutoSaveTest, OverlayFreezesPeriodicSavesButNotTheDelayedOne) {
    autoSave_.tickets = {{SaveDataType::Config, 10, 0}};
    overlayOpen_ = true;
    autoSave_.ReserveSave(1, SaveDataType::Play, false);
    auto& writes = CountWrites();
    // These 50 s would take the 10 s ticket past its interval several times, while the 1 s
    // reservation is written once.
    for (int i = 0; i < 100; ++i) autoSave_.OnUpdate(0.5f);
    EXPECT_EQ(writes["play.es3"], 1);
    EXPECT_EQ(writes.count("play.es3.bac"), 0u);
    EXPECT_EQ(writes.count("config.es3"), 0u);
    EXPECT_EQ(autoSave_.tickets[0].autoCounter, 0.0f);

    overlayOpen_ = false;
    // The counter stood still at 0 under the overlay, so closing it starts a full interval rather
    // than an immediate save.
    EXPECT_EQ(Frames(21, 0.5f, "config.es3"), std::vector<int>{21});
}

TEST_F(AutoSaveTest, DelayedSaveFallsDueOnceAndALaterReservationReplacesIt) {
    autoSave_.ReserveSave(1, SaveDataType::Config, false);
    autoSave_.ReserveSave(2, SaveDataType::Play, true);
    auto& writes = CountWrites();
    for (int frame = 1; frame <= 3; ++frame) autoSave_.OnUpdate(0.5f);
    // Had the first reservation survived, its 1 s would have ended on frame 2. This check has to
    // come before any indexing of the map, which would add entries.
    EXPECT_TRUE(writes.empty());
    autoSave_.OnUpdate(0.5f);  // 2 s counted: due
    EXPECT_EQ(writes["play.es3"], 1);
    EXPECT_EQ(writes["play.es3.bac"], 1);
    for (int frame = 0; frame < 10; ++frame) autoSave_.OnUpdate(0.5f);
    EXPECT_EQ(writes["play.es3"], 1);
    EXPECT_EQ(writes.count("config.es3"), 0u);
    EXPECT_FALSE(autoSave_.currentSaveTicket().isValid);
}

TEST_F(AutoSaveTest, ReservationForAnAbsentRecordIsDroppedSilently) {
    engine::LogCapture log;
    autoSave_.ReserveSave(0.5f, SaveDataType::One, true);
    autoSave_.OnUpdate(1);
    // The reservation is used up even though there was nothing to write, so it is not tried again
    // on later frames.
    EXPECT_FALSE(autoSave_.currentSaveTicket().isValid);
    EXPECT_FALSE(Exists("one.es3"));
    EXPECT_EQ(log.Errors() + log.Warnings(), 0);
}

TEST_F(AutoSaveTest, LosingFocusWritesThePendingSaveAtOnce) {
    autoSave_.ReserveSave(100, SaveDataType::Play, false);
    auto& writes = CountWrites();
    autoSave_.OnApplicationFocus(true);
    EXPECT_EQ(writes.count("play.es3"), 0u);
    autoSave_.OnApplicationFocus(false);
    EXPECT_EQ(writes["play.es3"], 1);
    EXPECT_FALSE(autoSave_.currentSaveTicket().isValid);
    // The first loss of focus consumed the reservation, so neither a second loss nor the 200 s
    // that follow may write again.
    autoSave_.OnApplicationFocus(false);
    autoSave_.OnUpdate(200);
    EXPECT_EQ(writes["play.es3"], 1);
}
