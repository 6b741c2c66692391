"""Map tiles, 32x32. Object n is tile code n; the last object is a
placeholder the editor never offers.

Families (in palette order): dreamstone (violet stone under glowing moss),
cloud, crystal bricks, the dreamer's books and crates, then scenery
decorations cut out with magenta for the scenery layer."""
import math

from PIL import Image, ImageDraw

from moxasset.gfx import MAGENTA, mix, scale, flatten, supersample
import palette as P


def h2(x, y, seed=0):
    """Hash noise in 0..1, periodic in 32 so tiles repeat seamlessly."""
    x %= 32
    y %= 32
    v = (x * 374761393 + y * 668265263 + seed * 1442695041) & 0xffffffff
    v = ((v ^ (v >> 13)) * 1274126177) & 0xffffffff
    return ((v ^ (v >> 16)) & 0xffff) / 65535.0


# ---- materials: colour at (x, y) inside a patch -------------------------------

def stone_fill(x, y):
    # irregular bricks: rows 8 high, staggered, each with its own tone
    row = (y % 32) // 8
    off = (row * 11) % 16
    bx = ((x + off) % 32) // 16
    tone = h2(bx * 7 + row * 3, row * 5, 3)
    base = mix((66, 50, 126), (98, 72, 160), tone)
    yy = y % 8
    xx = (x + off) % 16
    if yy == 7 or xx == 15:
        return (44, 32, 88)
    if yy == 0 or xx == 0:
        base = mix(base, (150, 126, 210), 0.45)
    n = h2(x, y, 9)
    if n > 0.93:
        base = mix(base, (160, 140, 230), 0.5)
    elif n < 0.06:
        base = scale(base, 0.82)
    return base


def cloud_fill(x, y):
    n = 0.5 + 0.25 * math.sin(2 * math.pi * (x + 2 * math.sin(2 * math.pi * y / 32)) / 32) \
        + 0.25 * math.sin(2 * math.pi * (y * 2 + x) / 32)
    c = mix((200, 198, 244), (236, 234, 255), n)
    if h2(x, y, 4) > 0.96:
        c = (255, 255, 255)
    return c


