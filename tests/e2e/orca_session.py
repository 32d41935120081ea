"""The Orca screen reader, running headless against the program, and what it says.

Everything runs apart from the user's own desktop: a virtual X server (Xvfb) with the
openbox window manager, a D-Bus session and a runtime folder of its own (dbus-run-session;
the accessibility bus of at-spi2-core starts on demand, its socket in that folder), and
speech-dispatcher speaking with espeak-ng into libao's null device, so nothing is heard.
Orca writes every utterance into its debug log as a "SPEECH OUTPUT:" line; the session
reads them from there, step by step, and presses keys as a user would (xdotool, on the
virtual display's keyboard).

The program reads its numbers in Danish (LANG=da_DK.UTF-8); Orca speaks English
(LANG=C.UTF-8), so that its own words (roles, "selected") read plainly.
"""

import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time

from headless_session import LineReader, Xserver

# The Debian packages of what the session runs, by the program or file that shows each is there.
TOOLS = (("Xvfb", "xvfb"), ("openbox", "openbox"), ("orca", "orca"), ("xdotool", "xdotool"),
         ("speech-dispatcher", "speech-dispatcher"), ("dbus-run-session", "dbus"),
         ("/usr/lib/speech-dispatcher-modules/sd_espeak-ng", "speech-dispatcher-espeak-ng"),
         ("/usr/share/dbus-1/services/org.a11y.Bus.service", "at-spi2-core"))


def missing_packages():
    """The packages whose programs or files are missing, in the order of TOOLS."""
    missing = []
    for tool, package in TOOLS:
        there = os.path.exists(tool) if tool.startswith("/") else shutil.which(tool)
        if not there and package not in missing:
            missing.append(package)
    return missing


