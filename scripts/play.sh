#!/usr/bin/env bash
# Starts the game from a built tree. Later: starts the local servers first and stops them after.
set -euo pipefail
build_dir=$1; shift
root="$(cd "$(dirname "$0")/.." && pwd)"
args=(--resources "$root/data")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found, running headless"
  args+=(--headless)
fi
exec "$build_dir/thornwick" "${args[@]}" "$@"
