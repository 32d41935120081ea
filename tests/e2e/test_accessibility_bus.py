#!/usr/bin/python3
"""Reads the running program over the desktop's accessibility bus (AT-SPI), as a screen
reader such as Orca does.

The program runs on a virtual X server (Xvfb: Qt's offscreen platform has no accessibility
bridge) inside a D-Bus session of its own (dbus-run-session), with Qt's bridge switched on
(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1); D-Bus starts the accessibility bus and its registry
(at-spi2-core) on demand. The program's test automation (VESPARO_AUTOMATION=stdin) opens
every window from the main window's menus; the reader (pyatspi) then checks
 - every window's role and title, and names given inside the program (scroll bars, logo),
 - the status bar's six panels and the texts they show,
 - the two links' names, roles and their one action, which hands the address to the
   desktop's opener: a stand-in xdg-open first on PATH that writes it down, so that no real
   browser or mail program starts.

Usage: test_accessibility_bus.py <vesparo executable>
Exit status: 0 passed, 1 failed, 77 skipped (a tool of the accessibility stack is missing).
"""

import datetime
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
SESSION_MARK = "VESPARO_A11Y_SESSION"


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


def start_session():
    """Runs this script again inside a D-Bus session of its own, with a runtime folder of its
    own. The accessibility bus listens on a socket in $XDG_RUNTIME_DIR/at-spi; without that
    variable it is ~/.cache/at-spi/bus, one path for every session of the user, so two runs at
    the same time (two builds on one machine) would replace and remove each other's bus."""
    if os.environ.get(SESSION_MARK):
        return
    if not shutil.which("dbus-run-session"):
        skip("dbus-run-session is not installed (package dbus)")
    with tempfile.TemporaryDirectory(prefix="vesparo-a11y-", ignore_cleanup_errors=True) as runtime:
        env = dict(os.environ, **{SESSION_MARK: "1", "XDG_RUNTIME_DIR": runtime})
        status = subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv, env=env)
    sys.exit(status)


def check_tools():
    if not shutil.which("Xvfb"):
        skip("Xvfb is not installed (package xvfb)")
    if not os.path.exists("/usr/share/dbus-1/services/org.a11y.Bus.service"):
        skip("the accessibility bus is not installed (package at-spi2-core)")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        skip("pyatspi is not installed for " + sys.executable + " (package python3-pyatspi)")


class Xserver:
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


