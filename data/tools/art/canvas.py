"""A supersampled RGBA canvas: drawings work in the picture's own pixel units and are rendered at
a few times that size, then reduced, so small icons keep smooth edges."""
import math

from art.imaging import Image, ImageDraw, ImageFont
from art.palette import INK, rgba, shade

FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
_fonts = {}
# Every text drawn since the last reset, so a check can prove no picture carries its file name.
DRAWN_TEXTS = []


def font(px):
    px = max(4, int(px))
    if px not in _fonts:
        _fonts[px] = ImageFont.truetype(FONT_BOLD, px)
    return _fonts[px]


class Canvas:
    """`density` pixels a unit in the finished picture (a picture drawn finer than the design
    frame, its drawing in points); the supersampling comes on top."""

    def __init__(self, w, h, scale=None, density=1):
        self.w, self.h, self.density = w, h, density
        if scale is None:
            area = w * h
            scale = 4 if area <= 128 * 128 else 2 if area <= 320 * 320 else 1
        self.s = scale * density
        self.img = Image.new("RGBA", (max(1, int(round(w * self.s))), max(1, int(round(h * self.s)))), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def _run(self, paint, *colours):
        """Paints opaque colours straight in; translucent ones on a layer composited over, so they
        blend with what is under them instead of replacing it."""
        if any(c is not None and len(c) == 4 and c[3] < 255 for c in colours):
            layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
            paint(ImageDraw.Draw(layer))
            self.img.alpha_composite(layer)
        else:
            paint(self.d)

    # Coordinates are in picture pixels (floats allowed); y grows downwards.
    def _p(self, pts):
        return [(x * self.s, y * self.s) for x, y in pts]

    def _box(self, x0, y0, x1, y1):
        return [x0 * self.s, y0 * self.s, x1 * self.s - 1, y1 * self.s - 1]

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=1.0, radius=0):
        if x1 - x0 <= 0 or y1 - y0 <= 0:
            return
        r = max(0, min(radius, (x1 - x0) / 2, (y1 - y0) / 2)) * self.s
        w = max(1, int(round(width * self.s))) if outline else 0
        box = self._box(x0, y0, x1, y1)
        self._run(lambda d: d.rounded_rectangle(box, radius=r, fill=fill, outline=outline, width=w), fill, outline)

    def clear(self, x0, y0, x1, y1, radius=0):
        """Makes a rounded rectangle see-through again: a window a plate leaves for what the game
        draws under or over it."""
        if x1 - x0 <= 0 or y1 - y0 <= 0:
            return
        r = max(0, min(radius, (x1 - x0) / 2, (y1 - y0) / 2)) * self.s
        self.d.rounded_rectangle(self._box(x0, y0, x1, y1), radius=r, fill=(0, 0, 0, 0))

    def vgrad(self, x0, y0, x1, y1, top, bottom, radius=0):
        """A vertical gradient, clipped to a rounded rectangle."""
        W, H = int((x1 - x0) * self.s), int((y1 - y0) * self.s)
        if W <= 0 or H <= 0:
            return
        grad = Image.new("RGBA", (W, H))
        gd = ImageDraw.Draw(grad)
        for yy in range(H):
            t = yy / max(1, H - 1)
            c = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(len(top)))
            if len(c) == 3:
                c = c + (255,)
            gd.line([(0, yy), (W, yy)], fill=c)
        mask = Image.new("L", (W, H), 0)
        ImageDraw.Draw(mask).rounded_rectangle([0, 0, W - 1, H - 1], radius=max(0, min(radius * self.s, W / 2, H / 2)), fill=255)
        if len(top) == 4 and (top[3] < 255 or bottom[3] < 255):
            layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
            layer.paste(grad, (int(x0 * self.s), int(y0 * self.s)), mask)
            self.img.alpha_composite(layer)
        else:
            self.img.paste(grad, (int(x0 * self.s), int(y0 * self.s)), mask)

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=1.0):
        if x1 - x0 <= 0 or y1 - y0 <= 0:
            return
        w = max(1, int(round(width * self.s))) if outline else 0
        box = self._box(x0, y0, x1, y1)
        self._run(lambda d: d.ellipse(box, fill=fill, outline=outline, width=w), fill, outline)

    def circle(self, cx, cy, r, fill=None, outline=None, width=1.0):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, fill, outline, width)

    def poly(self, pts, fill=None, outline=None, width=1.0):
        q = self._p(pts)
        if fill is not None:
            self._run(lambda d: d.polygon(q, fill=fill), fill)
        if outline:
            self.line(list(pts) + [pts[0]], outline, width)

    def line(self, pts, fill, width=1.0):
        q, w = self._p(pts), max(1, int(round(width * self.s)))
        self._run(lambda d: d.line(q, fill=fill, width=w, joint="curve"), fill)

    def arc(self, x0, y0, x1, y1, start, end, fill, width=1.0):
        box, w = self._box(x0, y0, x1, y1), max(1, int(round(width * self.s)))
        self._run(lambda d: d.arc(box, start, end, fill=fill, width=w), fill)

    def text(self, cx, cy, text, px, fill, stroke=INK):
        DRAWN_TEXTS.append(text)
        f = font(px * self.s)
        sw = max(1, int(px * self.s / 8))
        self._run(lambda d: d.text((cx * self.s, cy * self.s), text, font=f, fill=fill, anchor="mm", stroke_width=sw,
                                   stroke_fill=stroke), fill, stroke)

    def fit_text(self, cx, cy, text, max_w, max_h, fill, stroke=INK):
        px = max_h
        while px > 5 and font(px * self.s).getlength(text) / self.s > max_w:
            px -= 1
        self.text(cx, cy, text, px, fill, stroke)

    def star(self, cx, cy, r, fill, outline=INK, points=5, inner=0.45, width=1.0):
        pts = []
        for i in range(points * 2):
            a = -math.pi / 2 + i * math.pi / points
            rr = r if i % 2 == 0 else r * inner
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        self.poly(pts, fill=fill, outline=outline, width=width)

    def image(self):
        if self.s == 1:
            return self.img
        return self.img.resize((int(round(self.w * self.density)), int(round(self.h * self.density))), Image.LANCZOS)


