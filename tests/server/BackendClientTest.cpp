// The working backend client over the embedded backend: the call pattern, the result codes, the
// server time, the login and the title data with its records.
#include <gtest/gtest.h>

#include <memory>

#include "common/game/TempSaveFolder.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/TaskScheduler.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "masterdata/GameConfig.h"
#include "platform/backend/EmbeddedBackend.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "save/UserData.h"
#include "server/BackendServerManager.h"
#include "server/ServerFrames.h"
#include "server/TarvoServerFunctionResult.h"

namespace solvane {
namespace {

using platform::BackendOp;
using platform::BackendReply;
namespace Errors = platform::BackendErrors;

// A hostile backend: every login finds an account; `body` is what it answers.
class FoundEverywhere : public platform::IBackendClient {
public:
    explicit FoundEverywhere(nlohmann::json reply) : body(std::move(reply)) {}
    // Queues the answer instead of calling done here, so the caller gets its reply from a later
    // Update. The body is copied at send time and the reply's code keeps its BackendReply default,
    // so whatever JSON the test supplies arrives as an answered request.
    void Send(platform::BackendRequest request, platform::BackendCallback done) override {
        ops.push_back(request.op);
        BackendReply r;
        r.body = body;
        pending.push_back([done, r] { done(r); });
    }
    void Update() override {
        // The queue is emptied before any callback runs. A callback may send the next request,
        // which pushes to pending; looping over pending itself would then invalidate the
        // iteration. Requests sent from a callback wait for the next Update.
        auto due = std::move(pending);
        pending.clear();
        for (auto& f : due) f();
    }
    bool reachable() const override { return true; }
    nlohmann::json body;
    std::vector<BackendOp> ops;
    std::vector<std::function<void()>> pending;
};

// Builds a server over an embedded backend for each test, with its own save folder and config.
// Requests make progress only while frames run, so a test either uses Await or calls Frame itself.
class BackendClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        config_.development = true;
        config_.DebugBackendTitleId = "dev-title";
        // Mgr receives plain pointers to the fixture's config and save, so both must be registered
        // before the server is built and must outlive its use of them.
        Mgr::SetConfig(&config_);
        save_ = std::make_unique<SaveManager>();
        Mgr::SetSave(save_.get());
        save_->OnGameStart();
        auto backend = std::make_unique<platform::EmbeddedBackend>(backendFolder());
        // The raw pointer is taken before ownership moves to the server. Use does not refresh it,
        // so backend_ must not be touched after a test swaps in another client.
        backend_ = backend.get();
        Use(std::move(backend));
    }
    void TearDown() override {
        // Order matters: scheduled work is dropped while the server and save still exist, the
        // server goes before the save, and Mgr's pointer is cleared before the save it points to
        // is destroyed.
        engine::TaskScheduler::Reset();
        server_.reset();
        Mgr::SetSave(nullptr);
        save_.reset();
        // With an error_code, remove_all reports a failed delete through ec instead of throwing
        // out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(backendFolder(), ec);
    }
    // The suffix extends the folder's name, so this is a sibling of the save folder and not a
    // child. That is why TearDown removes it separately.
    std::filesystem::path backendFolder() const { return folder_.path().string() + "-backend"; }
    // Replaces the whole server, not just its client, so login state and fetched time start
    // afresh. The new server is constructed before the old one is destroyed.
    void Use(std::unique_ptr<platform::IBackendClient> client) {
        server_ = std::make_unique<BackendServerManager>(std::move(client), "DEVICE");
        server_->Setup();
    }
    void Frame(double dt = 1.0 / 60) { testing::ServerFrame(*server_, dt); }
    // Runs frames until the task has its result, within a budget of 20 unless the test passes
    // more. A chain of several requests needs a larger budget, since each reply takes at least a
    // frame.
    template <class T>
    T Await(engine::Task<T> task, int frames = 20) {
        return testing::AwaitFrames(std::move(task), frames, [this] { Frame(); });
    }
    UserData& user() { return save_->user(); }
    std::vector<std::string> Log() const { return backend_->requestLog(); }

    testing::TempSaveFolder folder_{"solvane-backend-client-"};
    GameConfig config_;
    std::unique_ptr<SaveManager> save_;
    platform::EmbeddedBackend* backend_ = nullptr;
    std::unique_ptr<BackendServerManager> server_;
};

