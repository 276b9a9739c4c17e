#!/usr/bin/env bash
# Writes the window checks' reference pictures (tests/screens/*.png) anew from a build's runs,
# after a deliberate change to how a screen looks. Look at every rewritten picture before
# committing it. Never run by CI.
#   tools/update_screen_references.sh [BUILD_DIR] [CTEST_REGEX]
set -euo pipefail
build="${1:-build/dev}"
pattern="${2:-^solvane_window_}"
SOLVANE_UPDATE_SCREENS=1 ctest --test-dir "$build" -R "$pattern" --output-on-failure
git -C "$(dirname "$0")/.." status --short -- tests/screens
