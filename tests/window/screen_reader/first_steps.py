#!/usr/bin/python3
"""The start of the round as a screen reader meets it, through AT-SPI.

Starts the program, finds it among the desktop's applications, reads its
screen and its keys, presses keys through their actions as a screen reader
user would, and checks that the screen tells each change; then goes on with
the keyboard, through the X server, and follows the focus from key to key as
a screen reader does. Run it with
`with_accessibility_bus`; it needs Debian's python3-pyatspi, hence
/usr/bin/python3 and not whatever python3 comes first on the path.

Usage: first_steps.py PROGRAM
"""

import os
import shutil
import subprocess
import sys

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as missing:
    print(f"skipped: {missing} (scripts/install-dependencies installs python3-pyatspi)")
    sys.exit(77)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from waiting import Failure, wait_for as wait_with_bound  # noqa: E402


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, found, describe=None):
    """Returns found()'s first true value, pumping GLib's main loop meanwhile;
    a failure tells what describe() says was there instead."""
    return wait_with_bound(what, found, between=pump, describe=describe)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def fresh(node):
    node.clearCache()
    return node


def sensitive(node):
    return fresh(node).getState().contains(pyatspi.STATE_SENSITIVE)


def press(node):
    """Presses through the action a screen reader offers for it."""
    actions = fresh(node).queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in names:
        raise Failure(f"{node.name!r} offers no press, only {names}")
    actions.doAction(names.index("Press"))


def focused(node):
    return fresh(node).getState().contains(pyatspi.STATE_FOCUSED)


def states(node):
    """The node's states by name, for a failure's message."""
    return f"{node.name!r}: " + ", ".join(
        pyatspi.stateToString(state) for state in fresh(node).getState().getStates()
    )


def focus_in(node):
    """Where the focus is among the node's descendants, for a failure's message."""
    holders = [repr(n.name) for n in descendants(fresh(node)) if n.getState().contains(pyatspi.STATE_FOCUSED)]
    return "the focus on " + (", ".join(holders) or "nothing")


def focus_window(pid):
    """Gives the program's window the X keyboard focus, as a click on it
    would, and waits until the X server has given it."""
    seen = {}

    def given():
        search = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True, text=True
        )
        seen["windows"] = search.stdout.split()
        if seen["windows"]:
            subprocess.run(["xdotool", "windowfocus", seen["windows"][0]], capture_output=True)
        seen["focus"] = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip()
        return bool(seen["windows"]) and seen["focus"] == seen["windows"][0]

    wait_for(
        "the keyboard focus on the program's window",
        given,
        describe=lambda: f"the program's windows {seen.get('windows')}, "
        f"the focus on {seen.get('focus') or 'no window'}",
    )


def type_keys(*keys):
    """Keys typed on the X server's keyboard, into the focused window."""
    subprocess.run(["xdotool", "key", "--delay", "0", *keys], check=True)


def screen_text(screen):
    text = fresh(screen).queryText()
    return text.getText(0, text.characterCount)


def check(what, actual, expected):
    if actual != expected:
        raise Failure(f"{what}: {actual!r}, expected {expected!r}")


class ScreenWatch:
    """The texts the screen tells it shows, in order."""

    def __init__(self):
        self.told = []
        pyatspi.Registry.registerEventListener(self.on_change, "object:text-changed:insert")

    def on_change(self, event):
        if event.source is not None and event.source.name == "Scherm":
            self.told.append(event.any_data)

    def expect(self, text):
        wait_for(
            f"the screen telling {text!r}",
            lambda: text in self.told,
            describe=lambda: f"the screen told {self.told!r}",
        )
        self.told.clear()


