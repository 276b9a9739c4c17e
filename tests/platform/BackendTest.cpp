// The embedded backend: its request handler on SQLite, the answers' shapes and the knobs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <sstream>

#include "engine/Clock.h"
#include "platform/VendorManagers.h"
#include "platform/backend/BackendHandler.h"
#include "platform/backend/EmbeddedBackend.h"

namespace {

using platform::BackendOp;
using platform::BackendReply;
using platform::EmbeddedBackend;
namespace Errors = platform::BackendErrors;

class BackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() /
                  ("solvane-backend-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    }
    void TearDown() override {
        backend_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    EmbeddedBackend& backend() {
        if (!backend_) backend_ = std::make_unique<EmbeddedBackend>(folder_);
        return *backend_;
    }
    // Sends and runs updates until the reply came (at most `frames`); none if it never came.
    std::optional<BackendReply> Ask(BackendOp op, nlohmann::json fields,
                                    const std::string& token = "", int frames = 10) {
        std::optional<BackendReply> got;
        backend().Send({op, std::move(fields), token}, [&](BackendReply r) { got = std::move(r); });
        EXPECT_FALSE(got) << "a reply came inside Send";
        for (int i = 0; i < frames && !got; ++i) backend().Update();
        return got;
    }
    BackendReply Login(const std::string& id, bool create, const std::string& title = "t") {
        auto r = Ask(BackendOp::LoginWithCustomId,
                     {{"titleId", title}, {"customId", id}, {"createAccount", create}});
        return r ? *r : BackendReply::Fail(-1, "no reply");
    }
    std::string FileBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path folder_;
    std::unique_ptr<EmbeddedBackend> backend_;
};

TEST_F(BackendTest, CustomIdLoginFindsCreatesAndKeepsOnlyDigests) {
    EXPECT_EQ(Login("ABCDEFGHJKLM", false).error, Errors::kAccountNotFound);
    const BackendReply created = Login("ABCDEFGHJKLM", true);
    ASSERT_TRUE(created.ok()) << created.errorText;
    const std::string player = created.body["playerId"];
    const std::string token = created.body["sessionToken"];
    EXPECT_EQ(player.size(), 16u);
    EXPECT_EQ(player.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_TRUE(created.body["newlyCreated"].get<bool>());

    const BackendReply again = Login("ABCDEFGHJKLM", false);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.body["playerId"], player);
    EXPECT_FALSE(again.body["newlyCreated"].get<bool>());
    EXPECT_NE(again.body["sessionToken"], token);
    // Another title does not know the account.
    EXPECT_EQ(Login("ABCDEFGHJKLM", false, "other").error, Errors::kAccountNotFound);

    // Neither the custom id nor a session token is written to the database in the clear.
    backend_.reset();
    std::string bytes = FileBytes(folder_ / "backend.db");
    if (std::filesystem::exists(folder_ / "backend.db-wal"))
        bytes += FileBytes(folder_ / "backend.db-wal");
    EXPECT_EQ(bytes.find("ABCDEFGHJKLM"), std::string::npos);
    EXPECT_EQ(bytes.find(token), std::string::npos);
    EXPECT_NE(bytes.find(player), std::string::npos);
}

TEST_F(BackendTest, FieldsOfTheWrongTypeOrSizeAreRefusedBeforeUse) {
    const std::string longId(101, 'A');
    const nlohmann::json cases[] = {
        {{"customId", "A"}, {"createAccount", true}},
        {{"titleId", 5}, {"customId", "A"}, {"createAccount", true}},
        {{"titleId", "t"}, {"customId", ""}, {"createAccount", true}},
        {{"titleId", "t"}, {"customId", longId}, {"createAccount", true}},
        {{"titleId", "t"}, {"customId", "A"}, {"createAccount", "yes"}},
        {{"titleId", "t'; DROP TABLE accounts; --"}, {"customId", {1, 2}}},
        nlohmann::json::array(),
    };
    for (const auto& fields : cases) {
        auto r = Ask(BackendOp::LoginWithCustomId, fields);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->error, Errors::kInvalidRequest) << fields.dump();
    }
    // Quotes in a text are data, not statement text.
    EXPECT_TRUE(Login("x'); DELETE FROM accounts; --", true, "t'\"").ok());
    EXPECT_TRUE(Login("x'); DELETE FROM accounts; --", false, "t'\"").ok());
}

TEST_F(BackendTest, DeviceLinksBelongToOneAccountAndNeedALogin) {
    const std::string a = Login("AAAAAAAAAAAA", true).body["sessionToken"];
    const std::string b = Login("BBBBBBBBBBBB", true).body["sessionToken"];
    const nlohmann::json device = {{"deviceId", "D1"}};
    const nlohmann::json deviceLogin = {
        {"titleId", "t"}, {"deviceId", "D1"}, {"createAccount", false}};
    EXPECT_EQ(Ask(BackendOp::LinkAndroidDeviceId, device)->error, Errors::kNotAuthenticated);
    EXPECT_EQ(Ask(BackendOp::LinkAndroidDeviceId, device, "forged")->error,
              Errors::kNotAuthenticated);
    EXPECT_EQ(Ask(BackendOp::LoginWithAndroidDeviceId, deviceLogin)->error,
              Errors::kAccountNotFound);
    EXPECT_EQ(Ask(BackendOp::LinkAndroidDeviceId, device, a)->error, 0);
    EXPECT_EQ(Ask(BackendOp::LinkAndroidDeviceId, device, b)->error,
              Errors::kDeviceLinkedElsewhere);
    const auto found = Ask(BackendOp::LoginWithAndroidDeviceId, deviceLogin);
    ASSERT_TRUE(found && found->ok());
    EXPECT_EQ(found->body["playerId"], Login("AAAAAAAAAAAA", false).body["playerId"]);
    EXPECT_EQ(Ask(BackendOp::UnlinkAndroidDeviceId, device, a)->error, 0);
    EXPECT_EQ(Ask(BackendOp::LoginWithAndroidDeviceId, deviceLogin)->error,
              Errors::kAccountNotFound);
}

TEST_F(BackendTest, TitleDataAndTimeFollowTheSessionsTitleAndTheClock) {
    backend().PutTitleData("t", "shop", R"({"shopItems": []})");
    backend().PutTitleData("u", "shop", R"({"other": 1})");
    const std::string token = Login("CCCCCCCCCCCC", true).body["sessionToken"];
    const nlohmann::json keys = {{"keys", {"shop", "campaign"}}};
    EXPECT_EQ(Ask(BackendOp::GetTitleData, keys)->error, Errors::kNotAuthenticated);
    const auto data = Ask(BackendOp::GetTitleData, keys, token);
    ASSERT_TRUE(data && data->ok());
    EXPECT_EQ(data->body["data"], nlohmann::json({{"shop", R"({"shopItems": []})"}}));
    EXPECT_EQ(Ask(BackendOp::GetTitleData, {{"keys", {1}}}, token)->error, Errors::kInvalidRequest);

    engine::Clock::SetFixedUtcTicks(engine::Clock::UnixEpochTicks);
    backend().timeOffsetTicks = 5 * engine::Clock::TicksPerSecond;
    const auto time = Ask(BackendOp::GetServerTime, nlohmann::json::object());
    ASSERT_TRUE(time && time->ok());
    EXPECT_EQ(time->body["time"].get<int64_t>(),
              engine::Clock::UnixEpochTicks + 5 * engine::Clock::TicksPerSecond);
    engine::Clock::UseSystem();
}

TEST_F(BackendTest, KnobsShapeWhenAndWhatIsAnswered) {
    std::vector<std::string> order;
    auto record = [&](const char* name) {
        return [&order, name](BackendReply r) {
            order.push_back(std::string(name) + " " + std::to_string(r.error));
        };
    };
    backend().latencyFrames = 2;
    backend().FailNext(BackendOp::GetServerTime, 77);
    backend().neverAnswer.insert(BackendOp::GetTitleNews);
    backend().Send({BackendOp::GetServerTime, nlohmann::json::object(), ""}, record("time"));
    backend().Send({BackendOp::GetTitleNews, nlohmann::json::object(), ""}, record("news"));
    backend().Update();
    backend().Update();
    EXPECT_TRUE(order.empty());
    backend().Update();
    EXPECT_EQ(order, std::vector<std::string>{"time 77"});
    for (int i = 0; i < 1000; ++i) backend().Update();
    EXPECT_EQ(order.size(), 1u);

    backend().latencyFrames = 0;
    backend().isReachable = false;
    backend().Send({BackendOp::GetServerTime, nlohmann::json::object(), ""}, record("offline"));
    backend().Update();
    EXPECT_EQ(order.back(), "offline " + std::to_string(Errors::kConnectionError));
    // A reply's callback that sends again is answered in a later update, not the same one.
    backend().isReachable = true;
    backend().Send({BackendOp::GetServerTime, nlohmann::json::object(), ""}, [&](BackendReply) {
        backend().Send({BackendOp::GetServerTime, nlohmann::json::object(), ""}, record("inner"));
    });
    backend().Update();
    EXPECT_EQ(order.back().rfind("offline", 0), 0u);
    backend().Update();
    EXPECT_EQ(order.back(), "inner 0");
    // The log names operations and flags, never a text's value.
    Login("DDDDDDDDDDDD", false);
    EXPECT_EQ(backend().requestLog().back(),
              "LoginWithCustomId createAccount=false customId=* titleId=* -> 1001");
}

TEST_F(BackendTest, ADamagedDatabaseIsLeftAloneAndAnsweredAsAFault) {
    std::filesystem::create_directories(folder_);
    const std::string junk(8192, '\x5a');
    std::ofstream(folder_ / "backend.db", std::ios::binary) << junk;
    auto r = Ask(BackendOp::GetServerTime, nlohmann::json::object());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->error, Errors::kServiceFault);
    EXPECT_FALSE(backend().fault().empty());
    EXPECT_FALSE(backend().PutTitleData("t", "shop", "{}"));
    backend_.reset();
    EXPECT_EQ(FileBytes(folder_ / "backend.db"), junk);
}

