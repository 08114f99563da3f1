#!/usr/bin/python3
"""Plays "Zelf oefenen" by keyboard with Orca running, and checks what Orca
spoke: the table's account of a board, the terminal's objection explained,
a hint, the verdict with its score, and East's check of what North entered.

Run it through listen_to_first_boards, which starts a virtual display with
the accessibility bus and runs it with Debian's Python (Orca's own):

  tests/orca/listen_to_first_boards --play practice desktop PROGRAM
  tests/orca/listen_to_first_boards --play practice web SITE_FOLDER

Options:
  --state-dir DIR   where Orca's private home, its debug log and the
                    front end's output go (default: a new temporary folder)

Series zondagclub209187 deals round 1 at table 4 of 5: board 13 first (pair 9
Oost-West, 3 sans atout made with 1 overtrick, +630), and board 16 as East's
check, where North entered one trick too many. Board 13 is entered by hand,
with a wrong direction on the way; boards 14 and 15 follow "Welke toets?" key
by key; at board 16 East refuses, the user enters North's correction and
checks it, and the round ends with its tally.

It prints every step's speech. Exits 0 when all is as expected, 1 when not,
77 (a skipped test to CTest) when the machine lacks a tool it needs.
"""

import argparse
import contextlib
import re
import sys
import time

from first_boards import Step
from front_ends import type_key
from orca_session import Failure, OrcaSession
from play_first_boards import (
    SETTLE_SECONDS,
    print_keys_and_focus,
    hear_the_welcome,
    listen,
    report,
    run_listening,
    utterance_rules,
)
from speech_checks import Mentioned, Said, Unsaid, check_step, check_utterances, repeated

SERIES = "zondagclub209187"
TABLE_13 = "Spel 13: paar 9 zat Oost-West en speelde 3 sans atout"


def step(name, key, *expectations, patience=30):
    """A step of practice: what Orca must say after the key, alike in both
    front ends."""
    return Step(name, key, desktop=expectations, web=expectations, spoken=expectations, patience=patience)


# The welcome into practice, as the program or the page opens it. As the page
# loads, Orca also reads the red pane's first line: it may come twice.
OPENING = (Said("practice", f"Zelf oefenen, reeks {SERIES}", once=False), Said("instruction", "Zet de Telvora aan"))

# The page opens with the focus on the terminal's first key while Orca reads
# the page aloud, and at times Orca stays in browse mode after it, where it
# takes typed digits and letters as its own quick keys. Tab to the next key,
# as a user would, brings the focus mode that the terminal's keys ask for.
FOCUS_MODE = (step("Tab: into the terminal", "Tab", Mentioned("focus", "Ruiten drukknop")),)

BOARD_13 = (
    step("JA: the round's seating", "j", Said("instruction", "Begin met de invoer")),
    step(
        "JA: board 13 at the table",
        "j",
        Said("table", TABLE_13),
        Said("instruction", "Voer dit spel in"),
        Said("display", "spel; paar"),
    ),
    step("1", "1", Said("display", "spel 1; paar")),
    step("3", "3", Said("display", "spel 13; paar")),
    # The display keeps its text while the cursor moves on to the pair.
    step("JA: the board confirmed", "j", Unsaid("table again", TABLE_13)),
    step("9", "9", Said("display", "spel 13; paar 9")),
    step("NZ, the wrong direction", "z", Said("display", "spel 13; paar 9 Noord-Zuid")),
    # Only the red pane's new paragraph is read, not the table's account again.
    step(
        "JA: CONTRAZIT!",
        "j",
        Said("objection", "CONTRAZIT! betekent: volgens het speelschema zit paar 9 in deze ronde Oost-West"),
        Said("instruction", "Druk na de melding op NEE om de richting Noord-Zuid terug te nemen"),
        # Not the explanation's own "CONTRAZIT!".
        Said("display", re.compile(r"\bscherm contrazit\b")),
        Unsaid("table again", TABLE_13),
    ),
    step(
        "the message over: the contract",
        None,
        Said("instruction", "Druk op NEE om de richting Noord-Zuid terug te nemen"),
        Said("display", "contract en resultaat; spel 13, paar 9 Noord-Zuid"),
        patience=60,
    ),
    step(
        "Welke toets?",
        "question",
        Said("hint", "Druk op NEE (op het toetsenbord: n): neem de richting Noord-Zuid terug"),
    ),
    step(
        "NEE: back to the direction",
        "n",
        Said("taken back", "U drukte op NEE: de richting Noord-Zuid is teruggenomen"),
        Said("display", "spel 13; paar 9"),
        Unsaid("wrong direction", "spel 13; paar 9 Noord-Zuid"),
    ),
    step("OW", "o", Said("display", "spel 13; paar 9 Oost-West")),
    step("JA: the contract", "j", Said("display", "contract en resultaat; spel 13, paar 9 Oost-West")),
    step("3", "3", Said("display", "contract en resultaat: 3; spel 13")),
    step("SA", "a", Said("display", "contract en resultaat: 3 sans atout; spel 13")),
    step("+", "plus", Said("display", "contract en resultaat: 3 sans atout plus; spel 13")),
    step("1", "1", Said("display", "contract en resultaat: 3 sans atout plus 1; spel 13")),
    step(
        "JA: CONTROLE DOOR OOST, then the summary",
        "j",
        Said("display", "controle; door Oost"),
        Said("instruction", "Druk als Oost op JA als alles klopt, anders op NEE"),
        Said("display", "spel 13, 3 sans atout plus 1; door paar 9 Oost-West, plus 630"),
        patience=60,
    ),
    # The instruction repeats the verdict's first word where it is always in view.
    step(
        "East's JA: the verdict",
        "j",
        # The page tells the focus's move itself, without Orca's "drukknop".
        Mentioned("focus", "Verder"),
        Said("verdict", "Goed! plus 630", once=False),
        Said("instruction", "Druk op VERDER voor het volgende spel"),
    ),
    step("VERDER: board 14", "Return", Said("table", "Spel 14:"), Unsaid("board 13 again", TABLE_13)),
)

