"""Text box portraits, 96x96 on magenta: Mox's face and gestures for each
lesson topic, plus Tarn and Lia for the ending."""

from PIL import Image, ImageDraw

from moxasset.gfx import flatten, new_rgba, star, supersample
import d_build_tiles as bt
import mox
import palette as P
import people

S = 96


def mox_bust(p, size=84, at=(6, 12)):
    layer = new_rgba(S, S)
    layer.alpha_composite(mox.portrait_layer(p, size, k=3), at)
    return layer


def prop(layer, img, x, y, scale=1.5):
    """Adds a 32x32 game picture (magenta mask) enlarged."""
    w = int(img.width * scale)
    big = img.resize((w, int(img.height * scale)), Image.NEAREST).convert('RGBA')
    px = big.load()
    for yy in range(big.height):
        for xx in range(big.width):
            if px[xx, yy][:3] == (255, 0, 255):
                px[xx, yy] = (0, 0, 0, 0)
    layer.alpha_composite(big, (x, y))
    return layer


def sparkles(layer, pts, colour=P.STAR):
    d = ImageDraw.Draw(layer)
    for x, y, s in pts:
        star(d, x, y, s, colour + (255,), (255, 255, 255, 255))
    return layer


def arrow_keys():
    layer = mox_bust(mox.pose(mouth='grin', arms='out'), 70, (2, 4))
    def paint(d, k, img):
        for x, y, ch in ((60, 58, 'u'), (42, 76, 'l'), (60, 76, 'd'), (78, 76, 'r')):
            d.rounded_rectangle(((x - 8) * k, (y - 8) * k, (x + 8) * k, (y + 8) * k), radius=3 * k,
                                fill=(236, 234, 252), outline=(60, 50, 110), width=2 * k)
            c = (60, 50, 110)
            if ch == 'u':
                d.polygon([(x * k, (y - 4) * k), ((x + 4) * k, (y + 3) * k), ((x - 4) * k, (y + 3) * k)], fill=c)
            elif ch == 'd':
                d.polygon([(x * k, (y + 4) * k), ((x + 4) * k, (y - 3) * k), ((x - 4) * k, (y - 3) * k)], fill=c)
            elif ch == 'l':
                d.polygon([((x - 4) * k, y * k), ((x + 3) * k, (y - 4) * k), ((x + 3) * k, (y + 4) * k)], fill=c)
            else:
                d.polygon([((x + 4) * k, y * k), ((x - 3) * k, (y - 4) * k), ((x - 3) * k, (y + 4) * k)], fill=c)
    layer.alpha_composite(supersample(S, S, 3, paint))
    return layer


def with_block(block_img, p, bx, by, scale=1.5, size=78, at=(2, 14)):
    layer = new_rgba(S, S)
    layer = mox_bust(p, size, at)
    return prop(layer, block_img, bx, by, scale)


def on_block(block_img, p):
    """Mox standing on top of an enlarged block."""
    l = prop(new_rgba(S, S), block_img, 24, 48, 1.5)
    l.alpha_composite(mox.portrait_layer(p, 56, k=3), (18, -3))
    return l


def walk_pose():
    return mox.pose(feet=((-7.0, -1.0), (6.0, 0.0)), dy=-0.5, mouth='grin')


