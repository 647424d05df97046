"""Tintbox in a real Wayland compositor: weston nested in a private Xvfb, with
Xwayland, the real desktop portal frontend on a private session bus, and real
input through XTEST on the outer X server, which reaches weston's seat. The
program runs natively on Qt's wayland platform, and on xcb through Xwayland as
a Wayland session gives it where Qt's Wayland platform is missing. Each way it
draws the pair, takes and gives text through the Wayland clipboard (wl-copy and
wl-paste as the other program), and Ctrl+Shift+B reaches the portal, never a
capture of Xwayland's root, which holds no picture of the Wayland windows.

Run under the private session bus (bus/session.conf).
usage: wayland_test.py PROGRAM [unittest options]
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import Xlib.ext  # noqa: E402
from Xlib import X, display  # noqa: E402

from xharness import Session, XServer, stop  # noqa: E402

PROGRAM = sys.argv.pop(1)
WIDTH, HEIGHT = 1024, 700

# The colour the portal's picker hands back: #3A7BD5, as a portal gives it, in 0-1.
PICKED_RGB = (0x3A, 0x7B, 0xD5)
PICKED = tuple(channel / 255 for channel in PICKED_RGB)

BACKEND_NAME = "org.tintbox.TestPortalBackend"
IMPL_PATH = "/org/freedesktop/portal/desktop"
IMPL = Gio.DBusNodeInfo.new_for_xml("""
<node>
  <interface name="org.freedesktop.impl.portal.Screenshot">
    <method name="Screenshot">
      <arg type="o" name="handle" direction="in"/>
      <arg type="s" name="app_id" direction="in"/>
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="u" name="response" direction="out"/>
      <arg type="a{sv}" name="results" direction="out"/>
    </method>
    <method name="PickColor">
      <arg type="o" name="handle" direction="in"/>
      <arg type="s" name="app_id" direction="in"/>
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="u" name="response" direction="out"/>
      <arg type="a{sv}" name="results" direction="out"/>
    </method>
    <property name="version" type="u" access="read"/>
  </interface>
  <interface name="org.freedesktop.impl.portal.Access">
    <method name="AccessDialog">
      <arg type="o" name="handle" direction="in"/>
      <arg type="s" name="app_id" direction="in"/>
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="s" name="title" direction="in"/>
      <arg type="s" name="subtitle" direction="in"/>
      <arg type="s" name="body" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="u" name="response" direction="out"/>
      <arg type="a{sv}" name="results" direction="out"/>
    </method>
  </interface>
</node>""").interfaces


def wait(condition, what, timeout=60.0):
    """Iterates the main context, where the backend answers, until condition holds."""
    deadline = time.monotonic() + timeout
    context = GLib.MainContext.default()
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: not within {timeout} s")
        # At most a tenth of a second without looking again.
        GLib.timeout_add(100, lambda: False)
        context.iteration(True)


def owned(bus, name):
    return bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                         "NameHasOwner", GLib.Variant("(s)", (name,)), None,
                         Gio.DBusCallFlags.NONE, -1, None).unpack()[0]


class Backend:
    """A desktop's portal backend for Screenshot, as GNOME's or KDE's is: the real
    frontend calls it for the program's PickColor."""

    def __init__(self, bus):
        self.bus = bus
        self.picks = []
        # The frontend offers Screenshot only where the desktop also asks the
        # user's leave (Access); nothing here asks.
        self.registrations = [bus.register_object(IMPL_PATH, interface, self.call, self.get, None)
                              for interface in IMPL]
        bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                      "RequestName", GLib.Variant("(su)", (BACKEND_NAME, 4)), None,
                      Gio.DBusCallFlags.NONE, -1, None)

    def get(self, connection, sender, path, interface, name):
        return GLib.Variant("u", 2)

    def call(self, connection, sender, path, interface, method, parameters, invocation):
        if method == "AccessDialog":
            invocation.return_value(GLib.Variant("(ua{sv})", (0, {})))
            return
        if method != "PickColor":
            invocation.return_value(GLib.Variant("(ua{sv})", (2, {})))
            return
        self.picks.append(parameters.unpack())
        invocation.return_value(GLib.Variant(
            "(ua{sv})", (0, {"color": GLib.Variant("(ddd)", PICKED)})))


