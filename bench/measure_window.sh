#!/usr/bin/env bash
# Figures of the player's window, not a test: starts korindel-play on a
# virtual display, lets it wait at the launcher's name field for 10 s, and
# reports the CPU it used meanwhile, its resident memory, the time to the
# first picture, and the time from typed keys to the changed picture; then
# signs a player in and reports the CPU of the chapter that follows.
# Needs Xvfb and xdotool (tools/setup-debian --bench). Build without the
# sanitizers for figures a player would see:
#   cmake -S . -B build -DKORINDEL_SANITIZE=OFF && cmake --build build
#   bench/measure_window.sh build/bin/korindel-play
set -euo pipefail
play=$(realpath "${1:-build/bin/korindel-play}")
wait_s=${WAIT_SECONDS:-10}
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || {
    echo "measure_window: $tool is missing (tools/setup-debian --bench installs it)" >&2
    exit 2
  }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/inside.sh" <<'INSIDE'
set -euo pipefail
play=$1 work=$2 wait_s=$3
ticks_per_s=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Loading and starting the program before its main() begins: a run that only prints its version.
version_start_ns=$(date +%s%N)
"$play" --version >/dev/null
version_end_ns=$(date +%s%N)

SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$play" --dir "$work/data" --timing 2> "$work/stderr" &
pid=$!
window=$(timeout 20 xdotool search --sync --name '^Korindel$' | head -n 1)
# Let the launcher draw its screen and come to the name field.
sleep 2
before=$(cpu_ticks "$pid")
sleep "$wait_s"
after=$(cpu_ticks "$pid")
rss_kb=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
peak_kb=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
# Sign a new player in, one key at a time, each after the last has been drawn.
xdotool windowfocus --sync "$window" 2>/dev/null || true
for answer in Lucy 10 g; do
  xdotool type --delay 200 "$answer"
  xdotool key Return
  sleep 0.5
done
# Then the first chapter, as far as it has come by now.
sleep 4
chapter_before=$(cpu_ticks "$pid")
sleep "$wait_s"
chapter_after=$(cpu_ticks "$pid")
chapter_code=$(od -An -tu1 -j15 -N1 "$work/data/handoff.bin" | tr -d ' ')
kill -TERM "$pid"
wait "$pid" || true

awk -v b="$before" -v a="$after" -v t="$ticks_per_s" -v s="$wait_s" \
  'BEGIN { printf "CPU while waiting at the name field: %.2f %% of one core over %d s\n", (a - b) / t / s * 100, s }'
awk -v b="$chapter_before" -v a="$chapter_after" -v t="$ticks_per_s" -v s="$wait_s" -v c="$chapter_code" \
  'BEGIN { printf "CPU in the program after the sign-in (byte 16 = %d): %.2f %% of one core over %d s\n", c, (a - b) / t / s * 100, s }'
echo "Resident memory: $((rss_kb / 1024)) MB ($((peak_kb / 1024)) MB at the peak)"
echo "Start and end of a run that only prints its version: $(( (version_end_ns - version_start_ns) / 1000000 )) ms"
grep -h "first picture" "$work/stderr" | sed 's/^korindel-play: /From the program (since its main began): /'
INSIDE

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$play" "$work" "$wait_s"
