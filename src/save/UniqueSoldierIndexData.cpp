/*
 * Manages the roster of unique soldiers: a summary entry per soldier in the index, full records
 * loaded on demand into a cache, and the parties they stand in. A cached record shares its entry
 * object with the index, so a change made through the record marks the entry dirty and the next
 * index save picks it up. That save writes either the whole index or a small journal of changed
 * summaries, tied to the index file by a generation number. Loading reads the index and then lays
 * a matching journal over it. Records that leave the cache are retired but kept alive.
 */
#include "save/UniqueSoldierIndexData.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "platform/SaveFile.h"
#include "save/RecordFields.h"
#include "save/SaveDataException.h"

namespace solvane {
namespace {

// ParseSoldierFile skips this many characters without comparing them, so it expects names already
// filtered by the key prefix, as RemoveInconsistentData does.
constexpr std::size_t kPrefixLength = 15;  // "unique_soldier_"
// The journal is folded into a whole write once it holds this many summaries, or an eighth of
// the index when that is more: its writes stay small, and whole writes rare.
constexpr std::size_t kJournalFoldMinimum = 32;

// The soldier id of a soldier's file or of one of its copies ("unique_soldier_12.es3",
// "unique_soldier_12.es3.bac" and "unique_soldier_12.es3.transaction.bac" all give 12); false for
// the index and recruiting files and anything else.
bool ParseSoldierFile(const std::string& name, std::int32_t& id) {
    if (name.size() <= kPrefixLength) return false;
    // For "unique_soldier_12.es3" the dot is at 17, which leaves the two characters from 15 on,
    // "12", as the id. The search stops at the first dot, so the suffix is the entire tail and an
    // unlisted ending is refused.
    const std::size_t dot = name.find('.', kPrefixLength);
    if (dot == std::string::npos) return false;
    const std::string_view suffix = std::string_view(name).substr(dot);
    if (suffix != ".es3" && suffix != ".es3.bac" && suffix != ".es3.transaction.bac") return false;
    const std::string_view digits =
        std::string_view(name).substr(kPrefixLength, dot - kPrefixLength);
    if (digits.empty()) return false;
    const char* first = digits.data();
    const char* last = digits.data() + digits.size();
    // std::from_chars does not accept a leading plus sign.
    if (*first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, last, id);
    // The number must fill the whole part: "12a" stops at the "a" and is refused, and so is a
    // value too large for 32 bits.
    return ec == std::errc() && end == last;
}

// The soldiers the folder holds files of (a soldier and its copies count once), those in `known`
// left out.
std::size_t CountSoldiers(const std::vector<std::string>& names,
                          const OrderedMap<CryptoInt, UniqueSoldierIndexData::Entry>* known) {
    // A set, so that a soldier's file and its two kinds of copy add one id between them.
    std::unordered_set<std::int32_t> ids;
    for (const auto& name : names) {
        std::int32_t id = 0;
        if (ParseSoldierFile(name, id) && !(known && known->contains(CryptoInt(id))))
            ids.insert(id);
    }
    return ids.size();
}

SaveManager* Manager() {
    return Mgr::SaveOrNull();
}

// The save transaction of the manager, when there is one: writes queue up and go out together
// at Commit, and end without a write otherwise.
class OptionalTransaction {
public:
    // Without a manager the optional stays empty and Commit does nothing, so callers need no check
    // of their own.
    OptionalTransaction() {
        if (SaveManager* m = Manager()) transaction_.emplace(*m);
    }
    void Commit() {
        if (transaction_) transaction_->Commit();
    }

private:
    std::optional<SaveManager::TransactionDisposable> transaction_;
};

}  // namespace

bool UniqueSoldierIndexData::Validate() {
    // The parties save their slots but not their id lookups, which are rebuilt here.
    for (auto& [eventId, party] : eventId2formingData_) party.Validate();
    mainFormingData_.Validate();
    // Ids are never handed out twice: a damaged counter must not point at a living soldier.
    for (const auto& [id, entry] : uniqueId2Index_) {
        // With a next id of 5 and soldiers 3 and 7, soldier 7 raises the counter to 8. The upper
        // bound keeps the addition below from overflowing.
        if (id >= nextUniqueId && id < INT32_MAX) {
            engine::Log::WarningF(
                "unique-soldier index: next id {} is not above soldier {}; raised",
                static_cast<std::int32_t>(nextUniqueId), static_cast<std::int32_t>(id));
            nextUniqueId = static_cast<std::int32_t>(id) + 1;
        }
    }
    return true;
}

UniqueSoldierFormingData& UniqueSoldierIndexData::GetEventFormingData(std::int32_t eventId) {
    // An event without a party gets an empty one here. Parties are part of the header, so even
    // this addition makes the next save a whole write.
    return eventId2formingData_[eventId];
}

std::vector<UniqueSoldierIndexData::Entry> UniqueSoldierIndexData::GetIndexes() const {
    // The list is a copy, but its entries are the index's own objects: a change made through one
    // is a change to the index.
    std::vector<Entry> list;
    list.reserve(uniqueId2Index_.size());
    for (const auto& [id, entry] : uniqueId2Index_) list.push_back(entry);
    return list;
}

bool UniqueSoldierIndexData::TryGetUniqueSoldierIndexDataIndex(std::int32_t id,
                                                               Entry& entry) const {
    auto it = uniqueId2Index_.find(CryptoInt(id));
    if (it == uniqueId2Index_.end()) {
        entry.reset();
        return false;
    }
    entry = it->second;
    return true;
}

bool UniqueSoldierIndexData::ExistsUniqueData(std::int32_t id) const {
    return platform::SaveFile::FileExists(SavableUniqueSoldierData::GetPath(id));
}

// Gives the cached record when there is one, otherwise loads it, checks it and ties it to its
// summary entry. The reference stays usable after the soldier leaves the cache, because
// DropSoldier moves the record to retired_ and does not destroy it.
UniqueSoldierData& UniqueSoldierIndexData::GetSoldierOrLoadSoldierIfNeedOrThrowIfFailed(
    std::int32_t id) {
    if (!uniqueId2Index_.contains(CryptoInt(id))) throw UniqueSoldierNotfoundException(id);
    if (auto it = uniqueSoldierDataCache_.find(CryptoInt(id)); it != uniqueSoldierDataCache_.end())
        return *it->second->data;

    auto record = std::make_unique<SavableUniqueSoldierData>(id);
    record->Setup();
    record->Validate();
    std::string message;
    SaveMethodType method = SaveMethodType::None;
    if (!SaveManager::TryLoadAndRestoreIfFailed(*record, message, method)) {
        engine::Log::Error(message);
        throw UniqueSoldierNotfoundException(id);
    }
    // Files of the old password are never taken over, nor a file that holds another soldier.
    if (method == SaveMethodType::Old || record->CheckIfCorruption())
        throw UniqueSoldierInvalidException(id);
    record->Validate();
    UniqueSoldierData& data = *record->data;
    // Swaps the record's private summary entry for the index's own, so that name, level and the
    // like come from the index and changes to them mark it dirty.
    SetIndex(data);
    // Caching comes last, so a load that throws above leaves no half-checked record behind. Moving
    // the pointer does not move the record, so `data` stays valid.
    uniqueSoldierDataCache_.insert_or_assign(CryptoInt(id), std::move(record));
    return data;
}

bool UniqueSoldierIndexData::TryLoadSoldierData(std::int32_t id, UniqueSoldierData*& data) {
    try {
        data = &GetSoldierOrLoadSoldierIfNeedOrThrowIfFailed(id);
        return true;
    } catch (const std::exception& e) {
        engine::Log::WarningF("unique soldier {} cannot be loaded and leaves the roster: {}", id,
                              e.what());
        // A failed load removes the soldier from the parties as well as from the index, so that no
        // slot names a soldier who is gone. This handler saves nothing and deletes no file.
        // Because it changes uniqueId2Index_, callers must not be iterating over that map.
        RemoveSoldiersFromAllFormingData(id);
        DropSoldier(id);
        data = nullptr;
        return false;
    }
}

UniqueSoldierData& UniqueSoldierIndexData::AddUniqueSoldierAndSave(
    const UniqueSoldierData& soldier) {
    // The soldier's file and the index go out together at Commit, so that neither is written
    // without the other.
    OptionalTransaction transaction;
    std::int32_t id = nextUniqueId;
    // A file already under the id belongs to a soldier this index lost (a damaged index kept
    // fresh): it must not be written over.
    while (uniqueId2Index_.contains(CryptoInt(id)) || ExistsUniqueData(id)) {
        engine::Log::WarningF(
            "unique soldier id {} is taken by a file the index does not know; skipped", id);
        ++id;
    }
    // If the counter was 12 and a stray file holds 12, the soldier becomes 13 and the counter 14.
    nextUniqueId = id + 1;
    // A journal cannot introduce a soldier: ApplyJournal refuses the whole journal when an id is
    // not in the index file.
    wholeWritePending_ = true;

    auto record = std::make_unique<SavableUniqueSoldierData>(id);
    record->Setup();
    UniqueSoldierData& data = *record->data;
    data.CopyFrom(soldier);
    // Set after the copy, so that the new id is the one that stands.
    data.SetUniqueId(id);
    data.Validate();

    auto entry = std::make_shared<UniqueSoldierIndexDataIndex>(id);
    // At this point `data` still reads the summary entry it shares with `soldier`, and the new
    // entry is filled from there. SetIndex must come after this: with the new entry already in
    // place, the entry would be copied from itself and the summary lost.
    entry->CopyFrom(data);
    uniqueId2Index_.insert_or_assign(CryptoInt(id), entry);
    // `record` is empty after the move below, so a reference is kept for the save.
    SavableUniqueSoldierData& saved = *record;
    uniqueSoldierDataCache_.insert_or_assign(CryptoInt(id), std::move(record));
    data.SetIndex(entry);

    saved.Save(false);
    Save(false);
    transaction.Commit();
    return data;
}

void UniqueSoldierIndexData::SaveSoldier(std::int32_t id, bool createBackup) {
    OptionalTransaction transaction;
    auto entryIt = uniqueId2Index_.find(CryptoInt(id));
    auto cacheIt = uniqueSoldierDataCache_.find(CryptoInt(id));
    // A soldier who is not in the index, or whose record was not loaded, has nothing to save here.
    if (entryIt == uniqueId2Index_.end() || cacheIt == uniqueSoldierDataCache_.end()) return;
    SavableUniqueSoldierData& record = *cacheIt->second;
    record.Validate();
    // The summary lives in the index and not in the soldier's own file, so a changed summary needs
    // an index save too.
    if (entryIt->second->IsDirty()) Save(false);
    record.Save(createBackup);
    transaction.Commit();
}

void UniqueSoldierIndexData::SaveSoldiers(const std::vector<std::int32_t>& ids, bool createBackup) {
    for (std::int32_t id : ids) SaveSoldier(id, createBackup);
}

// A write that fails throws before the marks are cleared: the next save writes them again.
void UniqueSoldierIndexData::SaveImpl(bool createBackup) {
    std::vector<std::int32_t> changed;
    for (const auto& [id, entry] : uniqueId2Index_)
        if (entry->IsDirty()) changed.push_back(id);
    // Taken before anything is written. The header holds what a journal cannot carry, such as the
    // next id and the parties, so any difference from the last saved header calls for a whole
    // write.
    std::string header = HeaderFields();
    std::size_t journalSize = journalIds_.size();
    // A soldier already in the journal is written there again in place and does not make it
    // longer.
    for (std::int32_t id : changed) journalSize += journalSet_.contains(id) ? 0 : 1;
    // With 400 soldiers the limit is max(32, 50) = 50: a journal of 49 soldiers that gains 2 new
    // ones would hold 51, so the index is written whole. With 100 soldiers the minimum of 32
    // applies.
    const std::size_t fold = std::max(kJournalFoldMinimum, uniqueId2Index_.size() / 8);
    // A save with no summary changed writes the index as ever.
    if (createBackup || wholeWritePending_ || changed.empty() || header != savedHeader_ ||
        journalSize > fold) {
        WriteWhole(createBackup, std::move(header));
        for (auto& [id, entry] : uniqueId2Index_) entry->ClearDirty();
        return;
    }
    WriteJournal(changed);
    for (std::int32_t id : changed) uniqueId2Index_.find(CryptoInt(id))->second->ClearDirty();
}

std::string UniqueSoldierIndexData::HeaderFields() const {
    // Makes Fields leave out the summaries and the generation. The flag must be down again on each
    // way out, the exception included, or the next real write would save an index without
    // soldiers.
    headerOnly_ = true;
    Json data = Json::object();
    try {
        WriteFields(data);
    } catch (...) {
        headerOnly_ = false;
        throw;
    }
    headerOnly_ = false;
    return data.dump();
}

UniqueSoldierIndexJournal& UniqueSoldierIndexData::Journal() {
    // The journal is set up on first use, so code here reaches it through this method and not
    // through the member.
    if (!journal_.isSetup()) journal_.Setup();
    return journal_;
}

// The new generation is in the file before the old journal goes: a stop in between leaves a
// journal of another generation, which the next load ignores.
void UniqueSoldierIndexData::WriteWhole(bool createBackup, std::string header) {
    const std::int64_t before = journalGeneration_;
    // Raised before the write because the number is itself a saved field of the index.
    journalGeneration_ = before + 1;
    try {
        WriteNow(createBackup);
    } catch (...) {
        // The file still has the old generation, so the number goes back and the journal on disk
        // goes on matching it.
        journalGeneration_ = before;
        throw;
    }
    // From here on the index file holds all summaries, so the journal starts empty again.
    wholeWritePending_ = false;
    savedHeader_ = std::move(header);
    journalIds_.clear();
    journalSet_.clear();
    UniqueSoldierIndexJournal& journal = Journal();
    try {
        journal.RemoveSaveFile();
    } catch (const std::exception& e) {
        // Out of date already: the next load ignores it.
        engine::Log::Warning(e.what());
    }
}

void UniqueSoldierIndexData::WriteJournal(const std::vector<std::int32_t>& changed) {
    // journalSet_ answers whether an id is listed, and journalIds_ keeps the order of first
    // change. The two must change together.
    for (std::int32_t id : changed)
        if (journalSet_.insert(id).second) journalIds_.push_back(id);
    UniqueSoldierIndexJournal& journal = Journal();
    journal.generation = journalGeneration_;
    journal.entries = Json::array();
    // The file is rewritten with all soldiers changed since the last whole write, not just those
    // in `changed`. If soldier 3 changed in one save and soldier 8 in the next, the second journal
    // holds both. Soldier 3 is no longer dirty by then, and leaving it out would lose its newer
    // summary.
    for (std::int32_t id : journalIds_) {
        auto it = uniqueId2Index_.find(CryptoInt(id));
        // A soldier who has left the index must not be named, since an unknown id makes the load
        // refuse the whole journal.
        if (it == uniqueId2Index_.end()) continue;
        Json o = Json::object();
        it->second->WriteFields(o);
        journal.entries.push_back(Json::array({Json(id), std::move(o)}));
    }
    journal.SaveImpl(false);
}

// A journal that cannot be read, or holds anything but summaries of soldiers the index knows,
// is ignored as a whole: the summaries then are those of the index file, and the soldiers' own
// files are untouched.
void UniqueSoldierIndexData::ApplyJournal() {
    UniqueSoldierIndexJournal& journal = Journal();
    // No journal is the normal state after a whole write.
    if (!journal.ExistsFile()) return;
    try {
        journal.Load(false);
    } catch (const std::exception& e) {
        engine::Log::WarningF("the unique-soldier index journal cannot be read and is ignored: {}",
                              e.what());
        return;
    }
    // An index of generation 6 beside a journal of generation 5 means that a whole write finished
    // but the old journal was not removed. Its summaries are older than the index and would undo
    // newer ones.
    if (journal.generation != journalGeneration_) {
        engine::Log::Info("the unique-soldier index journal is out of date and is ignored");
        return;
    }
    // Entries are collected here first and reach the index after the last one has been read, so
    // damage halfway through changes nothing.
    std::vector<std::pair<std::int32_t, Entry>> entries;
    try {
        if (journal.entries.size() > kMaxSavedEntries)
            throw SavedFieldError("the journal holds too many entries");
        for (const Json& pair : journal.entries) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() ||
                !pair[1].is_object())
                throw SavedFieldError("an entry is not a pair of an id and a summary");
            const auto id = pair[0].get<std::int32_t>();
            if (!uniqueId2Index_.contains(CryptoInt(id)))
                throw SavedFieldError("an entry names soldier " + std::to_string(id) +
                                      ", whom the index does not know");
            auto entry = std::make_shared<UniqueSoldierIndexDataIndex>();
            entry->ReadFields(pair[1]);
            entries.emplace_back(id, std::move(entry));
        }
    } catch (const std::exception& e) {
        engine::Log::WarningF("the unique-soldier index journal is damaged and is ignored: {}",
                              e.what());
        return;
    }
    // This puts new entry objects into the index. A record tied to the former object would keep
    // using that one, so records must be given their entries after this step.
    for (auto& [id, entry] : entries) uniqueId2Index_.find(CryptoInt(id))->second = entry;
}

