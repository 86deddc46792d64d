#!/usr/bin/env bash
# The virtual PC sits below everything else: no file under machine/ may
# include a header of the game's state, the shared program code, a program
# or the driver (an inline header would hide the climb from the linker).
set -euo pipefail
cd "$1"
hits=$(grep -rnE '#\s*include\s*"(state|common|launcher|episode[0-9]*|ending|driver|tools|tests|bench)/' \
         --include='*.h' --include='*.cpp' --include="*.js" machine || true)
if [ -n "$hits" ]; then
  echo "The virtual PC includes a header from above it:"
  echo "$hits"
  exit 1
fi
echo "machine/ includes only itself and the system's headers."