class OrcaLog:
    """Orca's debug log, read from where the last reading left off."""

    # One utterance: its text in quotes, then the voice it is spoken in, on the line of the
    # closing quote (Orca 43 writes the voice right after the quote, later releases after a
    # blank, with braces inside); a text of several lines goes on on indented lines. Orca's
    # echo of a key is the first utterance after it says it presents a keyboard event, and
    # is left out.
    ENTRY = re.compile(r"(DEFAULT: Presenting keyboard event)|"
                       r"SPEECH OUTPUT: '((?:[^\n]|\n[ \t])*?)' ?\{[^\n]*\}[ \t]*$", re.MULTILINE)

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.last_text = ""  # the log's text of the last hear()

    def _text(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def size(self):
        try:
            return os.path.getsize(self.path)
        except FileNotFoundError:
            return 0

    def _new(self):
        return self._text()[self.offset:]

    @classmethod
    def utterances_in(cls, text):
        said, echo = [], False
        for key, utterance in cls.ENTRY.findall(text):
            if key:
                echo = True
            elif echo:
                echo = False
            else:
                said.append(re.sub(r"\n\s*", " / ", utterance))
        return said

    def wait_quiet(self, quiet, limit):
        """Waits until the log has not grown for `quiet` seconds (at most `limit`)."""
        deadline = time.monotonic() + limit
        last, since = self.size(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.size()
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return

    def unread(self):
        """The log's text not yet returned by hear()."""
        return self._new()

    def hear(self, until=None, limit=10.0, quiet=0.15):
        """The utterances since the last call. With `until` (a function of the utterances
        heard so far), waits until it holds or `limit` seconds have passed; then, and without
        it, until Orca has been quiet a moment, so that nothing of this step is left over
        for the next."""
        deadline = time.monotonic() + limit
        if until:
            while time.monotonic() < deadline and not until(self.utterances_in(self._new())):
                time.sleep(0.05)
        self.wait_quiet(quiet, max(quiet, deadline - time.monotonic()) + quiet)
        text = self._text()
        new, self.offset = text[self.offset:], len(text)
        self.last_text = new
        return self.utterances_in(new)


def debug_terminal(log_path):
    """A terminal for Orca's debug log, copied into log_path as it comes. Orca writes the
    log through a buffered file, which reaches the disk in blocks; onto a terminal it writes
    each line as it is done. Returns the terminal's name and its end that must stay open."""
    master, slave = os.openpty()
    name = os.ttyname(slave)

    def copy():
        with open(log_path, "wb", buffering=0) as out:
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                out.write(chunk.replace(b"\r\n", b"\n"))

    threading.Thread(target=copy, daemon=True).start()
    return name, slave


class Program:
    """The program under Orca, its state read through its test automation
    (VESPARO_AUTOMATION=stdin): "tilstand" on its standard input, answered by one line
    "@@ {json}" on its standard output. Its keys come from the virtual keyboard only."""

    def __init__(self, exe, env):
        self.proc = subprocess.Popen([exe], env=dict(env, VESPARO_AUTOMATION="stdin"), stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, bufsize=0)
        self.reader = LineReader(self.proc.stdout)

    def _line(self, timeout):
        return self.reader.line(timeout)

    def state(self, timeout=10):
        self.proc.stdin.write(b"tilstand\n")
        deadline = time.monotonic() + timeout
        while True:
            line = self._line(max(0.0, deadline - time.monotonic()))
            if line is None:
                raise RuntimeError("the program did not report its state")
            if line.startswith("@@ "):
                answer = json.loads(line[3:])
                if answer.get("svar") == "tilstand":
                    return answer

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


class OrcaSession:
    """Xvfb, openbox, speech-dispatcher and Orca, in the D-Bus session the caller runs in
    (headless_session.run_in_own_session). Use as a context manager."""

    def __init__(self, log_path=None):
        self.work = tempfile.mkdtemp(prefix="vesparo-orca-")
        self.log_path = log_path or os.path.join(self.work, "orca.log")
        if os.path.exists(self.log_path):
            os.remove(self.log_path)
        self.procs = []
        self.xvfb = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start(self):
        home = os.path.join(self.work, "home")
        self.runtime = os.environ.get("XDG_RUNTIME_DIR") or os.path.join(self.work, "run")
        config = os.path.join(home, ".config")
        for d in (home, self.runtime, os.path.join(config, "speech-dispatcher")):
            os.makedirs(d, mode=0o700, exist_ok=True)
        # libao's null device: espeak-ng speaks, nothing is heard.
        with open(os.path.join(home, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "libao"\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                    'DefaultModule espeak-ng\n'
                    'Timeout 60\n')

        self.xvfb = Xserver()
        display = self.xvfb.display
        self.base = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=config,
                         XDG_RUNTIME_DIR=self.runtime, XDG_DATA_HOME=os.path.join(home, ".local", "share"))
        for name in ("QT_QPA_PLATFORM", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "VESPARO_AUTOMATION",
                     "WAYLAND_DISPLAY"):
            self.base.pop(name, None)
        english = dict(self.base, LANG="C.UTF-8", LC_ALL="C.UTF-8", LANGUAGE="")

        # The accessibility bus and its registry start on demand, from the session bus's
        # environment; the registry hands Orca the keys pressed on this display.
        subprocess.run(["dbus-update-activation-environment", "DISPLAY=" + display], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(subprocess.Popen(["openbox", "--sm-disable"], env=english,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        terminal, self._terminal = debug_terminal(self.log_path)
        self.procs.append(subprocess.Popen(["orca", "--debug-file=" + terminal], env=english,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.log = OrcaLog(self.log_path)
        said = self.log.hear(lambda u: any(s.startswith("Screen reader on") for s in u), limit=60)
        if not any(s.startswith("Screen reader on") for s in said):
            raise RuntimeError("Orca did not start (its log: %s)" % self.log_path)

    def start_program(self, exe, env):
        program = Program(exe, dict(self.base, **env))
        self.procs.append(program)
        return program

    def key(self, name):
        """Presses and releases a key (xdotool's names: Tab, Right, alt+h) on the virtual
        display, as its keyboard would; a modifier is held down a moment around the key,
        as a hand does."""
        *held, last = name.split("+")
        for m in held:
            subprocess.run(["xdotool", "keydown", m], env=self.base, check=True)
            time.sleep(0.1)
        subprocess.run(["xdotool", "key", last], env=self.base, check=True)
        for m in reversed(held):
            time.sleep(0.1)
            subprocess.run(["xdotool", "keyup", m], env=self.base, check=True)

    def __exit__(self, *exc):
        for p in reversed(self.procs):
            if isinstance(p, Program):
                p.stop()
                continue
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
        self.procs = []
        # Orca's speech client started speech-dispatcher, which outlives it.
        try:
            with open(os.path.join(self.runtime, "speech-dispatcher", "pid", "speech-dispatcher.pid")) as f:
                os.kill(int(f.read().strip()), 15)
        except (OSError, ValueError):
            pass
        if self.xvfb:
            self.xvfb.stop()
            self.xvfb = None
        if getattr(self, "_terminal", None) is not None:
            os.close(self._terminal)
            self._terminal = None
        shutil.rmtree(self.work, ignore_errors=True)
        return False
