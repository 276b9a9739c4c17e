// The registry's one-time set-up and focus events, the UI input lock, the screen service, asset
// loading, the language of a launch and the support form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppFixture.h"
#include "app/DefineManager.h"
#include "app/Inquiry.h"
#include "app/ResourceManager.h"
#include "app/ScreenManager.h"
#include "app/SessionManager.h"
#include "app/UIManager.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "platform/AnalyticsManager.h"
#include "platform/CrashReportManager.h"
#include "platform/VendorManagers.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "save/UserData.h"

namespace {

using solvane::Mgr;

// Checks the app's managers from the outside, through the static registry Mgr or on objects built
// inside a test. Cases that need the running game call LoadMain first and then read the services
// the start-up has put into the registry; the UI lock, resolution and icon cases build their own
// manager instead. Log text is read through a LogCapture that has to exist before the call under
// test. Asset roots and the registry's resource manager are shared by the whole process, so a case
// that swaps them saves the old value and puts it back at its end.
TEST_F(AppTest, TwoSceneLoadsRunTheOneTimeSetupOnce) {
    ASSERT_NE(LoadMain(), nullptr);
    EXPECT_TRUE(Mgr::isSetup());
    solvane::SessionData* first = &Mgr::Session().data;
    // A marker that a second set-up would wipe out. The address check below notices a replaced
    // session object, the value check one that was reset in place.
    first->backendPlayerId = "kept";
    solvane::Main* second = LoadMain();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(&Mgr::Session().data, first);
    EXPECT_EQ(Mgr::Session().data.backendPlayerId, "kept") << "Setup ran again";
    // The registry outlives a scene load, the scene's root does not: each load makes a new Main
    // whose use cases must point to it and not to the first one.
    EXPECT_EQ(second->useCase->startGame.main, second) << "the new use cases know the new root";
}

TEST_F(AppTest, FocusReportsBecomeOneEventPerChange) {
    ASSERT_NE(LoadMain(), nullptr);
    int focus = 0, unfocus = 0;
    Mgr::onAppFocus().Subscribe([&] { ++focus; });
    Mgr::onAppUnfocus().Subscribe([&] { ++unfocus; });
    auto& analytics = Mgr::Analytics();
    auto& notifications = Mgr::Notification();

    // The start-up has set up the analytics service: every change writes its two log lines.
    const std::size_t before = analytics.entries().size();
    // Nothing was reported before this, and still the first report has to count as a change,
    // taking focus from 0 to 1.
    Mgr::OnApplicationFocus(true);
    EXPECT_EQ(focus, 1) << "the first focus report";
    Mgr::OnApplicationFocus(false);
    // The platform can report one trip to the background twice, as lost focus and as a pause. Only
    // the first report changes the state, so unfocus and backgroundCount both stop at 1.
    Mgr::OnApplicationPause(true);
    EXPECT_EQ(unfocus, 1) << "focus lost, then paused";
    EXPECT_EQ(notifications.backgroundCount, 1);

    // The way back is doubled in the same manner: the resume and the focus report together raise
    // focus from 1 to 2, not to 3.
    Mgr::OnApplicationPause(false);
    Mgr::OnApplicationFocus(true);
    EXPECT_EQ(focus, 2);
    EXPECT_EQ(unfocus, 1);
    std::vector<std::string> lines;
    // Starting at the old size leaves out whatever the start-up logged, and the kind filter drops
    // entries that are not log lines.
    for (std::size_t i = before; i < analytics.entries().size(); ++i)
        if (analytics.entries()[i].kind == "log") lines.push_back(analytics.entries()[i].value);
    // Three changes with two lines each give six lines. Their order also shows that one change has
    // finished before the next begins.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Tarvo: OnAppFocus Start.", "Tarvo: OnAppFocus End.",
                                        "Tarvo: OnAppUnfocus Start.", "Tarvo: OnAppUnfocus End.",
                                        "Tarvo: OnAppFocus Start.", "Tarvo: OnAppFocus End."}));
}

