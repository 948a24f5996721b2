"""How different the puzzle pieces of a picture look from each other.

A child must be able to tell every piece from every other one, so for each
pair of grid cells we compare
  * the mean colour (Euclidean distance in RGB, 0..441), and
  * the colour histogram (4 x 4 x 4 bins; total variation distance, 0..1).
A pair counts as clearly different when its histograms differ by at least
HIST_MIN, or when its mean colours differ by at least MEAN_MIN.
"""

import itertools
import math

from PIL import Image, ImageChops, ImageStat

HIST_MIN = 0.25
MEAN_MIN = 30.0


def cells(im, n):
    w, h = im.size
    xs = [round(i * w / n) for i in range(n + 1)]
    ys = [round(i * h / n) for i in range(n + 1)]
    for r in range(n):
        for c in range(n):
            yield (r, c), im.crop((xs[c], ys[r], xs[c + 1], ys[r + 1]))


def features(cell):
    """Mean colour and 4 x 4 x 4 colour histogram (fractions) of a cell."""
    rgb = cell.convert("RGB")
    k = rgb.width * rgb.height
    mean = tuple(s / k for s in ImageStat.Stat(rgb).sum)
    # bin number (r >> 6) * 16 + (g >> 6) * 4 + (b >> 6) of every pixel, counted by Pillow:
    # the 2x and 3x pictures have up to nine times the pixels of the 1x ones
    r, g, b = rgb.split()
    bins = ImageChops.add(ImageChops.add(r.point(lambda v: (v >> 6) * 16), g.point(lambda v: (v >> 6) * 4)),
                          b.point(lambda v: v >> 6))
    hist = [c / k for c in bins.histogram()[:64]]
    return mean, hist


def pair_scores(im, n):
    """Yields (cell_a, cell_b, mean_distance, histogram_distance) for every pair."""
    feats = [(pos, features(c)) for pos, c in cells(im, n)]
    for (pa, (ma, ha)), (pb, (mb, hb)) in itertools.combinations(feats, 2):
        md = math.dist(ma, mb)
        hd = 0.5 * sum(abs(x - y) for x, y in zip(ha, hb))
        yield pa, pb, md, hd


def summary(im, n):
    """(weakest pair, its scores, min mean distance, min histogram distance, failures)."""
    worst = None
    min_md = min_hd = float("inf")
    failures = []
    for pa, pb, md, hd in pair_scores(im, n):
        min_md = min(min_md, md)
        min_hd = min(min_hd, hd)
        # strength relative to the thresholds: >= 1 means clearly different
        strength = max(md / MEAN_MIN, hd / HIST_MIN)
        if worst is None or strength < worst[2]:
            worst = (pa, pb, strength, md, hd)
        if strength < 1.0:
            failures.append((pa, pb, md, hd))
    return worst, min_md, min_hd, failures


if __name__ == "__main__":
    import sys
    for path in sys.argv[1:]:
        im = Image.open(path)
        for n in (5, 3):
            worst, min_md, min_hd, fails = summary(im, n)
            print("%s %dx%d: weakest pair %s-%s strength %.2f (mean %.1f, hist %.2f); "
                  "min mean %.1f, min hist %.2f, failing pairs %d"
                  % (path, n, n, worst[0], worst[1], worst[2], worst[3], worst[4], min_md, min_hd, len(fails)))
            for f in fails[:8]:
                print("   weak:", f)
