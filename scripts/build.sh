#!/usr/bin/env bash
# Configures and builds everything into build/ with all cores (ccache when present).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${THORNWICK_BUILD_DIR:-build}
# Paths relative to the checkout, so ccache hits across clones and worktrees.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build_dir" --parallel "${THORNWICK_JOBS:-$(nproc)}" "$@"
