#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it (a window when a display
# is available, headless otherwise). Extra arguments go to the game.
#
# The release build copies its content beside its program, with save settings of its own: a pass
# phrase made once per user (never the source tree's development one) and kept in
# ${XDG_CONFIG_HOME:-~/.config}/solvane/save.json, so every build of this user reads the saves of
# the last one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

settings_dir="${XDG_CONFIG_HOME:-$HOME/.config}/solvane"
settings="$settings_dir/save.json"
if [ ! -f "$settings" ]; then
  mkdir -p "$settings_dir"
  phrase=$(head -c 512 /dev/urandom | LC_ALL=C tr -dc 'A-Za-z0-9')
  phrase=${phrase:0:10}
  if [ "${#phrase}" -ne 10 ]; then
    echo "run.sh: could not make a pass phrase for $settings" >&2
    exit 1
  fi
  (umask 077 && printf '{\n  "passPhrase": "%s"\n}\n' "$phrase" >"$settings.tmp")
  mv "$settings.tmp" "$settings"
  echo "run.sh: made the save settings of this user's release builds: $settings"
fi

cmake --preset release -DSOLVANE_SAVE_SETTINGS="$settings" >/dev/null
cmake --build --preset release -j "$(nproc)"
exec ./build/release/solvane "$@"
