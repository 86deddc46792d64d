#!/usr/bin/env bash
# Figures of a game that waits for the child, not a test: the CPU and the
# wake-ups a second of all the program's threads while it stands still at
# the launcher's name prompt, in chapter one's cottage, at chapter three's
# menu and at chapter four's chart, with a sound device (SDL's disk driver,
# which writes what it plays to a file) and without one; beside them the
# same for `sleep`, the floor. While nothing sounds the disk device's file
# must not grow: a device left open plays silence into it; nor may
# SDL_QueueAudio be called. Wake-ups are the
# context switches of all the program's threads.
# ONLY=episode4 measures one program; SHOTS=DIR keeps each scene's window.
# Needs Xvfb and xdotool (tools/setup-debian --bench). Build without the sanitizers:
#   cmake -S . -B build-rel -DKORINDEL_SANITIZE=OFF && cmake --build build-rel -j4
#   bench/measure_idle.sh build-rel/bin
set -euo pipefail
bin=$(realpath "${1:-build/bin}")
wait_s=${WAIT_SECONDS:-10}
# Chapter one's opening tunes play on for about 24 s.
settle_s=${SETTLE_SECONDS:-25}
# A chapter's opening pages each wait for Return once their tunes are over.
page_s=${PAGE_SECONDS:-12}
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || {
    echo "measure_idle: $tool is missing (tools/setup-debian --bench installs it)" >&2
    exit 2
  }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Counts the program's SDL_QueueAudio calls in its last seconds (the
# measured ones: each scene ends right after them), when a C compiler is there.
cat > "$work/count_queue.c" <<'SHIM'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
static double times[1 << 20];
static long calls;
static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}
int SDL_QueueAudio(uint32_t device, const void* data, uint32_t length) {
  static int (*real)(uint32_t, const void*, uint32_t);
  /* The window module loads SDL for itself, out of the global scope. */
  if (!real) real = dlsym(RTLD_NEXT, "SDL_QueueAudio");
  if (!real) real = dlsym(dlopen("libSDL2-2.0.so.0", RTLD_NOLOAD | RTLD_LAZY), "SDL_QueueAudio");
  if (calls < (1 << 20)) times[calls++] = Now();
  return real(device, data, length);
}
__attribute__((destructor)) static void Report(void) {
  const char* file = getenv("QUEUE_COUNT_FILE");
  const double window_s = atof(getenv("QUEUE_COUNT_SECONDS"));
  const double end = Now();
  long recent = 0;
  for (long i = 0; i < calls; ++i) recent += end - times[i] <= window_s;
  FILE* out = file ? fopen(file, "w") : NULL;
  if (out) fprintf(out, "%.1f\n", recent / window_s), fclose(out);
}
SHIM
shim=
if cc -shared -fPIC -O2 -o "$work/count_queue.so" "$work/count_queue.c" -ldl 2>/dev/null; then
  shim=$work/count_queue.so
fi

cat > "$work/inside.sh" <<'INSIDE'
set -euo pipefail
export SHOTS=${SHOTS:-} ONLY=${ONLY:-}
bin=$1 work=$2 wait_s=$3 settle_s=$4 page_s=$5 shim=$6
ticks_per_s=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Context switches of every thread: each is a wake-up (or a preemption).
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(non)?voluntary_ctxt_switches/ {n += $2} END {print n}'
}
file_bytes() { stat -c %s "$1" 2>/dev/null || echo 0; }

# Measures the process for wait_s seconds and prints one line of figures.
measure() {
  local label=$1 pid=$2 audio_file=$3
  local cpu0 sw0 bytes0 cpu1 sw1 bytes1
  cpu0=$(cpu_ticks "$pid"); sw0=$(switches "$pid"); bytes0=$(file_bytes "$audio_file")
  sleep "$wait_s"
  cpu1=$(cpu_ticks "$pid"); sw1=$(switches "$pid"); bytes1=$(file_bytes "$audio_file")
  awk -v l="$label" -v c0="$cpu0" -v c1="$cpu1" -v s0="$sw0" -v s1="$sw1" -v b0="$bytes0" \
    -v b1="$bytes1" -v t="$ticks_per_s" -v s="$wait_s" \
    'BEGIN { printf "%-44s %6.2f %% CPU %7.1f wake-ups/s %9.0f sound bytes/s\n", l,
             (c1 - c0) / t / s * 100, (s1 - s0) / s, (b1 - b0) / s }'
}

# Starts a program on a fresh data directory, presses Return the given
# number of times (each after a pause), lets the screen settle, measures.
scene() {
  local label=$1 program=$2 start=$3 returns=$4 sound=$5
  [[ "$program" =~ ${ONLY:-.} ]] || return 0
  local data="$work/data-$RANDOM" audio_file="$work/audio-$RANDOM.raw"
  mkdir -p "$data"
  if [ "$start" != 0 ]; then
    printf 'end\n' > "$work/end.script"
    "$bin/korindel-play" --headless --champion --start "$start" --script "$work/end.script" \
      --dir "$data" --out "$data" >/dev/null
  fi
  local driver=disk
  [ "$sound" = yes ] || driver=no-sound-device
  local counted="$work/queued-$RANDOM"
  SDL_AUDIODRIVER=$driver SDL_DISKAUDIOFILE=$audio_file LD_PRELOAD=$shim \
    QUEUE_COUNT_FILE=$counted QUEUE_COUNT_SECONDS=$wait_s "$bin/$program" --dir "$data" \
    2>/dev/null &
  local pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --pid "$pid" --name '^Korindel$' | head -n 1)
  sleep 3
  for ((i = 0; i < returns; ++i)); do
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep "$page_s"
    xdotool key --window "$window" Return
  done
  # Let the tunes of the screen end.
  sleep "$settle_s"
  measure "$label (sound: $sound)" "$pid" "$audio_file"
  if [ -n "${SHOTS:-}" ]; then import -window "$window" "$SHOTS/$program-$sound.png"; fi
  kill -TERM "$pid"
  wait "$pid" || true
  if [ -s "$counted" ]; then echo "    SDL_QueueAudio calls a second meanwhile: $(cat "$counted")"; fi
}

sleep 1000 & floor=$!
measure "sleep (the floor)" "$floor" /dev/null
kill "$floor"
for sound in yes no; do
  scene "launcher, the name prompt" korindel 0 0 "$sound"
  scene "chapter one, standing still in the cottage" episode1 1 0 "$sound"
  scene "chapter three, the menu" episode3 3 2 "$sound"
  scene "chapter four, the chart" episode4 4 2 "$sound"
done
INSIDE

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$bin" "$work" "$wait_s" "$settle_s" "$page_s" "$shim"
