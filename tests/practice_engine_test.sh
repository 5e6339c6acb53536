#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# The practice engine as a simulated learner meets it: a line in, a line out, a bad line answered
# with an error and the session going on, and the answers kept in the record given.
# Usage: tests/practice_engine_test.sh ENGINE
set -euo pipefail
engine="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

out="$("$engine" --record "$dir/progress.sqlite" <<'LINES'
{"cmd":"start","book":98,"ticked":["CS","AS"],"direction":"name_to_formula","mode":"random","seed":3}
{"cmd":"next","t":0}
not json at all
{"cmd":"answer","t":30,"text":"NaCl"}
{"cmd":"mastery","t":60}
LINES
)"
printf '%s\n' "$out"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 5 ] || { echo "FAIL: one answer per line"; exit 1; }
[ "$(printf '%s\n' "$out" | sed -n 3p | grep -c '"ok":false')" -eq 1 ] ||
  { echo "FAIL: the bad line gets an error"; exit 1; }
[ "$(printf '%s\n' "$out" | grep -c '"ok":true')" -eq 4 ] ||
  { echo "FAIL: the session goes on after the bad line"; exit 1; }
[ -s "$dir/progress.sqlite" ] || { echo "FAIL: no record written"; exit 1; }
"$engine" --bogus </dev/null >/dev/null 2>&1 && { echo "FAIL: a bad option is refused"; exit 1; }
echo "practice engine: ok"
