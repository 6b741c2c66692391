"""Full-screen story pictures, the logo and the title pictures."""
import math

from PIL import Image, ImageDraw, ImageFilter

from moxasset.gfx import (MAGENTA, WrapLayer, add_glow, flatten, font, mix, new_rgba, opaque, outlined_text,
                          SANS_BOLD, SERIF_BOLD, star, vertical_gradient, supersample, rng, scale, over)
import d_backgrounds as bg
import mox
import palette as P
import people


def glow_disc(img, x, y, r, colour, alpha=120):
    layer = new_rgba(img.width, img.height)
    d = ImageDraw.Draw(layer)
    d.ellipse((x - r, y - r, x + r, y + r), fill=colour + (alpha,))
    return add_glow(img, layer.filter(ImageFilter.GaussianBlur(r / 2.5)))


def paste_rgba(img, layer, x, y):
    base = img.convert('RGBA')
    base.alpha_composite(layer, (int(x), int(y)))
    return base.convert('RGB')


def sky(seed):
    img = vertical_gradient(640, 480, [(0, (14, 12, 40)), (0.6, (44, 34, 100)), (1, (86, 60, 150))])
    img = bg.nebula(img, seed, 16, [(120, 80, 200), (60, 120, 200), (200, 100, 180)], blur=45, alpha=60)
    return bg.starfield(img, seed + 1, 400)


def island(d, cx, cy, w, top=(90, 210, 180), rock=(60, 44, 110)):
    d.polygon([(cx - w, cy), (cx + w, cy), (cx + w * 0.35, cy + w * 0.8), (cx - w * 0.2, cy + w * 0.95),
               (cx - w * 0.5, cy + w * 0.5)], fill=rock)
    d.polygon([(cx - w * 0.2, cy), (cx + w, cy), (cx + w * 0.35, cy + w * 0.8)], fill=scale(rock, 0.75))
    d.ellipse((cx - w, cy - w * 0.16, cx + w, cy + w * 0.16), fill=top)
    d.ellipse((cx - w * 0.8, cy - w * 0.14, cx + w * 0.6, cy + w * 0.06), fill=mix(top, (255, 255, 255), 0.35))


def dream_world():
    """9: a world of floating islands held together by threads of Dream Power."""
    img = sky(31)
    img = bg.moon(img, 320, 110, 60)
    layer = new_rgba(640, 480)
    d = ImageDraw.Draw(layer)
    isl = [(140, 250, 70), (330, 300, 100), (520, 230, 60), (250, 400, 50), (470, 390, 55)]
    for a in range(len(isl)):
        for b in range(a + 1, len(isl)):
            if abs(a - b) <= 2:
                x0, y0, _ = isl[a]
                x1, y1, _ = isl[b]
                d.line((x0, y0 + 10, (x0 + x1) / 2, (y0 + y1) / 2 + 30, x1, y1 + 10), fill=(120, 226, 255, 200), width=3)
    glow = layer.filter(ImageFilter.GaussianBlur(6))
    img = add_glow(img, glow, 1.5)
    img = over(img, layer)
    layer = new_rgba(640, 480)
    d = ImageDraw.Draw(layer)
    for x, y, w in isl:
        island(d, x, y, w)
    img = over(img, layer)
    r = rng(3)
    d = ImageDraw.Draw(img)
    for _ in range(60):
        x, y = r.randrange(640), r.randrange(480)
        star(d, x, y, r.choice((2, 3)), (150, 230, 255))
    return opaque(img)


