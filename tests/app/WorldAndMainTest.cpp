// The world's stop switches, Main's frame order, the magic-key rule of rewarded ads, and the
// boot failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/Bar.h"
#include "app/BootFailureWindow.h"
#include "app/MainParts.h"
#include "app/SessionManager.h"
#include "app/screens/WorldCamera.h"
#include "battle/ActorPools.h"
#include "battle/FighterStrategy.h"
#include "battle/GameTime.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "growth/CharaManager.h"
#include "modes/IGameMode.h"
#include "platform/VendorManagers.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "save/UserData.h"

namespace {

using solvane::World;

// Checks what the main scene does with its parts by swapping test doubles into a World or a Main,
// stepping frames and comparing counters or traced step names. The doubles here count their
// OnUpdate calls, so a test can tell which parts a frame reached while the world ran or was
// locked. Tests that lend stack objects to the loaded scene's world set those pointers back to
// null before they return. The later tests follow one rewarded-ad request through a coroutine and
// a scene start that throws half way.
struct CountingPool : solvane::PlayerPool {
    int updates = 0;
    void OnUpdate() override { ++updates; }
    void ReturnAll() override {}
};

// The setters drop their argument and both getters answer 0, so this camera has no influence on
// where things are placed. PlacingCamera below overrides the two members that a placement test
// needs.
struct CountingCamera : solvane::IDraggableCamera {
    int updates = 0;
    void OnUpdate() override { ++updates; }
    void SetDraggable(bool) override {}
    void SetOrthographicSize(float) override {}
    void SetX(float) override {}
    float offsetX() const override { return 0; }
    float GetX() const override { return 0; }
};

// The least a world needs to treat this as a running mode: costs are default values and the status
// stays at OnUpdate. Nothing in these tests sets magicKeys to false, so the ad table runs with
// keys allowed. A run record is missing here; RunMode adds it.
struct WorldFakeMode : solvane::IGameMode {
    // The tap's attack at every mode set-up.
    solvane::BigInteger CalcPowerUpValue(int32_t, int32_t, int32_t,
                                         solvane::PowerUpType) const override {
        return solvane::BigInteger(1);
    }
    solvane::LevelCost CalcQuestCost(const solvane::QuestMaster&, int32_t, int32_t) const override {
        return {};
    }
    solvane::LevelCost CalcPowerUpCost(const solvane::PowerUpMaster&, int32_t,
                                       int32_t) const override {
        return {};
    }
    solvane::GameModeStatus modeStatus() const override {
        return solvane::GameModeStatus::OnUpdate;
    }
    void OnUpdate() override { ++updates; }
    bool CanUseMagicKey() const override { return magicKeys; }
    int updates = 0;
    bool magicKeys = true;
};

TEST_F(AppTest, WorldLocksAsATable) {
    // The rows show that Stop and the locks are counted apart. In "stop, lock, resume" Resume ends
    // the stop, but lock 0 is still held, so the world stays stopped until "U0" releases it as
    // well.
    struct Case {
        const char* name;
        std::vector<std::string> steps;  // "L" lock, "U<i>" unlock the i-th lock id, "S", "R"
        bool stopped;
    };
    const Case cases[] = {
        {"two locks, first released", {"L", "L", "U0"}, true},
        {"two locks, both released", {"L", "L", "U0", "U1"}, false},
        {"stop, lock, resume", {"S", "L", "R"}, true},
        {"stop, lock, resume, unlock", {"S", "L", "R", "U0"}, false},
        {"unlock of an id never held", {"U7"}, false},
        {"lock released, stop stays", {"S", "L", "U0"}, true},
    };
    for (const Case& c : cases) {
        World world;
        std::vector<int> ids;
        for (const std::string& step : c.steps) {
            if (step == "L") ids.push_back(world.Lock());
            if (step == "S") world.Stop();
            if (step == "R") world.Resume();
            if (step[0] == 'U') {
                const auto i = static_cast<std::size_t>(std::stoi(step.substr(1)));
                // The number in "U<i>" is an index into the ids handed out so far in this row.
                // When it is out of range it is used as the id itself, so "U7" with no lock taken
                // unlocks id 7, which must leave the world running.
                world.Unlock(i < ids.size() ? ids[i] : static_cast<int>(i));
            }
        }
        EXPECT_EQ(world.IsStopped(), c.stopped) << c.name;
    }
    // On a fresh world the ids start at 0. After 0 is released the next lock gets 2, not 0: with a
    // reused id, a second Unlock(0) from the first holder would release somebody else's lock.
    World world;
    EXPECT_EQ(world.Lock(), 0);
    EXPECT_EQ(world.Lock(), 1);
    world.Unlock(0);
    EXPECT_EQ(world.Lock(), 2) << "ids are never reused";
}

TEST_F(AppTest, AStoppedWorldStandsStillButItsCameraFollows) {
    solvane::Main* main = LoadMain();
    ASSERT_NE(main, nullptr);
    World* world = main->world;
    CountingPool pool;
    CountingCamera camera;
    WorldFakeMode mode;
    world->playerPool = &pool;
    world->draggableCam = &camera;
    world->currentMode = &mode;
    // Game time is static state that loading the scene may already have moved, so it is set to
    // zero for the exact comparisons below.
    solvane::GameTime::SetTime(0);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(solvane::GameTime::time(), 0.5f);
    EXPECT_EQ(pool.updates, 1);
    EXPECT_EQ(mode.updates, 1);

    const int lock = world->Lock();
    for (int i = 0; i < 3; ++i) Frame(0.5f);
    // Three frames of 0.5 s passed under the lock, yet game time stays at 0.5 and the pool and
    // mode counters stay at 1. The camera goes on: 1 running frame plus 3 locked ones gives 4.
    EXPECT_FLOAT_EQ(solvane::GameTime::time(), 0.5f);
    EXPECT_EQ(pool.updates, 1);
    EXPECT_EQ(mode.updates, 1);
    EXPECT_EQ(camera.updates, 4);
    world->Unlock(lock);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(solvane::GameTime::time(), 1.0f);
    EXPECT_EQ(pool.updates, 2);
    // The pool, camera and mode are locals of this test, while the scene's world lives on after
    // it, so it must not keep their addresses.
    world->playerPool = nullptr;
    world->draggableCam = nullptr;
    world->currentMode = nullptr;
}

struct PlacingCamera : CountingCamera {
    float x = 0;
    void SetX(float value) override { x = value; }
    float offsetX() const override { return 1.0f; }
};

// Hands out a run record owned by the test; the record must live as long as the mode is in use.
struct RunMode : WorldFakeMode {
    solvane::OnePlayData* run = nullptr;
    solvane::OnePlayData* one() const override { return run; }
};

TEST_F(AppTest, TheHeroStartsAtTheSavedPositionOrBesideThePortal) {
    World world;
    PlacingCamera camera;
    auto* portal = engine::GameObject::Create("Portal")->transform();
    portal->SetPosition(engine::Vector3(5, 0, 0));
    world.portal = portal;
    world.draggableCam = &camera;
    solvane::OnePlayData run;
    // The portal stands at the run's portal level.
    run.stats.powerUpLevels.assign(7, solvane::CryptoInt(0));
    // The portal was created at x = 5, so finding it at x = 2 at the end shows that Initialize
    // moved it according to this level.
    run.stats.powerUpLevels[1] = 2;
    RunMode mode;
    mode.run = &run;
    run.dungeon.youX = 12.5f;
    world.Initialize(&mode, -1, false);
    EXPECT_FLOAT_EQ(camera.x, 13.5f);
    EXPECT_EQ(world.currentMode, &mode);
    // A saved x of -1 counts as no saved position, so the hero is placed beside the portal: 2.0 -
    // 0.3 + 0.1 = 1.8. The camera adds its offset of 1 and stands at 2.8.
    run.dungeon.youX = -1.0f;
    world.Initialize(&mode, -1, false);
    EXPECT_FLOAT_EQ(camera.x, 2.0f - 0.3f + 0.1f + 1.0f);
    EXPECT_FLOAT_EQ(world.GetYouPortalPosition(), 2.0f - 0.3f + 0.1f);
    EXPECT_FLOAT_EQ(portal->position().x, 2.0f);
}

// The frame steps of Main in one frame.
std::vector<std::string> FrameSteps(solvane::Main& main) {
    std::vector<std::string> steps;
    // The hook writes into a local vector by reference, so it is cleared again before the function
    // returns; a later frame would otherwise append to a vector that is gone. The names arrive as
    // string views and are copied into strings.
    main.trace = [&steps](std::string_view s) { steps.emplace_back(s); };
    engine::Runtime::Step(1.0f / 60.0f);
    main.trace = nullptr;
    return steps;
}

bool Has(const std::vector<std::string>& steps, const char* name) {
    return std::find(steps.begin(), steps.end(), name) != steps.end();
}

TEST_F(AppTest, MainFrameOrder) {
    solvane::Main* main = LoadMain();
    ASSERT_NE(main, nullptr);
    main->useCase->startGame.isStartGame = false;
    EXPECT_TRUE(FrameSteps(*main).empty()) << "nothing runs before the game has started";
    main->useCase->startGame.isStartGame = true;

    // These steps must vanish while the world is stopped. The ones in the second list have to run
    // in both states, so a menu or the back key still works during a stop.
    const char* inBattle[] = {"tapUnit",  "tapPlayer", "powerUp",  "quest",
                              "useSkill", "usePotion", "useSortie"};
    const char* always[] = {"afterDead",
                            "mission",
                            "handleMenu",
                            "login",
                            "viewShopMenu",
                            "pressBackKey",
                            "viewSeasonalShopMenuMenu",
                            "stageChecker",
                            "ui"};
    auto running = FrameSteps(*main);
    for (const char* name : inBattle) EXPECT_TRUE(Has(running, name)) << name;
    for (const char* name : always) EXPECT_TRUE(Has(running, name)) << name;
    EXPECT_LT(std::find(running.begin(), running.end(), "useSortie"),
              std::find(running.begin(), running.end(), "mission"));

    main->world->Stop();
    // Twelve frames in a row include at least one whose counter is divisible by 10, so a missing
    // low update is owed to the stop and not to the choice of frames.
    for (int frame = 0; frame < 12; ++frame) {
        auto stopped = FrameSteps(*main);
        for (const char* name : inBattle) EXPECT_FALSE(Has(stopped, name)) << name;
        for (const char* name : always) EXPECT_TRUE(Has(stopped, name)) << name;
        EXPECT_FALSE(Has(stopped, "quest.OnLowUpdate"));
    }
    main->world->Resume();

    // The low updates run on frames whose counter is divisible by 10.
    std::set<long> lowFrames;
    for (int frame = 0; frame < 25; ++frame) {
        // The counter is read before the frame is stepped, and the step raises it by one before
        // Main looks at it, hence the + 1.
        const long counter = static_cast<long>(engine::Time::frameCount()) + 1;
        if (Has(FrameSteps(*main), "quest.OnLowUpdate")) lowFrames.insert(counter % 10);
    }
    // The set holds last digits of frame counters. Being equal to {0} says two things: the low
    // update ran at least once in the 25 frames, and it ran on no frame with another last digit.
    EXPECT_EQ(lowFrames, std::set<long>{0});
}

// A fighter without its strategy object, or with the skill percentages still at their 0 of
// creation (no attack, no walking), stands still: the main scene and the skill reload set both.
TEST_F(AppTest, TheMainSceneLetsTheFightersThinkWalkAndHit) {
    solvane::Main* main = LoadMain();
    ASSERT_NE(main, nullptr);
    using solvane::FighterStrategy;
    for (FighterStrategy strategy :
         {FighterStrategy::Normal, FighterStrategy::Boss, FighterStrategy::Healer,
          FighterStrategy::PortalKeeper, FighterStrategy::Escape, FighterStrategy::RearBuffer,
          FighterStrategy::Unique, FighterStrategy::UniqueHealer})
        EXPECT_NE(solvane::FighterStrategyManager::GetStrategy(strategy), nullptr)
            << static_cast<int>(strategy);

    solvane::CharaManager* chara = solvane::Mgr::CharaOrNull();
    ASSERT_NE(chara, nullptr);
    // Both values are zeroed first, so the 100 percent checked below can only come from the
    // reload.
    chara->skill1Value = 0;
    chara->skill2Value = 0;
    main->useCase->useSkill.Reload();
    EXPECT_EQ(solvane::CharaManager::Skill1Value(), 100);
    EXPECT_EQ(solvane::CharaManager::Skill2Value(), 100);
}

TEST_F(AppTest, WatchMovieAdSpendsAMagicKeyOnlyWhereItMay) {
    solvane::Main* main = LoadMain();
    ASSERT_NE(main, nullptr);
    WorldFakeMode mode;
    main->world->currentMode = &mode;
    auto& play = solvane::Mgr::Save().Get<solvane::PlayData>(solvane::SaveRecordSlot::play);
    auto& ads = solvane::Mgr::Ads();
    using solvane::AdsType;
    struct Case {
        const char* name;
        AdsType type;
        bool inCoolTime;
        int keys;
        bool adsRemoved;
        // The first value tells whether the reward is granted. The second is true in exactly the
        // rows where a key is spent, 1 to 0 and 2 to 1.
        std::pair<bool, bool> result;
        int keysAfter;
        bool adPlayed;
    };
    // Removed ads spare the key only outside cool time: row three keeps its key, while row four
    // has the same flag set and still goes from 2 keys to 1.
    const Case cases[] = {
        {"shop diamonds outside cool time plays the ad",
         AdsType::ShopDia,
         false,
         1,
         false,
         {true, false},
         1,
         true},
        {"skill outside cool time spends the key",
         AdsType::Skill,
         false,
         1,
         false,
         {true, true},
         0,
         false},
        {"skill with ads removed is granted without an ad, keeps the key",
         AdsType::Skill,
         false,
         1,
         true,
         {true, false},
         1,
         false},
        {"in cool time a key is spent",
         AdsType::ShopRoulette,
         true,
         2,
         true,
         {true, true},
         1,
         false},
        {"in cool time without a key nothing",
         AdsType::Quest,
         true,
         0,
         false,
         {false, false},
         0,
         false},
    };
    for (const Case& c : cases) {
        play.magicKey = c.keys;
        if (c.adsRemoved)
            play.flag.SetOn(solvane::FlagType::ShopRemoveAds);
        else
            play.flag.SetOff(solvane::FlagType::ShopRemoveAds);
        // The count keeps growing across the rows, so each row compares it with its own starting
        // value.
        const int shownBefore = ads.generalRewardAdUnit.shownCount;
        std::pair<bool, bool> result{};
        bool done = false;
        // The lambda captures nothing and takes all it touches as parameters, so the coroutine
        // keeps those references in its own frame. It runs unowned after Forget, and the finished
        // flag is how the frame loop below learns that it has ended.
        auto watch = [](solvane::Main& m, const Case& cs, std::pair<bool, bool>& out,
                        bool& finished) -> engine::Task<> {
            out = co_await m.WatchMovieAd(cs.type, cs.inCoolTime);
            finished = true;
        };
        watch(*main, c, result, done).Forget();
        // A played ad loads and ends on real time first.
        for (int i = 0; i < 120 && !done; ++i) Frame();
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(static_cast<int>(play.magicKey), c.keysAfter) << c.name;
        EXPECT_EQ(ads.generalRewardAdUnit.shownCount > shownBefore, c.adPlayed) << c.name;
    }
    main->world->currentMode = nullptr;
}

// A root UI whose set-up fails, the way any step after the master data may.
struct FailingUI : solvane::SolvaneUI {
    void Setup(solvane::Main*) override { throw std::runtime_error("ui set-up failed"); }
    void SetupTalkScreens(solvane::Main*) override {}
    void OnUpdate() override {}
    void OnIndicatorLowUpdate() override {}
    void LockStageDisp() override {}
    void ShowLoading() override {}
};
struct CountingBar : solvane::Bar {
    // Static, so the test can read the count without a handle on the component that the scene
    // builder creates.
    static inline int setups = 0;
    void Setup(solvane::Main*) override { ++setups; }
    void OnUpdateWhenHidden() override {}
};

TEST_F(AppTest, AFailingStartShowsTheBootFailureWindowWithoutLoginIds) {
    // A first start saves a custom login id; the second start fails after the master data.
    {
        solvane::Main* main = LoadMain();
        ASSERT_NE(main, nullptr);
        solvane::Mgr::Save().user().userId = "SECRETCUSTOMID";
        solvane::Mgr::Save().SaveAll(false);
    }
    // The scene's Main keeps this address after the test body ends, so the object has static
    // lifetime.
    static FailingUI failingUi;
    CountingBar::setups = 0;
    // The real scene is built first, and then its UI and bar are exchanged before the start
    // reaches them.
    engine::SceneManager::RegisterScene("Main", [] {
        solvane::BuildMainScene();
        auto* main = engine::Object::FindObjectOfType<solvane::Main>();
        main->ui = &failingUi;
        main->placeRoot->bar = engine::GameObject::Create("Bar")->AddComponent<CountingBar>();
    });
    // The capture has to exist before the scene loads, because the lines to be searched are
    // written during the failing start.
    engine::LogCapture log;
    engine::SceneManager::LoadScene("Main");
    // The failed start has switched Main's object off by now, so the search has to include
    // inactive objects.
    auto* main = engine::Object::FindObjectOfType<solvane::Main>(true);
    ASSERT_NE(main, nullptr);
    const auto& fatal = main->useCase->handleFatalError;
    EXPECT_NE(fatal.lastMessage.find("ui set-up failed"), std::string::npos);
    EXPECT_NE(fatal.lastMessage.find("An error occurred while start the app."), std::string::npos);
    EXPECT_EQ(CountingBar::setups, 0) << "the bar is not set up";
    EXPECT_EQ(main->useCase->startGame.main, nullptr) << "the use cases are not set up";
    EXPECT_FALSE(main->gameObject()->activeSelf()) << "the game is switched off";
    EXPECT_EQ(fatal.lastIdLine.find("SECRETCUSTOMID"), std::string::npos);
    // The line names the backend's player id of the first start's login.
    const std::string playerId = solvane::SessionData::Current().backendPlayerId;
    // Searching for an empty text succeeds at position 0, so without this check the next
    // expectation would pass with no id in the line.
    ASSERT_FALSE(playerId.empty());
    EXPECT_NE(fatal.lastIdLine.find(playerId), std::string::npos);
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("SECRETCUSTOMID"), std::string::npos) << line.text;
    auto* window = engine::Object::FindObjectOfType<solvane::BootFailureUI>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->message().find("SECRETCUSTOMID"), std::string::npos);
    ASSERT_NE(window->idText, nullptr);
    EXPECT_EQ(window->idText->text(), fatal.lastIdLine);
    EXPECT_EQ(window->headerText->text(), solvane::Mgr::Local().Get("boot-failure-title"));
    EXPECT_EQ(window->descText->text(), solvane::Mgr::Local().Get("boot-failure-msg"));
    window->UpdateHeader("later header");
    EXPECT_EQ(window->headerText->text(), "later header");
}

}  // namespace
