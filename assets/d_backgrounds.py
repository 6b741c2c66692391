"""Full-screen backgrounds, 640x480, every one seamless in both axes.
Object 0 and the last object are placeholders (never shown).

They stand behind play, so nothing in them may read as something to stand
on: every row is darker than the floor tiles, and their landmarks (islands,
crystals, clouds, moons) are dim, soft-edged or round, never a flat, lit top
a cell wide. The one band of light is the thin mist at the title's foot that
its black version text needs."""
import math

from PIL import Image, ImageChops, ImageDraw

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


def clear_as(layer, colour):
    """Makes the layer's see-through pixels the given colour: blurring it
    then softens the edges of shapes in that colour without a dark fringe."""
    layer.img = Image.new('RGBA', layer.img.size, colour + (0,))
    layer.draw = ImageDraw.Draw(layer.img)


def cloud_band(img, seed, y0, depth, colour, light, puffs=26, blur=0, fade=36, shadow=None, rim=True):
    """A band of puffy, cel-shaded clouds across the whole width (wraps in
    both axes). Puffs sit on the line y0; below them the band is solid for
    depth pixels and then fades out over fade pixels. With rim, every upper
    edge is lit."""
    r = rng(seed)
    shadow = shadow or tuple(int(c * 0.82) for c in colour)
    layer = WrapLayer(W, H, pad=120)
    clear_as(layer, colour)
    step = W / puffs
    spots = []
    for i in range(puffs):
        x = i * step + r.uniform(-step * 0.3, step * 0.3)
        rr = r.uniform(step * 0.55, step * 0.95)
        spots.append((x, y0 + r.uniform(-2, 4), rr))
        # a smaller puff riding on top now and then
        if r.random() < 0.6:
            spots.append((x + r.uniform(-step * 0.4, step * 0.4), y0 - rr * 0.45, rr * r.uniform(0.45, 0.65)))
    r.shuffle(spots)
    for x, y, rr in spots:
        layer.ellipse(x, y + rr * 0.16, rr, rr * 0.78, shadow + (255,))
        layer.ellipse(x, y, rr * 0.96, rr * 0.74, colour + (255,))
    p = layer.pad
    d = layer.draw
    for oy in (-H, 0, H):
        d.rectangle((0, y0 + oy + p, W + 2 * p, y0 + depth + oy + p), fill=colour + (255,))
        for k in range(fade):
            a = int(255 * (1 - (k + 1) / (fade + 1)) ** 1.5)
            yy = y0 + depth + 1 + k + oy + p
            d.line((0, yy, W + 2 * p, yy), fill=colour + (a,))
    if rim:
        alpha = layer.img.getchannel('A').point(lambda v: 255 if v > 200 else 0)
        below = ImageChops.offset(alpha, 0, 4)
        rim_layer = Image.new('RGBA', layer.img.size, light + (0,))
        rim_layer.putalpha(ImageChops.subtract(alpha, below))
        layer.img = Image.alpha_composite(layer.img, rim_layer)
        layer.draw = ImageDraw.Draw(layer.img)
    return over(img, layer.blurred(blur).crop() if blur else layer.crop())


def moon(img, x, y, r, colour=(255, 240, 200), halo=40):
    layer = WrapLayer(W, H, pad=160)
    layer.ellipse(x, y, r * 2.6, r * 2.6, colour + (halo,))
    glow = layer.blurred(r)
    img = add_glow(img, glow.crop())
    layer = WrapLayer(W, H, pad=160)
    layer.ellipse(x, y, r, r, colour + (255,))
    layer.ellipse(x + r * 0.3, y - r * 0.25, r * 0.22, r * 0.18, scale(colour, 0.9) + (255,))
    layer.ellipse(x - r * 0.35, y + r * 0.3, r * 0.16, r * 0.14, scale(colour, 0.92) + (255,))
    return over(img, layer.crop())