def mox_world():
    """10: Mox on a little hill of his world, under the moon."""
    img = sky(41)
    img = bg.moon(img, 500, 100, 44)
    img = bg.cloud_band(img, 42, 330, 60, (110, 92, 180), (150, 130, 215), puffs=10)
    layer = new_rgba(640, 480)
    d = ImageDraw.Draw(layer)
    d.ellipse((120, 250, 520, 560), fill=(70, 56, 130, 255))
    d.ellipse((140, 258, 500, 540), fill=(96, 210, 180, 255))
    d.ellipse((160, 266, 480, 540), fill=(70, 160, 150, 255))
    img = over(img, layer)
    m = mox.portrait_layer(mox.pose(arms='out', mouth='grin', eyes='closed'), 160, k=3)
    img = glow_disc(img, 320, 220, 110, (255, 230, 170), 60)
    img = paste_rgba(img, m, 240, 130)
    r = rng(4)
    d = ImageDraw.Draw(img)
    for _ in range(30):
        a = r.uniform(0, 6.28)
        rr = r.uniform(90, 140)
        star(d, int(320 + rr * math.cos(a)), int(210 + rr * math.sin(a) * 0.7), r.choice((2, 3)), P.STAR)
    return opaque(img)


def trapped():
    """11: Mox trapped in his own dream, inside a ring of red Restriction light."""
    img = vertical_gradient(640, 480, [(0, (20, 6, 30)), (0.6, (60, 14, 50)), (1, (30, 10, 40))])
    img = bg.starfield(img, 51, 200, colours=[(255, 160, 180), (255, 255, 255)])
    layer = new_rgba(640, 480)
    d = ImageDraw.Draw(layer)
    for i in range(12):
        a = i * math.pi / 6
        x, y = 320 + 170 * math.cos(a), 230 + 130 * math.sin(a)
        d.rounded_rectangle((x - 20, y - 20, x + 20, y + 20), radius=5, fill=(220, 50, 62, 255), outline=(70, 8, 24, 255), width=3)
        d.line((x - 10, y + 10, x + 10, y - 10), fill=(255, 230, 230, 255), width=4)
    img = add_glow(img, layer.filter(ImageFilter.GaussianBlur(12)), 1.2)
    img = over(img, layer)
    m = mox.portrait_layer(mox.pose(eyes='wide', mouth='open', arms='up', cap=0.6), 150, k=3)
    img = paste_rgba(img, m, 245, 150)
    return opaque(img)


def ending():
    """5: Tarn wakes up at his desk, late at night, the screen still glowing."""
    img = vertical_gradient(640, 480, [(0, (26, 22, 54)), (1, (50, 40, 86))])
    d = ImageDraw.Draw(img)
    # window with the night sky
    d.rectangle((380, 40, 600, 230), fill=(60, 50, 100))
    win = sky(61).crop((0, 0, 204, 174))
    img.paste(win, (388, 48))
    d = ImageDraw.Draw(img)
    d.line((494, 48, 494, 222), fill=(60, 50, 100), width=6)
    d.line((388, 135, 600, 135), fill=(60, 50, 100), width=6)
    img = bg.moon(img, 0, 0, 1) if False else img
    d.ellipse((530, 70, 566, 106), fill=(255, 240, 200))
    # desk
    d.rectangle((0, 300, 640, 480), fill=(86, 58, 60))
    d.rectangle((0, 296, 640, 306), fill=(130, 92, 84))
    # monitor
    d.rounded_rectangle((60, 110, 300, 280), radius=8, fill=(30, 28, 40))
    d.rectangle((72, 122, 288, 268), fill=(60, 120, 160))
    for i, y in enumerate(range(132, 260, 12)):
        d.line((84, y, 84 + 40 + (i * 53) % 150, y), fill=(170, 230, 255), width=3)
    d.rectangle((160, 280, 200, 300), fill=(30, 28, 40))
    img = glow_disc(img, 180, 195, 160, (90, 170, 220), 70)
    # lamp
    d = ImageDraw.Draw(img)
    d.polygon([(520, 190), (600, 190), (580, 150), (540, 150)], fill=(255, 206, 96))
    d.line((560, 190, 560, 300), fill=(60, 50, 70), width=5)
    img = glow_disc(img, 560, 210, 70, (255, 200, 120), 90)
    # Tarn
    t = people.tarn_layer(260, 'waking')
    img = paste_rgba(img, t, 300, 120)
    # a small Mox doll on the desk
    m = mox.portrait_layer(mox.pose(eyes='closed', mouth='smile'), 64, k=4)
    img = paste_rgba(img, m, 560, 248)
    return opaque(img)


