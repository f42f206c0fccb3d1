#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with Debian's own tools and leaves it in build/deb/:
#   build/deb/ravlo_<version>_<arch>.deb
# Installs what the build needs first (with sudo when not root): dpkg-dev, then
# whatever the Build-Depends of debian/control still lack. Arguments go on to
# dpkg-buildpackage; DEB_BUILD_OPTIONS=nocheck in the environment skips the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
scripts/ensure-deps.sh package
if ! dpkg-checkbuilddeps >/dev/null 2>&1; then
  echo "Installing the Build-Depends of debian/control"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get build-dep -y -qq --no-install-recommends ./
fi

version=$(dpkg-parsechangelog -S Version)
out=build/deb
src=$out/ravlo-$version
rm -rf "$out"
mkdir -p "$src"

# dpkg-buildpackage builds inside the source tree and writes the package next
# to it, so it builds a copy in build/deb/: the work tree stays as it is.
. scripts/lib/copy-source.sh
copy_source "$src"

# Both the build and the tests use every core unless DEB_BUILD_OPTIONS says otherwise.
[[ ${DEB_BUILD_OPTIONS:-} == *parallel=* ]] || export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)"
(cd "$src" && dpkg-buildpackage -b -us -uc "$@")
rm -rf "$src"
ls "$out"/ravlo_"$version"_*.deb
