#!/usr/bin/python3
"""Writes what an X server shows, or one window of it, as a PNG file:
screenshot.py OUTPUT.png [WINDOW-ID]. Needs only python3-xlib."""
import struct
import sys
import zlib

from Xlib import X, display


def png(width, height, rgb):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    rows = b"".join(b"\0" + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


def main():
    d = display.Display()
    root = d.screen().root
    x = y = 0
    geometry = root.get_geometry()
    width, height = geometry.width, geometry.height
    if len(sys.argv) > 2:
        window = d.create_resource_object("window", int(sys.argv[2], 0))
        geometry = window.get_geometry()
        at = window.translate_coords(root, 0, 0)
        x, y, width, height = -at.x, -at.y, geometry.width, geometry.height
    pixels = root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data
    rgb = bytearray(width * height * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = pixels[2::4], pixels[1::4], pixels[0::4]
    with open(sys.argv[1], "wb") as out:
        out.write(png(width, height, bytes(rgb)))


main()
