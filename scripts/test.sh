#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and runs every test headless; non-zero on any failure.
# BUILD_DIR and BUILD_TYPE choose the tree (default: build, RelWithDebInfo); extra arguments go to
# cmake. Each step prints its time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
source "$root/scripts/stage.sh"
label="$(basename "$build")"
stage "dependencies" env VALTORIA_A11Y_TESTS=ON VALTORIA_WEB=ON VALTORIA_CROSS_CHECKS=ON "$root/scripts/deps.sh"
stage "$label: build" "$root/scripts/build.sh" "$@"
# The tests run side by side; each has its own settings, record and display.
stage "$label: tests" env QT_QPA_PLATFORM=offscreen \
  ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
