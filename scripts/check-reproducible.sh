#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The same source must give the same package, bit for bit. Takes the packages
# scripts/package.sh left in build/deb/ (the first build) and builds them again
# from a copy of the same files in another directory, later, as another user
# (a throwaway one when run as root), under another umask and time zone; then
# compares the sha256 of the .deb and of its debug symbols. Where they differ it
# runs diffoscope on them (installing it when it can) to say why.
#
# usage: scripts/check-reproducible.sh
#
# DEB_BUILD_OPTIONS must be what the first build had (CI builds with nocheck).
set -euo pipefail
cd "$(dirname "$0")/.."
name=check-reproducible
start=$SECONDS

first=build/deb
version=$(dpkg-parsechangelog -S Version)
mapfile -t debs < <(cd "$first" && ls ravlo_"$version"_*.deb ravlo-dbgsym_"$version"_*.deb 2>/dev/null)
[[ ${#debs[@]} -eq 2 ]] || { echo "$name: no ravlo and ravlo-dbgsym $version in $first; run scripts/package.sh first" >&2; exit 2; }

# Another place: not under this tree, with a different name and depth.
second=$(mktemp -d /tmp/ravlo-again.XXXXXX)
chmod 755 "$second"
src=$second/elsewhere/ravlo-source
mkdir -p "$src"
. scripts/lib/copy-source.sh
copy_source "$src"

# Another user: as root a throwaway one, made here and removed afterwards.
user=""
cleanup() {
  rm -rf "$second"
  [[ -n $user ]] && userdel "$user" 2>/dev/null || true
}
trap cleanup EXIT
as_other=()
if [[ $(id -u) -eq 0 ]]; then
  user=ravlo-again-$$
  useradd --system --no-create-home --home-dir "$second" --shell /bin/bash "$user"
  chown -R "$user:" "$second"
  as_other=(runuser -u "$user" --)
fi
echo "$name: building again in $src as ${user:-$(id -un)}, umask 0002, TZ=Pacific/Kiritimati"
# Another umask and time zone; the clock has moved on since the first build.
"${as_other[@]}" env HOME="$second" TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-}" \
  bash -c 'umask 0002 && cd "$1" && bash scripts/package.sh' again "$src" >"$first/../reproducible.log" 2>&1 || {
  echo "$name: the second build failed; the end of build/reproducible.log:" >&2
  tail -n 30 build/reproducible.log >&2; exit 1; }

differ=0
for deb in "${debs[@]}"; do
  a=$(sha256sum <"$first/$deb" | cut -d' ' -f1)
  b=$(sha256sum <"$src/build/deb/$deb" | cut -d' ' -f1)
  if [[ $a == "$b" ]]; then
    echo "ok   $deb: sha256 $a, both builds"
  else
    echo "FAIL $deb: sha256 $a first, $b second"
    differ=1
    command -v diffoscope >/dev/null || { [[ $(id -u) -eq 0 ]] &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends diffoscope-minimal >/dev/null 2>&1; } || true
    if command -v diffoscope >/dev/null; then
      diffoscope --text - "$first/$deb" "$src/build/deb/$deb" | head -n 80 || true
    else
      echo "     (diffoscope is not installed; it would say why)"
    fi
  fi
done
echo "$name: $( ((differ)) && echo FAILED || echo passed) in $((SECONDS - start)) s"
exit "$differ"
