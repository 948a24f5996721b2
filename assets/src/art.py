"""Shared drawing helpers for the tanapiko picture generator.

Scenes are written as SVG, rendered with rsvg-convert and finished with
Pillow.  Animals, plants and toys come from the Noto Emoji set (Apache-2.0),
read from the @iconify-json/noto package that generate.sh installs into a
scratch folder; the sun, clouds, hills, grass and bamboo are drawn here.
"""

import json
import os
import re
import subprocess
import tempfile

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
SCRATCH = os.environ.get("TANAPIKO_SCRATCH",
                         os.path.join(os.environ.get("TMPDIR", "/tmp"), "tanapiko-assets"))
NOTO_JSON = os.path.join(SCRATCH, "node_modules", "@iconify-json", "noto", "icons.json")

# Every picture is also drawn at these multiples of its size, for the zoomed
# game and for HiDPI screens, and saved beside its 1x file the way Qt looks
# for them: thumb1.gif, thumb1@2x.gif, thumb1@3x.gif.
SCALES = (2, 3)


def at_scale(rel, n):
    """File name of the n-times variant of rel ("design/thumb1.gif", 2 -> "design/thumb1@2x.gif")."""
    if n == 1:
        return rel
    base, ext = os.path.splitext(rel)
    return "%s@%dx%s" % (base, n, ext)


# The six puzzle animals, in thumbnail order.
ANIMALS = [
    "front-facing-baby-chick",
    "cat-face",
    "rabbit-face",
    "dog-face",
    "bear",
    "panda",
]

_noto = None


def noto():
    global _noto
    if _noto is None:
        with open(NOTO_JSON, encoding="utf-8") as f:
            _noto = json.load(f)
    return _noto


def icon_data(name):
    d = noto()
    icons = d["icons"]
    if name in icons:
        ic = icons[name]
    else:
        ic = icons[d["aliases"][name]["parent"]]
    w = ic.get("width", d.get("width", 16))
    h = ic.get("height", d.get("height", 16))
    return ic["body"], ic.get("left", 0), ic.get("top", 0), w, h


_uid = [0]


def prefixed_body(name):
    """Icon body with every id made unique, so gradients of two copies never mix."""
    body, left, top, w, h = icon_data(name)
    _uid[0] += 1
    pre = "i%d_" % _uid[0]
    for old in set(re.findall(r'id="([^"]+)"', body)):
        body = body.replace('id="%s"' % old, 'id="%s%s"' % (pre, old))
        body = re.sub(r"#%s(?=[\")'\s])" % re.escape(old), "#" + pre + old, body)
    return body, left, top, w, h


def icon(name, x, y, size, flip=False, rotate=0, opacity=1.0):
    """Place a Noto icon in a size x size box whose top-left corner is (x, y)."""
    body, left, top, w, h = prefixed_body(name)
    inner = ('<svg x="0" y="0" width="%g" height="%g" viewBox="%g %g %g %g">%s</svg>'
             % (size, size, left, top, w, h, body))
    t = "translate(%g %g)" % (x, y)
    if rotate:
        t += " rotate(%g %g %g)" % (rotate, size / 2, size / 2)
    if flip:
        t += " translate(%g 0) scale(-1 1)" % size
    op = ' opacity="%g"' % opacity if opacity < 1 else ""
    return '<g transform="%s"%s>%s</g>' % (t, op, inner)


def sun(cx, cy, r, rays=12, ray_len=None):
    """Our friendly sun: a warm disc with rounded rays, no face."""
    ray_len = ray_len or r * 0.55
    out = ['<g>']
    for i in range(rays):
        a = 360.0 * i / rays
        ln = ray_len if i % 2 == 0 else ray_len * 0.7
        out.append('<g transform="rotate(%g %g %g)"><rect x="%g" y="%g" width="%g" height="%g" '
                   'rx="%g" fill="#ffb300"/></g>'
                   % (a, cx, cy, cx - r * 0.13, cy - r - ln - r * 0.12, r * 0.26, ln, r * 0.13))
    out.append('<circle cx="%g" cy="%g" r="%g" fill="#ffc928" stroke="#ff9f1a" stroke-width="%g"/>'
               % (cx, cy, r, r * 0.08))
    out.append('<circle cx="%g" cy="%g" r="%g" fill="#ffe066"/>' % (cx - r * 0.12, cy - r * 0.12, r * 0.62))
    out.append('<circle cx="%g" cy="%g" r="%g" fill="#fff6c4"/>' % (cx - r * 0.32, cy - r * 0.34, r * 0.18))
    out.append('</g>')
    return "".join(out)


