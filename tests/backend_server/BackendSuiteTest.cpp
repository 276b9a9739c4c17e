// One backend suite, three ways: the embedded backend (SQLite in the process), the hosted backend
// over loopback HTTP on SQLite, and the same on PostgreSQL (beside the test run's cluster).
// Then what only the hosted backend does: the server key, expiring sessions, the bounds.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <thread>

#include "backend_server/HttpBackendServer.h"
#include "backend_server/PostgresCluster.h"
#include "backend_server/PostgresDriver.h"
#include "backend_server/ServerKey.h"
#include "engine/Clock.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/HttpBackendClient.h"
#include "platform/backend/SqlBackendStorage.h"
#include "platform/backend/SqliteDriver.h"

namespace {

using platform::BackendOp;
using platform::BackendReply;
namespace Errors = platform::BackendErrors;

// Runs the same expectations against a backend inside the process and against a real HTTP server
// on two databases. Tests speak to a Harness, whose Ask sends a client operation and pumps the
// client until the reply arrives, while Operate sends an operator's request. HttpHarness runs its
// server on a second thread of the test process, and the fixtures declare the database file before
// the harness so that the file is removed last. The kill tests fork a child process for the
// server, so that SIGKILL ends the server alone and the database can be examined by a fresh one.
enum class Way { Embedded, HttpSqlite, HttpPostgres };

// Makes up a name and creates nothing. The two random numbers keep tests that run at the same time
// from sharing a path.
std::filesystem::path TempPath(const std::string& stem) {
    std::random_device rd;
    return std::filesystem::temp_directory_path() /
           (stem + std::to_string(rd()) + "-" + std::to_string(rd()));
}

// A backend reached one of the three ways, with the operators' requests beside it.
class Harness {
public:
    virtual ~Harness() = default;
    virtual platform::IBackendClient& client() = 0;
    virtual BackendReply Operate(const std::string& op, const nlohmann::json& fields) = 0;

    // Turns the callback interface into a blocking call: it sends, then pumps Update with short
    // sleeps until the callback has filled the optional. After 20 seconds it gives up with a
    // failed reply of error -1, so a lost reply fails the test instead of hanging it.
    BackendReply Ask(BackendOp op, nlohmann::json fields, const std::string& token = "") {
        std::optional<BackendReply> got;
        client().Send({op, std::move(fields), token}, [&](BackendReply r) { got = std::move(r); });
        // Part of the client's contract: a reply is delivered by a later Update and not from
        // within Send, so callers need not expect their callback while they are still sending.
        EXPECT_FALSE(got) << "a reply came inside Send";
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!got && std::chrono::steady_clock::now() < until) {
            client().Update();
            if (!got) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return got ? *got : BackendReply::Fail(-1, "no reply");
    }
};

// The folder is declared before the backend because the backend is constructed from it.
class EmbeddedHarness : public Harness {
public:
    EmbeddedHarness() : folder_(TempPath("solvane-suite-")), backend_(folder_) {}
    ~EmbeddedHarness() override {
        std::error_code ec;
        // This runs before the backend member is destroyed, so files may still be open; POSIX
        // allows removing them. The error code overload keeps a failed removal from throwing out
        // of the destructor.
        std::filesystem::remove_all(folder_, ec);
    }
    platform::IBackendClient& client() override { return backend_; }
    BackendReply Operate(const std::string& op, const nlohmann::json& fields) override {
        return backend_.Operate(op, fields);
    }

private:
    std::filesystem::path folder_;
    platform::EmbeddedBackend backend_;
};

// Shared by the in-process servers and the forked ones. It has 64 characters, the length
// ServerKeyTest expects of a created key.
constexpr const char* kKey = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

class HttpHarness : public Harness {
public:
    HttpHarness(
        std::unique_ptr<platform::ISqlDriver> driver, backend_server::ServerSettings settings,
        std::function<int64_t()> clock = [] { return engine::Clock::UtcNowTicks(); }) {
        // Whatever key the caller's settings held is replaced, so that Operate can count on kKey.
        settings.serverKey = kKey;
        server_ = std::make_unique<backend_server::HttpBackendServer>(
            std::make_unique<platform::SqlBackendStorage>(std::move(driver)), settings,
            std::move(clock));
        std::string error;
        // Binding happens before the thread is started, so a failure can be thrown from here. With
        // the thread already running, unwinding would destroy a joinable std::thread and end the
        // program.
        if (!server_->Bind(error)) throw std::runtime_error(error);
        thread_ = std::thread([this] { server_->Run(); });
        while (!server_->running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The client comes last because its address contains the port, which is known once Bind
        // has succeeded.
        client_ = std::make_unique<platform::HttpBackendClient>(url());
    }
    // The order matters: the client goes first while its server is still there, then Stop lets Run
    // return, and only then can join finish.
    ~HttpHarness() override {
        client_.reset();
        server_->Stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(server_->port()); }
    platform::IBackendClient& client() override { return *client_; }
    BackendReply Operate(const std::string& op, const nlohmann::json& fields) override {
        return OperateWith(kKey, op, fields);
    }
    // Takes the key as a parameter so that a test can present a wrong one; Operate passes the
    // right one.
    BackendReply OperateWith(const std::string& key, const std::string& op,
                             const nlohmann::json& fields) {
        httplib::Client http(url());
        auto r = http.Post(("/v1/operator/" + op).c_str(), {{"X-Server-Key", key}}, fields.dump(),
                           "application/json");
        // An empty result means that no HTTP answer came at all. A refusal by the server does have
        // a status and a body and is decoded on the next line.
        if (!r) return BackendReply::Fail(-1, "unreachable");
        return platform::ReadBackendAnswer(r->status, r->body);
    }
    // Posts any text to any path, past the client, for bodies and operation names that the client
    // itself would not produce.
    httplib::Result Raw(const std::string& path, const std::string& body,
                        const httplib::Headers& headers = {}) {
        httplib::Client http(url());
        return http.Post(path.c_str(), headers, body, "application/json");
    }

private:
    std::unique_ptr<backend_server::HttpBackendServer> server_;
    std::thread thread_;
    std::unique_ptr<platform::HttpBackendClient> client_;
};

class SqliteFile {
public:
    SqliteFile() : file_(TempPath("solvane-suite-db-").string() + ".db") {}
    ~SqliteFile() {
        std::error_code ec;
        // In WAL mode SQLite keeps "-wal" and "-shm" files beside the database, and they stay
        // behind when a server is killed. A name that does not exist is no error here.
        for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(file_ + end, ec);
    }
    // Each call opens a connection of its own to the same file. Tests use this to look into the
    // store beside a running server and to start a second server on the data of the first.
    std::unique_ptr<platform::ISqlDriver> Open() const {
        return std::make_unique<platform::SqliteDriver>(file_);
    }
    std::string file_;
};

class BackendSuite : public ::testing::TestWithParam<Way> {
protected:
    void SetUp() override {
        switch (GetParam()) {
            case Way::Embedded:
                harness_ = std::make_unique<EmbeddedHarness>();
                break;
            case Way::HttpSqlite:
                harness_ =
                    std::make_unique<HttpHarness>(db_.Open(), backend_server::ServerSettings{});
                break;
            case Way::HttpPostgres:
                REQUIRE_POSTGRES();
                // The other two ways get a fresh path for each test, but this database is shared.
                // An account left over from an earlier test would break checks such as the first
                // login of LoginsTitleDataAndTheCallersOwnFiles, which expects that none exists.
                backend_test::ResetPostgresDatabase();
                harness_ =
                    std::make_unique<HttpHarness>(std::make_unique<backend_server::PostgresDriver>(
                                                      *backend_test::PostgresDatabase()),
                                                  backend_server::ServerSettings{});
                break;
        }
    }
    BackendReply Ask(BackendOp op, nlohmann::json fields, const std::string& token = "") {
        return harness_->Ask(op, std::move(fields), token);
    }
    // A new account; its session token, player id and entity id.
    struct Player {
        std::string token, id, entity;
    };
    // A failed login is reported here and gives a Player with empty texts, so the fields of a
    // reply that lacks them are not read.
    Player NewPlayer(const std::string& customId) {
        const BackendReply r =
            Ask(BackendOp::LoginWithCustomId,
                {{"titleId", "t"}, {"customId", customId}, {"createAccount", true}});
        EXPECT_TRUE(r.ok()) << r.errorText;
        if (!r.ok()) return {};
        return {r.body["sessionToken"], r.body["playerId"], r.body["entityId"]};
    }