TEST_F(BackendTest, TheDeviceIdIsKeptAndADamagedOneReplaced) {
    const std::string id = EmbeddedBackend::DeviceIdIn(folder_);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(EmbeddedBackend::DeviceIdIn(folder_), id);
    std::ofstream(folder_ / "device-id") << "not an id\n";
    const std::string fresh = EmbeddedBackend::DeviceIdIn(folder_);
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_NE(fresh, id);
}

// Files: a three-step upload, one-time addresses, an all-or-nothing finalize, own files only.
class BackendFilesTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        const BackendReply login = Login("FILESPLAYER01", true);
        ASSERT_TRUE(login.ok()) << login.errorText;
        token_ = login.body["sessionToken"];
        entity_ = {{"id", login.body["entityId"]}, {"type", "title_player_account"}};
    }
    BackendReply Files(BackendOp op, std::vector<std::string> names) {
        nlohmann::json fields = {{"entity", entity_}};
        if (op != BackendOp::GetFiles) fields["fileNames"] = names;
        auto r = Ask(op, fields, token_);
        return r ? *r : BackendReply::Fail(-1, "no reply");
    }
    BackendReply Put(const std::string& url, const std::string& data) {
        auto r = Ask(BackendOp::HttpPut, {{"url", url}, {"data", data}}, token_);
        return r ? *r : BackendReply::Fail(-1, "no reply");
    }
    // Uploads `data` into every named file; the finalize's reply.
    BackendReply Upload(const std::vector<std::string>& names, const std::string& data) {
        const BackendReply init = Files(BackendOp::InitiateFileUploads, names);
        if (!init.ok()) return init;
        for (const auto& entry : init.body["uploadDetails"]) {
            const BackendReply put = Put(entry["uploadUrl"], data);
            if (!put.ok()) return put;
        }
        return Files(BackendOp::FinalizeFileUploads, names);
    }
    // File name -> its downloaded bytes.
    std::map<std::string, std::string> Stored() {
        std::map<std::string, std::string> out;
        const BackendReply list = Files(BackendOp::GetFiles, {});
        EXPECT_TRUE(list.ok()) << list.errorText;
        if (!list.ok()) return out;
        for (const auto& file : list.body["files"]) {
            auto got = Ask(BackendOp::HttpGet, {{"url", file["downloadUrl"]}}, token_);
            EXPECT_TRUE(got && got->ok());
            if (got && got->ok()) out[file["fileName"]] = got->body["data"];
        }
        return out;
    }

    std::string token_;
    nlohmann::json entity_;
};

