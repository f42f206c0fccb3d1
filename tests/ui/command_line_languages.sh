#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary answers --help and a wrong option in the desktop's language:
# Simplified Chinese from its translation, English in English, the C locale and
# Traditional Chinese in the words the command line has always had.
# Usage: command_line_languages.sh RAVLO TRANSLATIONS_DIR
set -u
game=$1 dir=$2
failed=0
# The translation of `source` in the CommandLine context of a .ts file.
translation() {
  python3 - "$1" "$2" <<'PY'
import sys, xml.etree.ElementTree as ET
path, source = sys.argv[1], sys.argv[2]
for context in ET.parse(path).getroot():
    if context.findtext('name') != 'CommandLine': continue
    for message in context.findall('message'):
        if message.findtext('source') == source:
            print(message.findtext('translation')); sys.exit(0)
sys.exit(1)
PY
}
check() {  # LOCALE TS_FILE|- : the help's "Options:" line and the refusal of --bogus
  local locale=$1 ts=$2 options unknown help refused
  if [[ $ts == - ]]; then
    options="Options:" unknown="Unknown option 'bogus'."
  else
    options=$(translation "$ts" "Options:") || { echo "FAIL: no Options: in $ts"; failed=1; return; }
    unknown=$(translation "$ts" "Unknown option '%1'.") || { echo "FAIL: no Unknown option in $ts"; failed=1; return; }
    unknown=${unknown//%1/bogus}
  fi
  help=$(LANGUAGE= LC_ALL=$locale "$game" --help) || { echo "FAIL $locale: --help exited $?"; failed=1; }
  grep -qxF "$options" <<<"$help" || { echo "FAIL $locale: --help has no line '$options':"; echo "$help"; failed=1; }
  refused=$(LANGUAGE= LC_ALL=$locale "$game" --bogus 2>&1 >/dev/null)
  [[ $? -eq 2 ]] || { echo "FAIL $locale: --bogus did not exit 2"; failed=1; }
  [[ $refused == *"$unknown"* ]] || { echo "FAIL $locale: '$refused' does not say '$unknown'"; failed=1; }
  [[ $failed -eq 0 ]] && echo "ok $locale: $options / $refused"
}
check C.UTF-8 -
check zh_TW.UTF-8 -
check en_US.UTF-8 "$dir/ravlo_en.ts"
check zh_CN.UTF-8 "$dir/ravlo_zh_CN.ts"
exit $failed
