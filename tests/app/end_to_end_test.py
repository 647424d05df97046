"""The built program on a real X server, driven with real input events.

usage: end_to_end_test.py [LAUNCHER...] LAYOUT_TABLE PROGRAM [-- unittest options]
LAYOUT_TABLE prints the window's layout table and PROGRAM is the program: both
run through the launcher, if any (wine-run and its prefix for Tintbox.exe).
"""

import os
import subprocess
import sys
import tempfile
import unittest

from xharness import Session, XServer

_split = sys.argv.index("--") if "--" in sys.argv else len(sys.argv)
*LAUNCHER, LAYOUT_TABLE, PROGRAM = sys.argv[1:_split]
COMMAND = [*LAUNCHER, PROGRAM]
del sys.argv[1:_split + 1]

CLIENT_SIZE = (485, 413)

# Every control's place in pixels, from the layout table the program is built from.
CONTROLS = [tuple(int(v) // 15 for v in line.split("\t")[2:6])
            for line in subprocess.run([*LAUNCHER, LAYOUT_TABLE], check=True, capture_output=True,
                                       text=True).stdout.splitlines() if line.strip()]
assert len(CONTROLS) == 30

# Client-area points, in pixels at 96 dots per inch.
HSCROLL2_LEFT_ARROW = (64 + 6, 48 + 8)
HSCROLL2_MIDDLE = (64 + 172, 48 + 8)
# The least height of the sample's menus, 色をコピー's three items included; a
# tooltip's line stands lower.
MENU_HEIGHT = 50
CAPTION_BACKGROUND = (8 + 8, 16 + 8)  # "背景", a label that does nothing when clicked
SAMPLE_BOX_INSIDE = (32 + 400, 216 + 170)  # clear of the sample text and the border
HSCROLL1 = (64, 24, 345, 17)  # focused at start; its thumb may blink
INSET = 2  # a control's border, at most

# Every option Qt reads from a command line, and junk: none of them may change
# the window, stop it, or make it load a file. The style sheet and the plugin
# folder are real, so loading either would show.
STYLE_SHEET = tempfile.NamedTemporaryFile("w", suffix=".qss", delete=False)
STYLE_SHEET.write("QWidget { background: red; color: yellow; font-size: 30px; }")
STYLE_SHEET.close()
PLUGIN_FOLDER = tempfile.mkdtemp()
ARGUMENTS = [
    "-platform", "offscreen", "-platformpluginpath", PLUGIN_FOLDER, "-platformtheme", "gtk3",
    "-plugin", "evdevmouse", "-qmljsdebugger=port:1234,block", "-qwindowgeometry", "200x100+50+50",
    "-qwindowicon", "/nonexistent.png", "-qwindowtitle", "Junk", "-reverse", "-session", "x",
    "-nograb", "-dograb", "-sync", "-display", ":99", "-name", "junk", "-title", "Junk",
    "-visual", "TrueColor", "-geometry", "10x10", "-style", "windows", "-style=windows",
    "-stylesheet", STYLE_SHEET.name, "-stylesheet=" + STYLE_SHEET.name, "-widgetcount",
    "-fn", "Serif", "-font", "Serif", "-bg", "red", "-background", "red", "-fg", "blue",
    "-foreground", "blue", "-btn", "green", "-button", "green", "-ncols", "8", "-cmap",
    "-im", "none", "-inputstyle", "root", "-testability", "-graphicssystem", "raster",
    "--help", "--version", "-h", "--", "ä", "", "x" * 10000, "\udcff",
]

# Under Wine, the prefix's desktop process bridges the Windows clipboard to
# the X server of the program that started the Wine session, and outlives it
# for a while: each test ends the session, so that its program starts one on
# the test's own server. The prefix is the test's alone.
WINE_PREFIX = LAUNCHER[1] if LAUNCHER and os.path.basename(LAUNCHER[0]) == "wine-run" else None
# The bridge empties the Windows clipboard as it starts, and a program's
# first copy may come before that on a busy machine: the session is started
# by wine_clipboard_ready, which holds it once the bridge is up.
CLIPBOARD_READY = os.environ.get("TINTBOX_WINE_CLIPBOARD_READY")
assert CLIPBOARD_READY or not WINE_PREFIX, "TINTBOX_WINE_CLIPBOARD_READY names no program"


def end_wine_session():
    if WINE_PREFIX:
        env = dict(os.environ, WINEPREFIX=WINE_PREFIX)
        for step in ("--kill", "--wait"):
            subprocess.run(["wineserver", step], env=env, check=False)


class EndToEnd(unittest.TestCase):
    def setUp(self):
        end_wine_session()
        self.server = XServer().__enter__()
        self.session = Session(self.server)
        self.programs = []

    def tearDown(self):
        for program in self.programs:
            if program.poll() is None:
                program.kill()
                program.wait()

        self.session.close()
        self.server.__exit__()
        end_wine_session()

    def start_wine_session(self):
        """A Wine session on the test's server whose clipboard reaches it, held
        until the test ends the session."""
        holder = self.session.launch([*LAUNCHER, CLIPBOARD_READY], stdout=subprocess.PIPE)
        self.programs.append(holder)
        with holder.stdout:
            self.assertEqual(holder.stdout.readline().strip(), b"ready")

    def start(self, *arguments):
        if WINE_PREFIX and not self.programs:
            self.start_wine_session()
        program = self.session.launch([*COMMAND, *arguments])
        self.programs.append(program)
        window = self.session.wait_for_window("Form1")
        # Where no window manager draws the frame, Wine draws it inside the
        # window: the client area sits above the bottom border, centred across.
        geometry = window.get_geometry()
        border = (geometry.width - CLIENT_SIZE[0]) // 2
        self.origin = (border, geometry.height - CLIENT_SIZE[1] - border)
        # The first frame is complete once the sample box shows its white
        # base and every control has drawn its text or arrows, inside its
        # border: a readout draws its border before its value.
        self.assertTrue(self.session.wait_until(lambda: self.fully_drawn(window)))
        return program, window

    def fully_drawn(self, window):
        if self.pixel(window, SAMPLE_BOX_INSIDE) != (255, 255, 255):
            return False
        for left, top, width, height in CONTROLS:
            x, y = self.at((left + INSET, top + INSET))
            data = window.get_image(x, y, width - 2 * INSET, height - 2 * INSET, 2,
                                    0xFFFFFFFF).data
            if not any(max(data[i:i + 3]) < 128 for i in range(0, len(data), 4)):
                return False
        return True

    def at(self, point):
        return (self.origin[0] + point[0], self.origin[1] + point[1])

    def pixel(self, window, point):
        return self.session.pixel(window, *self.at(point))

    def client_image(self, window):
        """The client area, row by row, with the focused scroll bar left out."""
        image = self.session.image(window)
        stride = window.get_geometry().width * 4
        x0, y0 = self.origin
        rows = []
        for y in range(CLIENT_SIZE[1]):
            row = bytearray(image[(y0 + y) * stride + x0 * 4:(y0 + y) * stride + (x0 + CLIENT_SIZE[0]) * 4])
            left, top, width, height = HSCROLL1
            if top <= y < top + height:
                row[left * 4:(left + width) * 4] = bytes(width * 4)
            rows.append(bytes(row))
        return rows

    def test_left_arrow_click_recolours_the_sample_background(self):
        program, window = self.start()
        self.session.click(window, *self.at(HSCROLL2_LEFT_ARROW))
        self.assertTrue(self.session.wait_until(lambda: self.pixel(window, SAMPLE_BOX_INSIDE) == (255, 254, 255)),
                        f"sample box shows {self.pixel(window, SAMPLE_BOX_INSIDE)}")

    def test_wheel_over_a_bar_steps_it_by_one_a_notch(self):
        program, window = self.start()
        # Away from the user (button 4) steps down, over HScroll2 though
        # HScroll1 has the focus.
        self.session.click(window, *self.at(HSCROLL2_MIDDLE), button=4)
        self.assertTrue(self.session.wait_until(lambda: self.pixel(window, SAMPLE_BOX_INSIDE) == (255, 254, 255)),
                        f"sample box shows {self.pixel(window, SAMPLE_BOX_INSIDE)}")

    def copy_css(self, window):
        """Ctrl+Shift+C as a user strikes it: the window picked first, by a click on a
        caption, which changes nothing but comes to the program before the keys."""
        self.session.focus(window)
        self.session.click(window, *self.at(CAPTION_BACKGROUND))
        self.session.press("Control_L", "Shift_L", "c")

    def test_ctrl_shift_c_copies_the_css_pair(self):
        program, window = self.start()
        self.copy_css(window)
        expected = "color: #000000; background-color: #FFFFFF;"
        self.assertEqual(self.session.wait_for_clipboard(expected), expected)

        self.session.click(window, *self.at(HSCROLL2_LEFT_ARROW))
        self.assertTrue(self.session.wait_until(lambda: self.pixel(window, SAMPLE_BOX_INSIDE) == (255, 254, 255)))
        self.copy_css(window)
        expected = "color: #000000; background-color: #FFFEFF;"
        self.assertEqual(self.session.wait_for_clipboard(expected), expected)

    def test_the_sample_menu_opens_from_the_keyboard_and_its_keys_choose(self):
        # Shift+F10 or the menu key in the sample box, then the keys of the
        # submenu 色をコピー and of its item CSS をコピー.
        for keys in (("Shift_L", "F10"), ("Menu",)):
            with self.subTest(keys=keys):
                program, window = self.start()
                # Into the sample box by the keyboard, the pointer resting on a
                # caption: over the box, the pointer would bring its tooltip, a
                # window as untitled as a menu, which Wine shows the moment a
                # click ends there.
                self.session.focus(window)
                self.session.click(window, *self.at(CAPTION_BACKGROUND))
                for _ in range(6):
                    self.session.press("Tab")
                # Each key once its menu shows: a key struck before is the box's.
                # Only windows mapped from here on count, and only of a menu's
                # height: no tooltip shown before, nor a tooltip's line.
                self.session.settle()
                self.session.press(*keys)
                self.assertTrue(self.session.wait_for_popup(min_height=MENU_HEIGHT))
                self.session.press("o")
                self.assertTrue(self.session.wait_for_popup(min_height=MENU_HEIGHT))
                self.session.press("s")
                expected = "color: #000000; background-color: #FFFFFF;"
                self.assertEqual(self.session.wait_for_clipboard(expected), expected,
                                 f"untitled windows shown: {self.session.popups()}")
                program.kill()
                program.wait()

    def test_colours_pasted_from_another_program(self):
        # Through the X clipboard, owned by this test as another program would
        # own it, and the sample menu's keys: 色を貼り付け (I), then the item.
        if LAUNCHER:
            # Wine imports another program's X clipboard in a process of its own, which
            # outlives each test's X server and then serves the next test's copies
            # badly; Tintbox.exe's pastes go through the Windows clipboard in
            # form1_win32_tests instead.
            self.skipTest("the X clipboard of another program, under Wine")
        program, window = self.start()
        self.session.focus(window)
        self.session.click(window, *self.at(SAMPLE_BOX_INSIDE))
        for text, item, colour in (
                ("oklch(62.8% 0.2577 29.23)", "b", (255, 0, 0)),
                ("＃００００ＦＦ", "b", (0, 0, 255)),
                ("color: #FFFFFF; background-color: #000080;", "p", (0, 0, 128)),
                ("background: #fff", "b", (255, 255, 255))):
            with self.subTest(text=text):
                self.session.set_clipboard(text)
                # The menu reads the clipboard as it opens: each key once its menu shows.
                self.session.press("Shift_L", "F10")
                self.assertTrue(self.session.wait_for_popup())
                self.session.press("i")
                self.assertTrue(self.session.wait_for_popup())
                self.session.press(item)
                self.assertTrue(
                    self.session.wait_until(lambda: self.pixel(window, SAMPLE_BOX_INSIDE) == colour),
                    f"sample box shows {self.pixel(window, SAMPLE_BOX_INSIDE)}")

    def test_closing_the_window_ends_the_program_with_status_zero(self):
        program, window = self.start()
        self.session.request_close(window)
        self.assertEqual(program.wait(timeout=30), 0)

    def test_arguments_leave_the_window_as_it_is(self):
        plain_program, plain_window = self.start()
        plain = self.client_image(plain_window)
        geometry = plain_window.get_geometry()
        plain_program.kill()
        plain_program.wait()

        _, window = self.start(*ARGUMENTS)
        self.assertEqual(window.get_geometry().width, geometry.width)
        self.assertEqual(window.get_geometry().height, geometry.height)
        # Compared once the window has drawn what it will: on a busy machine a
        # control may still be painting when the first frame is complete.
        self.session.wait_until(lambda: self.client_image(window) == plain, timeout=10)
        rows = [y for y, row in enumerate(self.client_image(window)) if row != plain[y]]
        self.assertEqual(rows, [], "the window looks different in these rows")


if __name__ == "__main__":
    unittest.main()
