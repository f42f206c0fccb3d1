#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh game
cmake --preset release -DRAVLO_BUILD_TESTS=OFF >/dev/null
cmake --build --preset release --target ravlo
exec build/release/src/ui/ravlo "$@"
