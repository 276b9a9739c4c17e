/*
 * Answers backend requests by checking their JSON fields, working on the storage and building a
 * JSON reply or an error. `Handle` takes the players' requests and `HandleOperator` the
 * operators'; both run their work through `InTransaction`, so an error reply undoes the storage
 * changes made before it. A login hands out a session token, which later player requests present
 * and `SessionOf` resolves to a player and a title. File transfers go in order: initiate opens
 * one-time addresses, a PUT fills each, and finalize turns the filled uploads into files. The
 * current time comes in as `utcTicks` with each call.
 */
#include "platform/backend/BackendHandler.h"

#include <optional>
#include <vector>

#include "platform/Crypto.h"
#include "platform/backend/BackendFields.h"

namespace platform {

using namespace backend_fields;

// Looks the name up by the enum's number, so `kNames` must keep exactly the order of `BackendOp`.
// The bound comes from `HttpGet` being the last value: it is 26, so the count is 27. A new
// operation goes before `HttpGet` in the enum and at the same position here.
std::string_view BackendOpName(BackendOp op) {
    static constexpr std::string_view kNames[] = {
        "LoginWithCustomId",
        "LoginWithAndroidDeviceId",
        "LoginWithIOSDeviceId",
        "LinkAndroidDeviceId",
        "LinkIOSDeviceId",
        "UnlinkAndroidDeviceId",
        "UnlinkIOSDeviceId",
        "GetServerTime",
        "GetTitleData",
        "GetTitleNews",
        "GetUserData",
        "UpdateUserData",
        "UpdateDisplayName",
        "SetProfileLanguage",
        "WritePlayerEvent",
        "GetLeaderboard",
        "GetLeaderboardAroundPlayer",
        "GetCatalogItems",
        "GetUserInventory",
        "UnlockContainerItem",
        "ExecuteCloudFunction",
        "InitiateFileUploads",
        "FinalizeFileUploads",
        "AbortFileUploads",
        "GetFiles",
        "HttpPut",
        "HttpGet",
    };
    const int i = static_cast<int>(op);
    // A number cast from outside the enum would index past the table, so it gets a fixed name.
    if (i < 0 || i >= kBackendOpCount) return "Unknown";
    return kNames[i];
}

// The random source makes player ids, session tokens and transfer addresses alike, so its bytes
// must be unpredictable. It is expected to return as many bytes as it is asked for, since the
// length checks on player ids and addresses count on that.
BackendHandler::BackendHandler(IBackendStorage& storage, RandomSource randomBytes)
    : storage_(storage), random_(std::move(randomBytes)) {}

// Hashes with SHA-256 and writes the result as upper-case hexadecimal. Session tokens, custom ids,
// device ids and transfer addresses all pass through here before they reach the storage, both when
// stored and when looked up. Equal input gives an equal digest, which is what makes the lookups
// work; changing the form would leave the stored entries unfindable.
std::string BackendHandler::TokenDigest(const std::string& token) {
    return Hex(Crypto::Sha256(token));
}

// 8 random bytes become 16 hexadecimal digits, the exact length the operators' requests demand of
// a `playerId`.
std::string BackendHandler::NewHexId() {
    return Hex(random_(8));
}

// Runs `run` between `Begin` and `Commit` and turns exceptions into a `kServiceFault` reply. The
// outcome hangs on the reply: an `ok` one commits, an error rolls back. A method may therefore
// return a failure after it has already written, without undoing anything itself.
template <class F>
BackendReply BackendHandler::InTransaction(F&& run) {
    // `Begin` has a try of its own because a failure here leaves no transaction to roll back.
    try {
        storage_.Begin();
    } catch (const std::exception& e) {
        return BackendReply::Fail(BackendErrors::kServiceFault, e.what());
    }
    try {
        BackendReply reply = run();
        // The commit comes before the reply is returned, so a player is told of success only once
        // the commit has gone through. An exception from `Commit` ends in the handler below and
        // becomes a fault reply.
        if (reply.ok())
            storage_.Commit();
        else
            storage_.Rollback();
        return reply;
    } catch (const std::exception& e) {
        // A second exception from `Rollback` is swallowed, so the reply carries the text of the
        // first one, the cause.
        try {
            storage_.Rollback();
        } catch (const std::exception&) {
            // The store is gone already; the reply says so.
        }
        return BackendReply::Fail(BackendErrors::kServiceFault, e.what());
    }
}

// Fields that are no JSON object are refused before a transaction is opened; the readers further
// down call `find` by name and count on an object.
BackendReply BackendHandler::Handle(const BackendRequest& request, int64_t utcTicks) {
    if (!request.fields.is_object()) return Invalid("fields");
    return InTransaction([&] { return Run(request, utcTicks); });
}

// Works as `Handle` does, but looks at no session token. Establishing that the request comes from
// an operator is up to the calling code.
BackendReply BackendHandler::HandleOperator(OperatorOp op, const nlohmann::json& fields,
                                            int64_t utcTicks) {
    if (!fields.is_object()) return Invalid("fields");
    return InTransaction([&] { return RunOperator(op, fields, utcTicks); });
}

// Resolves the request's token to its session, or to none when the token is missing, unknown or
// expired. Callers answer none with `kNotAuthenticated`. The age counts from the login and is not
// renewed by use.
std::optional<BackendSession> BackendHandler::SessionOf(const BackendRequest& request,
                                                        int64_t utcTicks) {
    // An oversized token is turned away before it costs a hash or a lookup. Issued tokens are 64
    // characters long, well inside the bound.
    if (request.sessionToken.empty() || request.sessionToken.size() > 256) return std::nullopt;
    auto session = storage_.FindSession(TokenDigest(request.sessionToken));
    // A lifetime of 0 or less switches expiry off. With a session created at 1000 and a lifetime
    // of 500, time 1500 still passes and 1501 does not. A time before 1000, as after a clock set
    // back, is refused as well.
    if (session && sessionLifetimeTicks > 0 &&
        (utcTicks < session->createdUtcTicks ||
         utcTicks - session->createdUtcTicks > sessionLifetimeTicks))
        return std::nullopt;
    return session;
}

// Picks the method for the operation, inside the transaction opened by `Handle`. Session checks
// are left to the methods, since logins, the server time and the two transfer operations work
// without one.
BackendReply BackendHandler::Run(const BackendRequest& request, int64_t utcTicks) {
    switch (request.op) {
        case BackendOp::LoginWithCustomId:
            return LoginCustom(request.fields, utcTicks);
        // Both platforms share one method, and the operation is not passed on, so a device id
        // finds the same account whichever of the two requests brings it.
        case BackendOp::LoginWithAndroidDeviceId:
        case BackendOp::LoginWithIOSDeviceId:
            return LoginDevice(request.fields, utcTicks);
        case BackendOp::LinkAndroidDeviceId:
        case BackendOp::LinkIOSDeviceId:
            return Link(request, true, utcTicks);
        case BackendOp::UnlinkAndroidDeviceId:
        case BackendOp::UnlinkIOSDeviceId:
            return Link(request, false, utcTicks);
        // Needs no session, so a client can ask for the time before it logs in.
        case BackendOp::GetServerTime: {
            BackendReply reply;
            reply.body["time"] = utcTicks;
            return reply;
        }
        case BackendOp::GetTitleData:
            return GetTitleData(request, utcTicks);
        case BackendOp::GetCatalogItems:
            return Catalog(request, utcTicks);
        case BackendOp::GetUserInventory:
            return Inventory(request, utcTicks);
        case BackendOp::UnlockContainerItem:
            return Unlock(request, utcTicks);
        case BackendOp::GetTitleNews:
            return News(request, utcTicks);
        case BackendOp::InitiateFileUploads:
        case BackendOp::FinalizeFileUploads:
        case BackendOp::AbortFileUploads:
        case BackendOp::GetFiles:
            return FileRequest(request, utcTicks);
        case BackendOp::HttpPut:
            return HttpPut(request);
        case BackendOp::HttpGet:
            return HttpGet(request);
        case BackendOp::GetUserData:
            return GetUserData(request, utcTicks);
        case BackendOp::UpdateUserData:
            return UpdateUserData(request, utcTicks);
        case BackendOp::ExecuteCloudFunction:
            return CloudFunction(request, utcTicks);
        case BackendOp::WritePlayerEvent:
            return WriteEvent(request, utcTicks);
        case BackendOp::GetLeaderboard:
        case BackendOp::GetLeaderboardAroundPlayer:
            return Leaderboard(request, utcTicks);
        // Operations without a case above end here with an error that names them, not with an
        // empty success.
        default:
            return BackendReply::Fail(
                BackendErrors::kOperationNotAvailable,
                std::string(BackendOpName(request.op)) + " is not served by this backend");
    }
}

// Finishes every kind of login: makes a new session for the account and builds the reply. Earlier
// sessions of the same player are left in place unless they have run out.
BackendReply BackendHandler::LoggedIn(const BackendAccount& account, const std::string& titleId,
                                      bool created, int64_t utcTicks) {
    // 32 random bytes give a token of 64 hexadecimal digits. The plain token goes out in the reply
    // only; the storage gets its digest, so a lost token cannot be read back and the player has to
    // log in again.
    const std::string token = Hex(random_(32));
    // Each login also clears the sessions that have run out, so the table holds live ones only.
    if (sessionLifetimeTicks > 0) storage_.DeleteSessionsBefore(utcTicks - sessionLifetimeTicks);
    storage_.StoreSession(TokenDigest(token), BackendSession{account.playerId, titleId, utcTicks},
                          utcTicks);
    BackendReply reply;
    reply.body["playerId"] = account.playerId;
    reply.body["entityId"] = account.entityId;
    reply.body["entityType"] = "title_player_account";
    reply.body["sessionToken"] = token;
    reply.body["newlyCreated"] = created;
    reply.body["profile"] = {{"displayName", account.displayName}};
    return reply;
}

// Tries three ways in turn: the account that owns the custom id, then a one-time login id, then a
// new account if the request allows one. The order matters: the one-time id is used up by the
// lookup, so it is tried only when no account owns the id.
BackendReply BackendHandler::LoginCustom(const nlohmann::json& fields, int64_t utcTicks) {
    const auto titleId = TextField(fields, "titleId", 1, kMaxTitleId);
    if (!titleId) return Invalid("titleId");
    const auto customId = TextField(fields, "customId", 1, kMaxCustomId);
    if (!customId) return Invalid("customId");
    // A missing `createAccount` reads as false, while one of another type is refused. Leaving it
    // out therefore never creates an account.
    const auto create = BoolField(fields, "createAccount");
    if (!create) return Invalid("createAccount");
    // Custom ids are credentials: the store keeps their digests only.
    const std::string idDigest = TokenDigest(*customId);
    if (auto found = storage_.FindAccountByCustomId(*titleId, idDigest))
        return LoggedIn(*found, *titleId, false, utcTicks);
    // A login id handed out by a confirmed backup key logs in once.
    if (auto player = storage_.TakeLoginId(*titleId, idDigest))
        if (auto found = storage_.FindAccount(*titleId, *player))
            return LoggedIn(*found, *titleId, false, utcTicks);
    // This error reply also rolls the transaction back, along with whatever the steps above
    // changed in it.
    if (!*create)
        return BackendReply::Fail(BackendErrors::kAccountNotFound, "no account has this id");
    // A taken player id is drawn again; 64 random bits make a second draw all but unheard of.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Player id and entity id are two separate draws, and both are drawn anew on each attempt.
        // The display name starts empty.
        BackendAccount account{NewHexId(), NewHexId(), ""};
        if (storage_.CreateAccount(*titleId, account, idDigest))
            return LoggedIn(account, *titleId, true, utcTicks);
    }
    return BackendReply::Fail(BackendErrors::kServiceFault, "no free player id");
}

