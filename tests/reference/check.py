"""Compares what the virtual PC draws or plays with the reference
interpreter's stored answer for the same program.

    check.py scene KORINDEL_SCENE SCENE.bas    a hand-written scene
    check.py tune KORINDEL_SCENE TUNE.bas      a hand-written tune file
    check.py tables KORINDEL_TABLES            every tune and picture of the game

An answer remembers the program it was made from: when the program is no
longer the same (a table of the game, or a file, was changed), the check
fails and says so, until tools/remake-reference makes the answer again.
Pictures compare colour numbers (but for the cells of texts the game alone
prints); tunes compare the pitch and length of every stretch of sound and
silence.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import answers  # noqa: E402

FREQUENCY_TOLERANCE_HZ = 0.01
DURATION_TOLERANCE_S = 1e-5


def first_difference(stored, now):
    for i, (a, b) in enumerate(zip(stored, now)):
        if a != b:
            return "line %d was %r, is now %r" % (i + 1, a, b)
    return "%d lines were stored, the program has %d" % (len(stored), len(now))


def compare_pictures(job, mine, reference):
    masked = answers.text_cells(job.program_lines)
    coloured = agreeing = 0
    differences = []
    for y in range(200):
        for x in range(320):
            if (y // 8, x // 8) in masked:
                continue
            a, b = mine[y][x], reference[y][x]
            if a or b:
                coloured += 1
                agreeing += a == b
            if a != b and len(differences) < 12:
                differences.append("(%d,%d) ours %d, reference %d" % (x, y, a, b))
    share = agreeing / coloured if coloured else 1.0
    threshold = answers.expected_agreement(job.program_lines)
    summary = "%d of %d coloured pixels agree (%.2f%%)" % (agreeing, coloured, 100 * share)
    failed = (threshold >= 1.0 and differences) or share < threshold
    return summary, differences if failed else []


def compare_notes(mine, reference):
    differences = []
    for i, (a, b) in enumerate(zip(mine, reference)):
        if abs(a[0] - b[0]) > FREQUENCY_TOLERANCE_HZ or abs(a[1] - b[1]) > DURATION_TOLERANCE_S:
            differences.append("stretch %d: ours %.3f Hz %.6f s, reference %.3f Hz %.6f s"
                               % (i + 1, a[0], a[1], b[0], b[1]))
    if len(mine) != len(reference):
        differences.append("ours has %d stretches, the reference %d" % (len(mine), len(reference)))
    return "%d stretches of ours, %d of the reference" % (len(mine), len(reference)), differences


def check(job):
    """True when the job agrees with its stored answer; prints why not."""
    label = "%s/%s" % (job.group, job.name)
    stored = answers.load(job.group, job.name)
    if stored is None:
        print("%s: no stored answer; run %s" % (label, answers.REMAKE))
        return False
    made_from, kind, reference = stored
    if made_from != job.program_lines or kind != job.kind:
        print("%s: the stored answer was made from another program (%s); run %s"
              % (label, first_difference(made_from, job.program_lines), answers.REMAKE))
        return False
    mine = job.ours()
    if kind == "picture":
        summary, differences = compare_pictures(job, mine, reference)
    else:
        summary, differences = compare_notes(mine, reference)
    print("%s: %s" % (label, summary))
    if differences:
        print("  first differences:\n    " + "\n    ".join(differences[:12]))
    return not differences


def main():
    what = sys.argv[1]
    if what == "tables":
        jobs = answers.table_jobs(sys.argv[2])
    else:
        jobs = [answers.file_job("picture" if what == "scene" else "notes", sys.argv[2],
                                 sys.argv[3])]
    results = [check(job) for job in jobs]
    sys.exit(0 if all(results) else 1)


if __name__ == "__main__":
    main()
