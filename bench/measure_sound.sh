#!/usr/bin/env bash
# Figures of the sound a player hears, not a test: the launcher's greeting
# tune recorded through SDL's disk audio driver (a sound device that writes
# what it plays to a file) under a virtual display, then read back: each
# note's pitch and length against the reference interpreter's answer for
# the same tune (tests/reference/answers), whether any sound came twice or
# was lost, and the time from a note's moment on the machine clock to the
# device taking its first sample. A small preloaded library notes when the
# device was opened and when each buffer was written. It plays the tune at
# the device's own pace, then with a device that drains too fast (the disk
# driver's SDL_DISKAUDIODELAY shorter than its buffer), which runs dry.
# Needs Xvfb, xdotool, a C compiler and python3 (tools/setup-debian --bench).
# Build without the sanitizers:
#   cmake -S . -B build-rel -DKORINDEL_SANITIZE=OFF && cmake --build build-rel -j4
#   bench/measure_sound.sh build-rel/bin
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath "${1:-$here/build/bin}")
for tool in xvfb-run xdotool cc python3; do
  command -v "$tool" >/dev/null || {
    echo "measure_sound: $tool is missing (tools/setup-debian --bench installs it)" >&2
    exit 2
  }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/note_device.c" <<'SHIM'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
static FILE* device_file;
static double written_at[1 << 16];
static size_t written_bytes[1 << 16];
static long writes;
static double opened_at = -1, open_called_at = -1;
static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}
static FILE* Opened(FILE* file, const char* path) {
  const char* wanted = getenv("SDL_DISKAUDIOFILE");
  /* Each opening of the device starts the file again: only the last counts. */
  if (file && wanted && strcmp(path, wanted) == 0) {
    device_file = file;
    opened_at = open_called_at;
    writes = 0;
  }
  return file;
}
FILE* fopen(const char* path, const char* mode) {
  static FILE* (*real)(const char*, const char*);
  if (!real) real = dlsym(RTLD_NEXT, "fopen");
  return Opened(real(path, mode), path);
}
FILE* fopen64(const char* path, const char* mode) {
  static FILE* (*real)(const char*, const char*);
  if (!real) real = dlsym(RTLD_NEXT, "fopen64");
  return Opened(real(path, mode), path);
}
size_t fwrite(const void* data, size_t size, size_t count, FILE* file) {
  static size_t (*real)(const void*, size_t, size_t, FILE*);
  if (!real) real = dlsym(RTLD_NEXT, "fwrite");
  if (file == device_file && file && writes < (1 << 16)) {
    written_at[writes] = Now();
    written_bytes[writes++] = size * count;
  }
  return real(data, size, count, file);
}
uint32_t SDL_OpenAudioDevice(const char* name, int capture, const void* wanted, void* obtained,
                             int changes) {
  static uint32_t (*real)(const char*, int, const void*, void*, int);
  if (!real) real = dlsym(RTLD_NEXT, "SDL_OpenAudioDevice");
  if (!real) real = dlsym(dlopen("libSDL2-2.0.so.0", RTLD_NOLOAD | RTLD_LAZY), "SDL_OpenAudioDevice");
  open_called_at = Now();
  return real(name, capture, wanted, obtained, changes);
}
__attribute__((destructor)) static void Report(void) {
  FILE* out = fopen(getenv("DEVICE_LOG"), "w");
  if (!out) return;
  fprintf(out, "opened %.6f\n", opened_at);
  for (long i = 0; i < writes; ++i) fprintf(out, "wrote %.6f %zu\n", written_at[i], written_bytes[i]);
  fclose(out);
}
SHIM
cc -shared -fPIC -O2 -o "$work/note_device.so" "$work/note_device.c" -ldl

cat > "$work/inside.sh" <<'INSIDE'
set -euo pipefail
bin=$1 work=$2 delay_ms=$3 label=$4
data=$work/data-$label
mkdir -p "$data"
# Tom signs up headless; the greeting tune plays when he types his name again.
cat > "$work/sign-up.script" <<'SCRIPT'
wait "Please type in your Name"
type "Tom"
key enter
wait "How old are you?"
type "9"
key enter
wait "Are you a Boy or a Girl?"
type "b"
key enter
wait "C H A P T E R    O N E"
end
SCRIPT
"$bin/korindel-play" --headless --script "$work/sign-up.script" --dir "$data" --out "$data" >/dev/null
rm -f "$data/handoff.bin"
env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$label.raw" ${delay_ms:+SDL_DISKAUDIODELAY=$delay_ms} \
  DEVICE_LOG="$work/$label.log" LD_PRELOAD="$work/note_device.so" \
  "$bin/korindel" --dir "$data" 2>"$work/$label.err" &
