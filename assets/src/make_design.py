"""Draws the small design pictures: the six animal thumbnails, the splash logo,
the parents' notice, and the application icons (ICO, PNG, SVG).

The thumbnails, the logo and the notice are also drawn at 2x and 3x
(design/thumb1@2x.gif, ...): from the vector drawings at that size, with the
outline and the text scaled along, not enlarged from the 1x picture."""

import os
import re
import struct
import subprocess
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFont

from art import ANIMALS, ASSETS, HERE, SCALES, at_scale, icon_data, render, render_file, save_jpeg, svg_doc

DESIGN = os.path.join(ASSETS, "design")
MASCOT = os.path.join(HERE, "mascot.svg")

# Thumbnail canvas sizes, in thumbnail order (they are shown squeezed into a
# 66 x 66 box on a black window, so every animal gets a light outline).
THUMB_SIZES = [(97, 111), (105, 111), (77, 124), (108, 114), (110, 120), (115, 114)]
OUTLINE = (255, 255, 255)

# The notice's words in the game's own Japanese (design/notice.jpg) and in
# each of its translations (design/notice_de.jpg, ...): the same words the
# translations give the board's accessible name, broken to fit the card.
NOTICE_TEXTS = {
    "": ["お父さん、お母さんが", "クリアすると", "子供用が", "使えるように", "なります。"],
    "en": ["Once Mum or Dad", "has finished a", "picture, the", "children can", "play it too."],
    "de": ["Wenn Mama oder Papa", "ein Bild geschafft", "haben, können die", "Kinder es auch", "spielen."],
    "fr": ["Quand papa ou maman", "a réussi une image,", "les enfants", "peuvent y jouer", "aussi."],
    "es": ["Cuando papá o mamá", "completan una", "imagen, los niños", "también pueden", "jugarla."],
    "zh_CN": ["爸爸妈妈", "过关以后，", "小朋友", "也能玩", "这张图了。"],
}
# The rounded Japanese font has neither the accented Latin letters nor
# simplified Chinese: a rounded Latin font, and a plain Chinese one.
ROUNDED_LATIN = ("Quicksand Medium", "Quicksand-Medium.ttf", "fonts-quicksand")
NOTICE_FONTS = {"en": ROUNDED_LATIN, "de": ROUNDED_LATIN, "fr": ROUNDED_LATIN, "es": ROUNDED_LATIN,
                "zh_CN": ("WenQuanYi Micro Hei", "wqy-microhei.ttc", "fonts-wqy-microhei")}


# ----------------------------------------------------------------- helpers --

def alpha_bbox(im):
    return im.getchannel("A").point(lambda a: 255 if a > 8 else 0).getbbox()


def tight_render(name, box_w, box_h):
    """Renders a Noto icon so its visible part fits box_w x box_h, keeping its shape."""
    body, left, top, w, h = icon_data(name)
    probe = render(svg_doc(1024, 1024, body, view=(left, top, w, h)), 1024, 1024)
    x0, y0, x1, y1 = alpha_bbox(probe)
    k = w / 1024.0
    vx, vy, vw, vh = left + x0 * k, top + y0 * k, (x1 - x0) * k, (y1 - y0) * k
    scale = min(box_w / vw, box_h / vh)
    pw, ph = max(1, round(vw * scale)), max(1, round(vh * scale))
    # keep the drawing's proportions: widen the view box to the rounded pixel size
    vw2, vh2 = pw / scale, ph / scale
    view = (vx - (vw2 - vw) / 2, vy - (vh2 - vh) / 2, vw2, vh2)
    return render(svg_doc(pw, ph, body, view=view), pw, ph)


def disc_dilate(mask, radius):
    """Grows a 1-bit ("L" 0/255) mask by a round brush of the given radius."""
    out = mask.copy()
    r = int(radius)
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if (dx or dy) and dx * dx + dy * dy <= radius * radius + 0.5:
                out = ImageChops.lighter(out, ImageChops.offset(mask, dx, dy))
    return out


