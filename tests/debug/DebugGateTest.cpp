// The gate to the developer tools: three quick presses fetch the player's debug switches once,
// a pause breaks a series, a fetch under way swallows another series, and the switches come in
// or the failure is logged; and the screen that forces the next recruitment checks its numbers.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/screens/ActionScreens.h"
#include "app/screens/Audio.h"
#include "app/usecases/UseCase_Debug.h"
#include "common/game/NullScreens.h"
#include "debug/DebugSetNextRecruitUI.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterText.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "save/DebugData.h"
#include "save/RecordTablesFixture.h"
#include "save/SaveManager.h"
#include "server/ServerManager.h"
#include "ui/MyButton.h"
#include "ui/ToastManager.h"

namespace solvane {
namespace {

// Keeps a record of sounds asked for by key and nothing else, because the other overrides are
// empty. A test can therefore read `played` as the count and order of the gate's press sounds.
class Sounds : public IAudioManager {
public:
    void Setup() override {}
    void PlayBGM(const engine::AudioClipPtr&, float, bool, float, float) override {}
    void PlayBGM(std::string_view, bool) override {}
    void StopBGM() override {}
    void FadeInBGM(const engine::AudioClipPtr&, float, float, bool) override {}
    void FadeOutBGM(float) override {}
    // The view is copied into an owned string, so the entry stays valid after the caller's text is
    // gone.
    void PlaySE(std::string_view key) override { played.emplace_back(key); }
    void PlaySE(const engine::AudioClipPtr&, float, bool, float, float) override {}
    void StopSE() override {}
    void FadeOutSE(float) override {}
    std::vector<std::string> played;
};

// A backend that answers the player-data read once released, with `answer` or the error `code`.
class DebugServer : public ServerManager {
public:
    engine::Task<std::pair<int32_t, std::optional<UserDataAnswer>>> GetUserDataAsync(
        std::vector<std::string> keys) override {
        // Counting and storing the keys come before the first suspension, so a test can check them
        // while the answer is still held back.
        ++requests;
        lastKeys = std::move(keys);
        // The condition reads the member each time it is evaluated, not a copy taken at the call,
        // so setting `release` later lets a read that is already waiting go on.
        std::function<bool()> released = [this] { return release; };
        auto wait = engine::Tasks::WaitUntil(released);
        co_await wait;
        // `code` and `answer` are read after the wait, so what counts is their value at release. A
        // code other than 0 comes with an empty optional, and `answer` is then ignored.
        if (code != 0) co_return std::pair<int32_t, std::optional<UserDataAnswer>>{code, {}};
        co_return std::pair<int32_t, std::optional<UserDataAnswer>>{0, answer};
    }
    int requests = 0;
    std::vector<std::string> lastKeys;
    bool release = true;
    int32_t code = 0;
    // The value under "debug" is itself JSON text, with the switches one level down in its "data"
    // object.
    UserDataAnswer answer{{"debug", R"({"data":{"debug":true,"autoQuestUp":true}})"}};
};

class DebugGateTest : public RecordTest {
protected:
    // The base class goes first because `manager()` is used straight after it. The server and the
    // sounds are handed over as plain addresses of members, which ties them to the life of this
    // fixture.
    void SetUp() override {
        RecordTest::SetUp();
        manager().OnGameStart();
        Mgr::SetServer(&server);
        Mgr::SetAudio(&sounds);
        // Takes messages of any log type, so `lines.back()` is the newest message whatever its
        // severity.
        token = engine::Log::MessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType) {
                lines.push_back(message);
            });
    }
    // Undoes SetUp before the members die: the log handler captures `this`, and Mgr holds the
    // addresses of `server` and `sounds`. Leaving either in place would let a later test reach a
    // destroyed fixture.
    void TearDown() override {
        engine::Log::MessageReceived().Unsubscribe(token);
        Mgr::SetAudio(nullptr);
        Mgr::SetServer(nullptr);
        RecordTest::TearDown();
    }
    // Presses `count` times, `gap` seconds apart.
    void Presses(int count, float gap) {
        for (int i = 0; i < count; ++i) {
            // The gap falls between presses, not after the last one, so the pause between two
            // series is exactly what the test passes to Wait.
            if (i > 0) Wait(gap);
            debug.OnDebugBtnPressed();
        }
    }
    static void Wait(float seconds) {
        // Advances the engine in frames of 0.1 s. The small tolerance absorbs the float error of
        // repeated adding: 0.3 takes three steps (0, 0.1, 0.2) and not a stray fourth. A time
        // between steps rounds up, so 0.25 also takes three.
        for (float passed = 0; passed < seconds - 1e-4f; passed += 0.1f)
            engine::Runtime::Step(0.1f);
    }
    // Looks the record up anew at each call, so a check made after a fetch does not rely on a
    // reference taken before it.
    DebugData& record() { return manager().Get<DebugData>(SaveRecordSlot::debug); }
    // Compares the whole message. The failure checks below test just the beginning, because the
    // rest of those messages is left open.
    bool Logged(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }

