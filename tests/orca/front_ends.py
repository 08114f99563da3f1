"""The two front ends as a screen reader user starts them: the desktop
program, and the web page in Debian's Chromium, served from the built site.

Each is a context manager that starts it in the given environment, gives
its window the keyboard focus (with no window manager, nothing else would)
and stops it at the end.
"""

import functools
import http.server
import json
import os
import re
import subprocess
import threading
import time

from orca_session import PATIENCE_SECONDS, Failure, stop

# Both windows carry the page's or the program's title.
WINDOW_TITLE = "Probeer de Virtuele Telvora"


def focus_window(environment):
    """Waits for the window and gives it the keyboard focus. A browser makes
    and drops windows as it starts, and xdotool fails on one that goes while
    it looks; so it looks again until the window is there and focused."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while True:
        # A look that hangs (xdotool waiting for the focus to come to a
        # window that has gone) counts as one that failed.
        try:
            search = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", WINDOW_TITLE],
                env=environment,
                capture_output=True,
                text=True,
                timeout=60,
            )
            window_ids = search.stdout.split()
            seen = f"windows {window_ids or 'none'} ({search.stderr.strip() or 'nothing said'})"
            if window_ids:
                focus = ["xdotool", "windowfocus", "--sync", window_ids[-1]]
                focused = subprocess.run(focus, env=environment, capture_output=True, text=True, timeout=60)
                if focused.returncode == 0:
                    return
                seen += f"; focusing {window_ids[-1]} failed: {focused.stderr.strip() or focused.returncode}"
        except subprocess.TimeoutExpired as hung:
            seen = f"{' '.join(hung.cmd)} still running after {hung.timeout} s"
        if time.monotonic() > deadline:
            raise Failure(f"no window named {WINDOW_TITLE!r} to focus; last seen: {seen}")
        time.sleep(0.2)


def type_key(environment, key):
    """A key typed on the X server's keyboard, into the focused window."""
    subprocess.run(["xdotool", "key", "--delay", "0", key], env=environment, check=True, timeout=60)


def end(process):
    """Asks a program to end, and makes it if it does not within 10 s."""
    if process is None:
        return
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        stop(process)


class DesktopProgram:
    """`arguments`: the program's command-line options (`--oefenen REEKS`)."""

    def __init__(self, program, environment, log_path, arguments=()):
        self.command = [program, *arguments]
        self.environment = environment
        self.log_path = log_path
        self.process = None

    def __enter__(self):
        with open(self.log_path, "w", encoding="utf-8") as log:
            self.process = subprocess.Popen(
                self.command, env=self.environment, stdout=log, stderr=subprocess.STDOUT
            )
        focus_window(self.environment)
        return self

    def __exit__(self, *_):
        end(self.process)


# The core's WebAssembly arrives this much later than the rest, as over a
# network, and the page is served without the hint that preloads it, so
# that the page has loaded before the core is there to build it. Chromium
# tells the accessibility bus "busy", "no longer busy" and "loaded" within
# a millisecond as a page loads; when the page's first focus follows within
# a few milliseconds, as it does with everything served at once from this
# machine, Orca 43 at times handles the two the wrong way round (its debug
# log shows it) and takes the page as loading until the next page loads.
# With the core late, the first focus comes a second after Orca has dealt
# with the load.
LATE_FILE = "telvora.wasm"
LATE_SECONDS = 1.0
PRELOAD_HINT = re.compile(rb'<link rel="preload" href="telvora\.wasm"[^>]*>\n?')


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def do_GET(self):
        path = self.path.split("?")[0]
        if os.path.basename(path) == LATE_FILE:
            time.sleep(LATE_SECONDS)
        if path in ("/", "/index.html"):
            with open(os.path.join(self.directory, "index.html"), "rb") as page:
                body = PRELOAD_HINT.sub(b"", page.read())
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        super().do_GET()

    def log_message(self, *_):
        pass


# The page is Dutch and Chromium's interface, without its translations
# package, English: it would offer to translate the page, and Orca would read
# the offer.
CHROMIUM_PREFERENCES = {"translate": {"enabled": False}}

# Chromium exposes a page to the accessibility bus only with a window of its
# own (not headless) and with the renderer's accessibility on. None of its
# own connections to the outside, which this machine refuses.
CHROMIUM_FLAGS = [
    "--force-renderer-accessibility",
    "--no-first-run",
    "--no-default-browser-check",
    "--password-store=basic",
    "--disable-gpu",
    "--disable-quic",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--window-size=1280,1000",
]


class WebPage:
    """The site in a Chromium application window, as a bookmark would open it;
    `query` is the address's query (`oefenen=REEKS`), if any."""

    def __init__(self, site, environment, log_path, profile, query=""):
        self.site = os.path.abspath(site)
        self.query = query
        self.environment = environment
        self.log_path = log_path
        self.profile = profile
        self.server = None
        self.process = None

    def __enter__(self):
        if not os.path.isfile(os.path.join(self.site, "index.html")):
            raise FileNotFoundError(f"no built site in {self.site}")
        handler = functools.partial(QuietHandler, directory=self.site)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        url = f"http://127.0.0.1:{self.server.server_address[1]}/" + (f"?{self.query}" if self.query else "")
        os.makedirs(os.path.join(self.profile, "Default"), exist_ok=True)
        with open(os.path.join(self.profile, "Default", "Preferences"), "w", encoding="utf-8") as preferences:
            json.dump(CHROMIUM_PREFERENCES, preferences)
        flags = CHROMIUM_FLAGS + [f"--user-data-dir={self.profile}", f"--app={url}"]
        if os.getuid() == 0:
            flags.append("--no-sandbox")
        with open(self.log_path, "w", encoding="utf-8") as log:
            self.process = subprocess.Popen(
                [os.environ.get("CHROMIUM", "/usr/bin/chromium"), *flags],
                env=self.environment,
                stdout=log,
                stderr=subprocess.STDOUT,
            )
        focus_window(self.environment)
        return self

    def __exit__(self, *_):
        end(self.process)
        if self.server is not None:
            self.server.shutdown()
            self.server.server_close()
