#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's three trees and their folders from the bottom up. A file may include headers of
# its own folder and of folders below it, never of one above: so the include graph between
# folders has no cycle. The core includes only the core, and no Qt header; the page's bindings
# include the core and themselves, never the desktop's. Prints the arrows between folders; exits
# non-zero, naming the file, on an include against these rules or into a folder not listed here.
# Usage: tools/check_include_layers.sh [ROOT]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
layers=(core/base core/state core/course core/engine core/practice core/templates core/naming core/reactions
  core/help core/progress core/navigation
  desktop/ui desktop/naming desktop/reactions desktop/help desktop/store desktop/progress
  desktop/app
  web/bindings)

declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

declare -A arrows
faults=0
forbid() {
  echo "FORBIDDEN: $1" >&2
  faults=$((faults + 1))
}
for folder in "${layers[@]}"; do
  tree="${folder%%/*}"
  while IFS= read -r file; do
    name="${file#"$root"/}"
    if [ "$tree" != desktop ] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
      forbid "$name includes a Qt header, and $tree/ has no Qt"
    fi
    while IFS= read -r target; do
      [ "$target" = "$folder" ] && continue
      if [ -z "${rank[$target]+set}" ]; then
        forbid "$name includes $target/, a folder outside the layers"
      elif [ "$tree" = core ] && [ "${target%%/*}" != core ]; then
        forbid "$name includes $target/: the core includes only the core"
      elif [ "$tree" = web ] && [ "${target%%/*}" = desktop ]; then
        forbid "$name includes $target/: the page includes no part of the desktop"
      elif [ "${rank[$target]}" -gt "${rank[$folder]}" ]; then
        forbid "$name includes $target/, which lies above $folder/"
      fi
      arrows["$folder -> $target"]=$((${arrows["$folder -> $target"]:-0} + 1))
    done < <(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([A-Za-z0-9_]*/[A-Za-z0-9_]*\)/.*|\1|p' "$file")
  done < <(find "$root/$folder" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
done

for arrow in "${!arrows[@]}"; do echo "$arrow (${arrows[$arrow]} includes)"; done | sort
if [ "$faults" -ne 0 ]; then
  echo "$faults include(s) against the layers: ${layers[*]}" >&2
  exit 1
fi
echo "layers kept, from the bottom: ${layers[*]}"
