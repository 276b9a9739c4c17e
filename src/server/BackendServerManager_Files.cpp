// The backup file transfer: the three-step upload (initiate, one PUT per file, finalize) with
// its abort, and the download of one named file as a backup document.
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "save/BackupData.h"
#include "save/SaveManager.h"
#include "server/BackendServerManager.h"
#include "server/TarvoServerFunctionResult.h"

namespace solvane {

using platform::BackendOp;
using platform::BackendReply;

namespace {

// Handed to RetryUntilSuccessAsync as its try count, so a backend that keeps refusing the abort
// cannot hold up the upload's answer for ever.
constexpr int kAbortTries = 3;

TarvoServerCode Own(int32_t value) {
    return TarvoServerCode::From(value);
}
// These codes stand for outcomes decided in this file. Initiate, abort and finalize pass the
// backend's own error number through instead. kPutFailed covers both a refused address and a
// failed PUT; kGetFailed covers a refused address, a failed GET, an answer without bytes and an
// oversized file.
const TarvoServerCode kPutFailed = Own(100002);
const TarvoServerCode kGetFailed = Own(100003);
const TarvoServerCode kGetFilesFailed = Own(100005);
const TarvoServerCode kCountMismatch = Own(100007);
const TarvoServerCode kNameMismatch = Own(100008);
const TarvoServerCode kFileNotFound = Own(100009);

// Keeps the order of `files`, which OneFileUpload relies on when it compares the answer's entries
// by index. Starting from array() makes an empty list go out as [] and not as null.
nlohmann::json FileNames(const std::vector<CloudSaveFile>& files) {
    nlohmann::json names = nlohmann::json::array();
    for (const CloudSaveFile& file : files) names.push_back(file.fileName);
    return names;
}

}  // namespace

// Reads the entity fields at the moment of the call, so each request carries the values current
// when it is built.
nlohmann::json BackendServerManager::EntityKey() const {
    return {{"id", entityId_}, {"type", entityType_}};
}

engine::Task<TarvoServerCode> BackendServerManager::FileBackupAsync(
    std::shared_ptr<const std::string> payload, bool isManual) {
    // Both checks come before anything is sent, so these early returns leave nothing to abort.
    if (!isLoggedIn()) co_return TarvoServerCode::NotLogin();
    if (!hasServerTimeFetched()) co_return TarvoServerCode::ServerTimeNotFetched();
    std::vector<CloudSaveFile> files;
    // A manual backup writes the same payload under both names, manual first; an automatic one
    // leaves the manual file alone. The entries share one payload through the pointer, so copying
    // the vector does not copy the save.
    if (isManual) files.emplace_back(FileNameManual, payload);
    files.emplace_back(FileNameAuto, payload);
    engine::Task<TarvoServerCode> upload = OneFileUpload(files);
    const TarvoServerCode code = co_await upload;
    // Any failure past this point leads to the abort, even a failed initiate. The caller still
    // gets the upload's code, not the abort's.
    if (code.IsSuccess()) co_return code;
    // What was initiated is dropped; the abort's own outcome is not the caller's concern.
    engine::Task<TarvoServerCode> abort = ServerUtils::RetryUntilSuccessAsync(
        [this, files]() { return AbortFileUploads(files); }, kAbortTries);
    co_await abort;
    co_return code;
}

// Runs initiate, the PUTs and finalize strictly in that order and stops at the first failure. It
// does not clean up after itself: FileBackupAsync does the abort, so another caller would have to
// do the same.
engine::Task<TarvoServerCode> BackendServerManager::OneFileUpload(
    std::vector<CloudSaveFile> files) {
    engine::Task<std::pair<TarvoServerCode, nlohmann::json>> initiate = InitiateFileUploads(files);
    const auto [code, answer] = co_await initiate;
    if (!code.IsSuccess()) co_return code;
    // Points into `answer`, which lives in the coroutine's frame and so stays valid across the
    // awaits in the loop below.
    const nlohmann::json* details = nullptr;
    if (answer.is_object())
        if (auto it = answer.find("uploadDetails"); it != answer.end() && it->is_array())
            details = &*it;
    // One entry per requested file is required before indexing. For a manual backup (two files),
    // an answer with one entry ends here with 100007; two entries in swapped order pass here and
    // fail the name check with 100008.
    if (!details || details->size() != files.size()) co_return kCountMismatch;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const nlohmann::json& entry = (*details)[i];
        const auto name = entry.is_object() ? entry.find("fileName") : entry.end();
        // The object test has to stay first: for a non-object entry, `name` is only a placeholder.
        // Past this check `entry` is known to be an object, which the uploadUrl lookup needs.
        if (!entry.is_object() || name == entry.end() || !name->is_string() ||
            name->get_ref<const std::string&>() != files[i].fileName)
            co_return kNameMismatch;
        const auto url = entry.find("uploadUrl");
        // The bytes go only to this backend's own addresses: an answer naming any other place
        // does not get the player's save.
        if (url == entry.end() || !url->is_string() ||
            !client_->IsOwnAddress(url->get_ref<const std::string&>())) {
            engine::Log::Error("the upload address is not the backend's own; nothing sent");
            co_return kPutFailed;
        }
        // A null payload is sent as an empty string. Otherwise the bytes are copied into the
        // request, once per file.
        nlohmann::json put = {{"url", url->get<std::string>()},
                              {"data", files[i].payload ? *files[i].payload : std::string()}};
        // Each PUT is awaited before the next starts. If the second of two fails, the first has
        // already been sent, but finalize is not reached.
        engine::Task<BackendReply> call = Call(BackendOp::HttpPut, std::move(put));
        const BackendReply reply = co_await call;
        if (!reply.ok()) {
            engine::Log::Error(reply.errorText);
            co_return kPutFailed;
        }
    }
    engine::Task<int32_t> finalize = FinalizeUploads(files);
    const int32_t error = co_await finalize;
    co_return TarvoServerCode::From(error);
}

