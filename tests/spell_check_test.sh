#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# tools/spell_check.sh over a copy of the texts with a misspelling planted in each kind of file,
# and as many next to them where no text is (comments, identifiers, format codes, keys of the
# desktop entry, README code): it must name the first ones at their lines and nothing else.
# Usage: spell_check_test.sh ROOT
set -euo pipefail
root="$1"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT

cd "$root"
cp -r --parents core desktop \
  packaging/valtoria.1.in README.md tools/spell_check.sh tools/spelling_words.txt "$copy"
cd "$copy"

# Appends LINES to FILE; prints the number of the first appended line.
append() {
  local file="$1"
  shift
  echo $(($(wc -l <"$file") + 1))
  printf '%s\n' "$@" >>"$file"
}

expected=()
at=$(append core/templates/dialog_templates.cpp \
  '// A comment is no text: commnet' \
  'constexpr const char* kProbe = "a mispeled word";  // "quoted in a commnet"' \
  'constexpr const char* kCodes = "sProbeNmae = %d in Probe_Funtcion-2 of SO4, \tthe 3nd\n";' \
  "constexpr char kQuote = '\"';  /* \"blokc" \
  'commnet" */ constexpr const char* kLater = "one lnie";')
expected+=("core/templates/dialog_templates.cpp:$((at + 1)): mispeled"
  "core/templates/dialog_templates.cpp:$((at + 2)): 3nd"
  "core/templates/dialog_templates.cpp:$((at + 4)): lnie")
at=$(append packaging/valtoria.1.in '.\" a commnet' '.B Thrid' 'is \fBboldd\fR here.')
expected+=("packaging/valtoria.1.in:$((at + 1)): Thrid" "packaging/valtoria.1.in:$((at + 2)): boldd")
at=$(append desktop/resources/valtoria.desktop 'GenericName[en_GB]=Chemistry Drlil' 'Exec=valtoriaa')
expected+=("desktop/resources/valtoria.desktop:$at: Drlil")
sed -i 's|<summary>Drill in naming compounds|<summary>Drill in naming compunds|' \
  desktop/resources/org.example.valtoria.metainfo.xml.in
at=$(grep -n '<summary>' desktop/resources/org.example.valtoria.metainfo.xml.in | cut -d: -f1)
expected+=("desktop/resources/org.example.valtoria.metainfo.xml.in:$at: compunds")
# shellcheck disable=SC2016 # the backticks are README code, not a command
at=$(append README.md '' 'A tpyo, `a cdoe spna` and [a link](docs/pcture.png).' '' \
  '    bash scirpt.sh')
expected+=("README.md:$((at + 1)): tpyo")

status=0
found="$(bash tools/spell_check.sh "$copy" 2>/dev/null)" || status=$?
want="$(printf '%s\n' "${expected[@]}" | sort)"
got="$(sort <<<"$found")"
if [ "$status" -ne 1 ] || [ "$got" != "$want" ]; then
  echo "exit $status (expected 1); unknown words found and expected:"
  diff <(echo "$got") <(echo "$want") || true
  exit 1
fi
echo "ok: ${#expected[@]} planted misspellings found, nothing else"
