"""The reference interpreter, used as a black box: it runs BASIC statements
and hands back what it drew or played. Run with Debian's own
/usr/bin/python3, which has the python3-pcbasic package. Only the script
that remakes the stored answers (tools/remake-reference) runs it; the tests
compare with those answers."""

import queue
import re

import pcbasic

_ERROR_WORDS = ("error", "Illegal function call", "Overflow", "Type mismatch",
                "Out of memory", "Subscript out of range", "Division by zero", "Missing operand")

# The game's clock ticks 18.2 times a second, the interpreter's
# 1193182 / 65536 (a SOUND of 20 ticks lasts 1.0985 s there), so the
# interpreter's SOUND lengths are scaled to the game's tick.
GAME_TICKS_PER_SECOND = 18.2
ORACLE_TICKS_PER_SECOND = 1193182 / 65536


def _oracle_statement(line):
    """The interpreter refuses a blank between a sign and its digits inside
    a DRAW string ("bm + 8, + 3"), which the game's strings use; it is given
    the same string without those blanks."""
    def squeeze(match):
        return re.sub(r"([+-])\s+", r"\1", match.group(0))
    return re.sub(r'"[^"]*"', squeeze, line) if "DRAW" in line.upper() else line


def _screen_text(session):
    rows = []
    for row in session.get_chars():
        rows.append("".join(c.decode("cp437") if isinstance(c, bytes) else str(c) for c in row))
    return "\n".join(rows)


def statements(lines):
    """(line number, statement) of a program, split at ':' outside strings,
    comments dropped."""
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


def run_scene(lines):
    """Runs the statements in order; returns (pixels, error or None)."""
    session = pcbasic.Session(syntax="advanced", input_streams=None, output_streams=None)
    session.__enter__()
    try:
        for number, line in enumerate(lines, 1):
            statement = line.split("'", 1)[0].strip() if not line.lstrip().startswith("'") else ""
            if not statement:
                continue
            session.execute(_oracle_statement(statement))
            text = _screen_text(session)
            if any(word in text for word in _ERROR_WORDS):
                return None, "line %d: the interpreter refused %r" % (number, statement)
        return [list(row) for row in session.get_pixels()], None
    finally:
        session.__exit__(None, None, None)


class _RecordingInterface:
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


def run_notes(lines):
    """Plays the PLAY, SOUND and BEEP statements in order; returns (the
    stretches of sound and silence as [Hz, seconds], error or None). The
    interpreter keeps real time: a tune takes as long to run as to hear."""
    interface = _RecordingInterface()
    session = pcbasic.Session(interface=interface, syntax="advanced", input_streams=None,
                              output_streams=None)
    session.__enter__()
    stretches = []
    try:
        for number, statement in statements(lines):
            session.execute("CLS")
            interface.take_tones()
            session.execute(statement)
            if any(word in _screen_text(session) for word in _ERROR_WORDS):
                return None, "line %d: the interpreter refused %r" % (number, statement)
            scale = (ORACLE_TICKS_PER_SECOND / GAME_TICKS_PER_SECOND
                     if re.match(r"(?i)SOUND\b", statement) else 1.0)
            stretches += [[f, d * scale] for f, d in interface.take_tones()]
    finally:
        session.__exit__(None, None, None)
    return stretches, None
