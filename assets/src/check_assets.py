"""Checks every generated picture: formats, exact sizes, and that the puzzle
pieces of each picture can be told apart.  Exits non-zero on any problem."""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

from PIL import Image

import cells
from art import ASSETS

problems = []


def fail(msg):
    problems.append(msg)
    print("FAIL:", msg)


def jpeg_info(path):
    """Reads the JPEG markers: frame type, components, JFIF version and density."""
    with open(path, "rb") as f:
        data = f.read()
    info = {"sof": None, "components": None, "jfif": None, "density": None}
    if data[:2] != b"\xff\xd8":
        return info
    i = 2
    while i + 4 <= len(data):
        if data[i] != 0xFF:
            break
        marker = data[i + 1]
        if marker == 0xD9 or marker == 0xDA:
            break
        length = struct.unpack(">H", data[i + 2:i + 4])[0]
        seg = data[i + 4:i + 2 + length]
        if marker == 0xE0 and seg[:5] == b"JFIF\0":
            info["jfif"] = "%d.%02d" % (seg[5], seg[6])
            info["density"] = (seg[7], struct.unpack(">HH", seg[8:12]))
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            info["sof"] = marker
            info["components"] = seg[5]
        i += 2 + length
    return info


def check_jpeg(rel, size, dpi=None):
    path = os.path.join(ASSETS, rel)
    info = jpeg_info(path)
    im = Image.open(path)
    if im.format != "JPEG" or im.size != size or im.mode != "RGB":
        fail("%s: %s %s %s, want JPEG %s RGB" % (rel, im.format, im.size, im.mode, size))
    if info["sof"] != 0xC0:
        fail("%s: not a baseline JPEG (SOF marker %r)" % (rel, info["sof"]))
    if info["components"] != 3:
        fail("%s: %r colour components" % (rel, info["components"]))
    if im.info.get("progressive") or im.info.get("progression"):
        fail("%s: progressive" % rel)
    if dpi:
        if info["jfif"] != "1.01" or info["density"] != (1, dpi):
            fail("%s: JFIF %s density %s, want 1.01 at %s dpi" % (rel, info["jfif"], info["density"], dpi))
    print("ok %-24s JPEG baseline %dx%d JFIF %s density %s, %d bytes"
          % (rel, im.width, im.height, info["jfif"], info["density"], os.path.getsize(path)))


