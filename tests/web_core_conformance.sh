#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# web_core_conformance.sh NATIVE_PROBE WASM_PROBE_JS [PROBLEMS [COURSE]]: the core compiled to
# WebAssembly poses the same problems and judges the same answers with the same lines as the
# desktop's core, byte for byte: from the two books, and from the course file COURSE.
set -uo pipefail
native="$1" wasm="$2" problems="${3:-300}" course="${4:-}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$native" "$problems" >"$scratch/native.txt" || { echo "FAIL the native probe ended with $?"; exit 1; }
# Node's own fetch cannot read the WebAssembly file from a path; its file reading can.
node --no-experimental-fetch "$wasm" "$problems" >"$scratch/wasm.txt" ||
  { echo "FAIL the WebAssembly probe ended with $?"; exit 1; }
if ! cmp -s "$scratch/native.txt" "$scratch/wasm.txt"; then
  echo "FAIL the WebAssembly core differs from the desktop's:"
  diff "$scratch/native.txt" "$scratch/wasm.txt" | head -n 40
  exit 1
fi
# A teacher's course, read and drawn from by both cores alike.
if [ -n "${course:-}" ]; then
  "$native" --course "$course" "$problems" >"$scratch/native-course.txt" ||
    { echo "FAIL the native probe did not read $course"; exit 1; }
  node --no-experimental-fetch "$wasm" --course - "$problems" <"$course" \
    >"$scratch/wasm-course.txt" ||
    { echo "FAIL the WebAssembly probe did not read $course"; exit 1; }
  if ! cmp -s "$scratch/native-course.txt" "$scratch/wasm-course.txt"; then
    echo "FAIL with $(basename "$course") the WebAssembly core differs from the desktop's:"
    diff "$scratch/native-course.txt" "$scratch/wasm-course.txt" | head -n 40
    exit 1
  fi
  echo "ok   $(basename "$course"): $(grep -c '^problem ' "$scratch/native-course.txt") problems alike"
fi
echo "ok   $(grep -c '^problem ' "$scratch/native.txt") problems," \
  "$(grep -c '^  typed ' "$scratch/native.txt") judged answers," \
  "$(grep -c '^reaction ' "$scratch/native.txt") reactions and the program information alike"
