"""Plays a tune file on the virtual PC (korindel-scene --notes) and on the
reference interpreter, and compares the two note by note: pitch and length
of every tone and every silence.

    compare_notes.py KORINDEL_SCENE TUNE.bas

The interpreter is a black box: it is given an interface object whose audio
queue receives one "tone" event (voice, frequency, duration, loop, volume)
for each stretch of sound or silence it plays. It keeps real time, so a
tune file takes as long to check as it takes to hear.

Where the interpreter and the game differ, the game's rules hold: the
game's clock ticks 18.2 times a second, the interpreter's 1193182 / 65536
(a SOUND of 20 ticks lasts 1.0985 s there), so the interpreter's SOUND
lengths are scaled to the game's tick before they are compared.
"""

import os
import queue
import re
import subprocess
import sys

import pcbasic

GAME_TICKS_PER_SECOND = 18.2
ORACLE_TICKS_PER_SECOND = 1193182 / 65536
FREQUENCY_TOLERANCE_HZ = 0.01
DURATION_TOLERANCE_S = 1e-5
ERROR_WORDS = ("Illegal function call", "Syntax error", "Missing operand", "Overflow",
               "Type mismatch", "error")


class RecordingInterface:
    """What the interpreter takes for a screen, keyboard and speaker: three
    queues, of which only the speaker's is read."""

    def __init__(self):
        self.video, self.inputs, self.audio = queue.Queue(), queue.Queue(), queue.Queue()

    def get_queues(self):
        return self.video, self.inputs, self.audio

    def take_tones(self):
        tones = []
        while not self.audio.empty():
            event = self.audio.get()
            if event.event_type == "tone":
                _, frequency, duration = event.params[:3]
                tones.append((float(frequency), float(duration)))
        while not self.video.empty():
            self.video.get()
        return tones


def statements(lines):
    """The statements of a file, split at ':' outside strings, comments dropped."""
    for number, line in enumerate(lines, 1):
        if line.lstrip().startswith("'"):
            continue
        parts, current, in_string = [], "", False
        for ch in line:
            if ch == '"':
                in_string = not in_string
            if not in_string and ch in ":'":
                parts.append(current)
                current = ""
                if ch == "'":
                    break
                continue
            current += ch
        else:
            parts.append(current)
        for part in parts:
            if part.strip():
                yield number, part.strip()


def screen_text(session):
    return "\n".join("".join(c.decode("cp437") if isinstance(c, bytes) else str(c) for c in row)
                     for row in session.get_chars())


def theirs(lines):
    """The interpreter's stretches of sound and silence, in order."""
    interface = RecordingInterface()
    session = pcbasic.Session(interface=interface, syntax="advanced", input_streams=None,
                              output_streams=None)
    session.__enter__()
    stretches = []
    try:
        for number, statement in statements(lines):
            session.execute("CLS")
            interface.take_tones()
            session.execute(statement)
            text = screen_text(session)
            if any(word in text for word in ERROR_WORDS):
                sys.exit("line %d: the interpreter refused %r" % (number, statement))
            scale = (ORACLE_TICKS_PER_SECOND / GAME_TICKS_PER_SECOND
                     if re.match(r"(?i)SOUND\b", statement) else 1.0)
            stretches += [(f, d * scale) for f, d in interface.take_tones()]
    finally:
        session.__exit__(None, None, None)
    return stretches


def ours(tool, tune):
    """Our notes as the same stretches: the sounding part (a pause sounds
    silence), then the silent part when there is one."""
    result = subprocess.run([tool, "--notes", tune], capture_output=True, text=True, check=False)
    if result.returncode != 0:
        sys.exit("korindel-scene failed: " + result.stderr.strip())
    stretches = []
    for line in result.stdout.splitlines():
        frequency, sounding, silent = (float(x) for x in line.split())
        stretches.append((frequency, sounding))
        if silent > 0:
            stretches.append((0.0, silent))
    return stretches


def main():
    tool, tune = sys.argv[1], sys.argv[2]
    with open(tune, encoding="utf-8") as f:
        lines = f.read().splitlines()
    mine, reference = ours(tool, tune), theirs(lines)
    differences = []
    for i, (a, b) in enumerate(zip(mine, reference)):
        if abs(a[0] - b[0]) > FREQUENCY_TOLERANCE_HZ or abs(a[1] - b[1]) > DURATION_TOLERANCE_S:
            differences.append("stretch %d: ours %.3f Hz %.6f s, reference %.3f Hz %.6f s"
                               % (i + 1, a[0], a[1], b[0], b[1]))
    if len(mine) != len(reference):
        differences.append("ours has %d stretches, the reference %d" % (len(mine), len(reference)))
    name = os.path.basename(tune)
    print("%s: %d stretches of ours, %d of the reference, %d differ"
          % (name, len(mine), len(reference), len(differences)))
    if differences:
        print("first differences:\n  " + "\n  ".join(differences[:12]))
        sys.exit(1)


if __name__ == "__main__":
    main()
