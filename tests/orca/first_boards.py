"""The first two boards, step by step: the key typed, and what Orca must
say after it.

Three columns of expectations:
- `desktop` and `web`: what Orca says today and is right, in order (each at
  least once). Where today's speech is wrong (a silent pane, a display read
  in part, an abbreviation spoken as a word) nothing is asserted.
- `spoken`: how each step should be heard once the panes reach the screen
  reader: what happens (the red explanation), then what to press (the blue
  instruction), then the display's new text, once each, with the terminal's
  abbreviations spoken as words. Checked with `--expect spoken-steps`, and
  then in both front ends alike.

Phrases are matched against what Orca spoke as heard (see speech_checks).
`key` is the key typed, as xdotool names it; in today's web page, where
Orca's browse mode takes typed letters and digits, Enter presses the key
with the focus instead (the focus is on the key asked for).
"""

import re
from dataclasses import dataclass

from speech_checks import Mentioned, Said, Unsaid, said_in_order


@dataclass(frozen=True)
class Step:
    name: str
    key: object  # None: no key, the step comes by itself
    desktop: tuple
    web: tuple
    spoken: tuple
    # The most seconds to wait for the expected speech, which ends the wait as
    # soon as it has all come: generous, for a machine busy with other work.
    patience: float = 30


def both(*phrases):
    return said_in_order(phrases)


def explanation(phrase):
    return Said("explanation", phrase)


def instruction(phrase):
    return Said("instruction", phrase)


def display(phrase, once=True):
    return Said("display", phrase, once)


def focus(name):
    """The key that takes the focus, announced as a push button."""
    return Mentioned("focus", f"{name} drukknop")


def pattern(expression):
    return re.compile(expression)


WELCOME_IN_FULL = (
    "Welkom bij de virtuele Telvora!",
    "De Telvora is het scoresysteem",
    "De rode tekst geeft informatie",
    "Druk op OK om te beginnen met de demonstratie",
)
CONFIRM = "Druk op JA om deze invoer te bevestigen"
HEART = r"(♥|harten)"
CLUB = r"(♣|klaveren)"
PLUS = r"(\+|plus) ?"

# An explanation that a step leaves as it was, and so is not read again.
T9 = "Nu worden het contract en het resultaat ingevoerd"
T10 = "De Telvora kan de kleuren weergeven"
T14 = "Spel 2 is gespeeld door paar 2"

