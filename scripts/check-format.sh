#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from the house style (.clang-format
# at the root). Format a file with: clang-format-14 -i --style=file <file>
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
formatter="${QUENDAL_CLANG_FORMAT:-clang-format-14}"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # Tracked files and new ones not yet added, without what .gitignore names.
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' | sort -u)
else
  mapfile -t files < <(find . \( -path './build' -o -path './build-*' -o -path './.git' \) -prune -o \
    -type f \( -name '*.h' -o -name '*.cpp' \) -print | sort)
fi
existing=()
for file in "${files[@]}"; do
  [ -f "$file" ] && existing+=("$file")
done
if [ ${#existing[@]} -eq 0 ]; then
  exit 0
fi
if ! "$formatter" --style=file --dry-run -Werror "${existing[@]}"; then
  echo "Not formatted: run $formatter -i --style=file on the files above." >&2
  exit 1
fi
echo "Format: ${#existing[@]} files follow .clang-format."
