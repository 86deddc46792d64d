#!/usr/bin/env bash
# korindel-play --help, its man page and the README's command line list the
# same options and the same exit codes: a new option or code that one of
# them leaves out fails here.
set -euo pipefail
play="$1"
man_page="$2"
readme="$3"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

options() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
# Exit codes: the numbers that begin the lines of the section that lists them.
"$play" --help >"$scratch/help.txt"
options <"$scratch/help.txt" >"$scratch/help.options"
sed -n '/^Exit status:/,$p' "$scratch/help.txt" | sed -n 's/^  \([0-9]\)  .*/\1/p' \
  >"$scratch/help.codes"
# The man page without its escapes; the options of its SYNOPSIS and OPTIONS.
sed 's/\\-/-/g' "$man_page" >"$scratch/man.txt"
options <"$scratch/man.txt" >"$scratch/man.options"
sed -n '/^\.SH EXIT STATUS/,/^\.SH SEE ALSO/p' "$scratch/man.txt" | grep -x '[0-9]' \
  >"$scratch/man.codes" || true
# The README's tables under "The command line".
sed -n '/^\*\*The command line\*\*/,/^The five programs/p' "$readme" >"$scratch/readme.txt"
grep '^| `--' "$scratch/readme.txt" | options >"$scratch/readme.options"
sed -n 's/^| \([0-9]\) | .*/\1/p' "$scratch/readme.txt" >"$scratch/readme.codes"

status=0
for kind in options codes; do
  [ -s "$scratch/help.$kind" ] || { echo "--help lists no $kind"; status=1; }
  for other in man readme; do
    if ! diff -u --label "--help" --label "$other" "$scratch/help.$kind" "$scratch/$other.$kind"; then
      echo "FAIL: --help and the $other list different $kind (above)"
      status=1
    fi
  done
done
grep -q -- '-h\b' "$scratch/help.txt" || { echo "FAIL: --help does not name -h"; status=1; }
[ "$status" = 0 ] && echo "--help, the man page and the README list the same $(wc -l <"$scratch/help.options") options and $(wc -l <"$scratch/help.codes") exit codes."
exit "$status"