FIRST_BOARDS = (
    Step(
        "the welcome",
        None,
        desktop=both("OK drukknop", *WELCOME_IN_FULL),
        # Today the page gives the info box's button the focus as soon as
        # its script runs; when that comes before Chromium has told that the
        # page is loaded, Orca says nothing of the focus, and the welcome
        # goes unheard. It is read at most starts, not at all.
        web=(),
        # As the page loads, Orca also reads the first line of the page,
        # which is the welcome's: its first words may come twice.
        spoken=(
            Said("welcome", WELCOME_IN_FULL[0], once=False),
            Said("welcome", WELCOME_IN_FULL[2]),
            Mentioned("how to go on by keyboard", "Tab"),
            Mentioned("how to go on by keyboard", "Enter"),
        ),
    ),
    Step(
        "OK: the terminal",
        "Return",
        desktop=both("Verder drukknop"),
        web=both("Verder drukknop"),
        spoken=(
            explanation("Rechts ziet u de Telvora"),
            instruction("Druk op VERDER"),
            focus("Verder"),
        ),
    ),
    Step(
        "VERDER: switching on",
        "Return",
        desktop=both("JA drukknop"),
        web=both("JA drukknop"),
        spoken=(
            explanation("De Telvora wordt aangezet met de toets JA"),
            instruction("Druk op JA om de Telvora aan te zetten"),
            focus("JA"),
        ),
    ),
    Step(
        "JA: the round's seating",
        "j",
        desktop=(),
        web=both("ronde 1, spellen 1 tot en met 4"),
        spoken=(
            explanation("De Telvora staat nu aan"),
            instruction("Druk op JA om te beginnen met de invoer"),
            display("ronde 1, spellen 1 tot en met 4; Noord-Zuid: paar 1, Oost-West: paar 2"),
        ),
    ),
    Step(
        "JA: board 1's number",
        "j",
        desktop=both("1 drukknop"),
        web=both("1 drukknop", "spel; paar"),
        spoken=(
            explanation("Nadat de paren op het vorige scherm"),
            instruction("Druk op 1 voor het spelnummer"),
            display("spel; paar"),
            focus("1"),
        ),
    ),
    Step(
        "1: confirm the board",
        "1",
        desktop=both("JA drukknop"),
        web=both("JA drukknop", "spel 1; paar"),
        spoken=(
            explanation("Het ingevoerde spelnummer moet nu bevestigd worden"),
            instruction(CONFIRM),
            display("spel 1; paar"),
        ),
    ),
    Step(
        "JA: the pair's number",
        "j",
        desktop=both("1 drukknop"),
        web=both("1 drukknop"),
        spoken=(
            explanation("Het spelnummer is ingevoerd"),
            instruction("Druk op 1 voor het paarnummer"),
        ),
    ),
    Step(
        "1: the direction",
        "1",
        desktop=both("Noord-Zuid"),
        web=both("Noord-Zuid", "spel 1; paar 1"),
        spoken=(
            explanation("Nu voeren we de richting in waarin het paar heeft gezeten"),
            instruction("Druk op Noord-Zuid voor de richting"),
            display("spel 1; paar 1"),
            focus("Noord-Zuid"),
        ),
    ),
    Step(
        "NZ: confirm the pair",
        "z",
        desktop=both("JA drukknop"),
        web=both("JA drukknop", "spel 1; paar 1"),
        spoken=(
            explanation("Het ingevoerde paarnummer en richting dient weer bevestigd te worden"),
            instruction(CONFIRM),
            display("spel 1; paar 1 Noord-Zuid"),
        ),
    ),
    Step(
        "JA: the contract's level",
        "j",
        desktop=both("4 drukknop"),
        web=both("4 drukknop", "spel 1, paar 1"),
        spoken=(
            explanation(T9),
            instruction("Druk op 4"),
            # The explanation quotes this line of the display.
            display("spel 1, paar 1 Noord-Zuid"),
        ),
    ),
    Step(
        "4: the suit",
        "4",
        desktop=both("Harten drukknop"),
        web=both("Harten drukknop", pattern(r"\b4 spel 1 paar 1\b")),
        spoken=(
            Unsaid("explanation again", T9),
            instruction("Druk op het hartenteken"),
            display(pattern(r"\b4 spel 1 paar 1 noord-zuid\b")),
        ),
    ),
    Step(
        "hearts: over or under",
        "h",
        desktop=both("+ drukknop"),
        web=both("Plus drukknop", pattern(rf"\b4 ?{HEART} spel 1 paar 1\b")),
        spoken=(
            explanation(T10),
            instruction(pattern(r"\bdruk op (\+|plus)(?![\w+])")),
            display(pattern(rf"\b4 ?{HEART} spel 1 paar 1 noord-zuid\b")),
        ),
    ),
    Step(
        "+: the tricks",
        "plus",
        desktop=both("1 drukknop"),
        web=both("1 drukknop", pattern(rf"\b4 ?{HEART} ?{PLUS}spel 1 paar 1\b")),
        spoken=(
            Unsaid("explanation again", T10),
            instruction("Druk op 1"),
            display(pattern(rf"\b4 ?{HEART} ?{PLUS}spel 1 paar 1 noord-zuid\b")),
        ),
    ),
    Step(
        "1: confirm the result",
        "1",
        desktop=both("JA drukknop"),
        web=both("JA drukknop", pattern(rf"\b4 ?{HEART} ?{PLUS}1 spel 1 paar 1\b")),
        spoken=(
            explanation("Het volledige contract en resultaat is nu ingevoerd"),
            instruction(CONFIRM),
            display(pattern(rf"\b4 ?{HEART} ?{PLUS}1 spel 1 paar 1 noord-zuid\b")),
        ),
    ),
    Step(
        "JA: CONTROLE DOOR OOST, then the summary",
        "j",
        desktop=both("CONTROLE", "JA drukknop"),
        web=both(
            "controle door Oost", "JA drukknop", pattern(rf"\bspel 1 4 {HEART} plus 1 door paar 1 noord-zuid plus 450\b")
        ),
        spoken=(
            # Not the explanation's own words, "de melding CONTROLE DOOR OOST".
            display(pattern(r"(?<!melding )\bcontrole door oost\b")),
            explanation("Net als bij het invullen van de scorekaart"),
            instruction(CONFIRM),
            display("spel 1, 4 harten plus 1; door paar 1 Noord-Zuid, plus 450"),
        ),
        patience=60,
    ),
    Step(
        "JA: INVOER COMPLEET",
        "j",
        desktop=both("INVOER COMPLEET"),
        web=both("INVOER COMPLEET"),
        # Nothing can be pressed while the message shows: the focus rests on
        # the display, which is read first, as it takes the focus.
        spoken=(
            display(pattern(r"(?<!met )\binvoer compleet\b")),
            explanation("De invoer is compleet en de Telvora meldt dat"),
            instruction("Druk op VERDER om naar spel 2 te gaan"),
        ),
    ),
    Step(
        "the message over, VERDER",
        None,
        desktop=both("Verder drukknop"),
        web=both("Verder drukknop"),
        # Orca tells nothing of the focus leaving the terminal, which a
        # screen reader takes as an application, for VERDER beside it; the
        # page says it itself.
        spoken=(Mentioned("focus", "Verder"),),
        patience=60,
    ),
    Step(
        "VERDER: board 2's number",
        "Return",
        desktop=both("2 drukknop"),
        web=both("2 drukknop", "spel; paar"),
        spoken=(
            explanation(T14),
            instruction("Druk op 2"),
            display("spel; paar"),
        ),
    ),
    Step(
        "2: confirm the board",
        "2",
        desktop=both("JA drukknop"),
        web=both("JA drukknop", "spel 2; paar"),
        spoken=(
            Unsaid("explanation again", T14),
            instruction(CONFIRM),
            display("spel 2; paar"),
        ),
    ),
    Step(
        "JA: the pair's number",
        "j",
        desktop=both("2 drukknop"),
        web=both("2 drukknop"),
        spoken=(
            Unsaid("explanation again", T14),
            instruction("Druk op 2"),
        ),
    ),
    Step(
        "2: the direction",
        "2",
        desktop=both("Oost-West"),
        web=both("Oost-West", "spel 2; paar 2"),
        spoken=(
            instruction("Druk op Oost-West"),
            display("spel 2; paar 2"),
            focus("Oost-West"),
        ),
    ),
    Step(
        "OW: confirm the pair",
        "o",
        desktop=both("JA drukknop"),
        web=both("JA drukknop", "spel 2; paar 2"),
        spoken=(
            instruction(CONFIRM),
            display("spel 2; paar 2 Oost-West"),
        ),
    ),
    Step(
        "JA: the contract's level",
        "j",
        desktop=both("6 drukknop"),
        web=both("6 drukknop", "spel 2, paar 2"),
        spoken=(
            instruction("Druk op 6"),
            display("spel 2, paar 2 Oost-West"),
        ),
    ),
    Step(
        "6: the suit",
        "6",
        desktop=both("Klaveren drukknop"),
        web=both("Klaveren drukknop", pattern(r"\b6 spel 2 paar 2\b")),
        spoken=(
            instruction("Druk op het klaverenteken"),
            display(pattern(r"\b6 spel 2 paar 2 oost-west\b")),
        ),
    ),
    Step(
        "clubs: doubled",
        "k",
        desktop=both("Doublet"),
        web=both("Doublet", pattern(rf"\b6 ?{CLUB} spel 2 paar 2\b")),
        spoken=(
            instruction(pattern(r"\bdruk op (d|doublet) voor doublet\b")),
            display(pattern(rf"\b6 ?{CLUB} spel 2 paar 2 oost-west\b")),
        ),
    ),
    Step(
        "D: made",
        "d",
        desktop=both("Contract"),
        web=both("Contract"),
        spoken=(
            explanation("Doublet wordt aangegeven door een dubbele punt"),
            instruction(pattern(r"\bdruk op (c|contract) voor contract\b")),
            display("contract en resultaat: 6 klaveren gedoubleerd; spel 2, paar 2 Oost-West"),
        ),
    ),
    Step(
        "C: confirm the result",
        "c",
        desktop=both("JA drukknop"),
        web=both("JA drukknop"),
        spoken=(
            explanation("Het volledige contract en resultaat is nu ingevoerd"),
            instruction(CONFIRM),
            display("contract en resultaat: 6 klaveren gedoubleerd, contract; spel 2, paar 2 Oost-West"),
        ),
    ),
    Step(
        "JA: CONTROLE DOOR OOST, then the summary",
        "j",
        desktop=both("CONTROLE", "JA drukknop"),
        web=both(
            "controle door Oost", "JA drukknop", "spel 2, 6 klaveren gedoubleerd, contract; door paar 2 Oost-West, plus 1090"
        ),
        spoken=(
            display("controle; door Oost"),
            explanation("Oost controleert de invoer weer"),
            instruction(CONFIRM),
            display("spel 2, 6 klaveren gedoubleerd, contract; door paar 2 Oost-West, plus 1090"),
        ),
        patience=60,
    ),
    Step(
        "JA: board 2 complete",
        "j",
        desktop=both("INVOER COMPLEET"),
        web=both("INVOER COMPLEET"),
        spoken=(
            display("INVOER COMPLEET"),
            explanation("Ook spel 2 is nu ingevoerd"),
            instruction("Druk op VERDER"),
        ),
    ),
)