// On failure the second value is null and the code carries the backend's number; on success it is
// the whole reply body, whose shape OneFileUpload checks.
engine::Task<std::pair<TarvoServerCode, nlohmann::json>> BackendServerManager::InitiateFileUploads(
    std::vector<CloudSaveFile> files) {
    nlohmann::json fields = {{"entity", EntityKey()}, {"fileNames", FileNames(files)}};
    engine::Task<BackendReply> call = Call(BackendOp::InitiateFileUploads, std::move(fields));
    BackendReply reply = co_await call;
    if (!reply.ok())
        co_return std::pair<TarvoServerCode, nlohmann::json>{TarvoServerCode::From(reply.error),
                                                             nullptr};
    co_return std::pair<TarvoServerCode, nlohmann::json>{TarvoServerCode::Success(),
                                                         std::move(reply.body)};
}

engine::Task<TarvoServerCode> BackendServerManager::AbortFileUploads(
    std::vector<CloudSaveFile> files) {
    nlohmann::json fields = {{"entity", EntityKey()}, {"fileNames", FileNames(files)}};
    engine::Task<BackendReply> call = Call(BackendOp::AbortFileUploads, std::move(fields));
    const BackendReply reply = co_await call;
    co_return TarvoServerCode::From(reply.error);
}

engine::Task<int32_t> BackendServerManager::FinalizeUploads(std::vector<CloudSaveFile> files) {
    nlohmann::json fields = {{"entity", EntityKey()}, {"fileNames", FileNames(files)}};
    engine::Task<BackendReply> call = Call(BackendOp::FinalizeFileUploads, std::move(fields));
    const BackendReply reply = co_await call;
    co_return reply.error;
}

