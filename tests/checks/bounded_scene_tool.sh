#!/usr/bin/env bash
# korindel-scene given what is not a scene file: a folder, a file that is
# not there, a file far too long, an endless device. Each is refused with a
# message (the length, where it is known) and exit code 2, and no picture.
set -uo pipefail
scene="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
refused() {
  local what="$1" words="$2"
  shift 2
  "$scene" "$@" >"$dir/out" 2>"$dir/err"
  local code=$?
  [ "$code" = 2 ] || { echo "$what: exit code $code, not 2"; exit 1; }
  [ ! -s "$dir/out" ] || { echo "$what: a picture was printed"; exit 1; }
  grep -q "$words" "$dir/err" || { echo "$what: no message with '$words'"; cat "$dir/err"; exit 1; }
  echo "$what: refused: $(cat "$dir/err")"
}
mkdir "$dir/folder"
refused "a folder" "is a folder" "$dir/folder"
refused "a folder of notes" "is a folder" --notes "$dir/folder"
refused "a missing file" "nowhere.bas: No such file or directory" "$dir/nowhere.bas"
# Longer than a scene file can be: refused by its length, unread.
truncate -s 1G "$dir/huge.bas"
refused "a gigabyte" "huge.bas is 1073741824 bytes long" "$dir/huge.bas"
refused "an endless device" "/dev/zero is longer than 16777216 bytes" /dev/zero
echo "korindel-scene refuses what is not a scene file."
