#!/usr/bin/env bash
# Builds the game and runs it on its embedded defaults: in a window when there is a display,
# else headless. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
build_dir=${THORNWICK_BUILD_DIR:-build}
exec scripts/play.sh "$build_dir" "$@"
