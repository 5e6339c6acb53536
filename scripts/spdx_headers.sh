#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every tracked source, script and build file without one the two-line licence header,
# in the file's own comment syntax. Files that cannot carry a comment (seed inputs, pictures,
# the Debian changelog) are covered by .reuse/dep5. Running it again changes nothing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
holder="2026 The Valtoria team"
licence="GPL-3.0-or-later"

# The comment syntax of a file: slash, hash, xml, markdown, roff; nothing when it has none.
style_of() {
  case "$1" in
    LICENSE | LICENSES/*) ;;
    *.cpp | *.h | *.h.in | *.mjs | *.js) echo slash ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | *.yml | *.yaml) echo hash ;;
    *.toml | .ci/run | .gitignore | .clang-format | *.desktop) echo hash ;;
    *.xml | *.xml.in | *.qrc | *.ui) echo xml ;;
    *.md) echo markdown ;;
    *.1 | *.1.in) echo roff ;;
  esac
}

# The header lines in a style. The tags are put together so that reuse does not read them as
# this script's own.
header_lines() {
  local spdx=SPDX
  local tag1="$spdx-FileCopyrightText: $holder" tag2="$spdx-License-Identifier: $licence"
  case "$1" in
    slash) printf '// %s\n// %s\n' "$tag1" "$tag2" ;;
    hash) printf '# %s\n# %s\n' "$tag1" "$tag2" ;;
    xml | markdown) printf '<!-- %s -->\n<!-- %s -->\n' "$tag1" "$tag2" ;;
    roff) printf '.\\" %s\n.\\" %s\n' "$tag1" "$tag2" ;;
  esac
}

added=0
while IFS= read -r -d '' file; do
  style="$(style_of "$file")"
  [ -n "$style" ] && [ -f "$file" ] && [ ! -L "$file" ] || continue
  head -n 5 "$file" | grep -q 'SPDX-License-Identifier' && continue
  header="$(header_lines "$style")"
  first="$(head -n 1 "$file")"
  tmp="$(mktemp)"
  if [[ "$first" == '#!'* || "$first" == '<?xml'* ]]; then
    # After the interpreter line or the XML declaration, which must stay first.
    {
      printf '%s\n%s\n' "$first" "$header"
      [ "$style" = xml ] || echo
      tail -n +2 "$file"
    } >"$tmp"
  elif [ "$style" = roff ]; then
    # A blank line would be a blank line on the page.
    { printf '%s\n' "$header"; cat "$file"; } >"$tmp"
  else
    { printf '%s\n\n' "$header"; cat "$file"; } >"$tmp"
  fi
  # Keep the file's mode (the scripts are executable).
  cat "$tmp" >"$file"
  rm -f "$tmp"
  echo "header added: $file"
  added=$((added + 1))
done < <(git ls-files -z)
echo "$added file(s) given a header"