void UniqueSoldierIndexData::OnAfterLoad() {
    // RemoveInconsistentData deletes orphaned soldier files on the strength of this flag.
    readFromOwnFile_ = true;
    // The journal about to be applied is not recorded in journalIds_, so a new journal could leave
    // its summaries out. A whole write first folds them into the index file.
    wholeWritePending_ = true;
    journalIds_.clear();
    journalSet_.clear();
    ApplyJournal();
}

void UniqueSoldierIndexData::CreateTransactionBackup() {
    SavableBase::CreateTransactionBackup();
    // Index and journal are backed up together because their generations have to match for the
    // journal to count.
    Journal().CreateTransactionBackup();
}

std::vector<std::string> UniqueSoldierIndexData::SideFiles() const {
    // A temporary journal supplies the key, since Journal() is not const and cannot be called
    // here.
    return {UniqueSoldierIndexJournal().Key() + ".es3"};
}

// The files went back to what they held before the commit: the next write is whole, with every
// summary (the marks the rolled-back write cleared are set again).
void UniqueSoldierIndexData::OnWriteRolledBack() {
    SavableBase::OnWriteRolledBack();
    // Going back also makes the in-memory journal list and saved header unreliable, and a whole
    // write replaces both. The generation may stay raised, as that write raises it again.
    wholeWritePending_ = true;
    for (auto& [id, entry] : uniqueId2Index_) entry->SetDirty();
}

