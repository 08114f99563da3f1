"""The utterances in Orca's debug file, read as the file grows.

Orca logs each utterance as one entry, "HH:MM:SS.ffffff - SPEECH OUTPUT:
'text'{voice}", and indents a text's further lines by 18 spaces. Other
entries, with or without a time stamp, come in between.
"""

import re

SPEECH_START = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - (SPEECH OUTPUT: '.*)$")
CONTINUATION = " " * 18
# The text, then the voice: a dictionary, after the name of a voice other
# than the default one.
SPEECH = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?\{.*\}$", re.DOTALL)


class SpeechLog:
    """Feed it the file's bytes as they come; `utterances` holds what it
    has found so far, in order."""

    def __init__(self):
        self.utterances = []
        self._partial_line = b""
        self._entry = None  # the lines of an utterance still being read

    def feed(self, data):
        data = self._partial_line + data
        cut = data.rfind(b"\n") + 1
        self._partial_line = data[cut:]
        for line in data[:cut].decode("utf-8", errors="replace").splitlines():
            self._line(line)
        # An utterance whose voice has been logged is complete; it need not
        # wait for the next line to show that it has no more.
        if self._entry is not None and SPEECH.match("\n".join(self._entry)):
            self._finish()

    def _line(self, line):
        if self._entry is not None:
            if line.startswith(CONTINUATION):
                self._entry.append(line[len(CONTINUATION):])
                return
            self._finish()
        start = SPEECH_START.match(line)
        if start:
            self._entry = [start.group(1)]

    def _finish(self):
        match = SPEECH.match("\n".join(self._entry))
        if match:
            self.utterances.append(match.group(1))
        self._entry = None
