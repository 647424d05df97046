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
    session.watch_drawing()
    start = time.monotonic()
    process = session.launch([program])
    _, drawn = session.drawn_in(title)
    painted = drawn - start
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
