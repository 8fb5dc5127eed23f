#!/usr/bin/env bash
# Builds the game and runs it on its embedded defaults: in a window when there is a display,
# else headless. Extra arguments go to the game. stdout belongs to the game (the command
# channel's JSON replies): the setup and build lines go to stderr. The local server starts with
# the default seed generated beside the tables (bots at every level, the raids' and the world
# boss's bosses) unless THORNWICK_SERVER_SEED names another.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh >&2
scripts/build.sh >&2
build_dir=${THORNWICK_BUILD_DIR:-build}
export THORNWICK_SERVER_SEED="${THORNWICK_SERVER_SEED:-$PWD/data/generated/server_seed.json}"
exec scripts/play.sh "$build_dir" "$@"
