"""A Dutch locale for Orca, which speaks the language of its locale.

Uses the system's nl_NL.UTF-8 when it has one; otherwise compiles it once
with localedef into a folder of the build, found through LOCPATH, so that
nothing on the system changes.
"""

import os
import subprocess

LOCALE = "nl_NL.UTF-8"


def system_has_dutch():
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True, check=False).stdout.split()
    return any(name.lower().replace("-", "") == "nl_nl.utf8" for name in listed)


def dutch_locale_environment(private_folder):
    """The variables that make programs Dutch."""
    environment = {"LANG": LOCALE, "LC_ALL": LOCALE, "LANGUAGE": "nl"}
    if system_has_dutch():
        return environment
    compiled = os.path.join(private_folder, LOCALE)
    if not os.path.isfile(os.path.join(compiled, "LC_CTYPE")):
        os.makedirs(private_folder, exist_ok=True)
        # localedef warns about the locale sources' own details and exits 1
        # while still writing the locale; what counts is that it is there.
        subprocess.run(
            ["localedef", "--inputfile", "nl_NL", "--charmap", "UTF-8", compiled],
            capture_output=True,
            check=False,
        )
        if not os.path.isfile(os.path.join(compiled, "LC_CTYPE")):
            raise RuntimeError(f"localedef could not make {LOCALE} (Debian's package 'locales' has its sources)")
    environment["LOCPATH"] = private_folder
    return environment
