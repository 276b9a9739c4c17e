#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite: the debug build's tests,
# then the same tests under AddressSanitizer + UndefinedBehaviorSanitizer, beside a throw-away
# PostgreSQL cluster (scripts/with-postgres.sh) for the hosted backend's cases; each test
# program makes its own database in it. Without the cluster those cases skip with a notice;
# with CI=true a skip fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
JOBS=$(nproc)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Tests never touch the player's own save folder.
export SOLVANE_DATA_DIR=${SOLVANE_DATA_DIR:-$(mktemp -d)}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
echo "== format: clang-format --dry-run"
find src tests apps bench -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run -Werror
for preset in dev asan; do
  echo "== build: $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$JOBS"
  echo "== test: $preset"
  bash scripts/with-postgres.sh ctest --preset "$preset" -j "$JOBS"
done
# A release build of the game alone: it carries none of the developer tools and refuses scripts.
echo "== build: release game"
cmake --preset release >/dev/null
cmake --build --preset release -j "$JOBS" --target solvane
if nm -C build/release/solvane | grep -E 'DebugOptionRow|ExecuteDebugCommand|UseCase_Debug|DebugPanelUI|DebugConsole|SolvaneDebug'; then
  echo "the release game holds developer tools" >&2
  exit 1
fi
refusal=$(build/release/solvane --headless --play /dev/null 2>&1 || true)
if [[ "$refusal" != *"--play is only available in development builds"* ]]; then
  echo "the release game does not refuse --play" >&2
  exit 1
fi
