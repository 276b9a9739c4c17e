/*
 * Registers script verbs that act in the player's place by calling the use cases for taps, menus,
 * language and options. Each run looks the scene, world and use cases up afresh and keeps no
 * pointer between calls. The monster verbs do nothing when no touch could land, while the others
 * throw an ActionScriptError when the game has not started or, for the hero, when none is on the
 * lane.
 */
#include "actions/PlayerActions.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "app/Main.h"
#include "app/UseCases.h"
#include "battle/CharaViews.h"
#include "battle/EnemyPool.h"
#include "battle/World.h"
#include "foundation/ActionScript.h"

namespace solvane {

namespace {

// The main scene of the moment (a language change loads a new one).
Main* CurrentMain() {
    return World::Exists() ? World::Instance()->main : nullptr;
}

// The running game's use cases, once the game has started.
UseCases* StartedUseCases() {
    Main* main = CurrentMain();
    UseCases* u = main ? main->useCase : nullptr;
    // The use cases can exist before the game has started, so the flag is checked as well as the
    // pointers.
    return u && u->startGame.isStartGame ? u : nullptr;
}

// The living monster nearest to the hero (to the lane's start without one).
MonsterView* NearestMonster(World& world) {
    if (!world.enemyPool) return nullptr;
    const float from = world.You() ? world.You()->x : 0.0f;
    MonsterView* nearest = nullptr;
    float best = 0;
    world.enemyPool->ForEach([&](MonsterView& view) {
        // The pool's walk can hand over views that are inactive or already dead; neither may
        // become a target.
        if (!view.isActive() || view.isDead()) return;
        const float d = std::fabs(view.x() - from);
        // The strict comparison keeps the first monster visited on a tie: with the hero at 2 and
        // monsters at 5 and -1, both are 3 away and the earlier one stays.
        if (!nearest || d < best) {
            nearest = &view;
            best = d;
        }
    });
    return nearest;
}

// The whole text has to be the number: "12" gives 12, while "12a", an empty text, a leading plus
// or a value beyond int all fail. After a failure out may still have changed, as "12a" leaves 12
// in it.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

// The names match exactly, including upper and lower case. On no match out keeps its value.
bool ParseMenu(const std::string& text, MenuType& out) {
    static const std::pair<const char*, MenuType> names[] = {
        {"PowerUp", MenuType::PowerUp}, {"Quest", MenuType::Quest}, {"Soldier", MenuType::Soldier},
        {"Cooking", MenuType::Cooking}, {"Shop", MenuType::Shop},   {"Event", MenuType::Event},
        {"Bar", MenuType::Bar}};
    for (const auto& [name, type] : names) {
        if (text == name) {
            out = type;
            return true;
        }
    }
    return false;
}

// The language list's entries: 0 Japanese, 1 English, 2 Korean.
int LangIndex(const std::string& code) {
    // Any other code gives -1, which the check of the lang verb turns into its error text.
    return code == "ja" ? 0 : code == "ko" ? 2 : code == "en" ? 1 : -1;
}

// A touch on the lane lands on the nearest monster; with none, or while touches do not reach
// the lane (the world stopped, a screen on top, the bar), it lands on nothing.
MonsterView* TouchTarget(UseCases*& u) {
    // Set even when no target follows. A returned monster implies that u is not null, so callers
    // use u only after testing the result.
    u = StartedUseCases();
    Main* main = u ? CurrentMain() : nullptr;
    World* world = main ? main->world : nullptr;
    if (!world || world->IsStopped() || !u->tapUnit.AcceptsTouches()) return nullptr;
    return NearestMonster(*world);
}

}  // namespace

void RegisterPlayerActions(ActionVerbs& verbs) {
    ActionVerb tap;
    tap.name = "tap-nearest";
    tap.run = [](const ActionCall&) {
        UseCases* u = nullptr;
        if (MonsterView* target = TouchTarget(u)) u->tapUnit.TapMonster(*target);
    };
    verbs.Add(std::move(tap));

    ActionVerb hold;
    hold.name = "hold-nearest";
    hold.usage = "FRAMES";
    hold.minArgs = hold.maxArgs = 1;
    // Zero and negative counts parse as numbers, so the range needs its own test.
    hold.check = [](const std::vector<std::string>& args) {
        int frames = 0;
        return ParseInt(args[0], frames) && frames > 0 ? std::string()
                                                       : std::string("FRAMES must be 1 or more");
    };
    hold.run = [](const ActionCall& call) {
        UseCases* u = nullptr;
        int frames = 0;
        // The result is not tested here; the run relies on check having accepted the same text.
        ParseInt(call.args[0], frames);
        if (MonsterView* target = TouchTarget(u)) u->tapUnit.HoldScripted(*target, frames);
    };
    verbs.Add(std::move(hold));

    ActionVerb hero;
    hero.name = "tap-hero";
    hero.run = [](const ActionCall&) {
        UseCases* u = StartedUseCases();
        Main* main = u ? CurrentMain() : nullptr;
        World* world = main ? main->world : nullptr;
        Fighter* you = world ? world->You() : nullptr;
        // A missing view and a view of another type both come out as null, and both end in the
        // error below.
        auto* view = you ? dynamic_cast<PlayerView*>(you->view) : nullptr;
        if (!view) throw ActionScriptError("no hero is on the lane");
        // A missing hero is an error, but a touch that could not reach the lane is dropped
        // quietly, as for the monster taps.
        if (world->IsStopped() || !u->tapUnit.AcceptsTouches()) return;
        u->tapPlayer.TapPlayer(*view);
    };
    verbs.Add(std::move(hero));

    ActionVerb menu;
    menu.name = "menu";
    menu.usage = "TYPE";
    menu.minArgs = menu.maxArgs = 1;
    menu.check = [](const std::vector<std::string>& args) {
        MenuType type{};
        return ParseMenu(args[0], type)
                   ? std::string()
                   : std::string(
                         "TYPE must be PowerUp, Quest, Soldier, Cooking, Shop, Event or Bar");
    };
    menu.run = [](const ActionCall& call) {
        UseCases* u = StartedUseCases();
        if (!u) throw ActionScriptError("the game has not started");
        MenuType type{};
        ParseMenu(call.args[0], type);
        u->handleMenu.OnMenuClick(type);
    };
    verbs.Add(std::move(menu));

    ActionVerb lang;
    lang.name = "lang";
    lang.usage = "CODE";
    lang.minArgs = lang.maxArgs = 1;
    lang.check = [](const std::vector<std::string>& args) {
        return LangIndex(args[0]) >= 0 ? std::string() : std::string("CODE must be ja, en or ko");
    };
    lang.run = [](const ActionCall& call) {
        UseCases* u = StartedUseCases();
        if (!u) throw ActionScriptError("the game has not started");
        // The option takes the position in the language list, not the code: "ko" passes 2.
        u->option.OnLangValueChange(LangIndex(call.args[0]));
    };
    verbs.Add(std::move(lang));

    // The looks options (effects, damage numbers, flashes) as the option screen switches them.
    ActionVerb effects;
    effects.name = "effects";
    effects.usage = "on|off";
    effects.minArgs = effects.maxArgs = 1;
    effects.check = [](const std::vector<std::string>& args) {
        return args[0] == "on" || args[0] == "off" ? std::string()
                                                   : std::string("the argument must be on or off");
    };
    // A line at the first frames waits for the game to start (the first launch's start-up).
    effects.ready = [](const ActionCall&) { return StartedUseCases() != nullptr; };
    // At 60 frames per second this is 30 seconds.
    effects.maxWaitFrames = 1800;
    effects.waitFailure = [](const ActionCall&) {
        return std::string("the game did not start within the wait");
    };
    effects.run = [](const ActionCall& call) {
        UseCases* u = StartedUseCases();
        if (!u) throw ActionScriptError("the game has not started");
        const bool on = call.args[0] == "on";
        // One argument drives all three options, so a script cannot set them apart with this verb.
        u->gameOption.OnChangeEffect(on);
        u->gameOption.OnChangeDamageText(on);
        u->gameOption.OnChangeFlash(on);
    };
    verbs.Add(std::move(effects));
}

}  // namespace solvane