def island_painter(w, seed, rock, top):
    """A floating island: grassy top, rocky underside tapering to a point,
    a few hanging roots with glowing tips."""
    r = rng(seed)
    jag = [(t, r.uniform(0.75, 1.0)) for t in [i / 8.0 for i in range(9)]]
    roots = [(r.uniform(-0.6, 0.6), r.uniform(0.3, 0.8)) for _ in range(3)]
    dark = scale(rock, 0.7)
    tip = mix(top, (150, 170, 190), 0.3)

    def paint(d, x, y):
        pts = [(x - w, y)]
        for t, f in jag:
            px = x - w + 2 * w * t
            depth = w * 1.25 * math.sin(math.pi * t) ** 1.3 * f
            pts.append((px, y + depth))
        pts.append((x + w, y))
        d.polygon(pts, fill=rock + (255,), outline=scale(rock, 0.55) + (255,))
        d.polygon([(x, y)] + [(px, py) for px, py in pts if px >= x], fill=dark + (255,))
        for rx, rl in roots:
            xx = x + rx * w
            d.line((xx, y + 4, xx + 3, y + w * rl), fill=mix(rock, top, 0.5) + (255,), width=2)
            d.ellipse((xx, y + w * rl - 2, xx + 5, y + w * rl + 3), fill=tip + (255,))
        d.ellipse((x - w - 2, y - w * 0.12, x + w + 2, y + w * 0.14), fill=scale(top, 0.8) + (255,))
        d.ellipse((x - w, y - w * 0.16, x + w, y + w * 0.08), fill=top + (255,))
    return paint


def islands(img, seed, n, colour, top, glow_strength=0.35):
    r = rng(seed)
    layer = WrapLayer(W, H, pad=140)
    spots = []
    while len(spots) < n:  # keep islands apart
        x, y, w = r.randrange(W), r.randrange(H), r.randint(30, 80)
        if all(min(abs(x - a), W - abs(x - a)) > w + c or min(abs(y - b), H - abs(y - b)) > 70 for a, b, c in spots):
            spots.append((x, y, w))
    for i, (x, y, w) in enumerate(sorted(spots, key=lambda s: s[2])):
        far = w < 50
        rock = mix(colour, (30, 26, 62), 0.45) if far else colour
        tp = mix(top, (30, 26, 62), 0.45) if far else top
        layer.each(island_painter(w, seed * 10 + i, rock, tp), x, y)
    glow = layer.blurred(10)
    img = add_glow(img, glow.crop(), glow_strength)
    return over(img, layer.crop())


def far_island_painter(w, seed, colour):
    """A far-off floating rock in silhouette: a tapering underside and a
    crown of crags and trees, so its top is never a flat ledge."""
    r = rng(seed)
    jag = [(t, r.uniform(0.7, 1.0)) for t in [i / 8.0 for i in range(9)]]
    crown = []
    steps = max(4, int(w / 3)) | 1
    for i in range(steps + 1):
        t = i / float(steps)
        hump = math.sin(math.pi * t) ** 0.6
        spike = r.uniform(0.55, 1.0) if i % 2 else r.uniform(0.1, 0.35)
        crown.append((t, w * (0.08 + 0.6 * hump * spike)))

    def paint(d, x, y):
        pts = [(x - w + 2 * w * t, y - h) for t, h in crown]
        for t, f in reversed(jag):
            pts.append((x - w + 2 * w * t, y + w * 1.1 * math.sin(math.pi * t) ** 1.3 * f))
        d.polygon(pts, fill=colour + (255,))
    return paint


def far_islands(img, seed, n, colour, blur=2.0):
    """Far islands: soft, dusky silhouettes a shade darker than the sky."""
    r = rng(seed)
    layer = WrapLayer(W, H, pad=100)
    clear_as(layer, colour)
    spots = []
    while len(spots) < n:  # keep islands apart
        x, y, w = r.randrange(W), r.randrange(H), r.randint(14, 34)
        if all(min(abs(x - a), W - abs(x - a)) > w + c + 20 or min(abs(y - b), H - abs(y - b)) > 60
               for a, b, c in spots):
            spots.append((x, y, w))
    for i, (x, y, w) in enumerate(spots):
        layer.each(far_island_painter(w, seed * 10 + i, colour), x, y)
    return over(img, layer.blurred(blur).crop())


