"""The built program on a real X server, driven with real input events."""

import sys
import unittest

from xharness import Session, XServer

PROGRAM = sys.argv.pop(1)

# Client-area points, in pixels at 96 dots per inch.
HSCROLL2_LEFT_ARROW = (64 + 6, 48 + 8)
SAMPLE_BOX_INSIDE = (32 + 400, 216 + 170)  # clear of the sample text and the border

# Qt's own options, and junk: none of them may change the window or stop it.
ARGUMENTS = [
    "-platform", "offscreen", "-style", "windows", "-stylesheet", "/nonexistent.qss",
    "-reverse", "-qwindowgeometry", "200x100+50+50", "-qwindowtitle", "Junk",
    "-qwindowicon", "/nonexistent.png", "-session", "x", "-widgetcount", "--help",
    "-platformpluginpath", "/tmp", "ä", "",
]


class EndToEnd(unittest.TestCase):
    def setUp(self):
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

    def start(self, *arguments):
        program = self.session.launch([PROGRAM, *arguments])
        self.programs.append(program)
        window = self.session.wait_for_window("Form1")
        # The first frame is drawn once the sample box shows its white base.
        self.assertTrue(self.session.wait_until(
            lambda: self.session.pixel(window, *SAMPLE_BOX_INSIDE) == (255, 255, 255)))
        return program, window

    def test_left_arrow_click_recolours_the_sample_background(self):
        program, window = self.start()
        self.session.click(window, *HSCROLL2_LEFT_ARROW)
        self.assertTrue(self.session.wait_until(
            lambda: self.session.pixel(window, *SAMPLE_BOX_INSIDE) == (255, 254, 255)),
            f"sample box shows {self.session.pixel(window, *SAMPLE_BOX_INSIDE)}")

    def test_closing_the_window_ends_the_program_with_status_zero(self):
        program, window = self.start()
        self.session.request_close(window)
        self.assertEqual(program.wait(timeout=30), 0)

    def test_arguments_leave_the_window_as_it_is(self):
        plain_program, plain_window = self.start()
        plain = self.session.image(plain_window)
        geometry = plain_window.get_geometry()
        plain_program.kill()
        plain_program.wait()

        _, window = self.start(*ARGUMENTS)
        self.assertEqual(window.get_geometry().width, geometry.width)
        self.assertEqual(window.get_geometry().height, geometry.height)
        self.assertTrue(self.session.image(window) == plain, "the window looks different")


if __name__ == "__main__":
    unittest.main()
