#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# What a screen reader says on the key paths, the desktop's and the web page's at once (each
# path has its own display, bus and home): BUILD/screen-reader and BUILD/screen-reader-web.
# Usage: scripts/ci_speech.sh BUILD
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
VALTORIA_SCREEN_READER=ON bash "$root/scripts/deps.sh" >/dev/null
speech="$root/tools/screen_reader_speech.py"
# Paths of each at a time: two, and one more for every three cores past six; they mostly wait on
# Orca and the clock.
cores="$(nproc)"
export VALTORIA_SPEECH_JOBS="${VALTORIA_SPEECH_JOBS:-$((cores > 6 ? 2 + (cores - 6) / 3 : 2))}"
"$speech" "$build/valtoria" "$build/screen-reader" >"$build/screen-reader.log" 2>&1 &
desktop=$!
"$speech" "$build/web/site" "$build/screen-reader-web" >"$build/screen-reader-web.log" 2>&1 &
web=$!
rc=0
wait "$desktop" || rc=$?
echo "What a screen reader says on the desktop:"
cat "$build/screen-reader.log"
wait "$web" || rc=$?
echo "The same on the web page, in chromium:"
cat "$build/screen-reader-web.log"
exit "$rc"
