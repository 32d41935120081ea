#!/usr/bin/env python3
"""Vesparo.exe's icon, resources/main/vesparo_windows.ico: the program icon (vesparo_icon.svg,
drawn by rsvg-convert) at the sizes Windows shows, 16 to 256 pixels, each as a PNG image in
the icon file (which Windows reads since Vista). Run it again after changing the drawing and
commit the regenerated file; standard library only, and rsvg-convert (Debian package
librsvg2-bin).

    python3 resources/main/make_windows_icon.py
"""
import pathlib
import struct
import subprocess

HERE = pathlib.Path(__file__).resolve().parent
SIZES = (16, 20, 24, 32, 40, 48, 64, 256)


def draw(size):
    return subprocess.run(
        ["rsvg-convert", "-w", str(size), "-h", str(size), str(HERE / "vesparo_icon.svg")],
        check=True, capture_output=True).stdout


def main():
    images = [(size, draw(size)) for size in SIZES]
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, data = b"", b""
    for size, png in images:
        side = 0 if size == 256 else size  # 0 stands for 256 in an icon directory
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(png), offset)
        data += png
        offset += len(png)
    (HERE / "vesparo_windows.ico").write_bytes(header + entries + data)


if __name__ == "__main__":
    main()
