"""The screen picker of the built program on a real X server with two monitors, the
primary on the right, driven with real pointer and key events, at every scale Qt
offers: the colour taken is the exact device pixel under the pointer.

usage: pick_test.py PROGRAM [unittest options]
"""

import sys
import unittest

from Xlib import X

from xharness import Session, XServer

PROGRAM = sys.argv.pop(1)

# The primary monitor first; the other stands left of it.
MONITORS = [("R", 800, 0, 1000, 700), ("L", 0, 0, 800, 600)]

# Patches of known colours, in the server's pixels: (x, y, width, height, colour).
# Three single pixels side by side on the right-hand monitor, one on the left-hand
# one in a ring of another colour, and a larger patch.
PATCHES = [
    (1290, 322, 24, 24, 0xFEFEFE),
    (1301, 333, 1, 1, 0x102030),
    (1302, 333, 1, 1, 0x405060),
    (1303, 333, 1, 1, 0x708090),
    (399, 275, 5, 5, 0x0A0B0C),
    (401, 277, 1, 1, 0xA0B0C0),
    (100, 450, 60, 60, 0x336699),
]

SCALES = [
    {},
    {"QT_SCALE_FACTOR": "1.25"},
    {"QT_SCALE_FACTOR": "1.5"},
    {"QT_SCALE_FACTOR": "2"},
    {"QT_SCREEN_SCALE_FACTORS": "R=2;L=1"},
    {"QT_SCREEN_SCALE_FACTORS": "R=1.25;L=1.5"},
]


def css(text, background):
    return f"color: #{text:06X}; background-color: #{background:06X};"


class ScreenPicker(unittest.TestCase):
    def run_scale(self, scale):
        with XServer(1800, 700, monitors=MONITORS) as server:
            session = Session(server)
            program = session.launch([PROGRAM], {"QT_QPA_PLATFORM": "xcb", **scale})
            try:
                form = session.wait_for_window("Form1")
                depth = session.display.screen().root_depth
                for x, y, width, height, colour in PATCHES:
                    patch = session.root.create_window(
                        x, y, width, height, 0, depth, background_pixel=colour,
                        override_redirect=True)
                    patch.map()
                session.display.sync()
                self.check_picks(session, form)
            finally:
                program.kill()
                program.wait()
                session.close()

    def pick(self, session, form, letter, *actions):
        """Opens the picker by its keys and acts in it: ("move", x, y), ("click",),
        or key names; then waits for it to go."""
        session.focus(form)
        session.press("Control_L", "Shift_L", letter)
        title = "画面から背景色を取る" if letter == "b" else "画面から文字色を取る"
        overlays = session.wait_for_windows(title, len(MONITORS))
        for action in actions:
            if action[0] == "move":
                session.move(*action[1:])
            elif action[0] == "click":
                session.click(session.root, *action[1:])
            else:
                session.press(*action)
        session.wait_for_unmap(overlays)

    def copied(self, session, form, expected):
        session.focus(form)
        session.press("Control_L", "Shift_L", "c")
        return session.wait_for_clipboard(expected)

    def check_picks(self, session, form):
        # A click on one device pixel of the primary monitor.
        self.pick(session, form, "b", ("click", 1301, 333))
        self.assertEqual(self.copied(session, form, css(0, 0x102030)), css(0, 0x102030))
        # The text colour by the keys: the pointer on one pixel, Right to the next, Enter.
        self.pick(session, form, "t", ("move", 1301, 333), ("Right",), ("Return",))
        self.assertEqual(self.copied(session, form, css(0x405060, 0x102030)),
                         css(0x405060, 0x102030))
        # On the monitor left of the primary: Left and Up back to the pixel, Space.
        self.pick(session, form, "b", ("move", 402, 278), ("Left",), ("Up",), ("space",))
        self.assertEqual(self.copied(session, form, css(0x405060, 0xA0B0C0)),
                         css(0x405060, 0xA0B0C0))
        # Esc changes nothing, nor does the right button.
        self.pick(session, form, "b", ("move", 120, 470), ("Escape",))
        self.pick(session, form, "t", ("move", 120, 470), ("click", 120, 470, 3))
        self.assertEqual(self.copied(session, form, css(0x405060, 0xA0B0C0)),
                         css(0x405060, 0xA0B0C0))
        # A pick is one step to undo.
        session.focus(form)
        session.press("Control_L", "Shift_L", "m")
        self.assertEqual(self.copied(session, form, css(0x405060, 0x102030)),
                         css(0x405060, 0x102030))

    def test_every_scale(self):
        for scale in SCALES:
            with self.subTest(**scale):
                self.run_scale(scale)


if __name__ == "__main__":
    unittest.main()
