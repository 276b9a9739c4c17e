#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it (a window when a display
# is available, headless otherwise). Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec ./build/release/solvane "$@"
