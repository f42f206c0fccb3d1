#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package on a machine that has never seen the project: builds the
# .deb with scripts/package.sh, makes a fresh Debian 12 root (debootstrap
# minbase), installs the package there with apt-get, which must bring Qt and
# the font, and checks what it installed; the game answers --version from the
# PATH of a plain user, refuses an unknown option, and started offscreen from
# its menu entry's Exec line it stays up; then desktop-file-validate,
# appstreamcli and lintian judge the installed files and the .deb.
#
# usage: scripts/test-package-in-root.sh
#
# Needs root and debootstrap; elsewhere it says why in one line and exits 0.
# RAVLO_DEB=path/to/ravlo_*.deb tests that package instead of building one.
# The root is made afresh under build/roots/package-bookworm on every run and
# left there to look into; downloaded packages are kept in build/roots/cache.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/debian-root.sh

release=bookworm
name="test-package-in-root"
if ! reason=$(root_skip_reason); then
  echo "$name: skipped: $reason"
  exit 0
fi

repo=$(pwd)
roots=$repo/build/roots
root=$roots/package-$release
cache=$roots/cache
user=player
start=$SECONDS
phase() { echo "$name: $* ($((SECONDS - start)) s)"; }

if findmnt -rn -o TARGET | grep -q "^$root/"; then
  echo "$name: $root still has mounts; unmount them first" >&2
  exit 1
fi

if [[ -n ${RAVLO_DEB:-} ]]; then
  deb=$RAVLO_DEB
else
  phase "building the package (log: build/package.log)"
  mkdir -p build
  bash scripts/package.sh >build/package.log 2>&1 || {
    echo "$name: scripts/package.sh failed; the end of its log:" >&2
    tail -n 30 build/package.log >&2; exit 1; }
  deb=$(ls build/deb/ravlo_*.deb)
fi
version=$(dpkg-deb -f "$deb" Version)
phase "built $deb"

rm -rf "$root"
mkdir -p "$roots" "$cache/debootstrap" "$cache/apt"
DEBIAN_ROOT_CACHE=$cache/debootstrap make_debian_root "$release" "$root"
find "$cache/apt" -name '*.deb' -exec cp -t "$root/var/cache/apt/archives/" {} + 2>/dev/null || true
run_in_root "$root" useradd --create-home --shell /bin/bash "$user"
phase "$(sed -n 's/^PRETTY_NAME="\(.*\)"$/\1/p' "$root/etc/os-release") root made"

failed=0
check() {  # description, then a command
  local what=$1; shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failed=1; fi
}
in_root() { run_in_root "$root" "$@"; }
as_user() {  # a shell command line, run by the plain user's login shell (its PATH has /usr/games)
  run_in_root "$root" runuser -u "$user" -- env -i HOME="/home/$user" USER="$user" LOGNAME="$user" \
    LANG=C.UTF-8 bash -lc "$1"
}

cp "$deb" "$root/tmp/"
# As the README says it, with apt resolving Qt and the font from the mirror.
run_in_root "$root" bash -c 'cd /tmp && apt-get install -y -q ./ravlo_*.deb' >"$root.install.log" 2>&1 || {
  echo "$name: apt-get install failed; the end of its log:" >&2; tail -n 30 "$root.install.log" >&2; exit 1; }
phase "installed with apt-get: $(grep -m1 -o '[0-9]* newly installed' "$root.install.log")"

expected=(
  /usr/games/ravlo
  /usr/share/applications/org.ravlo.Ravlo.desktop
  /usr/share/metainfo/org.ravlo.Ravlo.metainfo.xml
  /usr/share/icons/hicolor/scalable/apps/org.ravlo.Ravlo.svg
  /usr/share/man/man6/ravlo.6.gz
  /usr/share/doc/ravlo/copyright
)
for size in 16 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/org.ravlo.Ravlo.png")
done
listed=$(run_in_root "$root" dpkg -L ravlo)
for path in "${expected[@]}"; do
  if grep -qx "$path" <<<"$listed" && [[ -f $root$path ]]; then echo "ok   dpkg -L: $path"
  else echo "FAIL dpkg -L: $path missing"; failed=1; fi
done
check "fonts-arphic-uming came with it" in_root bash -c \
  'dpkg-query -W -f="\${Status}" fonts-arphic-uming | grep -q "ok installed" && fc-list | grep -q "AR PL UMing TW"'

shown=$(as_user 'ravlo --version' 2>&1) || true
if [[ $shown == "ravlo $version" ]]; then echo "ok   ravlo --version: $shown"
else echo "FAIL ravlo --version: '$shown', the package is $version"; failed=1; fi

check "ravlo --help prints its usage without a display" as_user 'ravlo --help | grep -q "^Usage: ravlo"'
check "an unknown option: one line on stderr, non-zero exit" as_user \
  'err=$(ravlo --no-such-option 2>&1 >/dev/null); status=$?; echo "  $err"; [ $status -ne 0 ] && [ $(printf "%s\n" "$err" | wc -l) -eq 1 ]'

# The menu entry's Exec line, run as the desktop would, offscreen.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/org.ravlo.Ravlo.desktop")
check "'$exec_line' (the menu entry) starts offscreen and stays up 5 s" as_user "
  QT_QPA_PLATFORM=offscreen $exec_line >/tmp/game.log 2>&1 & pid=\$!
  sleep 5
  if kill -0 \$pid 2>/dev/null; then kill \$pid; wait \$pid 2>/dev/null; exit 0; fi
  wait \$pid; echo \"  exited early with status \$?:\"; sed 's/^/  /' /tmp/game.log; exit 1"
phase "game checked"

run_in_root "$root" apt-get install -y -q --no-install-recommends desktop-file-utils appstream lintian \
  >>"$root.install.log" 2>&1 || { echo "$name: installing the validators failed" >&2; exit 1; }
find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -u -t "$cache/apt/" {} + 2>/dev/null || true
check "desktop-file-validate" in_root desktop-file-validate /usr/share/applications/org.ravlo.Ravlo.desktop
check "appstreamcli validate --no-net" in_root appstreamcli validate --no-net /usr/share/metainfo/org.ravlo.Ravlo.metainfo.xml
echo "lintian $(in_root lintian --version | awk '{print $2}') on $(basename "$deb"), as $user:"
check "lintian: no error, no warning" as_user \
  'cd /tmp && lintian --fail-on error,warning --display-info --show-overrides ravlo_*.deb; s=$?; [ $s -eq 0 ] && echo "  (nothing above: clean)"; exit $s'

if [[ $failed -eq 0 ]]; then
  phase "passed"
else
  phase "FAILED; the root is kept in $root"
fi
exit "$failed"
