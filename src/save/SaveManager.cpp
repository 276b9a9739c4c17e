#include "save/SaveManager.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Log.h"
#include "save/OpaqueRecord.h"
#include "save/SaveServices.h"
#include "save/UserData.h"
#include "save/VersionData.h"

namespace solvane {

using platform::SaveFile;
using Slot = SaveRecordSlot;
using Type = SaveDataType;

namespace {

struct SlotInfo {
    Slot slot;
    const char* key;  // the file key of the record class (used by the stand-in)
};

// In creation order.
constexpr std::array<SlotInfo, kSaveRecordSlotCount> kSlots{{
    {Slot::play, "play"},
    {Slot::cache, "cached"},
    {Slot::user, "user"},
    {Slot::last, "last"},
    {Slot::config, "config"},
    {Slot::version, "version"},
    {Slot::analytics, "analytics"},
    {Slot::book, "book"},
    {Slot::consume, "consume"},
    {Slot::payment, "payment"},
    {Slot::limited, "limited"},
    {Slot::limitedBoss, "limited_boss"},
    {Slot::uniqueSoldierIndex, "unique_soldier_index"},
    {Slot::uniqueSoldierRecruiting, "unique_soldier_recruiting"},
    {Slot::bar, "bar"},
    {Slot::seasonalShopData, "seasonal_shop"},
    {Slot::seasonalMission, "seasonMission"},
    {Slot::debug, "debug"},
}};

// The map of SetDictionary, in its order.
constexpr std::array<std::pair<Type, Slot>, 17> kDictionary{{
    {Type::User, Slot::user},
    {Type::Play, Slot::play},
    {Type::LastFocus, Slot::last},
    {Type::Cached, Slot::cache},
    {Type::Config, Slot::config},
    {Type::Version, Slot::version},
    {Type::Analytics, Slot::analytics},
    {Type::Book, Slot::book},
    {Type::Consume, Slot::consume},
    {Type::Payment, Slot::payment},
    {Type::LimitedEvent, Slot::limited},
    {Type::LimitedBoss, Slot::limitedBoss},
    {Type::UniqueIndex, Slot::uniqueSoldierIndex},
    {Type::UniqueTransaction, Slot::uniqueSoldierRecruiting},
    {Type::Bar, Slot::bar},
    {Type::SeasonalShop, Slot::seasonalShopData},
    {Type::SeasonalMission, Slot::seasonalMission},
}};

// Every slot but debug: the records whose files tell a first launch and that must all be set up.
constexpr std::array<Slot, 17> kCountedSlots{Slot::play,
                                             Slot::cache,
                                             Slot::user,
                                             Slot::last,
                                             Slot::config,
                                             Slot::version,
                                             Slot::analytics,
                                             Slot::book,
                                             Slot::consume,
                                             Slot::payment,
                                             Slot::limited,
                                             Slot::limitedBoss,
                                             Slot::uniqueSoldierIndex,
                                             Slot::uniqueSoldierRecruiting,
                                             Slot::bar,
                                             Slot::seasonalShopData,
                                             Slot::seasonalMission};

constexpr std::array<Type, 15> kNonVitalLoadOrder{
    Type::Cached,       Type::LastFocus,    Type::Config,         Type::Version,
    Type::Book,         Type::Analytics,    Type::Consume,        Type::Payment,
    Type::LimitedEvent, Type::LimitedBoss,  Type::UniqueIndex,    Type::UniqueTransaction,
    Type::Bar,          Type::SeasonalShop, Type::SeasonalMission};

constexpr std::array<Slot, 13> kSaveAllBeforeSoldiers{Slot::play,
                                                      Slot::user,
                                                      Slot::cache,
                                                      Slot::config,
                                                      Slot::version,
                                                      Slot::analytics,
                                                      Slot::book,
                                                      Slot::consume,
                                                      Slot::payment,
                                                      Slot::limited,
                                                      Slot::limitedBoss,
                                                      Slot::uniqueSoldierIndex,
                                                      Slot::uniqueSoldierRecruiting};
constexpr std::array<Slot, 3> kSaveAllAfterSoldiers{Slot::bar, Slot::seasonalShopData,
                                                    Slot::seasonalMission};

bool EndsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

const platform::SaveSettings& MarkerSettings() {
    static const platform::SaveSettings settings{SaveManager::kMarkerFile,
                                                 platform::EncryptionType::None, ""};
    return settings;
}

}  // namespace

std::string ToString(SaveDataType type) {
    static constexpr const char* kNames[] = {"User",        "Play",         "One",
                                             "LastFocus",   "Cached",       "Config",
                                             "Version",     "Analytics",    "Book",
                                             "Consume",     "Payment",      "LimitedEvent",
                                             "LimitedBoss", "UniqueIndex",  "UniqueTransaction",
                                             "Bar",         "SeasonalShop", "SeasonalMission"};
    const auto i = static_cast<std::int32_t>(type);
    if (i < 0 || i >= static_cast<std::int32_t>(std::size(kNames))) return std::to_string(i);
    return kNames[i];
}

SaveManager::SaveManager() {
    RegisterRecordClasses();
}

// ---------------------------------------------------------------------------------------------
// records

SavableBase& SaveManager::Record(SaveRecordSlot slot) const {
    auto* record = SlotRecord(slot);
    if (!record) throw std::logic_error("the save records are not made yet (OnGameStart)");
    return *record;
}

SavableData* SaveManager::Find(SaveDataType type) const {
    for (const auto& [t, record] : type2data_)
        if (t == type) return record;
    return nullptr;
}

UserData& SaveManager::user() const {
    return Get<UserData>(Slot::user);
}
VersionData& SaveManager::version() const {
    return Get<VersionData>(Slot::version);
}

std::unique_ptr<SavableBase> SaveManager::MakeRecord(SaveRecordSlot slot) const {
    const auto i = static_cast<std::size_t>(slot);
    std::unique_ptr<SavableBase> record =
        factories_[i] ? factories_[i]() : std::make_unique<OpaqueRecord>(kSlots[i].key);
    record->Setup();
    record->Validate();
    return record;
}

void SaveManager::SetupAndInitialize() {
    for (const auto& info : kSlots)
        records_[static_cast<std::size_t>(info.slot)] = MakeRecord(info.slot);
    SetDictionary();
}

// A record of a backup arrives without its save settings (they are never written), so it is set
// up here; a record the backup lacks becomes a fresh one, never an empty slot.
void SaveManager::OverrideByBackupData(BackupRecords backup) {
    static constexpr std::array<Slot, 16> kTaken{Slot::play,
                                                 Slot::cache,
                                                 Slot::user,
                                                 Slot::config,
                                                 Slot::version,
                                                 Slot::analytics,
                                                 Slot::book,
                                                 Slot::consume,
                                                 Slot::payment,
                                                 Slot::limited,
                                                 Slot::limitedBoss,
                                                 Slot::uniqueSoldierIndex,
                                                 Slot::uniqueSoldierRecruiting,
                                                 Slot::bar,
                                                 Slot::seasonalShopData,
                                                 Slot::seasonalMission};
    for (Slot slot : kTaken) {
        auto& from = backup[slot];
        auto& target = records_[static_cast<std::size_t>(slot)];
        if (from) {
            if (!from->isSetup()) from->Setup();
            target = std::move(from);
        } else {
            target = MakeRecord(slot);
        }
    }
    SetDictionary();
}

void SaveManager::SetDictionary() {
    type2data_.clear();
    for (const auto& [type, slot] : kDictionary) type2data_.emplace_back(type, SlotRecord(slot));
}

bool SaveManager::UnExistsAllFile() const {
    return std::none_of(kCountedSlots.begin(), kCountedSlots.end(), [&](Slot s) {
        auto* record = SlotRecord(s);
        return record && record->ExistsFile();
    });
}

bool SaveManager::IsAllLoaded() const {
    return std::all_of(kCountedSlots.begin(), kCountedSlots.end(), [&](Slot s) {
        auto* record = SlotRecord(s);
        return record && record->isSetup();
    });
}

void SaveManager::RegisterOnePlayData(SavableBase* one) {
    one_ = one;
    for (auto& [type, record] : type2data_) {
        if (type == Type::One) {
            record = one;
            return;
        }
    }
    type2data_.emplace_back(Type::One, one);
}

void SaveManager::UnRegisterOnePlayData() {
    one_ = nullptr;
    std::erase_if(type2data_, [](const auto& entry) { return entry.first == Type::One; });
}

// ---------------------------------------------------------------------------------------------
// start-up and loading

bool SaveManager::OnGameStart() {
    try {
        return StartUp();
    } catch (...) {
        if (!fatalErrorOnLoad_) startFailed_ = true;
        throw;
    }
}

// A first launch is written as one transaction, so a launch killed half-way rolls back to an
// empty folder and the next start is a first launch again. An interrupted commit is rolled back
// before the folder is looked at for that reason.
bool SaveManager::StartUp() {
    // Two running copies on one folder would write over each other's records.
    SaveFile::LockFolder();
    // A reload: what changed and was not saved yet would be read over.
    if (SlotRecord(Slot::user) && !dropUnsavedChanges_) SaveChangedRecords();
    dropUnsavedChanges_ = false;
    SetupAndInitialize();
    // Temporary files of writes killed before their rename are of no use to anyone.
    for (const std::string& name : SaveFile::GetFiles()) {
        if (name.size() > 5 && name.front() == '.' && EndsWith(name, ".tmp")) {
            try {
                SaveFile::DeleteFile(name);
            } catch (const std::exception& e) {
                engine::Log::Warning(e.what());
            }
        }
    }
    RestoreTransactionIfNeed();
    bool firstLaunch = false;
    if (UnExistsAllFile()) {
        engine::Log::Info("First App Open: Initialize And Save All Data");
        auto transaction = Transaction();
        SaveAll(true);
        version().value = engine::Application::version();
        version().Save(true);
        transaction.Commit();
        firstLaunch = true;
    } else {
        if (LoadAll() == SaveMethodType::Old) SaveAll(false);
        firstLaunch = false;
        // Every record loaded: a version stamp that cannot be written (a full disk) does not
        // stop the game.
        version().value = engine::Application::version();
        try {
            version().Save(true);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("the version stamp could not be written: ") + e.what());
        }
    }
    onSaveDataLoaded.Invoke(*this, firstLaunch);
    return firstLaunch;
}

