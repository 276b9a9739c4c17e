/*
 * Gives integer result codes their names. One registry, filled on first use from two fixed tables,
 * owns the name texts, and a code carries only its value and a pointer to its text. From adds an
 * entry for a value it has not met, while TryCast only looks, so the set of values TryCast accepts
 * grows with those that passed through From.
 */
#include "server/TarvoServerCode.h"

#include <map>

namespace solvane {

namespace {

struct Known {
    std::int32_t value;
    const char* name;
};

// clang-format off
constexpr Known kOwnCodes[] = {
    {0, "Success"}, {-9999, "None"}, {100000, "NotLogin"}, {100001, "ServerTimeNotFetched"},
    {100002, "BackendHttpSimplePutCallError"}, {100003, "BackendHttpSimpleGetCallError"},
    {100004, "BackendDataAPIFinalizeFileUploadsError"}, {100005, "BackendDataAPIGetFilesError"},
    {100006, "BackupJsonFailed"}, {100007, "InstantiateFileCountMismatch"},
    {100008, "FileUploadFileNameMismatch"}, {100009, "BackupFileNotFound"},
    {100010, "BackupPlayerDataNotFound"}, {100011, "OnePlayDataNotRegistered"},
    {100012, "CheckValueError"}, {100013, "TarvoReturnCodeJsonError"},
    {100014, "ScoreInvalidError"}, {100015, "ArgsError"}, {100016, "GameModeTypeError"},
    {100017, "EventIdInvalid"}, {100018, "ServerFunctionException"},
    {100021, "FunctionResultCastFailed"}, {100031, "BackupKeyNotFound"},
    {100032, "BackupKeyInvalid"}, {100033, "CustomLoginIdNotFound"},
};

// The backend's own error numbers and the transport's, with the backend's names.
constexpr Known kBackendNumbers[] = {
    {1, "Unknown"}, {3, "JsonParseError"}, {500, "UnknownLoginError"},
    {1001, "AccountNotFound"}, {1039, "UnknownError"}, {1089, "NotAuthorized"},
    {1134, "ContentNotFound"}, {1221, "StoreNotFound"}, {1284, "ExpressionParseFailure"},
    {3001, "TitleNotFound"},
    {200001, "ConnectionError"}, {200002, "ServiceFault"}, {200003, "InvalidRequest"},
    {200004, "BadReply"}, {200005, "NotAuthenticated"}, {200006, "LinkedDeviceAlreadyClaimed"},
    {200007, "OperationNotAvailable"},
};
// clang-format on

// Main thread only, as every backend call. std::map keeps its entries' addresses.
std::map<std::int32_t, std::string>& Registry() {
    // A function-local static is built at the first call, so a code made during another file's
    // static initialization still finds its names. emplace keeps the first entry of a value, so a
    // number in both tables would get its name from kOwnCodes.
    static std::map<std::int32_t, std::string> registry = [] {
        std::map<std::int32_t, std::string> r;
        for (const Known& k : kOwnCodes) r.emplace(k.value, k.name);
        for (const Known& k : kBackendNumbers) r.emplace(k.value, k.name);
        return r;
    }();
    return registry;
}

}  // namespace

TarvoServerCode TarvoServerCode::From(std::int32_t value) {
    auto& registry = Registry();
    auto it = registry.find(value);
    // 1234 is in neither table, so its first From stores the text "1234", and ToVerboseString then
    // gives "1234(1234)".
    if (it == registry.end()) it = registry.emplace(value, std::to_string(value)).first;
    return TarvoServerCode(value, &it->second);
}

bool TarvoServerCode::TryCast(std::int32_t value, TarvoServerCode& code) {
    auto& registry = Registry();
    auto it = registry.find(value);
    // On failure code keeps what the caller put in it.
    if (it == registry.end()) return false;
    code = TarvoServerCode(value, &it->second);
    return true;
}

}  // namespace solvane
