"""Draws the seven puzzle pictures (pictures/1.jpg .. 7.jpg) and thumb7.jpg,
each also at 2x and 3x (pictures/1@2x.jpg, design/thumb7@3x.jpg, ...).

Every picture is cut into 5 x 5 (and 3 x 3) pieces, so each scene spreads
things over the whole square: sky with a sun and clouds on top, hills in the
middle, a flowery meadow below, and the picture's animal in the middle.
"""

import os
import sys

from art import (ASSETS, SCALES, at_scale, balloon, bamboo, blossom_tree, cloud, fence, flower, fruit_dots,
                 grass_tuft, icon, pond, rainbow, render, save_jpeg, sun, svg_doc)

S = 378  # puzzle picture size in pixels


def grad(id_, stops, vertical=True, x2=None):
    coords = 'x1="0" y1="0" x2="0" y2="1"' if vertical else 'x1="0" y1="0" x2="1" y2="0"'
    if x2 is not None:
        coords = x2
    st = "".join('<stop offset="%g" stop-color="%s"/>' % (o, c) for o, c in stops)
    return '<linearGradient id="%s" %s>%s</linearGradient>' % (id_, coords, st)


def meadow_dots(points, colors):
    out = []
    for i, (x, y, r) in enumerate(points):
        petal, center = colors[i % len(colors)]
        out.append(flower(x, y, r, petal, center))
    return "".join(out)


def scene1():
    """Baby chick on a spring morning."""
    defs = (grad("sky", [(0, "#b8efff"), (0.5, "#55b8ff"), (1, "#1f74e6")], vertical=False)
            + grad("skyfade", [(0, "#ffffff00"), (1, "#e8f8ff")])
            + grad("hill1", [(0, "#b5e66f"), (1, "#8fcf55")])
            + grad("hill2", [(0, "#7fd14f"), (1, "#3f9a35")], vertical=False))
    b = []
    b.append('<rect width="378" height="378" fill="url(#sky)"/>')
    b.append('<rect width="378" height="200" fill="url(#skyfade)"/>')
    b.append(sun(40, 40, 24))
    b.append(icon("kite", 88, 2, 62, rotate=-8))
    b.append(cloud(150, 18, 0.92))
    b.append(icon("honeybee", 244, 16, 42, flip=True))
    b.append(cloud(278, 64, 0.72))
    b.append(icon("butterfly", 318, 4, 52, rotate=12))
    b.append(icon("bird", 232, 96, 40, flip=True))
    b.append('<path d="M0 172 Q90 128 190 160 T378 148 V378 H0 z" fill="url(#hill1)"/>')
    b.append(icon("deciduous-tree", 6, 84, 98))
    b.append(icon("house", 300, 104, 74))
    b.append('<path d="M0 252 Q110 212 230 244 T378 236 V378 H0 z" fill="url(#hill2)"/>')
    b.append('<path d="M0 330 Q190 300 378 326 V378 H0 z" fill="#459a33"/>')
    b.append(meadow_dots([(24, 262, 7), (150, 262, 6), (250, 268, 7), (336, 262, 6),
                          (204, 352, 6), (120, 360, 7), (360, 352, 6), (40, 368, 6)],
                         [("#ff7eb6", "#ffe14d"), ("#ffffff", "#ffc400"), ("#b78cff", "#fff3a0")]))
    b.append(grass_tuft(100, 262, 1.2))
    b.append(grass_tuft(300, 300, 1.2))
    b.append(grass_tuft(180, 330, 1.0, "#2f8a24"))
    b.append(icon("front-facing-baby-chick", 98, 96, 172))
    b.append(icon("hatching-chick", 272, 196, 84))
    b.append(icon("tulip", 12, 194, 66))
    b.append(icon("tulip", 58, 232, 50, rotate=8))
    b.append(icon("blossom", 14, 304, 58))
    b.append(icon("snail", 84, 312, 52, flip=True))
    b.append(icon("mushroom", 160, 306, 56))
    b.append(icon("egg", 236, 304, 36, rotate=-12))
    b.append(icon("strawberry", 262, 322, 40, rotate=10))
    b.append(icon("tulip", 318, 300, 58, rotate=-6))
    return svg_doc(S, S, "".join(b), defs)


