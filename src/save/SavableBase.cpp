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
    const Json before = ToJson();
    try {
        ReadFields(data);
    } catch (const std::exception& e) {
        ReadFields(before);
        throw SaveFileError(std::string("a saved field has the wrong kind: ") + e.what());
    }
}

void SavableBase::ReadWith(const platform::SaveSettings& settings) {
    FromJson(SaveFile::Load("data", settings));
}

SaveMethodType SavableBase::Load(bool /*checkHash*/) {
    const auto& current = Require(current_);
    SaveMethodType result = SaveMethodType::New;
    try {
        ReadWith(current);
    } catch (const std::exception&) {
        if (!previous_) throw;
        ReadWith(*previous_);
        result = SaveMethodType::Old;
    }
    OnAfterLoad();
    return result;
}

void SavableBase::Save(bool createBackup) {
    if (SaveManager* manager = Mgr::SaveOrNull()) {
        if (manager->RefusesToWrite(*this)) return;
        if (manager->AddRequestSaveIfInTransaction(this, createBackup)) return;
    }
    SaveImpl(createBackup);
}

void SavableBase::WriteNow(bool createBackup) {
    if (!current_) {
        engine::Log::Error(kSetupMissingMessage);
        return;
    }
    OnBeforeSave();
    try {
        SaveFile::Save("data", ToJson(), *current_);
        if (createBackup) SaveFile::CreateBackup(*current_);
    } catch (const platform::SaveCryptoError& e) {
        engine::Log::Error(e.what());
        SaveServices::WriteErrorEvent(e.what());
    }
}

void SavableBase::CreateBackup() {
    SaveFile::CreateBackup(Require(current_));
}

void SavableBase::RemoveSaveFile() {
    const auto& s = Require(current_);
    SaveFile::DeleteFile(s);
    SaveFile::DeleteFile(s.path + ".bac");
}

bool SavableBase::RestoreBackup() {
    const auto& s = Require(current_);
    const std::string backup = s.path + ".bac";
    if (!SaveFile::FileExists(backup)) return false;
    SaveFile::CopyFile(backup, s.path);
    return true;
}

void SavableBase::CreateTransactionBackup() {
    const auto& s = Require(current_);
    if (!SaveFile::FileExists(s)) return;
    SaveFile::CopyFile(s.path, s.path + ".transaction.bac");
}

}  // namespace solvane
