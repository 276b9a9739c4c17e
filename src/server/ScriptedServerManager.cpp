/*
 * Plays the backend from a script, without any network call. Every request first goes through
 * Answer, which counts it and hands out the next scripted code, or 0 when none is left; the
 * recorded values and the fetched clock change only on 0. Login joins the scripted profile with
 * the save, creating an account id there when it has none. The server clock has to be set,
 * directly or by a successful fetch, before it can be read, and then runs on with the engine's
 * unscaled time.
 */
#include "server/ScriptedServerManager.h"

#include <string>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "save/SaveManager.h"
#include "save/UserData.h"

namespace solvane {

namespace {

// A new custom login id: 12 characters of upper-case letters and digits from the shared seeded
// generator, so that a seeded headless run makes the same account every time.
std::string NewCustomId() {
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string id;
    // sizeof also counts the closing zero byte, so the subtraction passes 36, the number of usable
    // characters.
    for (int i = 0; i < 12; ++i)
        id += kChars[engine::Random::Shared().Range(0, static_cast<int32_t>(sizeof(kChars) - 1))];
    return id;
}

// The account's player id: a stable function of the custom id that does not reveal it.
std::string PlayerIdOf(const std::string& customId) {
    // Mixes in each byte by xor and then multiplies, with unsigned overflow wrapping at 64 bits.
    // Changing a constant or the order of the two steps would give every existing custom id
    // another player id.
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : customId) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string id = "P";
    // Takes four bits at a time from the top, at shifts 60, 56 and so on down to 0. That makes 16
    // digits with leading zeros kept, so an id always has 17 characters.
    for (int shift = 60; shift >= 0; shift -= 4) id += kHex[(hash >> shift) & 0xF];
    return id;
}

}  // namespace

// Replaces what is left of the earlier script for this operation instead of adding to it; an empty
// list brings back the constant 0. The call count is not touched.
void ScriptedServerManager::Script(Op op, std::vector<int32_t> codes) {
    scripts_[Index(op)] = std::deque<int32_t>(codes.begin(), codes.end());
}

// After Script(Op::Login, {5, 0}) the first login gets 5, the second 0, and later ones 0 as well.
// The code is taken before the delay, so overlapping calls receive codes in the order they enter,
// not the order they finish.
engine::Task<int32_t> ScriptedServerManager::Answer(Op op) {
    ++calls_[Index(op)];
    int32_t code = 0;
    if (auto& script = scripts_[Index(op)]; !script.empty()) {
        code = script.front();
        script.pop_front();
    }
    if (delayFrames > 0) co_await engine::Tasks::DelayFrame(delayFrames);
    co_return code;
}

// Stores the time together with the engine's clock reading; serverTimeNow needs both from the same
// moment to work out how much time has passed.
void ScriptedServerManager::SetServerTimeNow(DateTime now) {
    fetched_ = true;
    fetchedTime_ = now;
    fetchedAtUnscaled_ = engine::Time::unscaledTimeAsDouble();
}

DateTime ScriptedServerManager::serverTimeNow() const {
    if (!fetched_) {
        engine::Log::Error("ServerTime が取得できていない");
        return DateTime::MinValue;
    }
    // Set to 12:00:00 at an engine time of 10.0, the clock reads 12:00:15.5 when the engine time
    // is 25.5.
    const double since = engine::Time::unscaledTimeAsDouble() - fetchedAtUnscaled_;
    return fetchedTime_ + TimeSpan::FromSeconds(since);
}

DateTime ScriptedServerManager::UtcNow() const {
    const DateTime local = serverTimeNow();
    // Without a fetched time the MinValue goes out as it is, with no offset taken from it.
    // Otherwise 09:00 with an offset of nine hours becomes 00:00 UTC.
    if (!fetched_) return local;
    return DateTime::SpecifyKind(local - utcOffset, DateTimeKind::Utc);
}

engine::Task<int32_t> ScriptedServerManager::FetchServerTimeAsync() {
    const int32_t code = co_await Answer(Op::ServerTime);
    // Each successful fetch sets the clock back to scriptedTime, however long it has been running.
    // While debugTime_ is set the clock is left alone, yet the call still reports 0.
    if (code == 0 && !debugTime_) SetServerTimeNow(scriptedTime);
    co_return code;
}