def portraits():
    stand = bt.block(P.STAND, bt.sym_stand)
    up = bt.block(P.UP, bt.sym_up)
    down = bt.block(P.DOWN, bt.sym_down)
    out = {}
    out['PORTRAIT_ARROW_KEYS'] = arrow_keys()
    l = mox_bust(mox.pose(ry=7.4, rx=12.2, dy=3.0, eyes='half', mouth='smile'), 64, (0, 10))
    out['PORTRAIT_DOWN_BLOCK'] = sparkles(prop(l, down, 54, 54, 1.25), [(50, 56, 2), (92, 50, 3)], P.DOWN[0])
    l = mox_bust(mox.pose(mouth='grin', arms='point'), 64, (0, 22))
    l = prop(l, stand, 56, 44, 1.25)
    out['PORTRAIT_STANDING_BLOCK'] = sparkles(l, [(90, 38, 3), (56, 40, 2), (76, 30, 2)], P.CYAN)
    l = new_rgba(S, S)
    l = prop(l, up, 28, 52, 1.3)
    l.alpha_composite(mox.portrait_layer(mox.pose(eyes='closed', mouth='grin', arms='up', cap=0.8), 64, k=3), (16, 0))
    out['PORTRAIT_UP_BLOCK'] = sparkles(l, [(14, 60, 3), (84, 56, 3), (20, 86, 2)], P.GOLD)
    out['PORTRAIT_CRUMBLING'] = on_block(bt.crumbling(), mox.pose(eyes='wide', mouth='wavy', arms='out'))
    t = people.tarn_layer(80, 'waking')
    l = new_rgba(S, S)
    l.alpha_composite(t.crop((0, 0, 80, 96)), (8, 0))
    out['PORTRAIT_TARN'] = l
    out['PORTRAIT_DUCKING'] = mox_bust(mox.pose(ry=7.4, rx=12.2, dy=3.0, eyes='half', mouth='flat',
                                                feet=((-6.0, -0.2), (5.0, -0.2))), 90, (2, 6))
    turn = mox.portrait_layer(mox.pose(look=(-6, 0), mouth='smile'), 84, k=3)
    l = new_rgba(S, S)
    l.alpha_composite(turn, (8, 12))
    def arrow_left(d, k, img):
        d.polygon([(4 * k, 20 * k), (22 * k, 8 * k), (22 * k, 32 * k)], fill=(255, 214, 120))
        d.rectangle((20 * k, 15 * k, 36 * k, 25 * k), fill=(255, 214, 120))
    l.alpha_composite(supersample(S, S, 3, arrow_left))
    out['PORTRAIT_TURNING'] = l
    l = mox_bust(mox.pose(feet=((-7.0, -1.0), (6.0, 0.0)), dy=-0.5, mouth='grin'), 84, (4, 10))
    def arrow_right(d, k, img):
        d.polygon([(92 * k, 20 * k), (74 * k, 8 * k), (74 * k, 32 * k)], fill=(255, 214, 120))
        d.rectangle((60 * k, 15 * k, 76 * k, 25 * k), fill=(255, 214, 120))
    l.alpha_composite(supersample(S, S, 3, arrow_right))
    out['PORTRAIT_WALKING'] = l
    l = mox_bust(mox.pose(eyes='up', look=(-1, -4), tilt=26.0, face_tilt=10.0, dy=-0.8, mouth='open'), 84, (6, 12))
    out['PORTRAIT_LOOKING_UP'] = sparkles(l, [(80, 8, 4), (60, 4, 2), (90, 26, 2)])
    lia = people.lia_layer(80)
    l = new_rgba(S, S)
    l.alpha_composite(lia.crop((0, 0, 80, 96)), (8, 0))
    out['PORTRAIT_VOICE'] = l
    out['PORTRAIT_ALL_RESTRICTION'] = on_block(bt.restriction_block('all'), mox.pose(eyes='half', mouth='flat'))
    out['PORTRAIT_DOWN_RESTRICTION'] = on_block(bt.restriction_block('down'),
                                                 mox.pose(mouth='flat', eyes='half', look=(0, 1)))
    out['PORTRAIT_STANDING_RESTRICTION'] = on_block(bt.restriction_block('standing'),
                                                     mox.pose(mouth='wavy'))
    out['PORTRAIT_UP_RESTRICTION'] = on_block(bt.restriction_block('up'),
                                               mox.pose(mouth='flat', eyes='up', look=(0, -2)))
    tele = bt.teleport_strip().crop((4 * 32, 0, 5 * 32, 32))  # a frame with a chevron in the middle
    l = mox_bust(mox.pose(eyes='wide', mouth='open'), 60, (0, 36))
    l = prop(l, tele, 46, 24, 1.5)
    out['PORTRAIT_TELEPORT'] = sparkles(l, [(52, 20, 3), (72, 12, 3), (90, 24, 2), (62, 6, 2)], P.CYAN)
    l = prop(new_rgba(S, S), bt.tunnel(True), 8, 16, 2.5)
    l.alpha_composite(mox.portrait_layer(walk_pose(), 44, k=4), (26, 32))
    l = prop(l, bt.tunnel(True).crop((0, 0, 32, 6)), 8, 16, 2.5)
    out['PORTRAIT_HORIZONTAL_TUNNEL'] = l
    l = prop(new_rgba(S, S), bt.tunnel(False), 8, 8, 2.5)
    l.alpha_composite(mox.portrait_layer(mox.pose(eyes='wide', mouth='open', arms='up', cap=1.0), 44, k=4), (26, 26))
    out['PORTRAIT_VERTICAL_TUNNEL'] = l
    door = bt.exit_strip().crop((0, 0, 32, 32))
    l = prop(new_rgba(S, S), door, 46, 24, 1.5)
    l.alpha_composite(mox.portrait_layer(mox.pose(mouth='grin', arms='point'), 62, k=3), (0, 32))
    out['PORTRAIT_EXIT'] = l
    out['PORTRAIT_NEUTRAL'] = mox_bust(mox.pose(mouth='smile'), 90, (3, 6))
    l = mox_bust(mox.pose(eyes='closed', mouth='grin', arms='up', cap=0.5), 90, (3, 6))
    out['PORTRAIT_CHEERFUL'] = sparkles(l, [(10, 20, 4), (86, 12, 3), (88, 60, 3)])
    return out


def build(ctx):
    for name, layer in portraits().items():
        ctx.bitmap(ctx.idx[name], name[9:].lower(), flatten(layer, outline=P.INK, threshold=110))


def OBJECT_COUNT(ctx):
    return ctx.idx['PORTRAIT_OBJECT_COUNT']