pid=$!
window=$(timeout 20 xdotool search --sync --pid "$pid" --name '^Korindel$' | head -n 1)
sleep 3
xdotool type --window "$window" Tom
xdotool key --window "$window" Return
# The tune lasts about six seconds; the device closes a second after it.
sleep 10
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" || true
cat "$work/$label.err" | grep -v CRITICAL >&2 || true
INSIDE

cat > "$work/read.py" <<'READ'
import json, math, struct, sys

raw_path, log_path, answer_path, label = sys.argv[1:5]
rate = 44100
samples = open(raw_path, "rb").read()
samples = struct.unpack("<%dh" % (len(samples) // 2), samples[: len(samples) // 2 * 2])
opened = None
writes = []
for line in open(log_path):
    word, *rest = line.split()
    if word == "opened":
        opened = float(rest[0])
    else:
        writes.append((float(rest[0]), int(rest[1])))

# The device takes sample i at the moment its buffer was written, plus
# its place in the buffer.
def taken_at(i):
    offset = 0
    for at, size in writes:
        if offset + size > 2 * i:
            return at + (i - offset // 2) / rate
        offset += size
    return None

# Sounds: runs of samples not silent, split by at least 2 ms of silence.
gap = int(0.002 * rate)
sounds, start, quiet = [], None, 0
for i, value in enumerate(samples):
    if value != 0:
        if start is None:
            start = i
        quiet = 0
        last = i
    elif start is not None:
        quiet += 1
        if quiet >= gap:
            sounds.append((start, last + 1))
            start, quiet = None, 0
if start is not None:
    sounds.append((start, last + 1))

def pitch(first, end):
    rises = [i for i in range(first + 1, end) if samples[i - 1] < 0 <= samples[i]]
    if len(rises) < 2:
        return 0.0
    return (len(rises) - 1) / ((rises[-1] - rises[0]) / rate)

answer = json.load(open(answer_path))["answer"]
notes, moment = [], 0.0
for frequency, length in answer:
    if frequency > 0:
        notes.append((moment, frequency, length))
    moment += length

# Each note of the tune takes the sounds recorded in turn until they make
# its length: a device that ran dry splits a note with silence (the sound
# comes late), and sound played twice would make a note longer than it is.
ease = 0.0011  # a note eases out over a millisecond after its end
used, split, worst_excess, worst_cents, lags = 0, 0, 0.0, 0.0, []
for moment, frequency, length in notes:
    heard, pieces = 0.0, 0
    while heard < length - 0.002 and used < len(sounds):
        first, end = sounds[used]
        if pieces == 0:
            at = taken_at(first)
            if at is not None and opened is not None:
                lags.append((at - (opened + moment)) * 1000)
        if end - first > 0.01 * rate:
            worst_cents = max(worst_cents, abs(1200 * math.log2(pitch(first, end) / frequency)))
        heard += (end - first) / rate
        pieces += 1
        used += 1
    split += pieces > 1
    worst_excess = max(worst_excess, heard - length - ease)
total = sum(end - first for first, end in sounds) / rate
expected = sum(length for _, _, length in notes)
print(f"{label}:")
print(f"  {len(notes)} notes, {expected * 1000:.1f} ms of sound in the tune; recorded "
      f"{len(sounds)} sounds, {total * 1000:.1f} ms ({(total - expected) * 1000:+.1f} ms: "
      f"the notes ease out over a millisecond each)")
print(f"  sounds left over after the tune's notes: {len(sounds) - used}; "
      f"the most a note came out longer than it is: {max(worst_excess, 0) * 1000:.2f} ms "
      f"(sound played twice would show here)")
print(f"  notes split by silence because the device ran dry: {split}; "
      f"pitch within {worst_cents:.1f} cents (counted in whole waves)")
if lags:
    rest = sorted(lags[1:])
    print(f"  note to sound (from the device's opening, when the tune began): first note "
          f"{lags[0]:.1f} ms; the others {rest[0]:.1f} to {rest[-1]:.1f} ms, "
          f"middle {rest[len(rest) // 2]:.1f} ms")
READ

# The disk driver writes a 512-sample buffer (11.6 ms) every whole number
# of milliseconds: every 12 ms it is a device a little slower than the
# sound, which never runs dry; every 11 ms (its own choice) a little
# faster; every 6 ms it drains twice as fast as it plays.
for run in "slower:12" "own:" "draining:6"; do
  label=${run%%:*} delay_ms=${run#*:}
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$bin" "$work" "$delay_ms" "$label"
  python3 "$work/read.py" "$work/$label.raw" "$work/$label.log" \
    "$here/tests/reference/answers/tables/launcher_greeting.json" \
    "$label (a 512-sample buffer written every ${delay_ms:-11} ms)"
done
