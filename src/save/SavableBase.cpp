#include "save/SavableBase.h"

#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "save/SaveManager.h"
#include "save/SavePasswords.h"
#include "save/SaveServices.h"

namespace solvane {

using platform::SaveFile;
using platform::SaveFileError;

namespace {

const platform::SaveSettings& Require(const std::optional<platform::SaveSettings>& s) {
    if (!s) throw SaveFileError(SavableBase::kSetupMissingMessage);
    return *s;
}

}  // namespace

void SavableBase::Setup() {
    const std::string file = Key() + ".es3";
    current_ =
        platform::SaveSettings{file, platform::EncryptionType::AES, SavePasswords::Current()};
    if (auto old = SavePasswords::Old())
        previous_ = platform::SaveSettings{file, platform::EncryptionType::AES, *old};
    else
        previous_.reset();
}

std::string SavableBase::FilePath() const {
    return current_ ? current_->path : Key() + ".es3";
}

std::filesystem::path SavableBase::FullFilePath() const {
    return SaveFile::FullPath(FilePath());
}

bool SavableBase::ExistsFile() const {
    return current_ && SaveFile::FileExists(*current_);
}

bool SavableBase::ExistsBackupFile() const {
    return current_ && SaveFile::FileExists(current_->path + ".bac");
}

Json SavableBase::ToJson() const {
    Json data = Json::object();
    WriteFields(data);
    return data;
}

// A read that fails half-way puts back what the record held before it, so a failed load never
// leaves a mix of file and fresh values behind.
void SavableBase::FromJson(const Json& data) {
    if (!data.is_object()) throw SaveFileError("a record's data is not an object");
    std::optional<Json> before;
    if (!ReadsWholeOrNothing()) before = ToJson();
    try {
        ReadFields(data);
    } catch (const std::exception& e) {
        if (before) ReadFields(*before);
        throw SaveFileError(std::string("a saved field has the wrong kind: ") + e.what());
    }
}

// A document of another record (a file swapped or copied under this name) fails like a damaged
// one, so the copy is tried and the file is never overwritten with empty values.
void SavableBase::ReadDocument(const Json& document, const std::string& file) {
    if (auto key = document.find(kKeyEntry); key != document.end() && ChecksDocumentKey()) {
        if (!key->is_string() || key->get_ref<const std::string&>() != Key())
            throw SaveFileError(file + " holds another record's data (" + key->dump() + ")");
    }
    auto it = document.find("data");
    if (it == document.end()) throw SaveFileError(file + " has no entry \"data\"");
    FromJson(*it);
}

bool SavableBase::DiffersFromFile() const {
    if (!current_) return false;
    try {
        Json document;
        try {
            document = SaveFile::LoadDocument(*current_);
        } catch (const std::exception&) {
            if (!previous_) throw;
            document = SaveFile::LoadDocument(*previous_);
        }
        const auto it = document.find("data");
        return it == document.end() || *it != ToJson();
    } catch (const std::exception&) {
        return true;
    }
}

void SavableBase::ReadWith(const platform::SaveSettings& settings) {
    ReadDocument(SaveFile::LoadDocument(settings), settings.path);
}

bool SavableBase::LoadsFromBytes(const std::string& bytes, const std::string& file) {
    for (const auto* settings : {&current_, &previous_}) {
        if (!*settings) continue;
        try {
            ReadDocument(SaveFile::Decode(bytes, (*settings)->WithPath(file)), file);
            return true;
        } catch (const std::exception&) {
        }
    }
    return false;
}

SaveMethodType SavableBase::Load(bool /*checkHash*/) {
    const auto& current = Require(current_);
    SaveMethodType result = SaveMethodType::New;
    ForgetSavedState();
    try {
        ReadWith(current);
        // What was read is what the file holds (a file of the old password is to be rewritten).
        if (TracksChanges()) savedFields_ = ToJson().dump();
    } catch (const std::exception&) {
        if (!previous_) throw;
        ReadWith(*previous_);
        result = SaveMethodType::Old;
    }
    OnAfterLoad();
    return result;
}

bool SavableBase::ChangedSinceSaved(bool createBackup) const {
    if (!savedFields_ || (createBackup && !backupHoldsSaved_)) return true;
    return ToJson().dump() != *savedFields_;
}

void SavableBase::Save(bool createBackup) {
    if (SaveManager* manager = Mgr::SaveOrNull()) {
        if (manager->RefusesToWrite(*this)) return;
        if (manager->AddRequestSaveIfInTransaction(this, createBackup)) return;
        manager->BeforeDirectWrite(*this);
    }
    SaveImpl(createBackup);
}

void SavableBase::WriteNow(bool createBackup) {
    if (!current_) {
        engine::Log::Error(kSetupMissingMessage);
        return;
    }
    OnBeforeSave();
    // Until the write is through, the file's content is not known.
    const bool tracks = TracksChanges();
    if (tracks) ForgetSavedState();
    try {
        // The whole document is written (nothing of the old file needs keeping), and the ".bac"
        // copy from the same bytes.
        Json document = Json::object();
        Json data = ToJson();
        std::string fields = tracks ? data.dump() : std::string();
        document["data"] = std::move(data);
        document[kKeyEntry] = Key();
        const std::string bytes = SaveFile::Encode(document, *current_);
        SaveFile::FolderSyncBatch batch;  // the file and its copy: one folder sync
        SaveFile::SaveRawBytes(current_->path, bytes);
        if (createBackup) SaveFile::SaveRawBytes(current_->path + ".bac", bytes);
        batch.Finish();
        if (tracks) {
            savedFields_ = std::move(fields);
            backupHoldsSaved_ = createBackup;
        }
    } catch (const platform::SaveCryptoError& e) {
        engine::Log::Error(e.what());
        SaveServices::WriteErrorEvent(e.what());
        throw;
    }
}

void SavableBase::CreateBackup() {
    backupHoldsSaved_ = false;
    SaveFile::CreateBackup(Require(current_));
    backupHoldsSaved_ = savedFields_.has_value();
}

void SavableBase::RemoveSaveFile() {
    const auto& s = Require(current_);
    ForgetSavedState();
    SaveFile::DeleteFile(s);
    SaveFile::DeleteFile(s.path + ".bac");
}

// The copy replaces the file only once it is known to load: a copy that does not (damaged too,
// or written under another pass phrase) leaves the original file as it is.
bool SavableBase::RestoreBackup() {
    const auto& s = Require(current_);
    const std::string backup = s.path + ".bac";
    if (!SaveFile::FileExists(backup)) return false;
    const std::string bytes = SaveFile::LoadRawBytes(backup);
    if (!LoadsFromBytes(bytes, backup))
        throw SaveFileError(backup + " does not load either; " + s.path + " is kept as it is");
    ForgetSavedState();
    SaveFile::SaveRawBytes(s.path, bytes);
    return true;
}

// A record without a file gets an empty copy: rolling the commit back removes the file it made.
// The copy is a second name of the file (the file is replaced by a rename, never rewritten), so
// it costs no read and no flush. A file far too large to be a save file (one the loader gave up
// on) is moved aside and kept: the record then counts as one without a file.
void SavableBase::CreateTransactionBackup() {
    const auto& s = Require(current_);
    const std::string copy = s.path + ".transaction.bac";
    if (SaveFile::FileExists(s)) {
        try {
            SaveFile::LinkFile(s.path, copy);
            return;
        } catch (const platform::SaveFileTooLargeError& e) {
            ForgetSavedState();
            engine::Log::Warning(std::string(e.what()) + "; kept as " +
                                 SaveFile::MoveAside(s.path));
        }
    }
    SaveFile::SaveRawBytes(copy, "");
}

}  // namespace solvane
