"""Starts a program on a private X server and saves a PNG of its first frame."""

import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "app"))
from xharness import Session, XServer  # noqa: E402


def write_png(path, width, height, bgrx):
    rows = b"".join(
        b"\0" + b"".join(bgrx[i + 2:i + 3] + bgrx[i + 1:i + 2] + bgrx[i:i + 1]
                         for i in range(y * width * 4, (y + 1) * width * 4, 4))
        for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        out.write(chunk(b"IEND", b""))


def main(program, path):
    with XServer() as server:
        session = Session(server)
        process = session.launch([program])
        try:
            window = session.wait_for_window("Form1")
            # The first frame is complete once the sample box shows its base colour.
            session.wait_until(lambda: session.pixel(window, 432, 386) != (0, 0, 0))
            geometry = window.get_geometry()
            write_png(path, geometry.width, geometry.height, session.image(window))
        finally:
            process.kill()
            process.wait()
            session.close()
    print(f"Saved {path}")


if __name__ == "__main__":
    main(*sys.argv[1:])
