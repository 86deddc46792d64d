"""The reference interpreter's stored answers: one JSON file a program,
holding the program it was made from, its kind (picture or notes) and the
answer (a picture's rows run-length coded as "colour*count", or a tune's
stretches as [Hz, seconds])."""

import json
import os
import re
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
ANSWERS = os.path.join(HERE, "answers")
REMAKE = "tools/remake-reference"


def encode_row(row):
    runs, previous, count = [], None, 0
    for colour in row:
        if colour == previous:
            count += 1
            continue
        if previous is not None:
            runs.append("%d*%d" % (previous, count))
        previous, count = colour, 1
    runs.append("%d*%d" % (previous, count))
    return " ".join(runs)


def decode_row(text):
    row = []
    for run in text.split():
        colour, count = run.split("*")
        row += [int(colour)] * int(count)
    return row


def path_of(group, name):
    return os.path.join(ANSWERS, group, name + ".json")


def load(group, name):
    """(program lines, kind, answer) or None when there is no stored answer."""
    try:
        with open(path_of(group, name), encoding="utf-8") as f:
            stored = json.load(f)
    except FileNotFoundError:
        return None
    answer = stored["answer"]
    if stored["kind"] == "picture":
        answer = [decode_row(row) for row in answer]
    return stored["made_from"], stored["kind"], answer


def save(group, name, program_lines, kind, answer):
    os.makedirs(os.path.join(ANSWERS, group), exist_ok=True)
    stored = {"made_from": program_lines, "kind": kind,
              "answer": [encode_row(row) for row in answer] if kind == "picture" else answer}
    with open(path_of(group, name), "w", encoding="utf-8") as f:
        json.dump(stored, f, indent=1)
        f.write("\n")


def run_tool(command):
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise SystemExit("%s failed: %s" % (" ".join(command), result.stderr.strip()))
    return result.stdout


def text_cells(lines):
    """The (row, column) cells, 0-based, that a program's "' text" comments
    name: texts the game prints, which the interpreter is not given."""
    cells = set()
    for line in lines:
        m = re.match(r"'\s*text\s+(\d+),(\d+),(\d+)", line)
        if m:
            row, column, length = (int(v) for v in m.groups())
            for i in range(length):
                c = column - 1 + i
                cells.add((row - 1 + c // 40, c % 40))
    return cells


def expected_agreement(lines):
    """1.0 for identical pictures, or the share that a "' expect:
    agreement X" header asks for."""
    for line in lines:
        m = re.match(r"\s*'\s*expect:\s*(identical|agreement\s+([0-9.]+))", line)
        if m:
            return float(m.group(2)) if m.group(2) else 1.0
    return 1.0


# What a job is: the program's lines and how the virtual PC answers it.
class Job:
    def __init__(self, group, name, kind, program_lines, ours):
        self.group, self.name, self.kind = group, name, kind
        self.program_lines, self.ours = program_lines, ours


def picture_of(dump):
    return [[int(ch) for ch in row] for row in dump.split("\n")[:200]]


def stretches_of(listing):
    """A note listing (Hz, sounding s, silent s) as stretches of sound and
    silence: the sounding part (a pause sounds silence), then the silent
    part when there is one."""
    stretches = []
    for line in listing.splitlines():
        frequency, sounding, silent = (float(x) for x in line.split())
        stretches.append([frequency, sounding])
        if silent > 0:
            stretches.append([0.0, silent])
    return stretches


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        return f.read().splitlines()


def file_job(kind, scene_tool, path):
    """A hand-written scene or tune file under scenes/ or tunes/."""
    name = os.path.splitext(os.path.basename(path))[0]
    if kind == "picture":
        return Job("scenes", name, kind, read_lines(path),
                   lambda: picture_of(run_tool([scene_tool, path])))
    return Job("tunes", name, "notes", read_lines(path),
               lambda: stretches_of(run_tool([scene_tool, "--notes", path])))


def table_jobs(tables_tool):
    """Every tune and picture of the game, from its own tables."""
    jobs = []
    for line in run_tool([tables_tool, "--list"]).splitlines():
        name, kind = line.split()
        program = run_tool([tables_tool, name]).splitlines()
        result = (lambda n=name: run_tool([tables_tool, "--result", n]))
        ours = ((lambda r=result: picture_of(r())) if kind == "picture"
                else (lambda r=result: stretches_of(r())))
        jobs.append(Job("tables", name, "picture" if kind == "picture" else "notes", program, ours))
    return jobs


def hand_written_jobs(scene_tool):
    jobs = []
    for group, kind in (("scenes", "picture"), ("tunes", "notes")):
        folder = os.path.join(HERE, group)
        for file in sorted(os.listdir(folder)):
            if file.endswith(".bas"):
                jobs.append(file_job(kind, scene_tool, os.path.join(folder, file)))
    return jobs
