#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a Wine prefix set up as a player's Windows is, for the tests and the
# installed game: font smoothing as Windows has it by default (ClearType) or
# off, a display scale (Windows' LogPixels), a face that answers to "Arial"
# (Liberation Sans, which has Arial's widths), and the system's Chinese faces
# of a Traditional or a Simplified Chinese Windows, or none.
#
# Usage: windows/wine-prefix.sh FOLDER [--dpi 96|120|144|192]
#          [--smoothing cleartype|off] [--faces none|tw|cn] [--cn-face FILE]
#   FOLDER/prefix  the Wine prefix; FOLDER/env  what to source before running wine
#   --faces none  no Chinese face: the game uses the faces it ships
#   --faces tw    新細明體 (PMingLiU) is there, drawn by AR PL UMing TW
#   --faces cn    宋体 (SimSun) is there, drawn by the face in --cn-face
# A folder made with the same options is reused.
set -euo pipefail
folder=$(realpath -m "$1")
shift
dpi=96 smoothing=cleartype faces=none cn_face=""
while [[ $# -gt 0 ]]; do
  case $1 in
    --dpi) dpi=$2; shift 2 ;;
    --smoothing) smoothing=$2; shift 2 ;;
    --faces) faces=$2; shift 2 ;;
    --cn-face) cn_face=$2; shift 2 ;;
    *) echo "wine-prefix: unknown option $1" >&2; exit 2 ;;
  esac
done
case $dpi in 96 | 120 | 144 | 192) ;; *) echo "wine-prefix: --dpi 96, 120, 144 or 192" >&2; exit 2 ;; esac
case $smoothing in cleartype | off) ;; *) echo "wine-prefix: --smoothing cleartype or off" >&2; exit 2 ;; esac
case $faces in none | tw) ;; cn) [[ -f $cn_face ]] || { echo "wine-prefix: --faces cn needs --cn-face FILE" >&2; exit 2; } ;;
  *) echo "wine-prefix: --faces none, tw or cn" >&2; exit 2 ;; esac

# Bumped when what is set up changes, so an older folder is made again.
recipe="2 dpi=$dpi smoothing=$smoothing faces=$faces cn_face=$cn_face"
if [[ -f $folder/ready && $(cat "$folder/ready") == "$recipe" ]]; then exit 0; fi
rm -rf "$folder"
mkdir -p "$folder"

# Wine draws with the Linux faces that fontconfig shows it: only Liberation
# (Arial's stand-in), as on a Windows without Chinese faces. Debian 13 keeps it
# under liberation/, Debian 12 under liberation2/.
liberation=$(dirname "$(fc-list -f '%{file}\n' 'Liberation Sans' | grep -m1 LiberationSans-Regular.ttf)")
cat >"$folder/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$liberation</dir>
  <cachedir>$folder/fontconfig-cache</cachedir>
</fontconfig>
CONF
cat >"$folder/env" <<ENV
export WINEPREFIX='$folder/prefix' FONTCONFIG_FILE='$folder/fonts.conf'
export WINEDEBUG=\${WINEDEBUG:--all} WINEDLLOVERRIDES=\${WINEDLLOVERRIDES:-mscoree,mshtml=}
ENV
# shellcheck source=/dev/null
source "$folder/env"
wineboot -i >/dev/null 2>&1
wineserver -w

# The registry file, written as regedit reads it: UTF-16 with its mark.
reg=$folder/setup.reg
lines=("Windows Registry Editor Version 5.00" "")
add() { lines+=("$@"); }
if [[ $smoothing == cleartype ]]; then
  # Windows' defaults: smoothing on, ClearType, its contrast, RGB stripes.
  add '[HKEY_CURRENT_USER\Control Panel\Desktop]' '"FontSmoothing"="2"' '"FontSmoothingType"=dword:00000002' \
    '"FontSmoothingGamma"=dword:00000578' '"FontSmoothingOrientation"=dword:00000001' ''
else
  add '[HKEY_CURRENT_USER\Control Panel\Desktop]' '"FontSmoothing"="0"' '"FontSmoothingType"=dword:00000000' ''
fi
printf -v logpixels 'dword:%08x' "$dpi"
add '[HKEY_CURRENT_USER\Control Panel\Desktop]' "\"LogPixels\"=$logpixels" ''
add '[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts]' "\"LogPixels\"=$logpixels" ''
# The user's own list of faces, which Windows 10 and later keep (Wine makes only
# the machine's): Qt's FreeType font database reads it, and would make it.
add '[HKEY_CURRENT_USER\Software\Microsoft\Windows NT\CurrentVersion\Fonts]' ''
add '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' '"Arial"="Liberation Sans"'

# A system face: its file in Windows' Fonts folder, listed in the registry by
# the names of the faces it holds, in their order (as Windows lists its .ttc
# files), and known by the system's names.
fonts_key='[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\Fonts]'
system_face() {  # FILE AS FACE NAME...
  local file=$1 as=$2 face=$3 names name
  shift 3
  cp "$file" "$WINEPREFIX/drive_c/windows/Fonts/$as"
  names=$(fc-scan --format '%{index} %{family[0]}\n' "$file" | sort -n -u | cut -d' ' -f2- | sed ':a;N;$!ba;s/\n/ \& /g')
  for name in "$@"; do add "\"$name\"=\"$face\""; done
  add "" "$fonts_key" "\"$names (TrueType)\"=\"$as\"" '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]'
}
case $faces in
  tw) system_face /usr/share/fonts/truetype/arphic/uming.ttc mingliu.ttc "AR PL UMing TW" PMingLiU 新細明體 ;;
  cn)
    cn_family=$(fc-scan --format '%{index} %{family[0]}\n' "$cn_face" | sort -n | head -n 1 | cut -d' ' -f2-)
    system_face "$cn_face" "simsun.${cn_face##*.}" "$cn_family" SimSun 宋体
    ;;
esac
printf '%s\r\n' "${lines[@]}" | { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE; } >"$reg"
wine regedit /S "$reg"
wineserver -w
echo "$recipe" >"$folder/ready"