def scene2():
    """Kitten in a flower garden."""
    defs = (grad("sky", [(0, "#ffb8da"), (0.5, "#d2c4ff"), (1, "#7fcaff")], vertical=False)
            + grad("skyfade", [(0, "#ffffff00"), (1, "#fff6fb")])
            + grad("lawn", [(0, "#9be36a"), (1, "#52b548")])
            + grad("path", [(0, "#ffe6b3"), (1, "#f2c27a")]))
    b = []
    b.append('<rect width="378" height="378" fill="url(#sky)"/>')
    b.append(balloon(26, 30, 16, "#ff4d6d"))
    b.append(balloon(56, 44, 13, "#3fa2ff"))
    b.append(cloud(84, 18, 0.82, shade="#f3e0ff"))
    b.append(icon("bird", 166, 10, 52))
    b.append(cloud(234, 40, 0.8, shade="#e0e8ff"))
    b.append(sun(338, 40, 24))
    b.append('<path d="M0 190 Q120 170 200 186 T378 178 V378 H0 z" fill="url(#lawn)"/>')
    b.append(icon("house", 0, 70, 120))
    b.append(icon("deciduous-tree", 292, 86, 86))
    b.append(icon("butterfly", 246, 92, 40, rotate=-14))
    b.append(fence(232, 306, 222, 36))
    b.append('<path d="M150 378 Q170 330 200 300 Q230 270 210 250 L250 250 Q272 276 246 310 Q222 340 230 378 z" '
             'fill="url(#path)"/>')
    b.append(meadow_dots([(112, 246, 6), (292, 258, 7), (30, 300, 6), (350, 306, 6), (122, 366, 7),
                          (290, 356, 6)],
                         [("#ff9ecb", "#fff06a"), ("#ffffff", "#ffb300"), ("#ffd23f", "#ff8a00")]))
    b.append(grass_tuft(300, 290, 1.1, "#3c9a30"))
    b.append(icon("cat-face", 116, 92, 166))
    b.append(icon("sunflower", 4, 196, 76))
    b.append(icon("fish", 76, 232, 60, rotate=-20))
    b.append(icon("cat", 252, 196, 84, flip=True))
    b.append(icon("yarn", 322, 254, 50))
    b.append(icon("tulip", 10, 300, 62))
    b.append(icon("lady-beetle", 86, 316, 48, rotate=20))
    b.append(icon("hibiscus", 252, 310, 60))
    b.append(icon("grapes", 324, 312, 52))
    return svg_doc(S, S, "".join(b), defs)


def scene3():
    """Bunny under a rainbow, next to the carrot patch."""
    defs = (grad("sky", [(0, "#52c2ff"), (1, "#e2f7ff")])
            + grad("skyside", [(0, "#7ff0e6"), (1, "#2a6fe8")], vertical=False)
            + grad("hill1", [(0, "#d2f07a"), (1, "#a6dc5c")])
            + grad("hill2", [(0, "#8fd65a"), (1, "#4fae44")], vertical=False)
            + grad("patch", [(0, "#d9a15b"), (1, "#b97a3a")]))
    b = []
    b.append('<rect width="378" height="378" fill="url(#sky)"/>')
    b.append('<rect width="378" height="220" fill="url(#skyside)" opacity="0.6"/>')
    b.append(sun(36, 36, 22))
    b.append(rainbow(372, 300, 300, 13))
    b.append(cloud(228, 2, 0.8))
    b.append(icon("bird", 316, 30, 46, flip=True))
    b.append(icon("butterfly", 84, 62, 46, rotate=-10))
    b.append(cloud(300, 96, 0.85))
    b.append(cloud(10, 168, 0.95))
    b.append('<path d="M0 212 Q100 186 189 204 T378 198 V378 H0 z" fill="url(#hill1)"/>')
    b.append('<path d="M0 282 Q160 256 260 276 T378 270 V378 H0 z" fill="url(#hill2)"/>')
    # the carrot patch: brown earth with furrows, bottom left
    b.append('<path d="M-4 300 Q90 286 190 306 L176 384 H-4 z" fill="url(#patch)"/>')
    b.append('<path d="M6 330 Q90 318 182 336 M4 360 Q90 350 178 364" stroke="#a96a2e" stroke-width="5" '
             'fill="none" stroke-linecap="round"/>')
    b.append(icon("rabbit-face", 124, 66, 176))
    b.append(icon("rabbit", 22, 200, 74))
    b.append(icon("cherry-blossom", 110, 250, 40))
    b.append(icon("mushroom", 312, 168, 58))
    b.append(icon("snail", 232, 240, 58, flip=True))
    b.append(icon("carrot", 4, 292, 60, rotate=-20))
    b.append(icon("bucket", 80, 318, 50))
    b.append(icon("carrot", 120, 296, 52, rotate=-45))
    b.append(icon("sunflower", 188, 306, 60))
    b.append(icon("tulip", 192, 232, 48, rotate=-10))
    b.append(icon("grapes", 316, 236, 56))
    b.append(icon("hibiscus", 250, 318, 50))
    b.append(icon("strawberry", 322, 318, 48))
    return svg_doc(S, S, "".join(b), defs)


