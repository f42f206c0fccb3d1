#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package on a machine that has never seen the project: makes a
# fresh Debian root (debootstrap minbase) of the given release, installs the
# .deb there with apt-get, which must bring Qt and the font, and checks what it
# installed; the game answers --version from the PATH of a plain user, refuses
# an unknown option, and started offscreen from its menu entry's Exec line it
# stays up; then desktop-file-validate, appstreamcli and lintian judge the
# installed files and the .deb. Last, piuparts, from a copy of the same fresh
# root, installs, removes and purges the package and finds nothing left
# behind; given an older package (RAVLO_OLD_DEB) it also upgrades that to this one.
#
# usage: scripts/test-package-in-root.sh [RELEASE]      bookworm (default) or trixie
#
# Needs root and debootstrap; elsewhere it says why in one line and exits 0.
# The package is built with scripts/package.sh when RAVLO_DEB does not name one
# (a package for another release than this machine's must be built there, e.g.
# by scripts/test-in-root.sh --package). On this machine's own release, with no
# RAVLO_OLD_DEB, the older package is built from the commit that first packaged
# the game (RAVLO_UPGRADE_FROM names another), its version put below this one.
# The roots are made afresh under build/roots/package-RELEASE on every run and
# left there to look into; downloaded packages are kept in build/roots/cache.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/debian-root.sh

release=${1:-bookworm}
name="test-package-in-root $release"
if ! reason=$(root_skip_reason); then
  echo "$name: skipped: $reason"
  exit 0
fi

repo=$(pwd)
roots=$repo/build/roots
root=$roots/package-$release
base=$roots/piuparts-base-$release
cache=$roots/cache
user=player
start=$SECONDS
phase() { echo "$name: $* ($((SECONDS - start)) s)"; }
host_release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")

for dir in "$root" "$base"; do
  if findmnt -rn -o TARGET | grep -q "^$dir/"; then
    echo "$name: $dir still has mounts; unmount them first" >&2
    exit 1
  fi
done

if [[ -n ${RAVLO_DEB:-} ]]; then
  deb=$(realpath "$RAVLO_DEB")
elif [[ $release != "$host_release" ]]; then
  echo "$name: this machine runs ${host_release:-another release}; give RAVLO_DEB a package built on $release" >&2
  exit 2
else
  phase "building the package (log: build/package.log)"
  mkdir -p build
  bash scripts/package.sh >build/package.log 2>&1 || {
    echo "$name: scripts/package.sh failed; the end of its log:" >&2
    tail -n 30 build/package.log >&2; exit 1; }
  deb=$(realpath build/deb/ravlo_*.deb)
fi
version=$(dpkg-deb -f "$deb" Version)
phase "built $deb"

rm -rf "$root" "$base"
mkdir -p "$roots" "$cache/debootstrap" "$cache/apt"
DEBIAN_ROOT_CACHE=$cache/debootstrap make_debian_root "$release" "$root"
# piuparts starts from the same fresh root, with the sources it writes itself.
cp -a "$root" "$base"
rm -f "$base/etc/apt/sources.list.d/debian.sources"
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
check "the Simplified Chinese face is inside the program" in_root bash -c \
  'grep -q "Ravlo Sans SC" /usr/games/ravlo'
check "the English face and Qt's own translations came with it" in_root bash -c \
  'fc-list | grep -q "Liberation Sans" && test -f /usr/share/qt6/translations/qtbase_zh_TW.qm &&
   test -f /usr/share/qt6/translations/qtbase_zh_CN.qm'

# The words are built into the program: installed, it still speaks each language.
original_help=$(as_user 'LANGUAGE= LC_ALL=C.UTF-8 ravlo --help' 2>&1) || true
english_help=$(as_user 'LANGUAGE= LC_ALL=en_US.UTF-8 ravlo --help' 2>&1) || true
simplified_help=$(as_user 'LANGUAGE= LC_ALL=zh_CN.UTF-8 ravlo --help' 2>&1) || true
if [[ $original_help == *"--version"* && $english_help == "$original_help" &&
      $simplified_help == *"--version"* && $simplified_help != "$original_help" ]]; then
  echo "ok   ravlo --help in English, and in Simplified Chinese: ${simplified_help%%$'\n'*}"
