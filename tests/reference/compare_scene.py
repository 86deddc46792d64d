"""Draws a scene file on the virtual PC (korindel-scene) and on the reference
interpreter, and compares the two pictures colour number by colour number.

    compare_scene.py KORINDEL_SCENE SCENE.bas

A scene says what it expects in a header comment:
    ' expect: identical          every pixel the same (the default)
    ' expect: agreement 0.95     at least that share of the pixels that
                                 either picture colours must agree
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import oracle  # noqa: E402


def parse_expectation(lines):
    for line in lines:
        m = re.match(r"\s*'\s*expect:\s*(identical|agreement\s+([0-9.]+))", line)
        if m:
            return ("agreement", float(m.group(2))) if m.group(2) else ("identical", 1.0)
    return ("identical", 1.0)


def ours(tool, scene):
    result = subprocess.run([tool, scene], capture_output=True, text=True, check=False)
    if result.returncode != 0:
        sys.exit("korindel-scene failed: " + result.stderr.strip())
    rows = result.stdout.split("\n")[:200]
    return [[int(ch) for ch in row] for row in rows]


def main():
    tool, scene = sys.argv[1], sys.argv[2]
    with open(scene, encoding="utf-8") as f:
        lines = f.read().splitlines()
    kind, threshold = parse_expectation(lines)
    reference, error = oracle.run_scene(lines)
    if error:
        sys.exit(error)
    mine = ours(tool, scene)

    coloured = agreeing = 0
    differences = []
    for y in range(200):
        for x in range(320):
            a, b = mine[y][x], reference[y][x]
            if a or b:
                coloured += 1
                agreeing += a == b
            if a != b and len(differences) < 12:
                differences.append("(%d,%d) ours %d, reference %d" % (x, y, a, b))
    share = agreeing / coloured if coloured else 1.0
    name = os.path.basename(scene)
    print("%s: %d of %d coloured pixels agree (%.2f%%)" % (name, agreeing, coloured, 100 * share))
    if kind == "identical" and differences:
        print("first differences:\n  " + "\n  ".join(differences))
        sys.exit(1)
    if share < threshold:
        print("agreement below %.2f%%; first differences:\n  %s" % (100 * threshold,
                                                                   "\n  ".join(differences)))
        sys.exit(1)


if __name__ == "__main__":
    main()
