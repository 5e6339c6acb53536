#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures and builds into BUILD_DIR (default: build); BUILD_TARGET builds that target alone.
# Extra arguments go to cmake.
# Compiles through ccache where it is installed, with its cache in the user's cache directory
# and paths taken relative to the clone, so that a second clone reuses the first's objects.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
launcher=()
if command -v ccache >/dev/null 2>&1 && [ "${VALTORIA_CCACHE:-ON}" = "ON" ]; then
  cache="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}"
  # The tree's compiles carry these settings, so a later `cmake --build` by hand uses them too.
  launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_DIR=$cache;CCACHE_BASEDIR=$root;CCACHE_NOHASHDIR=true;ccache")
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" "$@"
cmake --build "$build" -j "$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
