// The requests about one player's own data: user data, the backup key and the statistics
// functions.
#include <limits>

#include <openssl/crypto.h>

#include "platform/Crypto.h"
#include "platform/backend/BackendFields.h"
#include "platform/backend/BackendHandler.h"
#include "platform/backend/FunctionCheck.h"

namespace platform {

using namespace backend_fields;

namespace {

// Each byte gives two digits, high half first, so 0x3A becomes "3a". The digits are lower case,
// and the receipt check compares them byte for byte, so the same digest written in upper case does
// not match.
std::string TokenHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out.push_back(kDigits[c >> 4]);
        out.push_back(kDigits[c & 15]);
    }
    return out;
}

// Keys a player may read but never write: the operators' switches.
constexpr std::string_view kOperatorKeys[] = {"debug"};

// Letters and digits that cannot be misread when written down; 32 of them, so every byte maps
// onto one without bias.
constexpr std::string_view kBackupKeyChars = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// The keys of a user-data read: 1 to kMaxKeys texts of 1 to kMaxKey bytes.
std::optional<std::vector<std::string>> KeysField(const nlohmann::json& fields) {
    // All or nothing: one key of the wrong type or length rejects the whole list, so a caller
    // never works on part of what was asked. Order and duplicates are kept as sent.
    auto keys = fields.find("keys");
    if (keys == fields.end() || !keys->is_array() || keys->empty() ||
        keys->size() > BackendHandler::kMaxKeys)
        return std::nullopt;
    std::vector<std::string> out;
    for (const auto& key : *keys) {
        if (!key.is_string()) return std::nullopt;
        const auto& text = key.get_ref<const std::string&>();
        if (text.empty() || text.size() > BackendHandler::kMaxKey) return std::nullopt;
        out.push_back(text);
    }
    return out;
}

}  // namespace

// The value that proves a function call came from the holder of the session. It is an HMAC keyed
// with the session token over the name, a newline and the arguments as compact JSON, so a change
// to any of these changes it. Both sides must serialize alike: the JSON library sorts object
// members by key, so the order in which the client sent them does not matter.
int64_t FunctionCheckValue(const std::string& sessionToken, const std::string& functionName,
                           const nlohmann::json& arguments) {
    nlohmann::json signedArguments = arguments.is_object() ? arguments : nlohmann::json::object();
    // The check value travels inside the arguments it covers, so it is taken out of the copy
    // before the MAC is made. Erasing a key that is not there does nothing.
    signedArguments.erase(kCheckValueKey);
    const std::string mac =
        Crypto::HmacSha256(sessionToken, functionName + '\n' + signedArguments.dump());
    uint64_t value = 0;
    // The first eight MAC bytes, most significant first: 01 followed by seven 00 bytes gives 2^56.
    // The cast to unsigned char keeps bytes of 0x80 and above from being sign-extended and setting
    // all the higher bits.
    for (int i = 0; i < 8; ++i) value = (value << 8) | static_cast<unsigned char>(mac[i]);
    // A first byte of 0x80 or above makes the result negative, so callers must compare it as a
    // signed number.
    return static_cast<int64_t>(value);
}

BackendReply BackendHandler::GetUserData(const BackendRequest& request, int64_t utcTicks) {
    BackendReply refusal;
    const auto caller = CallerOf(request, utcTicks, refusal);
    if (!caller) return refusal;
    if (auto refused = RefuseOtherEntity(request.fields, *caller, false)) return *refused;
    const auto keys = KeysField(request.fields);
    if (!keys) return Invalid("keys");
    BackendReply reply;
    // Set before the loop, so a read that finds nothing still answers with an empty "data" object
    // instead of leaving the member out.
    reply.body["data"] = nlohmann::json::object();
    for (auto& [key, value] : storage_.UserData(caller->owner, *keys))
        reply.body["data"][key] = {{"value", value}};
    return reply;
}

BackendReply BackendHandler::UpdateUserData(const BackendRequest& request, int64_t utcTicks) {
    BackendReply refusal;
    const auto caller = CallerOf(request, utcTicks, refusal);
    if (!caller) return refusal;
    if (auto refused = RefuseOtherEntity(request.fields, *caller, false)) return *refused;
    auto data = request.fields.find("data");
    if (data == request.fields.end() || !data->is_object() || data->empty() ||
        data->size() > kMaxKeys)
        return Invalid("data");
    // Every entry is checked before the first one is written, so a bad value in the last entry
    // leaves the earlier keys untouched. An operators' key refuses the whole request, not just
    // that entry.
    for (auto it = data->begin(); it != data->end(); ++it) {
        if (it.key().empty() || it.key().size() > kMaxKey || !it->is_string() ||
            it->get_ref<const std::string&>().size() > kMaxUserValue)
            return Invalid("data");
        for (std::string_view reserved : kOperatorKeys)
            if (it.key() == reserved)
                return BackendReply::Fail(BackendErrors::kNotAuthorized,
                                          "the key is written by the operators only");
    }
    for (auto it = data->begin(); it != data->end(); ++it)
        storage_.PutUserData(caller->owner, it.key(), it->get<std::string>());
    return BackendReply{};
}