def crystal_fill(x, y):
    row = (y % 32) // 16
    off = 8 if row else 0
    xx = (x + off) % 16
    yy = y % 16
    tone = h2((x + off) // 16, row, 6)
    base = mix((34, 96, 140), (52, 132, 176), tone)
    if yy == 15 or xx == 15:
        return (18, 48, 86)
    if yy == 0 or xx == 0:
        return mix(base, (150, 230, 255), 0.5)
    if xx + yy in (5, 6) or xx - yy == 9:
        return mix(base, (170, 240, 255), 0.45)
    return base


MATERIALS = {
    'stone': dict(fill=stone_fill, rim=(30, 20, 60), light=(170, 150, 230), dark=(36, 26, 74),
                  cap=((96, 230, 196), (180, 255, 230), (40, 150, 150)), radius=5),
    'cloud': dict(fill=cloud_fill, rim=(104, 90, 176), light=(255, 255, 255), dark=(160, 150, 220),
                  cap=None, radius=6),
    'crystal': dict(fill=crystal_fill, rim=(12, 30, 60), light=(170, 240, 255), dark=(20, 50, 90),
                    cap=((200, 250, 255), (255, 255, 255), (120, 200, 240)), radius=3),
}


def scallop(v):
    u = ((v % 16) - 7.5) / 8.0
    return 4.0 * (1 - math.sqrt(max(0.0, 1 - u * u)))


def patch(w, h, mat, open_sides=''):
    """A w x h block of material with rounded outer corners, cut into tiles later.
    open_sides lists sides that continue beyond the patch (no rim there)."""
    m = MATERIALS[mat]
    img = Image.new('RGB', (w, h), MAGENTA)
    px = img.load()
    r = m['radius']
    for y in range(h):
        for x in range(w):
            # distance to the patch border
            dl = x if 'l' not in open_sides else 99
            dr = w - 1 - x if 'r' not in open_sides else 99
            dt = y if 't' not in open_sides else 99
            db = h - 1 - y if 'b' not in open_sides else 99
            if mat == 'cloud':
                # scalloped rims: a bump every 16 pixels, repeating per tile
                dl -= scallop(y)
                dr -= scallop(y)
                dt -= scallop(x)
                db -= scallop(x) * 0.5
                if min(dl, dr, dt, db) < 0:
                    continue
            # rounded corners
            cxd = r - min(dl, dr)
            cyd = r - min(dt, db)
            inside = True
            edge = min(dl, dr, dt, db)
            if cxd > 0 and cyd > 0:
                dist = math.hypot(cxd, cyd)
                if dist > r + 0.5:
                    inside = False
                edge = min(edge, r - dist)
            if not inside:
                continue
            c = m['fill'](x, y)
            if edge < 1:
                c = m['rim']
            else:
                if dt < 3:
                    c = mix(c, m['light'], 0.55 - 0.15 * dt)
                if dl < 2:
                    c = mix(c, m['light'], 0.3)
                if mat == 'cloud' and db < 8:
                    c = mix(c, m['dark'], 0.8 - 0.1 * db)
                elif db < 3:
                    c = mix(c, m['dark'], 0.6 - 0.18 * db)
                if dr < 2:
                    c = mix(c, m['dark'], 0.35)
            cap = m['cap']
            if cap and 't' not in open_sides:
                depth = 5 + 1.5 * math.sin(2 * math.pi * x / 32 * 3) + (1 if h2(x, 0, 2) > 0.7 else 0)
                if y < depth and edge >= 1:
                    t = y / depth
                    c = mix(cap[1], cap[0], t * 1.4)
                    if h2(x, y, 12) > 0.9:
                        c = (255, 255, 255)
                elif y < depth + 1 and edge >= 1:
                    c = cap[2]
            px[x, y] = c
    return img


def cut(img):
    tiles = []
    for ty in range(img.height // 32):
        for tx in range(img.width // 32):
            tiles.append(img.crop((tx * 32, ty * 32, tx * 32 + 32, ty * 32 + 32)))
    return tiles


def family(mat):
    """Nine-piece island, a platform, a pillar and a lone block."""
    out = []
    nine = cut(patch(96, 96, mat))
    out += nine
    out += cut(patch(96, 32, mat))
    out += cut(patch(32, 96, mat))
    out += [patch(32, 32, mat)]
    return out


def crystal_family():
    out = []
    wall = patch(32, 32, 'crystal', open_sides='lrtb')
    out.append(wall)
    out += cut(patch(96, 32, 'crystal', open_sides='b'))          # top row: left, middle, right
    dark = wall.point(lambda v: int(v * 0.62))
    out.append(dark)
    win = wall.copy()
    d = ImageDraw.Draw(win)
    d.rounded_rectangle((8, 6, 23, 25), radius=7, fill=(20, 22, 60), outline=(12, 30, 60))
    d.rounded_rectangle((10, 8, 21, 23), radius=5, fill=(255, 214, 120))
    d.line((15, 8, 15, 23), fill=(120, 80, 60))
    d.line((10, 15, 21, 15), fill=(120, 80, 60))
    d.point((12, 10), fill=(255, 250, 220))
    out.append(win)
    out += cut(patch(32, 96, 'crystal'))                          # column
    gem = wall.copy()
    d = ImageDraw.Draw(gem)
    d.polygon([(16, 4), (26, 14), (16, 28), (6, 14)], fill=(120, 230, 255), outline=(12, 30, 60))
    d.polygon([(16, 4), (20, 14), (16, 28), (12, 14)], fill=(190, 250, 255))
    d.line((6, 14, 26, 14), fill=(60, 160, 210))
    out.append(gem)
    return out


# ---- books and crates: the dreamer's desk --------------------------------------

def books(variant):
    img = Image.new('RGB', (32, 32), (40, 28, 50))
    d = ImageDraw.Draw(img)
    cols = [(170, 60, 90), (60, 110, 180), (220, 170, 70), (90, 150, 110), (140, 90, 190), (200, 110, 60)]
    if variant < 2:
        # spines standing up
        x = 0
        i = variant * 3
        while x < 32:
            w = 5 + (i * 7 + variant) % 4
            c = cols[i % len(cols)]
            d.rectangle((x, 0, x + w - 1, 31), fill=c)
            d.line((x, 0, x, 31), fill=mix(c, (255, 255, 255), 0.35))
            d.line((x + w - 1, 0, x + w - 1, 31), fill=scale(c, 0.55))
            d.rectangle((x + 1, 6, x + w - 2, 7), fill=(250, 220, 140))
            d.rectangle((x + 1, 24, x + w - 2, 25), fill=(250, 220, 140))
            x += w
            i += 1
    else:
        # books lying flat, stacked
        y = 0
        i = variant
        while y < 32:
            hgt = 5 + (i * 5) % 4
            c = cols[i % len(cols)]
            inset = (i * 3) % 4
            d.rectangle((inset, y, 31 - (3 - inset), y + hgt - 1), fill=c)
            d.line((inset, y, 31 - (3 - inset), y), fill=mix(c, (255, 255, 255), 0.35))
            d.line((inset, y + hgt - 1, 31 - (3 - inset), y + hgt - 1), fill=scale(c, 0.5))
            d.rectangle((31 - (3 - inset) - 3, y + 1, 31 - (3 - inset) - 1, y + hgt - 2), fill=(240, 232, 210))
            y += hgt
            i += 1
    d.rectangle((0, 0, 31, 31), outline=(26, 16, 36))
    return img


def crate(moon=True):
    img = Image.new('RGB', (32, 32), (120, 84, 64))
    d = ImageDraw.Draw(img)
    for y in range(1, 31, 6):
        d.line((1, y, 30, y), fill=(96, 64, 50))
    d.rectangle((0, 0, 31, 31), outline=(50, 30, 30))
    d.rectangle((1, 1, 30, 30), outline=(160, 120, 90))
    d.rectangle((3, 3, 28, 28), outline=(80, 52, 40))
    if moon:
        d.ellipse((9, 8, 23, 22), fill=(255, 226, 130))
        d.ellipse((13, 6, 27, 20), fill=(120, 84, 64))
    return img


# ---- scenery decorations ---------------------------------------------------------

def deco(painter, outline=P.INK):
    layer = supersample(32, 32, 4, painter)
    return flatten(layer, outline=outline, threshold=110)


def d_star(d, k, img):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = (13 if i % 2 == 0 else 5.5) * k
        pts.append((16 * k + r * math.cos(a), 16 * k + r * math.sin(a)))
    d.polygon(pts, fill=P.GOLD)
    pts2 = [(16 * k + (x - 16 * k) * 0.6, 15 * k + (y - 16 * k) * 0.6) for x, y in pts]
    d.polygon(pts2, fill=P.STAR)


def d_small_stars(d, k, img):
    for cx, cy, r in ((9, 10, 6), (23, 22, 4), (24, 7, 2.5)):
        pts = []
        for i in range(8):
            a = i * math.pi / 4
            rr = (r if i % 2 == 0 else r * 0.35) * k
            pts.append((cx * k + rr * math.cos(a), cy * k + rr * math.sin(a)))
        d.polygon(pts, fill=P.STAR)


def d_moon(d, k, img):
    d.ellipse((3 * k, 3 * k, 29 * k, 29 * k), fill=(255, 236, 170))
    d.ellipse((5 * k, 5 * k, 22 * k, 22 * k), fill=(255, 248, 210))
    d.ellipse((11 * k, 0 * k, 35 * k, 24 * k), fill=(0, 0, 0, 0))


def d_lantern(d, k, img):
    d.line((16 * k, 0, 16 * k, 6 * k), fill=(60, 50, 80), width=k)
    d.rounded_rectangle((9 * k, 6 * k, 23 * k, 9 * k), radius=k, fill=(70, 60, 100))
    d.rounded_rectangle((10 * k, 9 * k, 22 * k, 25 * k), radius=3 * k, fill=(255, 196, 90))
    d.rounded_rectangle((12 * k, 11 * k, 20 * k, 23 * k), radius=2 * k, fill=(255, 244, 190))
    d.rounded_rectangle((9 * k, 25 * k, 23 * k, 28 * k), radius=k, fill=(70, 60, 100))


def d_mushroom(d, k, img):
    d.rounded_rectangle((13 * k, 16 * k, 19 * k, 31 * k), radius=2 * k, fill=(230, 220, 250))
    d.chord((4 * k, 6 * k, 28 * k, 26 * k), 180, 360, fill=(90, 200, 240))
    for x, y in ((10, 11), (17, 9), (22, 13)):
        d.ellipse(((x - 2) * k, (y - 2) * k, (x + 2) * k, (y + 2) * k), fill=(210, 250, 255))


def d_grass(d, k, img):
    for i, x in enumerate((4, 8, 12, 16, 20, 24, 28)):
        h = 10 + (i * 7) % 9
        lean = ((i % 3) - 1) * 3
        d.polygon([((x - 2) * k, 32 * k), ((x + 2) * k, 32 * k), ((x + lean) * k, (32 - h) * k)],
                  fill=(70, 170, 150) if i % 2 else (110, 220, 190))


def d_flowers(d, k, img):
    d_grass(d, k, img)
    for x, y, c in ((8, 16, P.ROSE), (20, 12, P.STAR), (26, 20, P.CYAN)):
        for a in range(5):
            ang = a * 2 * math.pi / 5
            d.ellipse(((x + 2.2 * math.cos(ang) - 1.8) * k, (y + 2.2 * math.sin(ang) - 1.8) * k,
                       (x + 2.2 * math.cos(ang) + 1.8) * k, (y + 2.2 * math.sin(ang) + 1.8) * k), fill=c)
        d.ellipse(((x - 1) * k, (y - 1) * k, (x + 1) * k, (y + 1) * k), fill=(255, 255, 255))


def d_vine(end):
    def paint(d, k, img):
        pts = [(16 + 4 * math.sin(y / 5.0), y) for y in range(0, 33 if not end else 24)]
        d.line([(x * k, y * k) for x, y in pts], fill=(60, 150, 120), width=2 * k)
        for i in range(0, len(pts) - 2, 6):
            x, y = pts[i]
            side = 1 if (i // 6) % 2 else -1
            d.ellipse(((x + side * 4 - 3) * k, (y - 2) * k, (x + side * 4 + 3) * k, (y + 3) * k), fill=(100, 210, 160))
        if end:
            x, y = pts[-1]
            d.ellipse(((x - 4) * k, (y - 1) * k, (x + 4) * k, (y + 7) * k), fill=P.STAR)
    return paint


def d_bubble(d, k, img):
    d.ellipse((5 * k, 5 * k, 27 * k, 27 * k), fill=(170, 200, 255, 150))
    d.ellipse((7 * k, 7 * k, 25 * k, 25 * k), fill=(120, 140, 230, 110))
    d.ellipse((10 * k, 9 * k, 16 * k, 14 * k), fill=(255, 255, 255))


def d_wisp(d, k, img):
    for cx, cy, r in ((10, 20, 7), (18, 16, 9), (25, 21, 6)):
        d.ellipse(((cx - r) * k, (cy - r) * k, (cx + r) * k, (cy + r) * k), fill=(214, 210, 250))
    d.rectangle((4 * k, 20 * k, 30 * k, 26 * k), fill=(214, 210, 250))


def d_shard(d, k, img):
    d.polygon([(8 * k, 32 * k), (12 * k, 8 * k), (17 * k, 32 * k)], fill=(110, 220, 255))
    d.polygon([(14 * k, 32 * k), (21 * k, 2 * k), (27 * k, 32 * k)], fill=(150, 236, 255))
    d.polygon([(21 * k, 2 * k), (23 * k, 32 * k), (27 * k, 32 * k)], fill=(70, 170, 220))
    d.polygon([(4 * k, 32 * k), (6 * k, 20 * k), (10 * k, 32 * k)], fill=(180, 150, 255))


def d_sign(d, k, img):
    d.rectangle((14 * k, 12 * k, 18 * k, 32 * k), fill=(120, 84, 64))
    d.polygon([(4 * k, 5 * k), (24 * k, 5 * k), (30 * k, 11 * k), (24 * k, 17 * k), (4 * k, 17 * k)], fill=(170, 124, 90))
    d.polygon([(10 * k, 9 * k), (19 * k, 9 * k), (19 * k, 7 * k), (24 * k, 11 * k), (19 * k, 15 * k), (19 * k, 13 * k),
               (10 * k, 13 * k)], fill=(255, 236, 170))


def d_fence(d, k, img):
    for x in (4, 14, 24):
        d.polygon([(x * k, 32 * k), (x * k, 12 * k), ((x + 3) * k, 9 * k), ((x + 6) * k, 12 * k), ((x + 6) * k, 32 * k)],
                  fill=(190, 180, 230))
    d.rectangle((0, 16 * k, 32 * k, 19 * k), fill=(150, 140, 200))
    d.rectangle((0, 26 * k, 32 * k, 29 * k), fill=(150, 140, 200))


def d_window(d, k, img):
    d.rounded_rectangle((4 * k, 2 * k, 28 * k, 30 * k), radius=11 * k, fill=(70, 60, 110))
    d.rounded_rectangle((7 * k, 5 * k, 25 * k, 27 * k), radius=8 * k, fill=(255, 210, 120))
    d.rectangle((15 * k, 5 * k, 17 * k, 27 * k), fill=(70, 60, 110))
    d.rectangle((7 * k, 15 * k, 25 * k, 17 * k), fill=(70, 60, 110))


def d_dust(d, k, img):
    for x, y, r in ((6, 8, 2), (20, 5, 1.5), (26, 16, 2.5), (12, 22, 1.5), (22, 27, 2), (4, 28, 1)):
        d.ellipse(((x - r) * k, (y - r) * k, (x + r) * k, (y + r) * k), fill=P.CYAN)


def d_chain(d, k, img):
    for y in range(0, 32, 8):
        d.ellipse((12 * k, y * k, 20 * k, (y + 9) * k), outline=(200, 190, 240), width=2 * k)


def d_bell(d, k, img):
    d.line((16 * k, 0, 16 * k, 8 * k), fill=(200, 190, 240), width=k)
    d.chord((7 * k, 6 * k, 25 * k, 34 * k), 180, 360, fill=(255, 206, 96))
    d.rectangle((7 * k, 19 * k, 25 * k, 23 * k), fill=(255, 206, 96))
    d.ellipse((13 * k, 21 * k, 19 * k, 27 * k), fill=(200, 140, 40))


def scenery():
    return [deco(d_star), deco(d_small_stars), deco(d_moon), deco(d_lantern), deco(d_mushroom),
            deco(d_grass), deco(d_flowers), deco(d_vine(False)), deco(d_vine(True)), deco(d_bubble),
            deco(d_wisp, outline=(120, 110, 190)), deco(d_shard), deco(d_sign), deco(d_fence), deco(d_window),
            deco(d_dust, outline=None), deco(d_chain, outline=None), deco(d_bell)]


def placeholder():
    img = Image.new('RGB', (32, 32), (40, 40, 40))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 31, 31), outline=(90, 90, 90))
    d.line((0, 0, 31, 31), fill=(90, 90, 90))
    d.line((0, 31, 31, 0), fill=(90, 90, 90))
    return img


def tiles():
    t = []
    t.append(patch(32, 32, 'stone', open_sides='lrb'))          # 0: the basic ground block
    t += family('stone')                                        # 1..16
    plain = patch(32, 32, 'stone', open_sides='lrtb')           # 17: stone fill without moss
    t.append(plain)
    t += family('cloud')                                        # 18..33
    t += crystal_family()                                       # 34..45
    t += [books(0), books(1), books(2), books(3), crate(True), crate(False)]   # 46..51
    t += scenery()                                              # 52..69
    return t


def build(ctx):
    ts = tiles()
    for i, img in enumerate(ts):
        ctx.bitmap(i, 'tile', img)
    ctx.bitmap(len(ts), 'unused', placeholder())
