// Game speed, statistics sync, app focus, the back key, deep links and the player-name entry.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/Bar.h"
#include "app/MainParts.h"
#include "app/MgrHost.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "platform/AnalyticsManager.h"
#include "save/BarData.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/LastUnforcusData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "save/UserData.h"
#include "server/ScriptedServerManager.h"

namespace {

using Op = solvane::ScriptedServerManager::Op;
using solvane::GameSpeedType;

// Plays the player-facing use cases against fakes: a main scene is loaded with a scripted server,
// a fake ability source and a UI whose parts only record what they are told. A test changes
// abilities, save records or server time, calls a use case or fires a handler the fake has stored,
// and then reads the fakes, the records and the server's call counts. The fixture wires this in a
// fixed order, since the server choice must precede the scene load and the ability fake must
// follow it. The records are references into the live save, so a write in a test is seen by the
// game code at once.
struct FakeAbilities : solvane::AbilityManager {
    int64_t Get(solvane::AbilityType type) const override {
        auto it = values.find(type);
        return it == values.end() ? 0 : it->second;
    }
    std::map<solvane::AbilityType, int64_t> values;
};

struct FakeFastBtn : solvane::IFastBtn {
    // Keeps the handler so that a test can click the button by calling onClick.
    void SetOnClick(std::function<void()> cb) override { onClick = std::move(cb); }
    void UpdateUI(int speed) override { shownSpeed = speed; }
    void SetVisible(bool v) override { visible = v; }
    void MoveLocalX() override {}
    void DefLocalX() override {}
    std::function<void()> onClick;
    // Starts at a value that is no speed index, so a button that was never updated can be told
    // from one showing speed 0.
    int shownSpeed = -1;
    bool visible = false;
};

struct FakeNameInput : solvane::INameInputUI {
    void Show() override {
        shown = true;
        // Counted apart from the shown flag, which cannot tell one Show from two.
        ++shows;
    }
    bool IsShown() const override { return shown; }
    void Hide() override { shown = false; }
    void SetCancelVisible(bool v) override { cancelVisible = v; }
    // The use case hands over both handlers; a test then answers the dialog by calling onOk or
    // onCancel.
    void SetHandlers(std::function<void()> ok, std::function<void()> cancel) override {
        onOk = std::move(ok);
        onCancel = std::move(cancel);
    }
    std::string inputText() const override { return text; }
    // Only the number of notes matters to the tests, so the text is dropped.
    void ShowAnnotation(const std::string&) override { ++annotations; }
    void OnDecided() override {}
    std::function<void()> onOk, onCancel;
    std::string text;
    int annotations = 0;
    bool shown = false, cancelVisible = false;
    int shows = 0;
};

struct FakeQuit : solvane::ModalScreen {
    void Show() override { ++shows; }
    // Reports itself as closed even after Show, so an already open dialog can never be the reason
    // for a missing second Show.
    bool IsShown() const override { return false; }
    int shows = 0;
};

// The overrides for set-up and drawing do nothing, and the three accessors return pointers to this
// object's own members, so it has to outlive its use by the scene.
struct FlowsUI : solvane::SolvaneUI {
    void Setup(solvane::Main*) override {}
    void SetupTalkScreens(solvane::Main*) override {}
    void OnUpdate() override {}
    void OnIndicatorLowUpdate() override {}
    void LockStageDisp() override {}
    void ShowLoading() override {}
    solvane::IFastBtn* fastBtn() override { return &fast; }
    solvane::INameInputUI* nameInputUI() override { return &name; }
    solvane::ModalScreen* applicationQuitUI() override { return &quit; }
    FakeFastBtn fast;
    FakeNameInput name;
    FakeQuit quit;
};

// Loads the game with the fakes in place and leaves it started, so a test begins with a running
// main scene and a scripted server.
class PlayerFlowsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // These tests script the backend's answers.
        solvane::MgrState::Get().useScriptedServer = true;
        // Wraps the normal scene builder to set the UI on Main while the scene is being built,
        // before the start-up asks for it.
        engine::SceneManager::RegisterScene("Main", [this] {
            solvane::BuildMainScene();
            engine::Object::FindObjectOfType<solvane::Main>()->ui = &ui;
        });
        main_ = LoadMain();
        ASSERT_TRUE(main_ && main_->useCase->startGame.isStartGame);
        // The main scene registers its own ability manager; the fake replaces it afterwards.
        solvane::Mgr::SetAbility(&abilities_);
        // Gives the work begun by the start-up time to settle before a test changes anything.
        for (int i = 0; i < 10; ++i) Frame();
        // The cast gives null if the registry holds another kind of server, and the assert then
        // stops the test before server_ is used.
        server_ = dynamic_cast<solvane::ScriptedServerManager*>(&solvane::Mgr::Server());
        ASSERT_NE(server_, nullptr);
    }
    void TearDown() override {
        // abilities_ is a member of the fixture, so the registry must let go of it before the
        // fixture is destroyed.
        solvane::Mgr::SetAbility(nullptr);
        AppTest::TearDown();
    }
    solvane::UseCases& u() { return *main_->useCase; }
    template <class T>
    static T& Record(solvane::SaveRecordSlot slot) {
        return solvane::Mgr::Save().Get<T>(slot);
    }

    FakeAbilities abilities_;
    FlowsUI ui;
    solvane::Main* main_ = nullptr;
    solvane::ScriptedServerManager* server_ = nullptr;
};

