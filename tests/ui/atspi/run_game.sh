#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real game over a real AT-SPI bus, the way a screen reader would:
# a virtual X server, a private session bus, the accessibility bus on it, and
# the game with Qt's accessibility switched on. Skips (77) and says why when a
# piece is missing or the bus cannot start.
# Usage: run_game.sh <path to ravlo>
set -u
game=$1
here=$(cd "$(dirname "$0")" && pwd)

skip() { echo "skipped: $*"; exit 77; }

command -v xvfb-run >/dev/null 2>&1 || skip "xvfb-run is not installed (Debian package xvfb)"
command -v dbus-run-session >/dev/null 2>&1 || skip "dbus-run-session is not installed (Debian package dbus)"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [[ -x $candidate ]] && { launcher=$candidate; break; }
done
[[ -n $launcher ]] || skip "at-spi-bus-launcher is not installed (Debian package at-spi2-core)"
python=""
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c "import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi" 2>/dev/null; then
    python=$candidate
    break
  fi
done
[[ -n $python ]] || skip "no python3 with the Atspi bindings (Debian packages python3-gi, gir1.2-atspi-2.0)"

unset QT_QPA_PLATFORM
export RAVLO_ATSPI_LAUNCHER=$launcher RAVLO_ATSPI_PYTHON=$python RAVLO_ATSPI_GAME=$game RAVLO_ATSPI_SCRIPT=$here/play_game.py
exec xvfb-run -a -s "-noreset" dbus-run-session -- bash -c '
  "$RAVLO_ATSPI_LAUNCHER" --launch-immediately 2>/dev/null & launcher=$!
  up=""
  for _ in $(seq 50); do
    if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; then
      up=1; break
    fi
    sleep 0.1
  done
  if [[ -z $up ]]; then
    kill "$launcher" 2>/dev/null
    echo "skipped: the accessibility bus did not start on the session bus"
    exit 77
  fi
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  "$RAVLO_ATSPI_GAME" & game=$!
  "$RAVLO_ATSPI_PYTHON" "$RAVLO_ATSPI_SCRIPT"; status=$?
  kill "$game" "$launcher" 2>/dev/null
  wait "$game" 2>/dev/null
  exit $status
' 2> >(grep -v -e "Failed to set fd limit" -e "XDG_RUNTIME_DIR" -e "ctivat" -e "SpiRegistry daemon" >&2)
