"""Time from the screen picker's key to its covering window drawn, on Xvfb with two
monitors and no window manager, against the time from the verdict panel's key to
the panel drawn, in the same program and the same run.

usage: pick_overlay.py RUNS TINTBOX
Prints one line: name, median of the picker, median of the panel, ratio.
"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "app"))
from xharness import Session, XServer  # noqa: E402

MONITORS = [("R", 800, 0, 1000, 700), ("L", 0, 0, 800, 600)]


def shown_after(session, form, keys, title):
    """Seconds from the key to the first drawing in a new window called title, and
    the window."""
    session.focus(form)
    session.watch_drawing()
    start = time.monotonic()
    session.press(*keys)
    window, drawn = session.drawn_in(title)
    return drawn - start, window


def main(runs, tintbox):
    picker, panel = [], []
    with XServer(1800, 700, monitors=MONITORS) as server:
        session = Session(server)
        program = session.launch([tintbox], {"QT_QPA_PLATFORM": "xcb"})
        form = session.wait_for_window("Form1")
        for _ in range(int(runs)):
            # The two alternate, so drift on a shared machine hits both alike.
            seconds, window = shown_after(session, form, ("Control_L", "Shift_L", "b"),
                                          "画面から背景色を取る")
            picker.append(seconds)
            session.press("Escape")
            session.wait_for_unmap([window])
            seconds, window = shown_after(session, form, ("Control_L", "Shift_L", "r"), "判定")
            panel.append(seconds)
            session.focus(form)
            session.press("Control_L", "Shift_L", "r")
            session.wait_for_unmap([window])
        program.kill()
        program.wait()
        session.close()
    a = statistics.median(picker) * 1000
    b = statistics.median(panel) * 1000
    print(f"screen picker drawn after its key|{a:.1f} ms|{b:.1f} ms|{a / b:.2f}")


if __name__ == "__main__":
    main(*sys.argv[1:])
