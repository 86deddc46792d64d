#!/usr/bin/env bash
# Every C++ source and test is formatted as .clang-format says.
set -euo pipefail
cd "$1"
files=$(git ls-files --cached --others --exclude-standard '*.h' '*.cpp' 2>/dev/null || find . -name '*.h' -o -name '*.cpp' | grep -v '^./build')
[ -n "$files" ] || exit 0
clang-format --dry-run --Werror $files
echo "All sources are formatted."