TEST_F(BackendFilesTest, UploadStoresEveryNamedFileAndDownloadsGiveTheBytesOnce) {
    EXPECT_TRUE(Stored().empty());
    ASSERT_TRUE(Upload({"Manual", "Auto"}, "{\"v\":1}").ok());
    EXPECT_EQ(Stored(),
              (std::map<std::string, std::string>{{"Auto", "{\"v\":1}"}, {"Manual", "{\"v\":1}"}}));
    ASSERT_TRUE(Upload({"Auto"}, "{\"v\":2}").ok());
    EXPECT_EQ(Stored(),
              (std::map<std::string, std::string>{{"Auto", "{\"v\":2}"}, {"Manual", "{\"v\":1}"}}));

    // Addresses work once: a second PUT or GET to the same one is refused.
    const BackendReply init = Files(BackendOp::InitiateFileUploads, {"Auto"});
    ASSERT_TRUE(init.ok());
    const std::string url = init.body["uploadDetails"][0]["uploadUrl"];
    EXPECT_TRUE(Put(url, "a").ok());
    EXPECT_EQ(Put(url, "b").error, Errors::kTransferAddressUnknown);
    const BackendReply list = Files(BackendOp::GetFiles, {});
    const std::string download = list.body["files"][0]["downloadUrl"];
    EXPECT_TRUE(Ask(BackendOp::HttpGet, {{"url", download}}, token_)->ok());
    EXPECT_EQ(Ask(BackendOp::HttpGet, {{"url", download}}, token_)->error,
              Errors::kTransferAddressUnknown);
}