    DebugServer server;
    Sounds sounds;
    UseCase_Debug debug;
    std::vector<std::string> lines;
    engine::EventToken token{};
};

TEST_F(DebugGateTest, ThreeQuickPressesFetchOnceAndAPauseBreaksTheSeries) {
    // Four presses in all, but the 0.6 s pause splits them into two pairs. If the count survived
    // the pause, the third press would already start a fetch and play the sound.
    Presses(2, 0.3f);
    Wait(0.6f);
    Presses(2, 0.3f);
    Wait(0.6f);
    EXPECT_EQ(server.requests, 0);
    EXPECT_TRUE(sounds.played.empty());

    // Holding the answer back keeps the fetch under way, so `isFetching()` can be seen as true and
    // the second series meets a busy gate.
    server.release = false;
    Presses(3, 0.3f);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"se/system/ok2"});
    EXPECT_EQ(server.requests, 1);
    EXPECT_EQ(server.lastKeys, std::vector<std::string>{"debug"});
    EXPECT_TRUE(debug.isFetching());

    // Another series while the first fetch runs asks nothing more.
    Wait(0.6f);
    // The wait before this lets the first series lapse, so these three presses form a full series
    // of their own. The sound plays a second time while the request count stays at 1: it belongs
    // to the series, not to the fetch.
    Presses(3, 0.3f);
    EXPECT_EQ(server.requests, 1);
    EXPECT_EQ(sounds.played.size(), 2u);

    server.release = true;
    // Two frames give the waiting read time to notice the release and the gate time to take in the
    // answer.
    Wait(0.2f);
    EXPECT_FALSE(debug.isFetching());
    // The log line carries the answer's raw text, while the record takes the switches from inside
    // "data".
    EXPECT_TRUE(Logged(R"(DebugData: {"data":{"debug":true,"autoQuestUp":true}})"));
    EXPECT_TRUE(record().debug);
    EXPECT_TRUE(record().autoQuestUp);
}

TEST_F(DebugGateTest, AFailedOrUnreadableFetchOnlyLogs) {
    server.code = 1221;  // no debug data for this player
    Presses(3, 0.1f);
    Wait(0.2f);
    EXPECT_EQ(server.requests, 1);
    ASSERT_FALSE(lines.empty());
    // `rfind` with position 0 tries a match at the very start and nowhere else, so a result of 0
    // means "begins with this prefix".
    EXPECT_EQ(lines.back().rfind("Debug データの取得に失敗: ", 0), 0u) << lines.back();
    EXPECT_FALSE(record().debug);
    EXPECT_FALSE(debug.isFetching());

    // A damaged text keeps the record and frees the gate for the next try.
    server.code = 0;
    server.answer = {{"debug", "{not json"}};
    Presses(3, 0.1f);
    Wait(0.2f);
    // A second request shows that the earlier failure cleared the fetching state; had it stayed
    // set, this series would have been swallowed and the count would still be 1.
    EXPECT_EQ(server.requests, 2);
    EXPECT_EQ(lines.back().rfind("Debug データの取得に失敗: ", 0), 0u) << lines.back();
    EXPECT_FALSE(record().debug);
    EXPECT_FALSE(debug.isFetching());
}

// An option screen whose hidden debug button the gate takes over.
struct HiddenButtonScreen : fakes::NullOptionScreenUIParts {
    bool IsShown() const override { return true; }
    void Show() override {}
    void UpdateBadges(int, int) override {}
    void SetConfigButtonBadge(bool) override {}
    // Hands out whatever the test put in `button`, which stays null until then.
    MyButton* debugBtn() override { return button; }
    MyButton* button = nullptr;
};

TEST_F(DebugGateTest, SetUpTakesOverTheOptionScreensHiddenButton) {
    HiddenButtonScreen screen;
    screen.button = engine::GameObject::Create("debugBtn")->AddComponent<MyButton>();
    int earlier = 0;
    // Stands for a handler that was bound before the gate came; its counter shows whether it still
    // runs.
    screen.button->onClick.AddListener([&] { ++earlier; });
    // The screen has to be registered before Setup, which finds the button through this service.
    // `slot` is declared after `screen`, so it is destroyed first and the registration does not
    // outlive the screen.
    engine::ScopedService<OptionScreenUI> slot(&screen);
    debug.Setup(nullptr);
    // No frame passes between these calls, so the three presses count as one series with a gap of
    // zero.
    for (int i = 0; i < 3; ++i) screen.button->onClick.Invoke();
    Wait(0.2f);
    EXPECT_EQ(earlier, 0);  // the button's former handlers are gone
    EXPECT_EQ(server.requests, 1);
    EXPECT_EQ(screen.button->onClick.listenerCount(), 1);
}

