#include "ProcessState.h"

#include <gtest/gtest.h>

#include "engine/Service.h"

namespace solvane::testing {

void ResetProcessState() {
    engine::Services::ResetAll();
}

namespace {

class ResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetProcessState(); }
};

// Registered before main runs; GoogleTest owns the listener from then on.
const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
    return true;
}();

}  // namespace
}  // namespace solvane::testing
