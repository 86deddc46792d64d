#!/usr/bin/env bash
# Every folder of the game says which folders its sources may include, and
# which host libraries: the virtual PC below everything, the toolkit and
# the host's files over it, the voice apart, each front end on the common
# part, the programs on the shared services, the driver over them all. A
# source in a folder with no rule fails too, so a new folder gets one.
set -euo pipefail
cd "$1"

# folder: the folders it may include ("*" for any), longest folder first wins.
rules=(
  "machine: machine"
  "toolkit: machine state/files toolkit"
  "state/files: machine state/files"
  "state: machine state"
  "speech/espeak: speech"
  "speech: machine speech"
  "frontends/common: machine speech frontends/common"
  "frontends/headless: machine frontends/common frontends/headless"
  "frontends/sdl: machine speech frontends/common frontends/sdl"
  "frontends/web: machine speech frontends/common frontends/web"
  "common: machine toolkit state common"
  "launcher: machine toolkit state common launcher"
  "episode1: machine toolkit state common episode1"
  "episode2: machine toolkit state common episode2"
  "episode3: machine toolkit state common episode3"
  "episode4: machine toolkit state common episode4"
  "ending: machine toolkit state common launcher ending"
  "driver: machine toolkit state common speech frontends launcher episode1 episode2 episode3 episode4 ending driver"
  "tools: *"
  "tests: *"
  "bench: *"
  "fuzz: *"
)
# Host libraries and the folders that alone may include them.
libraries=(
  "SDL: frontends/sdl tests/frontends/sdl"
  "X11: frontends/sdl tests/frontends/sdl"
  "emscripten: frontends/web driver/web_main.cpp"
  "espeak: speech/espeak"
)

rule_for() {
  local file=$1 best="" allowed="" rule folder
  for rule in "${rules[@]}"; do
    folder=${rule%%:*}
    if [[ $file == "$folder/"* && ${#folder} -gt ${#best} ]]; then
      best=$folder
      allowed=${rule#*: }
    fi
  done
  [ -n "$best" ] && echo "$allowed"
  return 0
}

failures=0
sources=$(git ls-files --cached --others --exclude-standard '*.h' '*.cpp' 2>/dev/null ||
          find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | grep -v '^build')
for file in $sources; do
  allowed=$(rule_for "$file")
  if [ -z "$allowed" ]; then
    echo "$file: its folder has no include rule"
    failures=$((failures + 1))
    continue
  fi
  while IFS= read -r included; do
    [ -n "$included" ] || continue
    [ "$allowed" = "*" ] && break
    ok=0
    for folder in $allowed; do
      [[ $included == "$folder/"* ]] && ok=1
    done
    if [ $ok -eq 0 ]; then
      echo "$file includes \"$included\", outside ${allowed// /, }"
      failures=$((failures + 1))
    fi
  done < <(sed -nE 's/^\s*#\s*include\s*"([^"]+)".*/\1/p' "$file")
  for library in "${libraries[@]}"; do
    name=${library%%:*}
    if grep -qE "^\s*#\s*include\s*<${name}[-/._]" "$file"; then
      ok=0
      for place in ${library#*: }; do
        [[ $file == "$place" || $file == "$place/"* ]] && ok=1
      done
      if [ $ok -eq 0 ]; then
        echo "$file includes $name, which only ${library#*: } may"
        failures=$((failures + 1))
      fi
    fi
  done
done
if [ $failures -ne 0 ]; then
  echo "$failures include(s) break the folders' rules."
  exit 1
fi
echo "Every source includes only what its folder's rule allows."
