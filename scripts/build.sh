#!/usr/bin/env bash
# Configures and builds everything into build/ with all cores (ccache when present).
# THORNWICK_SANITIZE=1 builds the sanitizer folder instead (build-sanitize/ beside it): clang with
# AddressSanitizer and UndefinedBehaviorSanitizer, the game and server, and the test areas that
# read outside input and keep the player's data.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${THORNWICK_BUILD_DIR:-build}
# Paths relative to the checkout, so ccache hits across clones and worktrees.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
if [ "${THORNWICK_SANITIZE:-0}" = 1 ]; then
  build_dir="$build_dir-sanitize"
  if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTHORNWICK_SANITIZE=ON -DTHORNWICK_TEST_AREAS="app|core|state|items|net|server" >/dev/null
  fi
elif [ ! -f "$build_dir/CMakeCache.txt" ]; then
  # CI (CI=true) builds with warnings as errors: the game's code stays warning-free with GCC.
  werror=${THORNWICK_WERROR:-OFF}
  [ "${CI:-}" = true ] && werror=ON
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTHORNWICK_WERROR="$werror" >/dev/null
fi
cmake --build "$build_dir" --parallel "${THORNWICK_JOBS:-$(nproc)}" "$@"
