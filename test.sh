#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test; then builds the sanitizer folder and runs
# every test area again under AddressSanitizer and UndefinedBehaviorSanitizer, where any report
# (a leak at exit included, also one from a game or server a test starts) fails its test. Exits
# with the first failing pass's status. Arguments go to both ctest runs.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
build_dir=${THORNWICK_BUILD_DIR:-build}
jobs=${THORNWICK_JOBS:-$(nproc)}
(cd "$build_dir" && ctest --output-on-failure --parallel "$jobs" "$@")

THORNWICK_SANITIZE=1 scripts/build.sh
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$build_dir-sanitize" && ctest --output-on-failure --parallel "$jobs" "$@")
