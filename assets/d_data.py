"""The editor's pictures: its 800x600 backdrop, tool and panel buttons
(normal and hover looks) and the start, teleport and exit markers."""
from PIL import Image, ImageDraw

from moxasset.gfx import MAGENTA, flatten, font, opaque, SANS_BOLD, star, supersample, vertical_gradient, rng
import palette as P


def backdrop():
    img = vertical_gradient(800, 600, [(0, (30, 26, 66)), (1, (54, 44, 104))])
    d = ImageDraw.Draw(img)
    # the canvas area (640x480) and the palette strip on the right
    d.rectangle((0, 0, 639, 479), fill=(16, 14, 36))
    strip = vertical_gradient(160, 480, [(0, (44, 36, 92)), (1, (30, 26, 66))])
    img.paste(strip, (640, 0))
    d = ImageDraw.Draw(img)
    d.line((640, 0, 640, 479), fill=(150, 130, 230))
    r = rng(91)
    for _ in range(70):
        star(d, r.randrange(642, 800), r.randrange(480), r.choice((1, 1, 2)), r.choice((P.STAR, P.LAVENDER)))
    # the bottom panel, light where tool labels are printed in black (y 520..528)
    d.rectangle((0, 480, 799, 599), fill=(70, 60, 130))
    d.line((0, 480, 799, 480), fill=(150, 130, 230))
    d.rectangle((0, 516, 799, 554), fill=(214, 208, 244))
    d.line((0, 515, 799, 515), fill=(120, 104, 200))
    d.line((0, 555, 799, 555), fill=(120, 104, 200))
    for _ in range(40):
        x = r.randrange(800)
        y = r.choice((r.randrange(483, 514), r.randrange(558, 600)))
        star(d, x, y, r.choice((1, 2)), r.choice((P.STAR, P.LAVENDER)))
    return opaque(img)


def button(w, h, hover, painter):
    def paint(d, k, img):
        face = (150, 120, 240) if hover else (86, 72, 160)
        rim = (255, 214, 120) if hover else (160, 146, 230)
        d.rounded_rectangle((0, 0, w * k - 1, h * k - 1), radius=5 * k, fill=P.INK)
        d.rounded_rectangle((1 * k, 1 * k, (w - 1) * k - 1, (h - 1) * k - 1), radius=4 * k, fill=rim)
        d.rounded_rectangle((3 * k, 3 * k, (w - 3) * k - 1, (h - 3) * k - 1), radius=3 * k, fill=face)
        painter(d, k, w, h)
    return flatten(supersample(w, h, 4, paint), outline=None)


def text_painter(text, size=14):
    def p(d, k, w, h):
        f = font(SANS_BOLD, size * k)
        tw = f.getlength(text)
        asc, desc = f.getmetrics()
        d.text(((w * k - tw) / 2, (h * k - asc - desc) / 2), text, font=f, fill=(255, 255, 255))
    return p


def sign_painter(plus):
    def p(d, k, w, h):
        cx, cy = w * k / 2, h * k / 2
        d.rectangle((cx - 6 * k, cy - 1.5 * k, cx + 6 * k, cy + 1.5 * k), fill=(255, 255, 255))
        if plus:
            d.rectangle((cx - 1.5 * k, cy - 5 * k, cx + 1.5 * k, cy + 5 * k), fill=(255, 255, 255))
    return p


def arrow_painter(direction):
    def p(d, k, w, h):
        cx, cy = w * k / 2, h * k / 2
        s = 8 * k
        if direction == 'left':
            d.polygon([(cx - s, cy), (cx + s * 0.6, cy - s), (cx + s * 0.6, cy + s)], fill=(255, 255, 255))
        else:
            d.polygon([(cx + s, cy), (cx - s * 0.6, cy - s), (cx - s * 0.6, cy + s)], fill=(255, 255, 255))
    return p


def eraser_painter(d, k, w, h):
    d.polygon([(8 * k, 20 * k), (18 * k, 8 * k), (26 * k, 14 * k), (16 * k, 26 * k)], fill=(255, 150, 170))
    d.polygon([(8 * k, 20 * k), (12 * k, 15 * k), (20 * k, 21 * k), (16 * k, 26 * k)], fill=(255, 255, 255))


