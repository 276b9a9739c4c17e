#pragma once
// What the talks share: the greeting pick, the choice menu on a talk screen's choice list, and
// the guard every talk runs under, so that a talk that fails part-way does not leave its screen
// (and the tap locks it holds) behind.
#include <string>

#include "engine/Task.h"
#include "masterdata/StoryTables.h"

namespace solvane {
class Main;
class OverlayUI;
class TalkChoices;
}  // namespace solvane

namespace solvane::events {

class StoryCatalogue;

class IStoryAssets;

// The scene's story catalogue, or none.
StoryCatalogue* CatalogueOf(Main* main);
// The story of a key the talk data named; throws when the catalogue no longer has it.
IStoryAssets& TalkStory(StoryCatalogue& catalogue, const std::string& key);

// A row drawn uniformly with the engine's random generator (the table has at least one row).
const GreetingInfo& ChooseGreeting(const GreetingTable& table);

// Whether the row carries a badge: its badge condition holds, or it is the daily bonus while
// the bonus can be received (the registered ILoginBonusState; none answers no).
bool RowHasBadge(const TalkChoiceMaster& row, const EvEnvironment& environment);
bool RowOffered(const TalkChoiceMaster& row, const EvEnvironment& environment);

// Offers the table's rows on the choice list (a row whose condition fails is hidden and keeps
// its button), waits for a press and answers the pressed row's index.
engine::Task<int> ChooseAsync(StoryCatalogue& catalogue, TalkChoices& choices,
                              const TalkChoiceTable& table);

// Awaits the talk; when it fails, logs the failure and hides the screen when it is still up.
engine::Task<> GuardTalk(engine::Task<> talk, OverlayUI* screen, const char* name);

}  // namespace solvane::events
