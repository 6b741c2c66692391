"""Drawing helpers shared by the art programs in assets/."""
import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

MAGENTA = (255, 0, 255)
FONT_DIR = '/usr/share/fonts/truetype/dejavu/'
SANS = FONT_DIR + 'DejaVuSans.ttf'
SANS_BOLD = FONT_DIR + 'DejaVuSans-Bold.ttf'
MONO_BOLD = FONT_DIR + 'DejaVuSansMono-Bold.ttf'
SERIF_BOLD = FONT_DIR + 'DejaVuSerif-Bold.ttf'


def hexcol(s):
    s = s.lstrip('#')
    return tuple(int(s[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def scale(c, f):
    return tuple(max(0, min(255, int(round(v * f)))) for v in c)


def safe(c):
    """Nudges a colour that would read as the mask colour after 16-bit conversion."""
    r, g, b = c[:3]
    if r >= 248 and g <= 3 and b >= 248:
        g = 8
    return (r, g, b)


def new_rgba(w, h):
    return Image.new('RGBA', (w, h), (0, 0, 0, 0))


def flatten(rgba, outline=None, threshold=110, outline_width=1):
    """Turns an RGBA drawing into an RGB sprite on magenta.

    With an outline colour the shape gets a crisp dark rim; semi-transparent
    edge pixels are blended toward the rim instead of toward magenta, so no
    pink fringe appears when the sprite is drawn masked."""
    rgba = rgba.convert('RGBA')
    alpha = rgba.getchannel('A')
    if outline is not None:
        solid = alpha.point(lambda v: 255 if v >= threshold else 0)
        grown = solid
        for _ in range(outline_width):
            grown = grown.filter(ImageFilter.MaxFilter(3))
        base = Image.new('RGBA', rgba.size, outline + (0,))
        base.putalpha(grown)
        base = Image.alpha_composite(base, rgba)
        alpha = base.getchannel('A')
        rgba = base
    keep = alpha.point(lambda v: 255 if v >= threshold else 0)
    # colour of kept pixels: composite over the outline colour (or themselves)
    under = Image.new('RGBA', rgba.size, (outline or (40, 30, 70)) + (255,))
    solid_rgb = Image.alpha_composite(under, rgba).convert('RGB')
    out = Image.new('RGB', rgba.size, MAGENTA)
    out.paste(solid_rgb, (0, 0), keep)
    return fix_magenta(out, keep)


def fix_magenta(img, keep=None):
    """Makes sure no kept pixel is accidentally the mask colour."""
    px = img.load()
    kp = keep.load() if keep is not None else None
    w, h = img.size
    for y in range(h):
        for x in range(w):
            if kp is not None and not kp[x, y]:
                continue
            c = px[x, y]
            if c[0] >= 248 and c[1] <= 3 and c[2] >= 248:
                px[x, y] = (c[0], 8, c[2])
    return img


def opaque(img):
    """An opaque picture: no pixel may be the mask colour."""
    return fix_magenta(img.convert('RGB'))


def supersample(w, h, k, painter):
    """Runs painter(draw, k) on a k-times canvas and scales down (RGBA)."""
    big = new_rgba(w * k, h * k)
    painter(ImageDraw.Draw(big), k, big)
    return big.resize((w, h), Image.LANCZOS)


def vertical_gradient(w, h, stops):
    """stops: list of (t, colour), t in 0..1."""
    col = Image.new('RGB', (1, h))
    px = col.load()
    for y in range(h):
        t = y / max(1, h - 1)
        for i in range(len(stops) - 1):
            t0, c0 = stops[i]
            t1, c1 = stops[i + 1]
            if t0 <= t <= t1:
                px[0, y] = mix(c0, c1, (t - t0) / max(1e-9, t1 - t0))
                break
        else:
            px[0, y] = stops[-1][1]
    return col.resize((w, h))


def periodic_gradient(w, h, colours, axis='y'):
    """A smooth gradient that wraps: colours are visited along a cosine loop."""
    n = len(colours)
    size = h if axis == 'y' else w
    line = Image.new('RGB', (1, size) if axis == 'y' else (size, 1))
    px = line.load()
    for i in range(size):
        u = i / size * n
        k = int(u) % n
        f = u - int(u)
        f = 0.5 - 0.5 * math.cos(f * math.pi)
        c = mix(colours[k], colours[(k + 1) % n], f)
        px[(0, i) if axis == 'y' else (i, 0)] = c
    return line.resize((w, h))


class WrapLayer:
    """An RGBA layer that wraps in both axes: everything drawn through it is
    repeated at +-width/+-height, and blurring happens on a padded canvas."""

    def __init__(self, w, h, pad=64):
        self.w, self.h, self.pad = w, h, pad
        self.img = new_rgba(w + 2 * pad, h + 2 * pad)
        self.draw = ImageDraw.Draw(self.img)

    def each(self, fn, x, y, reach=None):
        p = self.pad
        reach = reach if reach is not None else p
        for ox in (-self.w, 0, self.w):
            for oy in (-self.h, 0, self.h):
                xx, yy = x + ox + p, y + oy + p
                if -reach - 400 < xx < self.w + 2 * p + reach + 400 and -reach - 400 < yy < self.h + 2 * p + reach + 400:
                    fn(self.draw, xx, yy)

    def ellipse(self, cx, cy, rx, ry, fill):
        self.each(lambda d, x, y: d.ellipse((x - rx, y - ry, x + rx, y + ry), fill=fill), cx, cy)

    def polygon(self, pts, fill):
        cx, cy = pts[0]
        rel = [(px - cx, py - cy) for px, py in pts]
        self.each(lambda d, x, y: d.polygon([(x + a, y + b) for a, b in rel], fill=fill), cx, cy)

    def line(self, pts, fill, width=1):
        cx, cy = pts[0]
        rel = [(px - cx, py - cy) for px, py in pts]
        self.each(lambda d, x, y: d.line([(x + a, y + b) for a, b in rel], fill=fill, width=width), cx, cy)

    def point(self, x, y, fill):
        self.each(lambda d, xx, yy: d.point((xx, yy), fill=fill), x, y)

    def blurred(self, radius):
        out = WrapLayer(self.w, self.h, self.pad)
        out.img = self.img.filter(ImageFilter.GaussianBlur(radius))
        out.draw = ImageDraw.Draw(out.img)
        return out

    def crop(self):
        p = self.pad
        return self.img.crop((p, p, p + self.w, p + self.h))


def over(base, layer):
    """Alpha-composites an RGBA layer onto an RGB picture."""
    b = base.convert('RGBA')
    return Image.alpha_composite(b, layer).convert('RGB')


def add_glow(base, layer, strength=1.0):
    """Adds an RGBA layer's light onto an RGB picture (screen-like)."""
    rgb = Image.new('RGB', layer.size, (0, 0, 0))
    rgb.paste(layer.convert('RGB'), (0, 0), layer.getchannel('A'))
    if strength != 1.0:
        rgb = rgb.point(lambda v: min(255, int(v * strength)))
    return ImageChops.screen(base, rgb)


def star(draw, x, y, size, colour, core=None):
    """A little four-pointed star of pixels."""
    core = core or (255, 255, 255)
    if size <= 1:
        draw.point((x, y), fill=colour)
        return
    for i in range(1, size):
        c = colour if i < size - 1 else scale(colour, 0.6)
        draw.point((x + i, y), fill=c)
        draw.point((x - i, y), fill=c)
        draw.point((x, y + i), fill=c)
        draw.point((x, y - i), fill=c)
    draw.point((x, y), fill=core)


def font(path, size):
    return ImageFont.truetype(path, size)


def outlined_text(text, fnt, fill, outline, width=2, shadow=None):
    """Anti-aliased text with a solid rim, on transparent (RGBA)."""
    l, t, r, b = fnt.getbbox(text)
    pad = width + 3
    w, h = r + 2 * pad, b + 2 * pad
    mask = Image.new('L', (w, h), 0)
    ImageDraw.Draw(mask).text((pad, pad), text, font=fnt, fill=255)
    rim = mask.point(lambda v: 255 if v > 40 else 0)
    for _ in range(width):
        rim = rim.filter(ImageFilter.MaxFilter(3))
    img = new_rgba(w, h)
    if shadow is not None:
        sh = Image.new('RGBA', (w, h), shadow + (0,))
        sh.putalpha(rim)
        img.alpha_composite(sh, (1, 2)) if False else None
        shifted = new_rgba(w, h)
        shifted.paste(sh, (1, 2))
        img = Image.alpha_composite(img, shifted)
    rim_layer = Image.new('RGBA', (w, h), outline + (0,))
    rim_layer.putalpha(rim)
    img = Image.alpha_composite(img, rim_layer)
    if isinstance(fill, tuple):
        fill_layer = Image.new('RGBA', (w, h), fill + (0,))
    else:  # a vertical gradient image
        fill_layer = fill.resize((w, h)).convert('RGBA')
    fill_layer.putalpha(mask)
    img = Image.alpha_composite(img, fill_layer)
    return img, (pad - l, pad - t)


def text_width(text, fnt):
    return int(math.ceil(fnt.getlength(text)))


def rng(seed):
    return random.Random(seed)