void UniqueSoldierIndexJournal::WriteFields(Json& data) const {
    data["generation"] = generation;
    data["entries"] = entries;
}

void UniqueSoldierIndexJournal::ReadFields(const Json& data) {
    const auto g = data.find("generation");
    const auto e = data.find("entries");
    // Both fields are required. The entries are checked for being a list, and ApplyJournal checks
    // what is in them.
    if (g == data.end() || !g->is_number_integer() || e == data.end() || !e->is_array())
        throw SavedFieldError("the journal lacks its generation or its entries");
    generation = g->get<std::int64_t>();
    entries = *e;
}

// Only the soldiers whose record differs from its file are written.
void UniqueSoldierIndexData::SaveAllSoldier(bool createBackup) {
    OptionalTransaction transaction;
    for (auto& [id, record] : uniqueSoldierDataCache_) {
        auto entryIt = uniqueId2Index_.find(id);
        // A cached record whose soldier has left the index is not written back.
        if (entryIt == uniqueId2Index_.end()) continue;
        // One index save clears the marks of all changed summaries, so the soldiers later in the
        // loop normally need no further one.
        if (entryIt->second->IsDirty()) Save(false);
        if (record->ChangedSinceSaved(createBackup)) record->Save(createBackup);
    }
    transaction.Commit();
}