class Program:
    """The program, driven through its test automation: one command per line on its
    standard input, each answered by one '@@ {json}' line on its standard output."""

    def __init__(self, exe, env):
        self.proc = subprocess.Popen([exe], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, bufsize=0)
        self.buffer = b""

    def line(self, timeout=10):
        deadline = time.monotonic() + timeout
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.proc.stdout], [], [], left)[0]:
                return None
            chunk = os.read(self.proc.stdout.fileno(), 4096)
            if not chunk:
                return None
            self.buffer += chunk
        text, self.buffer = self.buffer.split(b"\n", 1)
        return text.decode("utf-8", "replace")

    def reply(self, want, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            text = self.line(deadline - time.monotonic())
            if text is None:
                return None
            if text.startswith("@@ "):
                o = json.loads(text[3:])
                if want(o):
                    return o
        return None

    def command(self, text):
        self.proc.stdin.write((text + "\n").encode("utf-8"))
        return self.reply(lambda o: "svar" in o)

    def stop(self):
        if self.proc.poll() is None:
            self.proc.stdin.close()  # the automation ends the program when its input closes
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def descendants(acc, role=None):
    out = []
    for i in range(acc.childCount):
        c = acc.getChildAtIndex(i)
        if c is None:
            continue
        if role is None or c.getRoleName() == role:
            out.append(c)
        out.extend(descendants(c, role))
    return out


def find_application(pyatspi, name, timeout=10):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    return None


def windows_of(app):
    return {app.getChildAtIndex(i).name: app.getChildAtIndex(i).getRoleName() for i in range(app.childCount)}


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    start_session()
    check_tools()
    import pyatspi

    exe = os.path.abspath(sys.argv[1])
    failures = []

    def expect(what, got, want):
        ok = got == want
        print(("ok    " if ok else "FAIL  ") + what + ": " + repr(got) + ("" if ok else " (expected " + repr(want) + ")"))
        if not ok:
            failures.append(what)

    work = tempfile.TemporaryDirectory()
    opened = os.path.join(work.name, "opened")
    stub = os.path.join(work.name, "bin")
    os.mkdir(stub)
    with open(os.path.join(stub, "xdg-open"), "w") as f:
        f.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened + "'\n")
    os.chmod(os.path.join(stub, "xdg-open"), 0o755)
    os.mkdir(os.path.join(work.name, "config"))

    x = Xserver()
    env = dict(os.environ,
               DISPLAY=x.display,
               QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               VESPARO_AUTOMATION="stdin",
               XDG_CONFIG_HOME=os.path.join(work.name, "config"),
               LC_ALL="da_DK.UTF-8", LANG="da_DK.UTF-8",
               PATH=stub + os.pathsep + os.environ.get("PATH", ""))
    env.pop("BROWSER", None)
    program = Program(exe, env)
    try:
        if not program.reply(lambda o: o.get("haendelse") == "foerste billede", timeout=20):
            print("FAIL  the main window did not show")
            return 1
        # The About window last: it is modal, and the automation keeps answering while it is.
        for action in ("Kalibrer", "Sådangørdu", "Grunddlag", "Udskriv", "GemSomPdf", "Om"):
            answer = program.command("handling frmVesparoMain/" + action)
            expect("menu " + action, (answer or {}).get("svar"), "ok")

        app = find_application(pyatspi, os.path.basename(exe))
        if app is None:
            print("FAIL  the program is not on the accessibility bus")
            return 1

        want = {
            "QN-Vesparo": "frame",
            "Kalibrering af lækagehullets størrelse på skærmen": "dialog",
            "Sådan gør du": "frame",
            "Grundlag": "frame",
            "Udskriv: Vandtab ved lækage": "dialog",
            "Gem som PDF": "dialog",
            "Om Vesparo": "dialog",
        }
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and not set(want) <= set(windows_of(app)):
            time.sleep(0.1)
        got = windows_of(app)
        for title, role in want.items():
            expect("window " + repr(title) + " role", got.get(title), role)

        main_window = next(app.getChildAtIndex(i) for i in range(app.childCount)
                           if app.getChildAtIndex(i).name == "QN-Vesparo")

        # The names given inside the program come through the bridge.
        expect("the main window's scroll bars", sorted(b.name for b in descendants(main_window, "scroll bar")),
               ["Angiv kubikmeterpris i Kr.", "Angiv lækagehullets diameter i mm", "Angiv trykket i Bar"])
        expect("the logo", [i.name for i in descendants(main_window, "image")], ["QN VAND ApS"])

        bars = descendants(main_window, "status bar")
        expect("status bars in the main window", len(bars), 1)
        if bars:
            panels = [bars[0].getChildAtIndex(i) for i in range(bars[0].childCount)]
            expect("status bar panels", len(panels), 6)
            expect("panel roles", [p.getRoleName() for p in panels], ["label"] * 6)
            # The clock turns over just after a new minute, on a coarse timer that may be up to
            # half a second late. So the bar shows the minute of a moment between a second
            # before the reading began and its end, however long the reading takes.
            just = datetime.datetime.now() - datetime.timedelta(seconds=1)
            texts = [p.name for p in panels]
            now = datetime.datetime.now()

            def as_now(text, fmt):
                """Just after a new minute (or day) began the bar may still show the one
                before; that counts as showing now."""
                return now.strftime(fmt) if text == just.strftime(fmt) else text

            expect("panel 1", texts[0:1], ["Skærmopløsningn: "])
            expect("panel 2, the resolution", texts[1:2], ["1024 * 768"])
            expect("panel 3", texts[2:3], ["Dato: "])
            date = texts[3] if len(texts) > 3 else None
            expect("panel 4, today's date", as_now(date, "%d.%m.%Y"), now.strftime("%d.%m.%Y"))
            expect("panel 5", texts[4:5], ["Tid: "])
            clock = texts[5] if len(texts) > 5 else None
            expect("panel 6, the time", as_now(clock, "%H.%M"), now.strftime("%H.%M"))

        links = {l.name: l for l in descendants(main_window, "link")}
        expect("links", sorted(links), ["https://www.example.com", "info@example.com"])
        for name, url in (("info@example.com", "mailto:info@example.com"),
                          ("https://www.example.com", "https://www.example.com")):
            link = links.get(name)
            if link is None:
                continue
            expect("link " + name + " takes focus", link.getState().contains(pyatspi.STATE_FOCUSABLE), False)
            action = link.queryAction()
            expect("link " + name + " actions", action.nActions, 1)
            before = open(opened).read().splitlines() if os.path.exists(opened) else []
            action.doAction(0)
            deadline = time.monotonic() + 5
            lines = before
            while time.monotonic() < deadline and len(lines) == len(before):
                time.sleep(0.05)
                lines = open(opened).read().splitlines() if os.path.exists(opened) else []
            expect("link " + name + " opens", lines[len(before):], [url])
    finally:
        program.stop()
        x.stop()

    if failures:
        print("%d check(s) failed: %s" % (len(failures), ", ".join(failures)))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
