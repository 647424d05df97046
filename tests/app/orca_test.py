"""What Orca, the GNOME screen reader, speaks of Tintbox: the real Orca, with
speech-dispatcher and its dummy output module, on the accessibility bus of a
private session bus, on a private Xvfb, driven by real keys through XTEST. What
Orca would say is read from its debug log's SPEECH OUTPUT lines, through a pipe
that Orca writes line by line.

Orca will not start beside another Orca of the same user and --replace would
end that one; the test runs in a PID namespace of its own, where no other Orca
is.

usage: orca_test.py PROGRAM [unittest options]
"""

import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from xharness import Session, XServer, stop  # noqa: E402

PROGRAM = os.path.abspath(sys.argv.pop(1))
HERE = os.path.dirname(os.path.abspath(__file__))


def run_in_a_namespace_on_a_private_bus():
    if os.environ.get("TINTBOX_ORCA_TEST_INSIDE"):
        return
    command = ["dbus-run-session", f"--config-file={HERE}/bus/session.conf", "--",
               sys.executable, os.path.abspath(__file__), PROGRAM] + sys.argv[1:]
    namespace = ["unshare", "--pid", "--fork", "--mount-proc"]
    if os.geteuid() != 0:
        namespace.insert(1, "--map-root-user")
    env = dict(os.environ, TINTBOX_ORCA_TEST_INSIDE="1")
    os.execvpe(namespace[0], namespace + command, env)


