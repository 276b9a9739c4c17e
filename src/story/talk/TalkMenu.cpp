/*
 * Supplies the steps a talk is put together from: finding its story, drawing a greeting, offering
 * a menu and running under a guard. ChooseAsync tests the rows' conditions and badges against one
 * environment taken when the menu opens, then yields until the choice list reports a press.
 * Lookups that find nothing throw, and GuardTalk turns such an exception into a log line and a
 * hidden screen, while a cancellation passes through it.
 */
#include "story/talk/TalkMenu.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/Main.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "story/StoryCatalogue.h"
#include "story/talk/TalkChoices.h"
#include "ui/OverlayUI.h"

namespace solvane::events {

StoryCatalogue* CatalogueOf(Main* main) {
    return main ? dynamic_cast<StoryCatalogue*>(main->story) : nullptr;
}

IStoryAssets& TalkStory(StoryCatalogue& catalogue, const std::string& key) {
    IStoryAssets* story = catalogue.FindStoryAssets(key);
    if (!story) throw std::logic_error("the talk's story \"" + key + "\" is gone");
    return *story;
}

const GreetingInfo& ChooseGreeting(const GreetingTable& table) {
    if (table.rows.empty()) throw std::logic_error("a greeting table without lines");
    const int32_t count = static_cast<int32_t>(table.rows.size());
    return table.rows[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

namespace {

struct NoLoginBonus : ILoginBonusState {
    bool CanReceiveLoginBonus() const override { return false; }
};

const ILoginBonusState& BonusState() {
    // The fallback lets callers hold a reference either way; the service is looked up on each
    // call, so one registered later is picked up.
    static const NoLoginBonus kNone;
    const ILoginBonusState* state = engine::Service<ILoginBonusState>::Find();
    return state ? *state : kNone;
}

}  // namespace

bool RowHasBadge(const TalkChoiceMaster& row, const EvEnvironment& environment) {
    return row.HasBadge(BonusState(), &environment);
}

bool RowOffered(const TalkChoiceMaster& row, const EvEnvironment& environment) {
    return !row.condition || row.condition->Check(&environment);
}

engine::Task<int> ChooseAsync(StoryCatalogue& catalogue, TalkChoices& choices,
                              const TalkChoiceTable& table) {
    // Clears the previous menu's press, which would otherwise end the wait below at once.
    choices.ResetSelected();
    // The coroutine suspends below, so it keeps its own copy: the press is checked against the
    // rows that were shown.
    const std::vector<TalkChoiceMaster> rows = table.rows;
    const EvEnvironment environment = catalogue.CreateEnvironment(EvTriggerType::Talk);
    std::vector<std::string> labels;
    std::vector<bool> badges;
    // The three lists run parallel to the rows. A row not offered still takes its index: with A,
    // B, C and B not offered, pressing C answers 2.
    std::vector<bool> offered;
    for (const TalkChoiceMaster& row : rows) {
        labels.push_back(row.nameKey);
        badges.push_back(RowHasBadge(row, environment));
        offered.push_back(RowOffered(row, environment));
    }
    choices.Show(labels, badges, offered);
    co_await engine::Tasks::Yield();
    while (choices.currentClicked() == -1) co_await engine::Tasks::Yield();
    choices.Hide();
    const int chosen = choices.currentClicked();
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= rows.size())
        throw std::out_of_range("the pressed choice " + std::to_string(chosen) +
                                " is not a row of the menu");
    co_return chosen;
}

engine::Task<> GuardTalk(engine::Task<> talk, OverlayUI* screen, const char* name) {
    std::exception_ptr failure;
    try {
        co_await talk;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    try {
        std::rethrow_exception(failure);
    } catch (const engine::OperationCanceledException&) {
        throw;  // the scene went away: nothing of it is left to hide
    } catch (const std::exception& e) {
        engine::Log::ErrorF("{} talk failed: {}", name, e.what());
    } catch (...) {
        engine::Log::ErrorF("{} talk failed", name);
    }
    // Reached only after a logged failure; a talk that hid its screen before failing is not hidden
    // twice.
    if (screen && !screen->IsHidden()) screen->Hide();
}

}  // namespace solvane::events
