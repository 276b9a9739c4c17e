// The backup file transfer, the player's data and the backup key, through the working client and
// the embedded backend (a thin wrapper shapes or breaks single answers where a case needs it).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/Log.h"
#include "platform/backend/BackendHandler.h"
#include "platform/backend/FunctionCheck.h"
#include "server/BackupFixture.h"

namespace solvane {
namespace {

using platform::BackendOp;
using platform::BackendReply;
using platform::BackendRequest;
using BackupTransferTest = testing::BackupFixture;

// The exact four-entry list also relies on LogIn() leaving the client's request record empty, so
// index 0 is the initiate request and index 3 the finalize. One manual backup writes two stored
// files from a single payload, in the order Manual, then Auto.
TEST_F(BackupTransferTest, AManualBackupPutsTheSameBytesAsManualThenAutoAndFinalizesBothOnce) {
    LogIn();
    const auto payload = Document();
    EXPECT_TRUE(Await(server_->FileBackupAsync(payload, true)).IsSuccess());
    EXPECT_EQ(Ops(), (std::vector<BackendOp>{BackendOp::InitiateFileUploads, BackendOp::HttpPut,
                                             BackendOp::HttpPut, BackendOp::FinalizeFileUploads}));
    // JSON arrays compare in order, so this pins the sequence as well as the names. The finalize
    // has to name the same files that the initiate opened.
    EXPECT_EQ(client_->sent[0].fields["fileNames"], nlohmann::json({"Manual", "Auto"}));
    EXPECT_EQ(client_->sent[3].fields["fileNames"], nlohmann::json({"Manual", "Auto"}));
    EXPECT_EQ(client_->sent[1].fields["data"], *payload);
    EXPECT_EQ(client_->sent[2].fields["data"], *payload);

    // Reads both files back through the normal download path, which shows that the finalize made
    // them readable and that the payload parses as a document.
    for (const std::string& name : {std::string("Manual"), std::string("Auto")}) {
        const auto [code, document] = Await(server_->GetFileSaveDataAsync(name));
        EXPECT_TRUE(code.IsSuccess()) << name;
        ASSERT_TRUE(document) << name;
        EXPECT_TRUE(document->HasUserId());
        EXPECT_TRUE(document->oneData) << "a backup without a run record carries a fresh one";
    }
    // An automatic one replaces "Auto" alone.
    client_->sent.clear();
    EXPECT_TRUE(Await(server_->FileBackupAsync(payload, false)).IsSuccess());
    // Index 0 is the initiate request again because the record was cleared above. With the flag
    // false, "Manual" is left out and its stored copy is not touched.
    EXPECT_EQ(client_->sent[0].fields["fileNames"], nlohmann::json({"Auto"}));
}

// Runs one manual upload per table row, with a fault injected at a different step each time. The
// counts of PUT and finalize requests show where the upload stopped, which the code alone can't
// always do: 100002 stands both for a failed PUT and for a refused address.
TEST_F(BackupTransferTest, AFailedStepSkipsTheRestAbortsAndReportsItsOwnCode) {
    LogIn();
    const auto payload = Document();
    struct Case {
        const char* what;
        // Called for each request with the number of PUTs so far, the current one included. A
        // reply returned here stands in for the backend's answer, and an empty optional lets the
        // request through.
        std::function<std::optional<BackendReply>(const BackendRequest&, int put)> before;
        // Edits the backend's real answer to the initiate request. It is null in rows that don't
        // need it, so the hook has to test it before the call.
        std::function<void(BackendReply&)> initiateAnswer;
        int32_t code;
        int puts;
        // Counts requests sent, not requests that succeeded: the row with a refused finalize
        // expects 1.
        int finalizes;
    };
    auto none = [](const BackendRequest&, int) { return std::optional<BackendReply>(); };
    const Case cases[] = {
        {"the PUT of Auto fails",
         [](const BackendRequest& r, int put) {
             // The op has to be tested along with the count, because `put` is still 2 when the
             // abort request follows the second PUT. Without that test the abort would be failed
             // too and then repeated.
             return r.op == BackendOp::HttpPut && put == 2 ? std::optional(Fail(500))
                                                           : std::nullopt;
         },
         nullptr, 100002, 2, 0},
        {"one entry for two files", none, [](BackendReply& r) { r.body["uploadDetails"].erase(1); },
         100007, 0, 0},
        {"entries swapped", none,
         [](BackendReply& r) { std::swap(r.body["uploadDetails"][0], r.body["uploadDetails"][1]); },
         100008, 0, 0},
        {"an address of another place", none,
         [](BackendReply& r) {
             // The address is refused before anything is sent to it: the row expects 100002 with
             // no PUT, whereas a PUT that was sent and failed gives the same code with a count of
             // 2.
             r.body["uploadDetails"][0]["uploadUrl"] = "https://elsewhere.example/upload";
         },
         100002, 0, 0},
        {"the initiate fails",
         [](const BackendRequest& r, int) {
             // The backend's own code 1089 comes back to the caller unchanged. An abort is still
             // expected, although the initiate did not succeed.
             return r.op == BackendOp::InitiateFileUploads ? std::optional(Fail(1089))
                                                           : std::nullopt;
         },
         nullptr, 1089, 0, 0},
        {"the finalize fails",
         [](const BackendRequest& r, int) {
             // Both PUTs have gone through by now, so this row expects 2 PUTs and 1 finalize, and
             // the upload still ends with an abort.
             return r.op == BackendOp::FinalizeFileUploads ? std::optional(Fail(200002))
                                                           : std::nullopt;
         },
         nullptr, 200002, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        client_->sent.clear();
        // Has to start at zero for each row, since the first row picks its PUT by number.
        int puts = 0;
        client_->before = [&](const BackendRequest& r) {
            // Counts before asking the row, so the first PUT is seen as 1 and the one for Auto as
            // 2.
            if (r.op == BackendOp::HttpPut) ++puts;
            return c.before(r, puts);
        };
        client_->after = [&](const BackendRequest& r, BackendReply& reply) {
            // Only the initiate answer is reshaped. The answers to the PUT, finalize and abort
            // requests pass as they are.
            if (r.op == BackendOp::InitiateFileUploads && c.initiateAnswer) c.initiateAnswer(reply);
        };
        EXPECT_EQ(Await(server_->FileBackupAsync(payload, true)).value(), c.code);
        EXPECT_EQ(client_->Count(BackendOp::HttpPut), c.puts);
        EXPECT_EQ(client_->Count(BackendOp::FinalizeFileUploads), c.finalizes);
        // An ASSERT, because the next check reads the last request and needs the record to hold
        // one.
        ASSERT_EQ(client_->Count(BackendOp::AbortFileUploads), 1)
            << "a successful abort is not repeated";
        // The abort is the last request of the upload and names both files, even where only one of
        // them failed.
        EXPECT_EQ(client_->sent.back().fields["fileNames"], nlohmann::json({"Manual", "Auto"}));
    }
    // The hooks hold references to the loop's `c` and `puts`, which no longer exist here. The
    // download below would call them, so they have to be removed first.
    client_->before = nullptr;
    client_->after = nullptr;
    // Nothing of the failed uploads was stored.
    EXPECT_EQ(Await(server_->GetFileSaveDataAsync("Auto")).first.value(), 100009);
}

// The abort fails with 200001 on each try, and after the third the upload gives up. The caller
// still gets 100002 from the PUT, so a failed cleanup doesn't hide the first error.
TEST_F(BackupTransferTest, AnAbortIsTriedThreeTimesAndTheUploadKeepsItsCode) {
    LogIn();
    client_->before = [](const BackendRequest& r) -> std::optional<BackendReply> {
        if (r.op == BackendOp::HttpPut) return Fail(500);
        if (r.op == BackendOp::AbortFileUploads) return Fail(200001);
        return std::nullopt;
    };
    EXPECT_EQ(Await(server_->FileBackupAsync(Document(), false)).value(), 100002);
    EXPECT_EQ(client_->Count(BackendOp::AbortFileUploads), 3);
}

// Checks two preconditions in order: without a login the answer is 100000, and with a login but no
// server time it is 100001. The test calls LoginAsync() directly because the fixture's LogIn()
// leaves a state in which uploads work, so it can't show the second case.
TEST_F(BackupTransferTest, AnUploadNeedsTheLoginThenTheServerTimeAndAsksNothingBefore) {
    const auto payload = std::make_shared<const std::string>("{}");
    EXPECT_EQ(Await(server_->FileBackupAsync(payload, true)).value(), 100000);
    ASSERT_EQ(Await(server_->LoginAsync(false)).first, 0);
    // Drops the login's own requests, so that the empty record at the end speaks for the refused
    // upload alone.
    client_->sent.clear();
    EXPECT_EQ(Await(server_->FileBackupAsync(payload, true)).value(), 100001);
    EXPECT_TRUE(client_->sent.empty());
}

// Goes through the ways a download can end without a document. Most give an error code, but
// content that can't be parsed counts as a success with an empty document, so a caller has to
// check both parts of the result.
TEST_F(BackupTransferTest, ADownloadRefusesMissingBrokenForeignAndOversizedFiles) {
    LogIn();
    {
        engine::LogCapture capture;
        EXPECT_EQ(Await(server_->GetFileSaveDataAsync("Manual")).first.value(), 100009);
        // The gap after the file name is the full-width space U+3000. An ordinary space would not
        // match the logged line.
        EXPECT_TRUE(capture.Contains("Manual\u3000が見つかりませんでした"));
    }
    // Bytes that are no document: a success without a document, after both lines.
    ASSERT_TRUE(Await(server_->OneFileUpload(
                          {CloudSaveFile("Auto", std::make_shared<const std::string>("{no"))}))
                    .IsSuccess());
    {
        // A capture of its own, separate from the one above, so that the lines found here come
        // from this download.
        engine::LogCapture capture;
        // The stored text "{no" was uploaded without complaint. It is parsed only here, on the way
        // back, and is then ignored rather than reported as a failure.
        const auto [code, document] = Await(server_->GetFileSaveDataAsync("Auto"));
        EXPECT_TRUE(code.IsSuccess());
        EXPECT_FALSE(document);
        EXPECT_TRUE(
            capture.Contains("バックアップファイルのJson復元に失敗しました Auto 無視します"));
        EXPECT_TRUE(capture.Contains("Auto\u3000リストア成功しました"));
    }
    struct Case {
        const char* what;
        std::function<void(const BackendRequest&, BackendReply&)> after;
        int32_t code;
        // Expected number of GET requests. It separates the three rows that share 100003: the
        // refused address stops at 0, the other two reach the GET.
        int gets;
    };
    const Case cases[] = {
        {"a listing that fails",
         [](const BackendRequest& r, BackendReply& reply) {
             // Unlike the initiate of an upload, a failed listing doesn't pass on the backend's
             // code: 1089 turns into 100005.
             if (r.op == BackendOp::GetFiles) reply = Fail(1089);
         },
         100005, 0},
        {"a download address of another place",
         [](const BackendRequest& r, BackendReply& reply) {
             // Relies on the listing holding at least one entry, which is the broken "Auto"
             // uploaded above. The address is checked before use, hence no GET.
             if (r.op == BackendOp::GetFiles)
                 reply.body["files"][0]["downloadUrl"] = "https://elsewhere.example/f";
         },
         100003, 0},
        {"an oversized file",
         [](const BackendRequest& r, BackendReply& reply) {
             // One byte over the limit is the smallest size that has to be refused. The size is
             // judged on the answer, so the GET has already been made.
             if (r.op == BackendOp::HttpGet)
                 reply.body["data"] = std::string(BackendServerManager::kMaxBackupBytes + 1, ' ');
         },
         100003, 1},
        {"a failed GET",
         [](const BackendRequest& r, BackendReply& reply) {
             // The reason for the failed GET is not passed on: 200001 becomes 100003 for the
             // caller.
             if (r.op == BackendOp::HttpGet) reply = Fail(200001);
         },
         100003, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        client_->sent.clear();
        client_->after = c.after;
        // "Auto" still holds the text that can't be parsed, so without a hook this call would
        // return success and no document. It is therefore the code, not the missing document, that
        // shows the hook took effect.
        const auto [code, document] = Await(server_->GetFileSaveDataAsync("Auto"));
        EXPECT_EQ(code.value(), c.code);
        EXPECT_FALSE(document);
        EXPECT_EQ(client_->Count(BackendOp::HttpGet), c.gets);
    }
}

// Covers values kept per player under a key. Reading distinguishes an absent value, a blank one
// and a malformed one, and the results differ from key to key.
TEST_F(BackupTransferTest, UserDataRestoreDatesAndTheOperatorsKey) {
    // Logged out: the backend refuses, nothing is read.
    EXPECT_EQ(Await(server_->FetchLastRestoreDate()).first,
              platform::BackendErrors::kNotAuthenticated);
    LogIn();
    const std::string player = SessionData::Current().backendPlayerId;
    // Writes straight into the backend, so the client's record and its hooks are not involved. The
    // ASSERT inside leaves only this lambda, not the whole test.
    auto put = [&](const std::string& key, const std::string& value) {
        ASSERT_TRUE(client_->inner->PutUserData("dev-title", player, key, value));
    };
    // No value has been stored yet. That is not an error: it reads as code 0 with the minimum
    // date.
    EXPECT_EQ(Await(server_->FetchLastRestoreDate()),
              (std::pair<int32_t, std::optional<DateTime>>{0, DateTime::MinValue}));
    struct Case {
        const char* stored;
        int32_t error;
        std::optional<DateTime> date;
    };
    // Blank text counts as no date. Anything else has to be a plain number in full: trailing
    // letters, a minus sign and a value past the 64-bit range each give 1284 and no date. The last
    // row shows that the number is taken as ticks.
    const Case cases[] = {{"   ", 0, DateTime::MinValue},
                          {"abc", 1284, std::nullopt},
                          {"12x", 1284, std::nullopt},
                          {"-5", 1284, std::nullopt},
                          {"99999999999999999999", 1284, std::nullopt},
                          {"630822816000000000", 0, DateTime(630822816000000000)}};
    for (const Case& c : cases) {
        put("lastRestoreTicks", c.stored);
        EXPECT_EQ(Await(server_->FetchLastRestoreDate()),
                  (std::pair<int32_t, std::optional<DateTime>>{c.error, c.date}))
            << c.stored;
    }
    const DateTime now(638400000000000000);
    // Round trip: the date written through the server has to come back equal when it is read
    // through the same server.
    EXPECT_EQ(Await(server_->TransferLastRestoreDate(now)), 0);
    EXPECT_EQ(Await(server_->FetchLastRestoreDate()).second, now);

    // For this key an absent value is an error, 1221, while a stored empty string, tested next, is
    // a success with an empty text.
    EXPECT_EQ(Await(server_->GetDebugDataAsync()).first, 1221);
    put("debug", "");
    EXPECT_EQ(Await(server_->GetDebugDataAsync()),
              (std::pair<int32_t, std::optional<std::string>>{0, std::string()}));
    // A player never writes the operators' switches.
    client_->sent.clear();
    BackendRequest write{BackendOp::UpdateUserData, {{"data", {{"debug", "{}"}}}}, ""};
    write.sessionToken = "";
    std::optional<BackendReply> got;
    // Sent past the client, directly to the backend. Update() delivers the answers to queued
    // requests, so it has to run before `got` is read.
    client_->inner->Send(write, [&](BackendReply r) { got = r; });
    client_->inner->Update();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->error, platform::BackendErrors::kNotAuthenticated);

    // The legacy read asks for the six keys and passes a part through as it is.
    put("user", "u");
    put("play", "p");
    // Makes the legacy read the first recorded request, which the check on index 0 needs.
    client_->sent.clear();
    const auto [error, answer] = Await(server_->GetSaveDataAsync());
    EXPECT_EQ(error, 0);
    EXPECT_EQ(client_->sent[0].fields["keys"],
              nlohmann::json({"one", "play", "cached", "user", "config", "version"}));
    // Of the six keys asked for, only "play" and "user" hold a value, and the other four are left
    // out of the answer rather than returned empty. "debug" and "lastRestoreTicks" are stored too
    // but were not asked for.
    EXPECT_EQ(*answer, (UserDataAnswer{{"play", "p"}, {"user", "u"}}));
}

// Plays two accounts in turn: the owner issues a key, and another account verifies it with the
// owner's player id. Both operations refuse with 100000 before a login and send nothing.
TEST_F(BackupTransferTest, ABackupKeyConfirmsOnceGivesAOneTimeLoginAndWrongTriesAreBounded) {
    // Logged out: no request.
    EXPECT_EQ(Await(server_->IssueBackupKeyAsync()).first.value(), 100000);
    EXPECT_EQ(Await(server_->VerifyBackupKeyAsync("k", "p")).first.value(), 100000);
    EXPECT_TRUE(client_->sent.empty());

    LogIn();
    // Two different ids of the owner are needed later: the backend's player id goes with the key
    // when it is verified, and the saved user id lets the test log in as the owner again.
    const std::string owner = SessionData::Current().backendPlayerId;
    const std::string ownerId = save_->user().userId;
    const auto [issued, key] = Await(server_->IssueBackupKeyAsync());
    ASSERT_TRUE(issued.IsSuccess());
    ASSERT_TRUE(key);
    EXPECT_EQ(key->size(), 16u);
    EXPECT_EQ(client_->sent[0].fields["functionName"], "IssueBackupKey_K3y0fTest1");

    // Another device: a fresh account that restores with the id and the key.
    auto become = [&](const std::string& customId) {
        server_->ForgetCredentials();
        save_->user().userId = customId;
        ASSERT_EQ(Await(server_->LoginAsync(false)).first, 0);
    };
    become("");
    // Read after the login, so that the test can come back to this second account once the owner
    // has issued a new key.
    const std::string otherId = save_->user().userId;
    ASSERT_NE(SessionData::Current().backendPlayerId, owner);
    // The key is right but no such player exists, which gives 100031. A wrong key for an existing
    // player gives 100032.
    EXPECT_EQ(Await(server_->VerifyBackupKeyAsync(*key, "0000000000000000")).first.value(), 100031);
    std::string wrong = *key;
    // Changes one character so that the result is sure to differ: a leading 'A' becomes 'B', and
    // any other character becomes 'A'. The length stays the same.
    wrong[0] = wrong[0] == 'A' ? 'B' : 'A';
    // Uses up all tries allowed for this key. The answer past the bound is the same 100032, so it
    // doesn't tell whether the key would have been right.
    for (int i = 0; i < platform::BackendHandler::kMaxBackupKeyTries; ++i)
        EXPECT_EQ(Await(server_->VerifyBackupKeyAsync(wrong, owner)).first.value(), 100032);
    EXPECT_EQ(Await(server_->VerifyBackupKeyAsync(*key, owner)).first.value(), 100032)
        << "past the bound even the right key is refused";

    // A new key starts the count again; the login id it gives works once.
    become(ownerId);
    // Issued under the owner's login, since the key belongs to the account that asks for it.
    const auto [reissued, newKey] = Await(server_->IssueBackupKeyAsync());
    ASSERT_TRUE(reissued.IsSuccess() && newKey);
    become(otherId);
    // Success here, after the tries on the old key were used up, shows that the count belongs to
    // the key and not to the player for good. The text returned is a login id.
    const auto [verified, loginId] = Await(server_->VerifyBackupKeyAsync(*newKey, owner));
    ASSERT_TRUE(verified.IsSuccess()) << verified.ToVerboseString();
    ASSERT_TRUE(loginId);
    // The id leads to the owner's account, although it was obtained by another one. That is how
    // the restore moves to a new device.
    const auto [login, payload] =
        Await(server_->LoginWithCustomIdAsync("dev-title", *loginId, false, false));
    EXPECT_EQ(login, 0);
    EXPECT_EQ(payload.playerId, owner);
    // The same id a second time finds no account, so a caller must not keep it for later logins.
    EXPECT_EQ(Await(server_->LoginWithCustomIdAsync("dev-title", *loginId, false, false)).first,
              platform::BackendErrors::kAccountNotFound);
}

// Feeds the same function result to two callers that read it differently. Sending statistics can
// do without a message and reads a missing one as empty text. Issuing a key needs the message,
// because the message is the key.
TEST_F(BackupTransferTest, FunctionAnswersReadAsCodesAndMessages) {
    LogIn();
    struct Case {
        nlohmann::json result;
        int32_t scoreCode;
        std::string scoreMessage;
        int32_t keyCode;
        std::optional<std::string> keyMessage;
    };
    // With code 0 and no text message, statistics succeed, but the key request gives 100013; the
    // number 5 counts as no message. An error code passes through both along with its message. A
    // result without a return code gives 100013 in both, even with a message. A null result is a
    // success for statistics only.
    const Case cases[] = {
        {{{"tarvoReturnCode", 0}}, 0, "", 100013, std::nullopt},
        {{{"tarvoReturnCode", 0}, {"messageValue", 5}}, 0, "", 100013, std::nullopt},
        {{{"tarvoReturnCode", 100031}, {"messageValue", "no key"}},
         100031,
         "no key",
         100031,
         "no key"},
        {{{"messageValue", "m"}}, 100013, "m", 100013, "m"},
        {nullptr, 0, "", 100013, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result.dump());
        client_->before = [&](const BackendRequest& r) -> std::optional<BackendReply> {
            // Requests other than function calls go on to the backend, so the session keeps
            // working while the answers are replaced.
            if (r.op != BackendOp::ExecuteCloudFunction) return std::nullopt;
            BackendReply reply;
            reply.body["functionResult"] = c.result;
            return reply;
        };
        const auto [scoreCode, scoreMessage] = Await(server_->SendStatisticsAsync({}));
        EXPECT_EQ(scoreCode.value(), c.scoreCode);
        EXPECT_EQ(scoreMessage, c.scoreMessage);
        const auto [keyCode, keyMessage] = Await(server_->IssueBackupKeyAsync());
        EXPECT_EQ(keyCode.value(), c.keyCode);
        EXPECT_EQ(keyMessage, c.keyMessage);
    }
}

// Four of the five statistics are given. The fifth, MaxDepth_Hard, still has to be sent, filled
// with -1, and the backend has to accept the check value that goes with the whole set.
TEST_F(BackupTransferTest, StatisticsCarryAllFiveAndACheckTheBackendVerifies) {
    LogIn();
    const auto [code, message] = Await(server_->SendStatisticsAsync(
        {{"PlayTime", 10}, {"MaxDepth", 7}, {"Rebirth", 2}, {"WatchAds", 1}}));
    EXPECT_TRUE(code.IsSuccess()) << code.ToVerboseString();
    // A reference into the client's record, so the record must not be cleared while `args` is in
    // use.
    const nlohmann::json& args = client_->sent[0].fields["functionParameter"];
    EXPECT_EQ(args["MaxDepth_Hard"], -1);
    EXPECT_EQ(args["MaxDepth"], 7);
    EXPECT_EQ(client_->sent[0].fields["entity"]["id"], server_->entityId());

    // A check made for other values, or under another session, is refused.
    client_->after = nullptr;
    client_->before = [](const BackendRequest& r) -> std::optional<BackendReply> {
        (void)r;
        return std::nullopt;
    };
    // The copy keeps the check value that was made for a depth of 7. With the depth changed to
    // 9999 the value no longer fits, and the function answers 100012.
    nlohmann::json tampered = args;
    tampered["MaxDepth"] = 9999;
    BackendRequest request{BackendOp::ExecuteCloudFunction,
                           {{"functionName", "UpdateStatistics"},
                            {"functionParameter", tampered},
                            {"generatePlayStreamEvent", true}},
                           client_->sent[0].sessionToken};
    std::optional<BackendReply> got;
    client_->inner->Send(request, [&](BackendReply r) { got = r; });
    client_->inner->Update();
    // The refusal is part of the function's result. The reply that carries it is a success, so
    // looking at ok() alone would miss it.
    ASSERT_TRUE(got && got->ok());
    EXPECT_EQ(got->body["functionResult"]["tarvoReturnCode"], 100012);
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

// The three calls are made without Await, so no frame runs between them and the count below sees
// requests still on their way.
TEST_F(BackupTransferTest, EventsAreSentWithoutWaitingAndStampedByTheBackend) {
    LogIn();
    server_->WriteRebirthEvent();
    server_->WriteAdsEvent(AdsType::Gacha);
    server_->WriteErrorEvent(TarvoServerCode::BackupKeyInvalid());
    // Each call returned before any answer: the requests are out, none delivered yet.
    EXPECT_EQ(client_->Count(BackendOp::WritePlayerEvent), 3);
    // Runs frames so that the pending events reach the backend before its list is read.
    for (int i = 0; i < 3; ++i) Frame();
    const auto events =
        client_->inner->PlayerEvents("dev-title", SessionData::Current().backendPlayerId);
    // The events are kept in the order of the calls. The kind of advertisement is stored as its
    // number, while the error is stored by its name.
    EXPECT_EQ(events, (std::vector<std::pair<std::string, std::string>>{
                          {"rebirth", "{}"},
                          {"show_ads", R"({"AdsType":6})"},
                          {"error", R"({"msg":"BackupKeyInvalid"})"}}));
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

// Fills one board with 150 known scores, then follows a single player through it. Positions count
// from 0 throughout.
TEST_F(BackupTransferTest, BoardsKeepTheBestScoreAnswerTheTopAndCountByTheMarker) {
    std::ifstream file(std::string(SOLVANE_SOURCE_DIR) + "/data/backend/leaderboards.json");
    const std::string boards((std::istreambuf_iterator<char>(file)), {});
    // A file that can't be opened reads as empty text, so this stops the test early instead of
    // letting every later board check fail.
    ASSERT_FALSE(boards.empty());
    ASSERT_TRUE(client_->inner->PutTitleData("dev-title", "leaderboards", boards));
    config_.rankingBottomIdForTestServer = "FFFFFFFFFFFFFFFF";
    // The server object holds its own copy of this setting beside the config's, and the test sets
    // both to the same marker id.
    server_->rankingBottomIdForTestServer = "FFFFFFFFFFFFFFFF";

    for (GameModeType type : {GameModeType::Normal, GameModeType::Defender, GameModeType::Labyrinth,
                              GameModeType::LabyrinthBoss, GameModeType::None})
        EXPECT_EQ(ServerManager::GetTimeAttackName(type), "Time_Attack_Depth");
    // Hard is the one mode here with its own board. The five modes above share a single board, so
    // their scores compete with each other.
    EXPECT_EQ(ServerManager::GetTimeAttackName(GameModeType::Hard), "Time_Attack_Depth_Hard");

    // 150 other players, each with an even score of its own (no tie with the player's odd one).
    platform::EmbeddedBackend& backend = *client_->inner;
    // Sends one request straight to the backend as another player and waits for its answer. If one
    // Update() brings none, the reply is a failure with code -1, so the checks on it fail instead
    // of reading an empty optional.
    auto ask = [&](BackendOp op, nlohmann::json fields, const std::string& token) {
        std::optional<BackendReply> got;
        backend.Send({op, std::move(fields), token}, [&](BackendReply r) { got = r; });
        backend.Update();
        return got.value_or(Fail(-1));
    };
    for (int i = 0; i < 150; ++i) {
        const auto login = ask(BackendOp::LoginWithCustomId,
                               {{"titleId", "dev-title"},
                                {"customId", "PLAYER" + std::to_string(i)},
                                {"createAccount", true}},
                               "");
        ASSERT_TRUE(login.ok());
        const std::string token = login.body["sessionToken"];
        const std::string name = "UpdateTAScore_K3y0fTest1";
        // Scores run from 2000 for i = 0 to 2298 for i = 149.
        nlohmann::json args = {{"GameModeType", 0}, {"Score", 2000 + 2 * i}};
        // The right side is evaluated before the left adds its key, so the check value covers the
        // arguments without itself. It also depends on the session token and the function name,
        // which is why each player needs a value of its own.
        args[platform::kCheckValueKey] = platform::FunctionCheckValue(token, name, args);
        const auto sent = ask(BackendOp::ExecuteCloudFunction,
                              {{"functionName", name}, {"functionParameter", args}}, token);
        ASSERT_EQ(sent.body["functionResult"]["tarvoReturnCode"], 0);
    }
    backend.ClearRequestLog();
    LogIn();
    // Unranked: after the ranked, with 0.
    auto [selfCode, self] = Await(server_->GetMyRanking(GameModeType::Normal));
    ASSERT_EQ(selfCode, 0);
    ASSERT_EQ(self->size(), 1u);
    // The 150 ranked players hold positions 0 to 149, so a player without a score is placed at
    // 150.
    EXPECT_EQ((*self)[0].position, 150);
    EXPECT_EQ((*self)[0].statValue, 0);

    EXPECT_TRUE(Await(server_->SendScoreTAAsync(GameModeType::Hard, 5000)).first.IsSuccess());
    EXPECT_TRUE(Await(server_->SendScoreTAAsync(GameModeType::Normal, 2201)).first.IsSuccess());
    // A lower score is accepted as a request but must not replace 2201, which the checks below
    // confirm.
    EXPECT_TRUE(Await(server_->SendScoreTAAsync(GameModeType::Normal, 10)).first.IsSuccess());
    const auto [topCode, top] = Await(server_->GetTopRanking("Time_Attack_Depth"));
    ASSERT_EQ(topCode, 0);
    // The board holds more than 150 entries by now, but the answer stops at 100.
    ASSERT_EQ(top->entries.size(), 100u);
    EXPECT_EQ(top->entries[0].statValue, 2298);
    EXPECT_EQ(top->entries[99].position, 99);
    EXPECT_TRUE(top->nextReset) << "a weekly board says when it resets";
    std::tie(selfCode, self) = Await(server_->GetMyRanking(GameModeType::Normal));
    EXPECT_EQ((*self)[0].statValue, 2201) << "the best score stays";
    // The higher scores are 2202 to 2298 in steps of 2, which makes 49 players at positions 0 to
    // 48.
    EXPECT_EQ((*self)[0].position, 49);
    // The marker stands last: its position is the number of the others.
    const auto [totalCode, total] = Await(server_->GetRankingTotalNum(GameModeType::Normal));
    ASSERT_EQ(totalCode, 0);
    // 150 other players and the player give 151 entries ahead of the marker, and counting from 0
    // makes its position equal to that number.
    EXPECT_EQ((*total)[0].position, 151);
    const auto [hardCode, hard] = Await(server_->GetTopRanking("Time_Attack_Depth_Hard"));
    ASSERT_EQ(hard->entries.size(), 2u) << "the player and the marker";
    EXPECT_EQ(hard->entries[0].statValue, 5000);
    // The marker is an entry like any other in a top list, so code that shows a short board will
    // meet it there.
    EXPECT_EQ(hard->entries[1].playerId, "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(Await(server_->GetTopRanking("no_such_board")).first,
              platform::BackendErrors::kInvalidRequest);
    // An event score reaches both of its boards.
    EXPECT_TRUE(Await(server_->SendScoreEvAsync(1, 77)).first.IsSuccess());
    EXPECT_EQ(Await(server_->GetTopRanking("event_1_total")).second->entries.at(0).statValue, 77);
    EXPECT_EQ(Await(server_->GetTopRanking("event_1_score")).second->entries.at(0).statValue, 77);
    // Event 9 has no boards here, so the score is refused with its own code, 100017.
    EXPECT_EQ(Await(server_->SendScoreEvAsync(9, 77)).first.value(), 100017);
}

}  // namespace
}  // namespace solvane
