#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game for the web in one build folder and gathers what a static
# web host serves: the page, the program, the faces, the icon and the
# licences, with gzip and brotli copies of the large files, and the same
# files in a zip.
#
# Usage: scripts/web/package.sh BUILD_DIR OUT_DIR ZIP
#        scripts/web/package.sh BUILD_DIR OUT_DIR --floor
#   --floor  the bench's yardstick instead: an empty window built the same way,
#            on the same page, with no faces and no zip
# Environment: RAVLO_QT_WEB (scripts/web/build-qt.sh prints it), SOURCE_DATE_EPOCH.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath -m "$1") out=$(realpath -m "$2") zip=
floor=false
if [[ $3 == --floor ]]; then floor=true; else zip=$(realpath -m "$3"); fi
: "${RAVLO_QT_WEB:?set it to the folder scripts/web/build-qt.sh prints}"
: "${SOURCE_DATE_EPOCH:?}"
# Debian's emscripten runs with the system's Python, and its JavaScript
# optimizer needs Debian's Node.js modules (a Node.js from elsewhere does not
# look there).
export EMSDK=$RAVLO_QT_WEB/emsdk EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export QT_RCC_SOURCE_DATE_OVERRIDE=1
start=$SECONDS
say() { echo "web: $* ($((SECONDS - start)) s)"; }

# A build folder made with another Qt (its recipe changed) starts afresh: CMake
# would keep the old Qt's packages in its cache.
if [[ -f $build/CMakeCache.txt ]] && ! grep -qxF "$RAVLO_QT_WEB" "$build/qt-prefix.txt" 2>/dev/null; then
  rm -rf "$build"
fi
mkdir -p "$build"
echo "$RAVLO_QT_WEB" >"$build/qt-prefix.txt"
cmake --preset web -B "$build" >"$build/configure.log" 2>&1 || { tail -n 30 "$build/configure.log"; exit 1; }
# Only what ships: the program and its faces.
program=$build/src/ui/ravlo
targets=(ravlo ravlo_web_faces)
if $floor; then program=$build/src/ui/empty_window_web targets=(empty_window_web); fi
env -u SOURCE_DATE_EPOCH cmake --build "$build" --target "${targets[@]}" -j "$(nproc)"
say "built $program.wasm"

rm -rf "$out"
mkdir -p "$out/fonts" "$out/licenses"
cp web/index.html web/fit-screen.js web/long-press.js web/frame-by-touch.js web/keep-offline.js "$out/"
cp "$program.js" "$out/ravlo.js"
cp "$program.wasm" "$out/ravlo.wasm"
$floor || cp "$build"/web/fonts/*.ttf "$build"/web/fonts/*.otf "$out/fonts/"
cp assets/icons/ravlo.svg assets/icons/ravlo-32.png assets/icons/ravlo-192.png assets/icons/ravlo-512.png \
   assets/icons/ravlo-maskable-512.png "$out/"
# The web app's manifest, one per language the page speaks (ravlo-page.js
# links the one of the game's language): the same but for its description.
/usr/bin/python3 - web/manifest.webmanifest "$out" <<'PY'
import json, sys
manifest = json.load(open(sys.argv[1], encoding='utf-8'))
for lang, text in manifest.pop('descriptions').items():
    with open(f'{sys.argv[2]}/manifest-{lang}.webmanifest', 'w', encoding='utf-8') as out:
        json.dump({**manifest, 'lang': lang, 'description': text}, out, ensure_ascii=False, indent=2)
PY
# The licences of what the page ships: the game's, Qt's (and of the code it
# bundles), the faces'.
cp LICENSE "$out/licenses/ravlo-GPL-3.0.txt"
cp -r "$RAVLO_QT_WEB/share/licenses/qt6-base" "$out/licenses/"
rm -f "$out"/licenses/qt6-base/LicenseRef-Qt-Commercial*
gzip -dc /usr/share/doc/fonts-arphic-uming/license/english/ARPHICPL.TXT.gz >"$out/licenses/ARPHICPL.TXT"
cp /usr/share/doc/fonts-arphic-uming/copyright "$out/licenses/AR-PL-UMing-copyright.txt"
cp /usr/share/doc/fonts-liberation2/copyright "$out/licenses/Liberation-copyright.txt"
cp /usr/share/doc/fonts-noto-cjk/copyright "$out/licenses/Noto-CJK-copyright.txt"

# The page learns what to download, and how many bytes, from its own script;
# a face names the one language it is downloaded for.
files=$( { echo ravlo.js; echo ravlo.wasm; (cd "$out" && ls fonts/*.ttf fonts/*.otf 2>/dev/null || true); } | while read -r file; do
  face=false language=null
  case $file in
    fonts/uming*) face=true language='"original"' ;;
    fonts/LiberationSans*) face=true language='"english"' ;;
    fonts/RavloSansSC*) face=true language='"simplified"' ;;
    fonts/*) echo "web: no language for $file" >&2; exit 1 ;;
  esac
  printf '{"name": "%s", "bytes": %d, "face": %s, "language": %s}, ' "$file" "$(stat -c %s "$out/$file")" "$face" "$language"
done)
sed "s|/\* @FILES@ \*/|${files%, }|" web/ravlo-page.js >"$out/ravlo-page.js"
grep -q '"name": "ravlo.wasm"' "$out/ravlo-page.js" || { echo "web: the page's list of files was not written" >&2; exit 1; }

# The service worker keeps every file the page fetches, in a cache named by
# the build's hash (of all those files); the page's own files it fetches when
# it is installed, the rest when the page first fetches them.
kept=$( (cd "$out" && ls index.html ./*.js ravlo.wasm manifest-*.webmanifest ravlo.svg ravlo*.png fonts/* 2>/dev/null || true) | sed 's|^\./||' | LC_ALL=C sort)
build_hash=$(cd "$out" && sha256sum $kept | sha256sum | cut -c1-16)
quoted() { grep -v -x -e "$1" | sed 's/.*/"&"/' | paste -sd, -; }
sed -e "s|@BUILD@|$build_hash|" -e "s|/\* @FILES@ \*/|$(echo "$kept" | quoted '^$')|" \
    -e "s|/\* @SHELL@ \*/|$(echo "$kept" | quoted 'ravlo\.js\|ravlo\.wasm\|fonts/.*')|" web/service-worker.js >"$out/service-worker.js"
grep -q '"ravlo.wasm"' "$out/service-worker.js" || { echo "web: the service worker's list of files was not written" >&2; exit 1; }

# Compressed copies for hosts that serve them (Content-Encoding); the host
# picks one by the browser's Accept-Encoding.
while IFS= read -r -d '' file; do
  gzip -9 -n -k "$file"
  brotli -q 11 -k "$file"
done < <(find "$out" -type f \( -name '*.wasm' -o -name '*.js' -o -name '*.ttf' -o -name '*.otf' -o -name '*.html' \) -print0 | sort -z)

if $floor; then say "$(du -sb "$out" | cut -f1) bytes in $out"; exit 0; fi
# Fixed times and order, so the zip is the same bytes from the same source.
find "$out" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
rm -f "$zip"
(cd "$out" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | zip -q -X -D "$zip" -@)
say "$(du -sb "$out" | cut -f1) bytes in $out, $(stat -c %s "$zip") in $zip"