void UniqueSoldierIndexData::LoadAllSoldiers() {
    // The ids are copied out before loading starts. A soldier who cannot be loaded ends the loop
    // with an exception, unlike in GetUniqueSoldierDataForBackup, which goes on without that
    // soldier.
    std::vector<std::int32_t> ids;
    for (const auto& [id, entry] : uniqueId2Index_) ids.push_back(id);
    for (std::int32_t id : ids) GetSoldierOrLoadSoldierIfNeedOrThrowIfFailed(id);
}

void UniqueSoldierIndexData::DropSoldier(std::int32_t id) {
    // A journal can replace summaries but not remove them, so a removal has to reach the file
    // through a whole write.
    if (uniqueId2Index_.erase(CryptoInt(id))) wholeWritePending_ = true;
    auto it = uniqueSoldierDataCache_.find(CryptoInt(id));
    if (it == uniqueSoldierDataCache_.end()) return;
    it->second->Retire();
    // References and pointers to the record may have been handed out, so it is parked in retired_
    // and stays alive.
    retired_.push_back(std::move(it->second));
    uniqueSoldierDataCache_.erase(CryptoInt(id));
}

void UniqueSoldierIndexData::ForgetUnindexedSoldiers() {
    // Collected first because DropSoldier erases from the cache being walked.
    std::vector<std::int32_t> unindexed;
    for (const auto& [id, record] : uniqueSoldierDataCache_)
        if (!uniqueId2Index_.contains(id)) unindexed.push_back(static_cast<std::int32_t>(id));
    for (std::int32_t id : unindexed) DropSoldier(id);
}