BackendReply BackendHandler::CloudFunction(const BackendRequest& request, int64_t utcTicks) {
    BackendReply refusal;
    const auto caller = CallerOf(request, utcTicks, refusal);
    if (!caller) return refusal;
    if (auto refused = RefuseOtherEntity(request.fields, *caller, false)) return *refused;
    const auto name = TextField(request.fields, "functionName", 1, kMaxFunctionName);
    if (!name) return Invalid("functionName");
    // A call without "functionParameter" runs with an empty object, and each function then judges
    // for itself which arguments it misses.
    nlohmann::json arguments = nlohmann::json::object();
    if (auto it = request.fields.find("functionParameter"); it != request.fields.end()) {
        if (!it->is_object()) return Invalid("functionParameter");
        arguments = *it;
    }
    if (!BoolField(request.fields, "generatePlayStreamEvent"))
        return Invalid("generatePlayStreamEvent");

    // There are two levels of failure. An unknown name fails the request itself, while a function
    // that refuses its arguments still gives a normal reply, with its result code inside
    // "functionResult".
    nlohmann::json result;
    // With a functionKey of "k1" the name must be exactly "IssueBackupKey_k1". The functions that
    // verify a check value get the full name, suffix included, because the client signed it in
    // that form.
    if (*name == "IssueBackupKey_" + functionKey)
        result = IssueBackupKey(*caller);
    else if (*name == "VerifyBackupKey_" + functionKey)
        result = VerifyBackupKey(*caller, arguments);
    else if (*name == "ValidateReceipt")
        result = ValidateReceipt(*caller, arguments);
    else if (*name == "UpdateStatistics")
        result = UpdateStatistics(*caller, *name, arguments, request.sessionToken);
    else if (*name == "UpdateTAScore_" + functionKey)
        result = UpdateScore(*caller, *name, arguments, request.sessionToken, utcTicks, true);
    else if (*name == "UpdateEventScore_" + functionKey)
        result = UpdateScore(*caller, *name, arguments, request.sessionToken, utcTicks, false);
    else
        return BackendReply::Fail(BackendErrors::kOperationNotAvailable,
                                  "no such function on this backend");
    BackendReply reply;
    reply.body["functionResult"] = std::move(result);
    return reply;
}

nlohmann::json BackendHandler::IssueBackupKey(const Caller& caller) {
    std::string key;
    // 256 is a multiple of 32, so each character stands for exactly eight byte values: 3 and 35
    // both give 'D'. The loop variable is unsigned so that bytes above 127 cannot produce a
    // negative index.
    for (unsigned char c : random_(kBackupKeyLength)) key += kBackupKeyChars[c % 32];
    // Only the digest is kept: the key is a credential the player writes down.
    storage_.StoreBackupKey(caller.owner, TokenDigest(key));
    return FunctionAnswer(kFunctionSuccess, key);
}

nlohmann::json BackendHandler::ValidateReceipt(const Caller& caller,
                                               const nlohmann::json& arguments) {
    // An empty receipt passes this check on purpose of the minimum 0 and is answered as refused,
    // not as an argument error.
    const auto product = TextField(arguments, "productId", 1, kMaxItemId);
    const auto transaction = TextField(arguments, "transactionId", 1, kMaxItemId);
    const auto receipt = TextField(arguments, "receipt", 0, kMaxItemId + 64);
    if (!product || !transaction || !receipt) return FunctionAnswer(kArgsError);
    // Without the store's key nothing can be shown genuine, so nothing is.
    if (receiptKey.empty()) return FunctionAnswer(kReceiptRefused);
    // The signed text is the transaction, a newline, then the product. Without the newline, "T1"
    // with "23" and "T12" with "3" would give the same text.
    const std::string expected =
        TokenHex(Crypto::HmacSha256(receiptKey, *transaction + "\n" + *product));
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // sides. Its running time does not depend on where the two differ. The claim below comes only
    // after this, so a forged receipt cannot take a transaction.
    if (receipt->size() != expected.size() ||
        CRYPTO_memcmp(receipt->data(), expected.data(), expected.size()) != 0)
        return FunctionAnswer(kReceiptRefused);
    // The first player to show a transaction keeps it; the same player may show it again (the
    // game was killed before it heard the answer).
    const auto [owner, ownedProduct] = storage_.ClaimReceipt(caller.session.titleId, *transaction,
                                                             caller.account.playerId, *product);
    // The claim returns who holds the transaction and for which product; both must match, so one
    // transaction cannot pay for a second product either.
    if (owner != caller.account.playerId || ownedProduct != *product)
        return FunctionAnswer(kReceiptRefused);
    return FunctionAnswer(kFunctionSuccess);
}

