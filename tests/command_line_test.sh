#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line of the installed program, one named case a row; the manual page documents
# every option --help lists. Usage: command_line_test.sh PROGRAM VERSION MANUAL_PAGE
set -uo pipefail
program="$1" version="$2" manual="$3"
failures=0

# check NAME DISPLAY EXPECTED_CODE STREAM PATTERN ARGS...: DISPLAY "none" runs without any
# window system, "offscreen" with Qt's offscreen one; PATTERN is an extended regex that
# STREAM (stdout or stderr) must match.
check() {
  local name="$1" display="$2" want_code="$3" stream="$4" pattern="$5"
  shift 5
  local out err code
  out="$(mktemp)" err="$(mktemp)"
  if [ "$display" = none ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$@" >"$out" 2>"$err"
  else
    QT_QPA_PLATFORM=offscreen timeout 20 "$program" "$@" >"$out" 2>"$err"
  fi
  code=$?
  local text
  if [ "$stream" = stdout ]; then text="$(cat "$out")"; else text="$(cat "$err")"; fi
  if [ "$code" -ne "$want_code" ] || ! grep -Eq -- "$pattern" <<<"$text"; then
    echo "FAIL $name: exit $code (expected $want_code), $stream:"
    sed 's/^/  | /' "$out" "$err"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
  rm -f "$out" "$err"
}

v="${version//./\\.}"
check version_without_display none 0 stdout "^Valtoria $v\$" --version
check short_version_without_display none 0 stdout "^Valtoria $v\$" -v
check help_without_display none 0 stdout "^Usage: .*valtoria \[options\]" --help
check short_help_lists_version none 0 stdout "--version +Displays version information" -h
check qt_option_before_version offscreen 0 stdout "^Valtoria $v\$" -platform offscreen --version
check unknown_option offscreen 1 stderr "Unknown option 'bogus'" --bogus
check file_argument offscreen 1 stderr "Unexpected argument 'answers\.txt'" answers.txt
check help_lists_high_contrast none 0 stdout "--high-contrast +Show every screen" --help
check help_lists_text_sizes none 0 stdout "--text-size <PERCENT> +Show every text at PERCENT" --help
check text_size_not_offered none 1 stderr "--text-size takes 100, 125, 150 or 200, not '130'\." \
  --text-size=130
check text_size_not_a_number offscreen 1 stderr "--text-size takes .*, not 'huge'" \
  -platform offscreen --text-size huge
check help_lists_class none 0 stdout "--class +Open the class view" --help
check text_size_with_version none 0 stdout "^Valtoria $v\$" --text-size=150 --high-contrast -v

# Every long option --help lists, written in the page as roff writes a minus: \-\-name.
help="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help)"
for option in $(grep -Eo -- '--[a-z][a-z-]*' <<<"$help" | sort -u); do
  if grep -Fq -- "${option//-/\\-}" "$manual"; then
    echo "ok   manual_page_documents_$option"
  else
    echo "FAIL manual_page_documents_$option: $manual does not mention $option"
    failures=$((failures + 1))
  fi
done

[ "$failures" -eq 0 ]
