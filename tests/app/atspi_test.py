"""What a screen reader on Linux is told: the built program on a real X server
with the accessibility bus of a private session bus, and an AT-SPI listener in
this process, as Orca listens. Run under dbus-run-session.

usage: atspi_test.py PROGRAM [unittest options]
"""

import os
import sys
import time
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from xharness import Session, XServer  # noqa: E402

PROGRAM = sys.argv.pop(1)

HSCROLL2_LEFT_ARROW = (64 + 6, 48 + 8)


class Listener:
    """Collects AT-SPI events with the texts their sources hold when they arrive."""

    def __init__(self, *kinds):
        self.heard = []
        self.listener = Atspi.EventListener.new(self._heard)
        for kind in kinds:
            self.listener.register(kind)

    def _heard(self, event):
        source = event.source
        try:
            text = Atspi.Text.get_text(source, 0, -1) if has_text(source) else ""
            self.heard.append((event.type, source.get_name(), source.get_description(), text))
        except GLib.Error:
            pass

    def wait_for(self, condition, timeout=30.0):
        deadline = time.monotonic() + timeout
        context = GLib.MainContext.default()
        while not condition(self.heard):
            if time.monotonic() > deadline:
                raise AssertionError(f"not heard within {timeout} s: {self.heard}")
            GLib.timeout_add(100, lambda: False)
            context.iteration(True)


def has_text(accessible):
    return "Text" in accessible.get_interfaces()


def find(accessible, predicate):
    if predicate(accessible):
        return accessible
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            found = find(child, predicate)
            if found is not None:
                return found
    return None


class ScreenReader(unittest.TestCase):
    def setUp(self):
        self.server = XServer().__enter__()
        self.session = Session(self.server)
        self.program = self.session.launch(
            [PROGRAM], {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_QPA_PLATFORM": "xcb"})
        self.window = self.session.wait_for_window("Form1")

    def tearDown(self):
        self.program.kill()
        self.program.wait()
        self.session.close()
        self.server.__exit__(None, None, None)

    def application(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_process_id() == self.program.pid:
                    return app
            GLib.MainContext.default().iteration(False)
        self.fail("the program never joined the accessibility bus")

    def test_each_step_is_told_and_a_crossed_verdict_on_the_focused_bar(self):
        app = self.application()
        listener = Listener("object:property-change:accessible-description",
                            "object:text-changed")
        self.session.focus(self.window)
        self.session.press("Control_L", "Shift_L", "r")
        listener.wait_for(lambda heard: find(app, lambda a: a.get_name() == "判定") is not None)
        listener.heard.clear()

        self.session.click(self.window, *HSCROLL2_LEFT_ARROW)
        description = "背景 #FFFEFF、文字 #000000、コントラスト比 20.87:1、AA 合格、AAA 合格"
        verdict = "コントラスト比 20.87:1　AA 合格　AAA 合格"
        listener.wait_for(lambda heard: any(
            kind == "object:property-change:accessible-description" and name == "文字見本"
            and text_description == description
            for kind, name, text_description, _ in heard))
        listener.wait_for(lambda heard: any(
            kind.startswith("object:text-changed") and text == verdict
            for kind, _, _, text in heard))

        # Text red to 255 by its End key: #FF0000 on #FFFEFF fails AA and the
        # focused bar, whose description is the verdicts, says so. The click
        # left the focus on HScroll2; two Tabs bring it to HScroll4.
        listener.heard.clear()
        for _ in range(2):
            self.session.press("Tab")
        self.session.press("End")
        listener.wait_for(lambda heard: any(
            kind == "object:property-change:accessible-description" and name == "文字 赤"
            and text_description == "AA 不合格、AAA 不合格"
            for kind, name, text_description, _ in heard))
        # Its step to 254 crosses nothing: the bar's description stays.
        listener.heard.clear()
        self.session.press("Left")
        listener.wait_for(lambda heard: any(name == "文字見本" for _, name, _, _ in heard))
        self.assertFalse([event for event in listener.heard if event[1] == "文字 赤"])

        panel = find(app, lambda a: a.get_name() == "判定")
        label = find(panel, lambda a: has_text(a)
                     and Atspi.Text.get_text(a, 0, -1).startswith("コントラスト比"))
        self.assertEqual(Atspi.Text.get_text(label, 0, -1),
                         "コントラスト比 4.00:1　AA 不合格　AAA 不合格")

    def test_views_window_slider_is_named_and_each_view_is_told(self):
        app = self.application()
        listener = Listener("object:property-change:accessible-description",
                            "object:property-change:accessible-name",
                            "object:state-changed:focused")
        self.session.focus(self.window)
        self.session.press("Control_L", "Shift_L", "v")
        # The window takes the focus for its slider, which says its name and value.
        listener.wait_for(lambda heard: any(
            kind == "object:state-changed:focused" and name == "3色覚の程度"
            for kind, name, _, _ in heard))
        slider = find(app, lambda a: a.get_name() == "3色覚の程度")
        self.assertEqual(slider.get_role(), Atspi.Role.SLIDER)
        self.assertEqual(slider.get_description(), "0.60")

        listener.heard.clear()
        self.session.press("Right")
        listener.wait_for(lambda heard: any(
            kind == "object:property-change:accessible-description" and name == "3色覚の程度"
            and description == "0.65" for kind, name, description, _ in heard))
        listener.wait_for(lambda heard: any(
            kind == "object:property-change:accessible-name"
            and name.startswith("2型（D型）3色覚 程度 0.65: コントラスト比 21.00:1")
            for kind, name, _, _ in heard))

    def test_screen_picker_says_what_it_takes_and_the_colour_under_the_loupe(self):
        app = self.application()
        listener = Listener("object:property-change:accessible-description",
                            "object:state-changed:focused")
        self.session.focus(self.window)
        self.session.press("Control_L", "Shift_L", "t")
        listener.wait_for(lambda heard: any(
            kind == "object:state-changed:focused" and name == "画面から文字色を取る"
            for kind, name, _, _ in heard))
        # The pointer on the sample's white field: one step right is still on
        # white, and the loupe says so with the ratio.
        listener.heard.clear()
        on_screen = self.session.root.translate_coords(self.window, 300, 350)
        self.session.move(on_screen.x, on_screen.y)
        self.session.press("Right")
        listener.wait_for(lambda heard: any(
            kind == "object:property-change:accessible-description"
            and name == "画面から文字色を取る"
            and description == "#FFFFFF\u3000背景色 #FFFFFF とのコントラスト比 1.00:1"
            for kind, name, description, _ in heard))
        self.session.press("Escape")


if __name__ == "__main__":
    unittest.main()
