#pragma once
// The unique-soldier store. One index record ("unique_soldier_index") holds a summary entry per
// existing soldier, the main party and one party per event, the story soldier's id and the next
// free id; every soldier's full record has a file of its own, read on first request and kept in
// a cache for the rest of the launch.
//
// A soldier's save whose summary changed writes only the summaries changed since the index was
// last written whole, to the journal beside it ("unique_soldier_index_journal.es3"); the first
// index write of each launch, one with a ".bac" copy, one that adds or removes a soldier or
// changes anything besides the summaries, and one whose journal has grown large write the whole
// index and fold the journal into it.
//
// Soldier files are the player's most valuable data: every deletion of one is logged, and files
// the index does not know are deleted as orphans only when the index was read from its own file
// in this launch (a fresh index kept after a failed load knows no soldier at all).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/CryptoInt.h"
#include "foundation/DefaultDictionary.h"
#include "foundation/OrderedMap.h"
#include "save/SavableBase.h"
#include "save/SavableUniqueSoldierData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierFormingData.h"
#include "save/UniqueSoldierIndexDataIndex.h"

namespace solvane {

// The summaries changed since the index file was written whole. It belongs to the index file of
// its generation: one of another generation (left by a stop between a whole write and the removal
// of the journal it folded) is out of date and is ignored.
class UniqueSoldierIndexJournal : public SavableBase {
public:
    std::string Key() const override { return "unique_soldier_index_journal"; }
    bool Validate() override { return true; }

    std::int64_t generation = 0;
    // [[id, {summary fields}], ...], in the order the summaries first changed.
    Json entries = Json::array();

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;
    bool ReadsWholeOrNothing() const override { return true; }
};

class UniqueSoldierIndexData : public SavableBase, public UniqueSoldierSaver {
public:
    using Entry = std::shared_ptr<UniqueSoldierIndexDataIndex>;

    std::string Key() const override { return "unique_soldier_index"; }
    bool Validate() override;

    bool HasSophie() const { return sophieUniqueId != -1; }
    std::int32_t CountOfSoldiers() const {
        return static_cast<std::int32_t>(uniqueId2Index_.size());
    }
    std::int32_t NextUniqueId() const { return nextUniqueId; }

    UniqueSoldierFormingData& GetEventFormingData(std::int32_t eventId);
    UniqueSoldierFormingData& GetMainFormingData() { return mainFormingData_; }

    std::vector<Entry> GetIndexes() const;
    bool TryGetUniqueSoldierIndexDataIndex(std::int32_t id, Entry& entry) const;
    bool ExistsUniqueData(std::int32_t id) const;
    // The soldier's record (the cached object itself), loaded on first request. A soldier that
    // cannot be loaded leaves every party and the index (in memory) and gives false.
    bool TryLoadSoldierData(std::int32_t id, UniqueSoldierData*& data);
    // UniqueSoldierNotfoundException / UniqueSoldierInvalidException when it cannot be loaded.
    UniqueSoldierData& GetSoldierOrLoadSoldierIfNeedOrThrowIfFailed(std::int32_t id);
    // Adds a copy of a recruited candidate under a new id and saves it with the index.
    UniqueSoldierData& AddUniqueSoldierAndSave(const UniqueSoldierData& soldier);
    // Development builds: adds a soldier of a uniformly drawn master with freshly rolled
    // parameters (the roll's seed from the engine's random, so one seed gives one soldier).
    // Its body is with the recruit rules (soldiers/UniqueRecruitLogic.cpp); a release build
    // adds nothing.
    void AddRandomPlayerAndSave();
    void SaveSoldier(std::int32_t id, bool createBackup);
    void SaveSoldiers(const std::vector<std::int32_t>& ids, bool createBackup);
    void SaveAllSoldier(bool createBackup) override;
    // Writes the index (whole, or its changed summaries to the journal); every summary entry is
    // then as saved.
    void SaveImpl(bool createBackup) override;
    void CreateTransactionBackup() override;
    std::vector<std::string> SideFiles() const override;
    void OnWriteRolledBack() override;
    void LoadAllSoldiers();
    void RemoveUniqueSoldierAndSave(std::int32_t id);
    void RemoveSoldiersFromAllFormingData(std::int32_t id);
    void AddDeadUniqueSoldier(std::int32_t id);
    bool IsDeadUniqueSoldier(std::int32_t id) const;
    void RemoveSophie();
    // Drops entries whose file is gone and deletes soldier files the index does not know; true
    // when entries were dropped (the index then needs saving).
    bool RemoveInconsistentData();
    std::vector<UniqueSoldierData*> GetUniqueSoldierDataForBackup();
    void SetUniqueSoldierDataFromBackup(std::vector<std::unique_ptr<UniqueSoldierData>> list);
    bool SetIndex(UniqueSoldierData& data) const;
    // Lets go of cached soldier records the index no longer lists (after its fields were put
    // back over an addition that failed).
    void ForgetUnindexedSoldiers();

    // A restored backup's index is the player's whole list of soldiers: files it does not know
    // may be deleted as orphans from now on.
    void TrustAsRestored() {
        readFromOwnFile_ = true;
        keepUnindexedSoldierFiles = false;
    }
    // Whether this record's content was read from its own file (or its ".bac" copy) this launch.
    bool readFromOwnFile() const { return readFromOwnFile_; }

    CryptoInt nextUniqueId = 1;
    std::int32_t sophieUniqueId = -1;
    // Set (and saved) once a fresh index had to stand in for one that failed to load while soldier
    // files existed: from then on no soldier file is deleted as an orphan, since those files may
    // be exactly the soldiers the lost index knew.
    bool keepUnindexedSoldierFiles = false;

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;
    void OnAfterLoad() override;

private:
    // Everything the index saves besides its summaries (and the journal's generation): when
    // this differs from what the file holds, the index is written whole.
    std::string HeaderFields() const;
    void WriteWhole(bool createBackup, std::string header);
    void WriteJournal(const std::vector<std::int32_t>& changed);
    void ApplyJournal();
    UniqueSoldierIndexJournal& Journal();
    void DropSoldier(std::int32_t id);
    void DeleteSoldierFiles(std::int32_t id, const char* reason);

    OrderedMap<CryptoInt, Entry> uniqueId2Index_;
    OrderedMap<CryptoInt, std::unique_ptr<SavableUniqueSoldierData>> uniqueSoldierDataCache_;
    DefaultDictionary<std::int32_t, UniqueSoldierFormingData> eventId2formingData_;
    UniqueSoldierFormingData mainFormingData_;
    OrderedMap<CryptoInt, bool> uniqueId2Dead_;
    // Records taken out of the cache stay alive here: an open save transaction may still hold
    // them in its queue.
    std::vector<std::unique_ptr<SavableUniqueSoldierData>> retired_;
    bool readFromOwnFile_ = false;

    UniqueSoldierIndexJournal journal_;
    // Saved: the generation of the index file, which its journal names.
    std::int64_t journalGeneration_ = 0;
    // The soldiers whose summaries the journal holds, in its order.
    std::vector<std::int32_t> journalIds_;
    std::unordered_set<std::int32_t> journalSet_;
    // Until the index is written whole in this launch (or after a roll-back), nothing is known
    // of the file the journal would belong to.
    bool wholeWritePending_ = true;
    std::string savedHeader_;
    // HeaderFields() walks Fields with the summaries and the generation left out.
    mutable bool headerOnly_ = false;
};

}  // namespace solvane