# Orca's debug file, opened line-buffered: Orca opens it with Python's own
# block buffering, which would hold its lines back from the pipe.
LAUNCHER = """
import builtins, runpy, sys
debug_file = sys.argv[sys.argv.index("--debug-file") + 1]
real_open = builtins.open
def open_line_buffered(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode:
        return real_open(file, mode, buffering=1)
    return real_open(file, mode, *args, **kwargs)
builtins.open = open_line_buffered
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

# speech-dispatcher speaking through its dummy module into ALSA's null device.
SPEECHD_CONF = """AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
"""

# A point inside the sample box, in the window's pixels.
SAMPLE = (200, 300)
SAMPLE_ELSEWHERE = (320, 260)

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")


class Orca:
    """speech-dispatcher and Orca, and what Orca has said."""

    def __init__(self, server, home):
        self.env = dict(os.environ, DISPLAY=server.name, HOME=home,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local/share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
                        GSETTINGS_BACKEND="memory",
                        SPEECHD_ADDRESS="unix_socket:" + os.path.join(home, "speechd.sock"))
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        with open(os.path.join(home, "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        self.speechd = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--config-dir", home,
             "--communication-method", "unix_socket",
             "--socket-path", os.path.join(home, "speechd.sock"), "--timeout", "0",
             "--module-dir", "/usr/lib/speech-dispatcher-modules"],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        log = os.path.join(home, "orca-debug")
        os.mkfifo(log)
        # Opened before Orca opens it for writing, so that Orca never blocks; and
        # held open for writing here too, so that the pipe never reads as ended.
        self.log = os.open(log, os.O_RDONLY | os.O_NONBLOCK)
        self.writer = os.open(log, os.O_WRONLY)
        self.pending = b""
        self.said = []
        self.orca = subprocess.Popen(
            [sys.executable, "-c", LAUNCHER, "--user-prefs", os.path.join(home, "orca"),
             "--debug-file", log],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait_for("Screen reader on.", timeout=60)

    def _read(self, deadline):
        """Takes in what Orca has written, waiting for it until the deadline."""
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            return False
        ready, _, _ = select.select([self.log], [], [], remaining)
        if not ready:
            return False
        self.pending += os.read(self.log, 65536)
        *lines, self.pending = self.pending.split(b"\n")
        for line in lines:
            found = SPOKEN.search(line.decode("utf-8", "replace"))
            if found:
                self.said.append(found.group(1))
        return True

    def wait_for(self, words, timeout=30.0):
        """Waits until Orca has said something holding words; what it said since the
        last wait."""
        deadline = time.monotonic() + timeout
        start = getattr(self, "_heard", 0)
        while not any(words in said for said in self.said[start:]):
            if self.orca.poll() is not None:
                raise RuntimeError("Orca exited")
            if not self._read(deadline):
                raise AssertionError(f"Orca did not say {words!r}; it said "
                                     f"{self.said[start:]}")
        self._heard = len(self.said)
        return self.said[start:]

    def close(self):
        for process in (self.orca, self.speechd):
            stop(process)
        os.close(self.writer)
        os.close(self.log)


class WhatOrcaSays(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.mkdtemp(prefix="tintbox-orca-")
        cls.server = XServer(800, 600).__enter__()
        cls.orca = Orca(cls.server, cls.home)

    @classmethod
    def tearDownClass(cls):
        cls.orca.close()
        cls.server.__exit__(None, None, None)
        shutil.rmtree(cls.home, ignore_errors=True)

    def setUp(self):
        self.session = Session(self.server)
        env = dict(self.orca.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.program = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.addCleanup(self.session.close)
        self.addCleanup(lambda: (self.program.kill(), self.program.wait()))
        self.window = self.session.wait_for_window("Form1")
        # Focused only once the program has joined the accessibility bus: a
        # focus before then reaches no screen reader, and Orca would wait for
        # the next one.
        self.wait_until_joined()
        self.session.focus(self.window)
        self.orca.wait_for("背景 赤")

    def wait_until(self, condition, timeout=30.0):
        """Whether condition came to hold, asked again as the bus's events come
        and at least every tenth of a second."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if condition():
                return True
            GLib.timeout_add(100, lambda: False)
            GLib.MainContext.default().iteration(True)
        return False

    def program_app(self):
        """The program's application on the accessibility bus, or None."""
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == self.program.pid:
                return app
        return None

    def wait_until_joined(self):
        if not self.wait_until(lambda: self.program_app() is not None):
            self.fail("the program never joined the accessibility bus")

    def wait_until_text(self, name, text):
        """Waits until the program's field called name holds text, as it tells the
        accessibility bus: the program has then handled the keys that typed it."""
        if not self.wait_until(lambda: self.field_text(name) == text):
            self.fail(f"{name} holds {self.field_text(name)!r}, not {text!r}")

    def field_text(self, name):
        app = self.program_app()
        found = app and self.find(app, name)
        return Atspi.Text.get_text(found, 0, -1) if found else None

    def find(self, node, name):
        if node.get_name() == name and node.get_role() == Atspi.Role.TEXT:
            return node
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            found = child and self.find(child, name)
            if found:
                return found
        return None

    def keys(self, *strokes):
        for stroke in strokes:
            self.session.press(*stroke.split("+"))

    def test_a_step_across_aa_is_heard_where_the_focus_stays(self):
        self.keys("Tab", "Tab", "Tab")
        self.orca.wait_for("文字 赤")
        # Black text to red on white: 3.99:1, AA lost; and back.
        self.keys("End")
        self.orca.wait_for("AA 不合格、AAA 不合格")
        self.keys("Home")
        self.orca.wait_for("AA 合格、AAA 合格")

    def test_the_verdict_panel_is_read_as_it_opens_and_as_it_crosses(self):
        self.keys("Control_L+Shift_L+r")
        self.orca.wait_for("21.00:1")
        self.keys("Tab", "Tab", "Tab")
        self.orca.wait_for("文字 赤")
        self.keys("End")
        said = self.orca.wait_for("3.99:1")
        self.assertTrue(any("AA 不合格" in line for line in said), said)

    def test_the_ratio_is_read_on_request_where_the_focus_stays(self):
        self.keys("Tab", "Tab", "Tab")
        self.orca.wait_for("文字 赤")
        self.keys("End")
        self.orca.wait_for("AA 不合格、AAA 不合格")
        # Ctrl+Shift+L: the verdict line, ratio first, and nothing of a move.
        self.keys("Control_L+Shift_L+l")
        said = self.orca.wait_for("コントラスト比 3.99:1")
        self.assertTrue(any("AA 不合格" in line for line in said), said)
        self.keys("Home")
        self.orca.wait_for("AA 合格、AAA 合格")

    def test_the_menu_is_heard_as_it_opens_without_its_keys_in_the_names(self):
        self.keys(*["Tab"] * 6)
        self.orca.wait_for("文字はこんな色です")
        # Shift+F10 opens the sample's menu on its first item that can be
        # chosen: Tab chose the whole text, so Cut.
        self.keys("Shift_L+F10")
        said = self.orca.wait_for("切り取り(T)")
        self.keys("Down")
        said += self.orca.wait_for("コピー(C)")
        # Names without the keys after a tab; and the window is a frame.
        self.assertFalse([line for line in said if "\t" in line or "Ctrl" in line], said)
        self.assertIn("Form1 frame.", said)
        # Down to the first submenu's line, which is told to open one.
        for _ in range(8):
            if any("色をコピー" in line for line in said):
                break
            self.keys("Down")
            said += self.orca.wait_for("")
        said += self.orca.wait_for("サブメニュー、右矢印キーで開きます")
        self.assertLess(said.index(next(line for line in said if "色をコピー" in line)),
                        said.index(next(line for line in said if "サブメニュー" in line)), said)
        self.keys("Escape")

    def line_after(self, heading):
        """What Orca says next after heading, as it presents a field by its name and
        role, then its line; and all it said."""
        said = self.orca.wait_for(heading)
        at = next(i for i, line in enumerate(said) if heading in line)
        while at + 1 >= len(said):
            said += self.orca.wait_for("")
        return said[at + 1], said

    def test_a_text_field_is_heard_to_its_last_character(self):
        # Orca speaks a field's line as the runs of its text attributes: Qt
        # 6.4 gave runs of no characters, and the last one went unheard. The
        # box is reached by a click, one move of the focus that Orca keeps up
        # with on a busy machine, and it chooses nothing.
        self.session.click(self.window, *SAMPLE)
        self.orca.wait_for("文字見本 text.")
        self.keys("Control_L+a", *"abc")
        self.wait_until_text("文字見本", "abc")
        self.keys("Tab")
        self.orca.wait_for("背景 赤")
        # Back by a click well away from the first: on a quick machine two
        # clicks on one spot come within the double-click time, and a double
        # click chooses the word.
        self.session.click(self.window, *SAMPLE_ELSEWHERE)
        line, said = self.line_after("文字見本 text.")
        self.assertRegex(line, r"^abc\.$", said)
        # 色を入力 opens on its first field, the background's colour.
        self.keys("Control_L+Shift_L+e")
        (dialog,) = self.session.wait_for_windows("色を入力", 1)
        self.session.focus(dialog)
        line, said = self.line_after("背景(B): text.")
        self.assertRegex(line, r"^#FFFFFF( selected)?\.$", said)
        self.keys("Escape")

    def test_the_views_window_reads_its_severity_and_the_view_under_the_focus(self):
        self.keys("Control_L+Shift_L+v")
        (views,) = self.session.wait_for_windows("見え方", 1)
        self.session.focus(views)
        # The value as the window shows it, not its hundredths.
        said = self.orca.wait_for("slider 0.60")
        self.keys("Right")
        said += self.orca.wait_for("0.65")
        self.assertFalse([line for line in said if re.search(r"\b6[05]\b", line)
                          and "0.6" not in line], said)
        self.keys("Tab")
        self.orca.wait_for("1型（P型）2色覚: コントラスト比")
        self.keys("Tab")
        self.orca.wait_for("2型（D型）2色覚: コントラスト比")

    def test_the_palette_grid_reads_each_cell_by_its_line(self):
        self.keys("Control_L+Shift_L+p")
        (palette,) = self.session.wait_for_windows("組み合わせ表", 1)
        self.session.focus(palette)
        self.orca.wait_for("色")
        # Two colours typed into the field, then Tab past its buttons, notes
        # and lists to the grid, which is heard as a table.
        self.keys(*"000000", "Return", *"ffffff")
        self.keys(*["Tab"] * 7)
        self.orca.wait_for("table with 2 rows 2 columns")
        self.keys("Right")
        self.orca.wait_for("文字 #000000、背景 #FFFFFF: コントラスト比 21.00:1　AAA")
        self.keys("Down")
        self.orca.wait_for("文字 #FFFFFF、背景 #FFFFFF: 同じ色")


if __name__ == "__main__":
    run_in_a_namespace_on_a_private_bus()
    unittest.main()
