#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real game as a native Wayland client: starts weston with its
# headless backend on a private socket, runs the game there with
# QT_QPA_PLATFORM=wayland and the mouse player (wayland_player.cpp) preloaded,
# and checks that the game played to the end of two games, opened and closed
# help and about, ended from its menu with status 0, and that the compositor
# was told the application id org.ravlo.Ravlo (its own protocol log).
# Skips (77), saying why, only where weston is missing or cannot start.
# Usage: run_game.sh <path to ravlo> <path to the player library>
set -u
game=$1 player=$2
app_id=org.ravlo.Ravlo

skip() { echo "skipped: $*"; exit 77; }
command -v weston >/dev/null 2>&1 || skip "weston is not installed (Debian package weston)"

dir=$(mktemp -d)
chmod 700 "$dir"
weston_pid=""
cleanup() {
  [[ -n $weston_pid ]] && { kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null; }
  rm -rf "$dir"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$dir
socket=ravlo-test
# WAYLAND_DEBUG=server makes the compositor log every request it receives.
WAYLAND_DEBUG=server weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
  --log="$dir/weston.log" >/dev/null 2>"$dir/protocol.log" &
weston_pid=$!
for _ in $(seq 100); do
  [[ -S $dir/$socket ]] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ ! -S $dir/$socket ]]; then
  echo "weston did not start; its log:"
  sed 's/^/  /' "$dir/weston.log" 2>/dev/null | tail -n 15
  skip "weston cannot run here"
fi
echo "$(grep -m1 -o "weston [0-9.]*" "$dir/weston.log"), headless, on socket $socket"

# The sanitizer build's runtime must come first among the libraries; the
# preloaded player comes before it, which the runtime takes for a mistake.
[[ -n ${ASAN_OPTIONS:-} ]] && export ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"
status=0
# The player goes into the game alone, not into timeout: a sanitizer build of
# it aborts in a program without the sanitizer.
timeout 120 env -u DISPLAY -u WAYLAND_DEBUG WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
  LD_PRELOAD="$player" "$game" >"$dir/game.log" 2>&1 || status=$?
grep -v '^wayland_player: ' "$dir/game.log" | sed 's/^/  game: /' | head -n 20
grep '^wayland_player: ' "$dir/game.log"

failed=0
if [[ $status -ne 0 ]]; then
  echo "FAIL the game ended with status $status"; failed=1
fi
grep -q '^wayland_player: ok 結束: exit_menu chosen$' "$dir/game.log" ||
  { echo "FAIL the player did not get to 結束"; failed=1; }
grep -q '^wayland_player: FAIL' "$dir/game.log" && failed=1
# What the compositor received, not what the client meant to send.
ids=$(grep -o 'xdg_toplevel[@#][0-9]*\.set_app_id("[^"]*")' "$dir/protocol.log" | sed 's/.*("\(.*\)")/\1/' | sort | uniq -c)
if [[ -z $ids ]]; then
  echo "FAIL the compositor was never told an application id"; failed=1
elif grep -qv " $app_id\$" <<<"$ids"; then
  echo "FAIL application ids other than $app_id:"; echo "$ids"; failed=1
else
  echo "ok   the compositor knows every window as $app_id ($(awk '{ s += $1 } END { print s }' <<<"$ids") windows)"
fi
exit $failed
