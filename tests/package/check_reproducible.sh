#!/usr/bin/env bash
# tools/make-deb gives the same bytes every time: the package made before
# this check is made again and compared with the first.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
first=$(ls "$root"/build-deb/korindel_*.deb)
kept=$(mktemp)
trap 'rm -f "$kept"' EXIT
cp "$first" "$kept"
"$root/tools/make-deb" >/dev/null
if ! cmp "$kept" "$first"; then
  echo "FAIL: two runs of tools/make-deb gave different packages" >&2
  exit 1
fi
echo "Two runs of tools/make-deb give the same $(stat -c %s "$first") bytes."