def outlined(fig, canvas_size, radius, at=None):
    """Puts fig on a transparent canvas, its top-left corner at `at` (centred
    if not given), and rings it with a light outline.

    Returns an RGB image and a 1-bit opacity mask: inside the mask every pixel
    is solid (figure blended onto the outline colour), outside is see-through,
    which is what a one-transparent-colour GIF can show without dark fringes.
    """
    W, H = canvas_size
    canvas = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    if at is None:
        at = ((W - fig.width) // 2, (H - fig.height) // 2)
    canvas.paste(fig, at, fig)
    cover = canvas.getchannel("A").point(lambda a: 255 if a > 20 else 0)
    ring = disc_dilate(cover, radius)
    base = Image.new("RGBA", (W, H), OUTLINE + (255,))
    base.alpha_composite(canvas)
    return base.convert("RGB"), ring


def placed_like(centre, k, frame_size, crop=(0, 0)):
    """Top-left corner for a drawing at k times its 1x size, so that it sits
    where it sits at 1x.

    The drawing was rendered into a frame_size frame and cut to its visible
    part starting at crop; centre is the middle of that frame on the 1x canvas.
    The frame's middle goes to k * centre: the variants then line up with the
    1x picture to a fraction of a 1x pixel, however the sizes round."""
    return (round(k * centre[0] - frame_size[0] / 2 + crop[0]),
            round(k * centre[1] - frame_size[1] / 2 + crop[1]))


def scales_from_1x(scales):
    """The scales to draw, 1x first: the variants are placed after the 1x picture."""
    return [1] + [k for k in scales if k != 1]


def save_gif(rgb, mask, path):
    """GIF89a with up to 255 colours plus one transparent index (255)."""
    solid = Image.new("RGB", rgb.size, OUTLINE)
    solid.paste(rgb, (0, 0), mask)
    pal = solid.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = pal.getpalette()[:255 * 3]
    palette += [0] * (255 * 3 - len(palette))
    palette += [0, 0, 0]  # index 255: transparent
    pal.putpalette(palette)
    holes = mask.point(lambda a: 0 if a else 255)
    pal.paste(255, (0, 0), holes)
    pal.info.pop("transparency", None)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    pal.save(path, "GIF", transparency=255, optimize=False, interlace=False)


# -------------------------------------------------------------- thumbnails --

def make_thumbs(scales=(1,) + SCALES):
    for n, (name, (w, h)) in enumerate(zip(ANIMALS, THUMB_SIZES), start=1):
        centre = None
        for k in scales_from_1x(scales):
            # at 1x: a 2 pixel outline and 1 pixel of air around it
            radius = 2 * k
            fig = tight_render(name, k * w - 2 * radius - 2 * k, k * h - 2 * radius - 2 * k)
            if centre is None:
                centre = ((w - fig.width) // 2 + fig.width / 2, (h - fig.height) // 2 + fig.height / 2)
            rgb, mask = outlined(fig, (k * w, k * h), radius, placed_like(centre, k, fig.size))
            if k in scales:
                rel = at_scale("design/thumb%d.gif" % n, k)
                save_gif(rgb, mask, os.path.join(ASSETS, rel))
                print("%s (%s)" % (rel, name))


# -------------------------------------------------------------------- logo --

def make_logo(scales=(1,) + SCALES):
    probe = render_file(MASCOT, 512, 512)
    probe = probe.crop(alpha_bbox(probe))
    centre = None
    for n in scales_from_1x(scales):
        size, radius = 425 * n, 5 * n
        fit = size - 2 * radius - 6 * n
        k = fit / max(probe.size)
        px = round(512 * k)
        frame = render_file(MASCOT, px, px)
        box = alpha_bbox(frame)
        fig = frame.crop(box)
        if centre is None:
            centre = ((size - fig.width) // 2 - box[0] + px / 2, (size - fig.height) // 2 - box[1] + px / 2)
        rgb, mask = outlined(fig, (size, size), radius, placed_like(centre, n, (px, px), box[:2]))
        if n in scales:
            rel = at_scale("design/logo.gif", n)
            save_gif(rgb, mask, os.path.join(ASSETS, rel))
            print(rel)


# ------------------------------------------------------------------ notice --

def find_font(language=""):
    if language in NOTICE_FONTS:
        family, file, package = NOTICE_FONTS[language]
        out = subprocess.run(["fc-match", "-f", "%{file}", family], capture_output=True, text=True).stdout.strip()
        if out.endswith(file):
            return out
        sys.exit("the font for the %s notice is missing: apt-get install %s" % (language, package))
    try:
        out = subprocess.run(["fc-match", "-f", "%{file}", "MotoyaLMaru"], capture_output=True,
                             text=True, check=True).stdout.strip()
        if "MTLmr3m" in out:
            return out
    except (OSError, subprocess.CalledProcessError):
        pass
    path = "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"
    if os.path.exists(path):
        return path
    sys.exit("the rounded font is missing: apt-get install fonts-motoya-l-maruberi")


def notice_name(language):
    return "design/notice_%s.jpg" % language if language else "design/notice.jpg"


def make_notice(scales=(1,) + SCALES):
    for language, lines in NOTICE_TEXTS.items():
        for n in scales:
            notice(n, language, lines)


def notice(n, language, lines):
    """The notice at n times its 378 x 378 size, its words in `language`."""
    size = 378 * n
    # pixels per unit of the 378 x 378 layout: draw 3 times larger than the
    # picture, then shrink, for smooth letters
    scale = 3 * n
    S = 378 * scale
    bg = """
      <linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">
        <stop offset="0" stop-color="#fff8dc"/><stop offset="1" stop-color="#ffe9c2"/></linearGradient>"""
    body = ['<rect width="378" height="378" fill="url(#bg)"/>']
    # a soft sky-blue band with little dots behind the bird
    body.append('<path d="M0 0 H378 V120 Q189 150 0 120 z" fill="#d6f0ff"/>')
    for x, y, r, c in [(30, 30, 6, "#ffd23f"), (350, 40, 5, "#ff9ab8"), (60, 96, 4, "#8fd3ff"),
                       (320, 100, 6, "#b6e87a"), (300, 20, 4, "#ffd23f"), (90, 20, 4, "#ff9ab8")]:
        body.append('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, r, c))
    # the white card for the text
    body.append('<rect x="24" y="166" width="330" height="196" rx="22" fill="#ffffff" '
                'stroke="#ffb84d" stroke-width="4"/>')
    im = render(svg_doc(S, S, "".join(body), defs=bg, view=(0, 0, 378, 378)), S, S)
    bird = render_file(MASCOT, 170 * scale, 170 * scale)
    bird = bird.crop(alpha_bbox(bird))
    im.alpha_composite(bird, ((S - bird.width) // 2, 8 * scale))

    font = ImageFont.truetype(find_font(language), 24 * scale)
    draw = ImageDraw.Draw(im)
    line_h = 35 * scale
    top = 176 * scale + (186 * scale - line_h * len(lines)) // 2
    for i, line in enumerate(lines):
        w = draw.textlength(line, font=font)
        if w > 306 * scale:
            sys.exit("the %s notice's line '%s' is wider than its card" % (language or "ja", line))
        draw.text(((S - w) / 2, top + i * line_h + 4 * scale), line, font=font, fill=(61, 43, 31))
    im = im.convert("RGB").resize((size, size), Image.Resampling.LANCZOS)
    rel = at_scale(notice_name(language), n)
    save_jpeg(im, os.path.join(ASSETS, rel), quality=92, dpi=(96 * n, 96 * n), subsampling="4:4:4")
    print(rel)


# ------------------------------------------------------------------- icons --

def self_contained_svg():
    with open(MASCOT, encoding="utf-8") as f:
        text = f.read()
    if re.search(r'(xlink:)?href="(?!#)', text) or "url(http" in text:
        sys.exit("mascot.svg must not refer to other files")
    return text


def make_png_icons():
    for px in (64, 128, 256):
        d = os.path.join(ASSETS, "icons", "%dx%d" % (px, px))
        os.makedirs(d, exist_ok=True)
        render_file(MASCOT, px, px).save(os.path.join(d, "tanapiko.png"), optimize=True)
        print("icons/%dx%d/tanapiko.png" % (px, px))
    d = os.path.join(ASSETS, "icons", "scalable")
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "tanapiko.svg"), "w", encoding="utf-8") as f:
        f.write(self_contained_svg())
    print("icons/scalable/tanapiko.svg")


def ico_palette():
    """The 15 colours of the small icon: the mascot's own flat colours plus a
    few in-between shades for its outline edges."""
    with open(MASCOT, encoding="utf-8") as f:
        found = []
        for h in re.findall(r'"#([0-9a-fA-F]{6})"', f.read()):
            c = tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))
            if c not in found:
                found.append(c)

    def mix(a, b):
        return tuple((x + y) // 2 for x, y in zip(a, b))

    body, edge, eye = (0xff, 0xd8, 0x3d), (0xd9, 0x9a, 0x00), (0x2a, 0x22, 0x30)
    for c in (mix(body, edge), mix(body, eye), mix(eye, (255, 255, 255)), mix(body, (0xff, 0x8a, 0x1f))):
        if len(found) < 15:
            found.append(c)
    if len(found) > 15:
        sys.exit("mascot.svg uses too many colours for a 16-colour icon")
    while len(found) < 15:
        found.append(body)
    return found


def make_ico():
    """A Windows icon with one 64 x 64 image in 16 colours (4 bits a pixel).

    Written by hand: the colour image plus the 1-bit AND mask that makes the
    corners transparent.  Palette entry 0 is black, the colour Windows wants
    under transparent pixels.
    """
    size = 64
    im = render_file(MASCOT, size, size)
    opaque = im.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    rgb = Image.new("RGB", (size, size), (255, 216, 61))
    rgb.paste(im.convert("RGB"), (0, 0), opaque)
    colours = ico_palette()
    palette = [(0, 0, 0)] + colours
    pim = Image.new("P", (1, 1))
    pim.putpalette([v for c in colours for v in c] + [0] * (3 * (256 - len(colours))))
    q = rgb.quantize(palette=pim, dither=Image.Dither.NONE)
    qi = q.load()
    mk = opaque.load()

    xor_rows = []
    and_rows = []
    for y in range(size - 1, -1, -1):  # bottom-up, as in a BMP
        nib = []
        bits = []
        for x in range(size):
            if mk[x, y]:
                nib.append(qi[x, y] + 1)
                bits.append(0)
            else:
                nib.append(0)
                bits.append(1)
        row = bytes((nib[i] << 4) | nib[i + 1] for i in range(0, size, 2))
        xor_rows.append(row)  # 32 bytes: already a multiple of 4
        mrow = bytearray()
        for i in range(0, size, 8):
            v = 0
            for b in bits[i:i + 8]:
                v = (v << 1) | b
            mrow.append(v)
        and_rows.append(bytes(mrow))  # 8 bytes: already a multiple of 4
    xor = b"".join(xor_rows)
    andm = b"".join(and_rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(xor) + len(andm), 0, 0, 16, 0)
    pal = b"".join(struct.pack("BBBB", b, g, r, 0) for (r, g, b) in palette)
    image = header + pal + xor + andm
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    path = os.path.join(DESIGN, "icon.ico")
    os.makedirs(DESIGN, exist_ok=True)
    with open(path, "wb") as f:
        f.write(icondir + entry + image)
    print("design/icon.ico")


def main():
    make_thumbs()
    make_logo()
    make_notice()
    make_png_icons()
    make_ico()


if __name__ == "__main__":
    main()
