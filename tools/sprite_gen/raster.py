"""A small anti-aliased rasteriser: filled polygons, rounded rectangles, circles and rings composited over
an RGBA canvas, written out as PNG with nothing beyond the standard library.

Coverage is sampled on a 4 x 4 grid inside each pixel, so edges are smooth at any angle. Colours are
"#rrggbb" or "#rrggbbaa"; coordinates are pixels with the origin at the top-left.
"""

import math
import struct
import zlib

SAMPLES = 4
_OFFSETS = [((i + 0.5) / SAMPLES, (j + 0.5) / SAMPLES) for j in range(SAMPLES) for i in range(SAMPLES)]


def rgba(colour):
    c = colour.lstrip("#")
    r, g, b = int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)
    a = int(c[6:8], 16) if len(c) == 8 else 255
    return (r / 255, g / 255, b / 255, a / 255)


def shade(colour, factor):
    """The colour made lighter (factor > 1) or darker (< 1), alpha kept."""
    r, g, b, a = rgba(colour)
    if factor >= 1:
        t = factor - 1
        r, g, b = r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t
    else:
        r, g, b = r * factor, g * factor, b * factor
    return "#%02x%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255), round(a * 255))


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]  # premultiplied RGBA

    def _blend(self, x, y, colour, coverage):
        if coverage <= 0:
            return
        r, g, b, a = colour
        a *= coverage
        p = self.px[y * self.width + x]
        k = 1 - a
        p[0] = r * a + p[0] * k
        p[1] = g * a + p[1] * k
        p[2] = b * a + p[2] * k
        p[3] = a + p[3] * k

    def fill(self, inside, bbox, colour):
        """Paints every pixel of `bbox` by the share of its samples for which inside(x, y) holds."""
        c = rgba(colour)
        x0, y0, x1, y1 = bbox
        x0, y0 = max(0, int(math.floor(x0))), max(0, int(math.floor(y0)))
        x1, y1 = min(self.width, int(math.ceil(x1)) + 1), min(self.height, int(math.ceil(y1)) + 1)
        n = len(_OFFSETS)
        for y in range(y0, y1):
            for x in range(x0, x1):
                hits = sum(1 for ox, oy in _OFFSETS if inside(x + ox, y + oy))
                self._blend(x, y, c, hits / n)

    def polygon(self, points, colour):
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        edges = list(zip(points, points[1:] + points[:1]))

        def inside(x, y):
            odd = False
            for (ax, ay), (bx, by) in edges:
                if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                    odd = not odd
            return odd

        self.fill(inside, (min(xs), min(ys), max(xs), max(ys)), colour)

    def rect(self, x, y, w, h, colour, radius=0.0):
        r = min(radius, w / 2, h / 2)

        def inside(px, py):
            if px < x or px > x + w or py < y or py > y + h:
                return False
            cx = min(max(px, x + r), x + w - r)
            cy = min(max(py, y + r), y + h - r)
            return (px - cx) ** 2 + (py - cy) ** 2 <= r * r + 1e-9

        self.fill(inside, (x, y, x + w, y + h), colour)

    def circle(self, cx, cy, radius, colour):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius,
                  (cx - radius, cy - radius, cx + radius, cy + radius), colour)

    def ring(self, cx, cy, outer, inner, colour):
        def inside(x, y):
            d = (x - cx) ** 2 + (y - cy) ** 2
            return inner * inner <= d <= outer * outer

        self.fill(inside, (cx - outer, cy - outer, cx + outer, cy + outer), colour)

    def write_png(self, path):
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)  # no filter
            for x in range(self.width):
                r, g, b, a = self.px[y * self.width + x]
                if a > 0:
                    r, g, b = r / a, g / a, b / a
                rows += bytes((round(min(1, r) * 255), round(min(1, g) * 255), round(min(1, b) * 255),
                               round(min(1, a) * 255)))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
        png += chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)
