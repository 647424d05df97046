"""The desktop portal's colour picker as Tintbox asks it on Wayland, against a portal
of this test's own on the private session bus of dbus-run-session, answering in
each way a portal may: its Response sent before its reply to the call, or late, at
a request path of its own as older portals do, refusing, cancelled, without
PickColor, with no colour, or no portal at all.

usage: portal_test.py PROBE [unittest options]
PROBE asks the portal as Tintbox does and prints what came of it on one line.
"""

import sys
import unittest

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

PROBE = sys.argv.pop(1)

NAME = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
SCREENSHOT = Gio.DBusNodeInfo.new_for_xml("""
<node>
  <interface name="org.freedesktop.portal.Screenshot">
    <method name="PickColor">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
    <property name="version" type="u" access="read"/>
  </interface>
</node>""").interfaces[0]

# 0.5 is 127.5 and rounds to 128; 0.999 is 254.7 and rounds to 255; 0.0019 is 0.48
# and rounds to 0. Cut, they would be 127 and 254.
COLOUR = {"color": GLib.Variant("(ddd)", (0.5, 0.999, 0.0019))}
WHY = "画面の色を取れません: "


class Portal:
    """The portal's Screenshot interface: version, and PickColor answered as asked:
    answer is (response, results, "before" or "late", at a path of its own)."""

    def __init__(self, bus, version, answer):
        self.bus = bus
        self.version = version
        self.answer = answer
        self.calls = []
        self.registration = bus.register_object(PATH, SCREENSHOT, self.call, self.get, None)
        bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                      "RequestName", GLib.Variant("(su)", (NAME, 4)), None,
                      Gio.DBusCallFlags.NONE, -1, None)

    def close(self):
        self.bus.unregister_object(self.registration)
        self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                           "ReleaseName", GLib.Variant("(s)", (NAME,)), None,
                           Gio.DBusCallFlags.NONE, -1, None)

    def get(self, connection, sender, path, interface, name):
        return GLib.Variant("u", self.version)

    def call(self, connection, sender, path, interface, method, parameters, invocation):
        parent_window, options = parameters.unpack()
        self.calls.append((parent_window, options))
        response, results, when, own_path = self.answer
        handle = f"{PATH}/request/{sender[1:].replace('.', '_')}/{options.get('handle_token')}"
        if own_path:
            handle = f"{PATH}/request/older/1"

        def respond():
            # To every listener, as a portal's Request sends it: heard only by a
            # program that subscribed.
            connection.emit_signal(None, handle, "org.freedesktop.portal.Request", "Response",
                                   GLib.Variant("(ua{sv})", (response, results)))
            return False

        if when == "before":
            respond()
            invocation.return_value(GLib.Variant("(o)", (handle,)))
        else:
            invocation.return_value(GLib.Variant("(o)", (handle,)))
            GLib.timeout_add(300, respond)


class PortalPicker(unittest.TestCase):
    def setUp(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def ask(self, portal=None):
        """What the probe printed once it has exited, this test's portal answering
        meanwhile; a probe still waiting after a minute is stopped."""
        loop = GLib.MainLoop()
        said = []
        gave_up = []
        process = Gio.Subprocess.new([PROBE], Gio.SubprocessFlags.STDOUT_PIPE)

        def done(process, result):
            said.append(process.communicate_utf8_finish(result)[1])
            loop.quit()

        def give_up():
            gave_up.append(True)
            process.force_exit()
            return False

        process.communicate_utf8_async(None, None, done)
        timeout = GLib.timeout_add_seconds(60, give_up)
        loop.run()
        if not gave_up:
            GLib.source_remove(timeout)
        if portal:
            portal.close()
        self.assertFalse(gave_up, "the probe was still waiting after a minute")
        return said[0].strip()

    def test_answers(self):
        cases = [
            ("Response before the reply", 2, (0, COLOUR, "before", False), "#80FF00"),
            ("Response late", 2, (0, COLOUR, "late", False), "#80FF00"),
            ("older portal's own path", 2, (0, COLOUR, "late", True), "#80FF00"),
            ("exact ends", 2, (0, {"color": GLib.Variant("(ddd)", (0.0, 1.0, 0.2))}, "late",
                               False), "#00FF33"),
            ("refused", 2, (2, {}, "late", False), "failed: " + WHY + "ポータルが断りました"),
            ("cancelled", 2, (1, {}, "before", False), "cancelled"),
            ("no colour in the answer", 2, (0, {}, "late", False),
             "failed: " + WHY + "ポータルの答えに色がありません"),
        ]
        for name, version, answer, expected in cases:
            with self.subTest(name):
                portal = Portal(self.bus, version, answer)
                self.assertEqual(self.ask(portal), expected)
                self.assertEqual(len(portal.calls), 1)
                parent_window, options = portal.calls[0]
                self.assertEqual(parent_window, "")
                self.assertTrue(options["handle_token"])

    def test_version_without_pick_color(self):
        portal = Portal(self.bus, 1, (0, COLOUR, "late", False))
        self.assertEqual(
            self.ask(portal),
            "failed: " + WHY + "このデスクトップのポータルは色の取得（Screenshot バージョン 2 以降）に対応していません")
        self.assertEqual(portal.calls, [])

    def test_no_portal(self):
        self.assertEqual(
            self.ask(),
            "failed: " + WHY + "デスクトップのポータル（org.freedesktop.portal.Desktop）が応答しません")


if __name__ == "__main__":
    unittest.main()
