#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs each fuzz target of BUILD over its seed corpus for a bounded time, as many at once as the
# machine has cores. New inputs go to a scratch folder; the seed corpus stays as committed. A
# finding prints the target's log and keeps its input.
# Usage: scripts/ci_fuzz.sh BUILD [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
seconds="${2:-25}"

fuzz_one() {
  local name="$1" found log rc=0
  found="$(mktemp -d)"
  log="$found.log"
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$found/" "$found" "$root/fuzz/corpus/$name" >"$log" 2>&1 || rc=$?
  if [ "$rc" -ne 0 ]; then
    tail -n 60 "$log" >&2
    echo "fuzz_$name: finding (exit $rc), input kept in $found" >&2
    return 1
  fi
  echo "fuzz_$name: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') runs, no finding"
  rm -rf "$found" "$log"
}

failed=0
running=0
for corpus in "$root"/fuzz/corpus/*/; do
  if [ "$running" -ge "$(nproc)" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  fuzz_one "$(basename "$corpus")" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
