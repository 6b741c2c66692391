"""Full-screen backgrounds, 640x480, every one seamless in both axes.
Object 0 and the last object are placeholders (never shown)."""
import math

from PIL import Image, ImageDraw, ImageFilter

from moxasset.gfx import (WrapLayer, add_glow, mix, over, periodic_gradient, rng, scale, star)
import palette as P

W, H = 640, 480


def starfield(img, seed, count, colours=None, big=0.08):
    r = rng(seed)
    layer = WrapLayer(W, H, pad=8)
    colours = colours or [(255, 255, 255), P.STAR, (200, 220, 255), (220, 200, 255)]
    for _ in range(count):
        x, y = r.randrange(W), r.randrange(H)
        c = r.choice(colours)
        roll = r.random()
        if roll < big:
            layer.each(lambda d, xx, yy: star(d, xx, yy, 3, c + (255,), (255, 255, 255, 255)), x, y)
        elif roll < 0.4:
            layer.point(x, y, c + (255,))
        else:
            layer.point(x, y, scale(c, 0.6) + (255,))
    return over(img, layer.crop())


def nebula(img, seed, blobs, colours, blur=40, alpha=90):
    r = rng(seed)
    layer = WrapLayer(W, H, pad=140)
    for _ in range(blobs):
        x, y = r.randrange(W), r.randrange(H)
        rx, ry = r.randint(60, 170), r.randint(30, 90)
        c = r.choice(colours)
        layer.ellipse(x, y, rx, ry, c + (alpha,))
    return add_glow(img, layer.blurred(blur).crop(), 1.0)


def cloud_band(img, seed, y0, thickness, colour, light, puffs=26, blur=2):
    """A soft band of clouds across the whole width (wraps)."""
    r = rng(seed)
    layer = WrapLayer(W, H, pad=100)
    step = W / puffs
    for i in range(puffs):
        x = i * step + r.uniform(-6, 6)
        rr = r.uniform(thickness * 0.5, thickness * 0.9)
        layer.ellipse(x, y0 - rr * 0.3, rr * 1.3, rr * 0.8, colour + (255,))
    for i in range(puffs):
        x = i * step + step / 2 + r.uniform(-6, 6)
        rr = r.uniform(thickness * 0.3, thickness * 0.6)
        layer.ellipse(x, y0 - rr * 0.5 - thickness * 0.1, rr * 1.1, rr * 0.6, light + (255,))
    layer.polygon([(-20, y0), (W + 20, y0), (W + 20, y0 + thickness), (-20, y0 + thickness)], colour + (255,))
    return over(img, layer.blurred(blur).crop())


def moon(img, x, y, r, colour=(255, 240, 200)):
    layer = WrapLayer(W, H, pad=160)
    layer.ellipse(x, y, r * 2.6, r * 2.6, colour + (40,))
    glow = layer.blurred(r)
    img = add_glow(img, glow.crop())
    layer = WrapLayer(W, H, pad=160)
    layer.ellipse(x, y, r, r, colour + (255,))
    layer.ellipse(x + r * 0.3, y - r * 0.25, r * 0.22, r * 0.18, scale(colour, 0.9) + (255,))
    layer.ellipse(x - r * 0.35, y + r * 0.3, r * 0.16, r * 0.14, scale(colour, 0.92) + (255,))
    return over(img, layer.crop())


def islands(img, seed, n, colour, top):
    r = rng(seed)
    layer = WrapLayer(W, H, pad=120)
    for _ in range(n):
        x, y = r.randrange(W), r.randrange(H)
        w = r.randint(40, 90)
        layer.ellipse(x, y, w, 10, top + (255,))
        layer.polygon([(x - w, y), (x + w, y), (x + w * 0.2, y + w * 0.9), (x - w * 0.3, y + w * 0.6)], colour + (255,))
        layer.ellipse(x, y - 2, w * 0.95, 6, mix(top, (255, 255, 255), 0.3) + (255,))
    return over(img, layer.crop())


def aurora(img, seed, colours):
    layer = WrapLayer(W, H, pad=80)
    r = rng(seed)
    for k, c in enumerate(colours):
        ph = r.uniform(0, 6.28)
        yb = 120 + k * 110
        for x in range(-40, W + 40, 4):
            y = yb + 40 * math.sin(2 * math.pi * x / W * 2 + ph) + 18 * math.sin(2 * math.pi * x / W * 5 + ph * 2)
            layer.line([(x, y), (x, y + 90)], c + (70,), width=5)
    return add_glow(img, layer.blurred(14).crop())