// Lists the entity's files, picks the address of the one named `fileName`, downloads it and parses
// it. Success may come with a null document, so callers must test the pointer as well as the code.
engine::Task<std::pair<TarvoServerCode, std::shared_ptr<BackupData>>>
BackendServerManager::GetFileSaveDataAsync(std::string fileName) {
    using Result = std::pair<TarvoServerCode, std::shared_ptr<BackupData>>;
    nlohmann::json fields = {{"entity", EntityKey()}};
    engine::Task<BackendReply> list = Call(BackendOp::GetFiles, std::move(fields));
    const BackendReply listed = co_await list;
    if (!listed.ok()) {
        engine::Log::Error(listed.errorText);
        co_return Result{kGetFilesFailed, nullptr};
    }
    // Stays null when the body has no "files" array; that is logged as 0 files and ends as
    // kFileNotFound, like a list without the name.
    const nlohmann::json* files = nullptr;
    if (listed.body.is_object())
        if (auto it = listed.body.find("files"); it != listed.body.end() && it->is_array())
            files = &*it;
    engine::Log::Info("Loading " + std::to_string(files ? files->size() : 0) + " files");
    std::string url;
    bool found = false;
    if (files)
        for (const nlohmann::json& file : *files) {
            if (!file.is_object()) continue;
            auto name = file.find("fileName");
            if (name == file.end() || !name->is_string() ||
                name->get_ref<const std::string&>() != fileName)
                continue;
            auto address = file.find("downloadUrl");
            // A matching entry without a string address still counts as found, so it goes on to
            // the address check with `url` empty instead of ending as kFileNotFound. The first
            // match wins.
            if (address != file.end() && address->is_string()) url = address->get<std::string>();
            found = true;
            break;
        }
    if (!found) {
        engine::Log::Warning(fileName + "\u3000が見つかりませんでした");
        co_return Result{kFileNotFound, nullptr};
    }
    if (!client_->IsOwnAddress(url)) {
        engine::Log::Warning("the download address is not the backend's own; nothing fetched");
        co_return Result{kGetFailed, nullptr};
    }
    engine::Task<BackendReply> get = Call(BackendOp::HttpGet, {{"url", url}});
    const BackendReply reply = co_await get;
    // Still null after a failed request, a body that is not an object, or a "data" that is missing
    // or not a string; all of them end as kGetFailed.
    const nlohmann::json* data = nullptr;
    if (reply.ok() && reply.body.is_object())
        if (auto it = reply.body.find("data"); it != reply.body.end() && it->is_string())
            data = &*it;
    if (!data) {
        engine::Log::Warning(reply.ok() ? "the download answer holds no bytes" : reply.errorText);
        co_return Result{kGetFailed, nullptr};
    }
    // A document larger than any save is refused before it is read.
    if (data->get_ref<const std::string&>().size() > kMaxBackupBytes) {
        // The limit is 4 << 20 = 4194304 bytes: a file of exactly that size is still parsed, one
        // byte more is refused.
        engine::Log::Warning("the backup file is larger than " + std::to_string(kMaxBackupBytes) +
                             " bytes; not read");
        co_return Result{kGetFailed, nullptr};
    }
    std::shared_ptr<BackupData> document;
    try {
        SaveManager* save = Mgr::SaveOrNull();
        // Thrown so that a missing save manager takes the same path as unparsable text: a warning
        // and a null document, with no exception reaching the caller.
        if (!save) throw std::runtime_error("no save manager");
        document = std::make_shared<BackupData>(
            BackupData::FromText(data->get_ref<const std::string&>(), *save));
    } catch (const std::exception& e) {
        engine::Log::Warning("バックアップファイルのJson復元に失敗しました " + fileName +
                             " 無視します (" + e.what() + ")");
        document.reset();
    }
    engine::Log::Info(fileName + "\u3000リストア成功しました");
    co_return Result{TarvoServerCode::Success(), std::move(document)};
}

}  // namespace solvane
