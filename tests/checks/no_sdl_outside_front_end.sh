#!/usr/bin/env bash
# The window library stays in its front end: no other source may include it
# (the front end's own tests in tests/frontends/sdl/ may).
set -euo pipefail
cd "$1"
hits=$(grep -rlE '#\s*include\s*[<"]SDL' --include='*.h' --include='*.cpp' \
         machine toolkit frontends speech state common launcher episode1 episode2 episode3 episode4 driver tools tests bench \
         2>/dev/null | grep -vE '^(frontends/sdl|tests/frontends/sdl)/' || true)
if [ -n "$hits" ]; then
  echo "SDL is included outside frontends/sdl/ and tests/frontends/sdl/:"
  echo "$hits"
  exit 1
fi
echo "SDL stays inside frontends/sdl/."