def layer_painter(d, k, w, h):
    for i, c in enumerate(((120, 226, 255), (255, 214, 120))):
        y = (10 + i * 8) * k
        d.polygon([(8 * k, y + 4 * k), (22 * k, y - 2 * k), (36 * k, y + 4 * k), (22 * k, y + 10 * k)], fill=c,
                  outline=P.INK)
    f = font(SANS_BOLD, 12 * k)
    d.text((39 * k, 8 * k), '1|2', font=f, fill=(255, 255, 255))


def start_marker():
    img = Image.new('RGB', (32, 32), (40, 150, 90))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 31, 31), outline=(20, 70, 40))
    d.rectangle((1, 1, 30, 30), outline=(120, 230, 160))
    d.line((11, 6, 11, 26), fill=(255, 255, 255), width=2)
    d.polygon([(12, 6), (24, 10), (12, 15)], fill=(255, 236, 140))
    d.text((3, 21), 'S', fill=(255, 255, 255))
    return img


def exit_marker():
    img = Image.new('RGB', (32, 32), (190, 36, 56))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 31, 31), outline=(90, 10, 26))
    d.rectangle((1, 1, 30, 30), outline=(255, 150, 150))
    d.rounded_rectangle((9, 5, 23, 28), radius=6, fill=(90, 10, 26))
    d.rounded_rectangle((11, 7, 21, 28), radius=5, fill=(255, 110, 120))
    d.point((19, 18), fill=(255, 255, 255))
    return img


def teleport_marker():
    def paint(d, k, img):
        d.ellipse((2 * k, 2 * k, 30 * k, 30 * k), fill=(60, 110, 220))
        d.polygon([(16 * k, 5 * k), (26 * k, 17 * k), (20 * k, 17 * k), (20 * k, 27 * k), (12 * k, 27 * k),
                   (12 * k, 17 * k), (6 * k, 17 * k)], fill=(220, 240, 255))
    return flatten(supersample(32, 32, 4, paint), outline=(20, 30, 90))


def build(ctx):
    I = ctx.idx
    ctx.bitmap(I['ED_BACKDROP'], 'backdrop', backdrop())
    pairs = [
        ('ED_ERASER', 32, 32, eraser_painter),
        ('ED_MINUS', 32, 16, sign_painter(False)),
        ('ED_LEFT_ARROW', 32, 32, arrow_painter('left')),
        ('ED_END', 64, 32, text_painter('end')),
        ('ED_LAYER', 64, 32, layer_painter),
        ('ED_COMPILE', 64, 32, text_painter('Compile', 12)),
        ('ED_LOAD', 64, 32, text_painter('Load')),
        ('ED_NAME', 64, 32, text_painter('Name')),
        ('ED_NEXT', 64, 32, text_painter('Next')),
        ('ED_PLUS', 32, 16, sign_painter(True)),
        ('ED_RIGHT_ARROW', 32, 32, arrow_painter('right')),
        ('ED_SAVE', 64, 32, text_painter('Save')),
    ]
    for name, w, h, painter in pairs:
        normal = button(w, h, False, painter)
        if name == 'ED_ERASER':
            # doubles as the opaque tool preview: no mask colour at all
            px = normal.load()
            for y in range(h):
                for x in range(w):
                    if px[x, y] == MAGENTA:
                        px[x, y] = (16, 14, 36)
        ctx.bitmap(I[name], name[3:].lower(), normal)
        ctx.bitmap(I[name + '_HOVER'], name[3:].lower() + '_hover', button(w, h, True, painter))
    ctx.bitmap(I['ED_START_MARKER'], 'start', start_marker())
    ctx.bitmap(I['ED_TELEPORT_MARKER'], 'teleport', teleport_marker())
    ctx.bitmap(I['ED_EXIT_MARKER'], 'exit', exit_marker())


def OBJECT_COUNT(ctx):
    return ctx.idx['ED_OBJECT_COUNT']
