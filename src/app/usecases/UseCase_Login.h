#pragma once
// Connects the running game to the backend without ever blocking play: a login at game start,
// when the app regains focus, when the server date changes and on a timer while logged out; one
// at a time, none while a login lock is held. A failed step leaves the game running offline.
#include <memory>
#include <set>
#include <string>

#include "engine/Event.h"
#include "engine/Task.h"
#include "foundation/TimeSpan.h"

namespace solvane {

class Main;

class UseCase_Login {
public:
    UseCase_Login() = default;
    ~UseCase_Login();
    UseCase_Login(const UseCase_Login&) = delete;
    UseCase_Login& operator=(const UseCase_Login&) = delete;

    void Setup(Main* mainRoot);
    // Every frame: the automatic login while logged out, once the game has started.
    void OnUpdate();
    // The server date changed.
    void OnDateChanged();
    // The login sequence; callers start it without waiting.
    engine::Task<> LoginAsync(bool force);

    int Lock();
    void Unlock(int lockId);
    bool IsLocked() const { return !allLocks.empty(); }
    bool isChecking() const { return isChecking_; }

    void OnServerDisconnected();

    // The once-per-day processing of the first login on a later server date.
    void CheckLoginDay();
    // Credits the time away to the counters that keep running while the player is away.
    void CalcServerTimeDiff(TimeSpan span);

    engine::Event<> onServerConnected;
    engine::Event<> onServerDisconnected;
    float autoLoginTime = 300.0f;
    float autoLoginCounter = 0.0f;
    int lockCounter = 0;
    std::set<int> allLocks;
    Main* main = nullptr;
    bool isSetup = false;
    bool isLoginProcessQueued = false;
    bool isUserIdLoginErrorOccurred = false;

private:
    engine::Task<> RunLoginSteps(bool force);
    // The restore offer: true when the login goes on with its next step.
    engine::Task<bool> OfferRestoreAsync();

    bool isChecking_ = false;
    // False once this use case is destroyed; a run resuming after that touches nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace solvane
