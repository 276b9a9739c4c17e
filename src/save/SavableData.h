#pragma once
// What the save manager needs of every saved record.
#include <string>
#include <vector>

#include "save/SaveMethodType.h"

namespace solvane {

class SavableData {
public:
    virtual ~SavableData() = default;

    // The file key; the file is Key() + ".es3".
    virtual std::string Key() const = 0;
    virtual std::string FilePath() const = 0;
    virtual bool isSetup() const = 0;
    virtual bool ExistsFile() const = 0;
    virtual bool ExistsBackupFile() const = 0;
    // Reads the file into this record; throws when neither password reads it.
    virtual SaveMethodType Load(bool checkHash) = 0;
    // Repairs the record after a load or a creation.
    virtual bool Validate() = 0;
    // Saves now, or queues the save in the open save transaction.
    virtual void Save(bool createBackup) = 0;
    // Writes the file now, never queued.
    virtual void SaveImpl(bool createBackup) = 0;
    virtual void CreateBackup() = 0;
    virtual void RemoveSaveFile() = 0;
    virtual bool RestoreBackup() = 0;
    virtual void CreateTransactionBackup() = 0;
    // Files besides FilePath() that SaveImpl may replace; CreateTransactionBackup copies them
    // too, and a commit removes and restores their copies with the record's own.
    virtual std::vector<std::string> SideFiles() const { return {}; }
    // A commit that wrote this record was rolled back: its file holds what it held before.
    virtual void OnWriteRolledBack() {}
};

}  // namespace solvane
