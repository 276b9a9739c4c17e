#pragma once
// The owner of every saved record of the process: creates them, tells a first launch from a
// later one, loads every file (restoring a damaged one from its ".bac" copy; the user and play
// records are vital), writes them in a fixed order, and runs the save transaction that writes a
// group of records all or nothing, also across a crash.
//
// Record classes are registered in SaveRecords.cpp, one line each. A slot whose class is not
// registered holds a stand-in that keeps the file's "data" entry as it is.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "save/SavableBase.h"
#include "save/SaveDataType.h"

namespace solvane {

class UserData;
class VersionData;

// The record fields of the manager, in the order they are created.
enum class SaveRecordSlot : std::int32_t {
    play,
    cache,
    user,
    last,
    config,
    version,
    analytics,
    book,
    consume,
    payment,
    limited,
    limitedBoss,
    uniqueSoldierIndex,
    uniqueSoldierRecruiting,
    bar,
    seasonalShopData,
    seasonalMission,
    debug,
};
inline constexpr std::size_t kSaveRecordSlotCount = 18;

// What the manager asks of the unique-soldier index record when all records are saved: it
// writes every loaded soldier record (in a transaction of its own).
class UniqueSoldierSaver {
public:
    virtual ~UniqueSoldierSaver() = default;
    virtual void SaveAllSoldier(bool createBackup) = 0;
};

// A vital record could not be loaded: start-up cannot go on.
class SaveLoadFatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A commit wrote every record and removed its marker, but refreshing the ".bac" copies failed:
// the new records are on disk (nothing was rolled back).
class SaveCommittedError : public std::runtime_error {
public:
    explicit SaveCommittedError(const std::string& cause)
        : std::runtime_error("committed; backup copies not refreshed: " + cause) {}
};

// The records of a cloud backup by slot; an empty slot is a record the backup lacks.
struct BackupRecords {
    std::array<std::unique_ptr<SavableBase>, kSaveRecordSlotCount> records;
    std::unique_ptr<SavableBase>& operator[](SaveRecordSlot slot) {
        return records[static_cast<std::size_t>(slot)];
    }
};

class SaveManager {
public:
    static constexpr const char* TransactionSuffix = ".transaction.bac";
    static inline std::int32_t TransactionSuffixLength = 16;
    static constexpr const char* kMarkerFile = "in-transaction.es3";
    static constexpr const char* kFatalSkipMessage =
        "致命的なエラーでロードに失敗している状態なので SaveAll 処理をスキップします.";

    using Factory = std::function<std::unique_ptr<SavableBase>()>;

    SaveManager();
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;

    template <class T>
    void RegisterRecordClass(SaveRecordSlot slot) {
        factories_[static_cast<std::size_t>(slot)] = [] { return std::make_unique<T>(); };
    }

    // --- start-up ---
    // Also at every reload of the main scene: the records changed since they were last read or
    // written are saved first (SaveChangedRecords), then every record is read again.
    bool OnGameStart();
    bool StartUp();
    void SetupAndInitialize();
    template <class T>
    static std::unique_ptr<T> InstantiateEmptySaveData() {
        auto record = std::make_unique<T>();
        record->Setup();
        record->Validate();
        return record;
    }
    void SetDictionary();
    bool UnExistsAllFile() const;
    bool IsAllLoaded() const;
    SaveMethodType LoadAll();
    static bool TryLoadAndRestoreIfFailed(SavableData& record, std::string& errorMessage,
                                          SaveMethodType& methodType);

    // --- saving ---
    void SaveAll(bool createBackup);
    void SavePlayAndCacheData(bool createBackup);
    bool SaveIfCan(SaveDataType type, bool createBackup);
    void SaveAllIfCan(bool createBackup);
    // Saves (with a ".bac" copy) every record that holds what its file does not, the registered
    // run record included, and the loaded soldiers that changed, so a reload loses nothing. A
    // record without a file is left as it is (nothing of it was ever saved, or its run keeps no
    // file). A write that fails is logged and the others go on. Returns the records written
    // (the soldiers not counted).
    int SaveChangedRecords();
    // The next start-up reads every file as it is, without saving what changed: a flow that
    // failed half-way goes back to the records as saved.
    void DropUnsavedChanges() { dropUnsavedChanges_ = true; }
    void ValidateAll();
    // True (with a log line) for a write of the user or play file while a vital load has failed:
    // a fresh record must never overwrite the damaged file the player could still recover.
    bool RefusesToWrite(const SavableData& record) const;
    // Called before a record is written outside a transaction: a commit whose roll-back is still
    // pending must not copy its old file back over this newer one later.
    void BeforeDirectWrite(const SavableData& record);