SaveMethodType SaveManager::LoadAll() {
    RestoreTransactionIfNeed();
    methodResult_ = SaveMethodType::New;
    LoadAndThrowExceptionIfFailed(Type::User);
    LoadAndThrowExceptionIfFailed(Type::Play);
    for (Type type : kNonVitalLoadOrder) LoadAndLogErrorIfFailed(type);
    return methodResult_;
}

void SaveManager::LoadAndThrowExceptionIfFailed(SaveDataType type) {
    SavableData* record = Find(type);
    if (!record) {
        fatalErrorOnLoad_ = true;
        methodResult_ = SaveMethodType::None;
        throw SaveLoadFatalError(
            "致命的なセーブデータ " + ToString(type) +
            " のロードが失敗しました: type2data に対象のデータが登録されていません.");
    }
    std::string message;
    SaveMethodType method = SaveMethodType::None;
    if (TryLoadAndRestoreIfFailed(*record, message, method)) {
        if (!message.empty()) engine::Log::Info(message);
        if (method == SaveMethodType::Old) methodResult_ = SaveMethodType::Old;
        return;
    }
    fatalErrorOnLoad_ = true;
    methodResult_ = SaveMethodType::None;
    throw SaveLoadFatalError("致命的なセーブデータ " + ToString(type) +
                             " のロードが失敗しました\n" + message);
}

