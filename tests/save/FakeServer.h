#pragma once
// A backend client whose server time the test sets; registered for the test's lifetime.
#include "foundation/DateTime.h"
#include "foundation/Mgr.h"
#include "server/ServerManager.h"

class FakeServer : public solvane::ServerManager {
public:
    FakeServer() { solvane::Mgr::SetServer(this); }
    ~FakeServer() override { solvane::Mgr::SetServer(nullptr); }
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    bool hasServerTimeFetched() const override { return fetched; }
    solvane::DateTime serverTimeNow() const override { return now; }
    solvane::DateTime UtcNow() const override { return now; }

    bool fetched = false;
    solvane::DateTime now;
};
