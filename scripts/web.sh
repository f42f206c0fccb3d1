#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ravlo for the web, made on Debian: installs what is missing, builds Qt for
# WebAssembly from Debian's source once (cached), builds the game, and leaves
# in build/web/ the static files a web host serves (and the same files in
# build/ravlo-<version>-web.zip). Then it runs the engine's tests built for
# WebAssembly under Node.js, and plays the page in real browsers.
#
# Usage: scripts/web.sh
# Serve the folder with:  python3 -m http.server -d build/web
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
say() { echo "web: $* (total $((SECONDS - start)) s)"; }

# The web game is made with Debian 12's Qt 6.4 and emscripten 3.1.6. Debian
# 13's Qt 6.8 with emscripten 3.1.69 builds, but a page that is not yet the
# game (the README's Web section says how it differs), so on any other Debian
# the command stops here, before it installs or builds anything. It does not
# make itself a Debian 12 root instead: that needs root and debootstrap, and
# would put some gigabytes of another release (emscripten, two browsers) out
# of the user's sight; a Debian 12 machine, CI's among them, is the plain way.
release=$(. /etc/os-release 2>/dev/null && echo "${ID:-}:${VERSION_ID:-}")
if [[ $release == debian:* && $release != debian:12 ]]; then
  echo "web: the web game needs Debian 12 (bookworm), with its Qt 6.4 and emscripten 3.1.6;" \
    "this is $(. /etc/os-release && echo "${PRETTY_NAME:-Debian}"). Nothing was installed or built." >&2
  exit 1
fi

scripts/ensure-deps.sh web

RAVLO_QT_WEB=$(scripts/web/build-qt.sh)
export RAVLO_QT_WEB
say "Qt for WebAssembly: $RAVLO_QT_WEB"
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date -d "$(dpkg-parsechangelog -S Date)" +%s)}
export SOURCE_DATE_EPOCH
version=$(sed -n 's/^project(Ravlo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

scripts/web/package.sh build/web-cmake build/web "build/ravlo-$version-web.zip"
say "built build/web and build/ravlo-$version-web.zip"

# The engine's GoogleTest suite, built for WebAssembly with Debian's
# emscripten and Debian's googletest source (no Qt, no threads), run by CTest
# under Node.js (the web-engine preset). Emscripten 3.1.6 fetches the .wasm
# with fetch() where there is one, which Node.js 18 and later have, and
# fetch() takes no file path: Node.js runs with --no-experimental-fetch.
cmake --preset web-engine >build/web-engine.configure.log 2>&1 || { tail -n 30 build/web-engine.configure.log; exit 1; }
cmake --build --preset web-engine
ctest --preset web-engine
say "the engine's tests passed in WebAssembly under Node.js $(node --version)"

# puppeteer-core, as pinned in tests/web/package-lock.json: it drives the
# browsers Debian installed and downloads none.
(cd tests/web && npm ci --ignore-scripts --no-audit --no-fund >/dev/null)
xvfb-run -a -s "-noreset -screen 0 1280x900x24" node tests/web/play.mjs build/web --out build/web-screenshots
say "played in Chromium and Firefox; screenshots in build/web-screenshots"
