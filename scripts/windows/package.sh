#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game for Windows in one build folder and makes what a player
# downloads: the install folder (stripped, every import checked), the portable
# zip, the installer, and the debug symbols beside them. Reproducible: the
# same source gives the same bytes (SOURCE_DATE_EPOCH sets every time inside).
#
# Usage: scripts/windows/package.sh BUILD_DIR OUT_DIR [--tests]
#   --tests  also run the Windows tests under Wine (on a virtual X server)
# Environment: RAVLO_QT_WINDOWS (scripts/windows/build-qt.sh prints it), SOURCE_DATE_EPOCH.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath -m "$1") out=$(realpath -m "$2") tests=${3:-}
: "${RAVLO_QT_WINDOWS:?set it to the folder scripts/windows/build-qt.sh prints}"
: "${SOURCE_DATE_EPOCH:?}"
version=$(sed -n 's/^project(Ravlo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=ravlo-$version
# Qt's resource compiler writes each built-in file's time, or SOURCE_DATE_EPOCH
# if set: one fixed time instead, the same in every build (the last commit's
# would go stale in a folder built before that commit).
export QT_RCC_SOURCE_DATE_OVERRIDE=1
start=$SECONDS
say() { echo "windows: $* ($((SECONDS - start)) s)"; }

mkdir -p "$out"
# Without --tests only what ships is built (the same bytes either way).
with_tests=OFF
[[ $tests == --tests ]] && with_tests=ON
cmake --preset windows -B "$build" -DRAVLO_BUILD_TESTS=$with_tests >"$out/configure.log" 2>&1 || { tail -n 30 "$out/configure.log"; exit 1; }
env -u SOURCE_DATE_EPOCH cmake --build "$build" -j "$(nproc)"
say "built $build/src/ui/ravlo.exe"

if [[ $tests == --tests ]]; then
  # Wine needs a display even for headless Qt: its window manager part starts with every program.
  # One at a time: two Wine programs started together have stalled each other
  # here. A run that fails is tried again, up to three times: under Wine a
  # window now and then is not shown within Qt Test's wait, where it always is on Linux.
  xvfb-run -a -s "-noreset -screen 0 1024x768x24" ctest --test-dir "$build" --output-on-failure \
    --repeat until-pass:3
  say "the tests passed under Wine"
fi

stage=$out/stage/$name
symbols=$out/stage/$name-debug
rm -rf "$out/stage"
cmake --install "$build" --prefix "$stage" >/dev/null
# Stripped binaries; what the debugger needs goes into a separate file that
# each binary names (.gnu_debuglink).
objcopy=x86_64-w64-mingw32-objcopy
while IFS= read -r -d '' binary; do
  rel=${binary#"$stage"/}
  mkdir -p "$symbols/$(dirname "$rel")"
  $objcopy --only-keep-debug "$binary" "$symbols/$rel.debug"
  $objcopy --strip-all "$binary"
  (cd "$(dirname "$symbols/$rel")" && $objcopy --add-gnu-debuglink="$(basename "$rel").debug" "$binary")
done < <(find "$stage" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0 | sort -z)
bash windows/check-imports.sh "$stage"

# Fixed times and order: zip and installer keep each file's time.
find "$out/stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
zip_of() {  # FOLDER (under stage) -> ZIP
  rm -f "$2"
  (cd "$out/stage" && find "$1" -print | LC_ALL=C sort | TZ=UTC zip -q -X -D -9 -@ "$(realpath -m "$2")")
}
zip_of "$name" "$out/$name-windows-x86_64.zip"
zip_of "$name-debug" "$out/$name-windows-x86_64-debug.zip"
say "zip: $out/$name-windows-x86_64.zip"

# The installer's lists, from the install folder itself: the uninstaller
# removes exactly what the installer wrote.
files=$out/stage/files.nsh unfiles=$out/stage/unfiles.nsh
stage_abs=$(realpath "$stage")
: >"$files"; : >"$unfiles"
while IFS= read -r dir; do
  rel=${dir#.}; rel=${rel#/}; win=${rel//\//\\}
  echo "SetOutPath \"\$INSTDIR${win:+\\$win}\"" >>"$files"
  while IFS= read -r file; do
    echo "File \"$stage_abs/${rel:+$rel/}$file\"" >>"$files"
    echo "Delete \"\$INSTDIR\\${win:+$win\\}$file\"" >>"$unfiles"
  done < <(cd "$stage/$rel" && find . -maxdepth 1 -type f -printf '%f\n' | LC_ALL=C sort)
done < <(cd "$stage" && find . -type d | LC_ALL=C sort)
while IFS= read -r dir; do
  echo "RMDir \"\$INSTDIR\\${dir//\//\\}\"" >>"$unfiles"
done < <(cd "$stage" && find . -mindepth 1 -type d -printf '%P\n' | LC_ALL=C sort -r)
size_kb=$(du -sk --apparent-size "$stage" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage_abs" -DFILES="$(realpath "$files")" \
  -DUNFILES="$(realpath "$unfiles")" -DSIZE_KB="$size_kb" -DICON="$(realpath "$build/windows/ravlo.ico")" \
  -DOUTFILE="$(realpath -m "$out/$name-setup.exe")" windows/ravlo.nsi
say "installer: $out/$name-setup.exe ($(du -h "$out/$name-setup.exe" | cut -f1))"