TEST_F(AppTest, AnalyticsKeysAreKeptOnChangeAndTheModeIsOne) {
    ASSERT_NE(LoadMain(), nullptr);
    auto& analytics = Mgr::Analytics();
    analytics.Setup();
    Mgr::Session().data.SetNewMode(solvane::GameModeType::Normal);
    Mgr::Session().data.SetNewMode(solvane::GameModeType::Hard);
    // Setting the mode it already has must add no entry, so three calls leave two values, Normal
    // and Hard.
    Mgr::Session().data.SetNewMode(solvane::GameModeType::Hard);
    std::vector<std::string> modes;
    for (const auto& e : analytics.entries())
        if (e.name == "GameMode") modes.push_back(e.value);
    EXPECT_EQ(modes, (std::vector<std::string>{"Normal", "Hard"}));
    EXPECT_EQ(Mgr::Session().data.prevModeType, solvane::GameModeType::Hard);
    // The file is read while the service is still alive, so the entry must have been written out
    // by now and not be waiting for a shutdown.
    std::ifstream file(folder_ / "analytics.jsonl");
    std::string line;
    bool written = false;
    while (std::getline(file, line))
        written = written || line.find("\"GameMode\"") != std::string::npos;
    EXPECT_TRUE(written) << "the key reaches the service's file";
}

TEST_F(AppTest, UiInputLockCounts) {
    // A separate event system, handed to a UIManager on the stack, keeps the count free of locks
    // taken by a scene.
    auto* system = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    solvane::UIManager ui;
    ui.SetEventSystem(system);
    ui.Lock();
    ui.Lock();
    ui.Unlock();
    // Two locks and one unlock leave a count of 1, and input returns only when the last lock is
    // given back.
    EXPECT_FALSE(system->enabled());
    ui.Unlock();
    EXPECT_TRUE(system->enabled());

    ui.Lock();
    // Forcing overrides the lock but does not clear it: the count stays at 1 while input is on.
    ui.ForceUnlock();
    EXPECT_TRUE(system->enabled());
    // The count goes on moving under the override, to 2 and back to 1, without touching the event
    // system.
    ui.Lock();
    ui.Unlock();
    EXPECT_TRUE(system->enabled()) << "forced input stays on";
    // Lifting the override applies the count again. The lock taken before ForceUnlock is still
    // held, so input goes off.
    ui.ReleaseForceUnlock();
    EXPECT_EQ(ui.eventSystemLockCount, 1);
    EXPECT_FALSE(system->enabled());
    ui.Unlock();

    ui.Unlock();  // unmatched: the count goes below zero
    // The count climbs from -1 to 0 here and input is off all the same, so the enabled state
    // cannot be worked out from the count alone.
    ui.Lock();
    EXPECT_FALSE(system->enabled());
    EXPECT_EQ(ui.eventSystemLockCount, 0);
}

TEST_F(AppTest, ResolutionKeepsTheDeviceShapeAndNeverScalesUp) {
    struct Case {
        int deviceW, deviceH, askW, askH, w, h;
    };
    // The asked width is kept and the height follows the device's shape: 720 * 2160 / 1080 = 1440,
    // not the asked 1280. In the last row the device is smaller than the request, so its own
    // 720x1280 stays.
    const Case cases[] = {{1080, 2160, 720, 1280, 720, 1440},
                          {1080, 2160, 1080, 1920, 1080, 2160},
                          {720, 1280, 1080, 1920, 720, 1280}};
    for (const Case& c : cases) {
        engine::Screen::Reset();
        engine::Screen::SetDeviceSize(c.deviceW, c.deviceH);
        // ScreenManager keeps the device size in static state that outlives an instance, so it is
        // cleared for each case, after the new size is set and before the manager is built.
        solvane::ScreenManager::ResetDeviceSize();
        solvane::ScreenManager screen;
        engine::LogCapture log;
        screen.SetResolution(c.askW, c.askH);
        EXPECT_EQ(engine::Screen::width(), c.w) << c.deviceW << "x" << c.deviceH;
        EXPECT_EQ(engine::Screen::height(), c.h) << c.deviceW << "x" << c.deviceH;
        // The log must name the width that was applied, which in the last case is 720 and not the
        // asked 1080.
        EXPECT_TRUE(log.Contains("actualWidth: " + std::to_string(c.w)));
    }
    struct Tablet {
        int w, h;
        bool tablet;
    };
    // Width over height is 0.75 for the first, 0.5625 for the second and about 0.59 for the third,
    // so the limit for a tablet lies between 0.59 and 0.75.
    for (const Tablet t :
         {Tablet{1536, 2048, true}, Tablet{1080, 1920, false}, Tablet{1000, 1700, false}}) {
        // No ResetDeviceSize is needed here: CheckTablet has to follow the size that was just set.
        engine::Screen::SetDeviceSize(t.w, t.h);
        EXPECT_EQ(solvane::ScreenManager::CheckTablet(), t.tablet) << t.w << "x" << t.h;
    }
}