void UniqueSoldierIndexData::DeleteSoldierFiles(std::int32_t id, const char* reason) {
    engine::Log::InfoF("deleting the files of unique soldier {} ({})", id, reason);
    // A temporary record is enough to remove the files; the soldier is neither loaded nor looked
    // up in the index.
    SavableUniqueSoldierData record(id);
    record.Setup();
    record.RemoveSaveFile();
}

void UniqueSoldierIndexData::RemoveUniqueSoldierAndSave(std::int32_t id) {
    DropSoldier(id);
    // The index is saved before the files go. If the save throws, the soldier's files are still
    // there, and a stop in between leaves files without an entry and not an entry without files.
    // The parties are not touched, so a caller that needs them cleared does that first.
    Save(false);
    DeleteSoldierFiles(id, "removed from the store");
}

void UniqueSoldierIndexData::RemoveSoldiersFromAllFormingData(std::int32_t id) {
    for (auto& [eventId, party] : eventId2formingData_) party.RemoveFormingSoldiers(id);
    mainFormingData_.RemoveFormingSoldiers(id);
}

void UniqueSoldierIndexData::AddDeadUniqueSoldier(std::int32_t id) {
    // An id already listed keeps the value it has.
    if (!uniqueId2Dead_.contains(CryptoInt(id)))
        uniqueId2Dead_.insert_or_assign(CryptoInt(id), true);
}