def cloud(x, y, s=1.0, tint="#ffffff", shade="#dcefff"):
    """A puffy cloud about 90*s wide, 46*s tall; (x, y) is its top-left corner."""
    return ('<g transform="translate(%g %g) scale(%g)">'
            '<g fill="%s">'
            '<circle cx="24" cy="30" r="16"/><circle cx="45" cy="20" r="20"/>'
            '<circle cx="68" cy="29" r="16"/><rect x="20" y="28" width="54" height="18" rx="9"/>'
            '</g>'
            '<path d="M14 38 Q22 48 40 46 L72 46 Q84 46 84 36 Q80 43 68 42 L30 42 Q18 42 14 38 z" fill="%s"/>'
            '<circle cx="38" cy="16" r="6" fill="#ffffff" opacity="0.9"/>'
            '</g>' % (x, y, s, tint, shade))


def grass_tuft(x, y, s=1.0, color="#3f9d2f"):
    return ('<path transform="translate(%g %g) scale(%g)" d="M0 0 Q2 -10 -4 -18 Q6 -10 6 -2 '
            'Q8 -14 8 -24 Q13 -12 11 -1 Q15 -10 22 -14 Q15 -6 15 0 z" fill="%s"/>' % (x, y, s, color))


def flower(x, y, r, petal="#ff6fa8", center="#ffd21f"):
    """A tiny five-petal flower of our own, for dotting meadows."""
    out = ['<g>']
    for i in range(5):
        out.append('<circle cx="%g" cy="%g" r="%g" fill="%s" transform="rotate(%d %g %g)"/>'
                   % (x, y - r * 0.9, r * 0.62, petal, i * 72, x, y))
    out.append('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x, y, r * 0.5, center))
    out.append('</g>')
    return "".join(out)


def bamboo(x, y_top, y_bottom, w=16, color="#5cb85c", dark="#3d8b3d"):
    """A bamboo stalk with knots and a couple of leaves."""
    out = ['<g>']
    out.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>'
               % (x, y_top, w, y_bottom - y_top, w / 2.5, color))
    out.append('<rect x="%g" y="%g" width="%g" height="%g" fill="#8fd98f" opacity="0.7"/>'
               % (x + w * 0.2, y_top + 4, w * 0.18, y_bottom - y_top - 8))
    seg = 46
    yy = y_top + seg
    k = 0
    while yy < y_bottom - 10:
        out.append('<rect x="%g" y="%g" width="%g" height="4" rx="2" fill="%s"/>' % (x - 2, yy, w + 4, dark))
        if k % 2 == 0:
            out.append('<path d="M%g %g q22 -18 44 -10 q-22 14 -44 10 z" fill="#4caf50"/>' % (x + w, yy))
        else:
            out.append('<path d="M%g %g q-22 -18 -44 -10 q22 14 44 10 z" fill="#4caf50"/>' % (x, yy))
        yy += seg
        k += 1
    out.append('</g>')
    return "".join(out)


def svg_doc(width, height, body, defs="", view=None):
    view = view or (0, 0, width, height)
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="%g %g %g %g"><defs>%s</defs>%s</svg>'
            % (width, height, view[0], view[1], view[2], view[3], defs, body))


def render(svg_text, width, height):
    """Render SVG text to an RGBA Pillow image of exactly width x height."""
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.svg")
        dst = os.path.join(tmp, "out.png")
        with open(src, "w", encoding="utf-8") as f:
            f.write(svg_text)
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), src, "-o", dst], check=True)
        im = Image.open(dst)
        im.load()
    return im.convert("RGBA")


def render_file(path, width, height):
    with open(path, encoding="utf-8") as f:
        return render(f.read(), width, height)


