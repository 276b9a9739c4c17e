#pragma once
// The game's link to its backend: one request (an operation, its JSON fields and the session
// token of the login that sends it) gets exactly one reply, a JSON body or an error (a number
// and a readable text), delivered on the main thread by `Update`, never inside `Send`. The
// embedded backend (EmbeddedBackend.h) serves it in the game's own process; a hosted one can
// take its place behind the same interface.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

enum class BackendOp : int {
    LoginWithCustomId,
    LoginWithAndroidDeviceId,
    LoginWithIOSDeviceId,
    LinkAndroidDeviceId,
    LinkIOSDeviceId,
    UnlinkAndroidDeviceId,
    UnlinkIOSDeviceId,
    GetServerTime,
    GetTitleData,
    GetTitleNews,
    GetUserData,
    UpdateUserData,
    UpdateDisplayName,
    SetProfileLanguage,
    WritePlayerEvent,
    GetLeaderboard,
    GetLeaderboardAroundPlayer,
    GetCatalogItems,
    GetUserInventory,
    UnlockContainerItem,
    ExecuteCloudFunction,
    InitiateFileUploads,
    FinalizeFileUploads,
    AbortFileUploads,
    GetFiles,
    HttpPut,
    HttpGet,
};
inline constexpr int kBackendOpCount = static_cast<int>(BackendOp::HttpGet) + 1;

// The operation's name in request logs.
std::string_view BackendOpName(BackendOp op);

// Error numbers of the backend. 0 is success; the ones below are the backend's own answers;
// faults of the transport and of the backend's machinery have numbers of their own.
namespace BackendErrors {
inline constexpr int32_t kAccountNotFound = 1001;
inline constexpr int32_t kNotAuthorized = 1089;
inline constexpr int32_t kTitleNotFound = 3001;
inline constexpr int32_t kConnectionError = 200001;
inline constexpr int32_t kServiceFault = 200002;
inline constexpr int32_t kInvalidRequest = 200003;
inline constexpr int32_t kBadReply = 200004;
inline constexpr int32_t kNotAuthenticated = 200005;
inline constexpr int32_t kDeviceLinkedElsewhere = 200006;
inline constexpr int32_t kOperationNotAvailable = 200007;
// A finalize named a file that was not initiated or whose bytes were not PUT.
inline constexpr int32_t kUploadNotFilled = 200008;
// A PUT or GET to an address that is unknown, used already or not this backend's.
inline constexpr int32_t kTransferAddressUnknown = 200009;
// A hosted backend did not answer in time (connect or read).
inline constexpr int32_t kTimedOut = 200020;
// Too many requests from one login or one address; the request was not handled.
inline constexpr int32_t kRateLimited = 200021;
// A request body over the hosted backend's bound; not handled.
inline constexpr int32_t kRequestTooLarge = 200022;
// An unlock named an item the player does not hold (or holds only expired).
inline constexpr int32_t kItemNotHeld = 200023;
}  // namespace BackendErrors

struct BackendRequest {
    BackendOp op = BackendOp::GetServerTime;
    nlohmann::json fields = nlohmann::json::object();
    std::string sessionToken;
};

struct BackendReply {
    // 0: `body` holds the reply; else the error number and `errorText`.
    int32_t error = 0;
    std::string errorText;
    nlohmann::json body = nlohmann::json::object();

    bool ok() const { return error == 0; }
    static BackendReply Fail(int32_t number, std::string text) {
        BackendReply r;
        r.error = number;
        r.errorText = std::move(text);
        r.body = nullptr;
        return r;
    }
};

using BackendCallback = std::function<void(BackendReply)>;

class IBackendClient {
public:
    virtual ~IBackendClient() = default;
    // Hands the request over; `done` runs once, from a later `Update`.
    virtual void Send(BackendRequest request, BackendCallback done) = 0;
    // Delivers the replies that are due; called once per frame on the main thread.
    virtual void Update() = 0;
    // Whether the device reports a way to the backend at all.
    virtual bool reachable() const = 0;
    // Whether a transfer address is this backend's own: the client sends and fetches a
    // player's files nowhere else.
    virtual bool IsOwnAddress(std::string_view url) const {
        (void)url;
        return false;
    }
};

}  // namespace platform
