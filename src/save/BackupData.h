#pragma once
// The cloud backup document: every record of the save manager but the focus and debug records,
// the run record (and an event run's own record), and every unique soldier, written as one save
// document without encryption. A backup writes the manager's records as they are; a restore reads
// the text into fresh records, which the manager then takes over.
#include <memory>
#include <string>
#include <vector>

#include "save/SaveManager.h"

namespace solvane {

class OnePlayData;
class OnePlayDataEvent;
class UniqueSoldierData;

class BackupData {
public:
    BackupData();
    ~BackupData();
    BackupData(BackupData&&) noexcept;
    BackupData& operator=(BackupData&&) noexcept;

    // The document of the manager's records. `one` is the registered run record (none: a fresh
    // one is written); `oneEvent` an event run's record or none.
    static std::string ToText(SaveManager& save, const SavableBase* one,
                              const SavableBase* oneEvent);
    // Reads a document's text into fresh records of `save`'s classes; throws (a SaveFileError or
    // a JSON error) when the text is no document. A record the document lacks stays absent.
    static BackupData FromText(const std::string& text, const SaveManager& save);

    // Sets up what is not set up yet; an absent soldier list becomes an empty one.
    void SetupAll();
    void Validate();
    // Whether the document holds a user record with a user id.
    bool HasUserId() const;

    std::unique_ptr<OnePlayData> oneData;
    std::unique_ptr<OnePlayDataEvent> oneDataEv;
    // play, cache, user, config, version, analytics ... seasonalMission; empty where absent.
    BackupRecords records;
    std::vector<std::unique_ptr<UniqueSoldierData>> uniqueSoldierData;

    // The document's entry of each taken-over record slot.
    struct Entry {
        const char* name;
        SaveRecordSlot slot;
    };
    static const std::vector<Entry>& Entries();
};

}  // namespace solvane
