"""Splits design/icon.ico into the two raw resources of the Windows program
file: the icon image (windows/icon30001.bin) and the icon group that points
at it (windows/icongroup1.bin).

windres gives the images of an `ICON` statement ids of its own choosing, so
tanapiko.rc declares the two resources by hand to keep the image at 30001."""

import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
ICO = os.path.join(ASSETS, "design", "icon.ico")
WINDOWS = os.path.join(ASSETS, "windows")
IMAGE_ID = 30001


def read_ico(path):
    """The one ICONDIRENTRY of the .ico and the image bytes it points at."""
    with open(path, "rb") as f:
        ico = f.read()
    if len(ico) < 6 + 16:
        sys.exit("%s: too short for an icon" % path)
    reserved, kind, count = struct.unpack_from("<HHH", ico, 0)
    if (reserved, kind, count) != (0, 1, 1):
        sys.exit("%s: header %r, want one icon image" % (path, (reserved, kind, count)))
    entry = struct.unpack_from("<BBBBHHII", ico, 6)
    size, offset = entry[6], entry[7]
    if offset + size > len(ico):
        sys.exit("%s: the image runs past the end of the file" % path)
    return entry, ico[offset:offset + size]


def main():
    (width, height, colours, reserved, planes, bits, size, _), image = read_ico(ICO)
    # GRPICONDIR and its one GRPICONDIRENTRY: the ICONDIRENTRY with the
    # file offset swapped for the id of the RT_ICON resource.
    group = struct.pack("<HHH", 0, 1, 1) + struct.pack(
        "<BBBBHHIH", width, height, colours, reserved, planes, bits, size, IMAGE_ID)
    os.makedirs(WINDOWS, exist_ok=True)
    for name, data in (("icon%d.bin" % IMAGE_ID, image), ("icongroup1.bin", group)):
        with open(os.path.join(WINDOWS, name), "wb") as f:
            f.write(data)
        print("windows/" + name)


if __name__ == "__main__":
    main()
