#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and starts Valtoria.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: start Valtoria from a desktop session (DISPLAY or WAYLAND_DISPLAY)." >&2
  exit 1
fi
exec "${BUILD_DIR:-$root/build}/valtoria"
