#pragma once
// The developers' cheat object of the main scene and the save-record tuning helpers. Nothing in
// the game calls them: a developer types their operations into the developer console, as
// "Object.Operation ARG..." ("SolvaneDebug.AddMonster bomber None Normal"). Numbers are
// invariant ("2.5"), enumerations go by member name, and an operation with overloads picks the
// one its argument forms fit. A line that fits no form only prints the usage; an index outside a
// table, or an unknown key, ends the operation with a logged error.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/DeveloperSwitches.h"
#include "foundation/scene/SceneSingleton.h"
#include "masterdata/types/AcquisitionRouteType.h"

namespace solvane {

class ArtifactMaster;
class CharaData;
class DebugConsole;
class Main;
class PlayData;

class SolvaneDebug : public SceneSingleton<SolvaneDebug> {
public:
    Main* main = nullptr;
    // The switches other parts read while this object exists (DeveloperSwitches).
    DeveloperSwitches switches;
    bool debugIAP = false;        // read by nothing
    float delayLoginSeconds = 0;  // read by nothing
    // The number of damage numbers of the damage tests.
    int32_t count = 200;

    float gameSpeed() const { return gameSpeed_; }
    // The next step of the speed cycle 1, 2, ..., 10, 1 and the engine's time scale set to it.
    void Fasten();

    void Awake() override;
    void OnDestroy() override;

private:
    float gameSpeed_ = 1;
};

// The speed after `speed` in Fasten's cycle.
float DebugNextGameSpeed(float speed);
// The kind's size set; a kind at level 0 becomes level 1, any other level stays. An index
// outside the run's kinds throws std::out_of_range.
void DebugSetSoldierSize(CharaData& chara, int32_t index, int32_t size);

// The four artifact sums of a record (normal-route and hard-only counts, each for the ordinary
// and the shop artifacts) and their product. The product is logged in exponential form as a
// real number; the result is it as a 64-bit integer, the largest one when it does not fit.
int64_t DebugAggregateTotalAF(const PlayData& play,
                              const std::vector<const ArtifactMaster*>& allArtifacts);
// A number as "d.ddddddE+ddd" (six digits after the point, a sign and three exponent digits).
std::string DebugExponential(double value);
// The rows of `all` whose route shares a bit with `route`, shop artifacts only when `shop`.
std::vector<const ArtifactMaster*> DebugArtifactsOfRoute(
    const std::vector<const ArtifactMaster*>& all, AcquisitionRouteType route, bool shop);

// Every operation and setting of the cheat object and the two tuning helpers, as console
// commands of `console`.
void RegisterSolvaneDebugCommands(DebugConsole& console);

}  // namespace solvane
