"""Waiting for what a test needs, for the screen-reader tests.

Only bounds for what the programs need to start and to pass a message on,
generous for a machine busy with other work: a wait ends as soon as what it
waits for has come; nothing here measures time.
"""

import time

PATIENCE_SECONDS = 120


class Failure(Exception):
    pass


def wait_for(what, found, patience=PATIENCE_SECONDS, between=None):
    """Returns found()'s first true value; fails after `patience` seconds.
    `between` runs before each look (a main loop to pump)."""
    deadline = time.monotonic() + patience
    while True:
        if between:
            between()
        value = found()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"never came: {what}")
        time.sleep(0.05)
