#!/usr/bin/env bash
# The README's example: a new player signs in headless; the run ends with
# byte 16 = 49 ('1') and a 36-byte korindel.dat.
set -euo pipefail
play="$1"
script="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
last=$("$play" --headless --script "$script" --dir "$dir" --out "$dir" | tail -n 1)
echo "hand-off block: $last"
[ "$(echo "$last" | awk '{print $16}')" = 49 ] || { echo "byte 16 is not 49"; exit 1; }
size=$(stat -c %s "$dir/korindel.dat")
[ "$size" = 36 ] || { echo "korindel.dat is $size bytes, not 36"; exit 1; }
grep -q "Girl" "$dir/signed-in.txt"
echo "A new player is signed in and handed to chapter one."
