#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# appstreamcli validate on the store listing, with one known gap said aloud:
# AppStream 1.0 (Debian 13) warns url-homepage-missing, and the project has no
# public address to give as its homepage yet. Any other issue still fails.
# usage: validate_metainfo.sh METAINFO [appstreamcli validate options...]
set -u
metainfo=$1; shift
known=url-homepage-missing
appstreamcli validate --no-net "$@" "$metainfo" && exit 0
# Older validators have no such tag and cannot override it: their failure stands.
if appstreamcli validate --no-net "$@" --override="$known=info" "$metainfo" >/dev/null 2>&1; then
  echo "known gap: $known (no public homepage yet); nothing else"
  exit 0
fi
exit 1