TEST_F(PlayerFlowsTest, GameSpeedFollowsTheAbilitiesAndTheSavedChoice) {
    auto& speed = u().switchGameSpeed;
    auto& config = Record<solvane::ConfigData>(solvane::SaveRecordSlot::config);
    auto& play = Record<solvane::PlayData>(solvane::SaveRecordSlot::play);
    config.currentSpeedType = GameSpeedType::Fast;
    struct Case {
        const char* name;
        int64_t total;
        bool oneDayPerk;
        bool serverTime;
        float timeScale;
        bool visible;
    };
    // The bonus is a percentage on top of normal speed: 50 gives 1 + 50/100 = 1.5. 1500 is cut to
    // 1000 and gives 11. The one-day perk is worth 100, hence 2.0, but counts only when the server
    // time is known.
    const Case cases[] = {
        {"bonus 50", 50, false, true, 1.5f, true},
        {"bonus 1500 is capped", 1500, false, true, 11.0f, true},
        {"a negative bonus hides the button", -20, false, true, 1.0f, false},
        {"the one-day perk before the server time is known", 0, true, false, 1.0f, false},
        {"the one-day perk once the server time is known", 0, true, true, 2.0f, true},
    };
    for (const Case& c : cases) {
        abilities_.values[solvane::AbilityType::GameSpeedUpNormal] = c.total;
        if (c.oneDayPerk)
            play.flag.SetOn(solvane::FlagType::GameSpeedUpOneDay);
        else
            play.flag.SetOff(solvane::FlagType::GameSpeedUpOneDay);
        // A new server per case starts without a server time, which the perk rows need; the
        // fixture's own server has been through a login.
        solvane::ScriptedServerManager fresh;
        if (c.serverTime) fresh.SetServerTimeNow(solvane::DateTime(2026, 2, 1));
        solvane::Mgr::SetServer(&fresh);
        speed.OnArtifactReflected();
        // Put back within the iteration, because fresh is destroyed at its end and the registry
        // holds only its address.
        solvane::Mgr::SetServer(server_);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScale) << c.name;
        EXPECT_EQ(ui.fast.visible, c.visible) << c.name;
        // When no speed-up is available the game runs at normal speed but the record keeps Fast,
        // so the choice takes effect again once a bonus returns.
        EXPECT_EQ(config.currentSpeedType, GameSpeedType::Fast) << c.name << ": the choice stays";
    }

    // A click switches and saves; without a speed-up it does nothing.
    abilities_.values[solvane::AbilityType::GameSpeedUpNormal] = 100;
    speed.OnArtifactReflected();
    // The saved choice is Fast, so the first click goes to Normal and the second returns to Fast,
    // at 1 + 100/100 = 2.0.
    ui.fast.onClick();
    EXPECT_EQ(config.currentSpeedType, GameSpeedType::Normal);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    ui.fast.onClick();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
    EXPECT_EQ(ui.fast.shownSpeed, 1);

    // In the bar the button stays hidden; the refused speeds change nothing.
    ASSERT_NE(main_->placeRoot, nullptr);
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<solvane::Bar>();
    // Set directly, without the place-change flow, so only the speed rule reacts to being in the
    // bar.
    u().changePlace.currentPlace = bar;
    speed.OnArtifactReflected();
    EXPECT_FALSE(ui.fast.visible);
    u().changePlace.currentPlace = main_->placeRoot->world;
    engine::LogCapture log;
    // A refused speed is logged and must leave the time scale at the 2.0 set before.
    speed.ReflectSpeedUp(GameSpeedType::SuperFast);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().text, "Unexpected speedType: SuperFast");

    // An event that is gone from the table counts as no event: the normal rules apply.
    solvane::SessionData::Current().ChangeCurrentEvent(77, solvane::CampaignType::None);
    abilities_.values[solvane::AbilityType::GameSpeedUpNormal] = 50;
    speed.OnArtifactReflected();
    // The bonus was 100 until now, so reading 50 shows that the value was worked out anew and the
    // unknown event did not cut the update short.
    EXPECT_FLOAT_EQ(speed.speedUpValue, 50.0f);
    // The session is global state; the event is ended so that it does not stay current after the
    // test.
    solvane::SessionData::Current().FinishCurrentEvent();
}

