#!/usr/bin/python3
"""What a blind user hears: the Orca screen reader reads the running program headless
(orca_session.py), and the test checks what it says, step by step:

  start        the main window by its title, and the focused box by its caption and value
  Tab round    Tab until the focus is back in the first box: every scroll bar, box and link
               by its caption, each box's value once and exactly as the window shows it,
               each bar's value as its box shows it, each link's address
  scroll bar   Right on the diameter bar: one step, read as the box beside it shows it
  F10          the file menu opens on its first entry; Escape closes it and leaves its title
               chosen on the bar, and Escape again gives the focus back to the box that had it
  information  the how-to, basis and About windows, each opened from the Hjælp menu with the
  windows      arrow keys and Enter, and with its access key: the window by its title, every
               text it shows, About's "Vesparo®" and "Version <the build's version>", then the
               focused button; closing it gives the focus back to the main window

The texts and values expected are read from the program itself, through its test
automation (the windows' titles, the labels' texts, the boxes' and bars' values); the
captions of the controls and menu entries are the window's design.

Usage: test_orca_speech.py <vesparo executable> <version> [<transcript file> [<orca log>]]
Writes what Orca said, step by step, into the transcript (orca_transcript.txt in the
current folder by default). Exit status 0 passed, 1 failed, 77 skipped: Orca or a tool of
its session is missing outside CI (with CI set, a missing tool fails and names the
packages to install).
"""

import os
import re
import sys
import time

sys.dont_write_bytecode = True  # run from the source tree, which it leaves as it was
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from headless_session import run_in_own_session  # noqa: E402
from orca_session import OrcaSession, missing_packages  # noqa: E402

SKIP = 77
SESSION_MARK = "VESPARO_ORCA_SESSION"
MAIN_TITLE = "QN-Vesparo"

# The controls in the main window's tab order, from the first box (where the program starts
# and a round ends): the caption a control is read by, and what it shows. A bar is compared
# with the box beside it.
TAB_ROUND = [
    ("Angiv lækagehullets diameter i mm", "bar", "TextØ"),
    ("Angiv trykket i Bar", "bar", "TextBar"),
    ("Angiv kubikmeterpris i Kr.", "bar", "TextKrPerKubik"),
    ("Angiv trykket i Bar", "box", "TextBar"),
    ("Angiv lækagehullets diameter i mm", "box", "TextØ"),
    ("Kr./År", "box", "TextKrAr"),
    ("M3/År", "box", "TextMAr"),
    ("Kr./Døgn", "box", "TextKrD"),
    ("M3/Døgn", "box", "TextMD"),
    ("Kr./h", "box", "TextKrH"),
    ("M3/h", "box", "TextMH"),
    ("Kr./Min.", "box", "TextKrMin"),
    ("Liter/Min.", "box", "TextLMin"),
    ("Kr./Sek", "box", "TextKrSek"),
    ("Liter/Sek.", "box", "TextLSek"),
    ("Areal i mm2", "box", "TextAreal"),
    ("M3/Md.", "box", "TextMM"),
    ("Kr./Md.", "box", "TextKrMd"),
    ("info@example.com", "link", "mailto:info@example.com"),
    ("https://www.example.com", "link", "https://www.example.com"),
    ("Angiv kubikmeterpris i Kr.", "box", "TextKrPerKubik"),
]
FIRST_BOX = ("Angiv kubikmeterpris i Kr.", "TextKrPerKubik")
PRESSURE_BOX = ("Angiv trykket i Bar", "TextBar")

# The Filer menu's first entry and its shortcut.
FILE_MENU = [("Udskriv…", "Ctrl+P")]
# The Hjælp menu's entries in their order, the window each opens and its access key.
HELP_MENU = [("Sådan gør du", "frmSaadan", "s"), ("Grunddlag", "frmGrundlag", "g"), ("Om", "frmOm", "o")]


# A bar's reading ends in its value, as the box beside it writes it or as a number (5,1, 5.1,
# 5.0); Orca 48 and later add the value's share of the bar's range ("5 percent").
BAR_VALUE = re.compile(r"(\d+(?:[.,]\d+)?)(?: \d+ percent)?\.?$")
# The one step of a bar: its new value alone.
STEP = re.compile(r"\d+(?:[.,]\d+)?\.?")


def words(text):
    """A text as it reads: its lines and blanks run together into single blanks."""
    return " ".join(text.replace(" / ", " ").split())


def number(text):
    """A number as the window writes it (Danish: 1.095,5) or as Orca says it (1095.5)."""
    if "," in text:
        text = text.replace(".", "").replace(",", ".")
    return float(text)


