"""What a step's speech must hold, and the checks that compare.

A step's speech is the list of utterances Orca spoke after the step's key.
Phrases are compared with the speech as a listener hears it: in lower case,
without quotes or punctuation that the voice does not say, and with any run
of spaces or line breaks as one space.
"""

import re
from dataclasses import dataclass

UNSPOKEN = re.compile(r"[\"'\u2018\u2019\u201c\u201d:;,.!?()]")
SPACES = re.compile(r"\s+")


def heard(text):
    return SPACES.sub(" ", UNSPOKEN.sub(" ", text.lower())).strip()


def _pattern(phrase):
    """A phrase in words, or a regular expression (re.Pattern) over heard text."""
    if isinstance(phrase, re.Pattern):
        return phrase
    return re.compile(r"(?<![\w+])" + re.escape(heard(phrase)) + r"(?![\w+])")


@dataclass(frozen=True)
class Said:
    """Spoken after what the step's list names before it. `once`: exactly
    once in the step; off where the same words also stand in an explanation
    spoken at that step (the explanation that quotes the display's line)."""

    what: str
    phrase: object
    once: bool = True


@dataclass(frozen=True)
class Mentioned:
    """Spoken at least once, anywhere in the step."""

    what: str
    phrase: object


@dataclass(frozen=True)
class Unsaid:
    """Not spoken at this step (an unchanged pane is not read again)."""

    what: str
    phrase: object


def said_in_order(phrases):
    """Today's expectations: in order, each at least once."""
    return tuple(Said("", phrase, once=False) for phrase in phrases)


def _match(text, expectations):
    """Walks the expectations over the heard text: (problems, all found)."""
    problems = []
    all_found = True
    position = 0
    for expected in expectations:
        pattern = _pattern(expected.phrase)
        words = expected.phrase.pattern if isinstance(expected.phrase, re.Pattern) else heard(expected.phrase)
        label = f"{expected.what} '{words}'".strip()
        found = list(pattern.finditer(text))
        if isinstance(expected, Unsaid):
            if found:
                problems.append(f"spoken, but should not be: {label}")
            continue
        if isinstance(expected, Mentioned):
            if not found:
                all_found = False
                problems.append(f"not spoken: {label}")
            continue
        if expected.once and len(found) > 1:
            problems.append(f"spoken {len(found)} times, not once: {label}")
        later = [match for match in found if match.start() >= position]
        if later:
            position = later[0].end()
        else:
            all_found = False
            problems.append(f"spoken, but before what comes before it: {label}" if found else f"not spoken: {label}")
    return problems, all_found


def check_step(utterances, expectations):
    """The problems with one step's speech, as sentences; none if right."""
    return _match(heard(" ".join(utterances)), expectations)[0]


def all_heard(utterances, expectations):
    """Whether everything expected has been spoken, in order, so far."""
    return _match(heard(" ".join(utterances)), expectations)[1]


def check_utterances(utterances, rules):
    """Problems from rules over single utterances: (description, test) where
    test(utterance) is true for a wrong one."""
    problems = []
    for description, wrong in rules:
        for utterance in utterances:
            if wrong(utterance):
                problems.append(f"{description}: {utterance!r}")
    return problems


def repeated(utterances):
    """Utterances heard more than once in one step (read twice)."""
    seen = set()
    twice = []
    for utterance in utterances:
        words = heard(utterance)
        if words in seen and words not in twice:
            twice.append(words)
        seen.add(words)
    return [f"read twice: {words!r}" for words in twice]