def aurora(img, seed, colours, alpha=70):
    layer = WrapLayer(W, H, pad=80)
    r = rng(seed)
    for k, c in enumerate(colours):
        ph = r.uniform(0, 6.28)
        yb = 120 + k * 110
        for x in range(-40, W + 40, 4):
            y = yb + 40 * math.sin(2 * math.pi * x / W * 2 + ph) + 18 * math.sin(2 * math.pi * x / W * 5 + ph * 2)
            layer.line([(x, y), (x, y + 90)], c + (alpha,), width=5)
    return add_glow(img, layer.blurred(14).crop())


def crystals(img, seed, n, colours, facet=(150, 170, 190), glow_strength=0.35, blur=0, shards=False):
    """Crystals standing on flat feet, or with shards, floating ones that
    taper to a point at both ends."""
    r = rng(seed)
    layer = WrapLayer(W, H, pad=100)
    for _ in range(n):
        x, y = r.randrange(W), r.randrange(H)
        h = r.randint(20, 60)
        w = h * 0.35
        c = r.choice(colours)
        foot = [(x, y + h * 0.3)] if shards else [(x + w * 0.7, y), (x - w * 0.7, y)]
        layer.polygon([(x, y - h), (x + w, y - h * 0.6)] + foot + [(x - w, y - h * 0.6)], c + (255,))
        layer.polygon([(x, y - h), (x + w * 0.3, y - h * 0.6), (x, y)], mix(c, facet, 0.3) + (255,))
    glow = layer.blurred(8)
    img = add_glow(img, glow.crop(), glow_strength)
    return over(img, layer.blurred(blur).crop() if blur else layer.crop())


def bubbles(img, seed, n, fill_alpha=40, rim_alpha=150, shine_alpha=200, largest=34):
    r = rng(seed)
    layer = WrapLayer(W, H, pad=80)
    for _ in range(n):
        x, y = r.randrange(W), r.randrange(H)
        rr = r.randint(6, largest)
        c = r.choice([(170, 200, 255), (220, 180, 255), (160, 240, 230)])
        layer.ellipse(x, y, rr, rr, c + (fill_alpha,))
        layer.each(lambda d, xx, yy: d.ellipse((xx - rr, yy - rr, xx + rr, yy + rr), outline=c + (rim_alpha,), width=2),
                   x, y)
        layer.ellipse(x - rr * 0.4, y - rr * 0.4, rr * 0.2, rr * 0.15, (255, 255, 255, shine_alpha))
    return over(img, layer.crop())


def shade_band(img, centre, reach, strength):
    """Darkens a band of rows around centre, fading out over reach rows on
    either side; it wraps top to bottom, so the picture stays seamless."""
    col = Image.new('L', (1, H))
    px = col.load()
    for y in range(H):
        d = min(abs(y - centre), H - abs(y - centre))
        t = max(0.0, 1.0 - d / reach)
        px[0, y] = int(round(255 * (1.0 - strength * (0.5 - 0.5 * math.cos(math.pi * t)))))
    shade = col.resize((W, H)).convert('RGB')
    return ImageChops.multiply(img, shade)


def mist_line(img, centre, core, soft, colour, seed):
    """A thin line of far-off mist across the whole width: full strength for
    core rows around centre, fading over soft rows on either side, gently
    rippling along its length (in whole periods of the width)."""
    r = rng(seed)
    waves = [(r.randint(1, 4), r.uniform(0, 6.28)) for _ in range(3)]
    layer = Image.new('RGBA', (W, H), colour + (0,))
    px = layer.load()
    for x in range(W):
        ripple = sum(math.sin(2 * math.pi * k * x / W + ph) for k, ph in waves) / 3.0
        for dy in range(-core - soft * 3, core + soft * 3 + 1):
            d = max(0, abs(dy) - core)
            a = math.exp(-(d / float(soft)) ** 2 / 2) * (0.95 + 0.05 * ripple)
            px[x, (centre + dy) % H] = colour + (int(255 * a),)
    return over(img, layer)