// The device counterpart of `LoginCustom`: it finds the account linked to the device, or makes one
// and links it.
BackendReply BackendHandler::LoginDevice(const nlohmann::json& fields, int64_t utcTicks) {
    const auto titleId = TextField(fields, "titleId", 1, kMaxTitleId);
    if (!titleId) return Invalid("titleId");
    const auto deviceId = TextField(fields, "deviceId", 1, kMaxDeviceId);
    if (!deviceId) return Invalid("deviceId");
    const auto create = BoolField(fields, "createAccount");
    if (!create) return Invalid("createAccount");
    // The digest takes the place of the device id from here on. `Link` forms it the same way, so a
    // device linked there is found here.
    const std::string device = TokenDigest(*deviceId);
    if (auto found = storage_.FindAccountByDevice(*titleId, device))
        return LoggedIn(*found, *titleId, false, utcTicks);
    if (!*create)
        return BackendReply::Fail(BackendErrors::kAccountNotFound, "no account has this device");
    // As with custom ids, `CreateAccount` returning false means another draw, up to four in all.
    // The `device:` prefix holds characters no hexadecimal digest has, so the placeholder can
    // never equal the digest of a custom id that someone sends.
    for (int attempt = 0; attempt < 4; ++attempt) {
        BackendAccount account{NewHexId(), NewHexId(), ""};
        // A device-made account has no custom id: a random one nobody knows stands in.
        if (storage_.CreateAccount(*titleId, account, "device:" + Hex(random_(16)))) {
            // Links in the same transaction as the creation. Without the link the next login from
            // this device would not find the account.
            storage_.LinkDevice(*titleId, device, account.playerId);
            return LoggedIn(account, *titleId, true, utcTicks);
        }
    }
    return BackendReply::Fail(BackendErrors::kServiceFault, "no free player id");
}

