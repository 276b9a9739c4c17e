#pragma once
// The save-file package: documents of named entries ("data" for every record) in files of the
// save folder, either plain JSON text or encrypted with AES-256-GCM under a key derived from a
// password (PBKDF2-SHA256, the salt kept in the file's header).
//
// Every write goes to a temporary file in the same folder, is flushed to the device, renamed
// over the target and the folder entry is synced, so a crash at any instant leaves either the
// old file or the new one. A damaged, truncated or foreign file never decodes: reading it raises
// SaveFileError and touches nothing.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::json;

enum class EncryptionType { None = 0, AES = 1 };

// What is needed to reach one file: its name in the save folder, how it is encrypted and the
// password. Derived files (".bac" copies) keep the encryption and the password.
struct SaveSettings {
    std::string path;
    EncryptionType encryptionType = EncryptionType::None;
    std::string encryptionPassword;

    SaveSettings WithPath(std::string newPath) const {
        SaveSettings s = *this;
        s.path = std::move(newPath);
        return s;
    }
};

// A file that cannot be read: missing, of another format, damaged, or without the entry asked.
class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file far larger than any save file: it is not read into memory.
class SaveFileTooLargeError : public SaveFileError {
public:
    using SaveFileError::SaveFileError;
};

// Another running copy of the game holds the save folder.
class SaveFolderInUseError : public SaveFileError {
public:
    using SaveFileError::SaveFileError;
};

// The cipher itself failed (key derivation, encryption or the authentication of a file).
class SaveCryptoError : public SaveFileError {
public:
    using SaveFileError::SaveFileError;
};

// Points of a file write at which the test hook is called.
enum class SaveFileStage {
    BeforeWrite,   // nothing of this write is on disk yet
    BeforeRename,  // the temporary file is complete and flushed; the target is still the old one
    AfterRename,   // the target is the new file
};

struct SyncOptions {
    bool file = true;    // fsync every file before it is renamed into place
    bool folder = true;  // fsync the folder after the rename or deletion
};

class SaveFile {
public:
    // Writes `value` under `entry` into the file; other entries of a readable file are kept, an
    // unreadable file is replaced.
    static void Save(std::string_view entry, const Json& value, const SaveSettings& settings);
    // Writes the whole document, replacing the file without reading it first.
    static void SaveDocument(const Json& document, const SaveSettings& settings);
    // The value of `entry`; SaveFileError when the file is missing or unreadable or lacks it.
    static Json Load(std::string_view entry, const SaveSettings& settings);
    // The whole document (an object of entries).
    static Json LoadDocument(const SaveSettings& settings);

    static bool FileExists(const SaveSettings& settings) { return FileExists(settings.path); }
    // A regular file of the folder (a link is not one).
    static bool FileExists(std::string_view name);
    // Byte copy onto another name (replacing it, atomically). SaveFileError when `from` is missing.
    static void CopyFile(const SaveSettings& from, const SaveSettings& to) {
        CopyFile(from.path, to.path);
    }
    static void CopyFile(std::string_view from, std::string_view to);
    // Copies the file to its ".bac" copy.
    static void CreateBackup(const SaveSettings& settings);
    static void DeleteFile(const SaveSettings& settings) { DeleteFile(settings.path); }
    // Deleting a missing file does nothing.
    static void DeleteFile(std::string_view name);
    // Names of the files in the save folder (no sub-folders), in no particular order.
    static std::vector<std::string> GetFiles();

    // Whole-file bytes, unchanged (UTF-8 text for plain files).
    static std::string LoadRawBytes(std::string_view name);
    static void SaveRawBytes(std::string_view name, std::string_view bytes);
    // A second name for the file's bytes (replacing `to`): the file is only ever replaced by a
    // rename, never written in place, so the name keeps the bytes it has now. Needs no flush of
    // its own (the bytes were flushed when they were written). SaveFileError when `from` is not a
    // regular file.
    static void LinkFile(std::string_view from, std::string_view to);
    // Renames what holds the name (a directory, an oversized file, anything in the way of a
    // write) to a free name beside it, kept for the player; returns the new name.
    static std::string MoveAside(std::string_view name);

    // Takes an exclusive lock on the save folder for the rest of the process (or until another
    // folder is locked). A second process on the same folder gets SaveFolderInUseError. A child
    // made by fork shares its parent's lock.
    static void LockFolder();

    // The document as the bytes of a file with these settings, and back.
    static std::string Encode(const Json& document, const SaveSettings& settings);
    static Json Decode(std::string_view bytes, const SaveSettings& settings);

    // The save folder (the application's persistent data folder).
    static std::filesystem::path Folder();
    // Absolute path of a file name; std::invalid_argument for anything but a plain file name.
    static std::filesystem::path FullPath(std::string_view name);

    // While one lives, writes and deletions leave the folder unsynced and it is synced once at
    // the end (or at SyncFolderNow). Batches nest; the outermost one syncs.
    class FolderSyncBatch {
    public:
        FolderSyncBatch();
        ~FolderSyncBatch();
        FolderSyncBatch(const FolderSyncBatch&) = delete;
        FolderSyncBatch& operator=(const FolderSyncBatch&) = delete;
        // Syncs now and reports a failure (the destructor can only log it).
        void Finish();

    private:
        bool finished_ = false;
    };
    // Syncs the folder when a write or deletion of a batch left it unsynced.
    static void SyncFolderNow();
    // Folder syncs run since start.
    static int FolderSyncCount();

    static void SetSyncOptions(SyncOptions options);
    static SyncOptions GetSyncOptions();

    // Called at every stage of every file write with the target's name. A hook may throw (an
    // I/O failure at that instant) or end the process (a crash at that instant).
    using Hook = std::function<void(SaveFileStage stage, const std::string& name)>;
    static void SetTestHook(Hook hook);

    // Key derivations run since start (one per password and salt; cached afterwards).
    static int KeyDerivationCount();
    static void ClearKeyCache();
};

}  // namespace platform