// A folder of tiny PNG pictures under one label.
std::filesystem::path WritePictures(const std::filesystem::path& root, int count) {
    // Creates the root as well when it does not exist yet.
    std::filesystem::create_directories(root / "pics");
    std::string manifest = "{\"assets\": [";
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0,
                                 13,   'I', 'H', 'D', 'R',  0,    0,    0,    4, 0, 0,
                                 0,    4,   8,   6,   0,    0,    0,    0,    0, 0, 0};
    for (int i = 0; i < count; ++i) {
        const std::string name = "p" + std::to_string(i);
        // The stream is a temporary and closes at the end of the statement, so the picture is
        // complete on disk before anyone loads it. sizeof gives the full byte count because png is
        // an array, not a pointer.
        std::ofstream(root / "pics" / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png), sizeof png);
        // The comma goes before every entry but the first, which keeps the list valid JSON for any
        // count.
        manifest += std::string(i ? "," : "") + "{\"key\": \"pics/" + name +
                    "\", \"file\": \"pics/" + name +
                    ".png\", \"kind\": \"sprite\", \"labels\": [\"StartUp\"]}";
    }
    manifest += "]}";
    std::ofstream(root / "pics.manifest.json") << manifest;
    return root;
}

TEST_F(AppTest, AssetLoadingCachesByKeyAndPreloadsALabel) {
    // Twenty-five pictures are enough to cross the pause after asset 21 and still have some left
    // to load.
    const auto root = WritePictures(folder_ / "assets", 25);
    // The roots are global, so they are kept for the last line of the test, which runs after the
    // managers in the inner block are gone.
    const std::vector<std::filesystem::path> savedRoots = engine::Assets::Roots();
    engine::Assets::SetRoots({root});
    {
        solvane::ResourceManager res;
        res.Setup();
        {
            engine::LogCapture log;
            EXPECT_NE(res.Load<engine::Sprite>("pics/p0"), nullptr);
            EXPECT_NE(res.Load<engine::Sprite>("pics/p0"), nullptr);
            EXPECT_EQ(engine::Assets::HandleCount("pics/p0"), 1) << "a key loads once";
            // The cached sprite must not be handed out as another type. The request fails with
            // null and a log line that names the key and the wanted type.
            EXPECT_EQ(res.Load<engine::AudioClip>("pics/p0"), nullptr);
            EXPECT_TRUE(log.Contains("リソースのロードに失敗: \"pics/p0\"(AudioClip)"));
            EXPECT_EQ(res.Load<engine::Sprite>("../outside"), nullptr) << "the store's key check";
        }

        solvane::ResLoader loader;
        // Each pair holds the number of assets loaded so far and the value of frames at that
        // moment.
        std::vector<std::pair<int, int>> progress;
        int frames = 0;
        bool done = false;
        // The coroutine takes what it uses as parameters: a lambda's captures end with the
        // lambda, before the task does.
        auto preload = [](solvane::ResLoader& l, std::vector<std::pair<int, int>>& p, int& f,
                          bool& d) -> engine::Task<> {
            co_await l.LoadAssetsAsync<engine::Sprite>(
                "StartUp", solvane::ResType::Persistent,
                [&p, &f](int loaded, int) { p.emplace_back(loaded, f); });
            d = true;
        };
        preload(loader, progress, frames, done).Forget();
        // The cap turns a preload that never ends into a failed ASSERT instead of an endless loop.
        for (int i = 0; i < 10 && !done; ++i) {
            // Counted before the frame runs, so assets loaded during that frame carry its number.
            ++frames;
            Frame();
        }
        ASSERT_TRUE(done);
        // Stops the test before front() and back() would be called on an empty list.
        ASSERT_EQ(progress.size(), 25u);
        EXPECT_EQ(progress.front().first, 1);
        EXPECT_EQ(progress.back().first, 25);
        // A frame passes after assets 1, 11 and 21 and nowhere else.
        std::vector<int> frameChanges;
        // Notes the last asset loaded before the frame number moved. If asset 1 is reported in one
        // frame and asset 2 in the next, a 1 is recorded.
        for (std::size_t i = 1; i < progress.size(); ++i)
            if (progress[i].second != progress[i - 1].second)
                frameChanges.push_back(progress[i - 1].first);
        EXPECT_EQ(frameChanges, (std::vector<int>{1, 11, 21}));
        EXPECT_EQ(loader.Find("pics/p3")->type, solvane::ResType::Persistent);
    }
    engine::Assets::SetRoots(savedRoots);
}