class Test:
    def __init__(self, session, program, version):
        self.session = session
        self.program = program
        self.version = version
        self.steps = []
        self.failures = []

    # -- hearing ------------------------------------------------------------------------

    def press(self, title, keys, until=None, limit=10.0):
        """Presses the keys and returns what Orca says until `until` holds of it."""
        for k in keys:
            self.session.key(k)
        said = self.session.log.hear(until, limit)
        self.steps.append((title, said, time.monotonic()))
        return said

    def check(self, ok, what, said):
        if not ok:
            self.failures.append("%s\n    heard: %s" % (what, " | ".join(said) or "(nothing)"))

    @staticmethod
    def heard_box(caption, value):
        """Orca's reading of a box: its caption (with the box's role), then its value."""
        return lambda said: (any(s.startswith(caption + " ") for s in said) and
                             value + "." in said)

    # -- the steps ----------------------------------------------------------------------

    def start(self):
        caption, name = FIRST_BOX
        value = self.program.state()["felter"][name]
        said = self.session.log.hear(self.heard_box(caption, value), limit=30)
        self.steps.append(("start", said, time.monotonic()))
        self.check(said[:1] == [MAIN_TITLE + " frame."] or (said and said[0].startswith(MAIN_TITLE + " ")),
                   "the start: the main window is read first, by its title %r" % MAIN_TITLE, said)
        self.check(said.count(value + ".") == 1 and any(s.startswith(caption + " ") for s in said),
                   "the start: the first box %r is read with its value %r" % (caption, value), said)

    def tab_round(self):
        fields = self.program.state()["felter"]
        for n, (caption, kind, what) in enumerate(TAB_ROUND, 1):
            title = "Tab %d: %s (%s)" % (n, caption, kind)
            if kind == "box":
                said = self.press(title, ["Tab"], self.heard_box(caption, fields[what]))
                self.check(said.count(fields[what] + ".") == 1 and any(s.startswith(caption + " ") for s in said),
                           "%s: read by its caption, its value %r once" % (title, fields[what]), said)
            elif kind == "bar":
                said = self.press(title, ["Tab"], lambda u, c=caption: any(s.startswith(c + " ") and
                                                                           BAR_VALUE.search(s) for s in u))
                self.check_bar(title, caption, said, fields[what])
            else:
                said = self.press(title, ["Tab"], lambda u, c=caption, a=what: a + "." in u or a in u or
                                  (c + " link." in u and self.address_left_out(c, a, self.session.log.unread())))
                self.check(any(s.startswith(caption + " ") and "link" in s for s in said) and
                           (what in said or what + "." in said or
                            self.address_left_out(caption, what, self.session.log.last_text)),
                           "%s: the link read by its name %r and its address %r" % (title, caption, what), said)

    @staticmethod
    def address_left_out(name, address, log):
        """Whether Orca left the link's address (its description) out as too like its name,
        as Orca 48 and later do, and said so in its log: "Similarity between '<name>',
        '<address>': 0.82 (threshold: 0.7)"."""
        for score, threshold in re.findall(r"Similarity between %s, %s: ([\d.]+) \(threshold: ([\d.]+)\)" %
                                           (re.escape(repr(name)), re.escape(repr(address))), log):
            if float(score) >= float(threshold):
                return True
        return False

    def check_bar(self, title, caption, said, box):
        bars = [s for s in said if s.startswith(caption + " ")]
        value = BAR_VALUE.search(bars[-1]) if bars else None
        self.check(value is not None and number(value.group(1)) == number(box),
                   "%s: the bar read by its caption %r at the value its box shows, %s" % (title, caption, box), said)

    def scroll_bar_steps(self):
        for caption, box, tabs in (("Angiv lækagehullets diameter i mm", "TextØ", 1),):
            said = self.press("Tab to the bar %r" % caption, ["Tab"] * tabs,
                              lambda u, c=caption: any(s.startswith(c + " ") and BAR_VALUE.search(s) for s in u))
            self.check_bar("Tab to the bar", caption, said, self.program.state()["felter"][box])
            said = self.press("Right on the bar %r" % caption, ["Right"],
                              lambda u: any(STEP.fullmatch(s) for s in u))
            shown = self.program.state()["felter"][box]
            steps = [s for s in said if STEP.fullmatch(s)]
            self.check(len(steps) == 1 and number(steps[0].rstrip(".")) == number(shown),
                       "Right on the bar %r: one step, read as its box shows it, %s" % (caption, shown), said)

    def back_in(self, title, keys, box, window_title=None):
        """Presses the keys that close a menu or a window, and checks that the focus is back
        in the box (and, after a window, that the main window is read by its title)."""
        caption, name = box
        value = self.program.state()["felter"][name]
        said = self.press(title, keys, self.heard_box(caption, value))
        self.check(self.heard_box(caption, value)(said),
                   "%s: the focus is back in the box %r, read with its value %r" % (title, caption, value), said)
        if window_title:
            self.check(any(s == window_title or s.startswith(window_title + " ") for s in said),
                       "%s: the main window is read by its title %r" % (title, window_title), said)

    def menu_bar(self):
        # From the diameter bar past the two other bars.
        self.press("Tab three times, to the pressure box", ["Tab"] * 3,
                   self.heard_box(PRESSURE_BOX[0], self.program.state()["felter"][PRESSURE_BOX[1]]))
        entry, shortcut = FILE_MENU[0]
        said = self.press("F10", ["F10"], lambda u: bool(u))
        # Orca 48 and later read the entry's shortcut after it.
        self.check(said in ([entry + "."], [entry], [entry, shortcut + "."]),
                   "F10: the file menu opens on its first entry, %s (%s)" % (entry, shortcut), said)
        # Escape closes the menu and leaves its title chosen on the bar; Escape again gives
        # the focus back.
        said = self.press("Escape", ["Escape"], lambda u: bool(u))
        # Orca 48 and later add that the entry opens a menu.
        self.check(len(said) in (1, 2) and said[0].startswith("Filer ") and "menu" in said[0] and
                   said[1:] in ([], ["opens popup"]),
                   "Escape: the menu closes, its title Filer chosen on the bar", said)
        self.back_in("Escape", ["Escape"], PRESSURE_BOX)

    def information_window(self, how, keys, window, entry=None):
        """Opens an information window from the Hjælp menu and checks what is heard. With
        `entry`, the menu entry chosen by its access key."""
        said = self.press("%s: open" % how, keys, lambda u: len(u) >= 2 and any(s.endswith(" dialog") or " dialog " in s for s in u))
        # The state of the program once the window is open: its title and its texts.
        state = self.program.state()
        titles = {w["navn"]: w["titel"] for w in state["vinduer"]}
        title = titles.get(window)
        self.check(title is not None, "%s: the window %s opens" % (how, window), said)
        if title is None:
            return
        texts = {k.split("/", 1)[1]: v for k, v in state["etiketter"].items() if k.startswith(window + "/")}
        reading = [s for s in said if s.startswith(title + " ")]
        # The access key moves the menu's focus onto its entry as it opens the window; Orca 48
        # and later read that entry late, after the window, and then the window once more. The
        # one thing allowed between the two readings, the same twice, is the entry's name.
        late = (entry is not None and len(reading) == 2 and reading[0] == reading[1] and
                said[said.index(reading[0]) + 1:len(said) - said[::-1].index(reading[1]) - 1] == [entry + "."])
        self.check(len(reading) == 1 or late, "%s: the window is read once, by its title %r" % (how, title), said)
        heard = words(reading[0]) if reading else ""
        for label, text in sorted(texts.items()):
            self.check(words(text) in heard, "%s: the text of %s is heard: %r" % (how, label, words(text)), said)
        if window == "frmOm":
            # The program's name and version, as the build defines the version.
            for part in ("Vesparo®", "Version " + self.version):
                self.check(re.search(r"(^| )%s( |$)" % re.escape(part), heard) is not None,
                           "%s: %r is heard" % (how, part), said)
        self.check(bool(reading) and said.index(reading[0]) < len(said) - 1 and
                   re.search(r"button\.?$", said[-1]) is not None,
                   "%s: after the window, the focused button is read" % how, said)

    def information_windows(self):
        for n, (entry, window, letter) in enumerate(HELP_MENU):
            # By the arrow keys, each entry heard on the way, then Enter. The first entry is
            # reached by going down and back up, the last by Up from the first (the menu wraps).
            arrows = {0: ["Down", "Up"], 1: ["Down"], 2: ["Up"]}[n]
            for how, keys in (("%s by %s, Enter" % (entry, ", ".join(["Alt+H"] + arrows)), arrows + ["Return"]),
                              ("%s by Alt+H, %s" % (entry, letter.upper()), [letter])):
                said = self.press("%s: Alt+H" % how, ["alt+h"], lambda u: bool(u))
                self.check(said == [HELP_MENU[0][0] + "."], "%s: Alt+H opens the menu on its first entry" % how, said)
                at = 0
                for arrow in keys[:-1]:
                    at = (at + (1 if arrow == "Down" else -1)) % len(HELP_MENU)
                    said = self.press("%s: %s" % (how, arrow), [arrow], lambda u: bool(u))
                    self.check(said == [HELP_MENU[at][0] + "."], "%s: %s reads the entry %s" % (how, arrow, HELP_MENU[at][0]), said)
                self.information_window(how, keys[-1:], window, None if len(keys) > 1 else entry)
                # Closed as a user does: the button with the focus, or Escape in About.
                self.back_in("%s: close" % how, ["Escape" if window == "frmOm" else "space"], PRESSURE_BOX,
                             MAIN_TITLE)

    def leak_list(self):
        # Ctrl+T adds the leak as the bars stand; Ctrl+L opens the list on its table.
        kr_aar = self.program.state()["felter"]["TextKrAr"]

        def on_table(said):
            # Orca 43 reads the table's size as the focus comes to it; Orca 48 and later read
            # the current row, here the one leak's, with its year's cost.
            return any("table with 2 rows" in s for s in said) or kr_aar + "." in said

        self.press("Ctrl+T: add the leak to the list", ["ctrl+t"], limit=1.0)
        said = self.press("Ctrl+L: the leak list", ["ctrl+l"], on_table)
        self.check(any(s.startswith("Lækliste ") for s in said) and on_table(said),
                   "Ctrl+L: the list window is read by its title, then its table", said)
        # A round of Tab goes through the buttons that can be pressed (each read as a button)
        # and comes back to the table.
        for n in range(1, 10):
            said = self.press("Tab %d in the list" % n, ["Tab"], lambda u: bool(u))
            if on_table(said):
                break
            self.check(len(said) == 1 and said[0].endswith("button."),
                       "Tab %d in the list: a button is read by its caption" % n, said)
        self.check(on_table(said) and n > 3, "Tab: the round ends on the table", said)
        # Down to the totals row: its header, then its figures; the yearly cost is the one
        # leak's, as the main window shows it.
        said = self.press("Down: the totals row", ["Down"], lambda u: kr_aar + "." in u)
        self.check(said[:1] == ["I alt."] and kr_aar + "." in said,
                   "Down: the totals row is read as I alt, with the year's cost %s" % kr_aar, said)
        said = self.press("Up: the leak's row", ["Up"], lambda u: kr_aar + "." in u)
        self.check(said[:1] == ["1."] and kr_aar + "." in said,
                   "Up: the leak's row is read from its number, with its year's cost %s" % kr_aar, said)

    def run(self):
        self.start()
        self.tab_round()
        self.scroll_bar_steps()
        self.menu_bar()
        self.information_windows()
        self.leak_list()


