"""A private X server and the means to watch and drive a program on it.

Used by the end-to-end tests and the benchmarks: starts Xvfb (no window
manager), launches a program, waits on X events rather than on the clock for
its window to map and paint, reads pixels back and sends real input through
the XTEST extension.
"""

import os
import select
import subprocess
import time

from Xlib import X, XK, Xatom, display
from Xlib.ext import damage, xfixes, xtest  # noqa: F401  (registers the extensions)
from Xlib.protocol import event as xevent


def stop(process, grace=10.0):
    """Ends a process: politely first, then for good where it has not ended within
    grace seconds (a desktop service's own shutdown can wait on a bus that is
    going away)."""
    process.terminate()
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class XServer:
    """Xvfb on the first free display number, for the length of a with block.

    monitors, where given, divide its one screen as a desktop's monitors do (RandR 1.5
    monitors, which Qt reads as its screens): (name, x, y, width, height) each, the
    first the primary; the screen itself is then no monitor."""

    def __init__(self, width=800, height=600, monitors=()):
        self.geometry = f"{width}x{height}x24"
        self.monitors = monitors

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.geometry,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            # Xvfb writes its display number once it accepts connections.
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise RuntimeError("Xvfb exited before it was ready")
                number += chunk
        self.name = ":" + number.decode().strip()
        env = dict(os.environ, DISPLAY=self.name)
        for index, (name, x, y, width, height) in enumerate(self.monitors):
            # A quarter of a millimetre a pixel: about 100 dpi. The primary takes the
            # server's one output, whose own monitor, the whole screen, it replaces.
            size = f"{width}/{width // 4}x{height}/{height // 4}+{x}+{y}"
            subprocess.run(["xrandr", "--setmonitor", ("*" if index == 0 else "") + name, size,
                            "screen" if index == 0 else "none"],
                           env=env, check=True, stdout=subprocess.DEVNULL)
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait()