TEST_F(BackendFilesTest, FinalizeChangesAllNamedFilesOrNone) {
    ASSERT_TRUE(Upload({"Manual", "Auto"}, "old").ok());
    // Only "Manual" receives its bytes: the finalize fails and both keep the old document.
    const BackendReply init = Files(BackendOp::InitiateFileUploads, {"Manual", "Auto"});
    ASSERT_TRUE(init.ok());
    ASSERT_EQ(init.body["uploadDetails"].size(), 2u);
    ASSERT_TRUE(Put(init.body["uploadDetails"][0]["uploadUrl"], "new").ok());
    EXPECT_EQ(Files(BackendOp::FinalizeFileUploads, {"Manual", "Auto"}).error,
              Errors::kUploadNotFilled);
    EXPECT_EQ(Stored(), (std::map<std::string, std::string>{{"Auto", "old"}, {"Manual", "old"}}));
    // An abort forgets the pending bytes: a later finalize has nothing to commit.
    ASSERT_TRUE(Files(BackendOp::AbortFileUploads, {"Manual", "Auto"}).ok());
    EXPECT_EQ(Files(BackendOp::FinalizeFileUploads, {"Manual"}).error, Errors::kUploadNotFilled);
    EXPECT_EQ(Stored(), (std::map<std::string, std::string>{{"Auto", "old"}, {"Manual", "old"}}));
}

