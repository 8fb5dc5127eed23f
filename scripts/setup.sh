#!/usr/bin/env bash
# Installs what the build, the tests and the local servers need (Debian packages, npm modules).
# Idempotent and quiet: it only calls apt-get when a package is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build ccache pkg-config git clang libclang-rt-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libjsoncpp-dev libtinyxml2-dev libssl-dev zlib1g-dev libdeflate-dev libisal-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libcurl4-openssl-dev libminizip-dev libcpp-httplib-dev libboost-dev
  libwebsocketpp-dev libasio-dev libsqlite3-dev sqlite3
  fonts-nanum fonts-noto-cjk fonts-dejavu-core
  xvfb python3 python3-pil
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node.js may come from elsewhere on a developer machine; take Debian's only when there is none.
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The chat server is a stock Socket.IO server under server/chat; its modules are installed again
# whenever the lock file differs from the one they were installed from.
if [ -f server/chat/package-lock.json ] && ! cmp -s server/chat/package-lock.json server/chat/node_modules/.installed-lock.json; then
  (cd server/chat && npm ci --silent --no-audit --no-fund && cp package-lock.json node_modules/.installed-lock.json)
fi
