#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# course_probe_test.sh PROBE COURSES_DIR [PROBLEMS]: each book's runs from its shipped course file
# are the book's own runs, byte for byte: the same problems, judged answers and reactions.
set -uo pipefail
probe="$1" courses="$2" problems="${3:-300}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$probe" "$problems" >"$scratch/books.txt" || { echo "FAIL the probe ended with $?"; exit 1; }
faults=0
for pair in "98 chem1045" "97 chem1025"; do
  set -- $pair
  # The book's section: from its "book" line to the next one.
  awk -v book="book $1" '$0 == book {on = 1; next} /^book / {on = 0} on' "$scratch/books.txt" \
    >"$scratch/book.txt"
  "$probe" --course "$courses/$2.json" "$problems" >"$scratch/course.txt" ||
    { echo "FAIL $2.json was not read"; faults=$((faults + 1)); continue; }
  if [ ! -s "$scratch/book.txt" ] || ! cmp -s "$scratch/book.txt" "$scratch/course.txt"; then
    echo "FAIL $2.json differs from the built-in book:"
    diff "$scratch/book.txt" "$scratch/course.txt" | head -n 20
    faults=$((faults + 1))
  else
    echo "ok   $2.json: $(grep -c '^problem ' "$scratch/course.txt") problems and" \
      "$(grep -c '^reaction ' "$scratch/course.txt") reactions as the book's"
  fi
done
exit "$faults"
