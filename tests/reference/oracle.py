"""The reference interpreter, used as a black box: it runs BASIC statements
and hands back what it drew. Run with Debian's own /usr/bin/python3, which
has the python3-pcbasic package."""

import re

import pcbasic

_ERROR_WORDS = ("error", "Illegal function call", "Overflow", "Type mismatch",
                "Out of memory", "Subscript out of range", "Division by zero")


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
        return session.get_pixels(), None
    finally:
        session.__exit__(None, None, None)