class Compositor:
    """weston with Xwayland in an X window of the outer Xvfb, the portal frontend on
    the session bus, and a runtime directory of their own."""

    def __init__(self, server, bus):
        self.runtime = tempfile.mkdtemp(prefix="tintbox-wayland-")
        os.chmod(self.runtime, 0o700)
        self.portals = os.path.join(self.runtime, "portals")
        os.mkdir(self.portals)
        with open(os.path.join(self.portals, "tintbox-test.portal"), "w") as portal:
            portal.write(f"[portal]\nDBusName={BACKEND_NAME}\n"
                         "Interfaces=org.freedesktop.impl.portal.Screenshot;"
                         "org.freedesktop.impl.portal.Access\n"
                         "UseIn=tintbox-test\n")
        self.log = os.path.join(self.runtime, "weston.log")
        # No on-screen keyboard over the windows: keys come from the seat.
        config = os.path.join(self.runtime, "weston.ini")
        with open(config, "w") as ini:
            ini.write("[input-method]\npath=\n")
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY="wayland-test",
                        XDG_CURRENT_DESKTOP="tintbox-test", XDG_DESKTOP_PORTAL_DIR=self.portals)
        for name in ("QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "QT_IM_MODULE"):
            self.env.pop(name, None)
        self.weston = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--xwayland", "--use-pixman",
             "--socket=wayland-test", f"--width={WIDTH}", f"--height={HEIGHT}",
             f"--log={self.log}", f"--config={config}", "--idle-time=0"],
            env=dict(self.env, DISPLAY=server.name), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        self.services = []
        try:
            self._start_services(bus)
        except BaseException:
            self.close()
            raise

    def _start_services(self, bus):
        # weston says where Xwayland listens once the socket is there.
        self.xwayland = wait(self._xwayland_display, "weston's Xwayland")
        # The desktop's permission store, keeping its tables here, and the frontend.
        for command, name in (
                (["/usr/libexec/xdg-permission-store", "--replace"],
                 "org.freedesktop.impl.portal.PermissionStore"),
                (["/usr/libexec/xdg-desktop-portal", "--replace"],
                 "org.freedesktop.portal.Desktop")):
            self.services.append(subprocess.Popen(
                command, env=dict(self.env, XDG_DATA_HOME=self.runtime),
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            wait(lambda: owned(bus, name), name)

    def _xwayland_display(self):
        if self.weston.poll() is not None:
            raise RuntimeError("weston exited")
        if not os.path.exists(self.log):
            return None
        with open(self.log) as log:
            found = re.search(r"xserver listening on display (:\d+)", log.read())
        return found.group(1) if found else None

    def close(self):
        for process in self.services + [self.weston]:
            stop(process)
        shutil.rmtree(self.runtime, ignore_errors=True)

    def paste(self):
        """The Wayland clipboard's text, asked as another program asks it."""
        done = subprocess.run(["wl-paste", "--no-newline"], env=self.env, capture_output=True,
                              timeout=30)
        return done.stdout.decode("utf-8") if done.returncode == 0 else None

    def copy(self, text):
        subprocess.run(["wl-copy", text], env=self.env, check=True, timeout=30)


def find_run(session, colour, length, every_row=False, from_bottom=False):
    """The middle of the first run of length pixels of colour, row by row (from the
    top, or from the bottom), on the outer screen, where weston draws its output:
    (x, y), or None."""
    geometry = session.root.get_geometry()
    data = session.root.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap,
                                  0xFFFFFFFF).data
    pixel = bytes((colour[2], colour[1], colour[0]))
    needle = b"".join(pixel + bytes([data[3]]) for _ in range(length))
    rows = range(0, geometry.height, 1 if every_row else 4)
    for y in reversed(rows) if from_bottom else rows:
        row = data[y * geometry.width * 4:(y + 1) * geometry.width * 4]
        at = row.find(needle)
        while at >= 0 and at % 4:
            at = row.find(needle, at + 1)
        if at >= 0:
            return (at // 4 + length // 2, y)
    return None


class InACompositor(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        cls.backend = Backend(cls.bus)

    def setUp(self):
        # A compositor for each test, whose screen shows nothing of the last one.
        # Room right of weston's window, where the pointer starts: weston's X11
        # backend follows the pointer from the moment it enters its window.
        self.server = XServer(WIDTH + 100, HEIGHT).__enter__()
        self.addCleanup(self.server.__exit__, None, None, None)
        self.session = Session(self.server)
        self.addCleanup(self.session.close)
        self.compositor = Compositor(self.server, self.bus)
        self.addCleanup(self.compositor.close)

    def start(self, extra_env, without=()):
        """The program started in the compositor, once its window is active.
        Through Xwayland, a connection to that X server tells where the keys go."""
        env = dict(self.compositor.env, **extra_env)
        for name in without:
            env.pop(name)
        self.xwayland = None
        if "DISPLAY" in extra_env:
            self.xwayland = xlib_display(extra_env["DISPLAY"])
            self.addCleanup(self.xwayland.close)
        program = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: (program.kill(), program.wait()))
        # The outer server has no window manager: weston's window takes the keys
        # as a window manager would give them.
        self.session.move(WIDTH + 50, HEIGHT // 2)
        self.session.move(WIDTH - 10, HEIGHT - 10)
        self.session.focus(self.session.root.query_pointer().child)
        # Where the window stands once weston has placed and activated it.
        self.wait_until_active()
        # The sample box, the lowest white of the window: weston's title bar over
        # an X window may be white too. Its middle row, well inside its frame.
        bottom = wait(lambda: find_run(self.session, (255, 255, 255), 300, from_bottom=True),
                      "the sample")
        self.sample = (bottom[0], bottom[1] - 40)
        self.activate()

    def activate(self):
        """Picks the mixer window as a user does after using another program: a click
        on its own background, left of the sample box. Then waits until keys
        would reach it. wl-copy and wl-paste take weston's keyboard focus for a
        moment: weston has no protocol that gives another program the clipboard
        without it."""
        self.session.click(self.session.root, self.sample[0] - 150 - 12, self.sample[1])
        self.wait_until_active()

    def wait_until_active(self):
        """On Wayland, weston gives the keyboard to the window it activates before
        it passes on any later key, so the window is ready once it shows itself
        active: the focus frame around a bar, black on the light window. Through
        Xwayland, keys reach the window only once weston's window manager has
        also moved the X input focus to it, a request of its own to the X server
        that the focus frame cannot tell of: it may still show from before
        another program took the keyboard, and with the focus in the sample box
        there is no black frame at all. The X server itself tells."""
        if self.xwayland:
            wait(lambda: x_focus_title(self.xwayland) == "Form1", "the window active")
        else:
            wait(lambda: find_run(self.session, (0, 0, 0), 300, every_row=True),
                 "the window active")

    def keys(self, *names):
        self.session.press(*names)

    def until(self, act, condition, what, tries=3, timeout=20.0):
        """Acts as a user would until condition holds: once, and again after picking
        the window anew if nothing came of it. wl-copy and wl-paste take weston's
        keyboard for a moment, and a key that meets such a moment in the nested
        compositor may come to nothing; what is tried again here is only what a
        user repeats without harm (a copy, a paste over the whole text). Each try
        after the first is told on stderr, so that a run shows how often it was."""
        for attempt in range(1, tries + 1):
            if attempt > 1:
                print(f"{what}: again, try {attempt}", file=sys.stderr)
                self.activate()
            act()
            try:
                return wait(condition, what, timeout)
            except AssertionError:
                if attempt == tries:
                    raise

    def check_pair_clipboard_and_portal(self):
        # Out: the pair as CSS on the Wayland clipboard.
        self.until(lambda: self.keys("Control_L", "Shift_L", "c"),
                   lambda: self.compositor.paste() == "color: #000000; background-color: #FFFFFF;",
                   "the CSS pair on the Wayland clipboard")
        # The pick goes through the real portal frontend to the desktop's backend.
        self.activate()
        picks = len(self.backend.picks)
        self.keys("Control_L", "Shift_L", "b")
        wait(lambda: find_run(self.session, PICKED_RGB, 300), "the sample drawn in the picked colour")
        self.assertEqual(len(self.backend.picks), picks + 1)
        self.until(lambda: self.keys("Control_L", "Shift_L", "c"),
                   lambda: self.compositor.paste() == "color: #000000; background-color: #3A7BD5;",
                   "the picked pair on the Wayland clipboard")
        # In: text from another program pasted into the sample, and copied back out.
        self.compositor.copy("日本語 #FF0000")
        self.activate()
        self.until(self.paste_twice_and_copy,
                   lambda: self.compositor.paste() == "日本語 #FF0000日本語 #FF0000",
                   "the sample's text copied")

    def paste_twice_and_copy(self):
        self.session.click(self.session.root, *self.sample)
        # Pasted twice, so that what is copied back differs from what was given.
        for keys in (("Control_L", "a"), ("Control_L", "v"), ("Control_L", "v"),
                     ("Control_L", "a"), ("Control_L", "c"), ("Shift_L", "Tab")):
            self.keys(*keys)
        # The program reads a paste while it handles the key: wl-paste taking the
        # keyboard before then would leave Qt's Wayland client no offer to read.
        # The focus frame, back on a bar with the last key, shows all are handled.
        wait(lambda: find_run(self.session, (0, 0, 0), 300, every_row=True),
             "the keys handled")

    def test_natively_on_wayland(self):
        self.start({"QT_QPA_PLATFORM": "wayland"})
        self.check_pair_clipboard_and_portal()

    def test_through_xwayland(self):
        # As on a Wayland desktop without Qt's Wayland platform; nothing in the
        # environment says Wayland, so the X server itself must.
        self.start({"QT_QPA_PLATFORM": "xcb", "DISPLAY": self.compositor.xwayland},
                   without=["WAYLAND_DISPLAY"])
        self.check_pair_clipboard_and_portal()
        # No capture of Xwayland's root was ever shown.
        self.assertNotIn("画面から背景色を取る", all_titles(self.xwayland))
        # A side window opens.
        self.activate()
        self.keys("Control_L", "Shift_L", "r")
        wait(lambda: "判定" in all_titles(self.xwayland), "the verdict panel")


def xlib_display(name):
    """A connection to Xwayland. python3-xlib fails on Xwayland's RandR events,
    which nothing here needs: it connects without that extension."""
    extensions = Xlib.ext.__extensions__
    Xlib.ext.__extensions__ = [e for e in extensions if e[0] != "RANDR"]
    try:
        return display.Display(name)
    finally:
        Xlib.ext.__extensions__ = extensions


def title_of(connection, window):
    name = window.get_full_property(connection.intern_atom("_NET_WM_NAME"),
                                    connection.intern_atom("UTF8_STRING"))
    return name.value.decode("utf-8") if name else None


def x_focus_title(connection):
    """The title of the X window with the input focus, None for none or the root."""
    focus = connection.get_input_focus().focus
    if isinstance(focus, int):  # None or PointerRoot
        return None
    try:
        return title_of(connection, focus)
    except Exception:  # a window gone meanwhile
        return None


def all_titles(connection):
    titles = set()
    stack = [connection.screen().root]
    while stack:
        window = stack.pop()
        try:
            name = title_of(connection, window)
            if name:
                titles.add(name)
            stack.extend(window.query_tree().children)
        except Exception:  # a window gone meanwhile
            pass
    return titles


if __name__ == "__main__":
    unittest.main()
