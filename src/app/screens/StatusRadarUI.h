#pragma once
// The radar chart of a unique soldier's battle statistics that the bar talk screen's status panel
// shows. Its screen comes with the unit screens; until then none is registered and the panel
// shows the name only.
namespace solvane {

class UniqueSoldierData;

class IStatusRadarUI {
public:
    virtual ~IStatusRadarUI() = default;
    virtual void Setup() = 0;
    virtual void UpdateUI(const UniqueSoldierData& data) = 0;
};

}  // namespace solvane
