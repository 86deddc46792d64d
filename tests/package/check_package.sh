#!/usr/bin/env bash
# The Debian package as a family gets it: lintian finds nothing to warn of,
# the metainfo and the menu entry are what software centres want, and the
# game unpacked into a scratch root signs a player in headless, shows her to
# a parent, and in a window makes the data folder with the installed help.
set -euo pipefail
deb="$(realpath "$1")"
script="$(realpath "$2")"  # a headless sign-in of Lucy, girl of 10
scratch=$(mktemp -d)
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "== lintian --pedantic"
lintian_ok=yes
lintian --pedantic --fail-on error,warning "$deb" >"$scratch/lintian.txt" 2>&1 || lintian_ok=no
grep -v "^running with root" "$scratch/lintian.txt" || true
[ "$lintian_ok" = yes ] || fail "lintian reports errors or warnings"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"

echo "== where the files are"
[ -x "$root/usr/games/korindel-play" ] || fail "no /usr/games/korindel-play"
for program in korindel episode1 episode2 episode3 episode4; do
  [ -x "$root/usr/lib/games/korindel/$program" ] || fail "no /usr/lib/games/korindel/$program"
done
[ ! -e "$root/usr/bin" ] || fail "the package puts programs in /usr/bin: $(ls "$root/usr/bin")"
[ -f "$root/usr/share/korindel/HELP/KORINDEL.HLP" ] || fail "no help in /usr/share/korindel"
[ -f "$root/usr/share/doc/korindel/copyright" ] || fail "no copyright file"
[ -f "$root/usr/share/doc/korindel/README.md" ] || fail "no README in /usr/share/doc/korindel"
man -l "$root/usr/share/man/man6/korindel-play.6.gz" 2>/dev/null | grep -q "korindel-play" ||
  fail "the man page does not render"
for size in 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/korindel.png"
  file "$icon" | grep -q "PNG image data, $size x $size," || fail "no ${size}x$size PNG icon"
done

echo "== metainfo and menu entry"
appstreamcli validate --pedantic --no-net "$root"/usr/share/metainfo/*.metainfo.xml
grep -q "<screenshot" "$root"/usr/share/metainfo/*.metainfo.xml || fail "the metainfo has no screenshot"
desktop=$(ls "$root"/usr/share/applications/*.desktop)
grep -q "<content_attribute id=" "$root"/usr/share/metainfo/*.metainfo.xml ||
  fail "the metainfo's content rating says nothing"
# Docks match the running window to its entry by this class (the window tests check the window's).
grep -qx "StartupWMClass=$(basename "$desktop" .desktop)" "$desktop" ||
  fail "$desktop has no StartupWMClass of its own name"
# The menu's main categories: a game in two of them shows twice.
main_categories="AudioVideo Audio Video Development Education Game Graphics Network Office Science Settings System Utility"
categories=$(sed -n 's/^Categories=//p' "$desktop" | tr ';' ' ')
count=0
for category in $categories; do
  for main in $main_categories; do [ "$category" = "$main" ] && count=$((count + 1)); done
done
[ "$count" = 1 ] || fail "$desktop has $count main categories: $categories"

echo "== a headless sign-in with the installed game"
play="$root/usr/games/korindel-play"
data="$scratch/data"
mkdir "$data"
last=$("$play" --headless --script "$script" --dir "$data" --out "$data" | tail -n 1)
[ "$(echo "$last" | awk '{print $16}')" = 49 ] || fail "byte 16 is not 49: $last"
[ "$(stat -c %s "$data/korindel.dat")" = 36 ] || fail "korindel.dat is not one record"

echo "== the parents' view"
"$play" --players --dir "$data" | tee "$scratch/players.txt"
grep -Eq "^ +1  Lucy +10  girl +1  0 of 4 " "$scratch/players.txt" || fail "Lucy is not in the table"
"$play" --players --json --dir "$data" | python3 -c '
import json, sys
players = json.load(sys.stdin)["players"]
assert [(p["name"], p["age"], p["boy_or_girl"], p["capital"]) for p in players] == \
    [("Lucy", 10, "girl", 12000)], players'

echo "== a window run makes the data folder and copies the installed help"
# A line only this scratch root's help file has: the game must find the
# help beside itself, not wherever the build meant to install it.
echo "Unpacked for a test." >>"$root/usr/share/korindel/HELP/KORINDEL.HLP"
home="$scratch/home"
mkdir "$home"
HOME="$home" XDG_DATA_HOME="" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$play" \
  >"$scratch/window.txt" 2>&1 &
game_pid=$!
folder="$home/.local/share/korindel"
for _ in $(seq 100); do
  [ -f "$folder/korindel.dat" ] && break
  sleep 0.1
done
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""
[ "$(stat -c %a "$folder")" = 700 ] || fail "the data folder is not 0700: $(cat "$scratch/window.txt")"
cmp "$folder/HELP/KORINDEL.HLP" "$root/usr/share/korindel/HELP/KORINDEL.HLP" ||
  fail "the installed help was not copied"
echo "The package installs and plays."