else echo "FAIL ravlo --help by language: '$original_help' / '$simplified_help'"; failed=1; fi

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
cp tests/packaging/validate_metainfo.sh "$root/tmp/"
check "appstreamcli validate --no-net" in_root bash /tmp/validate_metainfo.sh /usr/share/metainfo/org.ravlo.Ravlo.metainfo.xml
# lintian reports a failed listing as one warning; the listing's known gap
# (validate_metainfo.sh) is let through, said aloud, and nothing else.
known=""
if ! in_root appstreamcli validate --no-net /usr/share/metainfo/org.ravlo.Ravlo.metainfo.xml >/dev/null 2>&1; then
  known="W: ravlo: appstream-metadata-validation-failed"
fi
echo "lintian $(in_root lintian --version | awk '{print $2}') on $(basename "$deb"), as $user:"
lintian_log=$(as_user 'cd /tmp && lintian --display-info --show-overrides ravlo_*.deb' 2>&1) || true
[[ -n $lintian_log ]] && sed 's/^/  /' <<<"$lintian_log"
if [[ -n $known ]] && grep -q "^$known" <<<"$lintian_log"; then
  echo "  known: $known (url-homepage-missing alone: no public homepage yet)"
fi
lintian_bad=$(grep -E '^[EW]: ' <<<"$lintian_log" | { if [[ -n $known ]]; then grep -v "^$known"; else cat; fi; } || true)
check "lintian: no error, no warning${known:+ but the known one}" test -z "$lintian_bad"
phase "validators done"

# piuparts: install, remove, purge, nothing left behind, nothing broken.
if ! command -v piuparts >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends piuparts >/dev/null 2>&1 ||
    { apt-get update -qq >/dev/null 2>&1 &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends piuparts >/dev/null 2>&1; } || true
fi
if ! command -v piuparts >/dev/null; then
  echo "FAIL piuparts is not installed and could not be"; failed=1
else
  piuparts_args=(--existing-chroot="$base" --distribution="$release" --mirror="$(debian_mirror)"
    --log-file="$root.piuparts.log"
    # Debian 13's debconf leaves its own scratch directory behind; piuparts 1.6
    # (Debian 13) ignores it by default, Debian 12's 1.1.7 does not know it yet.
    --ignore=/var/cache/debconf/tmp.ci/)
  old=${RAVLO_OLD_DEB:-}
  if [[ -z $old && $release == "$host_release" ]]; then
    old=$(bash scripts/build-older-package.sh) || { echo "FAIL building the older package"; failed=1; old=""; }
  fi
  if [[ -n $old ]]; then
    # apt knows the older version from a local repository; piuparts installs
    # it, upgrades it to this package with dpkg, then purges.
    old=$(realpath "$old")
    old_version=$(dpkg-deb -f "$old" Version)
    if dpkg --compare-versions "$old_version" lt "$version"; then
      repo_dir=$roots/older-$release
      rm -rf "$repo_dir"; mkdir -p "$repo_dir"
      cp "$old" "$repo_dir/"
      (cd "$repo_dir" && dpkg-scanpackages --multiversion . /dev/null 2>/dev/null >Packages)
      piuparts_args+=(--bindmount="$repo_dir" --extra-repo="deb [trusted=yes] file://$repo_dir ./")
      echo "piuparts: upgrade from $old_version as well"
    else
      echo "FAIL the older package is $old_version, not below $version"; failed=1
    fi
  fi
  rm -f "$root.piuparts.log"
  if piuparts "${piuparts_args[@]}" "$deb" >/dev/null 2>&1; then
    echo "ok   piuparts $(piuparts --version 2>/dev/null | awk '{print $NF}'); its last lines:"
  else
    echo "FAIL piuparts; the end of its log ($root.piuparts.log):"; failed=1
  fi
  # Its own verdicts, without the commands it ran and their output.
  grep -E '^ *[0-9]+m[0-9.]+s (INFO|WARNING|ERROR|FAIL)' "$root.piuparts.log" |
    grep -v -e 'by /usr merge' -e 'Command line arguments' -e ': ---' | tail -n 7 | sed 's/^/  /'
fi

if [[ $failed -eq 0 ]]; then
  phase "passed"
else
  phase "FAILED; the root is kept in $root"
fi
exit "$failed"