TEST_F(PlayerFlowsTest, StatisticsAreSentEveryTenSecondsWhileLoggedIn) {
    auto& sync = u().syncStatistics;
    auto& play = Record<solvane::PlayData>(solvane::SaveRecordSlot::play);
    // Clears what the start-up has counted, so that the map sent holds only the values set here
    // and the running play time.
    play.playStats = solvane::PlayStatsData();
    // Statistics are sent as whole numbers with the fraction cut off: 42.9 arrives as 42, not 43.
    play.playStats.UpdateMaxValue(solvane::PlayStatsCategory::MaxDepth, 42.9);
    play.playStats.IncreaseValue(solvane::PlayStatsCategory::Rebirth, -1);
    ASSERT_TRUE(server_->isLoggedIn());
    sync.autoCounter = 0;
    const int before = server_->CallCount(Op::Statistics);
    // Twenty frames of 0.5 s bring the counter to exactly 10 and nothing is sent yet; the next
    // frame reaches 10.5 and sends. The limit has to be passed, not just met.
    for (int i = 0; i < 20; ++i) Frame(0.5f);  // exactly 10 s: not yet
    EXPECT_EQ(server_->CallCount(Op::Statistics), before);
    Frame(0.5f);
    EXPECT_EQ(server_->CallCount(Op::Statistics), before + 1);
    // Play time may advance with the frames, so its expected value is read from the record and not
    // written as a constant.
    const std::map<std::string, int32_t> expected = {
        {"PlayTime",
         static_cast<int32_t>(play.playStats.GetValue(solvane::PlayStatsCategory::PlayTime))},
        {"MaxDepth", 42},
        {"WatchAds", 0}};
    EXPECT_EQ(server_->lastStatistics, expected) << "-1 is left out, 0 is sent";

    // Logged out: nothing counted, nothing sent.
    server_->ForgetCredentials();
    sync.autoCounter = 0;
    // 15 seconds would be enough for a send, but without a login the counter itself stands still,
    // so no overdue send can build up.
    for (int i = 0; i < 30; ++i) Frame(0.5f);
    EXPECT_FLOAT_EQ(sync.autoCounter, 0.0f);
    EXPECT_EQ(server_->CallCount(Op::Statistics), before + 1);
}

