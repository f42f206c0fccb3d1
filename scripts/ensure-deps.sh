#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian/Ubuntu packages that are missing, and only those.
# Usage: scripts/ensure-deps.sh game|test|package|windows|web
set -euo pipefail

# The game's words: Qt Linguist builds them in, Qt's own come from its translations;
# the original is set in AR PL UMing, Simplified Chinese in Ravlo Sans SC (made at build
# time from fonts-noto-cjk's Noto Sans CJK SC by fontTools) and English in Liberation Sans.
game_packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools
  qt6-translations-l10n fonts-arphic-uming fonts-noto-cjk fonttools fonts-liberation2)
test_packages=("${game_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth valgrind desktop-file-utils
  appstream dbus at-spi2-core python3-gi gir1.2-atspi-2.0 weston qt6-wayland)
# Debian's package tools; scripts/package.sh adds the Build-Depends of debian/control.
package_packages=(dpkg-dev)
# For Windows (scripts/windows.sh): the cross compiler, Debian's Qt source and its
# host tools, Debian's GoogleTest source, the icon and installer makers, and Wine
# on a virtual X server to run the tests and play the installed game; a mainland
# Song face to stand for a Simplified Chinese Windows' own 宋体; and GoogleTest
# for Linux, as the Linux build the drawing is compared with is the release
# preset's, which configures the tests too.
windows_packages=("${game_packages[@]}" dpkg-dev g++-mingw-w64-x86-64-posix googletest qt6-base-dev-tools
  icoutils nsis zip unzip wine wine64 xvfb xauth xdotool x11-utils imagemagick python3 locales
  fonts-arphic-gbsn00lp libgtest-dev libgmock-dev)
# For the web (scripts/web.sh): Debian's emscripten, Debian's Qt source and its
# host tools, the faces cut down by fontTools, the compressed copies, Debian's
# GoogleTest source for the engine's tests, and the browsers the page is
# tested in, driven from Node.js (Firefox on a virtual X server: headless, it
# has no WebGL without a GPU).
web_packages=("${game_packages[@]}" dpkg-dev patch emscripten qt6-base-dev-tools fonttools brotli
  gzip zip unzip python3 googletest chromium firefox-esr xvfb xauth)
# A Node.js of the machine's own (another source's, say) is kept; Debian's is
# installed only where there is none.
command -v node >/dev/null && command -v npm >/dev/null || web_packages+=(nodejs npm)

case "${1:-game}" in
  game) wanted=("${game_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  package) wanted=("${package_packages[@]}") ;;
  windows) wanted=("${windows_packages[@]}") ;;
  web) wanted=("${web_packages[@]}") ;;
  *) echo "usage: $0 game|test|package|windows|web" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
# sudo keeps none of our environment, so the setting goes on its command line.
as_root=(env DEBIAN_FRONTEND=noninteractive)
[[ $(id -u) -eq 0 ]] || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update -qq
# No progress meter: it floods a log that is not a terminal.
"${as_root[@]}" apt-get install -y -qq --no-install-recommends -o Dpkg::Use-Pty=0 "${missing[@]}"
