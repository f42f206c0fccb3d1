#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real game under a virtual X server and checks that it stays up
# (main window and new-game dialog waiting for the player). Skips (77) when
# there is no xvfb-run.
set -u
game=$1
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run not installed: skipped"; exit 77; }
unset QT_QPA_PLATFORM
exec xvfb-run -a -s "-noreset" bash -c '
  "$1" & pid=$!
  sleep 2
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"; echo "ravlo exited early with status $?"; exit 1
  fi
  kill "$pid"; wait "$pid" 2>/dev/null
  echo "ravlo ran under Xvfb"
  exit 0
' smoke "$game"
