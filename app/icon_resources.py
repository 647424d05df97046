"""Turns the icon's XPM art into Windows icon resources.

Writes one RT_ICON image per XPM (a 4-bit DIB in the standard 16-colour
palette with its transparency mask) and the RT_GROUP_ICON directory that
names them, for the resource script to include as raw data.

usage: icon_resources.py OUT_DIR ID:ART.xpm [ID:ART.xpm ...]
"""

import os
import re
import struct
import sys

# The standard 16-colour palette, in its Windows order.
STANDARD_PALETTE = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]


def read_xpm(path):
    """Width, height and rows of palette indexes; None marks a transparent pixel."""
    with open(path, encoding="ascii") as source:
        strings = re.findall(r'"([^"]*)"', source.read())
    width, height, colours, per_pixel = (int(v) for v in strings[0].split()[:4])
    lookup = {}
    for entry in strings[1:1 + colours]:
        key, value = entry[:per_pixel], entry[per_pixel:].split()[-1]
        if value.lower() == "none":
            lookup[key] = None
        else:
            rgb = int(value.lstrip("#"), 16)
            if rgb not in STANDARD_PALETTE:
                sys.exit(f"{path}: {value} is not in the standard 16-colour palette")
            lookup[key] = STANDARD_PALETTE.index(rgb)
    rows = []
    for line in strings[1 + colours:1 + colours + height]:
        rows.append([lookup[line[i:i + per_pixel]] for i in range(0, width * per_pixel, per_pixel)])
    return width, height, rows


def padded(row_bytes):
    return row_bytes + b"\0" * (-len(row_bytes) % 4)


def icon_image(width, height, rows):
    """BITMAPINFOHEADER, palette, colour bits and mask, both bottom-up."""
    colour, mask = b"", b""
    for row in reversed(rows):
        indexes = [0 if i is None else i for i in row]
        colour += padded(bytes((indexes[x] << 4) | indexes[x + 1] for x in range(0, width, 2)))
        bits = [1 if i is None else 0 for i in row]
        mask += padded(bytes(sum(bits[x + b] << (7 - b) for b in range(8)) for x in range(0, width, 8)))
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 4, 0,
                         len(colour) + len(mask), 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", rgb & 0xFF, (rgb >> 8) & 0xFF, rgb >> 16, 0)
                       for rgb in STANDARD_PALETTE)
    return header + palette + colour + mask


def main(out_dir, *images):
    directory = struct.pack("<HHH", 0, 1, len(images))
    for entry in images:
        resource_id, path = entry.split(":", 1)
        width, height, rows = read_xpm(path)
        image = icon_image(width, height, rows)
        with open(os.path.join(out_dir, f"icon-{resource_id}.bin"), "wb") as out:
            out.write(image)
        directory += struct.pack("<BBBBHHIH", width % 256, height % 256, 16, 0, 1, 4, len(image),
                                 int(resource_id))
    with open(os.path.join(out_dir, "icon-group.bin"), "wb") as out:
        out.write(directory)


if __name__ == "__main__":
    main(*sys.argv[1:])
