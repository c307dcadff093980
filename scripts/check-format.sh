#!/usr/bin/env bash
# Checks that the C++ files changed since a base commit are laid out as .clang-format says, and
# names each one that is not. The base is the commit given, else the one in
# scripts/format-base.txt: code older than the check is formatted when it is next changed.
# Exit status 0 when every changed file is formatted, 1 when one is not, 2 when it cannot check.
set -euo pipefail
cd "$(dirname "$0")/.."

base="${1:-$(grep -v '^#' scripts/format-base.txt | head -n 1)}"
if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is not installed (scripts/setup.sh installs it)" >&2
  exit 2
fi
if ! git rev-parse --verify --quiet "${base}^{commit}" >/dev/null; then
  echo "check-format: the base '${base}' is not a commit of this repository" >&2
  exit 2
fi

unformatted=0
checked=0
while IFS= read -r -d '' file; do
  checked=$((checked + 1))
  if ! clang-format --dry-run --Werror -- "$file" >/dev/null 2>&1; then
    echo "check-format: $file is not formatted; run: clang-format -i '$file'"
    unformatted=$((unformatted + 1))
  fi
done < <(git diff -z --name-only --diff-filter=d "$base" -- '*.cpp' '*.h')

if [ "$unformatted" -gt 0 ]; then
  echo "check-format: $unformatted of $checked changed C++ files are not formatted"
  exit 1
fi
echo "check-format: the $checked C++ files changed since ${base:0:12} are formatted"
