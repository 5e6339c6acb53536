#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# web_core_conformance.sh NATIVE_PROBE WASM_PROBE_JS [PROBLEMS]: the core compiled to WebAssembly
# poses the same problems and judges the same answers with the same lines as the desktop's core,
# byte for byte.
set -uo pipefail
native="$1" wasm="$2" problems="${3:-300}"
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
echo "ok   $(grep -c '^problem ' "$scratch/native.txt") problems," \
  "$(grep -c '^  typed ' "$scratch/native.txt") judged answers," \
  "$(grep -c '^reaction ' "$scratch/native.txt") reactions and the program information alike"