bool UniqueSoldierIndexData::IsDeadUniqueSoldier(std::int32_t id) const {
    auto it = uniqueId2Dead_.find(CryptoInt(id));
    return it != uniqueId2Dead_.end() && it->second;
}

void UniqueSoldierIndexData::RemoveSophie() {
    if (!HasSophie()) return;
    // RemoveUniqueSoldierAndSave leaves the parties alone, so they are cleared here, in time for
    // its index save.
    RemoveSoldiersFromAllFormingData(sophieUniqueId);
    RemoveUniqueSoldierAndSave(sophieUniqueId);
    sophieUniqueId = -1;
}

// Compares the index with the folder in both directions: soldiers without a file leave the index,
// then files without a soldier are deleted, unless the index may be the side that lost them. The
// result tells whether the index lost a soldier; deleted files do not count.
bool UniqueSoldierIndexData::RemoveInconsistentData() {
    std::vector<std::string> names;
    for (auto& name : platform::SaveFile::GetFiles())
        if (name.rfind(SavableUniqueSoldierData::KeyPrefix, 0) == 0)
            names.push_back(std::move(name));
    const std::unordered_set<std::string> present(names.begin(), names.end());

    // Collected first, since the loop below erases from the map walked here.
    std::vector<std::int32_t> missing;
    for (const auto& [id, entry] : uniqueId2Index_)
        if (!present.contains(SavableUniqueSoldierData::GetPath(id))) missing.push_back(id);
    for (std::int32_t id : missing) {
        engine::Log::WarningF("unique soldier {} has no file and leaves the index", id);
        RemoveSoldiersFromAllFormingData(id);
        uniqueId2Index_.erase(CryptoInt(id));
        wholeWritePending_ = true;
    }

    if (!readFromOwnFile_) {
        // A fresh index kept after a failed load knows no soldier: every soldier file would look
        // orphaned, and they are the player's most valuable data.
        const std::size_t soldierFiles = CountSoldiers(names, nullptr);
        if (soldierFiles > 0) {
            engine::Log::WarningF(
                "the unique-soldier index was not read from its file in this launch; {} soldier "
                "files are kept, none deleted as orphans",
                soldierFiles);
            // The flag is a saved field. In a later launch the index will be read from its own
            // file without trouble, and the flag is then what still protects these soldier files.
            keepUnindexedSoldierFiles = true;
        }
        return !missing.empty();
    }
    if (keepUnindexedSoldierFiles) {
        // Passing the index leaves out the soldiers it knows, so the count covers just the files
        // without an entry.
        const std::size_t kept = CountSoldiers(names, &uniqueId2Index_);
        if (kept > 0)
            engine::Log::WarningF(
                "the unique-soldier index was rebuilt after a failed load; {} soldier files it "
                "does not know are kept",
                kept);
        return !missing.empty();
    }
    for (const auto& name : names) {
        std::int32_t id = 0;
        // Names that do not parse, such as the index file, are left alone. Backup copies do parse,
        // so the copies of soldier 12 go along with the main file when 12 is not in the index.
        if (!ParseSoldierFile(name, id) || uniqueId2Index_.contains(CryptoInt(id))) continue;
        engine::Log::InfoF("deleting {}: unique soldier {} is not in the index", name, id);
        platform::SaveFile::DeleteFile(name);
    }
    return !missing.empty();
}

