#!/usr/bin/python3
"""Plays the first two boards by keyboard with Orca running, and checks what
Orca spoke at each step.

Run it through listen_to_first_boards, which starts a virtual display with
the accessibility bus and runs it with Debian's Python (Orca's own):

  tests/orca/listen_to_first_boards desktop PROGRAM
  tests/orca/listen_to_first_boards web SITE_FOLDER

Options:
  --state-dir DIR   where Orca's private home, its debug log and the
                    front end's output go (default: a new temporary folder)
  --expect WHAT     `today` (the default): what Orca says today and is right;
                    `spoken-steps`: each step's explanation, instruction and
                    display spoken once each, in that order, and the rest of
                    how a step should sound (first_boards.py)

It prints every step's speech. Exits 0 when all is as expected, 1 when not,
77 (a skipped test to CTest) when the machine lacks a tool it needs.
"""

import argparse
import contextlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from first_boards import FIRST_BOARDS
from front_ends import DesktopProgram, WebPage, type_key
from orca_session import Failure, OrcaSession
from speech_checks import Unsaid, all_heard, check_step, check_utterances, repeated

# How long Orca must have said nothing new before a step's speech counts as
# complete: after everything expected has come, and when nothing is.
SETTLE_SECONDS = 0.8
SILENT_STEP_SECONDS = 1.5
# At the start, until the window's and the page's announcements are over.
WELCOME_SETTLE_SECONDS = 2.0
# The most seconds from starting the front end until the welcome is heard:
# a browser starting on a busy machine takes its time.
WELCOME_PATIENCE_SECONDS = 180
# Starts of the page beyond the first, when Orca missed one (page_start_missed).
PAGE_RESTARTS = 2


def needed_tools(front_end):
    tools = ["orca", "speech-dispatcher", "xdotool", "localedef", "locale", "pgrep"]
    if front_end == "web":
        tools.append(os.environ.get("CHROMIUM", "/usr/bin/chromium"))
    return tools


def utterance_rules(front_end):
    """How no utterance may sound once each step is spoken."""
    rules = [
        ("the display's cursor read out", lambda said: "_" in said),
        ("a name ending in a space", lambda said: re.search(r"\S\s{2,}drukknop", said) is not None),
    ]
    if front_end == "web":
        rules.append(("Orca's mode announced", lambda said: said.strip(" .") in ("Focus-modus", "Bladermodus")))
    return rules


def key_for(step, front_end, expect):
    # Today Orca's browse mode takes a typed digit or letter on the web page;
    # Enter presses the focused key, which is the key asked for.
    if front_end == "web" and expect == "today" and step.key not in (None, "Return"):
        return "Return"
    return step.key


def listen(orca, mark, expectations, patience, settle=SETTLE_SECONDS):
    """The step's speech: everything expected, or all there is once
    `patience` is over, and then until Orca is quiet."""
    awaited = tuple(e for e in expectations if not isinstance(e, Unsaid))
    if awaited:
        deadline = time.monotonic() + patience
        while not all_heard(orca.since(mark), awaited) and time.monotonic() < deadline:
            time.sleep(0.05)
        return orca.until_quiet(mark, settle)
    return orca.until_quiet(mark, max(settle, SILENT_STEP_SECONDS))


# Orca's words when a page starts and ends loading.
PAGE_LOADING = "Bezig met laden"
PAGE_LOADED = "Klaar met laden"


def page_start_missed(speech):
    """Why Orca missed the page's start, if it did; Orca's doing, not the
    page's, so the page is started again. Orca 43 at times handles
    Chromium's "busy" before its "no longer busy" although they came the
    other way round, and then, until the next page loads, passes over
    changes to the page's content. And when the page's first focus comes
    before Chromium tells that the page has loaded, Orca announces the
    page and never the focus, as it does for any page that focuses a
    control while it loads."""
    loading = [number for number, said in enumerate(speech) if said.startswith((PAGE_LOADING, PAGE_LOADED))]
    if not loading:
        return None
    if speech[loading[-1]].startswith(PAGE_LOADING):
        return "Orca took the page as still loading"
    if not any("drukknop" in said for said in speech[loading[-1] :]):
        return "Orca told nothing of the focus once the page had loaded"
    return None


def start_front_end(front_end, target, state_dir, orca, practice_series=None):
    """`practice_series`: opens "Zelf oefenen" with that series instead of
    the tutorial, as its command-line option or the page's address does."""
    if front_end == "desktop":
        arguments = ("--oefenen", practice_series) if practice_series else ()
        return DesktopProgram(target, orca.environment, os.path.join(state_dir, "program.out"), arguments)
    return WebPage(
        target,
        orca.environment,
        os.path.join(state_dir, "chromium.out"),
        os.path.join(state_dir, "chromium"),
        f"oefenen={practice_series}" if practice_series else "",
    )


