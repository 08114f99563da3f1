"""Orca, the screen reader, running headless, and what it speaks.

Runs inside `with_accessibility_bus` (a D-Bus session, the accessibility bus
and a virtual X display). Starts speech-dispatcher with its dummy voice,
which sounds nothing, and Orca in Dutch with settings of its own under a
private home, so that nothing reaches the user's own settings. Orca writes
each utterance to its debug file as "SPEECH OUTPUT: '...'"; `spoken()` reads
them back.
"""

import fcntl
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from dutch_locale import dutch_locale_environment
from speech_log import SpeechLog

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from waiting import PATIENCE_SECONDS, Failure, wait_for  # noqa: E402  (re-exported to the harness)

# Orca will not start while another Orca of the same user runs in its
# process table. listen_to_first_boards gives each run a process table of its
# own, where no other Orca can be. Where it could not, the runs of this
# harness take turns through a lock, and wait for any other Orca to stop.
OWN_PROCESS_TABLE = os.environ.get("TELVORA_OWN_PROCESSES") == "yes"
ORCA_LOCK = f"/tmp/telvora-orca-{os.getuid()}.lock"
OTHER_ORCA_PATIENCE_SECONDS = 1200

# The dummy module loads only with an audio output that exists; ALSA's null
# device takes the sound and plays it nowhere.
SPEECHD_CONF = """\
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "alsa"
AudioALSADevice "null"
LogLevel 3
"""

# Read by Orca at start from its settings folder. The debug file is
# block-buffered, which would hold back the last 8 KB of speech; only
# speech and what is as important is written, and keys are not echoed, so
# that the log holds what the program under test makes Orca say.
ORCA_CUSTOMIZATIONS = """\
import orca.debug
import orca.settings

if orca.debug.debugFile is not None:
    orca.debug.debugFile.reconfigure(line_buffering=True)
orca.debug.debugLevel = orca.debug.LEVEL_INFO
orca.settings.enableKeyEcho = False
orca.settings.enableEchoByCharacter = False
orca.settings.enableEchoByWord = False
"""


def other_orcas():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return found.stdout.split()


def stop(process):
    """Orca ignores SIGTERM; SIGKILL, and wait until it has gone, so that
    the next Orca does not find it and refuse to start."""
    if process.poll() is None:
        process.send_signal(signal.SIGKILL)
    process.wait()


