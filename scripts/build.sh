#!/usr/bin/env bash
# Configures and builds everything into build/ with all cores (ccache when present).
# THORNWICK_SANITIZE=1 builds the sanitizer folder instead (build-sanitize/ beside it): clang with
# AddressSanitizer and UndefinedBehaviorSanitizer, the game, the servers and the test areas that
# read outside input and keep the player's data.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${THORNWICK_BUILD_DIR:-build}
# Paths relative to the checkout, so ccache hits across clones and worktrees.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
if [ "${THORNWICK_SANITIZE:-0}" = 1 ]; then
  build_dir="$build_dir-sanitize"
  export CC=clang CXX=clang++
  settings=(-DTHORNWICK_SANITIZE=ON "-DTHORNWICK_TEST_AREAS=")
else
  settings=()
fi
# CI (CI=true) builds both folders with warnings as errors: the game's code stays warning-free
# with GCC and clang. Elsewhere a folder keeps the setting it was made with unless
# THORNWICK_WERROR names one (switching it recompiles everything).
werror=${THORNWICK_WERROR:-}
[ "${CI:-}" = true ] && werror=ON
if [ -n "$werror" ]; then
  settings+=(-DTHORNWICK_WERROR="$werror")
fi
# A folder configured before (an older area list, another warning setting) is set again when its
# cache differs from what this run wants; a fresh one is configured whole.
configured=true
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  configured=false
else
  for setting in "${settings[@]}"; do
    name=${setting#-D}; name=${name%%=*}; value=${setting#*=}
    grep -qx "$name:[A-Z]*=$value" "$build_dir/CMakeCache.txt" || configured=false
  done
fi
if [ "$configured" = false ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${settings[@]}" >/dev/null
fi
cmake --build "$build_dir" --parallel "${THORNWICK_JOBS:-$(nproc)}" "$@"
