#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# The folders of the program from the bottom up. A file may include headers of its own folder
# and of folders below it, never of one above: so the include graph between folders has no
# cycle, and base/ and data/ reach nothing above them. Prints the arrows between folders; exits
# non-zero, naming the file, on an include that points up or into a folder not listed here.
# Usage: tools/check_include_layers.sh [ROOT]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
layers=(base data engine resources ui naming reactions help progress app)

declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

declare -A arrows
faults=0
for folder in "${layers[@]}"; do
  while IFS= read -r file; do
    while IFS= read -r target; do
      [ "$target" = "$folder" ] && continue
      if [ -z "${rank[$target]+set}" ]; then
        echo "FORBIDDEN: ${file#"$root"/} includes $target/, a folder outside the layers" >&2
        faults=$((faults + 1))
      elif [ "${rank[$target]}" -gt "${rank[$folder]}" ]; then
        echo "FORBIDDEN: ${file#"$root"/} includes $target/, which lies above $folder/" >&2
        faults=$((faults + 1))
      fi
      arrows["$folder -> $target"]=$((${arrows["$folder -> $target"]:-0} + 1))
    done < <(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([A-Za-z0-9_]*\)/.*|\1|p' "$file")
  done < <(find "$root/$folder" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
done

for arrow in "${!arrows[@]}"; do echo "$arrow (${arrows[$arrow]} includes)"; done | sort
if [ "$faults" -ne 0 ]; then
  echo "$faults include(s) against the layers: ${layers[*]}" >&2
  exit 1
fi
echo "layers kept, from the bottom: ${layers[*]}"