TEST(TarvoServerCodeTest, CodesShareNamesAndFunctionRepliesReadAsCodes) {
    EXPECT_EQ(TarvoServerCode::From(0), TarvoServerCode::Success());
    // Compares addresses, not text: two codes with the same number must refer to one shared name
    // string.
    EXPECT_EQ(&TarvoServerCode::From(1001).name(), &TarvoServerCode::From(1001).name());
    EXPECT_EQ(TarvoServerCode::From(1001).name(), "AccountNotFound");
    EXPECT_EQ(TarvoServerCode::TarvoReturnCodeJsonError().ToVerboseString(),
              "TarvoReturnCodeJsonError(100013)");
    struct Case {
        const char* reply;  // none: no result object
        int32_t code;
        const char* message;
    };
    // A known number passes through with its message. A missing number gives 100013 but keeps the
    // message; an unknown number or one sent as a string gives 1039; a reply that is no object, or
    // none at all, gives 100021. A message that is not a string is dropped without affecting the
    // code.
    const Case cases[] = {
        {R"({"tarvoReturnCode": 100032, "messageValue": "key"})", 100032, "key"},
        {R"({"tarvoReturnCode": 0})", 0, ""},
        {R"({"messageValue": "text"})", 100013, "text"},
        {R"({"tarvoReturnCode": 99999})", 1039, ""},
        {R"({"tarvoReturnCode": 0, "messageValue": 5})", 0, ""},
        {R"({"tarvoReturnCode": "0"})", 1039, ""},
        {R"([1])", 100021, ""},
        {nullptr, 100021, ""},
    };
    for (const Case& c : cases) {
        const nlohmann::json reply = c.reply ? nlohmann::json::parse(c.reply) : nlohmann::json();
        // The absent case passes a null pointer, not a pointer to JSON null, so it covers a reply
        // that has no result at all.
        const auto result = TarvoServerFunctionResult::ToTarvoResult(c.reply ? &reply : nullptr);
        // The fallback text is needed because streaming a null char pointer is undefined.
        EXPECT_EQ(result.returnCode.value(), c.code) << (c.reply ? c.reply : "none");
        EXPECT_EQ(result.message, c.message) << (c.reply ? c.reply : "none");
    }
    EXPECT_EQ(TarvoServerCode::From(100032).name(), "BackupKeyInvalid");
}

TEST_F(BackendClientTest, RetryStartsUntilSuccessOrTheLimit) {
    // With 2 failures, starts 1 and 2 return 7 and start 3 succeeds. With 5, all three allowed
    // starts fail and the last code, 7, comes back. Both cases therefore count exactly 3 starts.
    for (int failures : {2, 5}) {
        int starts = 0;
        auto op = [&starts, failures]() -> engine::Task<TarvoServerCode> {
            ++starts;
            co_return starts > failures ? TarvoServerCode::Success() : TarvoServerCode::From(7);
        };
        const TarvoServerCode code = Await(ServerUtils::RetryUntilSuccessAsync(op, 3));
        EXPECT_EQ(starts, 3);
        EXPECT_EQ(code.value(), failures == 2 ? 0 : 7);
    }
}

TEST_F(BackendClientTest, ARequestNeverAnsweredKeepsItsCallerWaiting) {
    backend_->neverAnswer.insert(BackendOp::GetServerTime);
    std::optional<int32_t> got;
    // Takes the task and the output as parameters and captures nothing: parameters live in the
    // coroutine frame, while captures would live in the lambda object. The output is a reference,
    // so got is declared before runner and outlives it.
    auto run = [](engine::Task<int32_t> t, std::optional<int32_t>& o) -> engine::Task<> {
        o = co_await t;
    };
    engine::Task<> runner = run(server_->FetchServerTimeAsync(), got);
    // 1000 frames of 1/60 s are about 16.7 simulated seconds, during which no timeout may complete
    // the call.
    for (int i = 0; i < 1000; ++i) Frame();
    EXPECT_FALSE(got);
    EXPECT_EQ(Log(), std::vector<std::string>{"GetServerTime -> never"});
}