// The registry loads every rank, status, fighter and human-type icon from the shipped art, in
// the order of its enumeration, and answers a value outside a list with the list's first.
TEST_F(AppTest, TheDefinitionsHoldEveryIconOfTheShippedArt) {
    ASSERT_NE(LoadMain(), nullptr);
    const solvane::DefineManager& define = Mgr::Define();
    // The sizes are asserted first because the checks below index up to the last entry, 9 for
    // ranks and 10 for statuses.
    ASSERT_EQ(define.evalRankType2Sprites.size(), 10u);
    ASSERT_EQ(define.evalRankType2BarSprites.size(), 10u);
    ASSERT_EQ(define.battleStatusType2Sprites.size(), 11u);
    ASSERT_EQ(define.figherType2Sprites.size(), 3u);
    ASSERT_EQ(define.humanType2Sprites.size(), 4u);
    // The human-type list is left out of this loop since two of its entries are meant to be null.
    for (const auto* list : {&define.evalRankType2Sprites, &define.evalRankType2BarSprites,
                             &define.battleStatusType2Sprites, &define.figherType2Sprites})
        for (std::size_t i = 0; i < list->size(); ++i) EXPECT_NE((*list)[i], nullptr) << i;
    // Ordinary and rare soldiers show no mark.
    EXPECT_EQ(define.humanType2Sprites[0], nullptr);
    EXPECT_EQ(define.humanType2Sprites[1], nullptr);
    EXPECT_NE(define.humanType2Sprites[2], nullptr);
    EXPECT_NE(define.humanType2Sprites[3], nullptr);
    // The list position equals the enumeration's order: G is 0 and SSS is 9, the last of ten.
    EXPECT_EQ(define.GetEvalRankType(solvane::EvalRankType::SSS), define.evalRankType2Sprites[9]);
    EXPECT_EQ(define.GetEvalRankBarSprite(solvane::EvalRankType::G),
              define.evalRankType2BarSprites[0]);
    EXPECT_EQ(define.GetBattleStatusSprite(solvane::BattleStatusType::GrowSpeed),
              define.battleStatusType2Sprites[10]);
    EXPECT_EQ(define.GetFighterType(solvane::FighterType::Sorcerer), define.figherType2Sprites[2]);
    EXPECT_EQ(define.GetFighterType(solvane::FighterType::Monster), define.figherType2Sprites[0]);
    EXPECT_EQ(define.GetEvalRankType(solvane::EvalRankType::None), define.evalRankType2Sprites[0]);
    // Different pictures, not one repeated.
    EXPECT_NE(define.evalRankType2Sprites[0], define.evalRankType2Sprites[1]);
    EXPECT_NE(define.battleStatusType2Sprites[0], define.battleStatusType2Sprites[1]);
}

