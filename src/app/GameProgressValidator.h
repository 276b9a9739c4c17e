#pragma once
// Repairs the player's progress records after they are loaded: index entries of missing soldier
// files, unlock and tutorial flags that the progress implies, the main goal of event 2, missing
// soldier status caches, and the bar's ad recruiting once the first recruit is done. Stateless.
namespace solvane {

class Main;

class GameProgressValidator {
public:
    // Right after the records are loaded, except on the very first launch.
    static void ValidateOnSaveDataLoaded();
    // At every game start, once the records and abilities are in place.
    static void Validate(Main* main);
};

}  // namespace solvane