def report(number, step, key, speech, problems, seconds, orca):
    print(f"[{number}] {step.name} ({key or 'no key'}, {seconds:.1f} s):")
    for utterance in speech:
        print(f"    {utterance!r}")
    for problem in problems:
        print(f"  FAIL {problem}")
    if problems:
        print_keys_and_focus(orca)


def print_keys_and_focus(orca):
    print("  Orca's last keys and focus:")
    for line in orca.keys_and_focus():
        print(f"    {line}")


def hear_the_welcome(front_end, target, state_dir, orca, expectations, running, practice_series=None):
    """Starts the front end and returns what Orca said until `expectations`
    were heard. Orca at times misses the page's start (page_start_missed);
    then, as a last resort, the page is started again, at most
    PAGE_RESTARTS times."""
    restarts = 0
    while True:
        mark = orca.mark()
        shown = running.enter_context(start_front_end(front_end, target, state_dir, orca, practice_series))
        speech = listen(orca, mark, expectations, WELCOME_PATIENCE_SECONDS, WELCOME_SETTLE_SECONDS)
        missed = page_start_missed(speech) if front_end == "web" else None
        if missed is None:
            return shown, speech
        if restarts == PAGE_RESTARTS:
            print(f"{missed} at each of {restarts + 1} starts of the page; giving up")
            return shown, speech
        restarts += 1
        print(f"{missed} ({speech!r}); starting the page again ({restarts} of {PAGE_RESTARTS})")
        running.close()


def play(front_end, target, state_dir, expect):
    failures = 0
    with OrcaSession(state_dir) as orca, contextlib.ExitStack() as running:
        welcome = FIRST_BOARDS[0]
        expectations = welcome.spoken if expect == "spoken-steps" else getattr(welcome, front_end)
        shown, speech = hear_the_welcome(front_end, target, state_dir, orca, expectations, running)
        mode_named_once = False
        for number, step in enumerate(FIRST_BOARDS):
            key = key_for(step, front_end, expect)
            expectations = step.spoken if expect == "spoken-steps" else getattr(step, front_end)
            started = time.monotonic()
            if number > 0:
                mark = orca.mark()
                if key is not None:
                    type_key(orca.environment, key)
                speech = listen(orca, mark, expectations, step.patience)
            problems = check_step(speech, expectations)
            if expect == "spoken-steps":
                rules = utterance_rules(front_end)
                # The page's load is Orca's to announce, modes and all, and so
                # is the first time the focus enters the terminal.
                if number == 0 or not mode_named_once:
                    mode_named_once = number > 0 and any(
                        rule[1](said) for said in speech for rule in rules if rule[0] == "Orca's mode announced"
                    )
                    rules = [rule for rule in rules if rule[0] != "Orca's mode announced"]
                problems += check_utterances(speech, rules) + repeated(speech)
            stopped = not orca.alive() or shown.process.poll() is not None
            if stopped:
                problems.append("Orca, speech-dispatcher or the front end has stopped")
            report(number, step, key, speech, problems, time.monotonic() - started, orca)
            failures += bool(problems)
            if stopped:
                break
    steps = len(FIRST_BOARDS)
    print(f"{front_end}, expecting {expect}: {steps - failures} passed, {failures} failed")
    return failures == 0


def run_listening(front_end, state_dir, play):
    """Runs `play(state_dir)` with Orca: 77 where a tool it needs is
    missing, else 0 when all is as expected and 1 when not."""
    for tool in needed_tools(front_end):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed (scripts/install-dependencies installs it)")
            return 77
    state_dir = state_dir or tempfile.mkdtemp(prefix="telvora-orca-")
    # A fresh home every run, so that no setting of a run before counts; the
    # compiled locale is kept.
    for old in ("home", "runtime", "chromium"):
        shutil.rmtree(os.path.join(state_dir, old), ignore_errors=True)
    os.makedirs(state_dir, exist_ok=True)
    print(f"Orca's log and the front end's output: {state_dir}")
    try:
        passed = play(state_dir)
    except (Failure, OSError, subprocess.SubprocessError) as failure:
        print(f"FAIL: {failure}")
        return 1
    return 0 if passed else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("front_end", choices=["desktop", "web"])
    parser.add_argument("target", help="the desktop program, or the web page's built site folder")
    parser.add_argument("--state-dir")
    parser.add_argument("--expect", choices=["today", "spoken-steps"], default="today")
    arguments = parser.parse_args()
    return run_listening(arguments.front_end, arguments.state_dir,
                         lambda state_dir: play(arguments.front_end, arguments.target, state_dir, arguments.expect))

if __name__ == "__main__":
    sys.exit(main())