bool SaveManager::LoadAndLogErrorIfFailed(SaveDataType type) {
    SavableData* record = Find(type);
    if (!record) return false;
    std::string message;
    SaveMethodType method = SaveMethodType::None;
    if (TryLoadAndRestoreIfFailed(*record, message, method)) {
        if (!message.empty()) engine::Log::Info(message);
        if (method == SaveMethodType::Old) methodResult_ = SaveMethodType::Old;
        return true;
    }
    if (type == Type::LastFocus) return false;
    engine::Log::Error(message);
    engine::Log::Error(ToString(type) +
                       " のロードが失敗しましたが致命的なデータではないため新規ファイルとしてゲーム"
                       "を正常起動します.");
    return false;
}

// C++ exceptions carry no stack trace; the line is kept so the message reads the same.
bool SaveManager::TryLoadAndRestoreIfFailed(SavableData& record, std::string& errorMessage,
                                            SaveMethodType& methodType) {
    methodType = SaveMethodType::None;
    errorMessage.clear();
    bool ok = false;
    if (record.ExistsFile()) {
        try {
            methodType = record.Load(false);
            ok = true;
        } catch (const std::exception& e) {
            errorMessage += record.FilePath() + " のロードに失敗しました:\n" +
                            "ErrorMessage:" + e.what() + "\n" + "StackTrace:";
        }
    } else {
        errorMessage += record.FilePath() + " は存在しません.";
    }
    if (!ok) {
        errorMessage += "\n復元を試みます...\n";
        bool restored = false;
        try {
            restored = record.RestoreBackup();
        } catch (const std::exception& e) {
            errorMessage += std::string("復元に失敗しました:") + e.what();
        }
        if (restored) {
            try {
                methodType = record.Load(false);
                errorMessage +=
                    ".es3 ファイルのロードに失敗したため .es3.bac ファイルから復元しました.";
                ok = true;
            } catch (const std::exception& e) {
                errorMessage += std::string("復元に失敗に失敗しました:\n") +
                                "ErrorMessage:" + e.what() + "\n" + "StackTrace:";
            }
        } else if (errorMessage.find("復元に失敗しました:") == std::string::npos) {
            errorMessage += "復元に失敗しました:復元ファイルが存在しません.";
        }
        if (!ok) methodType = SaveMethodType::None;
    }
    record.Validate();
    return ok;
}