TEST_F(BackendClientTest, TheServerTimeRunsOnWithUnscaledFramesInTheDevicesZone) {
    // Nine hours of offset keep UTC and device time apart, so mixing up the two would show in the
    // checks below.
    engine::Clock::SetFixedOffsetMinutes(9 * 60, "JST");
    engine::Clock::SetFixedUtcTicks(DateTime(2024, 6, 2, 12, 0, 0).Ticks());
    EXPECT_FALSE(server_->IsNetworkReachedAndLoggedIn());
    // Starts as Monday so that the write is visible: the call returns false, yet still sets day to
    // Sunday.
    DayOfWeek day = DayOfWeek::Monday;
    EXPECT_FALSE(server_->TryGetServerTimeDayOfWeek(day));
    EXPECT_EQ(day, DayOfWeek::Sunday);
    ASSERT_EQ(Await(server_->FetchServerTimeAsync()), 0);
    // The frame that resumed the caller counted already.
    const int64_t before = static_cast<int64_t>(server_->elapsedTimeFromServerTimeFetched() *
                                                TimeSpan::TicksPerSecond);
    for (int i = 0; i < 90; ++i) Frame(1.0 / 30);
    // Allows under a millisecond of difference, because summing 1/30 as a double and truncating to
    // ticks is not exact.
    const auto near = [](DateTime a, DateTime b) {
        return std::llabs(a.Ticks() - b.Ticks()) < TimeSpan::TicksPerMillisecond;
    };
    // 90 frames of 1/30 s add 3 s to the fetched 12:00:00. Subtracting before removes what had
    // accumulated during Await.
    EXPECT_TRUE(near(server_->UtcNow().AddTicks(-before), DateTime(2024, 6, 2, 12, 0, 3)));
    EXPECT_TRUE(near(server_->serverTimeNow().AddTicks(-before), DateTime(2024, 6, 2, 21, 0, 3)));
    // Unlike serverTimeNow, serverTime stays at the fetched instant and does not advance with
    // frames.
    EXPECT_EQ(server_->serverTime(), DateTime(2024, 6, 2, 21, 0, 0));
    // 16:00 UTC on Sunday is 01:00 on Monday on the device.
    engine::Clock::SetFixedUtcTicks(DateTime(2024, 6, 2, 16, 0, 0).Ticks());
    ASSERT_EQ(Await(server_->FetchServerTimeAsync()), 0);
    ASSERT_TRUE(server_->TryGetServerTimeDayOfWeek(day));
    EXPECT_EQ(day, DayOfWeek::Monday);
    EXPECT_TRUE(server_->IsNetworkReachedAndLoggedIn());

    // A paused frame adds one second only.
    const double paused = server_->elapsedTimeFromServerTimeFetched();
    Frame(5.0);
    EXPECT_DOUBLE_EQ(server_->elapsedTimeFromServerTimeFetched() - paused, 1.0);

    // A failed fetch makes the time unknown; a debug time skips every later fetch.
    backend_->FailNext(BackendOp::GetServerTime, 77);
    EXPECT_EQ(Await(server_->FetchServerTimeAsync()), 77);
    EXPECT_FALSE(server_->hasServerTimeFetched());
    EXPECT_FALSE(server_->IsNetworkReachedAndLoggedIn());
    server_->SetDebugServerTime(DateTime(2030, 1, 1, 9, 0, 0));
    backend_->ClearRequestLog();
    EXPECT_EQ(Await(server_->FetchServerTimeAsync()), 0);
    EXPECT_TRUE(Log().empty());
    // A debug time supplies serverTime but does not count as a fetched one.
    EXPECT_FALSE(server_->hasServerTimeFetched());
    EXPECT_EQ(server_->serverTime(), DateTime(2030, 1, 1, 9, 0, 0));
    // The clock override is static, so it would otherwise carry over into later tests in the same
    // process.
    engine::Clock::UseSystem();
}

