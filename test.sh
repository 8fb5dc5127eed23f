#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test. Exits with the tests' status.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
build_dir=${THORNWICK_BUILD_DIR:-build}
cd "$build_dir"
ctest --output-on-failure --parallel "${THORNWICK_JOBS:-$(nproc)}" "$@"
