"""Mox's sprites: 32x32, facing right, on magenta."""
import math

from PIL import Image, ImageDraw

from moxasset.gfx import MAGENTA, rng, star
import mox
import palette as P


def on_magenta(rgba):
    out = Image.new('RGB', rgba.size, MAGENTA)
    out.paste(rgba.convert('RGB'), (0, 0), rgba.getchannel('A').point(lambda v: 255 if v >= 128 else 0))
    return out


STAND = mox.pose()
DUCK = mox.pose(ry=7.4, rx=12.2, dy=3.0, feet=((-6.0, -0.2), (5.0, -0.2)), eyes='half', mouth='flat')
FALL = mox.pose(ry=10.0, rx=10.4, dy=-0.5, eyes='wide', mouth='open', arms='up', cap=0.7,
                feet=((-4.0, 1.2), (3.0, 1.6)))
# Looking up decides where a block is built, so it must read at 1:1: the head
# tilts back and the eyes sit at the top of the face.
LOOK_UP = mox.pose(eyes='up', look=(-1, -4), tilt=26.0, face_tilt=10.0, dy=-0.8, mouth='open')
RISE = mox.pose(eyes='up', look=(0, -2), ry=10.6, dy=-0.4, mouth='open', arms='out', cap=0.3,
                feet=((-2.5, 0.3), (2.0, 0.3)))


def walk_pose(i):
    ph = 2 * math.pi * i / 7.0
    a = (5.5 * math.cos(ph), -max(0.0, math.sin(ph)) * 2.6)
    b = (-5.5 * math.cos(ph), -max(0.0, -math.sin(ph)) * 2.6)
    back, front = a, b   # the far foot (darker, drawn first) and the near one
    bob = -1.0 if abs(math.cos(ph)) < 0.6 else 0.0
    return mox.pose(dy=bob, feet=(back, front), cx=15.5 + 0.5)


def fade_frame(i):
    """Image i of 7: 0 is Mox whole, 6 has dissolved into sparkles."""
    base = mox.sprite(STAND)
    img = on_magenta(base)
    r = rng(1000 + i)
    t = i / 6.0
    px = img.load()
    bp = base.load()
    # dissolve: remove a growing share of pixels, brighten the rest toward light
    for y in range(32):
        for x in range(32):
            if bp[x, y][3] < 128:
                continue
            h = ((x * 73856093) ^ (y * 19349663)) % 1000 / 1000.0
            if h < t * 1.05:
                px[x, y] = MAGENTA
            else:
                c = bp[x, y][:3]
                px[x, y] = tuple(min(255, int(v + (255 - v) * t * 0.8)) for v in c)
    d = ImageDraw.Draw(img)
    n = 2 + int(9 * t)
    for _ in range(n):
        x = r.randint(3, 28)
        y = r.randint(3, 28) - int(5 * t)
        size = r.choice((1, 2, 2, 3)) if t > 0.2 else r.choice((1, 2))
        col = r.choice((P.STAR, P.CYAN, (255, 255, 255), P.LAVENDER))
        star(d, x, max(1, y), size, col)
    return img


def build(ctx):
    I = ctx.idx
    ctx.bitmap(I['PLAYER_STAND'], 'stand', on_magenta(mox.sprite(STAND)))
    ctx.bitmap(I['PLAYER_STAND_BLINK'], 'stand_blink', on_magenta(mox.sprite(mox.pose(eyes='closed'))))
    ctx.bitmap(I['PLAYER_DUCK'], 'duck', on_magenta(mox.sprite(DUCK)))
    duck_blink = dict(DUCK)
    duck_blink['eyes'] = 'closed'
    ctx.bitmap(I['PLAYER_DUCK_BLINK'], 'duck_blink', on_magenta(mox.sprite(duck_blink)))
    ctx.bitmap(I['PLAYER_FALL'], 'fall', on_magenta(mox.sprite(FALL)))
    ctx.bitmap(I['PLAYER_RISE'], 'rise', on_magenta(mox.sprite(RISE)))
    ctx.bitmap(I['PLAYER_LOOK_UP'], 'look_up', on_magenta(mox.sprite(LOOK_UP)))
    lub = dict(LOOK_UP)
    lub['eyes'] = 'closed'
    ctx.bitmap(I['PLAYER_LOOK_UP_BLINK'], 'look_up_blink', on_magenta(mox.sprite(lub)))
    for i in range(I['PLAYER_FADE_IMAGES']):
        ctx.bitmap(I['PLAYER_FADE_FIRST'] + i, 'fade%d' % i, fade_frame(i))
    for i in range(I['PLAYER_WALK_IMAGES']):
        ctx.bitmap(I['PLAYER_WALK_FIRST'] + i, 'walk%d' % i, on_magenta(mox.sprite(walk_pose(i))))


def OBJECT_COUNT(ctx):
    return ctx.idx['PLAYER_OBJECT_COUNT']
