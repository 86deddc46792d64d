#!/usr/bin/env bash
# korindel-play as a parent types it in a terminal: --help and -h in every
# mode print the help, --players --json is JSON and nothing else, and a
# stdout that cannot be written is an error, not a silent success.
set -euo pipefail
play="$1"
script="$2"  # a headless sign-in of Lucy, girl of 10
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for args in "--help" "-h" "--players --help" "--players -h" "--headless --help" \
  "--headless -h" "--players --json --help"; do
  # shellcheck disable=SC2086
  "$play" $args >"$dir/help.txt" 2>"$dir/err.txt" || fail "korindel-play $args exits $?"
  grep -q -- "--players" "$dir/help.txt" || fail "korindel-play $args prints no help"
  [ ! -s "$dir/err.txt" ] || fail "korindel-play $args complains: $(cat "$dir/err.txt")"
done

"$play" --headless --script "$script" --dir "$dir" --out "$dir/out" >/dev/null
"$play" --players --json --dir "$dir" >"$dir/players.json"
python3 -c '
import json, sys
players = json.load(open(sys.argv[1]))["players"]
assert [p["name"] for p in players] == ["Lucy"], players' "$dir/players.json" ||
  fail "--players --json is not the JSON of Lucy: $(cat "$dir/players.json")"

for args in "--players" "--players --json" "--help" "--version"; do
  code=0
  # shellcheck disable=SC2086
  "$play" $args --dir "$dir" >/dev/full 2>"$dir/err.txt" || code=$?
  [ "$code" != 0 ] || fail "korindel-play $args > /dev/full exits 0"
  grep -q "cannot write" "$dir/err.txt" || fail "korindel-play $args > /dev/full says nothing"
done
echo "The command line answers a parent truthfully."
