"""Waiting for what a test needs, for the screen-reader tests.

Only bounds for what the programs need to start and to pass a message on,
generous for a machine busy with other work: a wait ends as soon as what it
waits for has come; nothing here measures time.
"""

import time

PATIENCE_SECONDS = 120


class Failure(Exception):
    pass


def wait_for(what, found, patience=PATIENCE_SECONDS, between=None, describe=None):
    """Returns found()'s first true value; fails after `patience` seconds,
    telling what the last look saw: describe()'s words where a caller gives
    them (found() only says yes or no), else found()'s last value.
    `between` runs before each look (a main loop to pump)."""
    deadline = time.monotonic() + patience
    while True:
        if between:
            between()
        value = found()
        if value:
            return value
        if time.monotonic() > deadline:
            seen = describe() if describe else repr(value)
            raise Failure(f"never came: {what}; last seen: {seen}")
        time.sleep(0.05)
