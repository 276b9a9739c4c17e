// The score functions and the board reads.
#include "foundation/Mgr.h"
#include "masterdata/GameConfig.h"
#include "platform/backend/FunctionCheck.h"
#include "server/BackendServerManager.h"
#include "server/TarvoServerFunctionResult.h"

namespace solvane {

using platform::BackendOp;
using platform::BackendReply;

namespace {

constexpr int kTopCount = 100;

// The suffix of the score function names, empty when there is no config. SendScore feeds the
// finished name into the check value, so the suffix influences that too.
std::string FunctionKeyOfBuild() {
    const GameConfig* config = Mgr::ConfigOrNull();
    return config ? config->cloudFunctionKey : std::string();
}

// The entries of a board answer; entries that are not whole are left out.
std::vector<LeaderboardEntry> Entries(const nlohmann::json& body) {
    std::vector<LeaderboardEntry> out;
    if (!body.is_object()) return out;
    auto list = body.find("leaderboard");
    if (list == body.end() || !list->is_array()) return out;
    for (const auto& item : *list) {
        if (!item.is_object()) continue;
        auto player = item.find("playerId");
        auto position = item.find("position");
        auto value = item.find("statValue");
        // A whole entry needs a text playerId and integer position and statValue; {"playerId":
        // "A", "position": 0} is skipped for want of a value. Skipped items leave no gap in the
        // list, so a player's rank has to come from entry.position and not from the index.
        if (player == item.end() || !player->is_string() || position == item.end() ||
            !position->is_number_integer() || value == item.end() || !value->is_number_integer())
            continue;
        LeaderboardEntry entry;
        entry.playerId = player->get<std::string>();
        entry.position = static_cast<int32_t>(position->get<int64_t>());
        entry.statValue = value->get<int64_t>();
        // The display name is optional: without a text here the entry is still kept, with the
        // field at its default.
        if (auto name = item.find("displayName"); name != item.end() && name->is_string())
            entry.displayName = name->get<std::string>();
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace

// The common path of both score calls: adds the check value, runs the function without the entity
// and reads its answer. The name must arrive complete with its suffix, as it is used both for the
// check value and for the call.
engine::Task<std::pair<TarvoServerCode, std::string>> BackendServerManager::SendScore(
    std::string name, nlohmann::json arguments) {
    // Evaluated right side first, so the arguments are still without the check key when the value
    // is computed. Arguments must not be changed between here and the call.
    arguments[platform::kCheckValueKey] =
        platform::FunctionCheckValue(sessionToken_, name, arguments);
    engine::Task<std::pair<TarvoServerCode, nlohmann::json>> call =
        RunFunction(name, std::move(arguments), false);
    const auto reply = co_await call;
    // A failed call returns its code, and a success without content returns success; both come
    // with an empty message. Past this point the code is the function's own.
    if (!reply.first.IsSuccess() || reply.second.is_null())
        co_return std::pair<TarvoServerCode, std::string>{reply.first, {}};
    const TarvoServerFunctionResult read = TarvoServerFunctionResult::ToTarvoResult(&reply.second);
    co_return std::pair<TarvoServerCode, std::string>{read.returnCode, read.message};
}

engine::Task<std::pair<TarvoServerCode, std::string>> BackendServerManager::SendScoreTAAsync(
    GameModeType gameModeType, int32_t value) {
    // Each inner pair begins with a text, so the braces build a JSON object and not an array. The
    // mode is cast to its number: mode 1 with a score of 1200 gives {"GameModeType": 1, "Score":
    // 1200}.
    engine::Task<std::pair<TarvoServerCode, std::string>> send =
        SendScore("UpdateTAScore_" + FunctionKeyOfBuild(),
                  {{"GameModeType", static_cast<int32_t>(gameModeType)}, {"Score", value}});
    co_return co_await send;
}

engine::Task<std::pair<TarvoServerCode, std::string>> BackendServerManager::SendScoreEvAsync(
    int32_t eventId, int32_t value) {
    engine::Task<std::pair<TarvoServerCode, std::string>> send = SendScore(
        "UpdateEventScore_" + FunctionKeyOfBuild(), {{"EventId", eventId}, {"Score", value}});
    co_return co_await send;
}

engine::Task<std::pair<int32_t, std::optional<TopRankingResult>>>
BackendServerManager::GetTopRanking(std::string rankingName) {
    using Result = std::pair<int32_t, std::optional<TopRankingResult>>;
    // Asks for the head of the board, from position 0 and at most kTopCount entries.
    nlohmann::json fields = {{"statisticName", std::move(rankingName)},
                             {"startPosition", 0},
                             {"maxResultsCount", kTopCount}};
    engine::Task<BackendReply> call = Call(BackendOp::GetLeaderboard, std::move(fields));
    const BackendReply reply = co_await call;
    if (!reply.ok()) co_return Result{reply.error, std::nullopt};
    TopRankingResult result;
    result.entries = Entries(reply.body);
    // `find` returns end() on a body that is not an object, so no separate test is needed as in
    // Entries. A missing or non-integer field keeps the default of TopRankingResult, and the
    // result still counts as a success with code 0.
    if (auto next = reply.body.find("nextReset");
        next != reply.body.end() && next->is_number_integer())
        result.nextReset = DateTime(next->get<int64_t>(), DateTimeKind::Utc);
    if (auto version = reply.body.find("version");
        version != reply.body.end() && version->is_number_integer())
        result.version = version->get<int64_t>();
    co_return Result{0, std::move(result)};
}

engine::Task<std::pair<int32_t, std::optional<std::vector<LeaderboardEntry>>>>
BackendServerManager::AroundPlayer(std::string rankingName, std::string playerId) {
    using Result = std::pair<int32_t, std::optional<std::vector<LeaderboardEntry>>>;
    // Limits the answer to a single entry. The list can still be empty with code 0, when the body
    // holds no whole entry, so callers must check it before taking the first element.
    nlohmann::json fields = {{"statisticName", std::move(rankingName)}, {"maxResultsCount", 1}};
    // With an empty id the field is left out altogether instead of being sent as an empty text.
    if (!playerId.empty()) fields["playerId"] = std::move(playerId);
    engine::Task<BackendReply> call =
        Call(BackendOp::GetLeaderboardAroundPlayer, std::move(fields));
    const BackendReply reply = co_await call;
    if (!reply.ok()) co_return Result{reply.error, std::nullopt};
    co_return Result{0, Entries(reply.body)};
}

}  // namespace solvane