    SqliteFile db_;
    std::unique_ptr<Harness> harness_;
};

TEST_P(BackendSuite, LoginsTitleDataAndTheCallersOwnFiles) {
    EXPECT_EQ(Ask(BackendOp::LoginWithCustomId,
                  {{"titleId", "t"}, {"customId", "ABCDEFGHJKLM"}, {"createAccount", false}})
                  .error,
              Errors::kAccountNotFound);
    const Player me = NewPlayer("ABCDEFGHJKLM");
    const Player other = NewPlayer("MLKJHGFEDCBA");
    // This login does not ask for an account to be created. It succeeds because the account
    // exists, and it has to lead to the same player id.
    const BackendReply again =
        Ask(BackendOp::LoginWithCustomId, {{"titleId", "t"}, {"customId", "ABCDEFGHJKLM"}});
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.body["playerId"], me.id);
    EXPECT_FALSE(again.body["newlyCreated"].get<bool>());

    ASSERT_TRUE(
        harness_->Operate("SetTitleData", {{"titleId", "t"}, {"key", "shop"}, {"value", "{}"}})
            .ok());
    const BackendReply data = Ask(BackendOp::GetTitleData, {{"keys", {"shop", "none"}}}, me.token);
    ASSERT_TRUE(data.ok());
    // The key "none" was asked for as well. A key without a value is left out of the answer and
    // does not turn the request into an error.
    EXPECT_EQ(data.body["data"], (nlohmann::json{{"shop", "{}"}}));
    EXPECT_EQ(Ask(BackendOp::GetTitleData, {{"keys", {"shop"}}}).error, Errors::kNotAuthenticated);
    EXPECT_EQ(Ask(BackendOp::GetTitleData, {{"keys", {"shop"}}}, "not-a-token").error,
              Errors::kNotAuthenticated);