TEST_F(BackendClientTest, TwentyHoursOfFramesAddUpToTwentyHours) {
    ASSERT_EQ(Await(server_->FetchServerTimeAsync()), 0);
    const double start = server_->elapsedTimeFromServerTimeFetched();
    // 20 h x 3600 s x 60 frames = 4,320,000 frames.
    const int frames = 20 * 3600 * 60;
    for (int i = 0; i < frames; ++i) {
        engine::Time::BeginFrame(1.0 / 60);
        server_->OnFrame();
    }
    // The elapsed time must be summed in double precision. Above 65,536 s neighbouring floats are
    // 1/128 s apart, so adding 1/60 would round to 2/128 and lose about 6% of every frame, far
    // beyond the one second allowed over 72,000.
    EXPECT_NEAR(server_->elapsedTimeFromServerTimeFetched() - start, 20.0 * 3600, 1.0);
}

TEST_F(BackendClientTest, AFirstLoginProbesSavesTheIdThenCreatesAndTheNextLoginIsOneRequest) {
    engine::LogCapture capture;
    auto task = server_->LoginAsync(true);
    std::optional<std::pair<int32_t, LoginPayload>> got;
    auto run = [](engine::Task<std::pair<int32_t, LoginPayload>> t,
                  std::optional<std::pair<int32_t, LoginPayload>>& o) -> engine::Task<> {
        o = co_await t;
    };
    // Frames are driven by hand because the test has to stop between the second request and its
    // reply; Await would run straight through to the result.
    engine::Task<> runner = run(std::move(task), got);
    while (Log().size() < 2) Frame();
    // The creating request has just gone out: the id is saved already, with its backup copy.
    EXPECT_EQ(user().userId.size(), 12u);
    EXPECT_EQ(user().userId.find_first_not_of(Utils::IdentifierChars), std::string::npos);
    EXPECT_TRUE(user().ExistsBackupFile());
    // The frame limit turns a lost reply into a failed assertion instead of an endless loop.
    for (int i = 0; i < 5 && !got; ++i) Frame();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->first, 0);
    EXPECT_TRUE(got->second.newlyCreated);
    // The probe's 1001, AccountNotFound, is the wanted answer: it shows the drawn id is free, and
    // only then does the creating request go out.
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "LoginWithCustomId createAccount=false customId=* infoRequest=* "
                         "titleId=* -> 1001",
                         "LoginWithCustomId createAccount=true customId=* infoRequest=* "
                         "titleId=* -> 0"}));
    EXPECT_EQ(SessionData::Current().backendPlayerId, got->second.playerId);
    EXPECT_FALSE(server_->entityId().empty());
    EXPECT_FALSE(server_->isLoggedIn()) << "the login flow accepts a validated login itself";
    // The id is never logged in the clear.
    for (const auto& line : capture.Lines())
        EXPECT_EQ(line.text.find(user().userId), std::string::npos) << line.text;

    // Cleared so that the count below covers the second login alone. The saved id needs no probe:
    // a single request that may not create finds the account.
    backend_->ClearRequestLog();
    const auto next = Await(server_->LoginAsync(true));
    EXPECT_EQ(next.first, 0);
    EXPECT_EQ(next.second.playerId, got->second.playerId);
    EXPECT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0].rfind("LoginWithCustomId createAccount=false", 0), 0u);
}

TEST_F(BackendClientTest, AnEmptyTitleIdSendsNothing) {
    // Mgr points at this very object, so the change reaches the server without another Setup.
    config_.DebugBackendTitleId.clear();
    const auto first = Await(server_->LoginAsync(true));
    EXPECT_EQ(first.first, 500) << "a first login reports the probe's failure as 500";
    EXPECT_TRUE(user().userId.empty());
    EXPECT_EQ(Await(server_->LoginAsync("", "ABC", true, false)).first, 3001);
    EXPECT_EQ(Await(server_->LoginDeviceIdAsync()), 3001);
    EXPECT_TRUE(Log().empty());
}

TEST_F(BackendClientTest, ABackendFindingEveryIdEndsAfterFiveDrawsAndKeepsNoLogin) {
    auto hostile =
        std::make_unique<FoundEverywhere>(nlohmann::json{{"playerId", "0123456789ABCDEF"},
                                                         {"entityId", "E"},
                                                         {"entityType", "T"},
                                                         {"sessionToken", "tok"}});
    FoundEverywhere* client = hostile.get();
    Use(std::move(hostile));
    // The draws run one after another, each waiting for its own reply, hence the larger frame
    // budget.
    const auto result = Await(server_->LoginAsync(false), 100);
    EXPECT_EQ(result.first, 500);
    EXPECT_EQ(client->ops.size(), static_cast<std::size_t>(BackendServerManager::kMaxIdDraws));
    EXPECT_TRUE(user().userId.empty());
    EXPECT_FALSE(server_->isLoggedIn());
    EXPECT_TRUE(SessionData::Current().backendPlayerId.empty());
    EXPECT_TRUE(server_->entityId().empty());
}

