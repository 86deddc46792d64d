#!/usr/bin/env bash
# korindel-play started where there is no display (a terminal over ssh, a
# console without graphics): one clear line, a failing exit code, and
# nothing made, not even the player's data folder.
set -euo pipefail
play="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
code=0
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER HOME="$home" \
  XDG_DATA_HOME="" SDL_AUDIODRIVER=dummy "$play" >"$home/out.txt" 2>"$home/err.txt" || code=$?
fail() { echo "FAIL: $*" >&2; cat "$home/err.txt" >&2; exit 1; }
[ "$code" != 0 ] || fail "it exits 0"
[ "$(wc -l <"$home/err.txt")" = 1 ] || fail "it says more than one line"
grep -q "no display" "$home/err.txt" || fail "it does not say there is no display"
[ ! -s "$home/out.txt" ] || fail "it writes on stdout"
made=$(cd "$home" && find . -mindepth 1 ! -name out.txt ! -name err.txt)
[ -z "$made" ] || fail "it made $made"
echo "Without a display: $(cat "$home/err.txt")"
