"""The utterances in Orca's debug file, read as the file grows.

Orca logs each utterance as one entry, "HH:MM:SS.ffffff - SPEECH OUTPUT:
'text'{voice}", and indents a text's further lines by 18 spaces. Other
entries, with or without a time stamp, come in between.
"""

import collections
import re

SPEECH_START = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - (SPEECH OUTPUT: '.*)$")
CONTINUATION = " " * 18
# The text, then the voice: a dictionary, after the name of a voice other
# than the default one.
SPEECH = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?\{.*\}$", re.DOTALL)
# Where the keys went, for a failure's account: each key Orca saw, where the
# focus was and whether Orca kept the key for itself, and each new focus.
KEY = re.compile(r"^vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: (.*) vvvvv$")
KEY_DETAIL = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - (?:LOCATION|CONSUME): +(.*)$")
FOCUS = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - EVENT MANAGER: locusOfFocus: (.*?) activeScript")
KEYS_AND_FOCUS_KEPT = 12


class SpeechLog:
    """Feed it the file's bytes as they come; `utterances` holds what it
    has found so far, in order."""

    def __init__(self):
        self.utterances = []
        self.keys_and_focus = collections.deque(maxlen=KEYS_AND_FOCUS_KEPT)
        self._key_details = 0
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
        self._note_key_or_focus(line)
        if self._entry is not None:
            if line.startswith(CONTINUATION):
                self._entry.append(line[len(CONTINUATION):])
                return
            self._finish()
        start = SPEECH_START.match(line)
        if start:
            self._entry = [start.group(1)]

    def _note_key_or_focus(self, line):
        key = KEY.match(line)
        if key:
            self.keys_and_focus.append(f"key {key.group(1)}")
            self._key_details = 2  # where the focus was, and whether Orca kept it
            return
        detail = KEY_DETAIL.match(line)
        if detail and self._key_details:
            self._key_details -= 1
            self.keys_and_focus[-1] += f", {detail.group(2)}"
            return
        focus = FOCUS.match(line)
        if focus:
            noted = f"{focus.group(1)} focus on {focus.group(2)}"
            if not self.keys_and_focus or not self.keys_and_focus[-1].endswith(f"focus on {focus.group(2)}"):
                self.keys_and_focus.append(noted)

    def _finish(self):
        match = SPEECH.match("\n".join(self._entry))
        if match:
            self.utterances.append(match.group(1))
        self._entry = None
