# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: copy_source DEST copies the source tree (what git tracks or would
# track, as it is on disk; without git, everything but build/ and .git/) into DEST.
copy_source() {
  local dest=$1
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' f; do [[ -e $f ]] && printf '%s\0' "$f"; done |
      tar --null -T - -cf - | tar -xf - -C "$dest"
  else
    tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$dest"
  fi
}