std::vector<UniqueSoldierData*> UniqueSoldierIndexData::GetUniqueSoldierDataForBackup() {
    // TryLoadSoldierData may erase a soldier from the index, so the loop runs over a copy of the
    // ids. Soldiers who fail to load are missing from the result, which points into the cache and
    // owns nothing.
    std::vector<std::int32_t> ids;
    for (const auto& [id, entry] : uniqueId2Index_) ids.push_back(id);
    std::vector<UniqueSoldierData*> list;
    for (std::int32_t id : ids) {
        UniqueSoldierData* data = nullptr;
        if (TryLoadSoldierData(id, data)) list.push_back(data);
    }
    return list;
}

// Replaces the cache with records from a backup. The index must already hold the matching
// summaries, because a soldier it does not know is skipped.
void UniqueSoldierIndexData::SetUniqueSoldierDataFromBackup(
    std::vector<std::unique_ptr<UniqueSoldierData>> list) {
    OrderedMap<CryptoInt, std::unique_ptr<SavableUniqueSoldierData>> cache;
    for (auto& soldier : list) {
        if (!soldier) continue;
        // Read before `soldier` is moved into the record.
        const std::int32_t id = soldier->UniqueId();
        auto record = std::make_unique<SavableUniqueSoldierData>(id);
        record->Setup();
        record->data = std::move(soldier);
        record->Validate();
        if (!SetIndex(*record->data)) continue;
        // The mark sits on the summary entry, so it is set after SetIndex. Set earlier, it would
        // land on the entry the record had before and the index would not see it.
        record->data->SetDirty();
        cache.insert_or_assign(CryptoInt(id), std::move(record));
    }
    // The old records are retired and kept, as in DropSoldier, so that references to them survive
    // the exchange.
    for (auto& [id, record] : uniqueSoldierDataCache_) {
        record->Retire();
        retired_.push_back(std::move(record));
    }
    uniqueSoldierDataCache_ = std::move(cache);
}

// Ties a record to the index's entry for its id. False means that the index has no such soldier,
// which callers can take as a reason to drop the record.
bool UniqueSoldierIndexData::SetIndex(UniqueSoldierData& data) const {
    auto it = uniqueId2Index_.find(CryptoInt(data.UniqueId()));
    if (it == uniqueId2Index_.end()) {
        data.SetIndex(nullptr);
        return false;
    }
    data.SetIndex(it->second);
    return true;
}