// A missing or damaged icon leaves only its own entry empty, with one log line each.
TEST_F(AppTest, AMissingOrDamagedIconLeavesItsEntryEmpty) {
    const auto root = WritePictures(folder_ / "icons", 1);
    std::filesystem::create_directories(root / "ui" / "rank");
    // Sets up three states side by side: f is a valid copy, g holds text instead of a picture, and
    // e exists neither on disk nor in the manifest.
    std::filesystem::copy_file(root / "pics" / "p0.png", root / "ui" / "rank" / "f.png");
    std::ofstream(root / "ui" / "rank" / "g.png", std::ios::binary) << "not a picture";
    std::ofstream(root / "icons.manifest.json")
        << R"({"assets": [{"key": "ui/rank/g", "file": "ui/rank/g.png", "kind": "sprite"},)"
           R"( {"key": "ui/rank/f", "file": "ui/rank/f.png", "kind": "sprite"}]})";
    const std::vector<std::filesystem::path> savedRoots = engine::Assets::Roots();
    // The OrNull form is used because this test loads no scene, so the registry may hold no
    // resource manager.
    solvane::ResourceManager* savedRes = Mgr::ResOrNull();
    engine::Assets::SetRoots({root});
    {
        solvane::ResourceManager res;
        res.Setup();
        // LoadIconSprites gets its pictures through the registry, so the local manager has to be
        // registered before the call.
        Mgr::SetRes(&res);
        solvane::DefineManager define;
        engine::LogCapture log;
        define.LoadIconSprites();
        // A failed load still takes its place in the list. Without that, f would slide from index
        // 1 to 0 and each later rank would show the wrong picture.
        ASSERT_EQ(define.evalRankType2Sprites.size(), 10u);
        EXPECT_EQ(define.evalRankType2Sprites[0], nullptr) << "damaged";
        EXPECT_NE(define.evalRankType2Sprites[1], nullptr);
        EXPECT_EQ(define.evalRankType2Sprites[2], nullptr) << "missing";
        EXPECT_EQ(define.GetEvalRankType(solvane::EvalRankType::F), define.evalRankType2Sprites[1]);
        // G lies inside the list, so its empty entry is returned as it is; the fallback to the
        // first entry is for values outside the list.
        EXPECT_EQ(define.GetEvalRankType(solvane::EvalRankType::G), nullptr);
        EXPECT_EQ(define.battleStatusType2Sprites.size(), 11u);
        EXPECT_TRUE(log.Contains("リソースのロードに失敗: \"ui/rank/g\"(Sprite)"));
        EXPECT_TRUE(log.Contains("リソースのロードに失敗: \"ui/rank/e\"(Sprite)"));
        // Must happen before the block ends: res is destroyed there and the registry would keep a
        // dangling pointer.
        Mgr::SetRes(savedRes);
    }
    engine::Assets::SetRoots(savedRoots);
}

TEST_F(AppTest, LanguageOfALaunch) {
    engine::LogCapture log;
    EXPECT_EQ(solvane::Main::ChooseLanguage("fr"), "en");
    EXPECT_TRUE(log.Contains("Unknown lang code: fr"));
    // Drops the line about fr, so that the warning count below speaks for the two supported codes
    // only.
    log.Clear();
    EXPECT_EQ(solvane::Main::ChooseLanguage("ko"), "ko");
    EXPECT_EQ(solvane::Main::ChooseLanguage("ja"), "ja");
    EXPECT_EQ(log.Warnings(), 0);

    ASSERT_NE(LoadMain(), nullptr);
    auto& local = Mgr::Local();
    EXPECT_EQ(local.Tables().size(), 13u);
    // Thirteen keys, as many as there are tables. Only their presence is checked, not which table
    // holds them.
    for (const char* key :
         {"day", "r-name-iron_ore", "unique-chara-name-aldric", "notif-return-max-coin-body",
          "ui-depth", "toast-locked-menu", "open-chest-empty", "move-bar-max-msg",
          "restore-failed-msg-date", "store-sheet-buy", "draw-special-ability-name",
          "seasonal-mission-label-already-buy", "event-row-start"})
        EXPECT_TRUE(local.ContainsKey(key)) << key;
}

