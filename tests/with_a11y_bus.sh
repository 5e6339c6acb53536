#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# with_a11y_bus.sh COMMAND...: runs COMMAND on a private Xvfb display, inside a D-Bus session with
# the accessibility bus a screen reader uses, with Qt's accessibility on (VALTORIA_A11Y_BUS=1 tells
# the tests so). Exits with COMMAND's status; 77 (skipped) when the tools are missing.
set -u
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session "$launcher"; do
  command -v "$tool" >/dev/null 2>&1 || { echo "no $tool: skipped"; exit 77; }
done
if [ -z "${WITH_A11Y_BUS_INNER:-}" ]; then
  exec env WITH_A11Y_BUS_INNER=1 dbus-run-session -- "$0" "$@"
fi

scratch=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
[ -s "$scratch/display" ] || { echo "Xvfb did not start"; kill "$xvfb" 2>/dev/null; exit 1; }
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 0.5

export DISPLAY=":$(cat "$scratch/display")" QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 VALTORIA_A11Y_BUS=1
"$@"
status=$?
kill "$bus" "$xvfb" 2>/dev/null
wait 2>/dev/null
rm -rf "$scratch"
exit "$status"
