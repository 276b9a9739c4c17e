// The game's executable. It starts the first scene, which loads the scene "Main", and runs
// frames for a given number of frames or until the application quits: in a window when a display
// is available (the window back end is a module loaded then), headless otherwise or with
// --headless.
// --screenshot FILE writes the last frame as PNG.
// --play FILE (development builds) runs an action script: lines "FRAME ACTION ARGS..." that
// press what the buttons press at the given frame (see foundation/ActionScript.h).
// At the end it prints the current run's depth and the monsters killed, the coins and experience
// the current run earned, the boss alerts and the bosses defeated, how many runs ended and the
// deepest depth a run reached (so one seed can be compared with itself: the headless game is the
// regression harness).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "actions/PlayerActions.h"
#include "actions/UpgradeActions.h"
#include "app/GameScenes.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "battle/BattleLogic.h"
#include "battle/Fighter.h"
#include "battle/World.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/ExecutionOrder.h"
#include "engine/FrontEnd.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "foundation/ActionScript.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "modes/DungeonModeFactory.h"
#include "modes/EventActions.h"
#include "modes/IGameMode.h"
#include "presentation/BackgroundSets.h"
#include "presentation/FighterViews.h"
#include "presentation/HudHpBars.h"
#include "presentation/WorldEffectsScene.h"
#include "run/RunEndActions.h"
#include "run/RunFlowSeams.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "story/StoryStandIn.h"
#include "ui/HudActions.h"
#include "ui/HudRoot.h"