TEST_F(BackendFilesTest, RequestsReachOnlyTheCallersFilesAndThisBackend) {
    ASSERT_TRUE(Upload({"Manual"}, "mine").ok());
    const BackendReply other = Login("FILESPLAYER02", true);
    ASSERT_TRUE(other.ok());
    const std::string otherToken = other.body["sessionToken"];
    // The other player naming this player's entity is refused and sees nothing.
    auto foreign = Ask(BackendOp::GetFiles, {{"entity", entity_}}, otherToken);
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->error, Errors::kNotAuthorized);
    EXPECT_EQ(Ask(BackendOp::GetFiles, {{"entity", entity_}})->error, Errors::kNotAuthenticated);

    const std::string good = "embedded:upload/" + std::string(64, 'A');
    struct Case {
        const char* what;
        BackendOp op;
        nlohmann::json fields;
        int32_t error;
    };
    const std::vector<Case> cases = {
        {"no names",
         BackendOp::InitiateFileUploads,
         {{"entity", entity_}},
         Errors::kInvalidRequest},
        {"empty names",
         BackendOp::InitiateFileUploads,
         {{"entity", entity_}, {"fileNames", nlohmann::json::array()}},
         Errors::kInvalidRequest},
        {"a twice-named file",
         BackendOp::InitiateFileUploads,
         {{"entity", entity_}, {"fileNames", {"Auto", "Auto"}}},
         Errors::kInvalidRequest},
        {"a number for a name",
         BackendOp::FinalizeFileUploads,
         {{"entity", entity_}, {"fileNames", {7}}},
         Errors::kInvalidRequest},
        {"an entity text",
         BackendOp::AbortFileUploads,
         {{"entity", "x"}, {"fileNames", {"Auto"}}},
         Errors::kInvalidRequest},
        {"another host",
         BackendOp::HttpPut,
         {{"url", "https://example.invalid/" + std::string(64, 'A')}, {"data", ""}},
         Errors::kTransferAddressUnknown},
        {"a path in the address",
         BackendOp::HttpGet,
         {{"url", "embedded:download/../" + std::string(61, 'A')}},
         Errors::kTransferAddressUnknown},
        {"an unknown address",
         BackendOp::HttpPut,
         {{"url", good}, {"data", "x"}},
         Errors::kTransferAddressUnknown},
        {"oversized bytes",
         BackendOp::HttpPut,
         {{"url", good}, {"data", std::string(platform::BackendHandler::kMaxFileBytes + 1, 'x')}},
         Errors::kInvalidRequest},
        {"bytes not a text",
         BackendOp::HttpPut,
         {{"url", good}, {"data", 5}},
         Errors::kInvalidRequest},
    };
    for (const Case& c : cases) {
        auto r = Ask(c.op, c.fields, token_);
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(r->error, c.error) << c.what;
    }
    EXPECT_EQ(Stored(), (std::map<std::string, std::string>{{"Manual", "mine"}}));
}
// A player making manual backups is killed at seeded moments: afterwards "Manual" and "Auto"
// hold one whole document, the same in both, whether the old one or the new one.
TEST_F(BackendFilesTest, AKillDuringBackupsLeavesBothFilesOneWholeDocument) {
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kRuns = 30;
#else
    constexpr int kRuns = 200;
#endif
    ASSERT_TRUE(Upload({"Manual", "Auto"}, "{\"gen\":0}").ok());
    backend_.reset();  // the child opens its own connection
    std::mt19937 seeded(20261231u);
    int lastSeen = 0;
    for (int run = 0; run < kRuns; ++run) {
        // The child tells when its first backup is through, so a slow start on a loaded machine
        // (a sanitizer build beside other tests) cannot put every kill before any backup.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            for (int gen = lastSeen + 1;; ++gen) {
                const std::string doc = "{\"gen\":" + std::to_string(gen) + ",\"pad\":\"" +
                                        std::string(4096, 'p') + "\"}";
                Upload({"Manual", "Auto"}, doc);
                if (gen == lastSeen + 1) {
                    const char one = 1;
                    (void)!write(ready[1], &one, 1);
                    close(ready[1]);
                }
            }
        }
        close(ready[1]);
        char got = 0;
        const ssize_t n = read(ready[0], &got, 1);
        close(ready[0]);
        ASSERT_EQ(n, 1) << "run " << run;
        usleep(static_cast<useconds_t>(seeded() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const auto stored = Stored();
        ASSERT_EQ(stored.size(), 2u) << "run " << run;
        const std::string manual = stored.at("Manual");
        ASSERT_EQ(manual, stored.at("Auto")) << "run " << run;
        const auto doc = nlohmann::json::parse(manual, nullptr, false);
        ASSERT_TRUE(doc.is_object() && doc["gen"].is_number_integer()) << "run " << run;
        ASSERT_GE(doc["gen"].get<int>(), lastSeen) << "run " << run;
        lastSeen = doc["gen"].get<int>();
        backend_.reset();
    }
    // The children did get backups through, so the kills fell among them.
    EXPECT_GT(lastSeen, 0);
    std::cout << "newest generation after " << kRuns << " kills: " << lastSeen << "\n";
}

}  // namespace

