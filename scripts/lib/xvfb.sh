# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# A virtual X server of a script's own (scripts/windows/check-drawing.sh,
# scripts/windows/play-installed.sh, bench/run.sh, bench/wine-startup.sh).
# Sourced, not run:  . scripts/lib/xvfb.sh
#
#   start_xvfb DIR WIDTHxHEIGHT [LOG]
#   start_wine_window_states
#
# starts Xvfb on a free display, writes its number into DIR/display, exports
# DISPLAY and sets xvfb_pid (the caller kills it). The server's messages go to
# LOG, else nowhere. -noreset: clients come and go all the time (a game, a
# picture taker, Wine, each start a bench times), and the server must not
# reset itself each time its last one leaves, just as the next one connects.
start_xvfb() {
  local dir=$1 size=$2 log=${3:-/dev/null} _
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$dir/display" 2>"$log" &
  # shellcheck disable=SC2034  # read by the caller
  xvfb_pid=$!
  for _ in $(seq 50); do [[ -s $dir/display ]] && break; sleep 0.1; done
  [[ -s $dir/display ]] || { echo "Xvfb did not start${3:+ (see $log)}" >&2; return 1; }
  DISPLAY=:$(cat "$dir/display")
  export DISPLAY
}

# start_wine_window_states: Wine 9 and later show or hide a window on X only
# once a window manager has confirmed the last change, and a server of our own
# has none; scripts/lib/wine_window_states.py confirms each, in the background
# until the server ends. With an older Wine it starts nothing.
start_wine_window_states() {
  local version
  version=$(wine --version 2>/dev/null) || return 0
  version=${version#wine-}
  dpkg --compare-versions "${version%% *}" lt 9 && return 0
  python3 "$(dirname "${BASH_SOURCE[0]}")/wine_window_states.py" 2>/dev/null &
}
