// The boards: the operators list them in the title data "leaderboards" (statistic, reset
// period, whether it is a time-attack board, the event it belongs to) with the marker account
// that stands last on every time-attack board; the score functions keep each player's best
// value; the reads answer the top or the entries around one player.
#include <algorithm>
#include <limits>
#include <utility>

#include "platform/backend/BackendFields.h"
#include "platform/backend/BackendHandler.h"
#include "platform/backend/FunctionCheck.h"

namespace platform {

using namespace backend_fields;

namespace {

constexpr int64_t kTicksPerDay = 864000000000LL;
constexpr int kMaxBoardEntries = 100;

struct BoardRule {
    std::string statistic;
    // Days between resets (00:00 UTC; weekly boards reset on Mondays); 0: never.
    int64_t resetDays = 0;
    bool timeAttack = false;
    int64_t eventId = -1;
};

struct Boards {
    std::string marker;
    std::vector<BoardRule> rules;
};

// The title's boards; a missing or malformed document gives none.
Boards ReadBoards(IBackendStorage& storage, const std::string& titleId) {
    Boards boards;
    const auto data = storage.TitleData(titleId, {"leaderboards"});
    auto it = data.find("leaderboards");
    if (it == data.end()) return boards;
    const nlohmann::json doc = nlohmann::json::parse(it->second, nullptr, false);
    if (!doc.is_object()) return boards;
    if (auto marker = TextField(doc, "markerPlayerId", 1, 64)) boards.marker = *marker;
    auto list = doc.find("boards");
    if (list == doc.end() || !list->is_array()) return boards;
    for (const auto& entry : *list) {
        if (!entry.is_object()) continue;
        auto statistic = TextField(entry, "statistic", 1, BackendHandler::kMaxKey);
        auto reset = TextField(entry, "reset", 1, 16);
        if (!statistic || !reset) continue;
        BoardRule rule;
        rule.statistic = *statistic;
        rule.resetDays = *reset == "daily" ? 1 : *reset == "weekly" ? 7 : 0;
        if (auto ta = entry.find("timeAttack"); ta != entry.end() && ta->is_boolean())
            rule.timeAttack = ta->get<bool>();
        if (auto ev = entry.find("eventId"); ev != entry.end() && ev->is_number_integer())
            rule.eventId = ev->get<int64_t>();
        boards.rules.push_back(std::move(rule));
    }
    return boards;
}

const BoardRule* FindRule(const Boards& boards, const std::string& statistic) {
    for (const BoardRule& rule : boards.rules)
        if (rule.statistic == statistic) return &rule;
    return nullptr;
}

// The count of resets so far: a new version is an empty board. Tick 0 was a Monday.
int64_t Version(const BoardRule& rule, int64_t utcTicks) {
    return rule.resetDays > 0 ? utcTicks / (kTicksPerDay * rule.resetDays) : 0;
}

// One row of a board reply. Built member by member, in key order, from the row it takes over: a
// top 100 makes a hundred of these per read.
nlohmann::json Entry(BackendBoardEntry&& entry, long long position) {
    nlohmann::json out(nlohmann::json::value_t::object);
    auto& members = out.get_ref<nlohmann::json::object_t&>();
    members.emplace_hint(members.end(), "displayName", std::move(entry.displayName));
    members.emplace_hint(members.end(), "playerId", std::move(entry.playerId));
    members.emplace_hint(members.end(), "position", position);
    members.emplace_hint(members.end(), "statValue", entry.value);
    return out;
}

}  // namespace

BackendReply BackendHandler::Leaderboard(const BackendRequest& request, int64_t utcTicks) {
    BackendReply refusal;
    const auto caller = CallerOf(request, utcTicks, refusal);
    if (!caller) return refusal;
    const auto statistic = TextField(request.fields, "statisticName", 1, kMaxKey);
    if (!statistic) return Invalid("statisticName");
    auto max = request.fields.find("maxResultsCount");
    if (max == request.fields.end() || !max->is_number_integer() || max->get<int64_t>() < 1 ||
        max->get<int64_t>() > kMaxBoardEntries)
        return Invalid("maxResultsCount");
    const int count = static_cast<int>(max->get<int64_t>());
    const Boards boards = ReadBoards(storage_, caller->session.titleId);
    const BoardRule* rule = FindRule(boards, *statistic);
    if (!rule) return BackendReply::Fail(BackendErrors::kInvalidRequest, "no such board");
    const int64_t version = Version(*rule, utcTicks);
    const std::string& title = caller->session.titleId;
    const bool withMarker = rule->timeAttack && !boards.marker.empty();

    BackendReply reply;
    reply.body["version"] = version;
    reply.body["nextReset"] = rule->resetDays > 0
                                  ? nlohmann::json((version + 1) * kTicksPerDay * rule->resetDays)
                                  : nlohmann::json(nullptr);
    nlohmann::json list = nlohmann::json::array();
    list.get_ref<nlohmann::json::array_t&>().reserve(static_cast<std::size_t>(count) + 1);
    if (request.op == BackendOp::GetLeaderboard) {
        auto top = storage_.BoardTop(title, *statistic, version, count);
        long long position = 0;
        for (auto& entry : top)
            if (entry.playerId != boards.marker)
                list.push_back(Entry(std::move(entry), position++));
        if (withMarker && static_cast<int>(list.size()) < count)
            list.push_back(Entry({boards.marker, "", 0}, position));
    } else {
        // Around one player: the caller, unless the request names another (the marker).
        std::string player = caller->account.playerId;
        if (request.fields.contains("playerId")) {
            const auto named = TextField(request.fields, "playerId", 1, 64);
            if (!named) return Invalid("playerId");
            player = *named;
        }
        const long long ranked = storage_.BoardCount(title, *statistic, version);
        const auto own = player == boards.marker && withMarker
                             ? std::nullopt
                             : storage_.BoardPosition(title, *statistic, version, player);
        // Unranked players and the marker stand after every ranked one, with 0.
        const long long position = own ? own->second : ranked;
        const long long first = std::max<long long>(0, position - (count - 1) / 2);
        auto top = storage_.BoardTop(title, *statistic, version,
                                     static_cast<int>(std::min<long long>(first + count, ranked)));
        for (long long i = first;
             i < static_cast<long long>(top.size()) && static_cast<int>(list.size()) < count; ++i)
            list.push_back(Entry(std::move(top[static_cast<std::size_t>(i)]), i));
        if (!own && static_cast<int>(list.size()) < count)
            list.push_back(Entry(
                {player,
                 player == caller->account.playerId ? caller->account.displayName : std::string(),
                 0},
                ranked));
    }
    reply.body["leaderboard"] = std::move(list);
    return reply;
}

nlohmann::json BackendHandler::UpdateScore(const Caller& caller, const std::string& name,
                                           const nlohmann::json& arguments,
                                           const std::string& sessionToken, int64_t utcTicks,
                                           bool timeAttack) {
    const auto check = IntArgument(arguments, kCheckValueKey);
    const auto score = IntArgument(arguments, "Score");
    const auto key = IntArgument(arguments, timeAttack ? "GameModeType" : "EventId");
    if (!check || !score || !key) return FunctionAnswer(kArgsError);
    if (*check != FunctionCheckValue(sessionToken, name, arguments))
        return FunctionAnswer(kCheckValueError);
    if (*score < 0 || *score > std::numeric_limits<int32_t>::max())
        return FunctionAnswer(kScoreInvalidError);
    const Boards boards = ReadBoards(storage_, caller.session.titleId);
    std::vector<const BoardRule*> targets;
    if (timeAttack) {
        // Hard (2) has a board of its own; the other modes share one.
        if (*key < 0 || *key > 4) return FunctionAnswer(kGameModeTypeError);
        const char* statistic = *key == 2 ? "Time_Attack_Depth_Hard" : "Time_Attack_Depth";
        if (const BoardRule* rule = FindRule(boards, statistic)) targets.push_back(rule);
    } else {
        for (const BoardRule& rule : boards.rules)
            if (rule.eventId == *key) targets.push_back(&rule);
    }
    if (targets.empty()) return FunctionAnswer(timeAttack ? kGameModeTypeError : kEventIdInvalid);
    for (const BoardRule* rule : targets)
        storage_.PutBestValue(caller.session.titleId, rule->statistic, Version(*rule, utcTicks),
                              caller.account.playerId, *score);
    return FunctionAnswer(kFunctionSuccess);
}

}  // namespace platform
