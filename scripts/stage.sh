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
