# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that run several steps: `stage NAME COMMAND...` runs COMMAND (a
# program, not a shell function, so that its own `set -e` holds) and prints one line with the
# time it took, so that a slow step shows in a long log. A failure ends the caller with its code.
stage() {
  local name="$1" start=$SECONDS rc=0
  shift
  "$@" || rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "stage $name: FAILED (exit $rc) after $((SECONDS - start)) s" >&2
    exit "$rc"
  fi
  echo "stage $name: $((SECONDS - start)) s"
}

# The same for a step that runs beside others: its output goes to LOG, and only its last lines
# are shown, when it fails. `stage_quiet NAME LOG COMMAND...`
stage_quiet() {
  local name="$1" log="$2" start=$SECONDS rc=0
  shift 2
  "$@" >"$log" 2>&1 || rc=$?
  if [ "$rc" -ne 0 ]; then
    tail -n 80 "$log" >&2
    echo "stage $name: FAILED (exit $rc) after $((SECONDS - start)) s (the whole output: $log)" >&2
    exit "$rc"
  fi
  echo "stage $name: $((SECONDS - start)) s"
}