engine::Task<std::pair<int32_t, LoginPayload>> ScriptedServerManager::LoginAsync(
    bool hasCustomLoginValidation) {
    const int32_t code = co_await Answer(Op::Login);
    // A failed login also ends an earlier session, unlike LoginDeviceIdAsync, which leaves the
    // state as it was.
    if (code != 0) {
        loggedIn_ = false;
        co_return std::pair<int32_t, LoginPayload>{code, {}};
    }
    // Works on a copy, so the new-account mark and the derived id do not stick to the profile for
    // later logins.
    LoginPayload payload = profile;
    if (SaveManager* save = Mgr::SaveOrNull()) {
        UserData& user = save->user();
        // An empty userId means the save has no account yet. The new id is saved at once, so the
        // next login finds it, is not marked as newly created and derives the same player id.
        if (user.userId.empty()) {
            user.userId = NewCustomId();
            user.Save(false);
            payload.newlyCreated = true;
        }
        // A player id set in the profile wins over the derived one.
        if (payload.playerId.empty()) payload.playerId = PlayerIdOf(user.userId);
    }
    loggedIn_ = true;
    // With custom validation the flag is left untouched, so a successful login alone does not set
    // it.
    if (!hasCustomLoginValidation) isValidLogin = true;
    co_return std::pair<int32_t, LoginPayload>{code, payload};
}

engine::Task<int32_t> ScriptedServerManager::LoginDeviceIdAsync() {
    const int32_t code = co_await Answer(Op::LoginDevice);
    if (code == 0) loggedIn_ = true;
    co_return code;
}

engine::Task<int32_t> ScriptedServerManager::LinkDeviceIdAsync() {
    co_return co_await Answer(Op::LinkDevice);
}

void ScriptedServerManager::ForgetCredentials() {
    ServerManager::ForgetCredentials();
    loggedIn_ = false;
}

engine::Task<int32_t> ScriptedServerManager::SetLanguageAsync(std::string lang) {
    const int32_t code = co_await Answer(Op::SetLanguage);
    if (code == 0) lastLanguage = std::move(lang);
    co_return code;
}

engine::Task<int32_t> ScriptedServerManager::UpdateUserNameAsync(std::string name) {
    const int32_t code = co_await Answer(Op::UpdateUserName);
    if (code == 0) lastUserName = std::move(name);
    co_return code;
}

engine::Task<std::pair<int32_t, VersionTitleData>> ScriptedServerManager::GetTitleDataVersion() {
    const int32_t code = co_await Answer(Op::TitleDataVersion);
    if (code != 0) co_return std::pair<int32_t, VersionTitleData>{code, {}};
    // A scripted version comes first and bypasses the data file. Otherwise the file's fields
    // override the installed version one by one, so a file with just "required" keeps that
    // version.
    if (titleVersion) co_return std::pair<int32_t, VersionTitleData>{0, *titleVersion};
    VersionTitleData data{engine::Application::version(), false};
    if (engine::JsonPtr doc = engine::Assets::TryLoadData("server/TitleDataVersion")) {
        // A field of the wrong type reads as missing: the installed version, not required.
        if (doc->is_object()) {
            if (auto v = doc->find("version"); v != doc->end() && v->is_string())
                data.version = v->get<std::string>();
            if (auto r = doc->find("required"); r != doc->end() && r->is_boolean())
                data.required = r->get<bool>();
        }
    }
    co_return std::pair<int32_t, VersionTitleData>{0, data};
}

engine::Task<TitleDataResult> ScriptedServerManager::GetTitleDataAsync() {
    const int32_t code = co_await Answer(Op::TitleData);
    if (code != 0) {
        TitleDataResult failed;
        failed.code = TarvoServerCode::From(code);
        co_return failed;
    }
    TitleDataResult result = titleData;
    // The overall code is success even if single keys carry scripted failures, so callers have to
    // look at each key's own code too.
    result.code = TarvoServerCode::Success();
    // Keys the script gives no code of were read well.
    auto ok = [](auto& entry) {
        if (entry.code == TarvoServerCode::None()) entry.code = TarvoServerCode::Success();
    };
    // A key added to the title data needs its own call here, or its code would stay None when the
    // script sets none.
    ok(result.event);
    ok(result.shop);
    ok(result.specialLoginBonus);
    ok(result.limitedBoss);
    ok(result.campaign);
    ok(result.seasonalShop);
    ok(result.seasonalMission);
    co_return result;
}

engine::Task<std::pair<TarvoServerCode, std::string>> ScriptedServerManager::SendStatisticsAsync(
    std::map<std::string, int32_t> statistics) {
    const int32_t code = co_await Answer(Op::Statistics);
    // Kept exactly as passed in, without the name table or the -1 filling of the backend manager.
    // A failed call leaves the previous record in place.
    if (code == 0) lastStatistics = std::move(statistics);
    co_return std::pair<TarvoServerCode, std::string>{TarvoServerCode::From(code), {}};
}

}  // namespace solvane