# Board 16 as East: North's entry on the display, one trick too many; East's
# NEE, North's correction entered by the user, East's JA to it, and the
# round's end with its tally.
EASTS_TASK = "U bent Oost en controleert de invoer"
BOARD_16 = (
    step(
        "VERDER: board 16, East's check",
        "Return",
        Said("table", "Spel 16: paar 4 zat Noord-Zuid en speelde 4 klaveren"),
        Said("task", EASTS_TASK),
        Said("instruction", "Druk als Oost op JA als alles klopt, anders op NEE"),
        Said("display", "spel 16, 4 klaveren plus 1; door paar 4 Noord-Zuid"),
    ),
    step(
        "East's NEE: North corrects",
        "n",
        Said("refusal", "Goed gezien! De invoer klopte niet."),
        Said("as North", "Nu bent u weer Noord en voert u de verbetering in"),
        Said("instruction", "Voer als Noord de verbetering in"),
        Said("display", "contract en resultaat; spel 16, paar 4 Noord-Zuid"),
    ),
    step("4", "4", Said("display", "contract en resultaat: 4; spel 16")),
    step("K", "k", Said("display", "contract en resultaat: 4 klaveren; spel 16")),
    step("C", "c", Said("display", "contract en resultaat: 4 klaveren, contract; spel 16")),
    step(
        "JA: the correction to East's check",
        "j",
        Said("display", "controle; door Oost"),
        Said("instruction", "Controleer als Oost de verbetering: JA als alles klopt, anders NEE"),
        Said("display", "spel 16, 4 klaveren, contract; door paar 4 Noord-Zuid"),
        patience=60,
    ),
    step(
        "East's JA: the verdict",
        "j",
        Said("verdict", "Goed! Oost zag de fout, Noord verbeterde die"),
        Said("instruction", "Druk op VERDER om de ronde af te sluiten"),
    ),
    step(
        "VERDER: the round's end",
        "Return",
        Said("tally", "Einde van oefenronde 1. Van de 4 spellen: 1 in één keer goed, 0 zelf verbeterd, 3 met hulp."),
    ),
)

# A hint as the instruction pane gives it: the key, the computer key that
# presses it, and what it means; at East's check, as East.
HINT = re.compile(r"Druk (?:als Oost )?op (?P<key>.+?) \(op het toetsenbord: (?P<character>\S)\): (?P<meaning>[^.]+)")
# The computer keys that xdotool names otherwise than by their character.
XDOTOOL_NAMES = {"+": "plus", "-": "minus"}
# The most keys a board takes, with the hints' own presses: a bound, so that
# a hint that leads nowhere ends the test.
MOST_KEYS_A_BOARD = 20
HINT_PATIENCE_SECONDS = 60
# A key whose answer Orca has not begun to speak by then has none to speak.
KEY_ANSWER_SECONDS = 3


