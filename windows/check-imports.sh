#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads what every .exe and .dll in an install folder imports and fails on any
# DLL that is neither shipped beside the game (the folder itself, where Windows
# looks first) nor part of Windows.
# Usage: windows/check-imports.sh FOLDER
set -euo pipefail
folder=$1
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}

# Part of every Windows the game runs on (Windows 10 and later).
system="advapi32 authz bcrypt comctl32 comdlg32 crypt32 d2d1 d3d11 d3d12 d3d9 dcomp dwmapi dwrite dxgi gdi32
imm32 kernel32 mpr msvcrt netapi32 ntdll ole32 oleacc oleaut32 rpcrt4 secur32 setupapi shcore shell32
shlwapi uiautomationcore user32 userenv usp10 uxtheme version winmm winspool.drv ws2_32 wtsapi32"

shopt -s nullglob nocaseglob
shipped=$(cd "$folder" && for dll in *.dll; do echo "${dll,,}"; done)
failed=0 checked=0
while IFS= read -r -d '' binary; do
  checked=$((checked + 1))
  while read -r name; do
    lower=${name,,}
    base=${lower%.dll}
    if grep -qxF "$lower" <<<"$shipped"; then continue; fi
    if grep -qw -- "$base" <<<"$system" || [[ $lower == api-ms-win-* ]]; then continue; fi
    echo "FAIL ${binary#"$folder"/} imports $name, which is neither shipped nor part of Windows"
    failed=1
  done < <("$objdump" -p "$binary" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort -u)
done < <(find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0)
[[ $checked -gt 0 ]] || { echo "FAIL no .exe or .dll in $folder"; exit 1; }
[[ $failed -eq 0 ]] && echo "ok: every import of $checked binaries is shipped or part of Windows"
exit $failed
