#!/usr/bin/env bash
# The licence line every source file starts with. Without arguments it lists
# the source files that lack it and exits 1 if there are any; with --add it
# writes the line into them (after a #! line, if there is one).
# usage: scripts/spdx.sh [--add] [SOURCE_DIR]
set -euo pipefail
add=0
[[ ${1:-} == --add ]] && { add=1; shift; }
cd "${1:-$(dirname "$0")/..}"
licence="SPDX-License-Identifier: GPL-3.0-or-later"

# What counts as source: the code, the build files and the scripts. The
# benchmarks are left to whoever is working on them.
sources() {
  # Only the repository's own top: a copy of the tree inside build/ is no checkout.
  if [[ $(git rev-parse --show-toplevel 2>/dev/null) == "$(pwd -P)" ]]; then
    git ls-files
  else
    find . -path ./build -prune -o -path ./.git -prune -o -type f -print | sed 's|^\./||'
  fi | grep -E '(\.(cpp|h|in|cmake|sh)|(^|/)CMakeLists\.txt|^debian/rules|^\.ci/run)$' |
    grep -v '^bench/' || true
}

comment_for() {
  case $1 in
    *.cpp | *.h | *.h.in) echo "// $licence" ;;
    *.6.in) echo ".\\\" $licence" ;;
    *.xml.in) echo "<!-- $licence -->" ;;
    *) echo "# $licence" ;;
  esac
}

missing=0
[[ -n $(sources) ]] || { echo "no source files found in $(pwd)"; exit 1; }
while IFS= read -r file; do
  [[ -f $file ]] || continue
  head -n 3 "$file" | grep -q 'SPDX-License-Identifier:' && continue
  if [[ $add -eq 1 ]]; then
    line=$(comment_for "$file")
    first=$(head -n 1 "$file")
    if [[ $first == '#!'* || $first == '<?xml'* ]]; then
      sed -i "1a $(printf '%s' "$line" | sed 's/\\/\\\\/g')" "$file"
    else
      sed -i "1i $(printf '%s' "$line" | sed 's/\\/\\\\/g')" "$file"
    fi
    echo "added: $file"
  else
    echo "no SPDX line: $file"
    missing=1
  fi
done < <(sources)
exit $missing