def crystals(img, seed, n):
    r = rng(seed)
    layer = WrapLayer(W, H, pad=100)
    for _ in range(n):
        x, y = r.randrange(W), r.randrange(H)
        h = r.randint(20, 60)
        w = h * 0.35
        c = r.choice([(80, 190, 230), (140, 120, 230), (90, 220, 200)])
        layer.polygon([(x, y - h), (x + w, y - h * 0.6), (x + w * 0.7, y), (x - w * 0.7, y), (x - w, y - h * 0.6)], c + (200,))
        layer.polygon([(x, y - h), (x + w * 0.3, y - h * 0.6), (x, y)], mix(c, (255, 255, 255), 0.5) + (220,))
    glow = layer.blurred(8)
    img = add_glow(img, glow.crop(), 0.8)
    return over(img, layer.crop())


def bubbles(img, seed, n):
    r = rng(seed)
    layer = WrapLayer(W, H, pad=80)
    for _ in range(n):
        x, y = r.randrange(W), r.randrange(H)
        rr = r.randint(6, 34)
        c = r.choice([(170, 200, 255), (220, 180, 255), (160, 240, 230)])
        layer.ellipse(x, y, rr, rr, c + (40,))
        layer.each(lambda d, xx, yy: d.ellipse((xx - rr, yy - rr, xx + rr, yy + rr), outline=c + (150,), width=2), x, y)
        layer.ellipse(x - rr * 0.4, y - rr * 0.4, rr * 0.2, rr * 0.15, (255, 255, 255, 200))
    return over(img, layer.crop())


def title():
    img = periodic_gradient(W, H, [(24, 22, 70), (48, 36, 110), (70, 52, 140), (40, 32, 96)])
    img = nebula(img, 1, 18, [(120, 80, 200), (60, 120, 200), (200, 100, 180)], blur=45, alpha=70)
    img = starfield(img, 2, 420)
    img = moon(img, 470, 130, 46)
    img = cloud_band(img, 3, 300, 46, (110, 92, 180), (150, 130, 215), puffs=14)
    img = cloud_band(img, 4, 430, 60, (206, 200, 246), (236, 232, 255), puffs=22)
    return img


def twilight():
    img = periodic_gradient(W, H, [(16, 18, 52), (30, 46, 100), (56, 40, 120), (26, 24, 70)])
    img = aurora(img, 5, [(80, 230, 190), (120, 140, 255), (200, 120, 240)])
    img = starfield(img, 6, 380)
    return img


def floating():
    img = periodic_gradient(W, H, [(30, 24, 80), (60, 44, 120), (36, 30, 90)])
    img = nebula(img, 7, 14, [(200, 120, 220), (90, 110, 220)], blur=50, alpha=60)
    img = starfield(img, 8, 300)
    img = islands(img, 9, 7, (52, 40, 96), (90, 200, 180))
    return img


def crystal_cave():
    img = periodic_gradient(W, H, [(10, 28, 48), (18, 50, 80), (12, 36, 64)])
    img = nebula(img, 10, 16, [(40, 140, 170), (60, 80, 170)], blur=40, alpha=60)
    img = crystals(img, 11, 40)
    img = starfield(img, 12, 150, colours=[(160, 240, 255), (255, 255, 255)])
    return img


def bubble_sea():
    img = periodic_gradient(W, H, [(20, 30, 80), (40, 60, 130), (28, 36, 96)])
    img = nebula(img, 13, 12, [(90, 140, 230), (160, 110, 220)], blur=50, alpha=60)
    img = starfield(img, 14, 200)
    img = bubbles(img, 15, 45)
    return img


def cloud_sea():
    img = periodic_gradient(W, H, [(40, 30, 90), (90, 70, 150), (60, 46, 120)])
    img = starfield(img, 16, 260)
    img = cloud_band(img, 17, 140, 40, (130, 110, 200), (170, 150, 230), puffs=12)
    img = cloud_band(img, 18, 330, 50, (180, 168, 236), (220, 214, 252), puffs=16)
    return img


def deep_night():
    img = periodic_gradient(W, H, [(8, 8, 26), (18, 16, 50), (12, 10, 36)])
    img = nebula(img, 19, 24, [(90, 60, 180), (40, 90, 170), (170, 70, 150)], blur=60, alpha=60)
    img = starfield(img, 20, 700, big=0.05)
    img = moon(img, 160, 300, 24, (220, 230, 255))
    return img


def placeholder():
    return Image.new('RGB', (W, H), (0, 0, 0))


PICTURES = [title, twilight, floating, crystal_cave, bubble_sea, cloud_sea, deep_night]


def build(ctx):
    ctx.bitmap(0, 'unused', placeholder())
    for i, fn in enumerate(PICTURES, start=1):
        ctx.bitmap(i, fn.__name__, fn())
    ctx.bitmap(len(PICTURES) + 1, 'unused_end', placeholder())
