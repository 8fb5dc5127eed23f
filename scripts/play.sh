#!/usr/bin/env bash
# Starts the local game server on loopback, then the game pointed at it, and stops the server
# when the game exits. The server keeps its data (accounts, saves, settings with the fixed keys)
# in THORNWICK_SERVER_DATA, by default ~/.local/share/thornwick/server; the game reads the same
# keys from there, so client and server always agree. THORNWICK_NO_SERVER=1 runs the game alone.
set -euo pipefail
build_dir=$1; shift
root="$(cd "$(dirname "$0")/.." && pwd)"
args=(--resources "$root/data")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found, running headless"
  args+=(--headless)
fi

if [ "${THORNWICK_NO_SERVER:-0}" = 1 ]; then
  exec "$build_dir/thornwick" "${args[@]}" "$@"
fi

data_dir=${THORNWICK_SERVER_DATA:-"${XDG_DATA_HOME:-$HOME/.local/share}/thornwick/server"}
mkdir -p "$data_dir"
chmod 700 "$data_dir"
server_log="$data_dir/server.log"
server_pid=""
stop_server() {
  if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  server_pid=""
}
trap stop_server EXIT
trap 'stop_server; exit 130' INT TERM

"$build_dir/server/thornwick-server" --data "$data_dir" --port "${THORNWICK_SERVER_PORT:-0}" >"$server_log" 2>&1 &
server_pid=$!

# The server prints "listening 127.0.0.1:<port>" once it is bound.
port=""
for _ in $(seq 1 300); do  # up to 30 s on a busy machine
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "run: the game server did not start (see $server_log)" >&2
    exit 1
  fi
  port=$(sed -n 's/^listening 127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$server_log" | head -n 1)
  [ -n "$port" ] && break
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "run: the game server did not report its port (see $server_log)" >&2
  exit 1
fi
echo "run: game server on 127.0.0.1:$port (data in $data_dir)" >&2

# One member of the server's settings file (written by the server on its first start).
setting() {
  sed -n "s/^[[:space:]]*\"$1\"[[:space:]]*:[[:space:]]*\"\([^\"]*\)\".*/\1/p" "$data_dir/settings.json" | head -n 1
}
for key in client_key game_setting_key arena_result_key raid_result_key tower_result_key attendance_key; do
  upper=$(printf '%s' "$key" | tr '[:lower:]' '[:upper:]')
  export "THORNWICK_SETTING_$upper=$(setting "$key")"
done
export THORNWICK_SETTING_GAME_SERVER_TEST_URL="http://127.0.0.1:$port/thornwick/"
export THORNWICK_SETTING_GUILD_SERVER_TEST_URL="http://127.0.0.1:$port/guild/"

status=0
"$build_dir/thornwick" "${args[@]}" "$@" || status=$?
stop_server
exit "$status"