// Links the device to the caller's account when `link` is true and unlinks it otherwise. Repeating
// a request is harmless: linking a device that is already the caller's, or unlinking one nobody
// owns, changes nothing and succeeds.
BackendReply BackendHandler::Link(const BackendRequest& request, bool link, int64_t utcTicks) {
    const auto session = SessionOf(request, utcTicks);
    if (!session) return BackendReply::Fail(BackendErrors::kNotAuthenticated, "not logged in");
    const auto deviceId = TextField(request.fields, "deviceId", 1, kMaxDeviceId);
    if (!deviceId) return Invalid("deviceId");
    const std::string device = TokenDigest(*deviceId);
    const auto owner = storage_.DeviceOwner(session->titleId, device);
    // Checked for both directions, so a player can neither take over nor unlink a device that
    // belongs to another account.
    if (owner && *owner != session->playerId)
        return BackendReply::Fail(BackendErrors::kDeviceLinkedElsewhere,
                                  "the device is linked to another account");
    if (link && !owner)
        storage_.LinkDevice(session->titleId, device, session->playerId);
    else if (!link && owner)
        storage_.UnlinkDevice(session->titleId, device);
    return BackendReply{};
}

// Returns the title's values for the requested keys, for the title the session was opened in. The
// request has no say in the title.
BackendReply BackendHandler::GetTitleData(const BackendRequest& request, int64_t utcTicks) {
    const auto session = SessionOf(request, utcTicks);
    if (!session) return BackendReply::Fail(BackendErrors::kNotAuthenticated, "not logged in");
    auto keys = request.fields.find("keys");
    if (keys == request.fields.end() || !keys->is_array() || keys->size() > kMaxKeys)
        return Invalid("keys");
    std::vector<std::string> wanted;
    // One bad key refuses the whole request, so the client never gets a partial answer without
    // knowing why.
    for (const auto& key : *keys) {
        if (!key.is_string() || key.get_ref<const std::string&>().empty() ||
            key.get_ref<const std::string&>().size() > kMaxKey)
            return Invalid("keys");
        wanted.push_back(key.get<std::string>());
    }
    BackendReply reply;
    // Set up front so that the reply has a `data` object even when no key yields a value.
    reply.body["data"] = nlohmann::json::object();
    for (auto& [key, value] : storage_.TitleData(session->titleId, wanted))
        reply.body["data"][key] = value;
    return reply;
}