def play(program):
    if shutil.which("xdotool") is None:
        print("skipped: xdotool is not installed (scripts/install-dependencies installs it)")
        sys.exit(77)
    application = subprocess.Popen([program])
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for(
            "the program among the desktop's applications",
            lambda: next(
                (a for a in fresh(desktop) if a is not None and a.get_process_id() == application.pid), None
            ),
            describe=lambda: "; ".join(
                f"{a.name!r} (process {a.get_process_id()})" for a in fresh(desktop) if a is not None
            )
            or "no application",
        )
        watch = ScreenWatch()

        def named(role, name):
            def find():
                return next(
                    (n for n in descendants(fresh(app)) if n.getRole() == role and n.name.strip() == name), None
                )

            def present():
                return ", ".join(repr(n.name) for n in descendants(fresh(app)) if n.getRole() == role) or "none"

            return wait_for(f"a {role} named {name!r}", find, describe=lambda: f"{role}s named {present()}")

        window = named(pyatspi.ROLE_FRAME, "Probeer de Virtuele Telvora !")
        screen = named(pyatspi.ROLE_TEXT, "Scherm")
        check("the screen at the welcome", screen_text(screen), "")

        keys = [n for n in descendants(window) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        key_names = {k.name for k in keys}
        for name in ["JA", "NEE", "1", "0", "+", "-", "Noord-Zuid", "Oost-West", "Harten", "Klaveren", "Sans atout",
                     "Pas", "Contract", "Doublet", "Redoublet"]:
            if name not in key_names:
                raise Failure(f"no key {name!r} among {sorted(key_names)}")
        ja = named(pyatspi.ROLE_PUSH_BUTTON, "JA")
        check("JA's description", ja.description, "Bevestigen")
        if sensitive(ja):
            raise Failure("JA can be pressed under the welcome text")
        check("JA's actions under the welcome text", fresh(ja).queryAction().nActions, 0)

        press(named(pyatspi.ROLE_PUSH_BUTTON, "OK"))
        verder = named(pyatspi.ROLE_PUSH_BUTTON, "Verder")
        wait_for(
            "VERDER to show",
            lambda: fresh(verder).getState().contains(pyatspi.STATE_SHOWING),
            describe=lambda: states(verder),
        )
        press(verder)
        wait_for("JA to become pressable", lambda: sensitive(ja), describe=lambda: states(ja))

        press(ja)
        watch.expect("ronde 1, spellen 1 tot en met 4; Noord-Zuid: paar 1, Oost-West: paar 2")
        check(
            "the screen read back",
            screen_text(screen),
            "ronde 1, spellen 1 tot en met 4; Noord-Zuid: paar 1, Oost-West: paar 2",
        )

        press(ja)
        watch.expect("spel; paar")
        one = named(pyatspi.ROLE_PUSH_BUTTON, "1")
        wait_for("1 to become pressable", lambda: sensitive(one), describe=lambda: states(one))
        if sensitive(named(pyatspi.ROLE_PUSH_BUTTON, "2")):
            raise Failure("2 can be pressed when only 1 is asked for")
        press(one)
        watch.expect("spel 1; paar")
        # The cursor blinks without a word: whatever its phase, the text
        # read back leaves it out.
        check("the screen read back", screen_text(screen), "spel 1; paar")
        wait_for("JA to become pressable again", lambda: sensitive(ja), describe=lambda: states(ja))

        # From here by keyboard. With no window manager to hand the window
        # the focus, the test gives it, as a click on it would.
        focus_window(application.pid)
        wait_for("the focus on JA, the one key asked for", lambda: focused(ja), describe=lambda: focus_in(window))
        # The cursor moves on to the pair; without it the screen reads the
        # same, so there is nothing new to tell.
        type_keys("Return")
        wait_for("the focus on 1, JA being done with", lambda: focused(one), describe=lambda: focus_in(window))
        type_keys("1")
        watch.expect("spel 1; paar 1")
        nz = named(pyatspi.ROLE_PUSH_BUTTON, "Noord-Zuid")
        wait_for("the focus on NZ", lambda: focused(nz), describe=lambda: focus_in(window))
        type_keys("z")
        watch.expect("spel 1; paar 1 Noord-Zuid")
        wait_for("the focus back on JA", lambda: focused(ja), describe=lambda: focus_in(window))
    finally:
        application.terminate()
        application.wait()


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    try:
        play(sys.argv[1])
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    print("PASS: the screen reader followed the first steps")
    return 0


if __name__ == "__main__":
    sys.exit(main())