def save_jpeg(im, path, quality=90, dpi=None, subsampling="4:2:0"):
    """Baseline (not progressive) JPEG with three colour components."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    kw = dict(quality=quality, progressive=False, optimize=True, subsampling=subsampling)
    if dpi:
        kw["dpi"] = dpi
    im.convert("RGB").save(path, "JPEG", **kw)


def balloon(x, y, r, color, shine="#ffffff"):
    """A toy balloon on a string; (x, y) is the centre of the balloon."""
    return ('<g><path d="M%g %g q-8 18 2 34 q8 16 -2 30" stroke="#7a7a7a" stroke-width="1.6" fill="none"/>'
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>'
            '<path d="M%g %g l-5 7 h10 z" fill="%s"/>'
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="0.55" transform="rotate(-25 %g %g)"/>'
            '</g>'
            % (x, y + r * 1.18 + 6, x, y, r, r * 1.18, color, x, y + r * 1.16, color,
               x - r * 0.38, y - r * 0.45, r * 0.22, r * 0.36, shine, x - r * 0.38, y - r * 0.45))


def rainbow(cx, cy, r, band, colors=("#ff5a5a", "#ff9f2e", "#ffd93b", "#6fd34f", "#43a8ff", "#8f6cff")):
    """Our own rainbow: concentric half rings centred on (cx, cy), outer radius r."""
    out = ['<g fill="none">']
    for i, c in enumerate(colors):
        rr = r - band * (i + 0.5)
        out.append('<path d="M%g %g A%g %g 0 0 1 %g %g" stroke="%s" stroke-width="%g"/>'
                   % (cx - rr, cy, rr, rr, cx + rr, cy, c, band + 0.6))
    out.append('</g>')
    return "".join(out)


def fence(x0, x1, y, h=34, color="#ffffff", edge="#d9c7a8"):
    """A little white picket fence from x0 to x1 standing on the line y."""
    out = ['<g>']
    out.append('<rect x="%g" y="%g" width="%g" height="6" fill="%s" stroke="%s" stroke-width="1.2"/>'
               % (x0, y - h * 0.72, x1 - x0, color, edge))
    out.append('<rect x="%g" y="%g" width="%g" height="6" fill="%s" stroke="%s" stroke-width="1.2"/>'
               % (x0, y - h * 0.32, x1 - x0, color, edge))
    x = x0 + 2
    while x < x1 - 8:
        out.append('<path d="M%g %g v%g l5 -7 l5 7 v%g z" fill="%s" stroke="%s" stroke-width="1.2"/>'
                   % (x, y, -h + 7, h - 7, color, edge))
        x += 16
    out.append('</g>')
    return "".join(out)


def pond(cx, cy, rx, ry):
    return ('<g><ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#3aa6e8" stroke="#8fd6ff" stroke-width="4"/>'
            '<path d="M%g %g q10 -5 20 0 M%g %g q8 -4 16 0" stroke="#bfeaff" stroke-width="3" '
            'fill="none" stroke-linecap="round"/></g>'
            % (cx, cy, rx, ry, cx - rx * 0.5, cy - ry * 0.2, cx + rx * 0.1, cy + ry * 0.3))


def blossom_tree(x, y, s=1.0):
    """A round pink cherry tree of our own; (x, y) is the foot of the trunk."""
    return ('<g transform="translate(%g %g) scale(%g)">'
            '<path d="M-7 0 L-5 -52 Q-22 -66 -30 -80 L-24 -84 Q-10 -70 0 -62 Q8 -78 20 -88 L26 -84 '
            'Q12 -68 6 -52 L7 0 z" fill="#9a6a4b"/>'
            '<g fill="#ffb3d1"><circle cx="-30" cy="-92" r="26"/><circle cx="0" cy="-112" r="30"/>'
            '<circle cx="30" cy="-92" r="26"/><circle cx="-14" cy="-76" r="22"/><circle cx="16" cy="-76" r="22"/></g>'
            '<g fill="#ff8fbd"><circle cx="-36" cy="-84" r="7"/><circle cx="10" cy="-124" r="7"/>'
            '<circle cx="34" cy="-96" r="6"/><circle cx="-4" cy="-90" r="6"/><circle cx="22" cy="-72" r="6"/></g>'
            '<g fill="#ffe3ef"><circle cx="-20" cy="-110" r="6"/><circle cx="-38" cy="-98" r="4"/>'
            '<circle cx="6" cy="-104" r="4"/></g>'
            '</g>' % (x, y, s))


def fruit_dots(points, color="#ff3b3b"):
    return "".join('<circle cx="%g" cy="%g" r="%g" fill="%s"/><circle cx="%g" cy="%g" r="%g" fill="#ffffff" '
                   'opacity="0.6"/>' % (x, y, r, color, x - r * 0.35, y - r * 0.35, r * 0.3)
                   for x, y, r in points)