    // Takes over the records of a cloud backup (the run, focus and debug records stay). The
    // soldier list of the index record is the index's own business.
    void OverrideByBackupData(BackupRecords backup);
    // A fresh record of the slot's class, set up and validated (the cloud backup reads into it).
    std::unique_ptr<SavableBase> MakeRecord(SaveRecordSlot slot) const;
    // `target` = `from` when there is one, else a fresh record of T.
    template <class T>
    static void CopyOrInstantiate(std::unique_ptr<SavableBase> from,
                                  std::unique_ptr<SavableBase>& target) {
        if (from)
            target = std::move(from);
        else
            target = InstantiateEmptySaveData<T>();
    }

    // --- the run record of the current game mode (owned by the mode) ---
    void RegisterOnePlayData(SavableBase* one);
    void UnRegisterOnePlayData();
    bool HasOneData() const { return one_ != nullptr; }
    SavableBase* one() const { return one_; }

    bool fatalErrorOnLoad() const { return fatalErrorOnLoad_; }
    // Start-up threw outside the fatal path: the records may be fresh ones, so nothing is written
    // over the files for the rest of the process.
    bool startFailed() const { return startFailed_; }

    // --- records ---
    SavableBase& Record(SaveRecordSlot slot) const;
    // Whether the record of the slot is made (OnGameStart makes them); Record throws before.
    bool HasRecord(SaveRecordSlot slot) const { return SlotRecord(slot) != nullptr; }
    template <class T>
    T& Get(SaveRecordSlot slot) const {
        auto* record = dynamic_cast<T*>(&Record(slot));
        if (!record) throw std::logic_error("the save record slot holds another class");
        return *record;
    }
    // The record of the map under this type, or null.
    SavableData* Find(SaveDataType type) const;
    const std::vector<std::pair<SaveDataType, SavableData*>>& type2data() const {
        return type2data_;
    }
    UserData& user() const;
    VersionData& version() const;

    // --- the save transaction ---
    class TransactionDisposable {
    public:
        explicit TransactionDisposable(SaveManager& manager);
        ~TransactionDisposable() { Dispose(); }
        TransactionDisposable(const TransactionDisposable&) = delete;
        TransactionDisposable& operator=(const TransactionDisposable&) = delete;
        // Ends the transaction writing the queue (outermost level) ...
        void Commit();
        // ... or without writing; a second end of either kind does nothing.
        void Dispose();

    private:
        std::mutex lockObject_;
        bool isDisposed_ = false;
        SaveManager* saveManager_;
    };
    TransactionDisposable Transaction() { return TransactionDisposable(*this); }

    bool AddRequestSaveIfInTransaction(SavableData* record, bool backup);
    void TransactionStart();
    void TransactionEnd(bool isSave);
    void RestoreTransactionIfNeed();
    void RemoveTransactionBackup();
    int transactionDepth() const { return transactionCount_; }

    engine::Event<SaveManager&, bool> onSaveDataLoaded;

private:
    void RegisterRecordClasses();  // SaveRecords.cpp
    SavableBase* SlotRecord(SaveRecordSlot slot) const {
        return records_[static_cast<std::size_t>(slot)].get();
    }
    void LoadAndThrowExceptionIfFailed(SaveDataType type);
    bool LoadAndLogErrorIfFailed(SaveDataType type);
    void Commit(const std::vector<std::pair<SavableData*, bool>>& queue);

    std::array<Factory, kSaveRecordSlotCount> factories_;
    std::array<std::unique_ptr<SavableBase>, kSaveRecordSlotCount> records_;
    SavableBase* one_ = nullptr;
    // Insertion-ordered: SaveAllIfCan walks it in this order.
    std::vector<std::pair<SaveDataType, SavableData*>> type2data_;
    bool fatalErrorOnLoad_ = false;
    bool startFailed_ = false;
    bool dropUnsavedChanges_ = false;
    SaveMethodType methodResult_ = SaveMethodType::New;

    // Deletes copies by name; those that fail to go are kept for the next transaction.
    void DeleteCopies(const std::vector<std::string>& names);

    std::recursive_mutex transactionLock_;
    int transactionCount_ = 0;
    std::vector<std::pair<SavableData*, bool>> transactionSaveQueue_;
    // Whether this manager cleared the folder of transaction copies once; the copies its commits
    // could not delete since.
    bool copiesCleared_ = false;
    std::vector<std::string> leftCopies_;
};

}  // namespace solvane