class Play:
    """One run: the steps' reports, and the rules each utterance keeps."""

    def __init__(self, orca, front_end, shown):
        self.orca = orca
        self.front_end = front_end
        self.shown = shown
        self.failures = 0
        self.number = 0

    def check(self, current, key, speech, started, extra_problems=()):
        problems = list(extra_problems) + check_step(speech, current.spoken)
        rules = utterance_rules(self.front_end)
        # The page's load is Orca's to announce, modes and all, and so is
        # the mode the user asks for.
        if self.number == 0 or current in FOCUS_MODE:
            rules = [rule for rule in rules if rule[0] != "Orca's mode announced"]
        problems += check_utterances(speech, rules) + repeated(speech)
        stopped = not self.orca.alive() or self.shown.process.poll() is not None
        if stopped:
            problems.append(f"Orca, speech-dispatcher or the front end has stopped ({self.shown.process.poll()})")
        report(self.number, current, key, speech, problems, time.monotonic() - started, self.orca)
        self.number += 1
        self.failures += bool(problems)
        if stopped:
            raise Failure("nothing more can be heard")

    def steps(self, steps):
        for current in steps:
            started = time.monotonic()
            mark = self.orca.mark()
            if current.key is not None:
                type_key(self.orca.environment, current.key)
            self.check(current, current.key, listen(self.orca, mark, current.spoken, current.patience), started)

    def answered(self, mark):
        """Waits until Orca has spoken after `mark` and gone quiet, or has
        said nothing for KEY_ANSWER_SECONDS."""
        deadline = time.monotonic() + KEY_ANSWER_SECONDS
        while not self.orca.since(mark) and time.monotonic() < deadline:
            time.sleep(0.05)
        self.orca.until_quiet(mark, SETTLE_SECONDS)

    def follow_hints(self):
        """Asks "Welke toets?" and presses the key it names, until the
        board's verdict is in. A step's speech is the key's and then the
        next hint's."""
        started = time.monotonic()
        mark = self.orca.mark()
        key = None
        type_key(self.orca.environment, "question")
        for _ in range(MOST_KEYS_A_BOARD):
            # During a message the hint waits for it to pass; after the
            # verdict there is none, and VERDER is due.
            found = wait_for_speech(
                self.orca, mark, "a hint, or the verdict", lambda said: HINT.search(said) or "Druk op VERDER" in said
            )
            speech = self.orca.until_quiet(mark, SETTLE_SECONDS)
            if not isinstance(found, re.Match):
                verdict = step(
                    f"{key}: the verdict",
                    key,
                    Mentioned("focus", "Verder"),
                    Said("verdict", "Goed!", once=False),
                    Said("instruction", "Druk op VERDER voor het volgende spel"),
                )
                self.check(verdict, key, speech, started)
                return
            hint = step(f"{key or 'start'}, then Welke toets?: {found.group('key')}", key, Said("hint", found.group(0)))
            self.check(hint, f"{key}, question" if key else "question", speech, started)
            character = found.group("character")
            key = XDOTOOL_NAMES.get(character, character)
            started = time.monotonic()
            mark = self.orca.mark()
            type_key(self.orca.environment, key)
            # Orca drops what a page's live region has yet to say at the next
            # key, as it should for a user who types on: the hint is asked
            # once the key's own answer (the verdict, at the board's end) is
            # spoken.
            self.answered(mark)
            type_key(self.orca.environment, "question")
        raise Failure(f"the hints did not finish the board in {MOST_KEYS_A_BOARD} keys")


def wait_for_speech(orca, mark, what, found, patience=HINT_PATIENCE_SECONDS):
    """The first true found(utterance) among what was spoken after `mark`."""
    deadline = time.monotonic() + patience
    while True:
        heard = orca.since(mark)
        for said in heard:
            value = found(said)
            if value:
                return value
        if time.monotonic() > deadline:
            print_keys_and_focus(orca)
            raise Failure(f"never came: {what}; heard: {heard!r}")
        time.sleep(0.05)


def play(front_end, target, state_dir):
    with OrcaSession(state_dir) as orca, contextlib.ExitStack() as running:
        shown, speech = hear_the_welcome(front_end, target, state_dir, orca, OPENING, running, SERIES)
        run = Play(orca, front_end, shown)
        run.check(step("the opening", None, *OPENING), None, speech, time.monotonic())
        if front_end == "web":
            run.steps(FOCUS_MODE)
        run.steps(BOARD_13)
        # Boards 14 and 15 by the hints, each ended with VERDER.
        run.follow_hints()
        run.steps((step("VERDER: board 15", "Return", Said("table", "Spel 15:")),))
        run.follow_hints()
        run.steps(BOARD_16)
    print(f"{front_end}: {run.number - run.failures} passed, {run.failures} failed")
    return run.failures == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("front_end", choices=["desktop", "web"])
    parser.add_argument("target", help="the desktop program, or the web page's built site folder")
    parser.add_argument("--state-dir")
    arguments = parser.parse_args()

    return run_listening(arguments.front_end, arguments.state_dir,
                         lambda state_dir: play(arguments.front_end, arguments.target, state_dir))

if __name__ == "__main__":
    sys.exit(main())