// ---------------------------------------------------------------------------------------------
// saving

bool SaveManager::RefusesToWrite(const SavableData& record) const {
    if (startFailed_) {
        engine::Log::Warning("the " + record.Key() +
                             " record is not saved: start-up failed and its file is kept");
        return true;
    }
    if (!fatalErrorOnLoad_) return false;
    const std::string key = record.Key();
    if (key != "user" && key != "play") return false;
    engine::Log::Warning(
        "the " + key + " record is not saved: it failed to load at start-up and its file is kept");
    return true;
}

void SaveManager::BeforeDirectWrite(const SavableData& record) {
    std::lock_guard lock(transactionLock_);
    if (!SaveFile::FileExists(MarkerSettings())) return;
    try {
        // The copies are gone for good before the newer files can be on disk.
        SaveFile::DeleteFile(record.FilePath() + TransactionSuffix);
        for (const std::string& side : record.SideFiles())
            SaveFile::DeleteFile(side + TransactionSuffix);
        SaveFile::SyncFolderNow();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

void SaveManager::SaveAll(bool createBackup) {
    if (fatalErrorOnLoad_ || startFailed_) {
        engine::Log::Info(kFatalSkipMessage);
        return;
    }
    SaveServices::CrashReportLog("Tarvo: SaveAll Start");
    // Every file is flushed as it is written; the folder, once at the end.
    SaveFile::FolderSyncBatch batch;
    if (HasOneData() && one_->isSetup()) one_->Save(createBackup);
    for (Slot s : kSaveAllBeforeSoldiers) Record(s).Save(createBackup);
    if (auto* soldiers = dynamic_cast<UniqueSoldierSaver*>(&Record(Slot::uniqueSoldierIndex)))
        soldiers->SaveAllSoldier(createBackup);
    for (Slot s : kSaveAllAfterSoldiers) Record(s).Save(createBackup);
    batch.Finish();
    SaveServices::CrashReportLog("Tarvo: SaveAll End");
}

void SaveManager::SavePlayAndCacheData(bool createBackup) {
    if (fatalErrorOnLoad_ || startFailed_) {
        engine::Log::Info(kFatalSkipMessage);
        return;
    }
    Record(Slot::play).Save(createBackup);
    Record(Slot::cache).Save(createBackup);
}

bool SaveManager::SaveIfCan(SaveDataType type, bool createBackup) {
    SavableData* record = Find(type);
    if (!record || !record->isSetup()) return false;
    if (RefusesToWrite(*record)) return false;
    record->Save(createBackup);
    return true;
}

void SaveManager::SaveAllIfCan(bool createBackup) {
    const auto entries = type2data_;  // a record's hooks may register or unregister the run record
    for (const auto& [type, record] : entries)
        if (record && record->isSetup() && !RefusesToWrite(*record)) record->Save(createBackup);
}

int SaveManager::SaveChangedRecords() {
    if (dropUnsavedChanges_ || fatalErrorOnLoad_ || startFailed_) return 0;
    const auto entries = type2data_;  // a record's hooks may register or unregister the run record
    SaveFile::FolderSyncBatch batch;
    int written = 0;
    for (const auto& [type, record] : entries) {
        auto* base = dynamic_cast<SavableBase*>(record);
        if (!base || !base->isSetup() || !base->ExistsFile() || !base->DiffersFromFile()) continue;
        try {
            base->Save(true);
            ++written;
        } catch (const std::exception& e) {
            engine::Log::Error("the " + base->Key() + " record could not be saved: " + e.what());
        }
    }
    // The soldiers' records tell their own changes; only the changed ones are written.
    if (auto* soldiers = dynamic_cast<UniqueSoldierSaver*>(SlotRecord(Slot::uniqueSoldierIndex))) {
        try {
            soldiers->SaveAllSoldier(false);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("the changed soldiers could not be saved: ") + e.what());
        }
    }
    try {
        batch.Finish();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
    if (written > 0) engine::Log::InfoF("saved {} changed records", written);
    return written;
}

void SaveManager::ValidateAll() {
    for (const auto& [type, record] : type2data_)
        if (record) record->Validate();
}

// ---------------------------------------------------------------------------------------------
// the transaction

SaveManager::TransactionDisposable::TransactionDisposable(SaveManager& manager)
    : saveManager_(&manager) {
    saveManager_->TransactionStart();
}

void SaveManager::TransactionDisposable::Commit() {
    std::lock_guard lock(lockObject_);
    if (isDisposed_) return;
    isDisposed_ = true;
    saveManager_->TransactionEnd(true);
}

void SaveManager::TransactionDisposable::Dispose() {
    std::lock_guard lock(lockObject_);
    if (isDisposed_) return;
    isDisposed_ = true;
    try {
        saveManager_->TransactionEnd(false);
    } catch (const std::exception& e) {
        engine::Log::Error(
            e.what());  // a discarding end writes nothing; never throw from a destructor
    }
}

// A marker still on disk here is a commit whose roll-back failed earlier in this run: roll it
// back before the copies it needs are deleted.
//
// Without a marker, no copy on disk is of use: the first transaction of a manager clears the
// folder of every copy (one left by an earlier process, say); later ones delete only the copies
// a commit of this manager could not delete itself, by name.
void SaveManager::TransactionStart() {
    std::lock_guard lock(transactionLock_);
    try {
        RestoreTransactionIfNeed();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("an interrupted save could not be rolled back: ") +
                           e.what());
    }
    if (!SaveFile::FileExists(MarkerSettings())) {
        if (!copiesCleared_) {
            RemoveTransactionBackup();
        } else {
            std::vector<std::string> left;
            left.swap(leftCopies_);
            DeleteCopies(left);
        }
    }
    transactionCount_ += 1;
}

void SaveManager::DeleteCopies(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        try {
            SaveFile::DeleteFile(name);
        } catch (const std::exception& e) {
            engine::Log::Warning(e.what());
            leftCopies_.push_back(name);  // the next transaction tries again
        }
    }
}

