#!/usr/bin/python3
"""The harness's own parts, without Orca: reading Orca's debug log as it
grows, and comparing a step's speech with what is expected."""

import os
import re
import sys
import unittest

from speech_checks import Mentioned, Said, Unsaid, check_step, heard, repeated
from speech_log import SpeechLog

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from waiting import Failure, wait_for  # noqa: E402

LOG = (
    "10:00:00.000001 - SPEECH OUTPUT: 'Schermlezer aan.'{'established': False}\n"
    "10:00:00.000002 - EVENT MANAGER: something else\n"
    "an untimed line\n"
    "10:00:00.000003 - SPEECH OUTPUT: 'Scherm SPEL: 1\n"
    "                  PAAR: _'{'established': False}\n"
    "10:00:00.000004 - SPEECH OUTPUT: 'Druk op 'JA' om deze invoer te bevestigen.' voice=uppercase{}\n"
    "10:00:00.000005 - SPEECH OUTPUT: '♥ en é'{}\n"
)
SPOKEN = ["Schermlezer aan.", "Scherm SPEL: 1\nPAAR: _", "Druk op 'JA' om deze invoer te bevestigen.", "♥ en é"]


class SpeechLogTest(unittest.TestCase):
    def test_whole_log(self):
        log = SpeechLog()
        log.feed(LOG.encode())
        self.assertEqual(log.utterances, SPOKEN)

    def test_log_read_in_pieces_of_any_size(self):
        data = LOG.encode()
        for size in (1, 2, 7, 50):
            with self.subTest(size=size):
                log = SpeechLog()
                for start in range(0, len(data), size):
                    log.feed(data[start : start + size])
                self.assertEqual(log.utterances, SPOKEN)

    def test_an_utterance_is_counted_once_its_voice_is_logged(self):
        log = SpeechLog()
        log.feed("10:00:00.000003 - SPEECH OUTPUT: 'Scherm SPEL: 1\n".encode())
        self.assertEqual(log.utterances, [])
        log.feed("                  PAAR:'{}\n".encode())
        self.assertEqual(log.utterances, ["Scherm SPEL: 1\nPAAR:"])

    def test_keys_and_focus_for_a_failures_account(self):
        log = SpeechLog()
        log.feed(
            (
                "10:00:01.000000 - EVENT MANAGER: locusOfFocus: [push button | JA] activeScript: <script>\n"
                "10:00:01.100000 - EVENT MANAGER: locusOfFocus: [push button | JA] activeScript: <script>\n"
                "vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: 'j' (44) vvvvv\n"
                "10:00:02.000000 - HOST_APP: [application | Chromium]\n"
                "10:00:02.000001 - LOCATION: [push button | JA]\n"
                "10:00:02.000002 - CONSUME:  False (No handler)\n"
                "10:00:02.000003 - LOCATION: [push button | JA]\n"
                "10:00:03.000000 - EVENT MANAGER: locusOfFocus: [push button | Verder] activeScript: <script>\n"
            ).encode()
        )
        self.assertEqual(
            list(log.keys_and_focus),
            [
                "10:00:01.000000 focus on [push button | JA]",
                "key 'j' (44), [push button | JA], False (No handler)",
                "10:00:03.000000 focus on [push button | Verder]",
            ],
        )


class CheckStepTest(unittest.TestCase):
    SPEECH = ["JA drukknop.", "Het spelnummer is ingevoerd.", "Druk op 'JA'.", "Scherm SPEL: 1\nPAAR:"]

    def test_heard_as_a_listener_hears_it(self):
        self.assertEqual(heard("Scherm  SPEL: 1,\nPAAR: 'NZ'!"), "scherm spel 1 paar nz")

    def test_cases(self):
        cases = [
            ("in order", [Said("", "spelnummer is ingevoerd"), Said("", "Druk op JA"), Said("", "SPEL: 1 PAAR:")], []),
            ("out of order", [Said("", "Druk op JA"), Said("", "spelnummer")], ["spoken, but before"]),
            ("missing", [Said("", "Druk op NEE")], ["not spoken"]),
            ("a word is not part of a longer one", [Said("", "nummer")], ["not spoken"]),
            ("twice", [Said("", "JA")], ["spoken 2 times"]),
            ("twice allowed", [Said("", "JA", once=False)], []),
            ("mentioned anywhere", [Said("", "SPEL: 1"), Mentioned("", "JA drukknop")], []),
            ("unsaid", [Unsaid("", "spelnummer is ingevoerd")], ["should not be"]),
            ("pattern", [Said("", re.compile(r"spel 1 paar$"))], []),
        ]
        for name, expectations, problems in cases:
            with self.subTest(name):
                found = check_step(self.SPEECH, expectations)
                self.assertEqual(len(found), len(problems), found)
                for problem, start in zip(found, problems):
                    self.assertIn(start, problem)

    def test_read_twice(self):
        self.assertEqual(repeated(["JA drukknop.", "Bevestigen.", "JA  drukknop"]), ["read twice: 'ja drukknop'"])
        self.assertEqual(repeated(["JA drukknop.", "Bevestigen."]), [])


class WaitForTest(unittest.TestCase):
    def test_the_first_true_value_after_pumping_before_each_look(self):
        looks = iter([None, 0, "there", "later"])
        pumped = []
        self.assertEqual(wait_for("a value", lambda: next(looks), between=lambda: pumped.append(1)), "there")
        self.assertEqual(len(pumped), 3)

    def test_a_failure_tells_the_last_value_seen(self):
        seen = []

        def look():
            seen.append([] if len(seen) % 2 else 0)
            return seen[-1]

        with self.assertRaises(Failure) as failed:
            wait_for("a value", look, patience=0.2)
        self.assertGreater(len(seen), 1)
        self.assertEqual(str(failed.exception), f"never came: a value; last seen: {seen[-1]!r}")

    def test_a_failure_tells_the_callers_account(self):
        with self.assertRaises(Failure) as failed:
            wait_for("the focus on JA", lambda: False, patience=0, describe=lambda: "the focus on NEE")
        self.assertEqual(str(failed.exception), "never came: the focus on JA; last seen: the focus on NEE")


if __name__ == "__main__":
    unittest.main()