namespace {

// A saved dictionary of nested records: [[key, {fields}], ...], bounded like every list.
template <class K, class Make>
void ReadRecordPairs(const Json& data, const char* name, Make&& make) {
    auto it = data.find(name);
    // A field that is absent or null reads as no entries and is no error.
    if (it == data.end() || it->is_null()) return;
    if (!it->is_array()) throw SavedFieldError(std::string("field ") + name + " is not a list");
    if (it->size() > kMaxSavedEntries)
        engine::Log::WarningF("saved field \"{}\" has {} entries; only the first {} are kept", name,
                              it->size(), kMaxSavedEntries);
    // A list that is too long is cut here, whereas ApplyJournal refuses such a journal altogether.
    const std::size_t n = std::min(it->size(), kMaxSavedEntries);
    for (std::size_t i = 0; i < n; ++i) {
        const Json& pair = (*it)[i];
        if (!pair.is_array() || pair.size() != 2)
            throw SavedFieldError(std::string("field ") + name +
                                  " holds an entry that is not a pair");
        const Json& value = pair[1];
        // Null is let through for the caller to interpret: a soldier with a null summary is
        // skipped, while an event with a null party gets an empty one.
        if (!value.is_null() && !value.is_object())
            throw SavedFieldError(std::string("field ") + name +
                                  " holds an entry that is not an object");
        make(pair[0].template get<K>(), value);
    }
}

}  // namespace

template <class V>
void UniqueSoldierIndexData::Fields(V& v) {
    v("nextUniqueId", nextUniqueId);
    // Left out of the header because each whole write raises it. The header is taken before the
    // raise, so with the number in it the next comparison would differ and no save would use the
    // journal.
    if (!headerOnly_) v("journalGeneration", journalGeneration_);
    // An entry without a summary (null) is a soldier that does not exist.
    v.Custom(
        "uniqueId2Index",
        [&] {
            Json entries = Json::array();
            // Changed summaries are found by their dirty marks, so the header carries an empty
            // list in their place.
            if (headerOnly_) return entries;
            for (const auto& [id, entry] : uniqueId2Index_) {
                Json o = Json::object();
                entry->WriteFields(o);
                entries.push_back(Json::array({Json(id), std::move(o)}));
            }
            return entries;
        },
        [&](const Json& data) {
            if (!data.contains("uniqueId2Index")) return;
            // Read into a local map and moved over at the end: an entry that throws leaves the
            // present index as it was.
            OrderedMap<CryptoInt, Entry> entries;
            ReadRecordPairs<CryptoInt>(data, "uniqueId2Index", [&](CryptoInt id, const Json& e) {
                if (e.is_null()) return;
                auto entry = std::make_shared<UniqueSoldierIndexDataIndex>();
                entry->ReadFields(e);
                entries.insert_or_assign(id, std::move(entry));
            });
            uniqueId2Index_ = std::move(entries);
        });
    v.Custom(
        "eventId2formingData",
        [&] {
            Json parties = Json::array();
            for (const auto& [eventId, party] : eventId2formingData_) {
                Json o = Json::object();
                party.WriteFields(o);
                parties.push_back(Json::array({Json(eventId), std::move(o)}));
            }
            return parties;
        },
        [&](const Json& data) {
            if (!data.contains("eventId2formingData")) return;
            DefaultDictionary<std::int32_t, UniqueSoldierFormingData> parties;
            ReadRecordPairs<std::int32_t>(data, "eventId2formingData",
                                          [&](std::int32_t eventId, const Json& e) {
                                              // The party is created before its value is looked
                                              // at, so a null entry still yields a party with
                                              // empty slots.
                                              UniqueSoldierFormingData& party = parties[eventId];
                                              if (!e.is_null()) party.ReadFields(e);
                                          });
            eventId2formingData_ = std::move(parties);
        });
    v.Record("mainFormingData", mainFormingData_);
    v("sophieUniqueId", sophieUniqueId);
    v("keepUnindexedSoldierFiles", keepUnindexedSoldierFiles);
}

void UniqueSoldierIndexData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void UniqueSoldierIndexData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
