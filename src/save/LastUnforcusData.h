#pragma once
// The moment the app last lost focus, by server time, so the time away can be computed when it
// returns. Only this record writes itself; the save-all leaves it alone.
#include <string>

#include "foundation/DateTime.h"
#include "save/SavableBase.h"

namespace solvane {

class LastUnforcusData : public SavableBase {
public:
    static constexpr const char* kSkipMessage = "Skip last unfocus date update by debugging.";

    std::string Key() const override { return "last"; }
    bool Validate() override { return true; }

    DateTime LastUnfocusDate() const { return lastUnfocusDate_; }
    // Stamps the current server time; nothing while the server time is unknown. A pending skip
    // from the debug panel swallows exactly one call.
    void UpdateLastUnfocusDate(bool save);
    // Pretends the app lost focus at `dateTime` (the debug panel's "hours have passed").
    void Debug_UpdateLastUnfocusDateForce(DateTime dateTime);

    bool skipNextUpdate = false;  // not saved

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;

private:
    DateTime lastUnfocusDate_ = DateTime::MinValue;
};

}  // namespace solvane
