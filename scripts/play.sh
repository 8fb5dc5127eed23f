#!/usr/bin/env bash
# Starts the local game server on loopback, then the chat server beside it (checking chat
# identities with the game server), then the game pointed at both, and stops both servers when
# the game exits. The game saves into the player's data folder
# ${XDG_DATA_HOME:-~/.local/share}/thornwick unless --writable names another; the server keeps its
# data (accounts, saves, settings with the fixed keys) in THORNWICK_SERVER_DATA, by default the
# server/ folder inside it, and the game reads the same keys from there, so client and server
# always agree. THORNWICK_SERVER_SEED names a seed file for the server's --seed, and
# THORNWICK_SERVER_TEST_MODE=1 starts it with --test-mode (the tests' clock and reset routes).
# THORNWICK_NO_SERVER=1 runs the game alone. The chat server logs to chat.log in
# the server's folder.
#
# stdout carries only what the game prints (the command channel's JSON replies); this script's
# own lines go to stderr. SIGINT and SIGTERM go on to the game and the servers, and the script
# waits for them, so the game writes its save before the script ends. A kill -9 skips the traps:
# the servers then end by themselves (the game server with its parent, the chat server when the
# script's end of its standard input closes), so no server outlives the script.
set -euo pipefail
build_dir=$1; shift
root="$(cd "$(dirname "$0")/.." && pwd)"
data_home=${XDG_DATA_HOME:-$HOME/.local/share}
args=(--resources "$root/data")
has_writable=0
for a in "$@"; do [ "$a" = --writable ] && has_writable=1; done
# Headless runs of the bare game start in a fresh folder; a run started here is a player's.
[ "$has_writable" = 1 ] || args+=(--writable "$data_home/thornwick")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found, running headless" >&2
  args+=(--headless)
fi

if [ "${THORNWICK_NO_SERVER:-0}" = 1 ]; then
  exec "$build_dir/thornwick" "${args[@]}" "$@"
fi

data_dir=${THORNWICK_SERVER_DATA:-"$data_home/thornwick/server"}
# The folders hold one player's progress: made 0700 like the game makes its own, every level.
# One that cannot be made is the game's own start-up refusal, said the game's way.
if ! made=$( (umask 077 && mkdir -p "$data_dir") 2>&1 ); then
  what="the save folder"
  [ -n "${THORNWICK_SERVER_DATA:-}" ] && what="the server's data folder"
  echo "thornwick: $what cannot be used: cannot create $data_dir: ${made##*: }" >&2
  exit 2
fi
chmod 700 "$data_dir"
server_log="$data_dir/server.log"
# The server writes into a log of this start's own until it holds its folder's lock: a start
# refused by a running server must not empty that server's log. A refused start's reason goes to
# stderr and its log is removed; a start that failed otherwise keeps its log for a look.
start_log="$data_dir/server.log.start-$$"
server_pid=""
chat_pid=""
game_pid=""
stop_one() {
  if [ -n "$1" ] && kill -0 "$1" 2>/dev/null; then
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
}
stop_server() {
  stop_one "$chat_pid"
  chat_pid=""
  stop_one "$server_pid"
  server_pid=""
}
# A signal to this script goes on to every child; the waits below then collect them.
signalled=""
forward() {
  for pid in "$game_pid" "$chat_pid" "$server_pid"; do
    [ -n "$pid" ] && kill -"$1" "$pid" 2>/dev/null || true
  done
  signalled=$1
}
trap stop_server EXIT
trap 'forward INT' INT
trap 'forward TERM' TERM

: >"$start_log"
# THORNWICK_SERVER_SEED names a seed file (bots, notices, coupons, bosses) the server loads at its
# start; THORNWICK_SERVER_TEST_MODE=1 adds its test routes.
server_args=()
[ -n "${THORNWICK_SERVER_SEED:-}" ] && server_args=(--seed "$THORNWICK_SERVER_SEED")
[ "${THORNWICK_SERVER_TEST_MODE:-0}" = 1 ] && server_args+=(--test-mode)
"$build_dir/server/thornwick-server" --data "$data_dir" --port "${THORNWICK_SERVER_PORT:-0}" --parent $$ \
  ${server_args[@]+"${server_args[@]}"} >"$start_log" 2>&1 &
server_pid=$!

# Both servers print "listening 127.0.0.1:<port>" once they are bound.
wait_port() {  # pid log name
  local found=""
  for _ in $(seq 1 900); do  # up to 90 s on a busy machine (a server that dies ends it at once)
    if ! kill -0 "$1" 2>/dev/null; then
      echo "run: the $3 did not start" >&2
      sed -n 's/^thornwick-server: /run: /p' "$2" >&2
      return 1
    fi
    found=$(sed -n 's/^listening 127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$2" | head -n 1)
    [ -n "$found" ] && break
    sleep 0.1
  done
  if [ -z "$found" ]; then
    echo "run: the $3 did not report its port (see $2)" >&2
    return 1
  fi
  echo "$found"
}
# A server that did not come up: 2 when it refused to start (another one holds its folder).
not_started() {  # pid log
  local code=0
  [ -n "$signalled" ] && exit 130
  wait "$1" 2>/dev/null || code=$?
  if [ "$code" = 2 ]; then
    [ "$2" = "$start_log" ] && rm -f "$start_log"
    exit 2
  fi
  echo "run: its output is in $2" >&2
  exit 1
}
port=$(wait_port "$server_pid" "$start_log" "game server") || not_started "$server_pid" "$start_log"
# Listening means it holds the lock: its log takes the usual name (it writes on into the same file).
mv -f "$start_log" "$server_log"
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

# The chat token goes to the chat server alone; the game never needs it.
chat_log="$data_dir/chat.log"
# Made here, before the chat server's start opens it, so the first look for its port finds it.
: >"$chat_log"
# Its standard input is a pipe whose writing end only this script holds (the game is started
# without it): the chat server stops when the script ends, however it ends.
chat_token=$(setting chat_verify_token)
exec {chat_life}> >(THORNWICK_SETTING_CHAT_VERIFY_TOKEN="$chat_token" exec node "$root/server/chat/chat-server.js" \
  --port 0 --exit-with-stdin --verify-url "http://127.0.0.1:$port/internal/chat_identity" \
  --verify-timeout-ms "${THORNWICK_CHAT_VERIFY_TIMEOUT_MS:-2000}" >"$chat_log" 2>&1)
chat_pid=$!
chat_port=$(wait_port "$chat_pid" "$chat_log" "chat server") || not_started "$chat_pid" "$chat_log"
echo "run: chat server on 127.0.0.1:$chat_port" >&2
export THORNWICK_SETTING_CHAT_SERVER_TEST_URL="http://127.0.0.1:$chat_port"

# In the background so a signal reaches the trap at once; stdin stays the game's (a background
# job would otherwise read /dev/null).
"$build_dir/thornwick" "${args[@]}" "$@" <&0 {chat_life}>&- &
game_pid=$!
status=0
# wait returns early when a trapped signal arrives: keep waiting until the game has ended.
while :; do
  wait "$game_pid" && status=0 || status=$?
  kill -0 "$game_pid" 2>/dev/null || break
done
game_pid=""
stop_server
exit "$status"