def scene4():
    """Puppy playing in the park."""
    defs = (grad("sky", [(0, "#2a95ff"), (1, "#c4ecff")])
            + grad("skyside", [(0, "#ffffff00"), (1, "#0b4fd6")], vertical=False)
            + grad("hill1", [(0, "#a6e36b"), (1, "#7ccc52")], vertical=False)
            + grad("lawn", [(0, "#62c14a"), (1, "#b2e86a")], vertical=False)
            + grad("path", [(0, "#f7d9a6"), (1, "#eab676")]))
    b = []
    b.append('<rect width="378" height="378" fill="url(#sky)"/>')
    b.append('<rect width="378" height="200" fill="url(#skyside)" opacity="0.45"/>')
    b.append(sun(40, 40, 24))
    b.append(cloud(84, 14, 0.8))
    b.append(icon("kite", 160, 0, 66, rotate=14))
    b.append(icon("airplane", 236, 8, 56, rotate=-10))
    b.append(balloon(340, 34, 20, "#ffd23f"))
    b.append(cloud(300, 84, 0.7))
    b.append('<path d="M0 178 Q100 146 200 170 T378 160 V378 H0 z" fill="url(#hill1)"/>')
    b.append(icon("evergreen-tree", 4, 88, 86))
    b.append(icon("deciduous-tree", 58, 112, 64))
    b.append(icon("house-with-garden", 286, 112, 86))
    b.append('<path d="M0 246 Q140 220 240 240 T378 236 V378 H0 z" fill="url(#lawn)"/>')
    b.append('<path d="M0 318 Q120 296 180 330 Q220 356 200 378 H0 z" fill="url(#path)"/>')
    b.append(pond(322, 336, 60, 28))
    b.append(icon("duck", 296, 292, 50, flip=True))
    b.append(meadow_dots([(124, 252, 6), (224, 258, 7), (20, 262, 6), (262, 356, 6), (360, 262, 6)],
                         [("#ffffff", "#ffcc00"), ("#ff6f91", "#ffe14d"), ("#ffb3ff", "#fff")]))
    b.append(grass_tuft(160, 290, 1.2, "#3b9a2e"))
    b.append(icon("dog-face", 92, 90, 172))
    b.append(icon("soccer-ball", 16, 200, 54))
    b.append(icon("dog", 244, 196, 84, flip=True))
    b.append(icon("sunflower", 318, 222, 60))
    b.append(icon("blossom", 78, 258, 44))
    b.append(icon("bone", 14, 318, 52, rotate=-15))
    b.append(icon("red-apple", 94, 322, 44))
    b.append(icon("tulip", 164, 314, 54))
    return svg_doc(S, S, "".join(b), defs)