def main():
    if len(sys.argv) not in (3, 4, 5):
        print(__doc__)
        return 2
    exe = os.path.abspath(sys.argv[1])
    version = sys.argv[2]
    transcript_path = os.path.abspath(sys.argv[3] if len(sys.argv) > 3 else "orca_transcript.txt")
    log_path = os.path.abspath(sys.argv[4] if len(sys.argv) > 4 else "orca_debug.log")

    missing = missing_packages()
    if missing:
        what = "Orca's session needs the packages: apt-get install --no-install-recommends " + " ".join(missing)
        if os.environ.get("CI"):
            print("FAIL: " + what)
            return 1
        print("SKIP: " + what)
        return SKIP
    run_in_own_session(SESSION_MARK, lambda reason: (print("SKIP: " + reason), sys.exit(SKIP)))

    began = time.monotonic()
    with OrcaSession(log_path) as session:
        program = session.start_program(exe, {"LANG": "da_DK.UTF-8", "LC_ALL": "da_DK.UTF-8",
                                              "QT_QPA_PLATFORM": "xcb",
                                              "XDG_CONFIG_HOME": os.path.join(session.work, "vesparo-config")})
        test = Test(session, program, version)
        try:
            test.run()
        finally:
            with open(transcript_path, "w", encoding="utf-8") as f:
                for title, said, when in test.steps:
                    f.write("== %s (%.1f s)\n" % (title, when - began))
                    for s in said:
                        f.write("  %s\n" % s)
    print("Orca's transcript: %s (%.1f s)" % (transcript_path, time.monotonic() - began))
    if test.failures:
        for failure in test.failures:
            print("FAIL: " + failure)
        return 1
    print("PASS: %d steps heard as expected" % len(test.steps))
    return 0


if __name__ == "__main__":
    sys.exit(main())