namespace {

// The file names of a file request: 1 to kMaxFileNames distinct names of 1 to kMaxFileName bytes.
std::optional<std::vector<std::string>> FileNamesField(const nlohmann::json& fields) {
    // An empty list is refused like a missing one. The bound on the count also keeps the pairwise
    // search for duplicates below short.
    auto names = fields.find("fileNames");
    if (names == fields.end() || !names->is_array() || names->empty() ||
        names->size() > BackendHandler::kMaxFileNames)
        return std::nullopt;
    std::vector<std::string> out;
    for (const auto& name : *names) {
        if (!name.is_string()) return std::nullopt;
        const auto& text = name.get_ref<const std::string&>();
        if (text.empty() || text.size() > BackendHandler::kMaxFileName) return std::nullopt;
        // A repeated name would make an initiate open two addresses for the same file, so the list
        // is refused as a whole.
        for (const auto& seen : out)
            if (seen == text) return std::nullopt;
        out.push_back(text);
    }
    return out;
}

}  // namespace

// Goes a step further than `SessionOf`: it also loads the account and builds the owner key. When
// it returns none, `refusal` holds the reply to send; otherwise `refusal` is left untouched.
std::optional<BackendHandler::Caller> BackendHandler::CallerOf(const BackendRequest& request,
                                                               int64_t utcTicks,
                                                               BackendReply& refusal) {
    const auto session = SessionOf(request, utcTicks);
    if (!session) {
        refusal = BackendReply::Fail(BackendErrors::kNotAuthenticated, "not logged in");
        return std::nullopt;
    }
    auto account = storage_.FindAccount(session->titleId, session->playerId);
    if (!account) {
        refusal = BackendReply::Fail(BackendErrors::kAccountNotFound, "no such account");
        return std::nullopt;
    }
    // The owner key joins title and player, for example `T1/0123456789ABCDEF`, so equal player ids
    // in two titles stay apart. `SetUserData` builds the same form by hand, and the two must
    // agree. It is built before the account is moved from on the next line.
    std::string owner = session->titleId + "/" + account->playerId;
    return Caller{*session, std::move(*account), std::move(owner)};
}