TEST_F(BackendClientTest, AnUnreadableLoginReplyIsAnErrorNotALogin) {
    for (const char* body : {R"({"playerId": 5})", R"({"playerId": "XYZ", "sessionToken": "t"})",
                             R"([1, 2])", R"(null)"}) {
        // A new server for each body keeps login state from one case out of the next. The replies
        // carry no error code, so the rejection has to come from checking the body.
        Use(std::make_unique<FoundEverywhere>(nlohmann::json::parse(body)));
        const auto result = Await(server_->LoginAsync("dev-title", "ABC", false, false));
        EXPECT_EQ(result.first, Errors::kBadReply) << body;
        EXPECT_FALSE(server_->isLoggedIn()) << body;
    }
}

TEST_F(BackendClientTest, TheDeviceLoginNeverCreatesAndTheLinkFindsTheAccountAgain) {
    EXPECT_EQ(Await(server_->LoginDeviceIdAsync()), Errors::kAccountNotFound);
    ASSERT_EQ(Await(server_->LoginAsync(true)).first, 0);
    EXPECT_EQ(Await(server_->LinkDeviceIdAsync()), 0);
    const std::string player = SessionData::Current().backendPlayerId;
    server_->Logout();
    // Cleared along with the logout so that the comparison below passes only if the device login
    // writes the player id again.
    SessionData::Current().backendPlayerId.clear();
    EXPECT_EQ(Await(server_->LoginDeviceIdAsync()), 0);
    EXPECT_EQ(SessionData::Current().backendPlayerId, player);
    for (const std::string& line : Log())
        if (line.rfind("LoginWithAndroidDeviceId", 0) == 0) {
            EXPECT_NE(line.find("createAccount=false"), std::string::npos) << line;
        }
}

class TitleDataTest : public BackendClientTest {
protected:
    void SetUp() override {
        // The base must run first, since it creates the backend that the title data is put into.
        BackendClientTest::SetUp();
        for (const auto& [key, value] : std::map<std::string, std::string>{
                 {"eventData", R"({"events": [{"eventId": 3, "status": 1}]})"},
                 {"shop", R"({"shopItems": [{"shopId": 9, "extra": true}]})"},
                 {"specialLoginBonus", R"({"rows": []})"},
                 {"limitedSecretBoss", R"({"rows": [{"key": "b"}]})"},
                 {"campaign", R"({"events": [{"eventId": 1, "repeatDays": [1, 3]}]})"},
                 {"seasonalShop", R"({"shops": [{"seasonShopIndex": 2, "shopItems": [{}]}]})"},
                 {"seasonalMission", R"({"missions": []})"},
                 {"version", R"({"version": "9.0.0", "required": true})"}})
            backend_->PutTitleData("dev-title", key, value);
        // A fatal failure here makes gtest skip the test body, so the tests below can rely on
        // being logged in.
        ASSERT_EQ(Await(server_->LoginAsync(false)).first, 0);
    }
};

