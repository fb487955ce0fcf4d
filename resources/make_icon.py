#!/usr/bin/env python3
"""Draws the program's icon, a gold coin with the euro sign, into monvirta.ico.

The 16 x 16 and 32 x 32 images use the 16 standard colours of Windows; the larger ones,
for high DPI, are PNGs with a palette of the few colours the antialiased drawing has and
their alpha, several times smaller in the .exe than 32-bit bitmaps. Run it again after
changing the drawing; the .ico is committed so that the build needs no Python.
"""
import math
import struct
import sys
import zlib

# The 16 standard colours, in their usual palette order.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
GOLD = (255, 255, 0)
DARK_GOLD = (128, 128, 0)
INK = (0, 0, 128)
HIGHLIGHT = (255, 255, 255)


def colour_at(x, y):
    """The drawing on the unit square (y downwards): RGB or None for transparent."""
    dx, dy = x - 0.5, y - 0.5
    r = math.hypot(dx, dy)
    if r > 0.48:
        return None
    if r > 0.42:
        return DARK_GOLD
    # The euro sign: an open ring and two bars.
    ring = 0.17 < math.hypot(dx + 0.03, dy) < 0.27
    angle = math.degrees(math.atan2(-dy, dx + 0.03))
    if ring and not -40 < angle < 40:
        return INK
    if -0.24 < dx < 0.10 and (abs(dy + 0.05) < 0.03 or abs(dy - 0.06) < 0.03):
        return INK
    if r > 0.36 and dx + dy < -0.25:
        return HIGHLIGHT
    return GOLD


def nearest_index(rgb):
    return min(range(16), key=lambda i: sum((a - b) ** 2 for a, b in zip(PALETTE[i], rgb)))


def pixels(size, samples):
    """Rows top to bottom of (r, g, b, a), averaged over samples x samples points."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_at((px + (sx + 0.5) / samples) / size,
                                  (py + (sy + 0.5) / samples) / size)
                    if c is not None:
                        acc[0] += c[0]; acc[1] += c[1]; acc[2] += c[2]; acc[3] += 255
            n = samples * samples
            covered = acc[3] // 255
            if covered == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((acc[0] // covered, acc[1] // covered, acc[2] // covered, acc[3] // n))
        rows.append(row)
    return rows


def and_mask(rows, size):
    stride = ((size + 31) // 32) * 4
    data = b""
    for row in reversed(rows):
        bits = bytearray(stride)
        for x, p in enumerate(row):
            if p[3] < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        data += bytes(bits)
    return data


def bmp_16_colours(size):
    rows = pixels(size, 1)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    stride = ((size * 4 + 31) // 32) * 4
    data = b""
    for row in reversed(rows):
        line = bytearray(stride)
        for x, p in enumerate(row):
            index = nearest_index(p[:3]) if p[3] >= 128 else 0
            line[x // 2] |= index << (4 if x % 2 == 0 else 0)
        data += bytes(line)
    return header + palette + data + and_mask(rows, size), 16, 4


def png(size):
    """An 8-bit palette PNG; the drawing's colours, edges included, fit in one palette."""
    rows = pixels(size, 4)
    colours = sorted({p for row in rows for p in row})
    if len(colours) > 256:
        sys.exit(f"{size} x {size}: {len(colours)} colours do not fit in a palette")
    index = {c: i for i, c in enumerate(colours)}
    raw = b"".join(b"\0" + bytes(index[p] for p in row) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0))
            + chunk(b"PLTE", b"".join(bytes(c[:3]) for c in colours))
            + chunk(b"tRNS", bytes(c[3] for c in colours))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    return data, 0, 32


def main(path):
    images = [(16, bmp_16_colours(16)), (32, bmp_16_colours(32)), (48, png(48)), (256, png(256))]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    body = b""
    for size, (data, colours, bits) in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits,
                                 len(data), offset + len(body))
        body += data
    with open(path, "wb") as out:
        out.write(directory + body)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "monvirta.ico")
