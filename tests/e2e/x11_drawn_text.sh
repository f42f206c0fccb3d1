#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the pictures that show how the real program draws its text, from
# outside it with real X input, so that two builds (Linux, and Windows under
# Wine) can be compared by tests/e2e/compare_drawn.py:
#   new-game.png    the new-game dialog with its panel open;
#   hand-entry.png  the hand-entry dialog, empty, and hand-full.png with the
#                   25 numbers placed as the about window's hint lays them
#                   (a magic board, so the computer never answers and every
#                   number on the screen is known);
#   main.png        the main window after eight calls of the player;
#   help.png, about.png.
# It also writes scale.txt, the window's pixels per twip times 15.
#
# Usage: x11_drawn_text.sh zh_TW|en|zh_CN PICTURE_DIR -- COMMAND...
# COMMAND starts the game; the caller provides DISPLAY (an X server without a
# window manager) and the environment that picks the language.
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() {
  echo "FAIL: $*"
  list_windows
  kill_game
  [[ -s $shots/game.log ]] && tail -n 15 "$shots/game.log" | sed 's/^/  /'
  exit 1
}
ok() { echo "ok: $*"; }

# shellcheck source-path=SCRIPTDIR source=x11_helpers.sh
source "$here/x11_helpers.sh"
e2e_arguments PICTURE_DIR "$@"
need_tools xdotool xprop import python3 setsid
mkdir -p "$shots" || exit 1
trap 'fail "interrupted"' INT TERM
load_words
screen_size

shot() {
  sleep 0.5
  timeout 10 import -window "$1" "$shots/$2" 2>/dev/null || fail "cannot take the picture $2"
}
# tx/ty TWIPS: a place in the window found last by geometry, in screen pixels.
tx() { echo $((gx + ($1 * mw + 3000) / 6000)); }
ty() { echo $((gy + ($1 * mw + 3000) / 6000)); }
click_twips() {  # WINDOW X Y (twips, in its client area)
  geometry "$1"
  click_at "$(tx "$2")" "$(ty "$3")"
  pointer_away
}
# client_area WINDOW WIDTH HEIGHT: geometry, with gx, gy moved to the top left
# of a client area of that size in twips. Without a window manager Wine draws
# a tool window's small title bar and border inside its X window.
client_area() {
  geometry "$1"
  local frame=$(((gw - ($2 * mw + 3000) / 6000) / 2))
  gx=$((gx + frame)) gy=$((gy + gh - ($3 * mw + 3000) / 6000 - frame))
}

start_game "$shots/game.log" "${command[@]}"
poll "the new-game dialog did not appear" visible_window new_game
dialog=$found
poll "the main window did not appear" visible_window main
main_window=$found
main_layout
echo "$mw" | awk '{ printf "%.4f\n", $1 / 400 }' >"$shots/scale.txt"
ok "the main window is ${mw}x${mh} (scale $(cat "$shots/scale.txt"))"

# The panel: the computer's opening call is left out, the numbers placed by hand.
sleep 0.5
click_twips "$dialog" $((1680 + 487)) $((1440 + 187))
sleep 1
click_twips "$dialog" $((3240 + 120)) $((480 + 127))
click_twips "$dialog" $((2880 + 360 + 120)) $((1440 + 600 + 187))
shot "$dialog" new-game.png
ok "the new-game dialog with its panel open, the player first, numbers by hand (new-game.png)"
click_twips "$dialog" $((120 + 787)) $((1440 + 187))
poll "the hand-entry dialog did not appear" visible_window hand_entry
hand=$found
shot "$hand" hand-entry.png

# The about window's hint: 17 24 1 8 15 / 23 5 7 14 16 / 4 6 13 20 22 /
# 10 12 19 21 3 / 11 18 25 2 9; each row and both diagonals add up to 65.
magic=(17 24 1 8 15 23 5 7 14 16 4 6 13 20 22 10 12 19 21 3 11 18 25 2 9)
client_area "$hand" 3105 3090
for number in $(seq 25); do
  for cell in "${!magic[@]}"; do [[ ${magic[cell]} == "$number" ]] && break; done
  move_pointer "$(tx $((720 + 360 * (cell % 5) + 187)))" "$(ty $((720 + 360 * (cell / 5) + 187)))"
  x click 1
  sleep 0.1
done
pointer_away
shot "$hand" hand-full.png
ok "25 numbers placed as a magic board (hand-entry.png, hand-full.png)"
client_area "$hand" 3105 3090
click_at "$(tx $((2040 + 487)))" "$(ty $((2640 + 187)))"
pointer_away
poll "the hand-entry dialog stayed after its start button" no_visible_window hand_entry

# Eight calls: the first row and three cells of the main diagonal.
main_layout
for cell in 0 1 2 3 4 6 12 18; do
  cell_place player "$cell"
  click_at $((mx + cx + 4)) $((my + cy + 4))
  sleep 0.3
done
pointer_away
sleep 1
shot "$main_window" main.png
ok "eight calls made (main.png)"

for what in help about; do
  [[ $what == help ]] && downs=1 || downs=2
  choose_menu "$what" "$downs" 1
  poll "the $what window did not open" visible_window "$what"
  shot "$found" "$what.png"
  close_window "$found" "$what"
  poll "the $what window did not close" no_visible_window "$what"
  ok "the $what window ($what.png)"
done
choose_menu "\"${words[menu_exit]}\"" 3 0
wait_for_exit "\"${words[menu_exit]}\""
ok "the game ended"