bool SaveManager::AddRequestSaveIfInTransaction(SavableData* record, bool backup) {
    std::lock_guard lock(transactionLock_);
    if (transactionCount_ < 1) return false;
    auto it = std::find_if(transactionSaveQueue_.begin(), transactionSaveQueue_.end(),
                           [&](const auto& entry) { return entry.first == record; });
    if (it == transactionSaveQueue_.end()) {
        transactionSaveQueue_.emplace_back(record, backup);
    } else if (backup && !it->second) {
        transactionSaveQueue_.erase(it);
        transactionSaveQueue_.emplace_back(record, true);
    }
    return true;
}

void SaveManager::TransactionEnd(bool isSave) {
    std::lock_guard lock(transactionLock_);
    transactionCount_ -= 1;
    if (transactionCount_ < 0) {
        engine::Log::Error("TransactionStartなしでTransactionEndが呼ばれています。");
        transactionCount_ = 0;
    }
    if (transactionCount_ > 0) return;
    // The queue is emptied before the writes: a record's hooks that save other records during the
    // commit see a closed transaction and write at once.
    auto queue = std::move(transactionSaveQueue_);
    transactionSaveQueue_.clear();
    if (isSave && !queue.empty()) Commit(queue);
}

// A commit that fails half-way is rolled back at once from the ".transaction.bac" copies, so no
// marker is left behind for a later transaction to delete the copies under.
//
// The folder is synced where a power cut could otherwise reorder the steps: the copies and the
// marker are on disk before any record is replaced, every record before the marker is removed,
// and the rest once at the end.
void SaveManager::Commit(const std::vector<std::pair<SavableData*, bool>>& queue) {
    SaveFile::FolderSyncBatch batch;
    bool markerWritten = false;
    std::vector<std::string> copies;
    copies.reserve(queue.size());
    try {
        for (const auto& [record, backup] : queue) {
            copies.push_back(record->FilePath() + TransactionSuffix);
            for (const std::string& side : record->SideFiles())
                copies.push_back(side + TransactionSuffix);
            record->CreateTransactionBackup();
        }
        SaveFile::SaveDocument(Json{{"data", true}}, MarkerSettings());
        markerWritten = true;
        SaveFile::SyncFolderNow();
        for (const auto& [record, backup] : queue) record->SaveImpl(false);
        SaveFile::SyncFolderNow();
        SaveFile::DeleteFile(MarkerSettings());
        markerWritten = false;
    } catch (...) {
        if (markerWritten) {
            // Whatever each record wrote goes back to what its file held before.
            for (const auto& [record, backup] : queue) record->OnWriteRolledBack();
            try {
                RestoreTransactionIfNeed();
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("the interrupted save could not be rolled back now; "
                                               "the next start retries: ") +
                                   e.what());
            }
        } else {
            // Nothing was replaced: the copies made so far go, as after a commit.
            DeleteCopies(copies);
        }
        throw;
    }
    // The copies are of no use once the marker is gone; the empty ones would read as files.
    DeleteCopies(copies);
    try {
        for (const auto& [record, backup] : queue)
            if (backup) record->CreateBackup();
        batch.Finish();
    } catch (const std::exception& e) {
        throw SaveCommittedError(e.what());
    }
}