TEST_F(AppTest, SupportFormAndProgramMessage) {
    // The message has spaces and an ampersand on purpose: unescaped, the & would end the parameter
    // and cut the text to "boom ".
    const auto url = solvane::Inquiry::BuildFormURL("", "ja", "", "boom & bust", true, "");
    ASSERT_TRUE(url.has_value());
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(url->rfind("https://", 0), 0u);
    EXPECT_NE(url->find("support-ja?"), std::string::npos);
    EXPECT_NE(url->find("=unknown&"), std::string::npos);
    EXPECT_NE(url->find("boom%20%26%20bust"), std::string::npos);
    const auto options = solvane::Inquiry::BuildFormURL("P1", "en", "", "", false, "m");
    ASSERT_TRUE(options.has_value());
    // Parameters without content are left out of the address altogether, not sent empty.
    EXPECT_EQ(options->find("entry.3003"), std::string::npos) << "no inquiry type";
    EXPECT_EQ(options->find("entry.1007"), std::string::npos) << "no exception";

    // Replaces the form's address with a plain http one, for which no URL may be built. The entry
    // is shared, so it is removed again right after the check.
    engine::Assets::Put("config/inquiry", {{"formURL", "http://plain.example.com/form"}});
    engine::LogCapture log;
    EXPECT_FALSE(solvane::Inquiry::BuildFormURL("", "en", "", "", false, "").has_value());
    engine::Assets::Remove("config/inquiry");

    // A known numeric ad error is written by name, here "2" as FailedToShow, while text such as
    // "oops" below is passed through unchanged.
    EXPECT_EQ(solvane::Inquiry::CreateProgramMessage(solvane::TarvoServerCode::None(), "2", "r7"),
              "LoginErrorCode:None(-9999)\nAdsErrorCode:FailedToShow\nAdsErrorResponseId:r7");
    EXPECT_EQ(
        solvane::Inquiry::CreateProgramMessage(solvane::TarvoServerCode::From(1001), "oops", ""),
        "LoginErrorCode:AccountNotFound(1001)\nAdsErrorCode:oops\nAdsErrorResponseId:");
    EXPECT_EQ(solvane::SessionData().lastLoginErrorCode, solvane::TarvoServerCode::None());
}

}  // namespace

namespace {

// The yield comes first so that the exception is thrown in a later frame, after Forget has
// returned and no caller is left to catch it.
engine::Task<> FailLater() {
    co_await engine::Tasks::Yield();
    throw std::runtime_error("a task failure nobody awaits");
}

// The reporter is set up before the save loads and knows the player by the backend's id only.
TEST_F(AppTest, AFailedTaskNobodyAwaitsLeavesOneReportTaggedWithTheBackendPlayer) {
    ASSERT_NE(LoadMain(), nullptr);
    // The login finishes some frames after the scene load. The loop ends as soon as the id arrives
    // and gives up after 600 frames.
    for (int i = 0; i < 600 && Mgr::Session().data.backendPlayerId.empty(); ++i) Frame();
    const std::string player = Mgr::Session().data.backendPlayerId;
    ASSERT_FALSE(player.empty()) << "the start-up logs in to the embedded backend";
    EXPECT_TRUE(Mgr::CrashReport().isSetup());

    FailLater().Forget();
    // The task needs a frame to resume and throw; the others leave room for the report to be
    // written.
    for (int i = 0; i < 3; ++i) Frame();
    std::vector<std::filesystem::path> reports;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "crash-reports"))
        reports.push_back(entry.path());
    ASSERT_EQ(reports.size(), 1u);
    std::ifstream in(reports[0]);
    // The extra parentheses keep the line from being parsed as a function declaration. The raw
    // text is kept because the login id is searched for in the whole report, not in one field.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const nlohmann::json report = nlohmann::json::parse(text);
    EXPECT_EQ(report["message"], "a task failure nobody awaits");
    EXPECT_EQ(report["attributes"]["backendPlayerId"], player);
    const std::string customId =
        Mgr::Save().Get<solvane::UserData>(solvane::SaveRecordSlot::user).userId;
    // An empty id would be found at position 0 of any text, and an id equal to the player's is in
    // the report rightly, so neither can be tested.
    if (!customId.empty() && customId != player) {
        EXPECT_EQ(text.find(customId), std::string::npos) << "the login id stays out";
    }
}

}  // namespace
