# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What the Qt builds for other platforms share (scripts/windows/build-qt.sh,
# scripts/web/build-qt.sh): Debian's qt6-base source of the installed Qt,
# unpacked with Debian's patches, and the build and install once configured.
# Sourced, not run:  . scripts/lib/qt-source.sh
#
#   qt_source_unpack WORK VERSION LOG   unpacks qt6-base VERSION into WORK/src
#   qt_build_install ...                builds and installs it (below)
qt_source_unpack() {
  local work=$1 qt_version=$2 log=$3 codename dsc f
  mkdir -p "$work/lists/partial"
  # A deb-src line for every Debian deb entry of this release, taken from the
  # machine's own apt sources at run time, in a private list: the system's apt
  # configuration is left as it is.
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  {
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [[ -f "$f" ]] || continue
      awk -v c="$codename" '$1 == "deb" && index($0, " " c) { $1 = "deb-src"; print }' "$f"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
      [[ -f "$f" ]] || continue
      # deb822: one block per entry; each URI and suite becomes one line.
      awk -v c="$codename" '
        function flush() {
          if (types ~ /(^| )deb( |$)/ && enabled != "no")
            for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++)
              if (index(s[j], c) == 1)
                printf "deb-src %s%s %s %s\n", (key != "" ? "[signed-by=" key "] " : ""), u[i], s[j], comps
          types = ""; enabled = ""; key = ""; comps = ""; nu = 0; ns = 0
        }
        /^[ \t]*#/ { next }
        /^[ \t]*$/ { flush(); next }
        { field = tolower($1); sub(/:$/, "", field); $1 = ""; sub(/^ +/, "") }
        field == "types" { types = $0 }
        field == "uris" { nu = split($0, u, " ") }
        field == "suites" { ns = split($0, s, " ") }
        field == "components" { comps = $0 }
        field == "signed-by" { key = $0 }
        field == "enabled" { enabled = $0 }
        END { flush() }' "$f"
    done
  } >"$work/sources.list"
  [[ -s "$work/sources.list" ]] || { echo "build-qt: no Debian deb entry for $codename in the apt sources" >&2; return 1; }

  local apt_private=(-o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$work/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
  [[ $(id -u) -eq 0 ]] && apt_private+=(-o APT::Sandbox::User=root)
  apt-get "${apt_private[@]}" -qq update >>"$log" 2>&1 || { tail -n 20 "$log"; return 1; }
  # --only-source names the source package; the version is the installed one,
  # which the host tools are.
  (cd "$work" && apt-get "${apt_private[@]}" -qq --only-source source --download-only "qt6-base=$qt_version") \
    >>"$log" 2>&1 || { tail -n 20 "$log"; return 1; }
  dsc=$(echo "$work"/qt6-base_*.dsc)
  # The check is apt's, as for every package: the archive's Release file is
  # signed with a key of apt's own keyring, and apt took the .dsc and both
  # tarballs only with the sha256 the signed index gives for each. The .dsc's
  # inline signature is another thing, its uploader's: apt's keyring cannot
  # check it (the archive's keys sign indexes, not uploads), and neither can
  # debian-keyring always: Debian 13's lacks the key that signed its own
  # qt6-base 6.8.2+dfsg-9+deb13u2. So dpkg-source is not asked for it; it
  # notes that it cannot verify it (the line before says why), checks the
  # tarballs against the .dsc and applies Debian's patches.
  echo "build-qt: $(basename "$dsc") and its tarballs were checked by apt against the archive's" \
    "signed index; the uploader's signature is not needed for that" >>"$log"
  dpkg-source --require-strong-checksums -x "$dsc" "$work/src" >>"$log" 2>&1 \
    || { tail -n 20 "$log"; return 1; }
}

# qt_build_install WORK PREFIX QT_VERSION LOG START: builds the configured Qt in
# WORK/build, installs it into PREFIX with Qt's licences, marks PREFIX complete
# (so it is reused) and removes WORK. START is when the build began ($SECONDS).
qt_build_install() {
  local work=$1 prefix=$2 qt_version=$3 log=$4 start=$5
  cmake --build "$work/build" >>"$log" 2>&1 || { tail -n 40 "$log"; return 1; }
  echo "build-qt: built in $((SECONDS - start)) s" >&2
  cmake --install "$work/build" >>"$log" 2>&1 || { tail -n 40 "$log"; return 1; }
  mkdir -p "$prefix/share/licenses" && cp -r "$work/src/LICENSES" "$prefix/share/licenses/qt6-base"
  echo "$qt_version" >"$prefix/.complete"
  cp "$log" "$prefix/build.log"
  rm -rf "$work"
  echo "build-qt: installed in $((SECONDS - start)) s" >&2
}
