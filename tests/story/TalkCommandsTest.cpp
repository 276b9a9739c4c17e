// The dialogue and portrait commands on a talk screen with recorded portraits.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "common/game/RecordingStoryCharaView.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "story/Ev.h"
#include "story/commands/TalkCommands.h"
#include "story/talk/TalkUI.h"

namespace {

using namespace solvane;
using namespace solvane::events;

// Runs single dialogue and portrait commands against a real TalkUI, without a catalogue or a story
// around them. This loader stands in for the portrait resources: while it lives it is the
// registered source of portrait views, it remembers the last path asked for, and it hands out a
// recording template. The fixture loads the master tables, builds the screen and passes both to
// the commands through a runner's environment.
class CommandLoader : public IStoryCharaViewLoader {
public:
    CommandLoader() { StoryCharaViews::SetLoader(this); }
    ~CommandLoader() override { StoryCharaViews::SetLoader(nullptr); }
    IStoryCharaView* LoadView(const std::string& path, StoryCharaViewKind) override {
        last = path;
        // The same template is returned for any path. The screen works with copies of it, which
        // the template keeps in `copies`.
        return &tmpl;
    }
    std::string last;
    fakes::RecordingStoryCharaView tmpl;
};

class TalkCommandsTest : public uitest::UiTest {
protected:
    MasterManager master_;
    TalkUI* talk_ = nullptr;
    std::shared_ptr<EvRunner> runner_;

    void SetUp() override {
        UiTest::SetUp();
        master_.LoadTables();
        // The manager is registered between LoadTables and Load, and both steps have to be over
        // before a command looks up a portrait.
        Mgr::SetMaster(&master_);
        master_.Load();
        talk_ = MakeCanvas("Talk", 100)->gameObject()->AddComponent<TalkUI>();
        talk_->Setup(nullptr);
        EvEnvironment env;
        env.talkUI = talk_;
        // The runner's own list is empty and is never played. It only carries the environment that
        // holds the talk screen.
        runner_ = std::make_shared<EvRunner>(std::make_shared<EvSet>(), env);
    }
    void TearDown() override {
        // The registry must let go before master_ is destroyed along with the fixture.
        Mgr::SetMaster(nullptr);
        UiTest::TearDown();
    }
    engine::Task<> Run(Ev& command) { return command.ExecuteAsync(*runner_, {}); }
};

TEST_F(TalkCommandsTest, VoicesAndCaptionTimes) {
    EXPECT_EQ(Talk("k").VoicePath(), "");
    EXPECT_EQ(Talk("k", "line01").VoicePath(), "voice/hime/line01");
    EXPECT_FLOAT_EQ(Talk().emSize, 1.0f);
    // The time is 1.7 s plus 0.14 s for each character: ten give 1.4 + 1.7 = 3.1. The two kana
    // below give 1.98, so they are counted as characters and not as their six UTF-8 bytes.
    EXPECT_NEAR(PlayAurDialogue::DisplaySeconds("0123456789"), 3.1f, 1e-5f);
    EXPECT_NEAR(PlayAurDialogue::DisplaySeconds(""), 1.7f, 1e-5f);
    EXPECT_NEAR(PlayAurDialogue::DisplaySeconds("あい"), 1.98f, 1e-5f);  // two units
}

TEST_F(TalkCommandsTest, SetCharacterChoosesThePortraitByKind) {
    CommandLoader loader;
    SetCharacter unique;
    unique.type = StoryCharaType::UniqueSoldier;
    // An index of -1 asks for the screen's own soldier. This screen has none, so the command ends
    // without loading or showing anything.
    unique.uniqueMasterIndex = -1;
    EXPECT_TRUE(Run(unique).IsCompleted());
    EXPECT_EQ(talk_->currentCharaView, nullptr);  // the main screen has no soldier of its own
    EXPECT_TRUE(loader.last.empty());

    SetCharacter sophie;
    sophie.type = StoryCharaType::Sophie;
    EXPECT_TRUE(Run(sophie).IsCompleted());
    ASSERT_GE(master_.uniquePlayerTable.rows.size(), 5u);
    // Sophie is a story character, yet her portrait comes from the fifth row of the unique player
    // table.
    EXPECT_EQ(loader.last, master_.uniquePlayerTable.rows[4].GetStoryCharaViewKey(0));
    ASSERT_NE(talk_->currentCharaView, nullptr);

    EvPlayFace face;
    face.face = FaceType::Cry;
    EXPECT_TRUE(Run(face).IsCompleted());
    // The commands act on the newest copy, so the calls are recorded there and not on the
    // template.
    auto* portrait = loader.tmpl.copies.back().get();
    EXPECT_EQ(portrait->faces.back(), FaceType::Cry);
    OpenEye close;
    close.close = true;
    EXPECT_TRUE(Run(close).IsCompleted());
    EXPECT_EQ(portrait->closeEyes, 1);
    HideCharacter hide;
    EXPECT_TRUE(Run(hide).IsCompleted());
    EXPECT_FALSE(portrait->shown);
    EXPECT_EQ(talk_->currentCharaView, portrait);  // hidden, still the one in use
}

TEST_F(TalkCommandsTest, PortraitCommandsWithoutAPortraitFailAndTheRestEndAtOnce) {
    EvPlayFace face;
    engine::Task<> task = Run(face);
    ASSERT_TRUE(task.IsCompleted());
    // Run itself does not throw. The error is kept in the finished task and comes out when its
    // result is asked for.
    EXPECT_THROW(task.GetResult(), std::logic_error);
    EvHideMessage hideMessage;
    EXPECT_TRUE(Run(hideMessage).IsCompleted());
    EvDisableTalkDark dark;
    talk_->dark = MakeImage("Dark", talk_, {10, 10});
    EXPECT_TRUE(Run(dark).IsCompleted());
    EXPECT_FALSE(talk_->dark->enabled());
}

}  // namespace