TEST_F(TitleDataTest, EveryKeyReadsIntoItsRecordWithItsDefaults) {
    const TitleDataResult r = Await(server_->GetTitleDataAsync());
    for (const TarvoServerCode& code :
         {r.event.code, r.shop.code, r.specialLoginBonus.code, r.limitedBoss.code, r.campaign.code,
          r.seasonalShop.code, r.seasonalMission.code})
        EXPECT_EQ(code.value(), 0);
    // Asserted, not expected, because the next line dereferences the record.
    ASSERT_TRUE(r.event.data && r.event.data->FindEventData(3));
    EXPECT_EQ(r.event.data->FindEventData(3)->status, ServerEventStatus::InMaintenance);
    EXPECT_TRUE(r.shop.data->Find(9));
    const auto* shop = r.seasonalShop.data->Find(2);
    ASSERT_TRUE(shop && shop->shopItems.size() == 1);
    EXPECT_EQ(shop->eventId, -1);
    EXPECT_EQ(shop->PriceType(), CurrencyType::None);
    // The stored item is an empty object, so each value checked here is the record's own default.
    const auto& item = shop->shopItems[0];
    EXPECT_EQ(item.rewardValue, 1);
    EXPECT_EQ(item.costBase, -1);
    EXPECT_FLOAT_EQ(item.costCoefficient, 2.0f);
    EXPECT_EQ(item.CostCoefficientType(), CoefficientType::None);
    EXPECT_FALSE(r.seasonalShop.data->Find(0));
    EXPECT_FALSE(r.seasonalShop.data->Find(101));
    // The version has its own call and is not part of TitleDataResult.
    const auto version = Await(server_->GetTitleDataVersion());
    EXPECT_EQ(version.first, 0);
    EXPECT_EQ(version.second.version, "9.0.0");
    EXPECT_TRUE(version.second.required);
}

TEST_F(TitleDataTest, AMissingOrBrokenKeyFailsOnlyItsOwnPair) {
    // Three ways to be unreadable: text that is not JSON, JSON whose entry is rejected, and a
    // string where a list belongs. All three end in code 3, while the keys left alone still load.
    backend_->PutTitleData("dev-title", "shop", "not json {");
    backend_->PutTitleData("dev-title", "campaign", R"({"events": [{"repeatDays": [9]}]})");
    backend_->PutTitleData("dev-title", "eventData", R"({"events": "wrong type"})");
    engine::LogCapture capture;
    const TitleDataResult r = Await(server_->GetTitleDataAsync());
    EXPECT_EQ(r.shop.code.value(), 3);
    EXPECT_FALSE(r.shop.data);
    EXPECT_EQ(r.campaign.code.value(), 3);
    EXPECT_EQ(r.event.code.value(), 3);
    EXPECT_EQ(r.seasonalMission.code.value(), 0);
    EXPECT_TRUE(r.seasonalMission.data);
    EXPECT_TRUE(capture.Contains("json パースに失敗しました: not json {"));
}

TEST_F(TitleDataTest, AKeyTheTitleDoesNotDefineIsNamedOnceAndGivesContentNotFound) {
    // Six of the seven keys are defined and campaign is left out. An empty object is enough for a
    // key to read successfully.
    for (const char* key : {"eventData", "shop", "specialLoginBonus", "limitedSecretBoss",
                            "seasonalShop", "seasonalMission"})
        backend_->PutTitleData("other", key, "{}");
    // Moves the session to the other title. SetUp gave dev-title a campaign, so a missing one
    // below shows that the data follows the title logged into.
    ASSERT_EQ(Await(server_->LoginAsync("other", "ANOTHERID", true, false)).first, 0);
    engine::LogCapture capture;
    const TitleDataResult r = Await(server_->GetTitleDataAsync());
    EXPECT_EQ(r.campaign.code.value(), 1134);
    EXPECT_FALSE(r.campaign.data);
    for (const TarvoServerCode& code :
         {r.event.code, r.shop.code, r.specialLoginBonus.code, r.limitedBoss.code,
          r.seasonalShop.code, r.seasonalMission.code})
        EXPECT_EQ(code.value(), 0);
    int named = 0;
    for (const auto& line : capture.Lines())
        if (line.text.find("キーが見つかりません") != std::string::npos) {
            ++named;
            EXPECT_EQ(line.text, "campaign キーが見つかりません");
        }
    EXPECT_EQ(named, 1);
}

TEST_F(TitleDataTest, AFailedRequestGivesItsNumberToAllSevenPairs) {
    // One failed request is enough to affect all seven results, so each pair has to take over the
    // request's code and none may be left looking successful.
    backend_->FailNext(BackendOp::GetTitleData, 4321);
    const TitleDataResult r = Await(server_->GetTitleDataAsync());
    for (const TarvoServerCode& code :
         {r.event.code, r.shop.code, r.specialLoginBonus.code, r.limitedBoss.code, r.campaign.code,
          r.seasonalShop.code, r.seasonalMission.code})
        EXPECT_EQ(code.value(), 4321);
    EXPECT_FALSE(r.seasonalMission.data);
}

}  // namespace
}  // namespace solvane
