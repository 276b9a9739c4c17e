#pragma once
// Process-wide state every test starts from: each test program runs ResetProcessState() before
// and after each test through a GoogleTest listener, so a test never sees another's registrations,
// scene objects, tweens, input, clock or random state. The engine's part is here; the game's test
// programs add the game's part (tests/common/game/) as one more step.
namespace solvane::testing {

void ResetProcessState();

// Adds a step that ResetProcessState runs after the engine's (at static initialization).
bool AddProcessResetStep(void (*step)());

// The seed the shared random generator starts every test with.
inline constexpr unsigned long long kTestRandomSeed = 20261230;

}  // namespace solvane::testing
