#!/usr/bin/python3
# Where two screenshots of the same size differ: prints the bounding box of
# the changed pixels as "WIDTH HEIGHT COLOURS" (COLOURS: how many colours
# the second picture has inside it), or "0 0 0" when none changed. Given one
# screenshot, prints the colour of its top left pixel as RRGGBB.
#   png-box.py BEFORE.png AFTER.png
#   png-box.py PICTURE.png
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(path + ": not a PNG")
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                sys.exit(path + ": not 8-bit RGB or RGBA")
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    bpp = 4 if colour == 6 else 3
    raw, stride = zlib.decompress(idat), width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b, c = prev[x], prev[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([bytes(line[i:i + 3]) for i in range(0, stride, bpp)])
        prev = line
    return width, height, rows


w1, h1, before = read_png(sys.argv[1])
if len(sys.argv) == 2:
    print(before[0][0].hex())
    sys.exit(0)
w2, h2, after = read_png(sys.argv[2])
if (w1, h1) != (w2, h2):
    sys.exit("the screenshots differ in size")
xs = [x for y in range(h1) for x in range(w1) if before[y][x] != after[y][x]]
ys = [y for y in range(h1) if before[y] != after[y]]
if not xs:
    print("0 0 0")
else:
    left, right, top, bottom = min(xs), max(xs), min(ys), max(ys)
    colours = {after[y][x] for y in range(top, bottom + 1) for x in range(left, right + 1)}
    print(right - left + 1, bottom - top + 1, len(colours))
