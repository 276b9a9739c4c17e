/*
 * Runs two separate timers from one frame step: a single reserved save that counts down, and
 * repeating tickets that count up to their interval. Both end in SaveIfCan, and do nothing when
 * SaveOrNull gives null. The overlay holds back only the tickets, not the reserved save.
 */
#include "save/UseCase_AutoSave.h"

#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "save/SaveManager.h"

namespace solvane {

bool UseCase_AutoSave::AutoSaveTicket::OnUpdate(float deltaTime) {
    autoCounter += deltaTime;
    // Strictly greater: with an interval of 10 the ticket fires on the first frame past 10, not at
    // exactly 10.
    if (!(autoUpdateSecs < autoCounter)) return false;
    autoCounter = 0;  // the rest of this frame is dropped
    return true;
}

void UseCase_AutoSave::Setup(Main* main, std::function<bool()> isOverlayShown) {
    main_ = main;
    isOverlayShown_ = std::move(isOverlayShown);
    currentSaveTicket_ = SaveTicket{};
}

void UseCase_AutoSave::ReserveSave(float delaySecs, SaveDataType type, bool createBackup) {
    // There is one slot, so a reservation made while another waits replaces it whole.
    currentSaveTicket_.isValid = true;
    currentSaveTicket_.time = delaySecs;
    currentSaveTicket_.type = type;
    currentSaveTicket_.createBackup = createBackup;
}

void UseCase_AutoSave::OnUpdate() {
    OnUpdate(engine::Time::deltaTime());
}

void UseCase_AutoSave::OnUpdate(float deltaTime) {
    if (currentSaveTicket_.isValid) {
        currentSaveTicket_.time -= deltaTime;
        if (currentSaveTicket_.time <= 0) FlushReservedSave();
    }
    if (isOverlayShown_ && isOverlayShown_()) return;
    for (auto& ticket : tickets)
        if (ticket.OnUpdate(deltaTime))
            if (auto* save = Mgr::SaveOrNull()) save->SaveIfCan(ticket.type, true);
}

void UseCase_AutoSave::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && currentSaveTicket_.isValid) FlushReservedSave();
}

void UseCase_AutoSave::FlushReservedSave() {
    // Cleared before saving, so one reservation is not written by both the timer and a loss of
    // focus.
    currentSaveTicket_.isValid = false;
    if (auto* save = Mgr::SaveOrNull())
        save->SaveIfCan(currentSaveTicket_.type, currentSaveTicket_.createBackup);
}

}  // namespace solvane