def bevel_box(c, x0, y0, x1, y1, base, radius=3, edge=INK, width=1.0, light=1.25, dark=0.7):
    """The shared look of raised things: dark edge, light top, darker bottom, a gloss line."""
    c.rect(x0, y0, x1, y1, fill=rgba(edge), radius=radius)
    c.vgrad(x0 + width, y0 + width, x1 - width, y1 - width, rgba(shade(base, light)), rgba(shade(base, dark)),
            radius=max(0, radius - width))
    h = y1 - y0
    if h >= 10:
        c.line([(x0 + radius + 1, y0 + width + 0.8), (x1 - radius - 1, y0 + width + 0.8)],
               rgba(shade(base, 1.6), 170), max(0.6, h / 24))


class Wrapped:
    """A canvas whose side edges join: every shape is drawn again one `period` to the left and to
    the right wherever that copy reaches the canvas, so a tree or a cloud cut by one edge goes on
    at the other and the picture laid beside itself (or beside the next picture of its strip) runs
    on without a seam. Sizes and shapes are the canvas's own; only where they land wraps."""

    def __init__(self, canvas, period):
        self.c, self.period = canvas, period
        self.w, self.h, self.s, self.img = canvas.w, canvas.h, canvas.s, canvas.img

    def _shifts(self, lo, hi):
        return [dx for dx in (0, -self.period, self.period) if hi + dx > 0 and lo + dx < self.w]

    def _pts(self, pts, pad=0.0):
        xs = [x for x, _ in pts]
        return self._shifts(min(xs) - pad, max(xs) + pad)

    def rect(self, x0, y0, x1, y1, *args, **kw):
        for dx in self._shifts(x0, x1):
            self.c.rect(x0 + dx, y0, x1 + dx, y1, *args, **kw)

    def vgrad(self, x0, y0, x1, y1, *args, **kw):
        for dx in self._shifts(x0, x1):
            self.c.vgrad(x0 + dx, y0, x1 + dx, y1, *args, **kw)

    def ellipse(self, x0, y0, x1, y1, *args, **kw):
        for dx in self._shifts(x0, x1):
            self.c.ellipse(x0 + dx, y0, x1 + dx, y1, *args, **kw)

    def circle(self, cx, cy, r, *args, **kw):
        for dx in self._shifts(cx - r, cx + r):
            self.c.circle(cx + dx, cy, r, *args, **kw)

    def poly(self, pts, fill=None, outline=None, width=1.0):
        for dx in self._pts(pts, width if outline else 0):
            self.c.poly([(x + dx, y) for x, y in pts], fill, outline, width)

    def line(self, pts, fill, width=1.0):
        for dx in self._pts(pts, width):
            self.c.line([(x + dx, y) for x, y in pts], fill, width)

    def cut_where_calm(self, parts=1, reach=0.1, tolerance=12):
        """Turns the picture round sideways (by at most `reach` of a part) so that where it is cut,
        at its side edge and between its `parts` equal pieces, lies where the picture is calm: a
        drawing that repeats still has trunks, walls and cloud rims whose upright edges would meet
        the cut and read as one. Counts the rows whose colours, weighted by their cover, differ by
        more than `tolerance` across the cut and takes the least turn among the fewest."""
        part = self.w // parts
        if self.period != self.w or part * parts != self.w:
            raise ValueError("only a canvas one period wide, in equal parts, turns round")
        img, S = self.c.img, self.s
        small = img if S == 1 else img.resize((self.w, self.h), Image.LANCZOS)
        px = small.load()
        columns = {}

        def column(x):
            x %= self.w
            if x not in columns:
                columns[x] = [(r * a, g * a, b * a, a * 255) for r, g, b, a in (px[x, y] for y in range(self.h))]
            return columns[x]

        def rows_apart(x):
            left, right = column(x - 1), column(x)
            limit = tolerance * 255
            return sum(1 for p, q in zip(left, right) if max(abs(i - j) for i, j in zip(p, q)) > limit)

        turns = sorted(range(-int(part * reach), int(part * reach) + 1), key=lambda t: (abs(t), t))
        best = min(turns, key=lambda t: (max(rows_apart(t + k * part) for k in range(parts)), abs(t), t))
        k = (best * S) % (self.w * S)
        if k:
            W, H = img.size
            head, tail = img.crop((k, 0, W, H)), img.crop((0, 0, k, H))
            img.paste(head, (0, 0))
            img.paste(tail, (W - k, 0))
        return best