class Session:
    """One connection to the server that launches programs and watches them."""

    def __init__(self, server):
        self.server = server
        self.display = display.Display(server.name)
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.display.damage_query_version()
        self.damage_event = self.display.extension_event.DamageNotify
        self.display.sync()

    def close(self):
        self.display.close()

    def launch(self, command, extra_env=None, stdout=subprocess.DEVNULL):
        env = dict(os.environ, DISPLAY=self.server.name)
        # A bare X server of the test's own: no Wayland session around it,
        # whatever the developer's desktop is.
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"):
            env.pop(name, None)
        env.update(extra_env or {})
        return subprocess.Popen(command, env=env, stdout=stdout, stderr=subprocess.DEVNULL)

    def _next_event(self, deadline):
        """The next X event, or None once the deadline has passed."""
        while self.display.pending_events() == 0:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                return None
            select.select([self.display.fileno()], [], [], remaining)
        return self.display.next_event()

    def wait_for_window(self, title, timeout=30.0):
        """The top-level window called title, once it is mapped and watched for damage."""
        deadline = time.monotonic() + timeout
        while True:
            ev = self._next_event(deadline)
            if ev is None:
                raise TimeoutError(f"no window {title!r} mapped within {timeout} s")
            if ev.type == X.MapNotify and ev.window.get_wm_name() == title:
                window = ev.window
                self.damage = window.damage_create(damage.DamageReportNonEmpty)
                self.display.sync()
                return window

    def watch_drawing(self):
        """Starts watching every drawing on the screen, for drawn_in: call it before
        the action whose window is awaited, so that nothing drawn is missed."""
        self._root_damage = self.root.damage_create(damage.DamageReportRawRectangles)
        self.display.sync()

    def drawn_in(self, title, timeout=30.0):
        """The window called title once it is mapped and something is drawn inside it
        (watch_drawing first), and the time of that drawing (time.monotonic)."""
        deadline = time.monotonic() + timeout
        window = area = None
        while True:
            ev = self._next_event(deadline)
            if ev is None:
                raise TimeoutError(f"no window {title!r} drawn within {timeout} s")
            if ev.type == X.MapNotify and window is None and self.title(ev.window) == title:
                window = ev.window
                geometry = window.get_geometry()
                origin = self.root.translate_coords(window, 0, 0)
                area = (origin.x, origin.y, geometry.width, geometry.height)
            elif ev.type == self.damage_event and area is not None:
                x, y, w, h = ev.area.x, ev.area.y, ev.area.width, ev.area.height
                if (x < area[0] + area[2] and area[0] < x + w and y < area[1] + area[3]
                        and area[1] < y + h):
                    drawn = time.monotonic()
                    self.display.damage_destroy(self._root_damage)
                    self.display.sync()
                    return window, drawn

    def title(self, window):
        """A window's title as its program set it in UTF-8 (_NET_WM_NAME), or its WM_NAME."""
        name = window.get_full_property(self.display.intern_atom("_NET_WM_NAME"),
                                        self.display.intern_atom("UTF8_STRING"))
        return name.value.decode("utf-8") if name else window.get_wm_name()

    def wait_for_windows(self, title, count, timeout=30.0):
        """The top-level windows called title, once count of them are mapped."""
        deadline = time.monotonic() + timeout
        windows = []
        while len(windows) < count:
            ev = self._next_event(deadline)
            if ev is None:
                raise TimeoutError(f"{len(windows)} of {count} windows {title!r} mapped")
            if ev.type == X.MapNotify and self.title(ev.window) == title:
                windows.append(ev.window)
            else:
                self._handle(ev)
        return windows

    def wait_for_unmap(self, windows, timeout=30.0):
        """Waits until every one of windows has been unmapped or destroyed."""
        deadline = time.monotonic() + timeout
        waiting = {window.id for window in windows}
        while waiting:
            ev = self._next_event(deadline)
            if ev is None:
                raise TimeoutError(f"windows {waiting} still mapped")
            if ev.type in (X.UnmapNotify, X.DestroyNotify):
                waiting.discard(ev.window.id)
            else:
                self._handle(ev)

    def wait_for_popup(self, timeout=30.0, min_height=9):
        """Waits until a window without a title is mapped, as a menu is; True if one was.
        Wine maps a window of a pixel now and then for its own ends: no menu is that
        small. A tooltip is untitled too: keep the pointer off what has one, or ask
        for a menu's height, which a line of a tooltip does not reach."""
        deadline = time.monotonic() + timeout
        while True:
            ev = self._next_event(deadline)
            if ev is None:
                return False
            if ev.type == X.MapNotify and not ev.window.get_wm_name():
                geometry = ev.window.get_geometry()
                if geometry.width > 8 and geometry.height >= min_height:
                    return True
            self._handle(ev)

    def settle(self):
        """Handles every event the server has sent so far, so that a wait that follows
        sees only what happens after this."""
        self.display.sync()
        while self.display.pending_events():
            self._handle(self.display.next_event())

    def popups(self):
        """The untitled windows mapped now, larger than Wine's one-pixel ones, as
        (width, height): what a failing menu test says it saw."""
        shown = []
        for window in self.root.query_tree().children:
            try:
                if (window.get_attributes().map_state == X.IsViewable
                        and not window.get_wm_name()):
                    geometry = window.get_geometry()
                    if geometry.width > 8 and geometry.height > 8:
                        shown.append((geometry.width, geometry.height))
            except Exception:  # gone meanwhile
                pass
        return shown

    def wait_until(self, condition, timeout=30.0):
        """Re-checks condition after every drawing in the watched window."""
        deadline = time.monotonic() + timeout
        while not condition():
            ev = self._next_event(deadline)
            if ev is None:
                return False
            self._handle(ev)
        return True

    def pixel(self, window, x, y):
        data = window.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF).data
        return (data[2], data[1], data[0])

    def image(self, window):
        geometry = window.get_geometry()
        return window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap,
                                0xFFFFFFFF).data

    def click(self, window, x, y, button=1):
        on_screen = self.root.translate_coords(window, x, y)
        xtest.fake_input(self.display, X.MotionNotify, x=on_screen.x, y=on_screen.y)
        xtest.fake_input(self.display, X.ButtonPress, button)
        xtest.fake_input(self.display, X.ButtonRelease, button)
        self.display.sync()

    def move(self, x, y):
        """Moves the pointer to a point of the root window, in the server's own pixels."""
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        self.display.sync()

    def focus(self, window):
        """What a window manager does when the user picks the window."""
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.display.sync()

    def press(self, *names):
        """Presses the keys named by their keysyms in order, then lets them go in reverse,
        as a user holds Ctrl and Shift and strikes a letter."""
        codes = [self.display.keysym_to_keycode(XK.string_to_keysym(name)) for name in names]
        for code in codes:
            xtest.fake_input(self.display, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.display, X.KeyRelease, code)
        self.display.sync()

    def _watch_clipboard(self):
        """Asks the server to report every change of the CLIPBOARD's owner."""
        if hasattr(self, "_requestor"):
            return
        self._requestor = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self._clipboard = self.display.intern_atom("CLIPBOARD")
        self.display.xfixes_query_version()
        self.display.xfixes_select_selection_input(
            self.root, self._clipboard,
            xfixes.XFixesSetSelectionOwnerNotifyMask | xfixes.XFixesSelectionWindowDestroyNotifyMask
            | xfixes.XFixesSelectionClientCloseNotifyMask)
        self._owner_event = self.display.extension_event.SetSelectionOwnerNotify[0]
        self._owner_changed = False
        self.display.sync()

    def set_clipboard(self, text):
        """Owns the CLIPBOARD with text, as another program that copied it: every wait
        answers the requests for it, as UTF8_STRING or STRING."""
        self._watch_clipboard()
        self._offered = text.encode("utf-8")
        # A new owner each time, as each copy comes from a program: Wine keeps what
        # it read from an owner until the owner changes.
        if hasattr(self, "_owner"):
            self._owner.destroy()
        self._owner = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self._owner.set_selection_owner(self._clipboard, X.CurrentTime)
        self.display.sync()

    def _answer(self, ev):
        """Hands the offered text to a program that asks for the clipboard."""
        targets = self.display.intern_atom("TARGETS")
        utf8 = self.display.intern_atom("UTF8_STRING")
        target = ev.target
        where = ev.property if ev.property != X.NONE else target
        if target == targets:
            ev.requestor.change_property(where, Xatom.ATOM, 32, [targets, utf8, Xatom.STRING])
        elif target in (utf8, Xatom.STRING):
            ev.requestor.change_property(where, target, 8, self._offered)
        else:
            where = X.NONE
        ev.requestor.send_event(xevent.SelectionNotify(
            time=ev.time, requestor=ev.requestor, selection=ev.selection, target=target,
            property=where))
        self.display.flush()

    def _handle(self, ev):
        """What every wait does with an event that is not the one it waits for."""
        if ev.type == X.SelectionRequest and getattr(self, "_offered", None) is not None:
            self._answer(ev)
        elif ev.type == self.damage_event:
            # Keeps drawing reported for wait_until, as it does itself.
            self.display.damage_subtract(self.damage)
            self.display.flush()
        elif hasattr(self, "_owner_event") and ev.type == self._owner_event:
            self._owner_changed = True

    def clipboard_text(self, timeout=10.0):
        """The CLIPBOARD selection as UTF-8 text, asked of its owner, or None."""
        self._watch_clipboard()
        utf8 = self.display.intern_atom("UTF8_STRING")
        target = self.display.intern_atom("TINTBOX_CLIPBOARD")
        if self.display.get_selection_owner(self._clipboard) == X.NONE:
            return None
        self._requestor.convert_selection(self._clipboard, utf8, target, X.CurrentTime)
        self.display.flush()
        deadline = time.monotonic() + timeout
        while True:
            ev = self._next_event(deadline)
            if ev is None:
                return None
            if ev.type == X.SelectionNotify and ev.requestor == self._requestor:
                if ev.property == X.NONE:
                    return None
                value = self._requestor.get_full_property(target, X.AnyPropertyType)
                return value.value.decode("utf-8") if value else None
            self._handle(ev)

    def wait_for_clipboard(self, expected, timeout=30.0):
        """The clipboard's text once it is expected, or the last text it held. A
        program that copies takes the clipboard's ownership (Wine gives it up and
        takes it again): each change of owner is a reason to ask again."""
        self._watch_clipboard()
        deadline = time.monotonic() + timeout
        while True:
            self._owner_changed = False
            text = self.clipboard_text(max(0.0, deadline - time.monotonic()))
            if text == expected:
                return text
            while not self._owner_changed:
                ev = self._next_event(deadline)
                if ev is None:
                    return text
                self._handle(ev)

    def text_copied_after_ours(self, timeout=30.0):
        """The clipboard's text once a program other than this session has taken it
        (set_clipboard first): what that program copied, never what was there before.
        None if no program copies within the timeout."""
        deadline = time.monotonic() + timeout
        while self.display.get_selection_owner(self._clipboard) == self._owner:
            ev = self._next_event(deadline)
            if ev is None:
                return None
            self._handle(ev)
        return self.clipboard_text(max(0.0, deadline - time.monotonic()))

    def request_close(self, window):
        """What a window manager's close button sends: WM_DELETE_WINDOW."""
        protocols = self.display.intern_atom("WM_PROTOCOLS")
        delete = self.display.intern_atom("WM_DELETE_WINDOW")
        message = xevent.ClientMessage(window=window, client_type=protocols,
                                       data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message)
        self.display.sync()