// Names the first unique soldier "Aria"; other keys have no text.
struct RowNames : IMasterTextSource {
    bool TryGet(std::string_view key, std::string& text) const override {
        // For any other key `text` is left untouched and the result is false.
        if (key != "unique-chara-name-unique0") return false;
        text = "Aria";
        return true;
    }
    std::string Format(std::string_view key, const std::vector<TextArg>&) const override {
        // Drops the arguments and echoes the key.
        return std::string(key);
    }
};

class NextRecruitTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        manager().OnGameStart();
        // The bound is inclusive: six rows, 0 to 5, each with its index equal to its position.
        // That makes 5 the highest number the screen accepts and gives the "0-5" in its texts.
        for (int i = 0; i <= 5; ++i) {
            UniquePlayerParamMaster row;
            row.index = i;
            row.key = "unique" + std::to_string(i);
            master().uniquePlayerTable.rows.push_back(row);
        }
        auto* toastObject = engine::GameObject::Create("Toast");
        toast = toastObject->AddComponent<ToastManager>();
        toast->toastMsg = engine::GameObject::Create("ToastText", toastObject->transform())
                              ->AddComponent<engine::Text>();
        Mgr::SetToastMiddle(toast);
        MasterText::SetSource(&names);
        ui = engine::Object::Instantiate<DebugSetNextRecruitUI>(DebugSetNextRecruitUITemplate(),
                                                                nullptr);
        // A fatal failure here leaves SetUp before `ui` is dereferenced, and the test body is then
        // skipped.
        ASSERT_NE(ui, nullptr);
        ui->Setup(nullptr);
        ui->ShowInstantly();
    }
    void TearDown() override {
        MasterText::SetSource(nullptr);
        Mgr::SetToastMiddle(nullptr);
        RecordTest::TearDown();
    }
    // Fills all three fields and submits. Nothing is returned, so the outcome is read from the
    // toast, the screen's visibility and the stored list.
    void Enter(const char* a, const char* b, const char* c) {
        ui->masterIndex_1->SetText(a);
        ui->masterIndex_2->SetText(b);
        ui->masterIndex_3->SetText(c);
        ui->SetNextRecruit();
    }
    std::string Toasted() const { return toast->toastMsg->text(); }
    // An empty optional means that no recruitment is forced. Zeros cannot stand for that, since
    // row 0 is a valid choice.
    const std::optional<std::vector<int32_t>>& stored() {
        return manager().Get<DebugData>(SaveRecordSlot::debug).nextDrawUniqueSoldierMasterIndexes;
    }

    RowNames names;
    ToastManager* toast = nullptr;
    DebugSetNextRecruitUI* ui = nullptr;
};

TEST_F(NextRecruitTest, NumbersOutsideTheTableOrNotNumbersKeepTheScreenAndStoreNothing) {
    EXPECT_EQ(ui->text->text(), "0-5の間で指定できます");
    // Both ends of the range are tried: 6 is one past the last row and -1 one before the first. A
    // single bad number rejects the whole list.
    EXPECT_TRUE(ui->CheckMasterIndex({0, 5, 3}));
    EXPECT_FALSE(ui->CheckMasterIndex({0, 6, 3}));
    EXPECT_FALSE(ui->CheckMasterIndex({-1}));

    Enter("0", "6", "1");
    EXPECT_EQ(Toasted(), "0-5の間で指定してください");
    EXPECT_TRUE(ui->IsShown());
    EXPECT_FALSE(stored().has_value());

    // The toast is not checked here, as the text of the refusal before it may still be showing.
    Enter("0", "x", "1");
    EXPECT_TRUE(ui->IsShown());
    EXPECT_FALSE(stored().has_value());

    // The last row is accepted; the toast names the rows, and the screen closes.
    Enter("0", "0", "5");
    ASSERT_TRUE(stored().has_value());
    // Row 0 is given twice and kept twice: the list holds the numbers in field order, without
    // removing duplicates.
    EXPECT_EQ(*stored(), (std::vector<int32_t>{0, 0, 5}));
    EXPECT_FALSE(ui->IsShown());
}

TEST_F(NextRecruitTest, TheSameRowThreeTimesIsNamedThreeTimes) {
    Enter("0", "0", "0");
    // Each number is looked up by itself, 0 leading to the key "unique-chara-name-unique0" and so
    // to "Aria", and the names are joined with colons.
    EXPECT_EQ(Toasted(), "Aria:Aria:Ariaで設定しました");
    EXPECT_FALSE(ui->IsShown());
}

}  // namespace
}  // namespace solvane
