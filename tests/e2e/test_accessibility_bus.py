#!/usr/bin/python3
"""Reads the running program over the desktop's accessibility bus (AT-SPI), as a screen
reader such as Orca does.

The program runs on a virtual X server (Xvfb: Qt's offscreen platform has no accessibility
bridge) inside a D-Bus session of its own (dbus-run-session), with Qt's bridge switched on
(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1); D-Bus starts the accessibility bus and its registry
(at-spi2-core) on demand. The reader (pyatspi) checks what a screen reader relies on:
 - every text box's text, read whole: its runs of text attributes cover all of it;
 - the scroll bars' values, ranges and steps in the units their boxes show;
 - Tab reaches both links after the last result box, and Enter on a link opens its address;
 - F10 opens the menu bar on its first menu, and a submenu is a menu;
 - a menu entry pressed over the bus answers at once, also one that opens a modal window,
   and the window follows right after;
 - every window's role and title, the names given inside the program (scroll bars, logo,
   the information windows' pictures, the About window's title with its version);
 - the status bar's six panels and the texts they show;
 - the two links' names, roles and their one action.
The program's test automation (VESPARO_AUTOMATION=stdin) presses keys and closes windows as
a user would. A link hands its address to the desktop's opener: a stand-in xdg-open first
on PATH that writes it down, so that no real browser or mail program starts.

Usage: test_accessibility_bus.py <vesparo executable> <its version, as CMake's project()>
Exit status: 0 passed, 1 failed, 77 skipped (a tool of the accessibility stack is missing).
"""

import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # run from the source tree, which it leaves as it was
from headless_session import LineReader, Xserver, run_in_own_session  # noqa: E402

SKIP = 77
SESSION_MARK = "VESPARO_A11Y_SESSION"
VERSION = sys.argv[2] if len(sys.argv) == 3 else None  # the About window shows it
# Every window of the program, the list the C++ tests take from tests/support/window_registry.h
# (test_accessibility checks that the two agree).
WINDOW_LIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "window_list.tsv")


