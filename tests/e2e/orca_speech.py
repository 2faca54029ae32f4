"""Prints what Orca spoke, as its debug log records it: one utterance a line, from the given
utterance on (counting from 0), its line breaks turned into spaces.
Usage: orca_speech.py LOG [FIRST]"""
import re
import sys

OUTPUT = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)$")
STAMP = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")


def utterances(lines):
    current = None
    for line in lines:
        line = line.rstrip("\n")
        match = OUTPUT.match(line)
        if match:
            if current is not None:
                yield current
            current = match.group(1)
        elif current is not None and line and not STAMP.match(line) and line[0] == " ":
            current += " " + line.strip()
        elif current is not None:
            yield current
            current = None
    if current is not None:
        yield current


VOICE_NOTE = re.compile(r"'\s*(\{[^{}]*\})?\s*$")


def spoken(text):
    # The text ends at its closing quote; what may follow is Orca's own note on the voice.
    return VOICE_NOTE.sub("", text).strip()


try:
    with open(sys.argv[1], encoding="utf-8", errors="replace") as log:
        said = [spoken(u) for u in utterances(log)]
except FileNotFoundError:
    said = []  # Orca has not started yet
for utterance in said[int(sys.argv[2]) if len(sys.argv) > 2 else 0:]:
    print(utterance)