def title():
    """The moonlit sky of the title screen and the levels' default: dark
    near the foot and the top, a hazy moon, a far bank of soft clouds, and a
    thin line of mist at y 459..469 where the title screen prints its version
    in black (y 460..468): light enough to read it, too dim and soft to pass
    for a floor at the bottom of a pit."""
    img = periodic_gradient(W, H, [(16, 14, 46), (32, 24, 80), (40, 31, 94), (24, 20, 62)])
    img = nebula(img, 1, 18, [(120, 80, 200), (60, 120, 200), (200, 100, 180)], blur=45, alpha=50)
    img = shade_band(img, 430, 170, 0.45)
    img = starfield(img, 2, 420)
    img = moon(img, 470, 130, 30, (146, 144, 176), halo=20)
    img = cloud_band(img, 3, 318, 40, (30, 25, 70), (30, 25, 70), puffs=11, fade=90, blur=7, rim=False)
    img = mist_line(img, 464, 5, 3, (134, 128, 176), 5)
    return img


def twilight():
    img = periodic_gradient(W, H, [(14, 16, 46), (26, 40, 88), (48, 34, 104), (22, 20, 60)])
    img = aurora(img, 5, [(80, 230, 190), (120, 140, 255), (200, 120, 240)], alpha=42)
    img = shade_band(img, 440, 150, 0.4)
    img = starfield(img, 6, 380)
    return img


def floating():
    img = periodic_gradient(W, H, [(26, 20, 70), (50, 36, 104), (32, 26, 80)])
    img = nebula(img, 7, 14, [(200, 120, 220), (90, 110, 220)], blur=50, alpha=50)
    img = starfield(img, 8, 300)
    # Far islands: soft silhouettes a shade darker than the sky, with crags
    # and trees on top, so none reads as a ledge to stand on.
    img = far_islands(img, 9, 12, (32, 25, 68))
    return img


def crystal_cave():
    img = periodic_gradient(W, H, [(10, 26, 44), (16, 46, 74), (12, 34, 60)])
    img = nebula(img, 10, 16, [(40, 140, 170), (60, 80, 170)], blur=40, alpha=60)
    # Crystal shards floating deep in the dark: dim, grey and soft beside the
    # crystal bricks, pointed at both ends so none offers a ledge.
    img = crystals(img, 11, 40, [(36, 62, 80), (50, 48, 84), (36, 68, 70)], blur=1.2, shards=True)
    img = starfield(img, 12, 150, colours=[(160, 240, 255), (255, 255, 255)])
    return img


def bubble_sea():
    img = periodic_gradient(W, H, [(16, 24, 66), (32, 48, 106), (22, 30, 80)])
    img = nebula(img, 13, 12, [(90, 140, 230), (160, 110, 220)], blur=50, alpha=50)
    img = starfield(img, 14, 200)
    img = bubbles(img, 15, 45, fill_alpha=18, rim_alpha=50, shine_alpha=110, largest=26)
    return img


def cloud_sea():
    """Rolling night clouds seen from above: dark, soft banks, no lit tops."""
    img = periodic_gradient(W, H, [(30, 24, 74), (58, 46, 120), (36, 30, 86)])
    img = starfield(img, 16, 260)
    img = cloud_band(img, 17, 150, 24, (38, 32, 84), (38, 32, 84), puffs=10, fade=70, blur=4, rim=False)
    img = cloud_band(img, 18, 340, 40, (28, 24, 66), (28, 24, 66), puffs=14, fade=80, blur=4, rim=False)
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
