#pragma once
// Process-wide state every test starts from: each test program runs ResetProcessState() before
// each test through a GoogleTest listener, so a test never sees another's registrations.
namespace solvane::testing {

void ResetProcessState();

}  // namespace solvane::testing
