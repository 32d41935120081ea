#!/usr/bin/python3
"""Lets the Orca screen reader read the running program, as a blind user hears it, and
writes down what Orca says.

Everything runs headless and apart from the user's own desktop: a virtual X server (Xvfb)
with the openbox window manager, a D-Bus session and a runtime folder of its own
(dbus-run-session; the accessibility bus of at-spi2-core starts on demand, its socket in
that folder), and speech-dispatcher speaking with espeak-ng into libao's null device, so
nothing is heard. Orca writes every utterance into its debug log as a "SPEECH OUTPUT:"
line; this script presses the keys a user would press (xdotool, on the virtual display's
keyboard), waits after each until Orca has said all it will, and collects the utterances
per step (Orca's echo of the keys pressed left out):

  start       the program starts; Orca reads the main window and the focused box
  tab         Tab until the focus has gone round once and is back in the first box
  scroll bar  Tab to the diameter bar, Right once; Tab twice to the price bar, Right once
  F10         Tab to the pressure box; F10, Down three times to the submenu, Escape twice
  Alt+F       the file menu opened with its access key and closed with Escape twice
  Sådan gør du, Grunddlag, Om
              the help menu's entries chosen with Alt+H and their letter, each window
              closed again (Space on its button, Escape in About)

Usage: orca_transcript.py <vesparo executable> <transcript file> [<orca debug log>]
With VESPARO_ORCA_SHOTS=<folder>, a picture of the screen is saved after every step.

The program reads its numbers in Danish (LANG=da_DK.UTF-8); Orca speaks English
(LANG=C.UTF-8), so that its own words (roles, "selected") read plainly in the transcript.
Needs the packages orca, speech-dispatcher-espeak-ng, openbox, xvfb, xdotool and
at-spi2-core. Exit status 0 when the transcript was written, 77 when a tool is missing.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True  # run from the source tree, which it leaves as it was
from headless_session import Xserver, run_in_own_session  # noqa: E402

SKIP = 77
SESSION_MARK = "VESPARO_ORCA_SESSION"
# The first box, where the program starts and where a full round of Tab ends.
FIRST_BOX = "Angiv kubikmeterpris i Kr. read only text"


# A picture of the whole virtual screen, with GTK's bindings (Orca's own dependency).
SCREENSHOT = """
import sys, gi
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk
root = Gdk.get_default_root_window()
Gdk.pixbuf_get_from_window(root, 0, 0, root.get_width(), root.get_height()).savev(sys.argv[1], "png", [], [])
"""


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


def check_tools():
    for tool, package in (("Xvfb", "xvfb"), ("openbox", "openbox"), ("orca", "orca"), ("xdotool", "xdotool"),
                          ("speech-dispatcher", "speech-dispatcher")):
        if not shutil.which(tool):
            skip("%s is not installed (package %s)" % (tool, package))
    if not os.path.exists("/usr/lib/speech-dispatcher-modules/sd_espeak-ng"):
        skip("speech-dispatcher's espeak-ng module is missing (package speech-dispatcher-espeak-ng)")


class OrcaLog:
    """Orca's debug log, read from where the last step left off."""

    def __init__(self, path):
        self.path = path
        self.offset = 0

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

    def wait_quiet(self, quiet=1.2, limit=15.0):
        """Waits until the log has not grown for `quiet` seconds."""
        deadline = time.monotonic() + limit
        last, since = self.size(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = self.size()
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return

    def wait_for(self, pattern, limit=30.0):
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            if re.search(pattern, self._text()[self.offset:]):
                return True
            time.sleep(0.2)
        return False

    def utterances(self):
        """The utterances since the last call."""
        text = self._text()
        new, self.offset = text[self.offset:], len(text)
        # One utterance: its text in quotes, the voice right after the closing quote; a text
        # of several lines goes on on indented lines. Orca's echo of a key has a blank
        # before its voice and is left out.
        found = re.findall(r"SPEECH OUTPUT: '(.*?)'( ?)\{[^{}\n]*\}[ \t]*$", new, re.MULTILINE | re.DOTALL)
        return [re.sub(r"\n\s*", " / ", text) for text, echo in found if not echo]


def debug_terminal(log_path):
    """A terminal for Orca's debug log, copied into log_path as it comes. Orca writes the
    log through a buffered file, which reaches the disk in blocks; onto a terminal it
    writes each line as it is done."""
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


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__)
        return 2
    run_in_own_session(SESSION_MARK, skip)
    check_tools()

    exe = os.path.abspath(sys.argv[1])
    transcript_path = os.path.abspath(sys.argv[2])
    work = tempfile.mkdtemp(prefix="vesparo-orca-")
    log_path = os.path.abspath(sys.argv[3]) if len(sys.argv) == 4 else os.path.join(work, "orca.log")
    if os.path.exists(log_path):
        os.remove(log_path)

    home = os.path.join(work, "home")
    runtime = os.path.join(work, "run")
    config = os.path.join(home, ".config")
    for d in (home, runtime, os.path.join(config, "speech-dispatcher")):
        os.makedirs(d, mode=0o700, exist_ok=True)
    # libao's null device: espeak-ng speaks, nothing is heard.
    with open(os.path.join(home, ".libao"), "w") as f:
        f.write("default_driver=null\n")
    with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as f:
        f.write('AudioOutputMethod "libao"\n'
                'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                'DefaultModule espeak-ng\n'
                'Timeout 60\n')

    xvfb = Xserver()
    display = xvfb.display

    base = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=config,
                XDG_RUNTIME_DIR=runtime, XDG_DATA_HOME=os.path.join(home, ".local", "share"))
    base.pop("QT_QPA_PLATFORM", None)
    base.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    english = dict(base, LANG="C.UTF-8", LC_ALL="C.UTF-8", LANGUAGE="")
    procs = []
    try:
        # The accessibility bus and its registry start on demand, from the session bus's
        # environment; the registry hands Orca the keys pressed on this display.
        subprocess.run(["dbus-update-activation-environment", "DISPLAY=" + display], check=True)
        procs.append(subprocess.Popen(["openbox", "--sm-disable"], env=english,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        terminal, _keep_open = debug_terminal(log_path)
        procs.append(subprocess.Popen(["orca", "--debug-file=" + terminal], env=english,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        log = OrcaLog(log_path)
        if not log.wait_for(r"SPEECH OUTPUT: 'Screen reader on", 60):
            print("FAIL: Orca did not start (see %s)" % log_path)
            return 1
        log.wait_quiet()
        log.utterances()

        program_env = dict(base, LANG="da_DK.UTF-8", LC_ALL="da_DK.UTF-8", QT_QPA_PLATFORM="xcb",
                           XDG_CONFIG_HOME=os.path.join(work, "vesparo-config"))
        steps = []

        shots = os.environ.get("VESPARO_ORCA_SHOTS")

        def step(title):
            log.wait_quiet()
            steps.append((title, log.utterances()))
            if shots:
                # What the screen shows after the step, for a look at what Orca read.
                os.makedirs(shots, exist_ok=True)
                name = os.path.join(shots, "%02d %s.png" % (len(steps), re.sub(r"[^\w+ ]", "", title)))
                subprocess.run([sys.executable, "-c", SCREENSHOT, name], env=base)

        def key(name):
            """Presses and releases a key (xdotool's names: Tab, Right, alt+h) on the
            virtual display, as its keyboard would."""
            *held, last = name.split("+")
            # A modifier is held down a moment around the key, as a hand does.
            for m in held:
                subprocess.run(["xdotool", "keydown", m], env=base, check=True)
                time.sleep(0.1)
            subprocess.run(["xdotool", "key", last], env=base, check=True)
            for m in reversed(held):
                time.sleep(0.1)
                subprocess.run(["xdotool", "keyup", m], env=base, check=True)
            time.sleep(0.15)

        procs.append(subprocess.Popen([exe], env=program_env, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL))
        log.wait_for(FIRST_BOX, 30)
        step("start")

        tab_round = []
        for n in range(40):
            key("Tab")
            log.wait_quiet()
            said = log.utterances()
            tab_round.append(said)
            if n > 0 and any(FIRST_BOX in s for s in said):
                break
        steps.append(("Tab, one full round (%d presses)" % len(tab_round),
                      [" | ".join(s) for s in tab_round]))

        key("Tab")
        step("Tab to the diameter bar")
        key("Right")
        step("Right on the diameter bar")
        key("Tab")
        key("Tab")
        step("Tab twice, to the price bar")
        key("Right")
        step("Right on the price bar")

        key("Tab")
        step("Tab to the pressure box")
        key("F10")
        step("F10")
        # Down through the file menu to its submenu, Instillinger, the last entry.
        for _ in range(3):
            key("Down")
            step("Down")
        key("Escape")
        key("Escape")
        step("Escape twice")
        key("alt+f")
        step("Alt+F")
        key("Escape")
        key("Escape")
        step("Escape twice")

        for letter, title, close in (("s", "Sådan gør du", "space"), ("g", "Grunddlag", "space"),
                                     ("o", "Om", "Escape")):
            key("alt+h")
            step("Alt+H")
            key(letter)
            step("%s (%s)" % (letter.upper(), title))
            key(close)
            step("close it (%s)" % close)

        with open(transcript_path, "w", encoding="utf-8") as f:
            for title, said in steps:
                f.write("== %s\n" % title)
                for s in said:
                    f.write("  %s\n" % s)
        print("transcript written to " + transcript_path)
        return 0
    finally:
        for p in reversed(procs):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
        # Orca's speech client started speech-dispatcher, which outlives it.
        try:
            with open(os.path.join(runtime, "speech-dispatcher", "pid", "speech-dispatcher.pid")) as f:
                os.kill(int(f.read().strip()), 15)
        except (OSError, ValueError):
            pass
        xvfb.stop()


if __name__ == "__main__":
    sys.exit(main())
