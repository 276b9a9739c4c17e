// The player-data calls every backend client shares: they are built on the user-data read and
// write of the client in use.
#include <cctype>
#include <charconv>

#include "foundation/Mgr.h"
#include "masterdata/GameConfig.h"
#include "server/ServerManager.h"

namespace solvane {

namespace {

// Answered after a read that itself succeeded, so a caller can tell an absent key from a failed
// call.
constexpr int32_t kStoreNotFound = 1221;
constexpr int32_t kExpressionParseFailure = 1284;
const std::string kLastRestoreKey = "lastRestoreTicks";

// Empty text counts as blank, since the loop then finds nothing to refuse. The unsigned char keeps
// std::isspace defined for bytes above 127.
bool Blank(const std::string& text) {
    for (unsigned char c : text)
        if (!std::isspace(c)) return false;
    return true;
}

}  // namespace

engine::Task<std::pair<int32_t, std::optional<UserDataAnswer>>> ServerManager::GetSaveDataAsync() {
    // The braced key list lives only until this statement ends; the named task is what stays alive
    // across the await.
    engine::Task<std::pair<int32_t, std::optional<UserDataAnswer>>> read =
        GetUserDataAsync({"one", "play", "cached", "user", "config", "version"});
    co_return co_await read;
}

engine::Task<std::pair<int32_t, std::optional<std::string>>> ServerManager::GetDebugDataAsync() {
    using Result = std::pair<int32_t, std::optional<std::string>>;
    engine::Task<std::pair<int32_t, std::optional<UserDataAnswer>>> read =
        GetUserDataAsync({"debug"});
    const auto [error, answer] = co_await read;
    if (error != 0) co_return Result{error, std::nullopt};
    // An absent answer and an absent key both fall through to 1221, while a key holding empty text
    // still gives 0 with that text.
    if (answer)
        if (auto it = answer->find("debug"); it != answer->end()) co_return Result{0, it->second};
    co_return Result{kStoreNotFound, std::nullopt};
}

engine::Task<std::pair<int32_t, std::optional<DateTime>>> ServerManager::FetchLastRestoreDate() {
    using Result = std::pair<int32_t, std::optional<DateTime>>;
    engine::Task<std::pair<int32_t, std::optional<UserDataAnswer>>> read =
        GetUserDataAsync({kLastRestoreKey});
    const auto [error, answer] = co_await read;
    if (error != 0) co_return Result{error, std::nullopt};
    // Points into `answer`, which outlives it in this coroutine. It stays null when either the
    // answer or the key is absent.
    const std::string* text = nullptr;
    if (answer)
        if (auto it = answer->find(kLastRestoreKey); it != answer->end()) text = &it->second;
    // Never restored: the smallest date, which every one-day test passes.
    if (!text || Blank(*text)) co_return Result{0, DateTime::MinValue};
    int64_t ticks = 0;
    const char* end = text->data() + text->size();
    const auto parsed = std::from_chars(text->data(), end, ticks);
    // The whole text has to be one decimal number: "12x" parses as 12 but stops at the x, so it
    // gives 1284, as do "+5" and a leading space. The range test comes before a DateTime is built
    // from the ticks.
    if (parsed.ec != std::errc() || parsed.ptr != end || ticks < DateTime::MinValue.Ticks() ||
        ticks > DateTime::MaxValue.Ticks())
        co_return Result{kExpressionParseFailure, std::nullopt};
    co_return Result{0, DateTime(ticks)};
}

engine::Task<int32_t> ServerManager::TransferLastRestoreDate(DateTime now) {
    // Decimal ticks with nothing around them, the form FetchLastRestoreDate parses back.
    engine::Task<int32_t> write =
        UpdateUserDataAsync({{kLastRestoreKey, std::to_string(now.Ticks())}});
    co_return co_await write;
}

void ServerManager::WriteAdsEvent(AdsType adsType) {
    // The inner pair makes the body an object, {"AdsType": n}. Forget drops the task's result, so
    // the caller sees no error code.
    WritePlayerEvent("show_ads", {{"AdsType", static_cast<int32_t>(adsType)}}).Forget();
}

void ServerManager::WriteRebirthEvent() {
    // An explicit empty object, because a default-constructed json would be null.
    WritePlayerEvent("rebirth", nlohmann::json::object()).Forget();
}

void ServerManager::WriteBuyShopEvent(int32_t shopId) {
    WritePlayerEvent("purchase_item", {{"ShopId", shopId}}).Forget();
}

void ServerManager::WriteErrorEvent(const std::string& message) {
    WritePlayerEvent("error", {{"msg", message}}).Forget();
}

engine::Task<std::pair<int32_t, std::optional<std::vector<LeaderboardEntry>>>>
ServerManager::GetRankingTotalNum(GameModeType type) {
    const GameConfig* config = Mgr::ConfigOrNull();
    // Without a config the release marker is used. The chosen id has to be filled in beforehand:
    // AroundPlayer takes an empty one as the logged-in player.
    const std::string& marker =
        config && config->development ? rankingBottomIdForTestServer : rankingBottomId;
    engine::Task<std::pair<int32_t, std::optional<std::vector<LeaderboardEntry>>>> read =
        AroundPlayer(GetTimeAttackName(type), marker);
    co_return co_await read;
}

}  // namespace solvane