    // A file round trip, and another player's entity refused.
    const nlohmann::json mine = {{"id", me.entity}, {"type", "title_player_account"}};
    // An upload takes three steps: this request yields an address for each file name, HttpPut
    // sends the content there, and the finalize makes it the current file. The put and the later
    // get carry no session token; the address is enough.
    const BackendReply slots = Ask(BackendOp::InitiateFileUploads,
                                   {{"entity", mine}, {"fileNames", {"Manual"}}}, me.token);
    ASSERT_TRUE(slots.ok()) << slots.errorText;
    // The doubled backslashes put the escape sequences themselves into the document, six ASCII
    // characters each. The comparison at the end therefore also shows that the document is carried
    // as plain text and is not parsed and written anew on the way.
    const std::string bytes = "{\"save\": \"\\u00e9\\u3042\"}";
    ASSERT_TRUE(Ask(BackendOp::HttpPut,
                    {{"url", slots.body["uploadDetails"][0]["uploadUrl"]}, {"data", bytes}})
                    .ok());
    ASSERT_TRUE(
        Ask(BackendOp::FinalizeFileUploads, {{"entity", mine}, {"fileNames", {"Manual"}}}, me.token)
            .ok());
    const BackendReply files = Ask(BackendOp::GetFiles, {{"entity", mine}}, me.token);
    ASSERT_TRUE(files.ok());
    const BackendReply got =
        Ask(BackendOp::HttpGet, {{"url", files.body["files"][0]["downloadUrl"]}});
    ASSERT_TRUE(got.ok());
    EXPECT_EQ(got.body["data"], bytes);
    const nlohmann::json theirs = {{"id", other.entity}, {"type", "title_player_account"}};
    EXPECT_EQ(Ask(BackendOp::GetFiles, {{"entity", theirs}}, me.token).error,
              Errors::kNotAuthorized);
}

TEST_P(BackendSuite, CatalogueGrantsExpiryAndUnlock) {
    const Player me = NewPlayer("ABCDEFGHJKLM");
    ASSERT_TRUE(harness_
                    ->Operate("SetCatalogItems", {{"titleId", "t"},
                                                  {"items",
                                                   {{{"itemId", "g"},
                                                     {"itemClass", "Gift"},
                                                     {"description", "d"},
                                                     {"customData", "{\"giftType\": 2}"}},
                                                    {{"itemId", "p"}, {"itemClass", "IAPItem"}}}}})
                    .ok());
    const int64_t now = engine::Clock::UtcNowTicks();
    // Without an expiry the field is left out of the request altogether, not sent as null.
    auto grant = [&](const std::string& item, std::optional<int64_t> expires) {
        nlohmann::json f = {{"titleId", "t"}, {"playerId", me.id}, {"itemId", item}};
        if (expires) f["expiration"] = *expires;
        const BackendReply r = harness_->Operate("GrantItem", f);
        EXPECT_TRUE(r.ok()) << r.errorText;
        return r.ok() ? r.body["itemInstanceId"].get<std::string>() : "";
    };
    // Ten ticks of 100 ns put the expiry one microsecond into the past. Of the four grants, the
    // inventory should then show three: the "g" without expiry, the "g" that lasts another hour
    // (36'000'000'000 ticks) and "p".
    grant("g", now - 10);  // expired
    const std::string oldest = grant("g", std::nullopt);
    grant("g", now + 36'000'000'000LL);
    grant("p", std::nullopt);
    EXPECT_FALSE(
        harness_->Operate("GrantItem", {{"titleId", "t"}, {"playerId", me.id}, {"itemId", "x"}})
            .ok())
        << "an item the catalogue lacks";

    const BackendReply catalog =
        Ask(BackendOp::GetCatalogItems, nlohmann::json::object(), me.token);
    ASSERT_TRUE(catalog.ok());
    ASSERT_EQ(catalog.body["catalog"].size(), 2u);
    EXPECT_EQ(catalog.body["catalog"][0]["customData"], "{\"giftType\": 2}");
    // The second item was stored without custom data, and the field stays absent instead of coming
    // back as an empty text.
    EXPECT_FALSE(catalog.body["catalog"][1].contains("customData"));
    const BackendReply inventory =
        Ask(BackendOp::GetUserInventory, nlohmann::json::object(), me.token);
    ASSERT_TRUE(inventory.ok());
    ASSERT_EQ(inventory.body["inventory"].size(), 3u) << "the expired one is gone";
    // The inventory is in the order of the grants, so index 0 is the "g" without expiry and index
    // 1 the one with an hour left.
    EXPECT_EQ(inventory.body["inventory"][0]["itemInstanceId"], oldest);
    EXPECT_TRUE(inventory.body["inventory"][1].contains("expiration"));

    const BackendReply opened =
        Ask(BackendOp::UnlockContainerItem, {{"containerItemId", "g"}}, me.token);
    ASSERT_TRUE(opened.ok());
    // With two "g" items held, the one granted first is opened.
    EXPECT_EQ(opened.body["unlockedItemInstanceId"], oldest);
    // This opens the second "g". The third attempt fails although "p" is still held and an expired
    // "g" was once granted: neither of them counts.
    EXPECT_TRUE(Ask(BackendOp::UnlockContainerItem, {{"containerItemId", "g"}}, me.token).ok());
    EXPECT_EQ(Ask(BackendOp::UnlockContainerItem, {{"containerItemId", "g"}}, me.token).error,
              Errors::kItemNotHeld);
    const Player other = NewPlayer("MLKJHGFEDCBA");
    EXPECT_EQ(Ask(BackendOp::UnlockContainerItem, {{"containerItemId", "p"}}, other.token).error,
              Errors::kItemNotHeld)
        << "another player's item";
    // Four grants, less one expired and two opened, leave only "p".
    EXPECT_EQ(Ask(BackendOp::GetUserInventory, nlohmann::json::object(), me.token)
                  .body["inventory"]
                  .size(),
              1u);
}

TEST_P(BackendSuite, OperatorsWriteTheKeysPlayersMayNotAndOnlyForAnAccountThatExists) {
    const Player me = NewPlayer("ABCDEFGHJKLM");
    const Player other = NewPlayer("MLKJHGFEDCBA");
    // The player's own session may not write this key, yet the same player can read it below once
    // an operator has written it.
    EXPECT_EQ(Ask(BackendOp::UpdateUserData, {{"data", {{"debug", "{}"}}}}, me.token).error,
              Errors::kNotAuthorized);
    ASSERT_TRUE(harness_
                    ->Operate("SetUserData", {{"titleId", "t"},
                                              {"playerId", me.id},
                                              {"key", "debug"},
                                              {"value", "{\"data\":{}}"}})
                    .ok());
    const BackendReply mine = Ask(BackendOp::GetUserData, {{"keys", {"debug"}}}, me.token);
    ASSERT_TRUE(mine.ok()) << mine.errorText;
    EXPECT_EQ(mine.body["data"]["debug"]["value"], "{\"data\":{}}");
    const BackendReply theirs = Ask(BackendOp::GetUserData, {{"keys", {"debug"}}}, other.token);
    ASSERT_TRUE(theirs.ok());
    // A key that this player lacks gives an empty object and a successful reply, as with title
    // data.
    EXPECT_EQ(theirs.body["data"], nlohmann::json::object()) << "written for one player only";
    struct Refused {
        nlohmann::json fields;
        const char* why;
    };
    const Refused refused[] = {
        {{{"titleId", "t"}, {"playerId", "0000000000000000"}, {"key", "debug"}, {"value", ""}},
         "an account that does not exist"},
        {{{"titleId", "t"}, {"playerId", me.id}, {"key", ""}, {"value", ""}}, "an empty key"},
        {{{"titleId", "t"}, {"playerId", me.id}, {"key", "debug"}}, "no value"},
        {{{"titleId", "t"}, {"playerId", me.id}, {"key", "debug"}, {"value", 3}}, "not a text"},
    };
    for (const Refused& r : refused)
        EXPECT_FALSE(harness_->Operate("SetUserData", r.fields).ok()) << r.why;
}

TEST_P(BackendSuite, NewsNewestFirstTwentyByDefault) {
    const Player me = NewPlayer("ABCDEFGHJKLM");
    // The timestamps run from 1000 to 1024. With 20 entries returned, the newest first, the answer
    // starts at "n24". A sort by the text of the ids would have started at "n9".
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(harness_
                        ->Operate("PutNews", {{"titleId", "t"},
                                              {"newsId", "n" + std::to_string(i)},
                                              {"title", "title"},
                                              {"body", "b@@@{\"links\": []}"},
                                              {"timestamp", 1000 + i}})
                        .ok());
    const BackendReply news = Ask(BackendOp::GetTitleNews, nlohmann::json::object(), me.token);
    ASSERT_TRUE(news.ok());
    ASSERT_EQ(news.body["news"].size(), 20u);
    EXPECT_EQ(news.body["news"][0]["newsId"], "n24");
    EXPECT_EQ(news.body["news"][0]["timestamp"], 1024);
    EXPECT_EQ(Ask(BackendOp::GetTitleNews, {{"count", 3}}, me.token).body["news"].size(), 3u);
    // 0 and 101 lie outside the accepted counts, and the text "3" is refused although it reads as
    // a number: types are not converted.
    for (const nlohmann::json& bad : {nlohmann::json(0), nlohmann::json(101), nlohmann::json("3")})
        EXPECT_EQ(Ask(BackendOp::GetTitleNews, {{"count", bad}}, me.token).error,
                  Errors::kInvalidRequest);
}

TEST_P(BackendSuite, HostileRequestsGetTheirNumberAndChangeNothing) {
    const Player me = NewPlayer("ABCDEFGHJKLM");
    struct Case {
        BackendOp op;
        nlohmann::json fields;
        bool withToken;
        // An expected error of 0 does not mean success here. It marks a row that has to fail with
        // a number the test leaves open.
        int32_t error;
    };
    // Holds quotes and a condition in SQL syntax. The expected errors are those of any well-formed
    // name that matches nothing, such as account not found, which shows that the text is compared
    // as a value and does not become part of a statement.
    const std::string quote = "x' OR '1'='1";
    const Case cases[] = {
        {BackendOp::LoginWithCustomId,
         {{"titleId", 5}, {"customId", "A"}},
         false,
         Errors::kInvalidRequest},
        {BackendOp::LoginWithCustomId,
         {{"titleId", "t"}, {"customId", std::string(101, 'a')}},
         false,
         Errors::kInvalidRequest},
        {BackendOp::LoginWithCustomId,
         {{"titleId", "t"}, {"customId", quote}},
         false,
         Errors::kAccountNotFound},
        {BackendOp::UnlockContainerItem, {{"containerItemId", quote}}, true, Errors::kItemNotHeld},
        {BackendOp::UnlockContainerItem,
         {{"containerItemId", nlohmann::json::array()}},
         true,
         Errors::kInvalidRequest},
        {BackendOp::UnlockContainerItem,
         {{"containerItemId", "g"}},
         false,
         Errors::kNotAuthenticated},
        {BackendOp::GetTitleData, {{"keys", "shop"}}, true, Errors::kInvalidRequest},
        {BackendOp::HttpPut,
         {{"url", "http://elsewhere/x"}, {"data", "x"}},
         false,
         Errors::kTransferAddressUnknown},
        {BackendOp::GetFiles,
         {{"entity", {{"id", quote}, {"type", "title_player_account"}}}},
         true,
         Errors::kNotAuthorized},
        {BackendOp::ExecuteCloudFunction, nlohmann::json::object(), true, 0},
    };
    for (const Case& c : cases) {
        const BackendReply r = Ask(c.op, c.fields, c.withToken ? me.token : "");
        if (c.error == 0)
            EXPECT_FALSE(r.ok()) << c.fields.dump();
        else
            EXPECT_EQ(r.error, c.error) << c.fields.dump();
    }
    // Nothing of that reached the store: the one account still logs in, the inventory is empty.
    EXPECT_TRUE(
        Ask(BackendOp::LoginWithCustomId, {{"titleId", "t"}, {"customId", "ABCDEFGHJKLM"}}).ok());
    // An unlock or grant that slipped through would show here, since this player has been given
    // nothing.
    EXPECT_EQ(Ask(BackendOp::GetUserInventory, nlohmann::json::object(), me.token)
                  .body["inventory"]
                  .size(),
              0u);
}

INSTANTIATE_TEST_SUITE_P(ThreeWays, BackendSuite,
                         ::testing::Values(Way::Embedded, Way::HttpSqlite, Way::HttpPostgres),
                         [](const auto& p) {
                             // These names become part of the test names, which gtest requires to
                             // be unique. A further Way would fall into the default branch and
                             // clash with "HttpPostgres", so it needs a case of its own.
                             switch (p.param) {
                                 case Way::Embedded:
                                     return "Embedded";
                                 case Way::HttpSqlite:
                                     return "HttpSqlite";
                                 default:
                                     return "HttpPostgres";
                             }
                         });

// --- only the hosted backend ---

class HostedBackendTest : public ::testing::Test {
protected:
    // Each call starts another server on the same database file, so a test can stop one and go on
    // with other settings while the accounts remain.
    std::unique_ptr<HttpHarness> Start(
        backend_server::ServerSettings settings,
        std::function<int64_t()> clock = [] { return engine::Clock::UtcNowTicks(); }) {
        return std::make_unique<HttpHarness>(db_.Open(), settings, std::move(clock));
    }
    SqliteFile db_;
};

TEST_F(HostedBackendTest, OperatorRequestsNeedTheServerKey) {
    auto h = Start({});
    const nlohmann::json put = {{"titleId", "t"}, {"key", "shop"}, {"value", "{\"x\": 1}"}};
    // The last key differs from the right one only in its final character, so a comparison that
    // stopped early would let it through.
    for (const std::string& key :
         std::vector<std::string>{"", "wrong", std::string(kKey).substr(0, 63) + "0"})
        EXPECT_EQ(h->OperateWith(key, "SetTitleData", put).error, Errors::kNotAuthorized);
    const BackendReply login =
        h->Ask(BackendOp::LoginWithCustomId,
               {{"titleId", "t"}, {"customId", "ABCDEFGHJKLM"}, {"createAccount", true}});
    const std::string token = login.body["sessionToken"];
    // An empty answer shows that the refused requests did not write before they were refused.
    EXPECT_EQ(h->Ask(BackendOp::GetTitleData, {{"keys", {"shop"}}}, token).body["data"].size(), 0u)
        << "nothing was written";
    // A player's session is no server key.
    EXPECT_EQ(h->OperateWith(token, "SetTitleData", put).error, Errors::kNotAuthorized);
    // The very request that was refused above is accepted now, so the key alone made the
    // difference.
    EXPECT_TRUE(h->Operate("SetTitleData", put).ok());
    EXPECT_EQ(h->Ask(BackendOp::GetTitleData, {{"keys", {"shop"}}}, token).body["data"]["shop"],
              "{\"x\": 1}");
}

TEST_F(HostedBackendTest, SessionsExpire) {
    // Atomic because the server reads the clock on its own thread while the test moves it forward.
    std::atomic<int64_t> now{engine::Clock::UtcNowTicks()};
    backend_server::ServerSettings settings;
    // One hour, at 10'000'000 ticks per second.
    settings.sessionLifetimeTicks = 3600LL * 10'000'000;
    auto h = Start(settings, [&] { return now.load(); });
    const BackendReply login =
        h->Ask(BackendOp::LoginWithCustomId,
               {{"titleId", "t"}, {"customId", "ABCDEFGHJKLM"}, {"createAccount", true}});
    const std::string token = login.body["sessionToken"];
    EXPECT_TRUE(h->Ask(BackendOp::GetServerTime, nlohmann::json::object(), token).ok());
    EXPECT_TRUE(h->Ask(BackendOp::GetCatalogItems, nlohmann::json::object(), token).ok());
    // One tick beyond the lifetime, so the result does not depend on whether the last tick itself
    // still counts as valid.
    now += settings.sessionLifetimeTicks + 1;
    EXPECT_EQ(h->Ask(BackendOp::GetCatalogItems, nlohmann::json::object(), token).error,
              Errors::kNotAuthenticated);
    // No creation is requested: the session has run out, but the account is still there.
    const BackendReply fresh =
        h->Ask(BackendOp::LoginWithCustomId, {{"titleId", "t"}, {"customId", "ABCDEFGHJKLM"}});
    EXPECT_TRUE(
        h->Ask(BackendOp::GetCatalogItems, nlohmann::json::object(), fresh.body["sessionToken"])
            .ok());
    // The login cleared the run-out session: only the fresh one is kept.
    const platform::SqlResult left = db_.Open()->Run("SELECT count(*) FROM sessions");
    // Read through a second connection to the file while the server is running. A count of 2 would
    // mean that the expired session was still stored.
    ASSERT_EQ(left.rows.size(), 1u);
    EXPECT_EQ(left.rows.front().at(0).integer(), 1);
}

TEST_F(HostedBackendTest, ALoginBurstOverTheBoundIsRefusedAndWritesNothing) {
    backend_server::ServerSettings settings;
    // The bound per address is set far above what this part sends, so a refusal can only come from
    // the bound of 3 per login.
    settings.maxRequestsPerAddress = 1000;
    settings.maxRequestsPerLogin = 3;
    {
        auto h = Start(settings);
        const nlohmann::json login = {
            {"titleId", "t"}, {"customId", "ABCDEFGHJKLM"}, {"createAccount", false}};
        // Logins that fail count towards the bound too. These three use it up, so the fourth is
        // refused before it can create the account it asks for.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(h->Ask(BackendOp::LoginWithCustomId, login).error, Errors::kAccountNotFound);
        nlohmann::json create = login;
        create["createAccount"] = true;
        EXPECT_EQ(h->Ask(BackendOp::LoginWithCustomId, create).error, Errors::kRateLimited);
        // Another login is counted apart.
        EXPECT_TRUE(
            h->Ask(BackendOp::LoginWithCustomId,
                   {{"titleId", "t"}, {"customId", "OTHERIDXXXXX"}, {"createAccount", true}})
                .ok());
    }
    {
        platform::SqliteDriver db(db_.file_);
        // The single account is the one of "OTHERIDXXXXX". If the refused login had been carried
        // out, there would be two.
        EXPECT_EQ(db.Run("SELECT count(*) FROM accounts").rows.at(0).at(0).integer(), 1)
            << "the refused creating login made no account";
    }
    // Now the two bounds swap roles. GetServerTime involves no login, so the fifth request is
    // stopped by the bound of 4 per address.
    settings.maxRequestsPerAddress = 4;
    settings.maxRequestsPerLogin = 100;
    auto h = Start(settings);
    for (int i = 0; i < 4; ++i) h->Ask(BackendOp::GetServerTime, nlohmann::json::object());
    EXPECT_EQ(h->Ask(BackendOp::GetServerTime, nlohmann::json::object()).error,
              Errors::kRateLimited);
}

TEST_F(HostedBackendTest, BodiesOverTheBoundAndMalformedBodiesAreRefused) {
    backend_server::ServerSettings settings;
    settings.maxBodyBytes = 1000;
    auto h = Start(settings);
    const BackendReply big = h->Ask(BackendOp::LoginWithCustomId,
                                    {{"titleId", "t"}, {"customId", std::string(2000, 'a')}});
    EXPECT_EQ(big.error, Errors::kRequestTooLarge);
    // Sent past the client to show that the server applies its bound by itself. The assertion
    // below also demands a proper HTTP answer, not just a dropped connection.
    auto huge = h->Raw("/v1/client/GetServerTime", std::string(100000, ' '));
    ASSERT_TRUE(huge);
    EXPECT_EQ(platform::ReadBackendAnswer(huge->status, huge->body).error,
              Errors::kRequestTooLarge);
    // Two of these, "[1]" and the quoted text, are valid JSON. They are refused because a request
    // body has to be an object, even for an operation that needs no fields.
    for (const char* body : {"", "[1]", "{", "\"text\""}) {
        auto r = h->Raw("/v1/client/GetServerTime", body);
        ASSERT_TRUE(r);
        EXPECT_EQ(platform::ReadBackendAnswer(r->status, r->body).error, Errors::kInvalidRequest)
            << body;
    }
    // The body is well formed, so it is the operation's name that gets refused.
    auto unknown = h->Raw("/v1/client/NoSuchThing", "{}");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(platform::ReadBackendAnswer(unknown->status, unknown->body).error,
              Errors::kOperationNotAvailable);
}

TEST(HostedBackendSettings, PlainHttpStaysOnTheMachine) {
    std::string error;
    struct Case {
        const char* url;
        bool ok;
    };
    // Plain http is accepted for the whole 127.x.x.x range, localhost and ::1, and https for a
    // remote host too. "127.0.0.1.example.com" starts like a loopback address but is a DNS name,
    // so the host has to be judged as a whole. Ports must lie within 1 to 65535, and a path or a
    // user part makes the address invalid.
    const Case cases[] = {
        {"http://127.0.0.1:8080", true},   {"http://127.1.2.3:1", true},
        {"http://localhost:9", true},      {"http://[::1]:9", true},
        {"https://backend.example", true}, {"http://backend.example", false},
        {"http://10.0.0.1:80", false},     {"http://127.0.0.1.example.com", false},
        {"ftp://127.0.0.1", false},        {"http://127.0.0.1:0", false},
        {"http://127.0.0.1:70000", false}, {"http://127.0.0.1/path", false},
        {"http://user@127.0.0.1", false},  {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(platform::HttpBackendClient::ParseUrl(c.url, error).has_value(), c.ok) << c.url;

    // A faulted client still answers each request once, in an update.
    platform::HttpBackendClient client("http://backend.example");
    std::optional<BackendReply> got;
    client.Send({BackendOp::GetServerTime, nlohmann::json::object(), ""},
                [&](BackendReply r) { got = r; });
    // The client was built with an address that the table above refuses, and its constructor did
    // not throw. The error waits for the next Update, like an ordinary reply, so callers need no
    // special path for a bad address.
    EXPECT_FALSE(got);
    client.Update();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->error, Errors::kConnectionError);

    backend_server::ServerSettings settings;
    // This address means all network interfaces. Bind has to refuse it and name loopback in its
    // message; the server's Run is not called in this test.
    settings.host = "0.0.0.0";
    backend_server::HttpBackendServer server(
        std::make_unique<platform::SqlBackendStorage>(
            std::make_unique<platform::SqliteDriver>(":memory:")),
        settings, [] { return int64_t{0}; });
    EXPECT_FALSE(server.Bind(error));
    EXPECT_NE(error.find("loopback"), std::string::npos) << error;
}

TEST(HostedBackendSettings, ABackendThatNeverAnswersEndsInTheTimeOut) {
    // A listening socket that accepts and never answers.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    // The port stays 0 from the zeroed struct, so the system picks a free one, and getsockname
    // reads it back for the client's address.
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // Nothing here calls accept. The kernel completes the connection from the backlog, so the
    // client does connect and then waits for an answer that does not come.
    ASSERT_EQ(::listen(fd, 4), 0);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    platform::HttpBackendClient client("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)),
                                       {200, 300});
    std::optional<BackendReply> got;
    const auto start = std::chrono::steady_clock::now();
    client.Send({BackendOp::GetServerTime, nlohmann::json::object(), ""},
                [&](BackendReply r) { got = r; });
    while (!got && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        client.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(fd);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->error, Errors::kTimedOut) << got->errorText;
    // The loop above would wait up to 10 seconds. Ending within 3 shows that the client's own
    // short limits ended the request.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST(HostedBackendSettings, AnAnswerOverTheReplyBoundIsCutOffUnread) {
    // A backend answering with a stated length, with a stream of unstated length, or within the
    // bound; the client reads at most 1 KB.
    httplib::Server fake;
    // This is valid JSON of more than 4096 bytes, so its size is the one reason to refuse it.
    const std::string huge =
        "{\"error\": 0, \"body\": {\"x\": \"" + std::string(4096, 'a') + "\"}}";
    fake.Post("/v1/client/GetServerTime", [&](const httplib::Request& req, httplib::Response& res) {
        // The client sends the session token in this header, so the test uses the token field to
        // choose which kind of answer it gets.
        const std::string kind = req.get_header_value("X-Session-Token");
        if (kind == "stated") {
            res.set_content(huge, "application/json");
        } else if (kind == "streamed") {
            // Chunked transfer states no length in advance. The client therefore cannot judge by a
            // header and has to count the bytes while it reads.
            res.set_chunked_content_provider("application/json",
                                             [](std::size_t, httplib::DataSink& sink) {
                                                 const std::string part(512, ' ');
                                                 // Endless: only the client's bound stops it.
                                                 return sink.write(part.data(), part.size());
                                             });
        } else {
            res.set_content("{\"error\": 0, \"body\": {\"now\": 5}}", "application/json");
        }
    });
    // Binding before the serving thread starts makes the port number available for the client's
    // address.
    const int port = fake.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { fake.listen_after_bind(); });
    platform::HttpBackendClient client("http://127.0.0.1:" + std::to_string(port),
                                       {2000, 2000, 1024});
    struct Case {
        const char* kind;
        bool ok;
    };
    for (const Case c : {Case{"stated", false}, Case{"streamed", false}, Case{"small", true}}) {
        std::optional<BackendReply> got;
        client.Send({BackendOp::GetServerTime, nlohmann::json::object(), c.kind},
                    [&](BackendReply r) { got = r; });
        const auto start = std::chrono::steady_clock::now();
        while (!got && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            client.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(got) << c.kind;
        EXPECT_EQ(got->ok(), c.ok) << c.kind << ": " << got->errorText;
        if (!c.ok) {
            EXPECT_EQ(got->error, Errors::kBadReply) << c.kind;
            // The text names the bound, which tells this refusal from a reply that was read whole
            // but could not be understood.
            EXPECT_NE(got->errorText.find("longer than 1024 bytes"), std::string::npos)
                << got->errorText;
        } else {
            EXPECT_EQ(got->body["now"], 5);
        }
    }
    // Stopping makes listen_after_bind return, and without that the join would not finish.
    fake.stop();
    serving.join();
}

TEST(HostedBackendSettings, AnsweredEachFrameAReplyComesTheFrameAfterItsRequest) {
    // A slow backend: without the wait a frame stepped at once would find no reply yet.
    httplib::Server fake;
    fake.Post("/v1/client/GetServerTime", [](const httplib::Request&, httplib::Response& res) {
        // Much longer than the time between two Update calls here, so the counts below hold only
        // if Update itself waits for the answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        res.set_content("{\"error\": 0, \"body\": {\"now\": 7}}", "application/json");
    });
    const int port = fake.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { fake.listen_after_bind(); });
    platform::HttpBackendClient::Options options;
    options.answerEachFrame = true;
    platform::HttpBackendClient client("http://127.0.0.1:" + std::to_string(port), options);
    int replies = 0;
    // The second request is sent by the first one's reply, inside a frame's update.
    client.Send({BackendOp::GetServerTime, nlohmann::json::object(), ""}, [&](BackendReply r) {
        EXPECT_TRUE(r.ok()) << r.errorText;
        ++replies;
        // Sent from inside a callback, while Update is delivering replies. It must wait for the
        // following Update: if it were answered in the same one, the first check would find 2
        // replies instead of 1.
        client.Send({BackendOp::GetServerTime, nlohmann::json::object(), ""},
                    [&](BackendReply again) {
                        EXPECT_EQ(again.body["now"], 7);
                        ++replies;
                    });
    });
    client.Update();
    EXPECT_EQ(replies, 1);
    client.Update();
    EXPECT_EQ(replies, 2);
    fake.stop();
    serving.join();
}

TEST(ServerKeyTest, MadeOnceOnlyItsOwnerReadsItAndItIsNeverReplaced) {
    const auto folder = TempPath("solvane-key-");
    std::filesystem::create_directories(folder);
    const auto file = folder / "server.key";
    std::string error;
    // Reading a key that does not exist fails and does not create one.
    EXPECT_FALSE(backend_server::ReadServerKey(file, error));
    ASSERT_TRUE(backend_server::CreateServerKey(file, error)) << error;
    // Masking with perms::all keeps the permission bits alone. What remains must be exactly read
    // and write for the owner.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const auto key = backend_server::ReadServerKey(file, error);
    ASSERT_TRUE(key) << error;
    EXPECT_EQ(key->size(), 64u);
    // A second creation reports failure, and the next line checks that the first key is still in
    // the file.
    EXPECT_FALSE(backend_server::CreateServerKey(file, error));
    EXPECT_EQ(backend_server::ReadServerKey(file, error), key) << "not replaced";
    // The flag add keeps the owner's bits and gives the group read access as well. The content is
    // unchanged, so the refusal that follows is due to the permissions.
    std::filesystem::permissions(file, std::filesystem::perms::group_read,
                                 std::filesystem::perm_options::add);
    EXPECT_FALSE(backend_server::ReadServerKey(file, error)) << "readable by others";
    std::filesystem::remove_all(folder);
}

// --- the hosted backend killed during backups ---

namespace kill_test {

// A server in a child process on the database; its port comes back through a pipe.
struct Child {
    // -1 stands for no process; Stop sets it again once the child has been collected.
    pid_t pid = -1;
    int port = 0;
};

// Forks, and lets the child open the database itself through the given function. A connection
// opened before the fork would be shared by two processes, which SQLite does not permit. The child
// reports its port through the pipe, and the parent returns with port -1 when that did not work.
Child StartServer(const std::function<std::unique_ptr<platform::ISqlDriver>()>& open) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // No exception may leave the child's branch, or a second copy of the test run would carry
        // on. For the same reason the child ends with _exit, which skips the exit handlers and
        // buffered output inherited from the parent.
        try {
            backend_server::ServerSettings settings;
            settings.serverKey = kKey;
            // Hundreds of backups come from one address in a short time, and the usual bounds
            // would refuse them.
            settings.maxRequestsPerAddress = 1 << 30;
            settings.maxRequestsPerLogin = 1 << 30;
            backend_server::HttpBackendServer server(
                std::make_unique<platform::SqlBackendStorage>(open()), settings,
                [] { return engine::Clock::UtcNowTicks(); });
            std::string error;
            // Sent before Run, which blocks until the server is stopped. A failed Bind sends -1.
            int port = server.Bind(error) ? server.port() : -1;
            (void)!::write(fds[1], &port, sizeof port);
            ::close(fds[1]);
            server.Run();
        } catch (...) {
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    Child child{pid, -1};
    // The parent has closed its own writing end, so a child that dies before writing makes this
    // read return 0 bytes instead of waiting. The short read then counts as a failed start.
    if (::read(fds[0], &child.port, sizeof child.port) != sizeof child.port) child.port = -1;
    ::close(fds[0]);
    return child;
}

void Stop(Child& child, int signal) {
    // Beyond making a second Stop harmless, this guard keeps kill from being called with -1, which
    // would signal every process the user may signal.
    if (child.pid <= 0) return;
    ::kill(child.pid, signal);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    child.pid = -1;
}

// Blocks on a connection owned by the caller, without the queued client, so that many requests can
// follow each other quickly. A server that has died shows up as an empty result and becomes a
// connection error.
BackendReply Post(httplib::Client& http, BackendOp op, const nlohmann::json& fields,
                  const std::string& token) {
    auto r = http.Post(("/v1/client/" + std::string(platform::BackendOpName(op))).c_str(),
                       {{"X-Session-Token", token}}, fields.dump(), "application/json");
    if (!r) return BackendReply::Fail(Errors::kConnectionError, "gone");
    return platform::ReadBackendAnswer(r->status, r->body);
}

// One backup of both files with the same document; true when the finalize was confirmed.
bool Backup(httplib::Client& http, const std::string& token, const nlohmann::json& entity,
            const std::string& document) {
    const nlohmann::json names = {"Manual", "Auto"};
    const BackendReply slots = Post(http, BackendOp::InitiateFileUploads,
                                    {{"entity", entity}, {"fileNames", names}}, token);
    if (!slots.ok()) return false;
    for (const auto& slot : slots.body["uploadDetails"])
        if (!Post(http, BackendOp::HttpPut, {{"url", slot["uploadUrl"]}, {"data", document}}, "")
                 .ok())
            return false;
    // False does not prove that nothing was stored: the server may have committed the finalize and
    // died before its answer got out. The test therefore accepts the attempted generation as well
    // as the confirmed one.
    const BackendReply done = Post(http, BackendOp::FinalizeFileUploads,
                                   {{"entity", entity}, {"fileNames", names}}, token);
    return done.ok();
}

}  // namespace kill_test

class HostedKillTest : public ::testing::TestWithParam<Way> {};

TEST_P(HostedKillTest, AServerKilledDuringBackupsKeepsThePreviousBackupWhole) {
    using namespace kill_test;
    SqliteFile file;
    std::function<std::unique_ptr<platform::ISqlDriver>()> open = [&] { return file.Open(); };
    if (GetParam() == Way::HttpPostgres) {
        REQUIRE_POSTGRES();
        backend_test::ResetPostgresDatabase();
        const std::string conninfo = *backend_test::PostgresDatabase();
        // The connection text is copied into the function, because the local variable ends with
        // this block while servers are started much later.
        open = [conninfo] { return std::make_unique<backend_server::PostgresDriver>(conninfo); };
    }
#if defined(__SANITIZE_ADDRESS__)
    const int runs = 30;
#else
    const int runs = 200;
#endif
    // The fixed seed gives the same random numbers in each run of the test. The delays still vary,
    // as they are scaled by the measured time of a backup.
    std::mt19937 random(20261231);
    Child server = StartServer(open);
    ASSERT_GT(server.port, 0);
    std::string token;
    nlohmann::json entity;
    {
        httplib::Client http("127.0.0.1", server.port);
        const BackendReply login =
            Post(http, BackendOp::LoginWithCustomId,
                 {{"titleId", "t"}, {"customId", "KILLTESTID01"}, {"createAccount", true}}, "");
        ASSERT_TRUE(login.ok()) << login.errorText;
        // This one login serves for all runs. Sessions are kept in the database, so the token
        // stays valid when a new server opens it.
        token = login.body["sessionToken"];
        entity = {{"id", login.body["entityId"]}, {"type", "title_player_account"}};
    }
    int confirmed = -1, attempted = -1, generation = 0, backups = 0, unconfirmedKept = 0;
    // Makes each document about 20 KB. One that was cut short would fail to parse or have the
    // wrong padding, which the check for wholeness notices.
    const std::string padding(20000, 'p');
    auto document = [&](int g) {
        return nlohmann::json{{"generation", g}, {"pad", padding}}.dump();
    };
    for (int run = 0; run < runs; ++run) {
        httplib::Client http("127.0.0.1", server.port);
        http.set_connection_timeout(std::chrono::seconds(2));
        http.set_keep_alive(true);
        http.set_tcp_nodelay(true);
        // One backup timed, then the server is killed somewhere in the next two.
        const auto start = std::chrono::steady_clock::now();
        // The first backup of a run meets a living server and must succeed. It sets the confirmed
        // generation that the kill may not take away.
        attempted = generation;
        ASSERT_TRUE(Backup(http, token, entity, document(generation))) << "run " << run;
        confirmed = generation++;
        const auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start);
        // The delay is spread evenly from 0 up to two backup times. If the first backup took 4000
        // microseconds, the kill comes after 0 to 8000 and can hit any step of the following
        // backups.
        const auto delay = std::chrono::microseconds(random() % (2 * cycle.count() + 1));
        std::thread killer([&] {
            std::this_thread::sleep_for(delay);
            ::kill(server.pid, SIGKILL);
        });
        // Backs up until the dead server makes one fail. If generation 6 is confirmed and 7 fails,
        // the loop leaves confirmed at 6 and attempted at 7, the two values allowed on disk.
        for (;;) {
            attempted = generation;
            if (!Backup(http, token, entity, document(generation))) break;
            confirmed = generation++;
            // The timed first backup is not counted, so a total above 0 shows that at least one
            // kill came after a further complete backup.
            ++backups;
        }
        // The killer must be done before Stop collects the child. Until then the process id stays
        // reserved, but afterwards the system could give it to another process, and a late signal
        // would hit that one.
        killer.join();
        Stop(server, SIGKILL);
        // Skips the number of the failed attempt. It may be on disk after all, and if the next run
        // used it again, old and new content could not be told apart.
        ++generation;

        // Opens the same database just as the kill left it, so the checks below see what its
        // recovery makes of a half-finished backup.
        server = StartServer(open);
        ASSERT_GT(server.port, 0) << "run " << run;
        httplib::Client check("127.0.0.1", server.port);
        const BackendReply files = Post(check, BackendOp::GetFiles, {{"entity", entity}}, token);
        ASSERT_TRUE(files.ok()) << files.errorText;
        if (confirmed < 0 && files.body["files"].empty()) continue;
        ASSERT_EQ(files.body["files"].size(), 2u) << "run " << run;
        std::vector<int> seen;
        for (const auto& f : files.body["files"]) {
            const BackendReply got =
                Post(check, BackendOp::HttpGet, {{"url", f["downloadUrl"]}}, "");
            ASSERT_TRUE(got.ok()) << got.errorText;
            // With exceptions switched off, broken text gives a discarded value that is no object.
            // The assertion below then reports the run instead of the parser throwing.
            const nlohmann::json doc =
                nlohmann::json::parse(got.body["data"].get<std::string>(), nullptr, false);
            ASSERT_TRUE(doc.is_object() && doc["pad"] == padding) << "run " << run << ": not whole";
            seen.push_back(doc["generation"]);
        }
        // Both files are finalized in one request, so they have to change together. One new and
        // one old file would mean that half a backup became visible.
        EXPECT_EQ(seen[0], seen[1]) << "run " << run << ": Manual and Auto differ";
        // Adds 1 when the disk holds the attempt whose confirmation got lost, that is, when the
        // kill fell between the commit and the answer.
        unconfirmedKept += seen[0] == attempted && attempted != confirmed;
        EXPECT_TRUE(seen[0] == confirmed || seen[0] == attempted)
            << "run " << run << ": generation " << seen[0] << ", confirmed " << confirmed;
        confirmed = seen[0];
    }
    Stop(server, SIGTERM);
    // The kills fell between and inside backups, not only before the first.
    EXPECT_GT(backups, 0);
    std::printf("%d runs, %d confirmed backups, %d kills after a finalize's commit\n", runs,
                backups, unconfirmedKept);
}

// The embedded way is left out because it has no server process that could be killed.
INSTANTIATE_TEST_SUITE_P(TwoDatabases, HostedKillTest,
                         ::testing::Values(Way::HttpSqlite, Way::HttpPostgres), [](const auto& p) {
                             return p.param == Way::HttpSqlite ? "Sqlite" : "Postgres";
                         });

}  // namespace