TEST_F(PlayerFlowsTest, FocusSavesAndStampsAndLogsInAgain) {
    auto& focus = u().onAppFocusChanged;
    auto& last = Record<solvane::LastUnforcusData>(solvane::SaveRecordSlot::last);
    server_->SetServerTimeNow(solvane::DateTime(2026, 2, 1, 10, 0, 0));

    // During a login the records are saved but the time is not stamped.
    server_->delayFrames = 5;
    u().login.LoginAsync(true).Forget();
    ASSERT_TRUE(u().login.isChecking());
    const solvane::DateTime before = last.LastUnfocusDate();
    focus.OnAppUnfocus();
    EXPECT_EQ(last.LastUnfocusDate(), before);
    // Enough frames for the delayed answers to arrive; the next line confirms that the login is
    // over.
    for (int i = 0; i < 80; ++i) Frame();
    ASSERT_FALSE(u().login.isChecking());
    // The same call as before, now outside a login, has to move the stamp.
    focus.OnAppUnfocus();
    EXPECT_NE(last.LastUnfocusDate(), before);

    // Focus back after the game has started logs in; before it, nothing.
    server_->delayFrames = 0;
    const int logins = server_->CallCount(Op::ServerTime);
    focus.OnAppFocus();
    EXPECT_EQ(server_->CallCount(Op::ServerTime), logins + 1);
    u().startGame.isStartGame = false;
    focus.OnAppFocus();
    EXPECT_EQ(server_->CallCount(Op::ServerTime), logins + 1);
    u().startGame.isStartGame = true;
}

TEST_F(PlayerFlowsTest, DeepLinksOpenTheirEventAndFaultyOnesAreDropped) {
    using Link = solvane::UseCase_HandleDynamicLink;
    auto pairs = Link::ParseQuery("https://example.invalid/e?eventId=3&x=1&flag&k=a=b");
    ASSERT_TRUE(pairs.has_value());
    EXPECT_EQ((*pairs)["eventId"], std::optional<std::string>("3"));
    EXPECT_EQ((*pairs)["x"], std::optional<std::string>("1"));
    EXPECT_EQ((*pairs)["flag"], std::nullopt) << "a piece without = has no value";
    EXPECT_EQ((*pairs)["k"], std::optional<std::string>("a")) << "only up to the second =";
    // An address without a query gives one entry under an empty key, not an empty map and not a
    // failure.
    auto none = Link::ParseQuery("https://example.invalid/e");
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->size(), 1u);
    EXPECT_TRUE(none->contains(""));
    // Decoding turns %3D into = before the pieces are split, so the text becomes the pair eventId
    // and 1 instead of one long key.
    EXPECT_EQ(Link::ParseQuery("https://example.invalid/e?eventId%3D1"),
              (std::optional<std::map<std::string, std::optional<std::string>>>(
                  {{"eventId", std::optional<std::string>("1")}})))
        << "escapes are decoded first";

    struct Case {
        const char* link;
        const char* logged;
    };
    // The first link lacks a scheme and host; the second leaves open which of two event ids is
    // meant. Each must be dropped with its own log text.
    const Case faulty[] = {
        {"?eventId=3", "not an absolute URI"},
        {"https://example.invalid/e?eventId=3&eventId=4", "repeats the query key"},
    };
    for (const Case& c : faulty) {
        // A capture per link, so that a line logged for one cannot satisfy the check of the other.
        engine::LogCapture log;
        solvane::Mgr::Analytics().ReceiveDeepLink(c.link);
        bool found = false;
        for (const auto& line : log.Lines())
            found = found || line.text.find(c.logged) != std::string::npos;
        EXPECT_TRUE(found) << c.link;
    }

    // Through the analytics service the start-up set up: event 0 of the shipped table.
    engine::LogCapture log;
    solvane::Mgr::Analytics().ReceiveDeepLink("https://example.invalid/e?eventId=0&x=1");
    bool matched = false;
    // The whole line is compared, so the event id must be exactly 0; the extra x parameter has to
    // be ignored.
    for (const auto& line : log.Lines()) matched = matched || line.text == "evendId\n0";
    EXPECT_TRUE(matched);
}

TEST_F(PlayerFlowsTest, TheBackKeyClosesTheTopScreenOrAsksToQuit) {
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    // Starts an input frame so that the injected press becomes visible to the code that polls the
    // keys.
    engine::Input::BeginFrame();
    u().pressBackKey.OnUpdate();
    EXPECT_EQ(ui.quit.shows, 1) << "no overlay open: the quit dialog";
    main_->world->Stop();
    // No new input frame has begun, so the key still counts as pressed and only the stopped world
    // can hold back a second dialog.
    u().pressBackKey.OnUpdate();
    EXPECT_EQ(ui.quit.shows, 1) << "ignored while the world is stopped";
    main_->world->Resume();
}