void SaveManager::RestoreTransactionIfNeed() {
    std::lock_guard lock(transactionLock_);
    if (!SaveFile::FileExists(MarkerSettings())) return;
    SaveFile::FolderSyncBatch batch;
    const std::string suffix = TransactionSuffix;
    for (const std::string& name : SaveFile::GetFiles()) {
        if (!EndsWith(name, suffix) || name.size() <= suffix.size()) continue;
        const std::string target =
            name.substr(0, name.size() - static_cast<std::size_t>(TransactionSuffixLength));
        // An empty copy stands for a record that had no file before the commit.
        const std::string bytes = SaveFile::LoadRawBytes(name);
        if (bytes.empty())
            SaveFile::DeleteFile(target);
        else
            SaveFile::SaveRawBytes(target, bytes);
    }
    SaveFile::SyncFolderNow();  // every record is back before the marker goes
    SaveFile::DeleteFile(MarkerSettings());
    RemoveTransactionBackup();
    batch.Finish();
}

void SaveManager::RemoveTransactionBackup() {
    std::lock_guard lock(transactionLock_);
    SaveFile::FolderSyncBatch batch;
    for (const std::string& name : SaveFile::GetFiles())
        if (EndsWith(name, TransactionSuffix)) SaveFile::DeleteFile(name);
    copiesCleared_ = true;
    leftCopies_.clear();
}

}  // namespace solvane