def scene5():
    """Little bear finds honey in the forest."""
    defs = (grad("sky", [(0, "#5fbfff"), (0.7, "#bfe8ff"), (1, "#fff3c4")])
            + grad("skyside", [(0, "#18c9c0"), (0.5, "#4aa8ff"), (1, "#ffd27a")], vertical=False)
            + grad("hill1", [(0, "#7cc957"), (1, "#4e9e3c")])
            + grad("floor", [(0, "#a6d86a"), (1, "#f0d98a")], vertical=False))
    b = []
    b.append('<rect width="378" height="378" fill="url(#sky)"/>')
    b.append('<rect width="378" height="170" fill="url(#skyside)" opacity="0.55"/>')
    b.append(cloud(2, 22, 0.8))
    b.append(icon("honeybee", 90, 12, 54))
    b.append(icon("kite", 160, 2, 64, rotate=10))
    b.append(icon("bird", 236, 22, 46, flip=True))
    b.append(sun(340, 40, 24))
    b.append('<path d="M0 168 Q80 136 170 160 T378 150 V378 H0 z" fill="url(#hill1)"/>')
    b.append(icon("evergreen-tree", 0, 78, 92))
    b.append(icon("evergreen-tree", 64, 110, 60))
    b.append(icon("deciduous-tree", 278, 70, 104))
    b.append(fruit_dots([(306, 100, 6), (334, 92, 6), (352, 116, 6), (318, 124, 5), (294, 118, 5)]))
    b.append(cloud(200, 96, 0.6))
    b.append('<path d="M0 250 Q150 226 250 246 T378 244 V378 H0 z" fill="url(#floor)"/>')
    b.append(meadow_dots([(150, 262, 6), (236, 262, 6), (120, 368, 6), (36, 268, 6)],
                         [("#ffffff", "#ffcc00"), ("#ff8fb1", "#fff"), ("#ffe04d", "#ff8a00")]))
    b.append(grass_tuft(200, 318, 1.2, "#4e9e3c"))
    b.append(icon("strawberry", 168, 258, 40, rotate=-10))
    b.append(icon("bear", 100, 96, 168))
    b.append(icon("honey-pot", 8, 178, 78))
    b.append(icon("honeybee", 76, 168, 36, flip=True))
    b.append(icon("red-apple", 262, 196, 50))
    b.append(icon("maple-leaf", 330, 200, 42, rotate=20))
    b.append(icon("hedgehog", 10, 284, 66))
    b.append(icon("mushroom", 88, 300, 48))
    b.append(icon("wood", 156, 318, 52, rotate=90))
    b.append(icon("blueberries", 240, 296, 48))
    b.append(icon("fallen-leaf", 304, 262, 48))
    b.append(icon("chestnut", 292, 332, 40))
    b.append(icon("green-apple", 336, 328, 40))
    return svg_doc(S, S, "".join(b), defs)


def scene6():
    """Panda in the bamboo grove under cherry blossoms."""
    defs = (grad("sky", [(0, "#b7a8ff"), (0.6, "#ffc9e6"), (1, "#fff0f6")])
            + grad("skyside", [(0, "#9f8cff"), (1, "#ffb3a8")], vertical=False)
            + grad("mount", [(0, "#a7d7ee"), (1, "#cfeaf5")])
            + grad("hill1", [(0, "#c4ea7a"), (1, "#6fbf55")], vertical=False)
            + grad("water", [(0, "#7fe3e8"), (0.5, "#3fb0f5"), (1, "#1f6fd6")], vertical=False))
    b = []
    b.append('<rect width="378" height="378" fill="url(#sky)"/>')
    b.append('<rect width="378" height="200" fill="url(#skyside)" opacity="0.8"/>')
    b.append(sun(40, 40, 24))
    b.append(cloud(96, 30, 0.75, shade="#f0e2ff"))
    b.append(icon("bird", 176, 6, 44))
    b.append('<path d="M150 190 L226 104 L262 140 L290 116 L350 190 z" fill="url(#mount)"/>')
    b.append('<path d="M216 116 L226 104 L240 120 L230 126 L222 118 z" fill="#ffffff"/>')
    b.append('<path d="M0 196 Q110 170 200 190 T378 182 V378 H0 z" fill="url(#hill1)"/>')
    b.append(blossom_tree(44, 222, 1.05))
    b.append(bamboo(322, 30, 378, 17))
    b.append(bamboo(354, 74, 378, 15, color="#6cc86c"))
    b.append(icon("kite", 236, 2, 58, rotate=-12))
    b.append(icon("cherry-blossom", 334, 8, 40, rotate=-15))
    b.append('<path d="M150 300 Q250 270 378 292 V378 H150 Q120 340 150 300 z" fill="url(#water)"/>')
    b.append('<path d="M190 316 q12 -6 24 0 M330 312 q10 -5 20 0" stroke="#c6ecff" '
             'stroke-width="3" fill="none" stroke-linecap="round"/>')
    b.append(meadow_dots([(22, 250, 6), (128, 262, 6), (40, 356, 6)],
                         [("#ffb3d1", "#fff06a"), ("#ffffff", "#ffb300")]))
    b.append(icon("panda", 110, 100, 166))
    b.append(icon("lotus", 168, 326, 50))
    b.append(icon("swan", 234, 306, 54))
    b.append(icon("tropical-fish", 318, 318, 52, flip=True))
    b.append(icon("turtle", 244, 246, 56))
    b.append(icon("hibiscus", 12, 236, 44))
    b.append(icon("peach", 84, 246, 44))
    b.append(icon("bouquet", 6, 310, 60))
    b.append(icon("sunflower", 86, 312, 56))
    return svg_doc(S, S, "".join(b), defs)


