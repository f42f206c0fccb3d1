#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence line every source file starts with. Without arguments it lists
# the source files that lack it and exits 1 if there are any; with --add it
# writes the line into them (after a #! line, if there is one).
# usage: scripts/spdx.sh [--add] [SOURCE_DIR]
set -euo pipefail
add=0
[[ ${1:-} == --add ]] && { add=1; shift; }
cd "${1:-$(dirname "$0")/..}"
licence="SPDX-License-Identifier: GPL-3.0-or-later"

# What counts as source: the code, the build files and the scripts.
sources() {
  # Only the repository's own top: a copy of the tree inside build/ is no checkout.
  if [[ $(git rev-parse --show-toplevel 2>/dev/null) == "$(pwd -P)" ]]; then
    git ls-files
  else
    # An unpacked source: leave out build trees and what Debian's build makes in debian/.
    find . \( -path ./build -o -path ./.git -o -path './obj-*' -o -path ./debian/.debhelper \
      -o -path ./debian/tmp -o -path ./debian/ravlo \) -prune -o -type f -print | sed 's|^\./||'
  fi | grep -E '(\.(cpp|h|in|cmake|sh)|(^|/)CMakeLists\.txt|^debian/rules|^\.ci/run)$' || true
}

comment_for() {
  case $1 in
    *.cpp | *.h | *.h.in) echo "// $licence" ;;
    *.6.in) echo ".\\\" $licence" ;;
    *.xml.in) echo "<!-- $licence -->" ;;
    *) echo "# $licence" ;;
  esac
}

files=()
while IFS= read -r file; do [[ -f $file ]] && files+=("$file"); done < <(sources)
[[ ${#files[@]} -gt 0 ]] || { echo "no source files found in $(pwd)"; exit 1; }
# The files whose first three lines carry no licence line.
mapfile -t lacking < <(awk 'FNR == 1 { if (seen == 0 && prev != "") print prev; seen = 0; prev = FILENAME }
  FNR <= 3 && /SPDX-License-Identifier:/ { seen = 1 }
  END { if (seen == 0 && prev != "") print prev }' "${files[@]}")
for file in "${files[@]}"; do [[ -s $file ]] || lacking+=("$file"); done  # awk never sees an empty file

if [[ $add -eq 0 ]]; then
  for file in "${lacking[@]}"; do echo "no SPDX line: $file"; done
  [[ ${#lacking[@]} -eq 0 ]] && echo "${#files[@]} source files, each with an SPDX line"
  [[ ${#lacking[@]} -eq 0 ]]
  exit
fi
for file in "${lacking[@]}"; do
  line=$(comment_for "$file" | sed 's/\\/\\\\/g')
  first=$(head -n 1 "$file")
  if [[ ! -s $file ]]; then
    comment_for "$file" >"$file"
  elif [[ $first == '#!'* || $first == '<?xml'* ]]; then
    sed -i "1a $line" "$file"
  else
    sed -i "1i $line" "$file"
  fi
  echo "added: $file"
done
