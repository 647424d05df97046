"""Japanese typed into Tintbox through real input methods: IBus with Mozc, and
Fcitx 5 with Mozc, each on a private session bus and a private Xvfb, with real
keys through XTEST. Mozc's server will not run as root, so as root the test
runs itself as nobody, in a home of its own.

usage: input_method_test.py PROGRAM [unittest options]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from Xlib import X
from Xlib.ext import damage

from xharness import Session, XServer, stop

PROGRAM = os.path.abspath(sys.argv.pop(1))
HERE = os.path.dirname(os.path.abspath(__file__))
NOBODY = 65534

# A point inside the sample box, and its first line, in the window's own pixels.
SAMPLE = (200, 300)
SAMPLE_LINE = (34, 218, 400, 18)
# Chosen text, in the Fusion style's palette.
SELECTION = (0x30, 0x8C, 0xC6)
# How far from the pre-edit a candidate window's left edge may stand: Mozc's
# own window under IBus sets its first column under the pre-edit's start,
# Fcitx's stands at the caret.
NEAR = 24


def run_unprivileged_on_a_private_bus():
    """Runs this script again, as nobody where we are root, on a private session bus:
    a bus accepts only its own user."""
    if os.environ.get("TINTBOX_IM_TEST_BUS"):
        return
    command = ["dbus-run-session", f"--config-file={HERE}/bus/session.conf", "--",
               sys.executable, os.path.abspath(__file__), PROGRAM] + sys.argv[1:]
    if os.geteuid() == 0:
        # nobody must reach this script, the bus's configuration and the program.
        for path in (os.path.abspath(__file__), PROGRAM):
            folder = os.path.dirname(path)
            while folder != "/":
                if not os.stat(folder).st_mode & 0o001:
                    print(f"skipped: nobody may not enter {folder}, where the test and the "
                          "program are; Mozc's server will not run as root")
                    sys.exit(77)
                folder = os.path.dirname(folder)
        command = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups",
                   "--"] + command
    env = dict(os.environ, TINTBOX_IM_TEST_BUS="1")
    # A working directory that nobody may enter.
    os.execvpe(command[0], command, dict(env, PWD="/"))


# Mozc starts in its Japanese mode, as users who type Japanese set it.
MOZC_FOR_IBUS = """engines {
  name : "mozc-jp"
  longname : "Mozc"
  layout : "default"
  layout_variant : ""
  layout_option : ""
  rank : 80
}
active_on_launch: True
"""

FCITX_PROFILE = """[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
"""


# Each new input context starts in Mozc, not in the plain keyboard.
FCITX_CONFIG = """[Behavior]
ActiveByDefault=True
"""


def pixels(window, x, y, width, height):
    """The colours in a rectangle of a window."""
    data = window.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data
    return {(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), 4)}


class InputMethod:
    """One input method's daemon with Mozc, for the length of a test class."""

    def __init__(self, name, server, home):
        self.name = name
        self.env = dict(os.environ, DISPLAY=server.name, HOME=home,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        XDG_DATA_HOME=os.path.join(home, ".local/share"),
                        XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
                        GSETTINGS_BACKEND="memory", QT_IM_MODULE=name,
                        QT_QPA_PLATFORM="xcb")
        for name_ in ("WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "GTK_IM_MODULE", "XMODIFIERS"):
            self.env.pop(name_, None)
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        if name == "ibus":
            self.write(".config/mozc/ibus_config.textproto", MOZC_FOR_IBUS)
            self.daemon = self.spawn(["ibus-daemon", "--panel=disable",
                                      "--emoji-extension=disable"])
            # The engine for every input context, once the daemon answers: setting
            # it says nothing, nor whether it took.
            def mozc_set():
                self.call(["ibus", "engine", "mozc-jp"])
                return (self.call(["ibus", "engine"]) or "").strip() == "mozc-jp"
            self.wait_for(mozc_set, "IBus with Mozc")
        else:
            self.write(".config/fcitx5/profile", FCITX_PROFILE)
            self.write(".config/fcitx5/config", FCITX_CONFIG)
            self.daemon = self.spawn(["fcitx5"])
            self.wait_for(lambda: self.call(["fcitx5-remote"]) is not None, "Fcitx 5")

    def write(self, relative, text):
        path = os.path.join(self.env["HOME"], relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as file:
            file.write(text)

    def spawn(self, command):
        return subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    def call(self, command):
        """What command printed, or None if it failed."""
        done = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=30)
        return done.stdout if done.returncode == 0 else None

    def wait_for(self, condition, what, timeout=60.0):
        deadline = time.monotonic() + timeout
        while not condition():
            if self.daemon.poll() is not None:
                raise RuntimeError(f"{what}: the daemon exited")
            if time.monotonic() > deadline:
                raise TimeoutError(f"{what}: not ready within {timeout} s")
            # Asked again after a tenth of a second: the daemon tells nothing else.
            time.sleep(0.1)

    def close(self):
        stop(self.daemon)


class Typing:
    """The cases, the same for each input method; the subclasses name it."""

    method = None

    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.mkdtemp(prefix="tintbox-im-")
        cls.server = XServer(800, 600).__enter__()
        cls.im = InputMethod(cls.method, cls.server, cls.home)

    @classmethod
    def tearDownClass(cls):
        cls.im.close()
        cls.server.__exit__(None, None, None)
        shutil.rmtree(cls.home, ignore_errors=True)

    def setUp(self):
        self.session = Session(self.server)
        self.program = subprocess.Popen([PROGRAM], env=self.im.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.addCleanup(self.session.close)
        self.addCleanup(lambda: (self.program.kill(), self.program.wait()))
        self.window = self.session.wait_for_window("Form1")
        self.session.focus(self.window)
        self.session.click(self.window, *SAMPLE)
        self.wait_until_mozc_types()

    # The test's X server has no window manager: the test gives the focus to
    # each window as one would.

    def type(self, *strokes):
        """Each stroke a key, or keys held together joined by +."""
        for stroke in strokes:
            self.session.press(*stroke.split("+"))

    def to_the_end(self):
        """End, once the text chosen for the last copy is no longer chosen, as a user
        sees it. Composing over a choice would replace it; and an input method
        hands back a key it leaves alone (End) later than it shows a pre-edit of
        the next, so End must have taken effect before the next key is struck."""
        self.type("End")
        line = (SAMPLE_LINE[0], SAMPLE_LINE[1], SAMPLE_LINE[2], SAMPLE_LINE[3])
        self.assertTrue(self.session.wait_until(
            lambda: SELECTION not in self.pixels(*line)), "the text stays chosen")

    def pixels(self, x, y, width, height):
        return pixels(self.window, x, y, width, height)

    def open_dialog(self):
        """色を入力 by its key, once it shows its first field's text chosen, as a user
        sees that typing goes there: the field has the focus and the dialog is
        active only then."""
        self.session.watch_drawing()
        self.type("Control_L+Shift_L+e")
        dialog, _ = self.session.drawn_in("色を入力")
        self.session.focus(dialog)
        form1_damage = self.session.damage
        self.session.damage = dialog.damage_create(damage.DamageReportNonEmpty)
        try:
            geometry = dialog.get_geometry()
            self.assertTrue(self.session.wait_until(
                lambda: SELECTION in pixels(dialog, 0, 0, geometry.width, geometry.height)),
                "色を入力 shows no chosen text")
        finally:
            self.session.display.damage_destroy(self.session.damage)
            self.session.damage = form1_damage
        return dialog

    def sample_text(self, timeout=30.0):
        """The sample's text, as the box copies it when all of it is chosen: the keys
        go through the input method after those typed before them. On a busy
        machine an input method may let keys struck as the focus comes back go
        by; the copy is asked again, as a user would, until one comes."""
        deadline = time.monotonic() + timeout
        while True:
            self.session.set_clipboard("not copied")
            self.type("Control_L+a", "Control_L+c")
            text = self.session.text_copied_after_ours(timeout=2.0)
            if text is not None or time.monotonic() > deadline:
                return text

    def wait_for_sample(self, expected, timeout=30.0):
        """The sample's text once it is expected, or the last text copied."""
        deadline = time.monotonic() + timeout
        text = self.sample_text()
        while text != expected and time.monotonic() < deadline:
            text = self.sample_text()
        return text

    def ink(self):
        """The leftmost and rightmost columns, in the window's pixels, where the
        sample's line holds text drawn dark on its light field, or None."""
        x, y, width, height = SAMPLE_LINE
        data = self.window.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data
        columns = [column for column in range(width)
                   if any(max(data[(row * width + column) * 4:][:3]) < 128
                          for row in range(height))]
        return (x + columns[0], x + columns[-1]) if columns else None

    def candidates(self):
        """The left edges, in the window's pixels, of other programs' windows whose top
        meets the sample line's foot, as an input method's candidate window does."""
        foot = SAMPLE_LINE[1] + SAMPLE_LINE[3]
        origin = self.session.root.translate_coords(self.window, 0, 0)
        lefts = []
        for child in self.session.root.query_tree().children:
            try:
                if child.id == self.window.id or \
                        child.get_attributes().map_state != X.IsViewable:
                    continue
                at = self.session.root.translate_coords(child, 0, 0)
            except Exception:  # gone meanwhile
                continue
            if abs(at.y - origin.y - foot) <= 8:
                lefts.append(at.x - origin.x)
        return lefts

    def wait_until_mozc_types(self, timeout=60.0):
        """Types あ over the sample until Mozc, which starts its server on first use,
        composes it: the keys before reach the box as they are."""
        deadline = time.monotonic() + timeout
        while self.sample_text() != "あ":
            if time.monotonic() > deadline:
                raise TimeoutError("Mozc did not compose within a minute")
            self.type("Control_L+a", "a", "Return")

    def test_a_conversion_commits_japanese(self):
        self.type("Control_L+a", *"nihongo", "space", "Return")
        self.assertEqual(self.wait_for_sample("日本語"), "日本語")

    def compose_until_candidates_show(self, timeout=60.0):
        """Composes and commits in the sample until the input method shows its
        candidates: Mozc under IBus starts its candidate window on first use."""
        deadline = time.monotonic() + timeout
        while True:
            self.type(*"nihongo")
            shown = self.session.wait_until(self.candidates, timeout=5)
            self.type("Return")
            if shown:
                return
            if time.monotonic() > deadline:
                raise TimeoutError("no candidates shown within a minute")

    def test_the_candidates_stand_by_the_preedit(self):
        self.compose_until_candidates_show()
        for over_a_selection in (False, True):
            with self.subTest(over_a_selection=over_a_selection):
                # A text far longer than the pre-edit: typed over in whole, its
                # far end stands far from the pre-edit.
                self.type("Control_L+a", *"abcdefghabcdefgh", "Return")
                self.sample_text()
                self.to_the_end()
                first, old_end = self.ink()
                if over_a_selection:
                    self.type("Control_L+a")
                    self.assertTrue(self.session.wait_until(
                        lambda: SELECTION in self.pixels(*SAMPLE_LINE)), "the text is not chosen")
                    # The pre-edit takes the old text's place.
                    start, drawn = first, lambda end: end < old_end - NEAR
                else:
                    start, drawn = old_end, lambda end: end > old_end + NEAR
                self.type(*"nihongo")

                def by_the_preedit():
                    ink = self.ink()
                    return ink is not None and drawn(ink[1]) and any(
                        start - NEAR <= left <= ink[1] + NEAR for left in self.candidates())
                self.assertTrue(self.session.wait_until(by_the_preedit),
                                f"the pre-edit from {start}, the line's ink {self.ink()}, the "
                                f"candidates at {self.candidates()}")
                self.type("Return")

    def test_a_cancelled_preedit_is_never_committed(self):
        cases = [
            ("Escape, then Tab", [*"kanji", "Escape", "Tab", "Shift_L+Tab"]),
            ("each character deleted, then Tab", ["a", "b", "BackSpace", "BackSpace", "Tab",
                                                   "Shift_L+Tab"]),
        ]
        for name, strokes in cases:
            with self.subTest(name):
                self.type("Control_L+a", *"nihongo", "space", "Return")
                self.assertEqual(self.wait_for_sample("日本語"), "日本語")
                self.to_the_end()
                self.type(*strokes)
                self.assertEqual(self.sample_text(), "日本語")

    def test_a_cancelled_preedit_stays_out_when_the_dialog_opens(self):
        self.type("Control_L+a", *"nihongo", "space", "Return")
        self.assertEqual(self.wait_for_sample("日本語"), "日本語")
        self.to_the_end()
        self.type(*"kanji", "Escape")
        dialog = self.open_dialog()
        self.type("Escape")
        self.session.wait_for_unmap([dialog])
        self.session.focus(self.window)
        self.session.click(self.window, *SAMPLE)
        # Keys struck while the window takes the focus back may copy nothing: the
        # copy is asked again until it comes.
        self.assertEqual(self.wait_for_sample("日本語"), "日本語")

    def test_the_dialog_reads_what_mozc_types_in_full_width(self):
        dialog = self.open_dialog()
        # ９９００００ in Mozc's Japanese mode, a bare hex colour in full-width
        # digits: Enter commits it, a second Enter presses OK.
        self.type(*"990000", "Return", "Return")
        self.session.wait_for_unmap([dialog])
        self.assertTrue(self.session.wait_until(
            lambda: self.session.pixel(self.window, *SAMPLE) == (0x99, 0x00, 0x00)),
            "the sample's background is not #990000")


class IBusWithMozc(Typing, unittest.TestCase):
    method = "ibus"


class FcitxWithMozc(Typing, unittest.TestCase):
    method = "fcitx"


if __name__ == "__main__":
    run_unprivileged_on_a_private_bus()
    unittest.main()