def check_gif(rel, size):
    path = os.path.join(ASSETS, rel)
    with open(path, "rb") as f:
        head = f.read(6)
    im = Image.open(path)
    frames = getattr(im, "n_frames", 1)
    t = im.info.get("transparency")
    if head != b"GIF89a":
        fail("%s: header %r" % (rel, head))
    if im.size != size or frames != 1 or im.mode != "P" or t is None:
        fail("%s: %s, %d frames, mode %s, transparency %r" % (rel, im.size, frames, im.mode, t))
        return
    used = {c for _, c in im.getcolors(256)}
    if t not in used:
        fail("%s: transparent index %d is not used" % (rel, t))
    # the light outline: every opaque pixel that touches a transparent one is light
    px = im.load()
    pal = im.getpalette()
    dark_edges = 0
    for y in range(im.height):
        for x in range(im.width):
            if px[x, y] == t:
                continue
            near_hole = any(0 <= x + dx < im.width and 0 <= y + dy < im.height and px[x + dx, y + dy] == t
                            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            if near_hole:
                r, g, b = pal[px[x, y] * 3:px[x, y] * 3 + 3]
                if r + g + b < 600:
                    dark_edges += 1
    if dark_edges:
        fail("%s: %d edge pixels are not light" % (rel, dark_edges))
    print("ok %-24s GIF89a %dx%d, 1 frame, transparent index %d" % (rel, im.width, im.height, t))


def check_ico(rel):
    path = os.path.join(ASSETS, rel)
    with open(path, "rb") as f:
        data = f.read()
    reserved, kind, count = struct.unpack("<HHH", data[:6])
    if (reserved, kind, count) != (0, 1, 1):
        fail("%s: header %r, want one icon image" % (rel, (reserved, kind, count)))
        return
    w, h, ncol, _, planes, bits, nbytes, offset = struct.unpack("<BBBBHHII", data[6:22])
    hdr = struct.unpack("<IiiHHIIiiII", data[offset:offset + 40])
    if (w, h, ncol) != (64, 64, 16) or hdr[0] != 40 or hdr[1:3] != (64, 128) or hdr[4] != 4:
        fail("%s: entry %r, bitmap header %r" % (rel, (w, h, ncol, planes, bits), hdr))
        return
    print("ok %-24s ICO, 1 image 64x64, %d bits a pixel, 16 colours" % (rel, hdr[4]))


def check_png(rel, size):
    path = os.path.join(ASSETS, rel)
    im = Image.open(path)
    if im.format != "PNG" or im.size != size:
        fail("%s: %s %s" % (rel, im.format, im.size))
    else:
        print("ok %-24s PNG %dx%d" % (rel, *im.size))


def check_svg(rel):
    with open(os.path.join(ASSETS, rel), encoding="utf-8") as f:
        text = f.read()
    if re.search(r'href="(?!#)', text) or "url(http" in text or "<image" in text:
        fail("%s: refers to other files" % rel)
    else:
        print("ok %-24s self-contained SVG" % rel)


def check_cells():
    for n in range(1, 8):
        rel = "pictures/%d.jpg" % n
        im = Image.open(os.path.join(ASSETS, rel))
        for grid in (5, 3):
            worst, min_md, min_hd, fails = cells.summary(im, grid)
            msg = ("%s %dx%d: weakest pair %s/%s at %.2f of the bar (mean colour %.1f, histogram %.2f)"
                   % (rel, grid, grid, worst[0], worst[1], worst[2], worst[3], worst[4]))
            if fails:
                fail(msg + "; %d pairs too alike" % len(fails))
            else:
                print("ok " + msg)


def check_tools():
    rcc = "/usr/lib/qt6/libexec/rcc"
    if os.path.exists(rcc):
        r = subprocess.run([rcc, os.path.join(ASSETS, "assets.qrc"), "-o", os.devnull],
                           capture_output=True, text=True)
        if r.returncode:
            fail("assets.qrc: " + r.stderr.strip())
        else:
            print("ok %-24s rcc accepts it" % "assets.qrc")
    windres = shutil.which("x86_64-w64-mingw32-windres")
    if windres:
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "tanapiko.res")
            cmd = [windres, "tanapiko.rc", "-O", "coff", "-o", out]
            if not shutil.which("x86_64-w64-mingw32-gcc"):
                cmd[1:1] = ["--preprocessor=cpp"]
            r = subprocess.run(cmd, cwd=os.path.join(ASSETS, "windows"), capture_output=True, text=True)
            if r.returncode:
                fail("windows/tanapiko.rc: " + r.stderr.strip())
                return
            with open(out, "rb") as f:
                res = f.read()
        missing = [s for s in ("ProductName", "InternalName", "OriginalFilename", "FileVersion",
                               "ProductVersion", "tanapiko.exe", "1.00", "041104B0", "Translation")
                   if s.encode("utf-16-le") not in res]
        if missing:
            fail("windows/tanapiko.rc: missing strings %s" % missing)
        else:
            print("ok %-24s windres compiles it, strings present" % "windows/tanapiko.rc")


def check_size():
    total = 0
    for root, dirs, files in os.walk(ASSETS):
        dirs[:] = [d for d in dirs if d not in ("node_modules", "__pycache__")]
        total += sum(os.path.getsize(os.path.join(root, f)) for f in files)
    if total > 2 * 1024 * 1024:
        fail("assets/ holds %d bytes, more than 2 MB" % total)
    else:
        print("ok assets/ holds %d bytes" % total)


def main():
    for n in range(1, 8):
        check_jpeg("pictures/%d.jpg" % n, (378, 378))
    sizes = [(97, 111), (105, 111), (77, 124), (108, 114), (110, 120), (115, 114)]
    for n, size in enumerate(sizes, start=1):
        check_gif("design/thumb%d.gif" % n, size)
    check_jpeg("design/thumb7.jpg", (1536, 1536), dpi=(300, 300))
    check_jpeg("design/notice.jpg", (378, 378), dpi=(96, 96))
    check_gif("design/logo.gif", (425, 425))
    check_ico("design/icon.ico")
    for px in (64, 128, 256):
        check_png("icons/%dx%d/tanapiko.png" % (px, px), (px, px))
    check_svg("icons/scalable/tanapiko.svg")
    check_cells()
    check_tools()
    check_size()
    if problems:
        print("%d problems" % len(problems))
        sys.exit(1)
    print("all pictures are fine")


if __name__ == "__main__":
    main()
