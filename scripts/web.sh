#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the web page (the core compiled to WebAssembly by Debian's emscripten) into build/web/site
# and build/web/valtoria-web.zip, then serves the site on localhost until Ctrl+C.
# Usage: scripts/web.sh [PORT]   (VALTORIA_WEB_SERVE=OFF builds only)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
VALTORIA_WEB=ON "$root/scripts/deps.sh"
out="$root/build/web"
# Debian's emscripten finds its JavaScript packages where Debian keeps them, whichever Node runs.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=Release -DVALTORIA_TESTS=OFF
cmake --build "$out" --target valtoria_site_zip --parallel "$(nproc)"
echo "The site: $out/site (as one zip: $out/valtoria-web.zip)"
if [ "${VALTORIA_WEB_SERVE:-ON}" = "ON" ]; then
  exec node "$root/tests/web/serve.mjs" "$out/site" "${1:-8080}"
fi