class OrcaSession:
    """speech-dispatcher and Orca for one run, under `state_dir`.

    Use as a context manager; `environment` is what the program under test
    should run with (the Dutch locale and the private home)."""

    def __init__(self, state_dir):
        self.state_dir = os.path.abspath(state_dir)
        self.home = os.path.join(self.state_dir, "home")
        # Sockets go here, whose paths may not pass 107 bytes: a short folder
        # of this run's own, wherever the checkout lies.
        self.runtime = None
        self.lock = None
        self.log_path = os.path.join(self.state_dir, "orca-debug.log")
        self.processes = []
        self.environment = None
        self.speech = SpeechLog()
        self.log_offset = 0

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *_):
        for process in reversed(self.processes):
            stop(process)
        self.processes.clear()
        if self.runtime is not None:
            shutil.rmtree(self.runtime, ignore_errors=True)
            self.runtime = None
        if self.lock is not None:
            self.lock.close()
            self.lock = None

    def _take_turn(self):
        """Without a process table of its own: waits until no other run of
        this harness has an Orca running."""
        if OWN_PROCESS_TABLE:
            return
        self.lock = open(ORCA_LOCK, "a", encoding="utf-8")

        def locked():
            try:
                fcntl.flock(self.lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            except BlockingIOError:
                return False
            return True

        wait_for("the other test's Orca to finish", locked, OTHER_ORCA_PATIENCE_SECONDS)

    def _start(self):
        self._take_turn()
        self.runtime = tempfile.mkdtemp(prefix="telvora-orca-", dir="/tmp")
        environment = dict(os.environ)
        environment.update(dutch_locale_environment(os.path.join(self.state_dir, "locale")))
        config = os.path.join(self.home, ".config")
        data = os.path.join(self.home, ".local", "share")
        for folder in (config, data, os.path.join(self.home, ".cache")):
            os.makedirs(folder, mode=0o700, exist_ok=True)
        environment.update(
            HOME=self.home,
            XDG_CONFIG_HOME=config,
            XDG_DATA_HOME=data,
            XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
            XDG_RUNTIME_DIR=self.runtime,
            # Orca's and GTK's settings live in memory, not in the user's dconf.
            GSETTINGS_BACKEND="memory",
            SPEECHD_ADDRESS="unix_socket:" + os.path.join(self.runtime, "speechd.sock"),
        )
        # Programs find the screen reader as users' programs do, through the
        # accessibility bus's status, not through a variable that forces it.
        environment.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        self.environment = environment

        speechd_dir = os.path.join(config, "speech-dispatcher")
        os.makedirs(speechd_dir, exist_ok=True)
        with open(os.path.join(speechd_dir, "speechd.conf"), "w", encoding="utf-8") as conf:
            conf.write(SPEECHD_CONF)
        socket = os.path.join(self.runtime, "speechd.sock")
        self._spawn(
            "speech-dispatcher",
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", speechd_dir,
             "--communication-method", "unix_socket", "--socket-path", socket,
             "--log-dir", self.state_dir],
        )
        wait_for("speech-dispatcher's socket", lambda: os.path.exists(socket))

        prefs = os.path.join(data, "orca")
        os.makedirs(prefs, exist_ok=True)
        with open(os.path.join(prefs, "orca-customizations.py"), "w", encoding="utf-8") as custom:
            custom.write(ORCA_CUSTOMIZATIONS)
        if os.path.exists(self.log_path):
            os.remove(self.log_path)
        if not OWN_PROCESS_TABLE:
            # An Orca of the user's own, outside these tests, would not give way.
            wait_for(f"the other Orca to stop (process {' '.join(other_orcas())})", lambda: not other_orcas(),
                     OTHER_ORCA_PATIENCE_SECONDS)
        self._spawn("orca", ["orca", "--user-prefs", prefs, "--debug-file", self.log_path])
        orca = self.processes[-1]

        # Orca greets once it listens to the desktop.
        def greeted():
            if orca.poll() is not None:
                raise Failure(f"Orca stopped at start; see {os.path.join(self.state_dir, 'orca.out')}")
            return self.spoken()

        wait_for("Orca's greeting", greeted)

    def _spawn(self, name, command):
        log = open(os.path.join(self.state_dir, name + ".out"), "w", encoding="utf-8")
        self.processes.append(
            subprocess.Popen(command, env=self.environment, stdout=log, stderr=subprocess.STDOUT)
        )
        log.close()

    def _read(self):
        try:
            with open(self.log_path, "rb") as log:
                log.seek(self.log_offset)
                data = log.read()
        except FileNotFoundError:
            return
        self.log_offset += len(data)
        self.speech.feed(data)

    def alive(self):
        return all(process.poll() is None for process in self.processes)

    def spoken(self):
        """Every utterance so far, in order."""
        self._read()
        return list(self.speech.utterances)

    def mark(self):
        """A mark in the speech; `since(mark)` gives what was spoken after it."""
        self._read()
        return len(self.speech.utterances)

    def since(self, mark):
        self._read()
        return self.speech.utterances[mark:]

    def keys_and_focus(self):
        """Orca's last keys and changes of focus, for a failure's account:
        whether a key reached the page, and where."""
        self._read()
        return list(self.speech.keys_and_focus)

    def until_quiet(self, mark, quiet_seconds, patience=PATIENCE_SECONDS):
        """What is spoken after `mark`, once Orca has said nothing new for
        `quiet_seconds`."""
        deadline = time.monotonic() + patience
        heard = self.since(mark)
        last_change = time.monotonic()
        while time.monotonic() - last_change < quiet_seconds:
            if time.monotonic() > deadline:
                break
            time.sleep(0.05)
            now = self.since(mark)
            if now != heard:
                heard = now
                last_change = time.monotonic()
        return heard
