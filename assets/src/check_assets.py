"""Checks every generated picture: formats, exact sizes, and that the puzzle
pieces of each picture can be told apart; and that every 2x and 3x variant
is exactly that multiple of its 1x file, in the same format, looks like the
1x file when shrunk back, sits exactly where it does, and really holds finer
detail than an enlargement of the 1x file.  Exits non-zero on any problem."""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from PIL import Image, ImageChops, ImageFilter, ImageStat

import cells
from art import ASSETS, SCALES, at_scale

# The 1x pictures and their sizes; every one also comes at each of SCALES.
PUZZLES = ["pictures/%d.jpg" % n for n in range(1, 8)]
THUMB_SIZES = [(97, 111), (105, 111), (77, 124), (108, 114), (110, 120), (115, 114)]

# A variant shrunk to 1x (every n x n block averaged) is compared with the 1x
# file, channel by channel, as the mean absolute difference (0..255).  Both
# files carry their own JPEG error (1 to 2 levels at our qualities) or GIF
# colour reduction, and anti-aliased edges fall a little differently at each
# resolution: measured 0.3 to 2.8 over the whole picture, up to 4.5 in a
# single puzzle cell.  A different picture, or a cell showing its
# neighbour's part, differs by tens.
VARIANT_MAD_MAX = 4.0
VARIANT_CELL_MAD_MAX = 6.0
# Placement: of all shifts of the shrunk variant by up to ALIGN_RANGE 1x pixels,
# none may match the 1x file better than no shift.  (One pixel off gives
# 2 to 10 where the true placement gives the values above.)
ALIGN_RANGE = 2
# The see-through parts of a GIF: share of the 1x file's opaque pixels whose
# opacity differs in the shrunk variant.  Only rounding along the outline
# differs: measured up to 1.3 %.  An outline one 1x pixel too thin or too
# thick all round (say, not scaled with the picture) gives 3 to 10 %.
MASK_MISMATCH_MAX = 0.025
# Detail: the strongest steps between neighbouring pixels (mean of the top
# 1 %), times n, against the 1x file's.  An enlargement of the 1x file spreads
# every edge over n pixels and comes to 1.0; drawn afresh, our variants come
# to 1.3 to 2.6.
DETAIL_MIN = 1.2

problems = []
# the folder the checks look at: assets/, or a scratch copy in the self-test
root = ASSETS


def where(rel):
    return os.path.join(root, rel)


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
    path = where(rel)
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
    path = where(rel)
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
    # the light outline: every opaque pixel that touches a transparent one
    # (left, right, above or below) is light
    indices = im.tobytes()
    holes = Image.frombytes("L", im.size, indices.translate(bytes(255 if i == t else 0 for i in range(256))))
    framed = Image.new("L", (im.width + 2, im.height + 2), 0)
    framed.paste(holes, (1, 1))
    near_hole = Image.new("L", im.size, 0)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        near_hole = ImageChops.lighter(near_hole, framed.crop((1 + dx, 1 + dy, 1 + dx + im.width,
                                                               1 + dy + im.height)))
    pal = im.getpalette()
    dark = bytes(255 if i != t and sum(pal[i * 3:i * 3 + 3]) < 600 else 0 for i in range(256))
    dark_px = Image.frombytes("L", im.size, indices.translate(dark))
    dark_edges = ImageChops.multiply(dark_px, near_hole).histogram()[255]
    if dark_edges:
        fail("%s: %d edge pixels are not light" % (rel, dark_edges))
    print("ok %-24s GIF89a %dx%d, 1 frame, transparent index %d" % (rel, im.width, im.height, t))


def check_ico(rel):
    path = where(rel)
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
    path = where(rel)
    im = Image.open(path)
    if im.format != "PNG" or im.size != size:
        fail("%s: %s %s" % (rel, im.format, im.size))
    else:
        print("ok %-24s PNG %dx%d" % (rel, *im.size))


def check_svg(rel):
    with open(where(rel), encoding="utf-8") as f:
        text = f.read()
    if re.search(r'href="(?!#)', text) or "url(http" in text or "<image" in text:
        fail("%s: refers to other files" % rel)
    else:
        print("ok %-24s self-contained SVG" % rel)


def check_cells():
    for rel in [at_scale(p, k) for p in PUZZLES for k in (1,) + SCALES]:
        im = Image.open(where(rel))
        for grid in (5, 3):
            worst, min_md, min_hd, fails = cells.summary(im, grid)
            msg = ("%s %dx%d: weakest pair %s/%s at %.2f of the bar (mean colour %.1f, histogram %.2f)"
                   % (rel, grid, grid, worst[0], worst[1], worst[2], worst[3], worst[4]))
            if fails:
                fail(msg + "; %d pairs too alike" % len(fails))
            else:
                print("ok " + msg)


