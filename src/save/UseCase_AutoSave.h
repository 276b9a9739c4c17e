#pragma once
// Saves records without a feature having to do it at once: one delayed save that a flow can
// reserve, and periodic saves of single records that stand still while an overlay screen is open.
// Ticked once per frame with the frame's scaled time (also before the game has started).
#include <functional>
#include <vector>

#include "save/SaveDataType.h"

namespace solvane {

class Main;
class SaveManager;

class UseCase_AutoSave {
public:
    struct SaveTicket {
        bool isValid = false;
        float time = 0;  // seconds left until the save
        SaveDataType type = SaveDataType::User;
        bool createBackup = false;
    };

    struct AutoSaveTicket {
        SaveDataType type = SaveDataType::User;
        float autoUpdateSecs = 10;
        float autoCounter = 0;

        // Counts the frame; true when the interval has passed (and the counter starts again).
        bool OnUpdate(float deltaTime);
    };

    // Scene data: which records are saved periodically, and how often.
    std::vector<AutoSaveTicket> tickets;

    // `isOverlayShown` tells whether the overlay stack holds a screen (none: never).
    void Setup(Main* main, std::function<bool()> isOverlayShown = {});
    void ReserveSave(float delaySecs, SaveDataType type, bool createBackup);
    // The frame step, with the engine's scaled frame time (or the given one).
    void OnUpdate();
    void OnUpdate(float deltaTime);
    // A pending delayed save is written when the app loses focus: the app may not come back.
    void OnApplicationFocus(bool hasFocus);

    const SaveTicket& currentSaveTicket() const { return currentSaveTicket_; }

private:
    void FlushReservedSave();

    Main* main_ = nullptr;
    std::function<bool()> isOverlayShown_;
    SaveTicket currentSaveTicket_;
};

}  // namespace solvane
