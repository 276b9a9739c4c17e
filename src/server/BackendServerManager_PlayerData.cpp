// The player's data on the backend (user data, the backup key) and the statistics function.
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "masterdata/GameConfig.h"
#include "platform/backend/FunctionCheck.h"
#include "server/BackendServerManager.h"
#include "server/TarvoServerFunctionResult.h"

namespace solvane {

using platform::BackendOp;
using platform::BackendReply;

namespace {

using KeyResult = std::pair<TarvoServerCode, std::optional<std::string>>;

// Gives the suffix that the backup-key calls append to their function names. A missing config
// yields an empty suffix instead of a null dereference, so the name then ends in the underscore.
std::string FunctionKey() {
    const GameConfig* config = Mgr::ConfigOrNull();
    return config ? config->cloudFunctionKey : std::string();
}

}  // namespace

// The texts are taken by value because a coroutine keeps its own copies of such parameters in its
// frame. A reference could dangle once the caller goes on while the login is suspended.
engine::Task<std::pair<int32_t, LoginPayload>> BackendServerManager::LoginWithCustomIdAsync(
    std::string titleId, std::string customId, bool createAccount, bool hasCustomLoginValidation) {
    engine::Task<std::pair<int32_t, LoginPayload>> login =
        LoginAsync(titleId, customId, createAccount, hasCustomLoginValidation);
    co_return co_await login;
}

engine::Task<std::pair<int32_t, std::optional<UserDataAnswer>>>
BackendServerManager::GetUserDataAsync(std::vector<std::string> keys) {
    using Result = std::pair<int32_t, std::optional<UserDataAnswer>>;
    engine::Task<BackendReply> call = Call(BackendOp::GetUserData, {{"keys", std::move(keys)}});
    const BackendReply reply = co_await call;
    // A refused call gives the error with nullopt, while an answered call gives 0 with a map that
    // may be empty. Callers can thus tell "could not ask" from "nothing stored".
    if (!reply.ok()) co_return Result{reply.error, std::nullopt};
    UserDataAnswer answer;
    // Keeps the entries shaped {"value": text} and skips the others without an error. For {"data":
    // {"a": {"value": "1"}, "b": {"value": 2}}} the answer holds just a = "1", since b's value is
    // a number.
    if (reply.body.is_object())
        if (auto data = reply.body.find("data"); data != reply.body.end() && data->is_object())
            for (auto it = data->begin(); it != data->end(); ++it) {
                if (!it->is_object()) continue;
                auto value = it->find("value");
                if (value != it->end() && value->is_string()) answer[it.key()] = *value;
            }
    co_return Result{0, std::move(answer)};
}

engine::Task<int32_t> BackendServerManager::UpdateUserDataAsync(
    std::map<std::string, std::string> data) {
    engine::Task<BackendReply> call = Call(BackendOp::UpdateUserData, {{"data", std::move(data)}});
    const BackendReply reply = co_await call;
    co_return reply.error;
}

engine::Task<int32_t> BackendServerManager::WritePlayerEvent(std::string eventName,
                                                             nlohmann::json body) {
    nlohmann::json fields = {{"eventName", std::move(eventName)}, {"body", std::move(body)}};
    engine::Task<BackendReply> call = Call(BackendOp::WritePlayerEvent, std::move(fields));
    const BackendReply reply = co_await call;
    co_return reply.error;
}

// The code returned here says whether the call itself got through. What the function decided is
// still inside the JSON, so callers must read that as well, as ReadAnswer and SendScore do.
engine::Task<std::pair<TarvoServerCode, nlohmann::json>> BackendServerManager::RunFunction(
    std::string name, nlohmann::json arguments, bool withEntity) {
    nlohmann::json fields = {{"functionName", std::move(name)},
                             {"functionParameter", std::move(arguments)},
                             {"generatePlayStreamEvent", true}};
    // The statistics call asks for the entity; the receipt, backup-key and score calls pass false
    // and go out without this field.
    if (withEntity) fields["entity"] = EntityKey();
    engine::Task<BackendReply> call = Call(BackendOp::ExecuteCloudFunction, std::move(fields));
    BackendReply reply = co_await call;
    if (!reply.ok())
        co_return std::pair<TarvoServerCode, nlohmann::json>{TarvoServerCode::From(reply.error),
                                                             nullptr};
    // Stays null when the body is no object or has no "functionResult". The callers take that null
    // as a call that succeeded without saying anything, not as a failure.
    nlohmann::json result;
    // `reply` is deliberately not const in this method: the move would otherwise quietly become a
    // copy of the whole result.
    if (reply.body.is_object())
        if (auto it = reply.body.find("functionResult"); it != reply.body.end())
            result = std::move(*it);
    co_return std::pair<TarvoServerCode, nlohmann::json>{TarvoServerCode::Success(),
                                                         std::move(result)};
}

namespace {

// A function's result as (code, message): an empty result keeps the call's initial answer.
std::pair<TarvoServerCode, std::optional<std::string>> ReadAnswer(
    const std::pair<TarvoServerCode, nlohmann::json>& call, std::optional<std::string> initial) {
    // A failed call keeps its own code, and the JSON beside it is not looked at.
    if (!call.first.IsSuccess()) return {call.first, initial};
    if (call.second.is_null()) return {TarvoServerCode::Success(), initial};
    const TarvoServerFunctionResult read = TarvoServerFunctionResult::ToTarvoResult(&call.second);
    // The message counts only when it is really a text; {"messageValue": 5} leaves the initial
    // answer in place. The order of the tests matters, because operator[] on a const JSON object
    // is undefined for an absent key, so contains has to come first.
    const bool hasMessage = call.second.is_object() && call.second.contains("messageValue") &&
                            call.second["messageValue"].is_string();
    // The code is now the one the function reported, which can be a failure even though the call
    // succeeded.
    return {read.returnCode, hasMessage ? std::optional<std::string>(read.message) : initial};
}

// The backup-key calls need the message: a success without one is a broken answer.
KeyResult ReadKeyAnswer(const std::pair<TarvoServerCode, nlohmann::json>& call) {
    // Starting from nullopt makes a missing message visible. A null function result reads as
    // (Success, nullopt) and is turned into the JSON error below; a failure code passes through
    // unchanged, and an empty text still counts as a message.
    KeyResult result = ReadAnswer(call, std::nullopt);
    if (result.first.IsSuccess() && !result.second)
        result.first = TarvoServerCode::TarvoReturnCodeJsonError();
    return result;
}

}  // namespace

engine::Task<std::pair<TarvoServerCode, std::string>> BackendServerManager::SendStatisticsAsync(
    std::map<std::string, int32_t> statistics) {
    static constexpr const char* kNames[] = {"PlayTime", "MaxDepth", "MaxDepth_Hard", "Rebirth",
                                             "WatchAds"};
    const std::string name = "UpdateStatistics";
    nlohmann::json arguments = nlohmann::json::object();
    // Sends exactly the names in the table: a statistic the caller left out goes as -1, and a name
    // outside the table is dropped. With {"PlayTime": 30, "Other": 1} the arguments are PlayTime
    // 30 and -1 for the other four names.
    for (const char* statistic : kNames) {
        auto it = statistics.find(statistic);
        arguments[statistic] = it == statistics.end() ? -1 : it->second;
    }
    // The right side of an assignment is evaluated first, so the check value is computed from
    // arguments that do not yet hold its own key. It must stay the last argument added: anything
    // put in after it would not be covered by it.
    arguments[platform::kCheckValueKey] =
        platform::FunctionCheckValue(sessionToken_, name, arguments);
    engine::Task<std::pair<TarvoServerCode, nlohmann::json>> call =
        RunFunction(name, std::move(arguments), true);
    const auto reply = co_await call;
    // The empty text given as the initial answer is what the caller gets when the function returns
    // no message.
    const auto answer = ReadAnswer(reply, std::string());
    co_return std::pair<TarvoServerCode, std::string>{answer.first, answer.second.value_or("")};
}

engine::Task<int32_t> BackendServerManager::ValidateReceiptAsync(std::string productId,
                                                                 std::string transactionId,
                                                                 std::string receipt) {
    // -1 stands both for "not logged in" and for a call that failed, whose own error code is
    // dropped. Any other outcome is the number of the code the function reported.
    if (!isLoggedIn()) co_return -1;
    nlohmann::json arguments = {{"productId", std::move(productId)},
                                {"transactionId", std::move(transactionId)},
                                {"receipt", std::move(receipt)}};
    engine::Task<std::pair<TarvoServerCode, nlohmann::json>> call =
        RunFunction("ValidateReceipt", std::move(arguments), false);
    const auto reply = co_await call;
    if (!reply.first.IsSuccess()) co_return -1;
    co_return ReadAnswer(reply, std::nullopt).first.value();
}

engine::Task<KeyResult> BackendServerManager::IssueBackupKeyAsync() {
    // Answered locally, with no call to the backend. VerifyBackupKeyAsync has the same guard.
    if (!isLoggedIn()) co_return KeyResult{TarvoServerCode::NotLogin(), std::nullopt};
    // The config's key is part of the function name: with the key "k1" the call goes to
    // "IssueBackupKey_k1".
    engine::Task<std::pair<TarvoServerCode, nlohmann::json>> call =
        RunFunction("IssueBackupKey_" + FunctionKey(), nlohmann::json::object(), false);
    const auto reply = co_await call;
    co_return ReadKeyAnswer(reply);
}

engine::Task<KeyResult> BackendServerManager::VerifyBackupKeyAsync(std::string backupKey,
                                                                   std::string backendPlayerId) {
    if (!isLoggedIn()) co_return KeyResult{TarvoServerCode::NotLogin(), std::nullopt};
    nlohmann::json arguments = {{"BackupKey", std::move(backupKey)},
                                {"UserId", std::move(backendPlayerId)}};
    engine::Task<std::pair<TarvoServerCode, nlohmann::json>> call =
        RunFunction("VerifyBackupKey_" + FunctionKey(), std::move(arguments), false);
    const auto reply = co_await call;
    // Goes through the same reading as issuing a key, so a verification that succeeds without a
    // message also ends as the JSON error.
    co_return ReadKeyAnswer(reply);
}

}  // namespace solvane