def logo():
    """17: the studio logo on black: a lantern with a crescent moon."""
    img = Image.new('RGB', (640, 480), (0, 0, 0))
    img = glow_disc(img, 320, 190, 120, (255, 190, 100), 70)

    def paint(d, k, im):
        d.line((80 * k, 0, 80 * k, 24 * k), fill=(200, 190, 230), width=3 * k)
        d.rounded_rectangle((50 * k, 24 * k, 110 * k, 34 * k), radius=4 * k, fill=(90, 80, 130))
        d.rounded_rectangle((54 * k, 34 * k, 106 * k, 120 * k), radius=18 * k, fill=(255, 196, 90))
        d.rounded_rectangle((62 * k, 42 * k, 98 * k, 112 * k), radius=14 * k, fill=(255, 240, 190))
        d.ellipse((66 * k, 56 * k, 94 * k, 84 * k), fill=(255, 206, 96))
        d.ellipse((73 * k, 52 * k, 101 * k, 80 * k), fill=(255, 240, 190))
        d.rounded_rectangle((50 * k, 120 * k, 110 * k, 130 * k), radius=4 * k, fill=(90, 80, 130))
    lamp = supersample(160, 140, 4, paint)
    img = paste_rgba(img, lamp, 240, 110)
    fnt = font(SERIF_BOLD, 40)
    txt, _ = outlined_text('Night Lantern', fnt, (255, 236, 200), (0, 0, 0), width=1)
    img = paste_rgba(img, txt, 320 - txt.width // 2, 290)
    fnt = font(SANS_BOLD, 18)
    txt, _ = outlined_text('G  A  M  E     S  T  U  D  I  O', fnt, (200, 180, 240), (0, 0, 0), width=1)
    img = paste_rgba(img, txt, 320 - txt.width // 2, 345)
    return opaque(img)


def title_art():
    """39: Mox asleep on a crescent moon (drawn at the top right)."""
    W, H = 170, 100
    layer = new_rgba(W, H)
    d = ImageDraw.Draw(layer)
    def paint(d, k, im):
        d.ellipse((20 * k, 10 * k, 150 * k, 140 * k), fill=(255, 226, 140))
        d.ellipse((30 * k, -10 * k, 170 * k, 110 * k), fill=(0, 0, 0, 0))
    moonl = supersample(W, H, 3, paint)
    layer.alpha_composite(moonl)
    m = mox.portrait_layer(mox.pose(eyes='closed', mouth='smile'), 80, k=3)
    layer.alpha_composite(m, (60, 8))
    img = flatten(layer, outline=P.INK)
    d = ImageDraw.Draw(img)
    for x, y, c in ((150, 12, P.STAR), (160, 40, (255, 255, 255)), (12, 20, P.CYAN), (40, 6, P.STAR)):
        star(d, x, y, 3, c)
    d.text((128, 10), 'z', fill=(255, 255, 255))
    d.text((138, 2), 'Z', fill=(255, 255, 255))
    return img


def logotype():
    """40: the game's name."""
    W, H = 440, 90
    layer = new_rgba(W, H)
    grad = vertical_gradient(8, 80, [(0, (255, 252, 230)), (0.55, (255, 214, 120)), (1, (246, 140, 120))])
    fnt = font(SERIF_BOLD, 56)
    txt, _ = outlined_text("Mox's Somnara", fnt, grad, (36, 18, 60), width=3)
    s = min(1.0, (W - 4) / txt.width)
    if s < 1.0:
        txt = txt.resize((int(txt.width * s), int(txt.height * s)), Image.LANCZOS)
    layer.alpha_composite(txt, ((W - txt.width) // 2, (H - txt.height) // 2))
    img = flatten(layer, outline=None, threshold=100)
    d = ImageDraw.Draw(img)
    for x, y in ((8, 8), (430, 14), (420, 78)):
        star(d, x, y, 4, P.STAR)
    return img
