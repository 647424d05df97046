"""Time from exec to first paint, and resident memory once idle, of Tintbox
against the one-label reference window, on Xvfb without a window manager.

usage: first_paint.py RUNS TINTBOX REFERENCE
Prints one line per measure: name, median of Tintbox, median of the
reference, ratio.
"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "app"))
from Xlib import X  # noqa: E402
from Xlib.ext import damage  # noqa: E402
from xharness import Session, XServer  # noqa: E402

IDLE_SECONDS = 1.0


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


def measure(session, program, title):
    """Seconds from exec to the first drawing in the new window, and idle RSS in KiB."""
    # Damage on the root window sees drawing anywhere, so nothing drawn
    # between the window's mapping and our noticing it is missed.
    root_damage = session.root.damage_create(damage.DamageReportRawRectangles)
    session.display.sync()
    start = time.monotonic()
    process = session.launch([program])
    window = None
    area = None
    painted = None
    deadline = start + 30
    while painted is None:
        ev = session._next_event(deadline)
        if ev is None:
            raise TimeoutError(program)
        if ev.type == X.MapNotify and window is None and ev.window.get_wm_name() == title:
            window = ev.window
            geometry = window.get_geometry()
            origin = session.root.translate_coords(window, 0, 0)
            area = (origin.x, origin.y, geometry.width, geometry.height)
        elif ev.type == session.damage_event and area is not None:
            x, y, w, h = ev.area.x, ev.area.y, ev.area.width, ev.area.height
            if x < area[0] + area[2] and area[0] < x + w and y < area[1] + area[3] and area[1] < y + h:
                painted = time.monotonic() - start
    session.display.damage_destroy(root_damage)
    session.display.sync()
    time.sleep(IDLE_SECONDS)  # a benchmark, not a test: let start-up work finish
    rss = resident_kib(process.pid)
    process.kill()
    process.wait()
    while session.display.pending_events():
        session.display.next_event()
    return painted, rss


def main(runs, tintbox, reference):
    runs = int(runs)
    results = {"tintbox": [], "reference": []}
    with XServer() as server:
        session = Session(server)
        for _ in range(runs):
            # A and B alternate, so drift on a shared machine hits both alike.
            results["tintbox"].append(measure(session, tintbox, "Form1"))
            results["reference"].append(measure(session, reference, "Reference"))
        session.close()
    for index, name, unit, scale in ((0, "first paint", "ms", 1000), (1, "resident memory", "MiB", 1 / 1024)):
        a = statistics.median(r[index] for r in results["tintbox"]) * scale
        b = statistics.median(r[index] for r in results["reference"]) * scale
        print(f"{name}|{a:.1f} {unit}|{b:.1f} {unit}|{a / b:.2f}")


if __name__ == "__main__":
    main(*sys.argv[1:])
