#!/usr/bin/env bash
# Figures, not a test: virtual seconds of play per wall second for each
# chapter's whole road played headless (the whole-game scenario's scripts),
# for this tree's release build and, with BEFORE=COMMIT, for that commit
# built the same way in a temporary worktree (removed afterwards), side by
# side. The chapter speed program (bench/whole_chapters.cpp) is dropped
# into the older tree, so both play their own scripts with the same timer.
#   bench/measure_chapters.sh [BUILD_DIR]        (build-rel unless told)
#   BEFORE=404b2d5^ bench/measure_chapters.sh
# ROUNDS=N plays each chapter N times (3).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$here/build-rel}")
jobs=${JOBS:-4}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

# Configures a release build without the sanitizers and builds the program.
build_speed() {
  local source=$1 binary=$2
  cmake -S "$source" -B "$binary" -DCMAKE_BUILD_TYPE=Release -DKORINDEL_SANITIZE=OFF \
    "${launcher[@]}" >/dev/null
  # The compiler's notes go to a log, shown only when the build fails.
  cmake --build "$binary" -j"$jobs" --target korindel-chapter-speed >"$binary/speed-build.log" 2>&1 ||
    { cat "$binary/speed-build.log" >&2; exit 1; }
}

build_speed "$here" "$build"
after=$("$build/bin/korindel-chapter-speed")

if [ -n "${BEFORE:-}" ]; then
  old=$(mktemp -d)
  trap 'git -C "$here" worktree remove --force "$old/tree" >/dev/null 2>&1 || true; rm -rf "$old"' EXIT
  git -C "$here" worktree add --detach "$old/tree" "$BEFORE" >/dev/null 2>&1
  cp "$here/bench/whole_chapters.cpp" "$old/tree/bench/"
  # The same target as in bench/CMakeLists.txt, added to the older tree.
  sed -n '/^# Each chapter.s whole road/,/^endif()/p' "$here/bench/CMakeLists.txt" \
    >>"$old/tree/bench/CMakeLists.txt"
  build_speed "$old/tree" "$old/build"
  echo "before ($(git -C "$here" rev-parse --short "$BEFORE")):"
  "$old/build/bin/korindel-chapter-speed"
  echo
fi
echo "after ($(git -C "$here" rev-parse --short HEAD)):"
echo "$after"
