/*
 * Drives a real server manager and save manager, frame by frame, against an embedded backend. A
 * request goes from the server manager to the wrapper client, which records it and either answers
 * it or hands it on; the embedded backend's reply may be altered on its way back. Answers made by
 * the wrapper arrive in its Update, so tests must run frames to get them. SetUp registers config
 * and save before it builds the server, and TearDown resets the task scheduler before it destroys
 * either.
 */
#pragma once
// The backend tests' fixture: the working client over the embedded backend, through a thin
// wrapper that counts requests and may answer or change single ones; a save manager on a
// temporary folder; frames and awaits as the game runs them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "ServerFrames.h"
#include "common/game/TempSaveFolder.h"
#include "engine/TaskScheduler.h"
#include "foundation/Mgr.h"
#include "masterdata/GameConfig.h"
#include "platform/backend/EmbeddedBackend.h"
#include "save/BackupData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "save/UserData.h"
#include "server/BackendServerManager.h"

namespace solvane {
namespace testing {

using platform::BackendOp;
using platform::BackendReply;
using platform::BackendRequest;

// Forwards to the embedded backend; `before` may answer a request itself, `after` may change an
// answer on its way back.
class Shaped : public platform::IBackendClient {
public:
    explicit Shaped(std::unique_ptr<platform::EmbeddedBackend> backend)
        : inner(std::move(backend)) {}
    // Recording comes first, so `sent` and Count include requests that `before` answers. Such an
    // answer skips `after`, which sees only the embedded backend's replies.
    void Send(BackendRequest request, platform::BackendCallback done) override {
        sent.push_back(request);
        if (before)
            if (auto reply = before(request)) {
                // Queued, not called here, so the caller gets its answer from an Update and not
                // from inside its own Send.
                pending.push_back([done, r = *reply] { done(r); });
                return;
            }
        if (after) {
            // The request is moved into the inner call, so `after` needs a copy made beforehand.
            BackendRequest copy = request;
            inner->Send(std::move(request), [this, done, copy](BackendReply reply) {
                after(copy, reply);
                done(std::move(reply));
            });
            return;
        }
        inner->Send(std::move(request), std::move(done));
    }
    void Update() override {
        inner->Update();
        // The queue is emptied before the callbacks run, because a callback may send again and add
        // to `pending`. Such an answer waits for the next Update, and the loop's vector does not
        // change under it.
        auto due = std::move(pending);
        pending.clear();
        for (auto& f : due) f();
    }
    bool reachable() const override { return true; }
    bool IsOwnAddress(std::string_view url) const override { return inner->IsOwnAddress(url); }
    int Count(BackendOp op) const {
        int n = 0;
        for (const auto& r : sent) n += r.op == op;
        return n;
    }

    std::unique_ptr<platform::EmbeddedBackend> inner;
    std::function<std::optional<BackendReply>(const BackendRequest&)> before;
    std::function<void(const BackendRequest&, BackendReply&)> after;
    std::vector<BackendRequest> sent;
    std::vector<std::function<void()>> pending;
};

class BackupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        config_.development = true;
        config_.DebugBackendTitleId = "dev-title";
        config_.cloudFunctionKey = "K3y0fTest1";
        Mgr::SetConfig(&config_);
        save_ = std::make_unique<SaveManager>();
        Mgr::SetSave(save_.get());
        save_->OnGameStart();
        auto backend = std::make_unique<platform::EmbeddedBackend>(backendFolder());
        backend->SetFunctionKey(config_.cloudFunctionKey);
        auto shaped = std::make_unique<Shaped>(std::move(backend));
        // Taken before the move: the server manager owns the wrapper from then on, so this pointer
        // is valid only until TearDown resets `server_`.
        client_ = shaped.get();
        server_ = std::make_unique<BackendServerManager>(std::move(shaped), "DEVICE");
        server_->Setup();
    }
    void TearDown() override {
        engine::TaskScheduler::Reset();
        server_.reset();
        Mgr::SetSave(nullptr);
        save_.reset();
        std::error_code ec;
        std::filesystem::remove_all(backendFolder(), ec);
    }
    // A sibling of the save folder, not a child: "/tmp/a" gives "/tmp/a-backend". Backend files
    // stay out of the save folder, and TearDown has to delete them itself.
    std::filesystem::path backendFolder() const { return folder_.path().string() + "-backend"; }
    void Frame() { ServerFrame(*server_); }
    template <class T>
    T Await(engine::Task<T> task, int frames = 40) {
        return AwaitFrames(std::move(task), frames, [this] { Frame(); });
    }
    // Logged in (the login confirmed) with the server time fetched.
    void LogIn() {
        // A failed ASSERT leaves only this method; the calling test goes on.
        ASSERT_EQ(Await(server_->LoginAsync(false)).first, 0);
        ASSERT_EQ(Await(server_->FetchServerTimeAsync()), 0);
        client_->sent.clear();
    }
    std::shared_ptr<const std::string> Document() {
        // Changes the live save, not a copy: the user id stays set after the call.
        save_->user().userId = "USERID000001";
        return std::make_shared<const std::string>(BackupData::ToText(*save_, nullptr, nullptr));
    }
    std::vector<BackendOp> Ops() const {
        std::vector<BackendOp> ops;
        for (const auto& r : client_->sent) ops.push_back(r.op);
        return ops;
    }
    static BackendReply Fail(int32_t number) { return BackendReply::Fail(number, "broken"); }

    // Members are destroyed in reverse order, so the folder outlives everything declared below it.
    testing::TempSaveFolder folder_{"solvane-backup-"};
    GameConfig config_;
    std::unique_ptr<SaveManager> save_;
    Shaped* client_ = nullptr;
    std::unique_ptr<BackendServerManager> server_;
};

}  // namespace testing
}  // namespace solvane
