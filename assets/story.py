"""Full-screen story pictures, the logo and the title pictures."""
import math

from PIL import Image, ImageDraw, ImageFilter

from moxasset.gfx import (add_glow, flatten, font, mix, new_rgba, opaque, outlined_text, SANS_BOLD, SERIF_BOLD, star, vertical_gradient, supersample, rng, scale, over)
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


def _islands_layer(spots, seed, rock=(120, 86, 150), top=(96, 214, 184)):
    layer = new_rgba(640, 480)
    d = ImageDraw.Draw(layer)
    for i, (x, y, w) in enumerate(spots):
        bg.island_painter(w, seed + i, rock, top)(d, x, y)
    return layer


def dream_world():
    """9: a world of floating islands held together by threads of Dream Power
    that flow from a glowing heart in the sky."""
    img = sky(31)
    img = bg.cloud_band(img, 32, 360, 40, (110, 92, 180), (150, 130, 215), puffs=9, fade=80)
    heart = (320, 96)
    spots = [(110, 200, 56), (250, 250, 48), (420, 230, 62), (555, 170, 44), (190, 120, 34), (470, 110, 30)]
    threads = new_rgba(640, 480)
    d = ImageDraw.Draw(threads)
    for x, y, w in spots:
        mx, my = (x + heart[0]) / 2, min(y, heart[1]) - 10
        pts = []
        for i in range(21):
            t = i / 20.0
            pts.append(((1 - t) ** 2 * heart[0] + 2 * (1 - t) * t * mx + t * t * x,
                        (1 - t) ** 2 * heart[1] + 2 * (1 - t) * t * my + t * t * (y + 2)))
        d.line(pts, fill=(130, 230, 255, 230), width=2)
    img = add_glow(img, threads.filter(ImageFilter.GaussianBlur(5)), 1.6)
    img = over(img, threads)
    img = glow_disc(img, heart[0], heart[1], 70, (140, 220, 255), 140)
    img = glow_disc(img, heart[0], heart[1], 22, (255, 255, 255), 255)
    img = over(img, _islands_layer(spots, 300))
    # little houses and trees of light on the islands
    d = ImageDraw.Draw(img)
    for x, y, w in spots:
        if w > 40:
            d.rectangle((x - 8, y - 16, x + 6, y - 4), fill=(70, 56, 120))
            d.polygon([(x - 10, y - 16), (x - 1, y - 24), (x + 8, y - 16)], fill=(200, 90, 120))
            d.rectangle((x - 4, y - 12, x, y - 8), fill=(255, 220, 130))
            d.ellipse((x + 14, y - 22, x + 26, y - 10), fill=(90, 200, 170))
            d.line((x + 20, y - 10, x + 20, y - 4), fill=(80, 60, 60), width=2)
    r = rng(3)
    for _ in range(50):
        a = r.uniform(0, 6.28)
        rr = r.uniform(30, 300)
        star(d, int(heart[0] + rr * math.cos(a)), int(heart[1] + rr * 0.6 * math.sin(a) + 60),
             r.choice((2, 3)), r.choice(((150, 230, 255), P.STAR)))
    return opaque(img)


def mox_world():
    """10: Mox on a little floating island of his world, under the moon."""
    img = sky(41)
    img = bg.moon(img, 500, 90, 40)
    img = bg.cloud_band(img, 42, 300, 40, (110, 92, 180), (150, 130, 215), puffs=10, fade=90)
    img = over(img, _islands_layer([(110, 150, 40), (540, 210, 34)], 400))
    img = glow_disc(img, 320, 190, 120, (255, 230, 170), 50)
    img = over(img, _islands_layer([(320, 262, 110)], 410))
    d = ImageDraw.Draw(img)
    # flowers and a lantern on the island
    for x, c in ((250, P.ROSE), (268, P.STAR), (390, P.CYAN), (404, P.ROSE)):
        d.line((x, 256, x, 246), fill=(70, 150, 120), width=2)
        d.ellipse((x - 3, 241, x + 3, 247), fill=c)
    d.line((430, 258, 430, 214), fill=(70, 60, 100), width=3)
    d.rounded_rectangle((422, 214, 438, 234), radius=4, fill=(255, 206, 96))
    img = glow_disc(img, 430, 224, 26, (255, 210, 120), 120)
    m = mox.portrait_layer(mox.pose(arms='out', mouth='grin', eyes='closed'), 130, k=3)
    img = paste_rgba(img, m, 255, 138)
    r = rng(4)
    d = ImageDraw.Draw(img)
    for _ in range(30):
        a = r.uniform(0, 6.28)
        rr = r.uniform(90, 150)
        star(d, int(320 + rr * math.cos(a)), int(190 + rr * math.sin(a) * 0.6), r.choice((2, 3)), P.STAR)
    return opaque(img)


def trapped():
    """11: Mox trapped in his own dream, walled in by red Restriction Blocks."""
    import d_build_tiles as bt
    img = vertical_gradient(640, 480, [(0, (24, 6, 34)), (0.5, (70, 16, 56)), (1, (30, 10, 40))])
    img = bg.starfield(img, 51, 200, colours=[(255, 160, 180), (255, 255, 255)])
    kinds = [bt.restriction_block('all'), bt.restriction_block('up'),
             bt.restriction_block('down'), bt.restriction_block('standing')]
    cells = []
    for cx in range(5):
        for cy in range(4):
            if cx in (0, 4) or cy in (0, 3):
                cells.append((160 + cx * 64, 24 + cy * 64))
    glow = new_rgba(640, 480)
    gd = ImageDraw.Draw(glow)
    for x, y in cells:
        gd.rectangle((x, y, x + 63, y + 63), fill=(255, 60, 80, 200))
    img = add_glow(img, glow.filter(ImageFilter.GaussianBlur(18)), 1.0)
    for i, (x, y) in enumerate(cells):
        img.paste(kinds[i % 4].resize((64, 64), Image.NEAREST), (x, y))
    m = mox.portrait_layer(mox.pose(eyes='half', mouth='wavy', cap=0.0), 120, k=3)
    img = glow_disc(img, 320, 152, 60, (255, 230, 170), 40)
    img = paste_rgba(img, m, 262, 88)
    d = ImageDraw.Draw(img)
    d.ellipse((350, 160, 354, 166), fill=(150, 220, 255))   # a tear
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
    # Tarn, just lifting his head from his folded arms
    t = people.tarn_layer(220, 'waking')
    img = paste_rgba(img, t, 330, 60)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((336, 276, 446, 314), radius=19, fill=(60, 112, 86))
    d.rounded_rectangle((424, 280, 536, 318), radius=19, fill=(70, 130, 100))
    d.ellipse((420, 288, 446, 308), fill=(244, 204, 172))
    d.ellipse((330, 284, 354, 304), fill=(244, 204, 172))
    d.rounded_rectangle((60, 306, 290, 330), radius=4, fill=(50, 46, 66))
    for i in range(10):
        d.rectangle((68 + i * 22, 311, 84 + i * 22, 318), fill=(90, 86, 110))
    d.rounded_rectangle((250, 252, 280, 298), radius=5, fill=(236, 236, 250))
    d.arc((272, 262, 292, 284), 270, 90, fill=(236, 236, 250), width=4)
    d.line((258, 246, 262, 236), fill=(200, 200, 220), width=2)
    d.line((268, 246, 272, 234), fill=(200, 200, 220), width=2)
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