def program_windows():
    """Every window: its object name, title, role on the bus, the caption of the menu entry
    that opens it ("" for the main window) and whether that entry shows it modal."""
    windows = []
    with open(WINDOW_LIST, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if not line or line.startswith("#"):
                continue
            name, title, role, entry, modal = line.split("\t")
            windows.append({"name": name, "title": title, "role": role, "entry": entry, "modal": modal == "modal"})
    return windows


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


def check_tools():
    if not shutil.which("Xvfb"):
        skip("Xvfb is not installed (package xvfb)")
    if not os.path.exists("/usr/share/dbus-1/services/org.a11y.Bus.service"):
        skip("the accessibility bus is not installed (package at-spi2-core)")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        skip("pyatspi is not installed for " + sys.executable + " (package python3-pyatspi)")


class Program:
    """The program, driven through its test automation: one command per line on its
    standard input, each answered by one '@@ {json}' line on its standard output."""

    def __init__(self, exe, env):
        self.proc = subprocess.Popen([exe], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, bufsize=0)
        self.reader = LineReader(self.proc.stdout)

    def line(self, timeout=10):
        return self.reader.line(timeout)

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


def child_named(parent, name, timeout=10):
    """The child of `parent` with that name, once it is there; None when it does not come."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for i in range(parent.childCount):
            child = parent.getChildAtIndex(i)
            if child is not None and child.name == name:
                return child
        time.sleep(0.05)
    return None


def find_application(pyatspi, name):
    return child_named(pyatspi.Registry.getDesktop(0), name)


def windows_of(app):
    return {app.getChildAtIndex(i).name: app.getChildAtIndex(i).getRoleName() for i in range(app.childCount)}


def window_named(app, title, timeout=10):
    return child_named(app, title, timeout)


def press_timed(accessible, limit):
    """Presses the first action of `accessible` with a D-Bus call of its own that waits up to
    `limit` seconds for the answer (libatspi's calls give up after 0.8 s), and returns the
    seconds until the answer came, or None when none came."""
    from gi.repository import Gio, GLib
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    start = time.monotonic()
    try:
        bus.call_sync(accessible.app.bus_name, accessible.path, "org.a11y.atspi.Action", "DoAction",
                      GLib.Variant("(i)", (0,)), GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE,
                      int(limit * 1000), None)
    except GLib.Error:
        return None
    finally:
        bus.close_sync(None)
    return time.monotonic() - start


def until(condition, timeout=5):
    deadline = time.monotonic() + timeout
    while not condition() and time.monotonic() < deadline:
        time.sleep(0.05)
    return condition()


class Checks:
    def __init__(self, pyatspi, program, opened):
        self.pyatspi = pyatspi
        self.program = program
        self.opened = opened
        self.failures = []

    def expect(self, what, got, want):
        ok = got == want
        print(("ok    " if ok else "FAIL  ") + what + ": " + repr(got) + ("" if ok else " (expected " + repr(want) + ")"))
        if not ok:
            self.failures.append(what)

    def opened_lines(self):
        return open(self.opened).read().splitlines() if os.path.exists(self.opened) else []

    def focused(self, window, role=False):
        """The names (and roles) of what has the focus in the window."""
        states = self.pyatspi.STATE_FOCUSED
        return [(c.name, c.getRoleName()) if role else c.name
                for c in descendants(window) if c.getState().contains(states)]

    def text_boxes(self, window):
        """A screen reader reads a text run by run; the runs must cover the whole text."""
        boxes = descendants(window, "text")
        self.expect("text boxes in the main window", len(boxes), 16)
        values = {}
        for box in boxes:
            text = box.queryText()
            n = text.characterCount
            values[box.name] = text.getText(0, -1)
            runs, offset = [], 0
            while offset < n:
                _, start, end = text.getAttributeRun(offset, True)
                runs.append((start, end))
                if end <= offset:
                    break
                offset = end
            self.expect("attribute runs of " + box.name, runs, [(0, n)] if n else [])
        # The user's number format, the whole value.
        self.expect("the yearly cost as read", values.get("Kr./År"), "131.400,014")
        self.expect("the area as read", values.get("Areal i mm2"), "19,635")
        self.expect("the price as read", values.get("Angiv kubikmeterpris i Kr."), "10")

    def scroll_bars(self, window):
        """The value, the range and the step in the units the box beside the bar shows."""
        def reading(name):
            bar = next((b for b in descendants(window, "scroll bar") if b.name == name), None)
            if bar is None:
                return None
            v = bar.queryValue()
            return [round(x, 6) for x in (v.currentValue, v.minimumValue, v.maximumValue, v.minimumIncrement)]

        self.expect("diameter bar (value, min, max, step)", reading("Angiv lækagehullets diameter i mm"), [5, 0, 100, 0.1])
        self.expect("pressure bar", reading("Angiv trykket i Bar"), [5, 0, 10, 0.1])
        self.expect("price bar", reading("Angiv kubikmeterpris i Kr."), [10, 0, 50, 0.01])
        # One arrow press each.
        self.program.command("tast HScrollØ Right")
        self.program.command("tast HScrollKubikPris Right")
        self.expect("diameter bar after Right", (reading("Angiv lækagehullets diameter i mm") or [None])[0], 5.1)
        self.expect("price bar after Right", (reading("Angiv kubikmeterpris i Kr.") or [None])[0], 10.01)
        self.program.command("saet HScrollØ 50")
        self.program.command("saet HScrollKubikPris 1000")

    def links_by_keyboard(self, window):
        """Tab goes from the last result box to the mail link, on to the web link and round
        to the price box; Enter on a link opens its address."""
        self.program.command("aktiver frmVesparoMain")
        until(lambda: self.focused(window))
        first = ("Angiv kubikmeterpris i Kr.", "text")
        got = []
        for _ in range(30):
            if (self.program.command("tast fokus Tab") or {}).get("svar") != "ok":
                break
            previous = got[-1] if got else None
            until(lambda: self.focused(window, True) and self.focused(window, True)[0] != previous, 2)
            now = self.focused(window, True)
            got.append(now[0] if now else None)
            if got[-1] == first:
                break
        self.expect("Tab order at the end of the round", got[-4:],
                    [("Kr./Md.", "text"), ("info@example.com", "link"), ("https://www.example.com", "link"), first])
        for _ in range(len(got) - 1):
            self.program.command("tast fokus Tab")
        self.expect("the web link has the focus", self.focused(window), ["https://www.example.com"])
        before = self.opened_lines()
        self.program.command("tast fokus Return")
        until(lambda: len(self.opened_lines()) > len(before))
        self.expect("Enter on the web link opens", self.opened_lines()[len(before):], ["https://www.example.com"])

    def f10(self, window):
        bars = descendants(window, "menu bar")
        entries = [bars[0].getChildAtIndex(i) for i in range(bars[0].childCount)] if bars else []
        self.expect("menu bar entries", [(e.name, e.getRoleName()) for e in entries],
                    [("Filer", "popup menu"), ("Hjælp", "popup menu")])
        if not entries:
            return
        menu = entries[0].getChildAtIndex(0)
        showing = lambda: menu.getState().contains(self.pyatspi.STATE_SHOWING)
        self.program.command("tast frmVesparoMain F10")
        self.expect("F10 opens the first menu", until(showing), True)
        items = [(menu.getChildAtIndex(i).name, menu.getChildAtIndex(i).getRoleName()) for i in range(menu.childCount)]
        # The submenu is a menu of its own, as a screen reader announces it.
        self.expect("the file menu", items, [("Udskriv…", "menu item"), ("Gem som PDF…", "menu item"),
                                             ("", "separator"), ("Føj til lækliste", "menu item"),
                                             ("Lækliste…", "menu item"), ("", "separator"), ("Afslut", "menu item"),
                                             ("Instillinger", "popup menu")])
        self.expect("its first entry is chosen", self.focused(menu), ["Udskriv…"])
        self.program.command("tast frmVesparoMain F10")
        self.expect("F10 closes it again", until(lambda: not showing()), True)

    def bus_pressed_entries(self, app, window):
        """Voice control and switch access press a menu entry over the bus; the call answers
        at once, also when the entry opens a modal window, which follows right after."""
        entries = {}
        for menu in descendants(window, "popup menu"):
            for i in range(menu.childCount):
                e = menu.getChildAtIndex(i)
                if e.getRoleName() == "menu item":
                    entries[e.name] = e
        # Every window a menu entry opens; a modal one last, since it stays open.
        opened = sorted((w for w in program_windows() if w["entry"]), key=lambda w: w["modal"])
        for name, title in ((w["entry"], w["title"]) for w in opened):
            entry = entries.get(name)
            if entry is None:
                self.expect("menu entry " + name, None, name)
                continue
            answer = press_timed(entry, 5)
            print("      %s: %s" % (name, "no answer in 5 s" if answer is None else "answered in %.3f s" % answer))
            self.expect("pressing " + name + " over the bus answers within a second",
                        answer is not None and answer < 1.0, True)
            self.expect("then the window " + repr(title) + " shows", window_named(app, title) is not None, True)

    def windows(self, app):
        want = {w["title"]: w["role"] for w in program_windows()}
        until(lambda: set(want) <= set(windows_of(app)), 10)
        got = windows_of(app)
        for title, role in want.items():
            self.expect("window " + repr(title) + " role", got.get(title), role)

        def images(title):
            w = window_named(app, title, 1)
            if w is None:
                return None
            showing = self.pyatspi.STATE_SHOWING
            return sorted(i.name for i in descendants(w, "image") if i.getState().contains(showing))

        self.expect("the logo", images("QN-Vesparo"), ["QN VAND ApS"])
        # A pictogram by its meaning, the reference page by what it shows; the About
        # window's program icon only decorates and is hidden.
        self.expect("pictures of the how-to window", images("Sådan gør du"),
                    ["Bemærk", "Spørgsmål", "Spørgsmål", "Svar", "Svar"])
        self.expect("pictures of the basis window", images("Grundlag"),
                    ["Bemærk", "Opslagsside: Udstrømning fra åbninger og huller"])
        self.expect("pictures of the About window", images("Om Vesparo"), [])
        about = window_named(app, "Om Vesparo", 1)
        labels = [l.name for l in descendants(about, "label")] if about else []
        self.expect("the About window's title with its version", "Vesparo® Version " + VERSION in labels, True)

    def status_bar(self, window):
        bars = descendants(window, "status bar")
        self.expect("status bars in the main window", len(bars), 1)
        if not bars:
            return
        panels = [bars[0].getChildAtIndex(i) for i in range(bars[0].childCount)]
        self.expect("status bar panels", len(panels), 6)
        self.expect("panel roles", [p.getRoleName() for p in panels], ["label"] * 6)
        # The clock turns over just after a new minute, on a coarse timer that may be up to half
        # a second late. So the bar shows the minute of a moment between a second before the
        # reading began and its end, however long the reading takes.
        just = datetime.datetime.now() - datetime.timedelta(seconds=1)
        texts = [p.name for p in panels]
        now = datetime.datetime.now()

        def as_now(text, fmt):
            """Just after a new minute (or day) began the bar may still show the one
            before; that counts as showing now."""
            return now.strftime(fmt) if text == just.strftime(fmt) else text

        self.expect("panel 1", texts[0:1], ["Skærmopløsningn: "])
        self.expect("panel 2, the resolution", texts[1:2], ["1024 * 768"])
        self.expect("panel 3", texts[2:3], ["Dato: "])
        date = texts[3] if len(texts) > 3 else None
        self.expect("panel 4, today's date", as_now(date, "%d.%m.%Y"), now.strftime("%d.%m.%Y"))
        self.expect("panel 5", texts[4:5], ["Tid: "])
        clock = texts[5] if len(texts) > 5 else None
        self.expect("panel 6, the time", as_now(clock, "%H.%M"), now.strftime("%H.%M"))

    def link_actions(self, window):
        links = {l.name: l for l in descendants(window, "link")}
        self.expect("links", sorted(links), ["https://www.example.com", "info@example.com"])
        for name, url in (("info@example.com", "mailto:info@example.com"),
                          ("https://www.example.com", "https://www.example.com")):
            link = links.get(name)
            if link is None:
                continue
            self.expect("link " + name + " takes focus", link.getState().contains(self.pyatspi.STATE_FOCUSABLE), True)
            self.expect("link " + name + " describes its address", link.description, url)
            action = link.queryAction()
            self.expect("link " + name + " actions", action.nActions, 1)
            before = self.opened_lines()
            action.doAction(0)
            until(lambda: len(self.opened_lines()) > len(before))
            self.expect("link " + name + " opens", self.opened_lines()[len(before):], [url])


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    run_in_own_session(SESSION_MARK, skip)
    check_tools()
    import pyatspi

    exe = os.path.abspath(sys.argv[1])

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
    checks = Checks(pyatspi, program, opened)
    try:
        if not program.reply(lambda o: o.get("haendelse") == "foerste billede", timeout=20):
            print("FAIL  the main window did not show")
            return 1
        app = find_application(pyatspi, os.path.basename(exe))
        main_window = window_named(app, "QN-Vesparo") if app else None
        if main_window is None:
            print("FAIL  the program is not on the accessibility bus")
            return 1

        checks.text_boxes(main_window)
        checks.scroll_bars(main_window)
        checks.links_by_keyboard(main_window)
        checks.f10(main_window)
        checks.status_bar(main_window)
        checks.link_actions(main_window)
        # The About window last: it is modal.
        checks.bus_pressed_entries(app, main_window)
        checks.windows(app)
    finally:
        program.stop()
        x.stop()

    if checks.failures:
        print("%d check(s) failed: %s" % (len(checks.failures), ", ".join(checks.failures)))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
