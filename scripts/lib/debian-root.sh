# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Fresh Debian roots for trying the project as a new machine would: debootstrap
# (minbase) into a directory, then run commands in it under chroot.
# Sourced, not run:  . scripts/lib/debian-root.sh
#
#   debian_mirror               the Debian mirror this machine's apt uses
#   root_skip_reason            says why no root can be made here; returns 1 if so
#   make_debian_root RELEASE DIR [PKG,PKG...]
#   run_in_root DIR COMMAND...
#
# The mirror is read from this machine's apt sources every time: whatever the
# machine may reach is what its own apt uses. DEBIAN_MIRROR overrides it.

# Every "deb" source of this machine, one "URI SUITE COMPONENTS..." line each,
# from the one-line sources.list format and from deb822 .sources files.
_debian_root_sources() {
  local f etc=${DEBIAN_ROOT_APT_DIR:-/etc/apt}
  for f in "$etc/sources.list" "$etc"/sources.list.d/*.list; do
    [[ -r $f ]] || continue
    # deb [opt=val ...] URI SUITE COMPONENT...
    sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$f" | awk '$1 == "deb" && NF >= 3 {
      line = $2; for (i = 3; i <= NF; i++) line = line " " $i; print line }'
  done
  for f in "$etc"/sources.list.d/*.sources; do
    [[ -r $f ]] || continue
    # Stanzas of "Field: value" lines, separated by blank lines; a value may
    # continue on indented lines.
    awk '
      function flush(   nu, ns, u, s, i, j, uris, suites) {
        if (types ~ /(^|[ \t])deb([ \t]|$)/ && tolower(enabled) != "no") {
          nu = split(uris_v, uris, /[ \t]+/); ns = split(suites_v, suites, /[ \t]+/)
          for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++)
            if (uris[i] != "" && suites[j] != "") print uris[i] " " suites[j] " " comps
        }
        types = ""; uris_v = ""; suites_v = ""; comps = ""; enabled = ""; field = ""
      }
      /^#/ { next }
      /^[ \t]*$/ { flush(); next }
      /^[ \t]/ {
        v = $0; gsub(/^[ \t]+|[ \t]+$/, "", v)
        if (field == "uris") uris_v = uris_v " " v; else if (field == "suites") suites_v = suites_v " " v
        next
      }
      {
        field = tolower(substr($0, 1, index($0, ":") - 1)); v = substr($0, index($0, ":") + 1)
        gsub(/^[ \t]+|[ \t]+$/, "", v)
        if (field == "types") types = v
        else if (field == "uris") uris_v = v
        else if (field == "suites") suites_v = v
        else if (field == "components") comps = v
        else if (field == "enabled") enabled = v
      }
      END { flush() }' "$f"
  done
}

# scheme://host of a URI.
_debian_root_origin() { sed -E 's|^([a-z+]+://[^/]+).*|\1|' <<<"$1"; }

# Prints the Debian archive this machine's apt uses (no trailing slash).
# Prefers the source serving this machine's own release with "main"; else any
# source whose path ends in /debian.
debian_mirror() {
  if [[ -n ${DEBIAN_MIRROR:-} ]]; then echo "${DEBIAN_MIRROR%/}"; return 0; fi
  local codename="" uri
  [[ -r /etc/os-release ]] && codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  uri=$(_debian_root_sources | awk -v c="$codename" '
    c != "" && $2 == c && / main( |$)/ { print $1; exit }')
  [[ -n $uri ]] || uri=$(_debian_root_sources | awk '$1 ~ /\/debian\/?$/ { print $1; exit }')
  [[ -n $uri ]] || return 1
  echo "${uri%/}"
}

# Prints the security archive if this machine takes its security updates from
# the same host as the mirror; nothing otherwise.
_debian_root_security() {
  local mirror=$1 origin uri
  origin=$(_debian_root_origin "$mirror")
  uri=$(_debian_root_sources | awk '$2 ~ /-security$/ { print $1 }' |
    while read -r u; do [[ $(_debian_root_origin "$u") == "$origin" ]] && { echo "$u"; break; }; done)
  [[ -n $uri ]] && echo "${uri%/}"
  return 0
}

# True if this machine takes "-updates" from the mirror itself.
_debian_root_has_updates() {
  local mirror=$1
  _debian_root_sources | awk -v m="$mirror" '{ u = $1; sub(/\/$/, "", u) } u == m && $2 ~ /-updates$/ { f = 1 }
    END { exit !f }'
}

_debian_root_install_debootstrap() {
  command -v debootstrap >/dev/null && return 0
  [[ $(id -u) -eq 0 ]] || return 1
  command -v apt-get >/dev/null || return 1
  echo "Installing debootstrap on this machine" >&2
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null 2>&1 ||
    { DEBIAN_FRONTEND=noninteractive apt-get update -qq >/dev/null 2>&1 &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null 2>&1; } ||
    return 1
  command -v debootstrap >/dev/null
}

# Prints why no fresh root can be made here and returns 1; returns 0 silently
# when one can. May install debootstrap on this machine to find out.
root_skip_reason() {
  if [[ $(id -u) -ne 0 ]]; then
    echo "not root: debootstrap and chroot need root"; return 1
  fi
  if ! command -v chroot >/dev/null; then
    echo "no chroot command on this machine"; return 1
  fi
  if ! _debian_root_install_debootstrap; then
    echo "no debootstrap, and it could not be installed with apt-get"; return 1
  fi
  if ! debian_mirror >/dev/null; then
    echo "no Debian mirror in this machine's apt sources"; return 1
  fi
  return 0
}

# make_debian_root RELEASE DIR [PKG,PKG...]
# A minbase root of RELEASE in DIR (which must not exist or be empty), with apt
# pointing at this machine's mirror and package lists fetched, ready for apt-get.
# Downloaded packages are kept in $DEBIAN_ROOT_CACHE when set, so that a second
# root of the same release downloads nothing it already has.
make_debian_root() {
  local release=$1 dir=$2 extra=${3:-} mirror security components=main
  [[ -n $release && -n $dir ]] || { echo "usage: make_debian_root RELEASE DIR [PKG,...]" >&2; return 2; }
  _debian_root_install_debootstrap || { echo "debootstrap is missing" >&2; return 1; }
  mirror=$(debian_mirror) || { echo "no Debian mirror in this machine's apt sources" >&2; return 1; }
  security=$(_debian_root_security "$mirror")
  mkdir -p "$dir"
  local args=(--variant=minbase --components="$components")
  [[ -n $extra ]] && args+=(--include="$extra")
  if [[ -n ${DEBIAN_ROOT_CACHE:-} ]]; then
    mkdir -p "$DEBIAN_ROOT_CACHE"
    args+=(--cache-dir="$(realpath "$DEBIAN_ROOT_CACHE")")
  fi
  echo "debootstrap $release into $dir" >&2
  debootstrap "${args[@]}" "$release" "$dir" "$mirror" >"$dir.debootstrap.log" 2>&1 || {
    echo "debootstrap failed; the end of its log ($dir.debootstrap.log):" >&2
    tail -n 20 "$dir.debootstrap.log" >&2
    return 1
  }
  rm -f "$dir.debootstrap.log"

  # apt inside the root: the same mirror, in the deb822 format both releases read.
  local suites=$release
  _debian_root_has_updates "$mirror" && suites="$suites $release-updates"
  rm -f "$dir/etc/apt/sources.list"
  {
    printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: %s\n' "$mirror" "$suites" "$components"
    printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
    if [[ -n $security ]]; then
      printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: %s\n' "$security" "$release" "$components"
      printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
    fi
  } >"$dir/etc/apt/sources.list.d/debian.sources"
  # No daemons start in a chroot.
  printf '#!/bin/sh\nexit 101\n' >"$dir/usr/sbin/policy-rc.d"
  chmod 755 "$dir/usr/sbin/policy-rc.d"
  cp /etc/resolv.conf "$dir/etc/resolv.conf" 2>/dev/null || true
  # sudo looks its host up by name.
  local host
  host=$(hostname 2>/dev/null || cat /proc/sys/kernel/hostname)
  echo "$host" >"$dir/etc/hostname"
  printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n::1\tlocalhost ip6-localhost ip6-loopback\n' "$host" >"$dir/etc/hosts"
  run_in_root "$dir" apt-get update -qq
}

# run_in_root DIR COMMAND...
# Runs COMMAND as root inside DIR with /proc, /sys, /dev, /dev/pts and /dev/shm
# mounted, and unmounts them afterwards whatever happens. The environment is a
# fresh login's, not this shell's. Returns COMMAND's status.
run_in_root() {
  local dir=$1; shift
  [[ -d $dir && $# -gt 0 ]] || { echo "usage: run_in_root DIR COMMAND..." >&2; return 2; }
  dir=$(realpath "$dir")
  # In a private mount namespace where the kernel allows one, so that nothing
  # mounted here shows on the machine even if this shell is killed outright.
  local ns=()
  unshare --mount --propagation private true 2>/dev/null && ns=(unshare --mount --propagation private)
  # shellcheck disable=SC2016  # expanded by the inner shell
  "${ns[@]}" bash -c '
    set -u
    dir=$1; shift
    mounted=()
    cleanup() {
      local i
      for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" 2>/dev/null || true
      done
    }
    trap cleanup EXIT
    trap "exit 130" INT TERM HUP
    mnt() {  # target, then mount arguments
      local target=$dir$1; shift
      mkdir -p "$target"
      mount "$@" "$target" || { echo "cannot mount $target" >&2; exit 1; }
      mounted+=("$target")
    }
    mnt /proc -t proc proc
    mnt /sys -t sysfs sysfs
    mnt /dev --bind /dev
    mount --make-private "$dir/dev" 2>/dev/null || true
    mnt /dev/pts --bind /dev/pts
    mnt /dev/shm -t tmpfs -o mode=1777,nosuid,nodev shm
    env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash LANG=C.UTF-8 TERM=dumb \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      DEBIAN_FRONTEND=noninteractive \
      chroot "$dir" "$@"
    exit $?
  ' run_in_root "$dir" "$@"
}