nlohmann::json BackendHandler::VerifyBackupKey(const Caller& caller,
                                               const nlohmann::json& arguments) {
    const auto key = TextField(arguments, "BackupKey", 1, kMaxBackupKey);
    const auto playerId = TextField(arguments, "UserId", 1, 64);
    if (!key || !playerId) return FunctionAnswer(kArgsError);
    // The caller is the login that wants to restore, and "UserId" names the account to be
    // restored. It is looked up only within the caller's own title.
    const auto account = storage_.FindAccount(caller.session.titleId, *playerId);
    if (!account) return FunctionAnswer(kBackupKeyNotFound);
    // This must have the same form as the owner name IssueBackupKey stores under, such as "T1/P7",
    // or the key would not be found.
    const std::string owner = caller.session.titleId + "/" + account->playerId;
    const auto stored = storage_.BackupKey(owner);
    if (!stored) return FunctionAnswer(kBackupKeyNotFound);
    // Wrong tries are counted, so a key cannot be guessed by trying; past the bound even the
    // right key is refused until the player issues a new one.
    if (stored->second >= kMaxBackupKeyTries) return FunctionAnswer(kBackupKeyInvalid);
    // The tenth wrong try stores a count of 10, so the eleventh try is refused above before its
    // key is even compared.
    if (stored->first != TokenDigest(*key)) {
        storage_.SetBackupKeyTries(owner, stored->second + 1);
        return FunctionAnswer(kBackupKeyInvalid);
    }
    // A right key clears the count, so only wrong tries since the last success add up.
    storage_.SetBackupKeyTries(owner, 0);
    // The account's own custom id is kept as a digest only, so the restoring device gets a
    // login id of its own that works once.
    const std::string loginId = Hex(random_(16));
    // Only the digest is stored; the plain id exists nowhere but in the answer to the device.
    storage_.AddLoginId(caller.session.titleId, TokenDigest(loginId), account->playerId);
    return FunctionAnswer(kFunctionSuccess, loginId);
}

nlohmann::json BackendHandler::UpdateStatistics(const Caller& caller, const std::string& name,
                                                const nlohmann::json& arguments,
                                                const std::string& sessionToken) {
    static constexpr const char* kNames[] = {"PlayTime", "MaxDepth", "MaxDepth_Hard", "Rebirth",
                                             "WatchAds"};
    const auto check = IntArgument(arguments, kCheckValueKey);
    if (!check) return FunctionAnswer(kArgsError);
    // Checked before the statistics are read, so altered arguments are answered as a check value
    // error even when a number is also out of range.
    if (*check != FunctionCheckValue(sessionToken, name, arguments))
        return FunctionAnswer(kCheckValueError);
    std::vector<std::pair<const char*, int64_t>> values;
    // All five names must be present. With "PlayTime" 120 and the others -1, only PlayTime is
    // written; if one is missing or above 2147483647, nothing is, because the writes wait until
    // the loop has ended.
    for (const char* statistic : kNames) {
        const auto value = IntArgument(arguments, statistic);
        if (!value || *value < -1 || *value > std::numeric_limits<int32_t>::max())
            return FunctionAnswer(kArgsError);
        // -1: the client has no value of it.
        if (*value >= 0) values.emplace_back(statistic, *value);
    }
    for (const auto& [statistic, value] : values)
        storage_.PutStatistic(caller.owner, statistic, value);
    return FunctionAnswer(kFunctionSuccess);
}

BackendReply BackendHandler::WriteEvent(const BackendRequest& request, int64_t utcTicks) {
    BackendReply refusal;
    const auto caller = CallerOf(request, utcTicks, refusal);
    if (!caller) return refusal;
    if (auto refused = RefuseOtherEntity(request.fields, *caller, false)) return *refused;
    const auto name = TextField(request.fields, "eventName", 1, kMaxEventName);
    if (!name) return Invalid("eventName");
    auto body = request.fields.find("body");
    if (body == request.fields.end() || !body->is_object()) return Invalid("body");
    // The limit applies to the compact text that is stored, not to the bytes received: {"a": 1}
    // counts as 7 bytes, since the space is dropped.
    std::string text = body->dump();
    if (text.size() > kMaxEventBody) return Invalid("body");
    // The backend's clock stamps the event, never the client's.
    storage_.AppendEvent(caller->owner, *name, text, utcTicks);
    return BackendReply{};
}

}  // namespace platform