def scene7(size=S):
    """All six friends together at a party."""
    defs = (grad("sky", [(0, "#3aa0ff"), (1, "#d2f1ff")])
            + grad("lawn", [(0, "#8fdc5c"), (1, "#5bb84a")])
            + grad("lawn2", [(0, "#ffd1e8"), (1, "#fff2b8")], vertical=False))
    b = []
    b.append('<rect width="378" height="378" fill="url(#sky)"/>')
    b.append(rainbow(189, 230, 200, 11))
    b.append(sun(38, 38, 23))
    b.append(balloon(106, 34, 18, "#ff4d6d"))
    b.append(balloon(180, 24, 16, "#ffd23f"))
    b.append(balloon(262, 40, 17, "#7bd84f"))
    b.append(balloon(338, 30, 19, "#a06bff"))
    b.append(cloud(-10, 120, 0.9))
    b.append(cloud(304, 118, 0.9))
    b.append('<path d="M0 206 Q100 182 189 198 T378 196 V378 H0 z" fill="url(#lawn)"/>')
    b.append('<path d="M20 326 Q189 296 358 326 Q368 360 360 378 H18 Q10 350 20 326 z" fill="url(#lawn2)"/>')
    b.append(icon("cat-face", 34, 96, 104))
    b.append(icon("bear", 137, 80, 104))
    b.append(icon("rabbit-face", 244, 86, 104))
    b.append(icon("front-facing-baby-chick", 12, 204, 106))
    b.append(icon("panda", 136, 200, 106))
    b.append(icon("dog-face", 266, 204, 106))
    b.append(icon("wrapped-gift", 6, 308, 62))
    b.append(icon("doughnut", 88, 314, 56))
    b.append(icon("lollipop", 168, 310, 56))
    b.append(icon("cherries", 232, 312, 58))
    b.append(icon("blueberries", 318, 318, 54))
    return svg_doc(size, size, "".join(b), defs, view=(0, 0, S, S))


SCENES = [scene1, scene2, scene3, scene4, scene5, scene6, scene7]

# JPEG quality of the big group picture at 1x, 2x and 3x: the larger ones are
# shown zoomed or on dense screens, where a little less quality costs nothing
# one can see, and keeps them small.
THUMB7_SIZE = 1536
THUMB7_QUALITY = {1: 85, 2: 80, 3: 75}


def main(out_dir=None, only=None, scales=(1,) + SCALES):
    """Draws the scenes (1..7, and 8 for thumb7) at every scale in scales.

    The scenes are vector drawings on a 378 x 378 view box; rsvg-convert
    scales them to the asked pixel size, so every variant is drawn afresh at
    its own resolution with the same layout."""
    out_dir = out_dir or os.path.join(ASSETS, "pictures")
    for n, fn in enumerate(SCENES, start=1):
        if only and n not in only:
            continue
        for k in scales:
            im = render(fn(), S * k, S * k)
            name = at_scale("%d.jpg" % n, k)
            save_jpeg(im, os.path.join(out_dir, name), quality=90, subsampling="4:4:4")
            print("picture " + name)
    if not only or 8 in only:
        # The group picture doubles as the big thumbnail of picture 7.
        for k in scales:
            px = THUMB7_SIZE * k
            im = render(scene7(px), px, px)
            name = at_scale("design/thumb7.jpg", k)
            save_jpeg(im, os.path.join(ASSETS, name), quality=THUMB7_QUALITY[k], dpi=(300 * k, 300 * k))
            print(name)


if __name__ == "__main__":
    main(only=[int(a) for a in sys.argv[1:]] or None)