namespace {

// Every scene the game can load is registered here, by name.
void RegisterScenes() {
    solvane::DungeonModeFactory::Register();
    solvane::RegisterBackgroundSets();
    solvane::FighterFigureFactory::Register();
    solvane::HudHpViewSource::Register();
    solvane::RegisterGameScenes();
    // The main scene with the story catalogue and the battle place's effects and damage numbers.
    engine::SceneManager::RegisterScene("Main", [] {
        solvane::BuildMainScene();
        solvane::BuildStoryStandIn();
        if (solvane::World::Exists()) solvane::BuildWorldEffects(*solvane::World::Instance());
    });
}

// Every verb an action script may use. Each subsystem adds its verbs in its own file through
// one registration function, called here.
void RegisterActionVerbs(solvane::ActionVerbs& verbs) {
    solvane::RegisterRunEndActions(verbs);
    solvane::RegisterEventActions(verbs);
    solvane::RegisterHudActions(verbs);
    solvane::RegisterUpgradeActions(verbs);
    solvane::RegisterPlayerActions(verbs);
}

// Plays the action script: each frame (1-based, as "ran N frames" counts them) runs the lines
// due. A line that fails stops the run.
class ScriptPlayer : public engine::Behaviour {
public:
    solvane::ActionScript* script = nullptr;
    // Owned by main: the component is gone once the frames have run.
    std::string* failure = nullptr;

protected:
    void Update() override {
        if (!script || !failure || !failure->empty()) return;
        try {
            script->RunDue(engine::Time::frameCount() + 1);
        } catch (const std::exception& e) {
            *failure = e.what();
            std::fprintf(stderr, "action script: %s\n", failure->c_str());
            engine::Application::Quit();
        }
    }
};

// Keeps the depth the current run has reached, read after every frame (the world is gone by the
// time the frames have run). Kept across scene loads.
class RunReport : public engine::Behaviour {
public:
    std::function<void(int)> onDepth;
    // The coins and experience the run has earned.
    std::function<void(double, int)> onEarnings;
    // Figures read after the frames have run, when this component is already gone: they live
    // with the caller.
    struct Figures {
        // Treasures popped over every main scene of the run (a language change loads a new one).
        long treasures = 0;
        // A required app update blocked the game.
        bool updateBlocked = false;
        // The player's tap statistic.
        double taps = 0;
    };
    Figures* figures = nullptr;
    // The runs ended in this launch.
    std::function<void(int)> onRunEnds;

protected:
    void LateUpdate() override {
        if (onRunEnds) onRunEnds(solvane::SessionData::Current().returnCount);
        if (!solvane::World::Exists() || !figures) return;
        long& treasures = figures->treasures;
        if (solvane::Main* main = solvane::World::Instance()->main; main && main->useCase) {
            if (main != lastMain_) {
                treasureBase_ = treasures;
                lastMain_ = main;
            }
            treasures = treasureBase_ + main->useCase->adsTreasure.poppedCount;
            figures->updateBlocked =
                figures->updateBlocked || main->useCase->checkAppVersion.isBlocked();
        }
        if (solvane::SaveManager* save = solvane::Mgr::SaveOrNull(); save && save->IsAllLoaded())
            figures->taps = save->Get<solvane::PlayData>(solvane::SaveRecordSlot::play)
                                .playStats.GetValue(solvane::PlayStatsCategory::MonsterTap);
        solvane::IGameMode* mode = solvane::World::Instance()->currentMode;
        solvane::OnePlayData* one = mode ? mode->one() : nullptr;
        if (one && onDepth) onDepth(one->dungeon.Depth());
        if (one && onEarnings)
            onEarnings(one->stats.coin.Value(), static_cast<int>(one->stats.totalExp));
    }

private:
    const solvane::Main* lastMain_ = nullptr;
    long treasureBase_ = 0;
};

// Counts the boss alerts (the boss bar shown as a boss draws near).
// Counts the boss alerts and shows the HUD's boss bar when the scene has one.
struct AlertCounter : solvane::DepthProgressParts {
    void BossHpUIShow(int32_t bossIndex, const solvane::BigInteger& hp,
                      const solvane::BigInteger& maxHp, bool isSecret) override {
        ++alerts;
        if (solvane::BossHpUI* bar = BossBar()) {
            bar->Setup(bossIndex, std::string(), hp, maxHp, isSecret);
            bar->Show();
        }
    }
    void BossHpUIHide() override {
        if (solvane::BossHpUI* bar = BossBar()) bar->Hide();
    }
    static solvane::BossHpUI* BossBar() {
        return solvane::HudRoot::Exists() ? solvane::HudRoot::Instance()->bossHpUI : nullptr;
    }
    long alerts = 0;
};

bool ParseCount(const char* text, long& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!text[0] || *end != '\0' || v < 0) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long frames = -1;
    bool headless = false;
    std::string screenshot;
    std::string playFile;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--headless") {
            headless = true;
        } else if (a == "--screenshot") {
            screenshot = next();
            if (screenshot.empty()) {
                std::fprintf(stderr, "--screenshot needs a file name\n");
                return 2;
            }
        } else if (a == "--play") {
            playFile = next();
            if (playFile.empty()) {
                std::fprintf(stderr, "--play needs an action script file\n");
                return 2;
            }
            if (!engine::Application::developmentBuild()) {
                std::fprintf(stderr, "--play is only available in development builds\n");
                return 2;
            }
        } else if (a == "--frames") {
            if (!ParseCount(next(), frames)) {
                std::fprintf(stderr, "--frames needs a count of 0 or more\n");
                return 2;
            }
        } else if (a == "--data-dir") {
            engine::Application::SetPersistentDataPath(next());
        } else if (a == "--seed") {
            engine::Random::InitState(std::strtoull(next(), nullptr, 10));
        } else {
            std::fprintf(stderr, "unknown option: %s\n", a.c_str());
            return 2;
        }
    }

    if (!screenshot.empty() && headless) {
        std::fprintf(stderr,
                     "--screenshot needs a window; it cannot be combined with --headless\n");
        return 2;
    }
    // A screenshot is of a given frame: one unless a count is given.
    if (!screenshot.empty() && frames < 0) frames = 1;
    if (!screenshot.empty() && frames == 0) {
        std::fprintf(stderr, "--screenshot needs at least one frame\n");
        return 2;
    }

    engine::ExecutionOrder::LoadDefault();
    RegisterScenes();

    // The script is read before the first frame, so a bad line stops the program at once.
    solvane::ActionVerbs verbs;
    solvane::ScriptButtons scriptButtons;
    std::optional<solvane::ActionScript> script;
    if (!playFile.empty()) {
        RegisterActionVerbs(verbs);
        try {
            script = solvane::ActionScript::Load(playFile, verbs);
        } catch (const solvane::ActionScriptError& e) {
            std::fprintf(stderr, "action script: %s\n", e.what());
            return 2;
        }
        engine::Service<solvane::ActionVerbs>::Set(&verbs);
        engine::Service<solvane::ScriptButtons>::Set(&scriptButtons);
    }

    engine::FrontEndOptions options;
    options.screenshot = !screenshot.empty();
    auto frontEnd = engine::OpenFrontEnd(headless, options, nullptr);
    if (!frontEnd) return 1;

    long kills = 0;
    long bossKills = 0;
    const auto killCounter = solvane::BattleLogic::onFighterDead().Subscribe(
        [&kills, &bossKills](solvane::Fighter& fighter) {
            kills += fighter.isMonster() ? 1 : 0;
            auto* monster = dynamic_cast<solvane::MonsterFighter*>(&fighter);
            bossKills += monster && monster->isBoss ? 1 : 0;
        });
    // Tap hits and the damage they dealt; the taps themselves are the player's statistic.
    long tapHits = 0;
    double tapDamage = 0;
    const auto tapCounter = solvane::BattleLogic::onFighterDefend().Subscribe(
        [&tapHits, &tapDamage](solvane::Fighter&, const solvane::DefendInfo& info) {
            if (info.damageType != solvane::DamageType::Tap) return;
            ++tapHits;
            tapDamage += info.damage.Value();
        });
    AlertCounter alertCounter;
    engine::ScopedService<solvane::DepthProgressParts> alertSlot(&alertCounter);

    engine::GameObject* reportObject = engine::GameObject::Create("RunReport");
    engine::Object::DontDestroyOnLoad(reportObject);
    RunReport* report = reportObject->AddComponent<RunReport>();
    RunReport::Figures figures;
    report->figures = &figures;
    int depth = 0;
    int deepest = 0;
    report->onDepth = [&depth, &deepest](int d) {
        depth = d;
        deepest = std::max(deepest, d);
    };
    std::pair<double, int> earned{0.0, 0};
    report->onEarnings = [&earned](double coins, int exp) { earned = {coins, exp}; };
    int runEnds = 0;
    report->onRunEnds = [&runEnds](int ends) { runEnds = ends; };
    ScriptPlayer* player = nullptr;
    std::string scriptFailure;
    if (script) {
        player = reportObject->AddComponent<ScriptPlayer>();
        player->script = &*script;
        player->failure = &scriptFailure;
    }

    engine::SceneManager::LoadScene("Logo");
    const engine::FrameRunResult result = engine::RunFrames(*frontEnd, {frames, screenshot});
    std::printf("ran %ld frames\n", result.ran);
    std::printf("depth %d, kills %ld\n", depth, kills);
    std::printf("coins %.0f, experience %d\n", earned.first, earned.second);
    std::printf("boss alerts %ld, bosses defeated %ld\n", alertCounter.alerts, bossKills);
    std::printf("run ends %d, deepest depth %d\n", runEnds, deepest);
    std::printf("taps %.0f, tap hits %ld, tap damage %.0f\n", figures.taps, tapHits, tapDamage);
    std::printf("treasures popped %ld\n", figures.treasures);
    if (figures.updateBlocked) std::printf("blocked by a required update\n");
    solvane::BattleLogic::onFighterDead().Unsubscribe(killCounter);
    solvane::BattleLogic::onFighterDefend().Unsubscribe(tapCounter);
    bool scriptOk = true;
    if (player) {
        scriptOk = scriptFailure.empty();
        for (const solvane::ActionCall& call : script->pending()) {
            std::fprintf(stderr, "action script: %s:%d: %s never ran (frame %lld not reached)\n",
                         script->source().c_str(), call.line, call.verb.c_str(),
                         static_cast<long long>(call.frame));
            scriptOk = false;
        }
        engine::Service<solvane::ScriptButtons>::Clear(&scriptButtons);
        engine::Service<solvane::ActionVerbs>::Clear(&verbs);
    }
    return result.ok && scriptOk ? 0 : 1;
}
