"""What the scripts that read the program over the accessibility bus share: a D-Bus session
of their own and a virtual X server, apart from the user's desktop and from any other run."""

import os
import select
import shutil
import subprocess
import sys
import tempfile
import time


def run_in_own_session(mark, skip):
    """Runs the calling script again inside a D-Bus session of its own, with a runtime folder
    of its own, and exits with that run's status; returns at once inside it (`mark` set).
    The accessibility bus listens on a socket in $XDG_RUNTIME_DIR/at-spi; without that
    variable it is ~/.cache/at-spi/bus, one path for every session of the user, so two runs at
    the same time (two builds on one machine) would replace and remove each other's bus.
    `skip(reason)` is called when dbus-run-session is missing."""
    if os.environ.get(mark):
        return
    if not shutil.which("dbus-run-session"):
        skip("dbus-run-session is not installed (package dbus)")
    with tempfile.TemporaryDirectory(prefix="vesparo-a11y-", ignore_cleanup_errors=True) as runtime:
        env = dict(os.environ, **{mark: "1", "XDG_RUNTIME_DIR": runtime})
        status = subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv, env=env)
    sys.exit(status)


class Xserver:
    """A virtual X server of 1024 x 768 on the first free display."""

    def __init__(self):
        r, w = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        with os.fdopen(r) as f:
            self.display = ":" + f.readline().strip()

    def stop(self):
        self.proc.terminate()
        self.proc.wait(10)


class LineReader:
    """The lines a program writes on a pipe, each awaited for at most a given time, so that
    a program that stops answering fails the test instead of hanging it."""

    def __init__(self, stream):
        self.stream = stream
        self.buffer = b""

    def line(self, timeout):
        deadline = time.monotonic() + timeout
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.stream], [], [], left)[0]:
                return None
            chunk = os.read(self.stream.fileno(), 4096)
            if not chunk:
                return None
            self.buffer += chunk
        text, self.buffer = self.buffer.split(b"\n", 1)
        return text.decode("utf-8", "replace")
