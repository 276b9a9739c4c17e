#pragma once
// The backend stand-in until the working client comes: every call answers the next scripted
// result code (0 once the script is used up) after the scripted number of frames, and the
// server time is a scripted moment that runs on with the unscaled clock. Headless runs use it
// as it is, so a start-up is the same on every machine.
#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "server/ServerManager.h"

namespace solvane {

class ScriptedServerManager : public ServerManager {
public:
    enum class Op {
        Login,
        ServerTime,
        LinkDevice,
        LoginDevice,
        SetLanguage,
        UpdateUserName,
        TitleData,
        Statistics,
        TitleDataVersion,
    };
    static constexpr std::size_t kOpCount = 9;

    // The codes the next calls of the operation answer, in order.
    void Script(Op op, std::vector<int32_t> codes);
    int CallCount(Op op) const { return calls_[Index(op)]; }

    // Frames each call waits before it answers (0: it answers at once).
    int delayFrames = 0;
    // The moment the next time fetch gives; it then runs on with the unscaled clock.
    DateTime scriptedTime = DateTime(2026, 1, 5, 9, 0, 0);
    // The moment as UTC is the local moment minus this offset.
    TimeSpan utcOffset = TimeSpan::FromHours(9);
    // What a successful login answers; the player id is made from the custom id when empty.
    LoginPayload profile;
    // What a successful title-data fetch answers.
    TitleDataResult titleData;
    // The title data "version"; unset: the data asset "server/TitleDataVersion" when there is
    // one ({"version": text, "required": bool}), else the installed version, not required.
    std::optional<VersionTitleData> titleVersion;
    // The last statistics sent.
    std::map<std::string, int32_t> lastStatistics;
    std::string lastLanguage;
    std::string lastUserName;

    // Sets the server time as if it had just been fetched.
    void SetServerTimeNow(DateTime now);

    // --- ServerManager ---
    bool hasServerTimeFetched() const override { return fetched_; }
    DateTime serverTime() const override { return fetchedTime_; }
    DateTime serverTimeNow() const override;
    DateTime UtcNow() const override;
    engine::Task<int32_t> FetchServerTimeAsync() override;
    void SetDebugServerTime(DateTime local) override {
        fetchedTime_ = local;
        debugTime_ = true;
    }
    bool isLoggedIn() const override { return loggedIn_ && isValidLogin; }
    std::string deviceId() const override { return "scripted-device"; }
    engine::Task<std::pair<int32_t, LoginPayload>> LoginAsync(
        bool hasCustomLoginValidation) override;
    engine::Task<int32_t> LoginDeviceIdAsync() override;
    engine::Task<int32_t> LinkDeviceIdAsync() override;
    void ForgetCredentials() override;
    engine::Task<int32_t> SetLanguageAsync(std::string lang) override;
    engine::Task<int32_t> UpdateUserNameAsync(std::string name) override;
    engine::Task<std::pair<int32_t, VersionTitleData>> GetTitleDataVersion() override;
    engine::Task<TitleDataResult> GetTitleDataAsync() override;
    engine::Task<std::pair<TarvoServerCode, std::string>> SendStatisticsAsync(
        std::map<std::string, int32_t> statistics) override;

private:
    static std::size_t Index(Op op) { return static_cast<std::size_t>(op); }
    // Counts the call, waits the scripted frames and gives the next code.
    engine::Task<int32_t> Answer(Op op);

    std::array<std::deque<int32_t>, kOpCount> scripts_{};
    std::array<int, kOpCount> calls_{};
    bool fetched_ = false;
    // A hand-set time stays: later fetches keep it.
    bool debugTime_ = false;
    bool loggedIn_ = false;
    DateTime fetchedTime_ = DateTime::MinValue;
    double fetchedAtUnscaled_ = 0;
};

}  // namespace solvane
