"""Writes a PNG of a scene as the virtual PC draws it, as the reference
interpreter draws it, and their differences (red), side by side, scaled 2x.

    show_scene.py KORINDEL_SCENE SCENE.bas OUT.png
"""

import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import answers  # noqa: E402
import oracle  # noqa: E402

PALETTE = [(0, 0, 0), (85, 255, 255), (255, 85, 255), (255, 255, 255)]


def write_png(path, width, height, rgb_rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rgb_rows)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw)))
        f.write(chunk(b"IEND", b""))


def main():
    tool, scene, out = sys.argv[1:4]
    with open(scene, encoding="utf-8") as f:
        lines = f.read().splitlines()
    reference, error = oracle.run_scene(lines)
    if error:
        sys.exit(error)
    mine = answers.picture_of(answers.run_tool([tool, scene]))
    rows = []
    for y in range(200):
        row = []
        for x in range(3 * 320 + 8):
            if x < 320:
                c = PALETTE[mine[y][x]]
            elif 324 <= x < 644:
                c = PALETTE[min(reference[y][x - 324], 3)]
            elif x >= 648:
                a, b = mine[y][x - 648], reference[y][x - 648]
                c = (255, 0, 0) if a != b else tuple(v // 3 for v in PALETTE[a])
            else:
                c = (60, 60, 60)
            row.extend(c * 2)
        rows.append(row)
        rows.append(row)
    write_png(out, 2 * (3 * 320 + 8), 400, rows)


if __name__ == "__main__":
    main()
