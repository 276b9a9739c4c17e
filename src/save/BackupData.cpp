/*
 * Turns the save manager's records into one unencrypted JSON text and back into records. Entries()
 * pairs each document key with a record slot, and ToText and FromText both walk that table, so a
 * backup and its restore agree on the names. ToText reads the manager's records in place, while
 * FromText fills new ones in a BackupData of its own, so an error thrown halfway hands no partial
 * result to the caller. SetupAll and then Validate make the restored records ready, and HasUserId
 * answers from the user record alone.
 */
#include "save/BackupData.h"

#include "save/OnePlayData.h"
#include "save/SaveFileUtils.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "save/UserData.h"

namespace solvane {

namespace {

using Slot = SaveRecordSlot;
// Shared by ToText and FromText, because a text has to be read with the same encryption type it
// was written with.
constexpr platform::EncryptionType kPlain = platform::EncryptionType::None;

// Setup runs before Validate here. ToText writes such a record when no run is registered, and
// FromText lays the document's run entry over one.
template <class T>
std::unique_ptr<T> Fresh() {
    auto record = std::make_unique<T>();
    record->Setup();
    record->Validate();
    return record;
}

}  // namespace

// These are defaulted here and not in the header, where the record classes are only declared:
// destroying a unique_ptr needs the complete type.
BackupData::BackupData() = default;
BackupData::~BackupData() = default;
BackupData::BackupData(BackupData&&) noexcept = default;
BackupData& BackupData::operator=(BackupData&&) noexcept = default;

const std::vector<BackupData::Entry>& BackupData::Entries() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Renaming a key makes a backup written under the old key read as if it lacked that
    // record.
    static const std::vector<Entry> kEntries = {
        {"playData", Slot::play},
        {"cachedData", Slot::cache},
        {"userData", Slot::user},
        {"configData", Slot::config},
        {"versionData", Slot::version},
        {"analyticsData", Slot::analytics},
        {"bookData", Slot::book},
        {"consumeData", Slot::consume},
        {"paymentData", Slot::payment},
        {"limitedEventData", Slot::limited},
        {"limitedBossData", Slot::limitedBoss},
        {"uniqueSoldierIndexData", Slot::uniqueSoldierIndex},
        {"uniqueSoldierRecruitingData", Slot::uniqueSoldierRecruiting},
        {"barData", Slot::bar},
        {"seasonalMissionData", Slot::seasonalMission},
        {"seasonalShopData", Slot::seasonalShopData},
    };
    return kEntries;
}

std::string BackupData::ToText(SaveManager& save, const SavableBase* one,
                               const SavableBase* oneEvent) {
    Json data = Json::object();
    if (one)
        data["oneData"] = one->ToJson();
    else
        data["oneData"] = Fresh<OnePlayData>()->ToJson();
    // A slot without a record gets no key at all, which FromText reads as an absent record.
    for (const Entry& entry : Entries())
        if (save.HasRecord(entry.slot)) data[entry.name] = save.Record(entry.slot).ToJson();
    if (oneEvent) data["oneDataEv"] = oneEvent->ToJson();
    Json soldiers = Json::array();
    // The soldiers are reached through the index record. Without it, or if the slot holds another
    // class, an empty array is written.
    if (save.HasRecord(Slot::uniqueSoldierIndex))
        if (auto* index =
                dynamic_cast<UniqueSoldierIndexData*>(&save.Record(Slot::uniqueSoldierIndex)))
            for (UniqueSoldierData* soldier : index->GetUniqueSoldierDataForBackup()) {
                Json fields = Json::object();
                soldier->WriteFields(fields);
                soldiers.push_back(std::move(fields));
            }
    data["uniqueSoldierData"] = std::move(soldiers);
    return SaveFileUtils::ToJson(data, kPlain);
}

BackupData BackupData::FromText(const std::string& text, const SaveManager& save) {
    const Json data = SaveFileUtils::FromJson(text, kPlain);
    // An array or a number is valid JSON too, but has no named entries to look up.
    if (!data.is_object()) throw platform::SaveFileError("the backup document is no object");
    BackupData backup;
    auto read = [&data](const char* name, SavableBase& record) {
        auto it = data.find(name);
        // A null entry counts as missing. False tells the caller to drop the record it passed in.
        if (it == data.end() || it->is_null()) return false;
        if (!it->is_object())
            throw platform::SaveFileError(std::string("the backup entry ") + name +
                                          " is no object");
        record.FromJson(*it);
        return true;
    };
    if (auto one = Fresh<OnePlayData>(); read("oneData", *one)) backup.oneData = std::move(one);
    // An event entry that is missing or no object leaves oneDataEv empty without an error.
    if (auto it = data.find("oneDataEv"); it != data.end() && it->is_object()) {
        auto ev = std::make_unique<OnePlayDataEvent>();
        ev->FromJson(*it);
        ev->Setup();
        backup.oneDataEv = std::move(ev);
    }
    for (const Entry& entry : Entries()) {
        // The manager picks the class that belongs to the slot. The new record is kept only if the
        // document has its entry, so an absent one stays an empty pointer and not a record of
        // defaults.
        std::unique_ptr<SavableBase> record = save.MakeRecord(entry.slot);
        if (read(entry.name, *record)) backup.records[entry.slot] = std::move(record);
    }
    if (auto it = data.find("uniqueSoldierData"); it != data.end() && it->is_array())
        for (const Json& fields : *it) {
            if (!fields.is_object())
                throw platform::SaveFileError("a backed-up soldier is no object");
            auto soldier = std::make_unique<UniqueSoldierData>();
            soldier->ReadFields(fields);
            backup.uniqueSoldierData.push_back(std::move(soldier));
        }
    return backup;
}

void BackupData::SetupAll() {
    // FromText has already called Setup on both run records, so the isSetup tests matter for them
    // as well as for the slot records.
    if (oneData && !oneData->isSetup()) oneData->Setup();
    if (oneDataEv && !oneDataEv->isSetup()) oneDataEv->Setup();
    for (auto& record : records.records)
        if (record && !record->isSetup()) record->Setup();
}

void BackupData::Validate() {
    if (oneData) oneData->Validate();
    if (oneDataEv) oneDataEv->Validate();
    for (auto& record : records.records)
        if (record) record->Validate();
    for (auto& soldier : uniqueSoldierData)
        if (soldier) soldier->Validate();
}

bool BackupData::HasUserId() const {
    // An empty slot gives a null pointer, which dynamic_cast passes on as null, so a missing user
    // record answers false.
    const auto& record = records.records[static_cast<std::size_t>(Slot::user)];
    const auto* user = dynamic_cast<const UserData*>(record.get());
    return user && user->HasUserId();
}

}  // namespace solvane