// Returns the refusal, so none means the request may go on. With `required` false a missing entity
// is let through, but one that is present is still checked.
std::optional<BackendReply> BackendHandler::RefuseOtherEntity(const nlohmann::json& fields,
                                                              const Caller& caller, bool required) {
    // A request names an entity, and the only one it may name is its caller's own.
    auto entity = fields.find("entity");
    if (entity == fields.end() && !required) return std::nullopt;
    if (entity == fields.end() || !entity->is_object()) return Invalid("entity");
    const auto entityId = TextField(*entity, "id", 1, 64);
    const auto entityType = TextField(*entity, "type", 1, 64);
    if (!entityId || !entityType) return Invalid("entity");
    // Compares with the entity id, which is a different value from the player id. The type is the
    // same text that `LoggedIn` sends to the client.
    if (*entityId != caller.account.entityId || *entityType != "title_player_account")
        return BackendReply::Fail(BackendErrors::kNotAuthorized,
                                  "a player reaches only its own entity");
    return std::nullopt;
}

// Serves the four file operations, which share the checks on the caller and the entity. Each file
// is kept under the caller's owner key, so its name needs to be distinct only within one player's
// files.
BackendReply BackendHandler::FileRequest(const BackendRequest& request, int64_t utcTicks) {
    BackendReply refusal;
    const auto caller = CallerOf(request, utcTicks, refusal);
    if (!caller) return refusal;
    if (auto refused = RefuseOtherEntity(request.fields, *caller, true)) return *refused;
    const std::string& owner = caller->owner;

    BackendReply reply;
    // Handled ahead of the others because it takes no `fileNames`. Every listing makes a fresh
    // download address for each file and stores only its digest, so a client that has used up an
    // address lists again to get another.
    if (request.op == BackendOp::GetFiles) {
        reply.body["files"] = nlohmann::json::array();
        for (const std::string& name : storage_.FileNames(owner)) {
            const std::string address = Hex(random_(32));
            storage_.OpenDownload(TokenDigest(address), owner, name);
            reply.body["files"].push_back(
                {{"fileName", name}, {"downloadUrl", std::string(kDownloadPrefix) + address}});
        }
        return reply;
    }
    const auto names = FileNamesField(request.fields);
    if (!names) return Invalid("fileNames");
    switch (request.op) {
        case BackendOp::InitiateFileUploads:
            reply.body["uploadDetails"] = nlohmann::json::array();
            for (const std::string& name : *names) {
                // 32 random bytes make the 64 digits that `AddressField` demands when the PUT
                // comes back with this address.
                const std::string address = Hex(random_(32));
                storage_.OpenUpload(owner, name, TokenDigest(address));
                reply.body["uploadDetails"].push_back(
                    {{"fileName", name}, {"uploadUrl", std::string(kUploadPrefix) + address}});
            }
            return reply;
        case BackendOp::AbortFileUploads:
            for (const std::string& name : *names) storage_.CloseUpload(owner, name);
            return reply;
        // Only `FinalizeFileUploads` gets here, since `Run` sends four operations to this method
        // and the other three are handled above.
        default: {
            // All named files change together or none does: every one must be filled first.
            std::vector<std::string> bytes;
            for (const std::string& name : *names) {
                auto filled = storage_.FilledUpload(owner, name);
                if (!filled)
                    return BackendReply::Fail(BackendErrors::kUploadNotFilled,
                                              "no uploaded bytes for " + name);
                bytes.push_back(std::move(*filled));
            }
            // `bytes` was filled in the order of `names`, so index `i` means the same file in
            // both. Each upload is closed once its bytes are stored, so finalizing the same name
            // again needs a new initiate.
            for (std::size_t i = 0; i < names->size(); ++i) {
                storage_.StoreFile(owner, (*names)[i], bytes[i]);
                storage_.CloseUpload(owner, (*names)[i]);
            }
            return reply;
        }
    }
}