def flattened(rel):
    """The picture of a file as RGB (see-through parts white, the outline
    colour) and its opacity."""
    im = Image.open(where(rel))
    im.load()
    rgba = im.convert("RGBA")
    flat = Image.new("RGBA", rgba.size, (255, 255, 255, 255))
    flat.alpha_composite(rgba)
    return flat.convert("RGB"), rgba.getchannel("A")


def shrunk(im, n):
    return im.resize((im.width // n, im.height // n), Image.Resampling.BOX)


def mad(a, b):
    """Mean absolute difference, the worst of the channels."""
    return max(ImageStat.Stat(ImageChops.difference(a, b)).mean)


def best_shift(one, small):
    """The shift (dx, dy) of `small` that matches `one` best, and the
    difference there and at no shift."""
    r = ALIGN_RANGE
    w, h = one.size
    inner = one.crop((r, r, w - r, h - r))
    scores = {(dx, dy): mad(inner, small.crop((r + dx, r + dy, w - r + dx, h - r + dy)))
              for dy in range(-r, r + 1) for dx in range(-r, r + 1)}
    best = min(scores, key=lambda d: (scores[d], d != (0, 0)))
    return best, scores[best], scores[(0, 0)]


def strongest_steps(im):
    """Mean of the largest 1 % of the grey steps between neighbouring pixels."""
    g = im.convert("L")
    w, h = g.size
    hist = [a + b for a, b in zip(
        ImageChops.difference(g.crop((0, 0, w - 1, h)), g.crop((1, 0, w, h))).histogram(),
        ImageChops.difference(g.crop((0, 0, w, h - 1)), g.crop((0, 1, w, h))).histogram())]
    want = sum(hist) / 100.0
    taken = total = 0.0
    for step in range(255, -1, -1):
        if taken >= want:
            break
        take = min(hist[step], want - taken)
        taken += take
        total += take * step
    return total / taken if taken else 0.0


def check_variant(rel, n, puzzle=False):
    """The n-times variant of rel against rel itself."""
    vrel = at_scale(rel, n)
    failed_before = len(problems)
    one, one_alpha = flattened(rel)
    big, big_alpha = flattened(vrel)
    if big.size != (one.width * n, one.height * n):
        fail("%s: %dx%d, want exactly %d times %s: %dx%d"
             % (vrel, big.width, big.height, n, rel, one.width * n, one.height * n))
        return
    small = shrunk(big, n)
    notes = []
    d = mad(one, small)
    notes.append("differs by %.2f" % d)
    if d > VARIANT_MAD_MAX:
        fail("%s shrunk to 1x differs from %s by %.2f, more than %g" % (vrel, rel, d, VARIANT_MAD_MAX))
    shift, at_best, at_zero = best_shift(one, small)
    if shift != (0, 0):
        fail("%s sits %r 1x pixels off %s (%.2f there, %.2f in place)" % (vrel, shift, rel, at_best, at_zero))
    else:
        notes.append("in place")
    if Image.open(where(rel)).format == "GIF":
        m1 = one_alpha.point(lambda a: 255 if a >= 128 else 0)
        m2 = shrunk(big_alpha, n).point(lambda a: 255 if a >= 128 else 0)
        opaque = m1.histogram()[255]
        share = ImageChops.difference(m1, m2).histogram()[255] / max(1, opaque)
        notes.append("outline mismatch %.1f %%" % (100 * share))
        if share > MASK_MISMATCH_MAX:
            fail("%s: see-through parts differ from %s in %.1f %% of its pixels, more than %.1f %%"
                 % (vrel, rel, 100 * share, 100 * MASK_MISMATCH_MAX))
    detail = n * strongest_steps(big) / max(1e-9, strongest_steps(one))
    notes.append("detail %.2f" % detail)
    if detail < DETAIL_MIN:
        fail("%s: detail %.2f of what %d times %s would have, less than %g: enlarged, not drawn at %dx?"
             % (vrel, detail, n, rel, DETAIL_MIN, n))
    if puzzle:
        worst = 0.0
        for grid in (5, 3):
            for (pos, a), (_, b) in zip(cells.cells(one, grid), cells.cells(small, grid)):
                cd = mad(a, b)
                worst = max(worst, cd)
                if cd > VARIANT_CELL_MAD_MAX:
                    fail("%s: %dx%d cell %s shrunk differs from the 1x cell by %.2f, more than %g"
                         % (vrel, grid, grid, pos, cd, VARIANT_CELL_MAD_MAX))
        notes.append("worst cell %.2f" % worst)
    if len(problems) == failed_before:
        print("ok %-24s like %s: %s" % (vrel, rel, ", ".join(notes)))


def self_test():
    """Spoils copies of a puzzle picture variant and a thumbnail variant in a
    scratch folder, one fault at a time, and makes sure the checks catch each."""
    global root
    import contextlib
    import io
    from make_design import save_gif

    one = Image.open(where("pictures/1.jpg")).convert("RGB")
    good = Image.open(where("pictures/1@2x.jpg")).convert("RGB")
    other = Image.open(where("pictures/2@2x.jpg")).convert("RGB")
    w, h = good.size

    def moved(im, dx):
        out = Image.new("RGB", im.size)
        out.paste(im.crop((0, 0, w - dx, h)), (dx, 0))
        out.paste(im.crop((0, 0, dx, h)), (0, 0))
        return out

    def swapped(im):
        cs = [box for box in ((round(c * w / 5), round(r * h / 5), round((c + 1) * w / 5), round((r + 1) * h / 5))
                              for r in range(5) for c in range(5))]
        a, b = cs[6], cs[8]  # two pieces of the same row, not the same size everywhere: crop to the smaller
        size = (min(a[2] - a[0], b[2] - b[0]), min(a[3] - a[1], b[3] - b[1]))
        out = im.copy()
        out.paste(im.crop((b[0], b[1], b[0] + size[0], b[1] + size[1])), a[:2])
        out.paste(im.crop((a[0], a[1], a[0] + size[0], a[1] + size[1])), b[:2])
        return out

    thumb = Image.open(where("design/thumb1@2x.gif")).convert("RGBA")
    opaque = thumb.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    # an outline of the 1x width, as if the radius had not been scaled: 2 pixels thinner
    thinner = opaque.filter(ImageFilter.MinFilter(5))
    white = Image.new("RGB", thumb.size, (255, 255, 255))
    white.paste(thumb.convert("RGB"), (0, 0), thumb)

    picture_faults = {
        "enlarged from 1x": (lambda p: one.resize((w, h), Image.Resampling.LANCZOS).save(p, quality=90), "enlarged"),
        "moved by one 1x pixel": (lambda p: moved(good, 2).save(p, quality=90), "sits"),
        "two pieces swapped": (lambda p: swapped(good).save(p, quality=90), "cell"),
        "another picture": (lambda p: other.save(p, quality=90), "differs from"),
        "progressive": (lambda p: good.save(p, quality=90, progressive=True), "baseline"),
        "a pixel too small": (lambda p: good.resize((w - 1, h - 1)).save(p, quality=90), "want exactly"),
    }
    thumb_faults = {
        "outline not scaled": (lambda p: save_gif(white, thinner, p), "see-through"),
        "no transparent colour": (lambda p: white.quantize(255).save(p), "transparency"),
    }
    caught = 0
    with tempfile.TemporaryDirectory() as tmp:
        for folder in ("pictures", "design"):
            os.makedirs(os.path.join(tmp, folder))
        shutil.copy(where("pictures/1.jpg"), os.path.join(tmp, "pictures/1.jpg"))
        shutil.copy(where("design/thumb1.gif"), os.path.join(tmp, "design/thumb1.gif"))
        real_root, real_problems = root, list(problems)
        try:
            root = tmp
            for rel, faults, size in (("pictures/1.jpg", picture_faults, (w, h)),
                                      ("design/thumb1.gif", thumb_faults, thumb.size)):
                for what, (make, word) in faults.items():
                    make(os.path.join(tmp, at_scale(rel, 2)))
                    del problems[:]
                    with contextlib.redirect_stdout(io.StringIO()):
                        if rel.endswith(".jpg"):
                            check_jpeg(at_scale(rel, 2), size)
                        else:
                            check_gif(at_scale(rel, 2), size)
                        check_variant(rel, 2, puzzle=rel.startswith("pictures/"))
                    if any(word in p for p in problems):
                        caught += 1
                    else:
                        real_problems.append("self-test: a variant %s is not caught (%s)"
                                             % (what, "; ".join(problems) or "no complaint"))
                        print("FAIL:", real_problems[-1])
        finally:
            root = real_root
            problems[:] = real_problems
    total = len(picture_faults) + len(thumb_faults)
    if caught == total:
        print("ok self-test: all %d spoilt variants are caught" % total)


# The parents' notice in the game's own Japanese and in each translation.
NOTICES = ["design/notice.jpg"] + ["design/notice_%s.jpg" % language
                                   for language in ("en", "de", "fr", "es", "zh_CN")]


def check_qrc():
    """assets.qrc holds every design picture at every scale, by its own name."""
    tree = ET.parse(os.path.join(ASSETS, "assets.qrc"))
    aliases = {f.get("alias"): f.text for f in tree.iter("file")}
    design = ["design/thumb%d.gif" % n for n in range(1, 7)] + [
        "design/thumb7.jpg", "design/logo.gif"] + NOTICES
    missing = [at_scale(rel, k) for rel in design for k in (1,) + SCALES
               if aliases.get(at_scale(rel, k)) != at_scale(rel, k)]
    puzzles = [a for a in aliases if a.startswith("pictures/")]
    if missing:
        fail("assets.qrc: missing %s" % ", ".join(missing))
    if puzzles:
        fail("assets.qrc: the puzzle pictures live beside the program, not in it: %s" % ", ".join(puzzles))
    if not missing and not puzzles:
        print("ok %-24s all %d design pictures at %s" % ("assets.qrc", len(design), ", ".join(
            "%dx" % k for k in (1,) + SCALES)))


def check_tools():
    rcc = "/usr/lib/qt6/libexec/rcc"
    if os.path.exists(rcc):
        for qrc in ("assets.qrc", "sounds.qrc"):
            r = subprocess.run([rcc, os.path.join(ASSETS, qrc), "-o", os.devnull],
                               capture_output=True, text=True)
            if r.returncode:
                fail("%s: %s" % (qrc, r.stderr.strip()))
            else:
                print("ok %-24s rcc accepts it" % qrc)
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


# Bytes: the 1x pictures and everything else as before; the 2x and 3x
# variants, which the game only needs when zoomed or on dense screens, on a
# budget of their own; no single variant over 1.5 MB.
BUDGET_1X = 2 * 1024 * 1024
BUDGET_VARIANTS = 5 * 1024 * 1024
BUDGET_ONE_VARIANT = 1536 * 1024
BUDGET_SOUNDS = 512 * 1024


def check_size():
    totals = {"1x": 0, "variants": 0, "sounds": 0}
    for root, dirs, files in os.walk(ASSETS):
        dirs[:] = [d for d in dirs if d not in ("node_modules", "__pycache__")]
        for name in files:
            size = os.path.getsize(os.path.join(root, name))
            if any("@%dx." % k in name for k in SCALES):
                totals["variants"] += size
                if size > BUDGET_ONE_VARIANT:
                    fail("%s holds %d bytes, more than %d" % (name, size, BUDGET_ONE_VARIANT))
            elif os.path.basename(root) == "sounds" and name.endswith(".wav"):
                totals["sounds"] += size
            else:
                totals["1x"] += size
    for what, budget in (("1x", BUDGET_1X), ("variants", BUDGET_VARIANTS), ("sounds", BUDGET_SOUNDS)):
        if totals[what] > budget:
            fail("assets/: the %s files hold %d bytes, more than %d" % (what, totals[what], budget))
        else:
            print("ok assets/ %-8s %d bytes (at most %d)" % (what, totals[what], budget))


def main():
    self_test()
    for rel in PUZZLES:
        for k in (1,) + SCALES:
            check_jpeg(at_scale(rel, k), (378 * k, 378 * k))
    for n, (w, h) in enumerate(THUMB_SIZES, start=1):
        for k in (1,) + SCALES:
            check_gif(at_scale("design/thumb%d.gif" % n, k), (w * k, h * k))
    for k in (1,) + SCALES:
        check_jpeg(at_scale("design/thumb7.jpg", k), (1536 * k, 1536 * k), dpi=(300 * k, 300 * k))
        for rel in NOTICES:
            check_jpeg(at_scale(rel, k), (378 * k, 378 * k), dpi=(96 * k, 96 * k))
        check_gif(at_scale("design/logo.gif", k), (425 * k, 425 * k))
    check_ico("design/icon.ico")
    for px in (64, 128, 256):
        check_png("icons/%dx%d/tanapiko.png" % (px, px), (px, px))
    check_svg("icons/scalable/tanapiko.svg")
    for k in SCALES:
        for rel in PUZZLES:
            check_variant(rel, k, puzzle=True)
        for rel in ["design/thumb%d.gif" % n for n in range(1, 7)] + [
                "design/thumb7.jpg", "design/logo.gif"] + NOTICES:
            check_variant(rel, k)
    check_cells()
    check_qrc()
    check_tools()
    check_size()
    if problems:
        print("%d problems" % len(problems))
        sys.exit(1)
    print("all pictures are fine")


if __name__ == "__main__":
    main()
