#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine, as a new Windows user meets it: in a fresh Wine
# prefix set up as a player's Windows (windows/wine-prefix.sh) on a virtual X
# server, with no Chinese face on the system, it
#   - installs interactively (Enter through every page) and silently (/S),
#   - checks the files, the Start menu shortcut and the Apps list entry,
#   - checks each window's border bits (windows/tests/window_borders.sh),
#   - starts the game from its Start menu shortcut and plays a whole game with
#     real X input in the original, English and Simplified Chinese, taking
#     screenshots (tests/e2e/x11_play_game.sh),
#   - uninstalls while the game runs, and checks that the game is left whole,
#   - uninstalls, and checks right away, with no restart, that the user's files
#     and registry are as they were before the first install.
# Usage: scripts/windows/play-installed.sh SETUP.EXE SCREENSHOT_DIR
# RAVLO_WINDOW_STYLES_EXE: the build's window_styles.exe (else built on the way).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
setup=$(realpath "$1") shots=$(realpath -m "$2")
work=$(mktemp -d /tmp/ravlo-wine.XXXXXX)
xvfb_pid=""
cleanup() {
  wineserver -k 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
ok() { echo "ok: $*"; }
fail() { echo "FAIL: $*"; failed=1; }

# shellcheck source=scripts/lib/xvfb.sh
. "$root/scripts/lib/xvfb.sh"
start_xvfb "$work" 1024x768 || { echo "FAIL: no X server"; exit 1; }
start_wine_window_states
# A Windows as a player has it, without the original's face and without the
# Linux faces: ClearType on, Liberation Sans answering to "Arial".
bash "$root/windows/wine-prefix.sh" "$work/windows" --dpi 96 --smoothing cleartype --faces none ||
  { echo "FAIL: no Wine prefix"; exit 1; }
# shellcheck source=/dev/null
source "$work/windows/env"
# Without Wine's menu builder: for the Start menu shortcut it would write a
# desktop entry into this Linux user's own menus, and note that in the Windows
# user's registry, where the uninstaller cannot know of it.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"

user_dir=$WINEPREFIX/drive_c/users/$(id -un)
instdir=$user_dir/AppData/Local/Programs/Ravlo
shortcut=$user_dir/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Ravlo.lnk
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ravlo'

# The user's files (Wine's own system folder aside) and the user's registry.
snapshot() {
  (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -print | LC_ALL=C sort) >"$1.files"
  wine reg export HKCU "$work/hkcu.reg" /y >/dev/null 2>&1
  iconv -f UTF-16LE -t UTF-8 "$work/hkcu.reg" | tr -d '\r' >"$1.reg"
}
snapshot "$work/before"

# A snapshot's files without the uninstaller's own copy in Temp, which it ran
# from and NSIS has Windows delete at the next start.
without_uninstaller_copy() {
  grep -v -E '^\./users/[^/]+/(AppData/Local/)?Temp/~nsu[^/]*\.tmp(/Un[^/]*\.exe)?$' "$1" || true
}

check_installed() {
  [[ -f $instdir/ravlo.exe && -f $instdir/platforms/qwindows.dll && -f $instdir/fonts/uming.ttc ]] \
    && ok "$1: the game and what it needs are in $instdir" || fail "$1: files missing in $instdir"
  [[ -f $shortcut ]] && ok "$1: Start menu shortcut" || fail "$1: no Start menu shortcut"
  local entry
  entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
  for value in DisplayName DisplayIcon DisplayVersion Publisher EstimatedSize UninstallString; do
    grep -q "^ *$value " <<<"$entry" || { fail "$1: the Apps list entry has no $value"; return; }
  done
  ok "$1: the Apps list entry names the game, its icon, version, publisher, size and uninstaller"
}
uninstall() {
  [[ -f $instdir/uninstall.exe ]] || { fail "no uninstaller in $instdir"; return; }
  wine "$instdir/uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller failed"
  # The uninstaller goes on from a copy of itself: wait for every Wine program.
  wineserver -w
}

# The visible window whose UTF-8 title starts with $1 (Wine's legacy title
# property is in its code page, so xdotool's own name match is not used).
window_titled() {
  local id name
  for id in $(timeout 10 xdotool search --onlyvisible --maxdepth 1 --name '' 2>/dev/null); do
    name=$(xprop -id "$id" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
    [[ $name == "$1"* ]] && { echo "$id"; return 0; }
  done
  return 1
}

# Interactive: Enter takes the default button on each page (licence, folder,
# finish). The progress page takes none: once the files are in, the installer
# goes on to the finish page by itself. Every page has the same title, so the
# install is known done by its shortcut, which it makes after the files.
LC_ALL=en_US.UTF-8 wine "$setup" >/dev/null 2>&1 &
installer=$!
for page in licence folder finish; do
  if [[ $page == finish ]]; then
    for _ in $(seq 120); do [[ -f $shortcut ]] && break; sleep 0.5; done
    [[ -f $shortcut ]] || { fail "the interactive install made no shortcut within 60 s"; break; }
  fi
  window=""
  for _ in $(seq 60); do
    window=$(window_titled "Ravlo Setup") && break
    sleep 0.5
  done
  [[ -n $window ]] || { fail "no installer window for the $page page"; break; }
  # Each page is drawn, and the install done, before its default button is pressed.
  sleep 3
  timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null || true
  timeout 10 xdotool key Return
done
for _ in $(seq 60); do kill -0 "$installer" 2>/dev/null || break; sleep 0.5; done
kill -0 "$installer" 2>/dev/null && { fail "the interactive installer did not finish"; kill "$installer"; }
wineserver -w
check_installed "interactive install"
uninstall
[[ ! -e $instdir ]] && ok "interactive install: uninstalled" || fail "interactive install: $instdir is left"

# Silent, then a whole game in each language from the shortcut.
wine "$setup" /S >/dev/null 2>&1; wineserver -w
check_installed "silent install"
# What the Start menu shortcut starts (its target, as Windows stores it in the
# link): the installed game, which is then started as Explorer would.
target=$(grep -a -o 'C:\\[^[:cntrl:]]*\\ravlo\.exe' "$shortcut" | head -n 1)
if [[ $(winepath -u "$target" 2>/dev/null) -ef $instdir/ravlo.exe ]]; then
  ok "the shortcut starts $target"
else
  fail "the shortcut's target '$target' is not the installed game"
fi
# Each window's title bar and border, as Windows keeps them (style bits).
if bash "$root/windows/tests/window_borders.sh" "$instdir/ravlo.exe"; then
  ok "every window of the installed game has its border"
else
  fail "a window's border"
fi
for language in zh_TW en zh_CN; do
  mkdir -p "$shots/$language"
  locale=$language.UTF-8
  [[ $language == en ]] && locale=en_US.UTF-8
  if bash "$root/tests/e2e/x11_play_game.sh" "$language" "$shots/$language" -- \
       env LC_ALL="$locale" LANGUAGE= wine "$target"; then
    ok "a whole game in $language, from the Start menu shortcut"
  else
    fail "the game in $language"
  fi
done
# Uninstalling while the game runs: Windows keeps a running game's program,
# libraries and faces, so the uninstaller leaves the game whole, with its
# Apps list entry, and says so, rather than remove all around them.
snapshot "$work/installed"
LC_ALL=en_US.UTF-8 wine "$instdir/ravlo.exe" >/dev/null 2>&1 &
game=$!
for _ in $(seq 60); do window_titled "RAVLO!" >/dev/null && break; sleep 0.5; done
if window_titled "RAVLO!" >/dev/null; then
  # Not wineserver -w, which would wait for the game too: the uninstaller's
  # own copy (Temp\~nsu*.tmp\Un*.exe) is waited for, and then left out.
  wine "$instdir/uninstall.exe" /S >/dev/null 2>&1
  copy='nsu[^ ]*\.tmp.Un[^ ]*\.exe'
  for _ in $(seq 120); do pgrep -f "$copy" >/dev/null || break; sleep 0.5; done
  pgrep -f "$copy" >/dev/null && fail "the uninstaller did not end while the game ran"
  snapshot "$work/running"
  without_uninstaller_copy "$work/running.files" >"$work/running.kept"
  if diff -u "$work/installed.files" "$work/running.kept" >"$work/running.diff" &&
     diff -u "$work/installed.reg" "$work/running.reg" >>"$work/running.diff"; then
    ok "uninstalling while the game runs leaves it whole"
  else
    fail "uninstalling while the game runs took part of it:"; grep '^[-+][^-+]' "$work/running.diff" | head -n 20
  fi
else
  fail "the installed game showed no window"
fi
kill "$game" 2>/dev/null; wait "$game" 2>/dev/null
wineserver -w

# Right after the uninstaller, as a player leaves it: no restart. The games
# above were played from the installed folder, in every language. Only the
# uninstaller's own copy in Temp may stay, which it ran from; NSIS has Windows
# delete it at the next start.
uninstall
snapshot "$work/after"
without_uninstaller_copy "$work/after.files" >"$work/after.kept"
mv "$work/after.kept" "$work/after.files"
if diff -u "$work/before.files" "$work/after.files" >"$work/files.diff"; then
  ok "after uninstalling, the user's files are as before"
else
  fail "the uninstaller left files:"; sed -n '3,40p' "$work/files.diff"
fi
if diff -u "$work/before.reg" "$work/after.reg" >"$work/reg.diff"; then
  ok "after uninstalling, the user's registry is as before"
else
  fail "the uninstaller left registry changes:"; sed -n '3,60p' "$work/reg.diff"
fi
exit $failed
