#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's test command as a new user would on a fresh machine of a
# given Debian release: a minbase root with only git and sudo added, a clean
# clone of the current commit, and `bash scripts/test.sh` run there by a plain
# user who may sudo. The test command installs everything else itself.
#
# usage: scripts/test-in-root.sh [--package|--windows] RELEASE      e.g. trixie
#
# With --package the same root then builds the Debian package too (as the
# README's Install section does, without running the tests a second time) and
# leaves it in build/deb-RELEASE/, for scripts/test-package-in-root.sh RELEASE.
# With --windows the root runs the README's Windows command instead of the test
# command, `bash scripts/windows.sh`, whole: Qt for Windows built afresh, the
# tests under Wine, the drawing check, the second build and the installed game;
# what it made is left in build/windows-RELEASE/.
#
# Needs root and debootstrap (installed with apt-get when missing); where it
# cannot run it says why in one line and exits 0. The root is made afresh under
# build/roots/RELEASE on every run and left there to look into afterwards;
# downloaded packages are kept in build/roots/cache to spare the next run.
# Only committed work is tested: the clone is of HEAD.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/debian-root.sh

package=0 windows=0
[[ ${1:-} == --package ]] && { package=1; shift; }
[[ ${1:-} == --windows ]] && { windows=1; shift; }
release=${1:-}
[[ -n $release && $# -eq 1 ]] || { sed -n '8p' "$0" >&2; exit 2; }

if ! reason=$(root_skip_reason); then
  echo "test-in-root $release: skipped: $reason"
  exit 0
fi

repo=$(pwd)
commit=$(git rev-parse HEAD)
roots=$repo/build/roots
root=$roots/$release
cache=$roots/cache
user=tester

# A root left mounted by a killed run would take the machine's /dev with it on rm.
if findmnt -rn -o TARGET | grep -q "^$root/"; then
  echo "test-in-root $release: $root still has mounts; unmount them first" >&2
  exit 1
fi
rm -rf "$root"
mkdir -p "$roots" "$cache/debootstrap" "$cache/apt"

start=$SECONDS
DEBIAN_ROOT_CACHE=$cache/debootstrap make_debian_root "$release" "$root" git,sudo,ca-certificates

# The user, with sudo as a desktop installer would set it up (no password here:
# nobody is there to type one).
run_in_root "$root" useradd --create-home --shell /bin/bash "$user"
echo "$user ALL=(ALL) NOPASSWD:ALL" >"$root/etc/sudoers.d/$user"
chmod 440 "$root/etc/sudoers.d/$user"

# Packages fetched by earlier runs go back into apt's own cache; apt checks them.
find "$cache/apt" -name '*.deb' -exec cp -t "$root/var/cache/apt/archives/" {} + 2>/dev/null || true

# A clean clone of the commit, not a copy of the work tree.
git clone -q --no-local --no-checkout "$repo" "$root/home/$user/ravlo"
git -C "$root/home/$user/ravlo" checkout -q --detach "$commit"
run_in_root "$root" chown -R "$user:$user" "/home/$user/ravlo"

name=$(sed -n 's/^PRETTY_NAME="\(.*\)"$/\1/p' "$root/etc/os-release")
echo "test-in-root $release: $name, commit ${commit:0:12}, root made in $((SECONDS - start)) s"
status=0
command=scripts/test.sh
[[ $windows -eq 1 ]] && command=scripts/windows.sh
run_in_root "$root" runuser -u "$user" -- env HOME="/home/$user" USER="$user" LOGNAME="$user" \
  bash -c "cd ~/ravlo && bash $command" || status=$?
if [[ $status -eq 0 && $windows -eq 1 ]]; then
  rm -rf "$repo/build/windows-$release"
  mkdir -p "$repo/build/windows-$release"
  cp "$root/home/$user/ravlo/build/windows/ravlo-"* "$repo/build/windows-$release/"
  echo "test-in-root $release: the Windows command passed after $((SECONDS - start)) s:" \
    "$(cd "$repo/build/windows-$release" && echo *)"
fi
if [[ $status -eq 0 && $package -eq 1 ]]; then
  echo "test-in-root $release: tests passed after $((SECONDS - start)) s; now the package"
  run_in_root "$root" runuser -u "$user" -- env HOME="/home/$user" USER="$user" LOGNAME="$user" DEB_BUILD_OPTIONS=nocheck \
    bash -c "cd ~/ravlo && bash scripts/package.sh" >"$root.package.log" 2>&1 || status=$?
  if [[ $status -eq 0 ]]; then
    rm -rf "$repo/build/deb-$release"
    mkdir -p "$repo/build/deb-$release"
    cp "$root/home/$user/ravlo/build/deb/"*.deb "$repo/build/deb-$release/"
    echo "test-in-root $release: package built after $((SECONDS - start)) s: $(cd "$repo/build/deb-$release" && echo *.deb)"
  else
    echo "test-in-root $release: the package build failed; the end of $root.package.log:"
    tail -n 20 "$root.package.log"
  fi
fi

find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -u -t "$cache/apt/" {} + 2>/dev/null || true
if [[ $status -ne 0 ]]; then
  echo "test-in-root $release: FAILED (status $status) after $((SECONDS - start)) s; the root is kept in $root"
fi
exit "$status"
