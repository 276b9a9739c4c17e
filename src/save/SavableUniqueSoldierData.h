#pragma once
// The file of one unique soldier: "unique_soldier_<id>.es3", holding the soldier's whole record.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/CryptoInt.h"
#include "save/SavableBase.h"
#include "save/UniqueSoldierData.h"

namespace solvane {

class SavableUniqueSoldierData : public SavableBase {
public:
    static constexpr const char* KeyPrefix = "unique_soldier_";

    // A complete new record for the soldier `id`.
    explicit SavableUniqueSoldierData(std::int32_t id);

    static std::string GetPath(std::int32_t id);

    std::string Key() const override;
    // False when the record is missing.
    bool Validate() override;
    // The file holds no record, or another soldier's.
    bool CheckIfCorruption() const;
    std::int32_t internalUniqueId() const { return internalUniqueId_; }
    // A record of a removed soldier: a save still queued for it writes nothing, so the soldier's
    // deleted file does not come back.
    void Retire() { retired_ = true; }
    void SaveImpl(bool createBackup) override {
        if (!retired_) WriteNow(createBackup);
    }

    // Null when the file held none.
    std::unique_ptr<UniqueSoldierData> data;

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    // The store checks the soldier id of a loaded file itself and reports it by its own code.
    bool ChecksDocumentKey() const override { return false; }
    // Its only field, the soldier's record, is read into a copy that replaces it when whole.
    bool ReadsWholeOrNothing() const override { return true; }
    // Saving every soldier writes only the records that changed.
    bool TracksChanges() const override { return true; }
    void WriteFields(Json& out) const override;
    void ReadFields(const Json& in) override;

private:
    CryptoInt internalUniqueId_;
    bool retired_ = false;
};

}  // namespace solvane