namespace {

// The one-time address part after `prefix`: 64 hexadecimal digits.
std::optional<std::string> AddressField(const nlohmann::json& fields, std::string_view prefix) {
    const auto url = TextField(fields, "url", 1, BackendHandler::kMaxAddress);
    // An address shorter than the prefix compares as unequal, so `substr` below never starts
    // beyond the end of the text.
    if (!url || url->compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    std::string address = url->substr(prefix.size());
    // `kHexDigits` holds upper-case letters only, so an address rewritten in lower case is
    // refused. Its digest would differ from the stored one in any case.
    if (address.size() != 64 || address.find_first_not_of(kHexDigits) != std::string::npos)
        return std::nullopt;
    return address;
}

}  // namespace

// Puts bytes into an upload opened by an initiate. No session is asked for: the address itself
// stands for the owner and the file name. The bytes do not become a file until the finalize.
BackendReply BackendHandler::HttpPut(const BackendRequest& request) {
    const auto address = AddressField(request.fields, kUploadPrefix);
    if (!address)
        return BackendReply::Fail(BackendErrors::kTransferAddressUnknown,
                                  "not an upload address of this backend");
    // The minimum of 0 lets an empty file through.
    const auto data = TextField(request.fields, "data", 0, kMaxFileBytes);
    if (!data) return Invalid("data");
    if (!storage_.FillUpload(TokenDigest(*address), *data))
        return BackendReply::Fail(BackendErrors::kTransferAddressUnknown,
                                  "the upload address is unknown or used");
    return BackendReply{};
}

BackendReply BackendHandler::HttpGet(const BackendRequest& request) {
    const auto address = AddressField(request.fields, kDownloadPrefix);
    if (!address)
        return BackendReply::Fail(BackendErrors::kTransferAddressUnknown,
                                  "not a download address of this backend");
    // Taking the address and reading the file share one transaction, so when the file turns out to
    // be gone, the error reply rolls back the taking too. An address nobody knows and a file that
    // is gone get the same error.
    const auto target = storage_.TakeDownload(TokenDigest(*address));
    auto bytes = target ? storage_.File(target->first, target->second) : std::nullopt;
    if (!bytes)
        return BackendReply::Fail(BackendErrors::kTransferAddressUnknown,
                                  "the download address is unknown or used");
    BackendReply reply;
    reply.body["data"] = std::move(*bytes);
    return reply;
}

// --- items and news ---

namespace {

BackendReply NotLoggedIn() {
    return BackendReply::Fail(BackendErrors::kNotAuthenticated, "not logged in");
}

// Reads a whole number, or none when it is missing or of another type. A JSON value written as
// `5.0` is a floating-point number to the library and is refused.
std::optional<int64_t> IntField(const nlohmann::json& fields, const char* name) {
    auto it = fields.find(name);
    if (it == fields.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int64_t>();
}

}  // namespace

BackendReply BackendHandler::Catalog(const BackendRequest& request, int64_t utcTicks) {
    const auto session = SessionOf(request, utcTicks);
    if (!session) return NotLoggedIn();
    BackendReply reply;
    reply.body["catalog"] = nlohmann::json::array();
    for (const BackendCatalogItem& item : storage_.CatalogItems(session->titleId)) {
        nlohmann::json entry = {{"itemId", item.itemId},
                                {"itemClass", item.itemClass},
                                {"displayName", item.displayName},
                                {"description", item.description}};
        // The key is left out when an item has no custom data, so the client can tell that apart
        // from an empty text.
        if (item.customData) entry["customData"] = *item.customData;
        reply.body["catalog"].push_back(std::move(entry));
    }
    return reply;
}

BackendReply BackendHandler::Inventory(const BackendRequest& request, int64_t utcTicks) {
    const auto session = SessionOf(request, utcTicks);
    if (!session) return NotLoggedIn();
    BackendReply reply;
    reply.body["inventory"] = nlohmann::json::array();
    for (const BackendInventoryItem& item :
         storage_.Inventory(session->titleId, session->playerId, utcTicks)) {
        nlohmann::json entry = {{"itemId", item.itemId},
                                {"itemInstanceId", item.instanceId},
                                {"itemClass", item.itemClass}};
        // An item without an expiry has no `expiration` key; there is no special number for it.
        if (item.expiresUtcTicks) entry["expiration"] = *item.expiresUtcTicks;
        reply.body["inventory"].push_back(std::move(entry));
    }
    return reply;
}

// Uses up one instance of the container item and reports which one. The list of granted items in
// the reply is always empty: nothing is added to the inventory here.
BackendReply BackendHandler::Unlock(const BackendRequest& request, int64_t utcTicks) {
    const auto session = SessionOf(request, utcTicks);
    if (!session) return NotLoggedIn();
    const auto itemId = TextField(request.fields, "containerItemId", 1, kMaxItemId);
    if (!itemId) return Invalid("containerItemId");
    // The oldest instance the player holds of the item is the one opened.
    for (const BackendInventoryItem& item :
         storage_.Inventory(session->titleId, session->playerId, utcTicks)) {
        // The first match wins, so which instance is opened rests on the order in which the
        // storage lists the inventory.
        if (item.itemId != *itemId) continue;
        // When the instance cannot be removed, the search stops and the answer is `kItemNotHeld`;
        // no other instance is tried in its place.
        if (!storage_.RemoveItem(session->titleId, session->playerId, item.instanceId)) break;
        BackendReply reply;
        reply.body["unlockedItemInstanceId"] = item.instanceId;
        reply.body["grantedItems"] = nlohmann::json::array();
        return reply;
    }
    return BackendReply::Fail(BackendErrors::kItemNotHeld, "the player holds no such item");
}

BackendReply BackendHandler::News(const BackendRequest& request, int64_t utcTicks) {
    const auto session = SessionOf(request, utcTicks);
    if (!session) return NotLoggedIn();
    int count = kDefaultNewsCount;
    // The default holds only when `count` is absent. A `count` of null, 0 or above the maximum is
    // refused, not adjusted. The range check also comes before the cast, so the 64-bit value fits
    // an `int`.
    if (request.fields.contains("count")) {
        const auto wanted = IntField(request.fields, "count");
        if (!wanted || *wanted < 1 || *wanted > kMaxNewsCount) return Invalid("count");
        count = static_cast<int>(*wanted);
    }
    BackendReply reply;
    reply.body["news"] = nlohmann::json::array();
    for (const BackendNewsItem& item : storage_.News(session->titleId, count))
        reply.body["news"].push_back({{"newsId", item.newsId},
                                      {"title", item.title},
                                      {"body", item.body},
                                      {"timestamp", item.postedUtcTicks}});
    return reply;
}

// --- the operators' requests ---

std::optional<BackendHandler::OperatorOp> BackendHandler::OperatorOpNamed(std::string_view name) {
    // Names must match exactly, upper and lower case included. A new `OperatorOp` needs a line
    // here and a case in `RunOperator`.
    if (name == "SetTitleData") return OperatorOp::SetTitleData;
    if (name == "SetCatalogItems") return OperatorOp::SetCatalogItems;
    if (name == "GrantItem") return OperatorOp::GrantItem;
    if (name == "PutNews") return OperatorOp::PutNews;
    if (name == "SetUserData") return OperatorOp::SetUserData;
    return std::nullopt;
}

// Carries out one operator request inside the transaction of `HandleOperator`. Unlike a player's
// request it has no session to take the title from, so every operation must name its `titleId`.
BackendReply BackendHandler::RunOperator(OperatorOp op, const nlohmann::json& fields,
                                         int64_t utcTicks) {
    const auto titleId = TextField(fields, "titleId", 1, kMaxTitleId);
    if (!titleId) return Invalid("titleId");
    BackendReply reply;
    switch (op) {
        case OperatorOp::SetTitleData: {
            const auto key = TextField(fields, "key", 1, kMaxKey);
            if (!key) return Invalid("key");
            const auto value = TextField(fields, "value", 0, kMaxFileBytes);
            if (!value) return Invalid("value");
            storage_.PutTitleData(*titleId, *key, *value);
            return reply;
        }
        case OperatorOp::SetCatalogItems: {
            auto items = fields.find("items");
            if (items == fields.end() || !items->is_array() || items->size() > kMaxCatalogItems)
                return Invalid("items");
            // Every entry is checked before the first is stored.
            std::vector<BackendCatalogItem> entries;
            for (const auto& item : *items) {
                if (!item.is_object()) return Invalid("items");
                const auto id = TextField(item, "itemId", 1, kMaxItemId);
                const auto itemClass = TextField(item, "itemClass", 1, kMaxItemId);
                const auto name = TextField(item, "displayName", 0, kMaxText);
                const auto description = TextField(item, "description", 0, kMaxText);
                // A name or description may be missing and then becomes an empty text, but one
                // that is present with a wrong type or length refuses the request. The reader
                // returns none in both cases, which is why `contains` is asked as well.
                if (!id || !itemClass || (item.contains("displayName") && !name) ||
                    (item.contains("description") && !description))
                    return Invalid("items");
                BackendCatalogItem entry{*id, *itemClass, name.value_or(""),
                                         description.value_or(""), std::nullopt};
                if (item.contains("customData")) {
                    const auto custom = TextField(item, "customData", 0, kMaxText);
                    if (!custom) return Invalid("items");
                    entry.customData = *custom;
                }
                entries.push_back(std::move(entry));
            }
            // Stores only the listed entries. Nothing here removes catalog items that the request
            // leaves out, and an empty list changes nothing.
            for (const BackendCatalogItem& entry : entries)
                storage_.PutCatalogItem(*titleId, entry);
            return reply;
        }
        case OperatorOp::GrantItem: {
            const auto playerId = TextField(fields, "playerId", 16, 16);
            // The account must exist in this very title, so a mistyped id is refused and leaves no
            // item behind for a player who does not exist.
            if (!playerId || !storage_.FindAccount(*titleId, *playerId)) return Invalid("playerId");
            const auto itemId = TextField(fields, "itemId", 1, kMaxItemId);
            if (!itemId) return Invalid("itemId");
            // Only items in the title's catalog can be granted. The item class is copied from the
            // catalog entry, so the request cannot give a different one.
            std::optional<BackendCatalogItem> found;
            for (BackendCatalogItem& item : storage_.CatalogItems(*titleId))
                if (item.itemId == *itemId) found = std::move(item);
            if (!found) return Invalid("itemId");
            BackendInventoryItem item{Hex(random_(8)), *itemId, found->itemClass, utcTicks,
                                      std::nullopt};
            // Without `expiration` the item is granted with no expiry. The value is an absolute
            // time in the same ticks as `utcTicks`, not a duration.
            if (fields.contains("expiration")) {
                const auto expires = IntField(fields, "expiration");
                if (!expires) return Invalid("expiration");
                item.expiresUtcTicks = *expires;
            }
            storage_.GrantItem(*titleId, *playerId, item);
            reply.body["itemInstanceId"] = item.instanceId;
            return reply;
        }
        case OperatorOp::PutNews: {
            const auto newsId = TextField(fields, "newsId", 0, kMaxItemId);
            const auto title = TextField(fields, "title", 0, kMaxText);
            const auto body = TextField(fields, "body", 0, kMaxText);
            const auto posted = IntField(fields, "timestamp");
            // All four fields must be present, though the texts may be empty. Whichever is at
            // fault, the error names `news` and not the single field.
            if (!newsId || !title || !body || !posted) return Invalid("news");
            storage_.PutNews(*titleId, {*newsId, *title, *body, *posted});
            return reply;
        }
        case OperatorOp::SetUserData: {
            // Any key, those players may not write among them (the developer switches).
            const auto playerId = TextField(fields, "playerId", 16, 16);
            if (!playerId || !storage_.FindAccount(*titleId, *playerId)) return Invalid("playerId");
            const auto key = TextField(fields, "key", 1, kMaxKey);
            if (!key) return Invalid("key");
            const auto value = TextField(fields, "value", 0, kMaxUserValue);
            if (!value) return Invalid("value");
            // The same `title/player` key that `CallerOf` builds for a player's own requests.
            storage_.PutUserData(*titleId + "/" + *playerId, *key, *value);
            return reply;
        }
    }
    // Each case above returns, so only a number outside the enum gets this far.
    return BackendReply::Fail(BackendErrors::kOperationNotAvailable, "unknown operator request");
}

}  // namespace platform
