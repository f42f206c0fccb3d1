#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that are missing, and only those.
# Usage: scripts/ensure-deps.sh game|test
set -euo pipefail

game_packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins fonts-arphic-uming)
test_packages=("${game_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth valgrind
  dbus at-spi2-core python3-gi gir1.2-atspi-2.0)

case "${1:-game}" in
  game) wanted=("${game_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  *) echo "usage: $0 game|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