TEST_F(PlayerFlowsTest, NameEntry) {
    auto& name = u().inputYourName;
    auto& user = Record<solvane::UserData>(solvane::SaveRecordSlot::user);
    server_->SetServerTimeNow(solvane::DateTime(2026, 2, 1, 10, 0, 0));
    struct Case {
        const char* input;
        bool accepted;
        const char* stored;
        const char* shown;
    };
    // Blanks around a name are trimmed and names under three characters are filled up with stars:
    // "a" is stored as "a**" but shown as "a". An input of blanks only becomes "You". The last
    // three contain a sign that is refused.
    const Case cases[] = {
        {"  Alice  ", true, "Alice", "Alice"},
        {"a", true, "a**", "a"},
        {"ab", true, "ab*", "ab"},
        {"abc", true, "abc", "abc"},
        {"   ", true, "You", "You"},
        {"a-b", false, nullptr, nullptr},
        {"why?", false, nullptr, nullptr},
        {"\u00A5en", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        user.userName = "Before";
        const int annotations = ui.name.annotations;
        // Runs until the dialog is open and then waits for a handler, so the dialog can be checked
        // without a frame.
        name.TryInputYourNameAsync(true, false).Forget();
        ASSERT_TRUE(ui.name.IsShown()) << c.input;
        EXPECT_TRUE(ui.name.cancelVisible);
        ui.name.text = c.input;
        // Everything up to the server call happens inside the handler, which is why the record and
        // lastUserName are checked before the next frame.
        ui.name.onOk();
        if (c.accepted) {
            EXPECT_FALSE(ui.name.IsShown()) << c.input;
            EXPECT_EQ(user.userName, c.stored) << c.input;
            EXPECT_EQ(user.displayedUserName(), c.shown) << c.input;
            // The server gets the padded form that is stored, not the one shown.
            EXPECT_EQ(server_->lastUserName, c.stored) << c.input;
        } else {
            EXPECT_TRUE(ui.name.IsShown()) << c.input << ": the dialog stays open";
            EXPECT_EQ(ui.name.annotations, annotations + 1) << c.input;
            EXPECT_EQ(user.userName, "Before") << c.input;
            // A refused name leaves the request waiting. Without the cancel it would still be open
            // in the next round, where a new request does nothing.
            ui.name.onCancel();
        }
        // The task clears isInputting when it resumes, one frame after the dialog was answered.
        Frame();
        EXPECT_FALSE(name.isInputting) << c.input;
    }

    // The cool-down starts on a change only; an unchanged name keeps it.
    user.userName = "Same";
    // A date long past, so the restriction is over and any new stamp is easy to tell from it.
    user.endNameChangeRestrictionDate = solvane::DateTime(2020, 1, 1);
    name.TryInputYourNameAsync(false, true).Forget();
    EXPECT_FALSE(ui.name.cancelVisible);
    const int shows = ui.name.shows;
    // Asks while the first dialog is still waiting; the number of Show calls must not grow.
    name.TryInputYourNameAsync(true, true).Forget();
    EXPECT_EQ(ui.name.shows, shows) << "a second request while open does nothing";
    ui.name.text = "Same";
    ui.name.onOk();
    EXPECT_EQ(user.endNameChangeRestrictionDate, solvane::DateTime(2020, 1, 1));
    // Lets the first request finish, since the next one would otherwise be ignored as a second
    // request.
    Frame();
    name.TryInputYourNameAsync(false, true).Forget();
    ui.name.text = "Other";
    ui.name.onOk();
    // A real change sets the end three days after the server's time: 1 February gives 4 February.
    // Only the day is compared, so the hour plays no part.
    EXPECT_EQ(user.endNameChangeRestrictionDate.Date(), solvane::DateTime(2026, 2, 4));
    Frame();
}

}  // namespace