namespace {

// A store receipt passes only when signed with the store's key for that product, and only for
// the player who showed it first; that player may show it again (a kill before the answer).
TEST_F(BackendTest, StoreReceiptsPassWhenSignedForTheProductAndOnePlayer) {
    const std::string key(64, 'c');
    const auto sign = [&](const std::string& transaction, const std::string& product) {
        return platform::TestStore::SignReceipt(key, transaction, product);
    };
    const auto flip = [](std::string receipt) {
        receipt[0] = receipt[0] == '0' ? '1' : '0';
        return receipt;
    };
    backend().SetReceiptKey(key);
    const std::string alice = Login("alice", true).body["sessionToken"];
    const std::string bob = Login("bob", true).body["sessionToken"];
    const auto check = [&](const std::string& token, const std::string& transaction,
                           const std::string& product, const std::string& receipt) {
        auto r =
            Ask(BackendOp::ExecuteCloudFunction,
                {{"functionName", "ValidateReceipt"},
                 {"functionParameter",
                  {{"productId", product}, {"transactionId", transaction}, {"receipt", receipt}}}},
                token);
        if (!r || !r->ok()) return -1;
        return r->body["functionResult"]["tarvoReturnCode"].get<int>();
    };
    const struct {
        const char* what;
        const std::string* token;
        std::string transaction, product, receipt;
        int code;
    } cases[] = {
        {"genuine", &alice, "T1", "gem", sign("T1", "gem"), 0},
        {"shown again by its player", &alice, "T1", "gem", sign("T1", "gem"), 0},
        {"another player's transaction", &bob, "T1", "gem", sign("T1", "gem"), 100040},
        {"signed for another product", &alice, "T2", "big", sign("T2", "gem"), 100040},
        {"tampered", &alice, "T3", "gem", flip(sign("T3", "gem")), 100040},
        {"no receipt", &alice, "T4", "gem", "", 100040},
        {"the same transaction for another product", &alice, "T1", "big", sign("T1", "big"),
         100040},
    };
    for (const auto& c : cases)
        EXPECT_EQ(check(*c.token, c.transaction, c.product, c.receipt), c.code) << c.what;

    // Without the key nothing passes.
    backend().SetReceiptKey("");
    EXPECT_EQ(check(alice, "T5", "gem", sign("T5", "gem")), 100040);
}

}  // namespace
