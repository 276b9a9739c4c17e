#pragma once
// The base of every saved record: one record, one file (Key() + ".es3") in the save folder,
// written whole under the entry "data" and encrypted with the current password. A record reads
// itself (falling back to the old password of earlier releases), writes itself or hands the
// write to the open save transaction, and keeps its ".bac" and ".transaction.bac" copies.
//
// A record class gives its Key, its Validate and its saved fields: one list,
// `template <class V> void Fields(V& v)` (save/RecordFields.h), that WriteFields and ReadFields
// both walk. The save settings themselves are never written.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/SaveFile.h"
#include "save/SavableData.h"
#include "save/SaveFields.h"

namespace solvane {

class SavableBase : public SavableData {
public:
    // The document entry naming the record a file belongs to (files of earlier builds lack it).
    static constexpr const char* kKeyEntry = "key";
    static constexpr const char* kSetupMissingMessage =
        "先に Setup を呼び出しておく必要があります.";

    SavableBase() = default;
    SavableBase(const SavableBase&) = default;
    SavableBase& operator=(const SavableBase&) = default;
    ~SavableBase() override = default;

    std::string FilePath() const override;
    bool isSetup() const override { return current_.has_value(); }
    bool ExistsFile() const override;
    bool ExistsBackupFile() const override;
    SaveMethodType Load(bool checkHash) override;
    void Save(bool createBackup) override;
    void SaveImpl(bool createBackup) override { WriteNow(createBackup); }
    void CreateBackup() override;
    void RemoveSaveFile() override;
    bool RestoreBackup() override;
    void CreateTransactionBackup() override;
    void OnWriteRolledBack() override { ForgetSavedState(); }

    // For a record that keeps track of its file (TracksChanges): whether its fields differ from
    // what it last wrote to or read from its file in this launch (always, when it did neither),
    // or, asked with `createBackup`, its ".bac" copy lags behind. A failed write leaves the
    // record changed.
    bool ChangedSinceSaved(bool createBackup) const;

    std::filesystem::path FullFilePath() const;
    // Whether the record holds saved fields its file does not: other values, or a file that
    // cannot be read (a missing one included).
    bool DiffersFromFile() const;
    // Builds the save settings from Key(): a key that depends on a field needs that field first.
    void Setup();

    // The record's saved fields as the JSON object of its "data" entry, and back (in place:
    // fields missing from `data` keep their values).
    Json ToJson() const;
    void FromJson(const Json& data);

protected:
    virtual void WriteFields(Json& data) const = 0;
    virtual void ReadFields(const Json& data) = 0;
    virtual void OnBeforeSave() {}
    // Whether a document naming another record is refused on load (a record class with a check
    // of its own turns this off).
    virtual bool ChecksDocumentKey() const { return true; }
    // Whether ReadFields itself leaves the record as it was when it fails (FromJson then keeps no
    // copy of the fields to put back).
    virtual bool ReadsWholeOrNothing() const { return false; }
    virtual void OnAfterLoad() {}

    // The class's own immediate write. A write that fails throws (SaveFileError; a failed
    // encryption is also logged and reported as a write error first), so a caller never takes a
    // failed write for a written one.
    void WriteNow(bool createBackup);
    // Whether the record remembers the fields its file holds (see ChangedSinceSaved).
    virtual bool TracksChanges() const { return false; }
    void ForgetSavedState() {
        savedFields_.reset();
        backupHoldsSaved_ = false;
    }

    std::optional<platform::SaveSettings> current_;
    std::optional<platform::SaveSettings> previous_;

private:
    // The fields as its file holds them (serialized), when TracksChanges; and whether the ".bac"
    // copy holds the same.
    std::optional<std::string> savedFields_;
    bool backupHoldsSaved_ = false;

    void ReadWith(const platform::SaveSettings& settings);
    void ReadDocument(const Json& document, const std::string& file);
    // The document of a ".bac" copy if it loads into this record (which it then holds).
    bool LoadsFromBytes(const std::string& bytes, const std::string& file);
};

}  // namespace solvane
