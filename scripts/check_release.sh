#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# Packs the build in BUILD_DIR (default: build) with cpack -G DEB and checks what a
# distribution or a school's IT checks: lintian on the package, the desktop entry, the
# AppStream file and the manual page as the package installs them, and reuse lint on the
# sources. A missing tool is skipped with a note; any finding fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

(cd "$build" && rm -f valtoria_*.deb && cpack -G DEB >/dev/null)
deb="$(ls "$build"/valtoria_*.deb)"
echo "Package: $deb"
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"

have() {
  if command -v "$1" >/dev/null 2>&1; then return 0; fi
  echo "$1: not installed, skipped (VALTORIA_RELEASE=ON bash scripts/deps.sh installs it)"
  return 1
}

if have lintian; then
  # Every tag at every level, pedantic included, is shown and fails the check; none is
  # overridden.
  lintian --fail-on error,warning,info,pedantic --display-info --pedantic "$deb"
  echo "lintian: clean"
fi
if have desktop-file-validate; then
  desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
  echo "desktop-file-validate: clean"
fi
if have appstreamcli; then
  appstreamcli validate --pedantic --no-net "$unpacked"/usr/share/metainfo/*.xml
fi
if have man; then
  # The page as man shows it, with every warning groff and man give.
  warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    "$unpacked"/usr/share/man/man1/valtoria.1.gz 2>&1 >/dev/null)"
  if [ -n "$warnings" ]; then
    echo "$warnings" >&2
    exit 1
  fi
  echo "manual page: renders without warnings"
fi
if have reuse; then
  (cd "$root" && reuse lint)
fi
