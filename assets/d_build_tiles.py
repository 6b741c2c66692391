"""Special cells and their animations: Dream Power blocks, Restriction Blocks,
tunnels, the crumbling block, the red exit door and the teleport."""
import math

from PIL import Image, ImageDraw, ImageFilter

from moxasset.gfx import MAGENTA, mix, star, rng, flatten, supersample
import palette as P


def block(colours, symbol=None, glow=True):
    """A rounded, bevelled Dream Power block, fully opaque."""
    light, base, shade, rim = colours
    img = Image.new('RGB', (32, 32), rim)
    px = img.load()
    for y in range(32):
        for x in range(32):
            if x in (0, 31) or y in (0, 31):
                px[x, y] = rim
                continue
            # soft dome shading
            dx, dy = (x - 12) / 20.0, (y - 10) / 20.0
            t = min(1.0, math.hypot(dx, dy))
            c = mix(light, base, t * 1.3)
            if t > 0.8:
                c = mix(base, shade, (t - 0.8) * 2.5)
            if x == 1 or y == 1:
                c = mix(c, light, 0.7)
            if x == 30 or y == 30:
                c = mix(c, shade, 0.8)
            px[x, y] = c
    d = ImageDraw.Draw(img)
    d.rectangle((3, 3, 28, 28), outline=mix(base, light, 0.5))
    if symbol:
        symbol(d, rim, light)
    # corner sparkles of Dream Power
    d.point((4, 4), fill=(255, 255, 255))
    d.point((27, 27), fill=light)
    return img


def sym_up(d, ink, light):
    for oy in (0, 8):
        d.polygon([(16, 6 + oy), (25, 15 + oy), (21, 15 + oy), (16, 10 + oy), (11, 15 + oy), (7, 15 + oy)], fill=ink)


def sym_down(d, ink, light):
    for oy in (0, 8):
        d.polygon([(16, 25 - oy), (25, 16 - oy), (21, 16 - oy), (16, 21 - oy), (11, 16 - oy), (7, 16 - oy)], fill=ink)


def sym_stand(d, ink, light):
    d.rounded_rectangle((9, 9, 22, 22), radius=3, outline=ink, width=2)
    d.rectangle((13, 13, 18, 18), fill=ink)


def sym_none(d, ink, light):
    d.ellipse((7, 7, 24, 24), outline=ink, width=5)
    d.ellipse((8, 8, 23, 23), outline=light, width=3)
    d.line((11, 20, 20, 11), fill=ink, width=5)
    d.line((11, 20, 20, 11), fill=light, width=3)


def glyph(symbol, ink, fill):
    """The symbol of a Dream Power block drawn large and bright: a one-pixel
    dark outline around the fill colour, so it reads on red."""
    shape = Image.new('L', (32, 32), 0)
    symbol(ImageDraw.Draw(shape), 255, 255)
    grown = shape.filter(ImageFilter.MaxFilter(3))
    layer = Image.new('RGBA', (32, 32), ink + (0,))
    layer.putalpha(grown)
    top = Image.new('RGBA', (32, 32), fill + (0,))
    top.putalpha(shape)
    return Image.alpha_composite(layer, top)


# A Restriction Block is red, the family's colour, and framed and marked in
# the colour of the block it forbids; the All Restriction Block, which forbids
# every block, in white, like a "no entry" sign.
RESTRICTION_MARKS = {
    'all': (P.WHITE, None),
    'standing': (P.STAND, sym_stand),
    'down': (P.DOWN, sym_down),
    'up': (P.UP, sym_up),
}


def restriction_block(kind):
    colours, symbol = RESTRICTION_MARKS[kind]
    light, base, shade, rim = colours
    img = block(P.RED)
    px = img.load()
    # a bevelled frame three pixels wide, inside the block's dark rim
    for y in range(1, 31):
        for x in range(1, 31):
            edge = min(x, y, 31 - x, 31 - y)
            if edge > 3:
                continue
            c = base
            if x <= 3 and x <= y <= 31 - x or y <= 3 and y <= x <= 31 - y:
                c = mix(base, light, 0.45)
            if x >= 28 and 31 - x <= y <= x or y >= 28 and 31 - y <= x <= y:
                c = mix(base, shade, 0.55)
            if edge == 3:
                c = mix(c, shade, 0.5)
            px[x, y] = c
    ink = P.RED[3]
    if symbol is None:
        d = ImageDraw.Draw(img)
        sym_none(d, ink, light)
        return img
    mark = glyph(symbol, ink, mix(base, light, 0.3))
    img.paste(mark, (0, 0), mark)
    d = ImageDraw.Draw(img)
    # struck through: a white bar edged in dark red
    d.line((5, 26, 26, 5), fill=ink, width=4)
    d.line((5, 26, 26, 5), fill=(255, 244, 240), width=2)
    return img


def crumbling():
    img = Image.new('RGB', (32, 32), (60, 44, 70))
    px = img.load()
    r = rng(5)
    for y in range(1, 31):
        for x in range(1, 31):
            n = r.random()
            px[x, y] = mix((150, 120, 150), (118, 92, 122), n * 0.8)
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 31, 31), outline=(46, 30, 50))
    d.line((1, 1, 30, 1), fill=(190, 160, 190))
    cracks = [[(3, 8), (9, 12), (8, 18), (14, 22)], [(14, 22), (20, 20), (24, 27), (28, 30)],
              [(9, 12), (16, 9), (21, 3)], [(20, 20), (27, 14)], [(8, 18), (3, 25)]]
    for c in cracks:
        d.line(c, fill=(44, 28, 48), width=1)
        d.line([(x + 1, y + 1) for x, y in c], fill=(176, 150, 180), width=1)
    for x, y in ((6, 28), (26, 6), (18, 14)):
        d.rectangle((x, y, x + 1, y + 1), fill=(80, 60, 90))
    return img


def pieces_strip(img, frames, seed, fall=True, glow=None):
    """The block breaks into shards that fall and fade; last frame empty."""
    out = Image.new('RGB', (32 * frames, 32), MAGENTA)
    r = rng(seed)
    shards = []
    for gy in range(0, 32, 8):
        for gx in range(0, 32, 8):
            shards.append((gx, gy, r.uniform(-1.5, 1.5), r.uniform(-2.0, 0.5)))
    for f in range(frames):
        if f == frames - 1:
            break
        t = f / float(frames - 1)
        if f == 0:
            fr = img.copy()
            d = ImageDraw.Draw(fr)
            d.line((4, 6, 12, 14, 10, 22, 18, 28), fill=(30, 20, 40))
            d.line((12, 14, 24, 10, 28, 4), fill=(30, 20, 40))
            out.paste(fr, (0, 0))
            continue
        frame = Image.new('RGB', (32, 32), MAGENTA)
        for gx, gy, vx, vy in shards:
            x = int(gx + vx * 6 * t)
            y = int(gy + (vy * 6 * t + 30 * t * t if fall else vy * 8 * t))
            size = max(2, int(8 * (1 - t * 0.6)))
            piece = img.crop((gx, gy, gx + 8, gy + 8)).resize((size, size))
            if 0 <= x < 32 and 0 <= y < 32:
                frame.paste(piece.crop((0, 0, min(size, 32 - x), min(size, 32 - y))), (x, y))
        if glow:
            d = ImageDraw.Draw(frame)
            rr = rng(seed * 7 + f)
            for _ in range(4):
                star(d, rr.randint(3, 28), rr.randint(3, 28), rr.choice((2, 3)), glow)
        out.paste(frame, (f * 32, 0))
    return out


def build_strip(img, frames, mode, colour):
    """Dream Power gathers into the block; the last frame is the block."""
    out = Image.new('RGB', (32 * frames, 32), MAGENTA)
    r = rng(len(mode) * 13)
    for f in range(frames):
        t = (f + 1) / float(frames)
        frame = Image.new('RGB', (32, 32), MAGENTA)
        if f == frames - 1:
            frame = img.copy()
        else:
            if mode == 'up':          # grows from the floor upward
                h = int(32 * t)
                frame.paste(img.crop((0, 0, 32, h)), (0, 32 - h))
            elif mode == 'down':      # pours in from the top
                h = int(32 * t)
                frame.paste(img.crop((0, 32 - h, 32, 32)), (0, 0))
            else:                     # grows from the centre
                s = max(2, int(32 * t))
                frame.paste(img.resize((s, s)), ((32 - s) // 2, (32 - s) // 2))
            d = ImageDraw.Draw(frame)
            for _ in range(5):
                star(d, r.randint(2, 29), r.randint(2, 29), r.choice((2, 3)), colour)
        out.paste(frame, (f * 32, 0))
    return out


def exit_strip(frames=8):
    """A red teleport door: a gold-trimmed red arch around a turning swirl."""
    out = Image.new('RGB', (32 * frames, 32), MAGENTA)
    for f in range(frames):
        def paint(d, k, img, f=f):
            d.rounded_rectangle((2 * k, 0, 30 * k, 32 * k), radius=13 * k, fill=(150, 20, 40))
            d.rounded_rectangle((3 * k, 1 * k, 29 * k, 32 * k), radius=12 * k, fill=(236, 62, 74))
            d.rounded_rectangle((5 * k, 3 * k, 27 * k, 32 * k), radius=10 * k, fill=(255, 206, 96))
            d.rounded_rectangle((7 * k, 5 * k, 25 * k, 32 * k), radius=8 * k, fill=(70, 4, 26))
            a0 = -f * 2 * math.pi / frames
            for arm in range(3):
                pts = []
                for i in range(16):
                    a = a0 + arm * 2 * math.pi / 3 + i * 0.33
                    rr = i * 0.5
                    pts.append(((16 + rr * math.cos(a)) * k, (19 + rr * 1.3 * math.sin(a)) * k))
                d.line(pts, fill=(255, 110, 130), width=int(1.8 * k))
            d.ellipse((13 * k, 16 * k, 19 * k, 22 * k), fill=(255, 200, 200))
            d.ellipse((14.5 * k, 17.5 * k, 17.5 * k, 20.5 * k), fill=(255, 255, 255))
            # step
            d.rectangle((4 * k, 29 * k, 28 * k, 32 * k), fill=(150, 20, 40))
        layer = supersample(32, 32, 4, paint)
        out.paste(flatten(layer, outline=(60, 6, 20)), (f * 32, 0))
        dd = ImageDraw.Draw(out)
        for s in range(2):
            y = 26 - ((f * 3 + s * 11) % 20)
            star(dd, f * 32 + 12 + s * 8, y, 2, (255, 230, 200))
    return out


def teleport_strip(frames=8):
    """A blue ring-gate with a direction: inside it chevrons and sparkles rise
    out of a glow at its foot and thin out toward its top. The game draws the
    exit upside down, so there they come down out of the glow and fall: an
    entrance draws Mox in, an exit drops him out. The ring's outline is the
    same both ways up, and its inside is opaque in every frame."""
    out = Image.new('RGB', (32 * frames, 32), MAGENTA)
    deep, glow = (18, 30, 104), (110, 200, 255)

    def ring(d, k, img):
        d.rounded_rectangle((4 * k, 1 * k, 28 * k, 31 * k), radius=10 * k, fill=(60, 110, 220))
        d.rounded_rectangle((7 * k, 4 * k, 25 * k, 28 * k), radius=8 * k, fill=deep)
    base = flatten(supersample(32, 32, 4, ring), outline=(20, 30, 90))

    # The field inside the ring: a glow at the foot fading to deep blue.
    field = supersample(32, 32, 4, lambda d, k, img: d.rounded_rectangle(
        (7 * k, 4 * k, 25 * k, 28 * k), radius=8 * k, fill=(255, 255, 255, 255))).getchannel('A')
    inside = field.point(lambda v: 255 if v >= 250 else 0)
    fp = inside.load()
    bp = base.load()
    for y in range(32):
        for x in range(32):
            if fp[x, y]:
                t = max(0.0, (y - 10) / 18.0) ** 1.6
                edge = min(abs(x - 16) / 9.0, 1.0) ** 2
                bp[x, y] = mix(mix(deep, glow, t * 0.85), deep, edge * 0.4)

    r = rng(77)
    sparks = [(r.choice((9, 11, 13, 19, 21, 23)), r.randint(0, 23)) for _ in range(5)]

    def lit(y):
        """How bright a rising mark is at row y: full low down, none at the top."""
        return max(0.0, min(1.0, (y - 5) / 12.0))

    for f in range(frames):
        fr = base.copy()
        px = fr.load()

        def put(x, y, c):
            if 0 <= x < 32 and 0 <= y < 32 and fp[x, y]:
                px[x, y] = c
        # Two chevrons 16 rows apart rise two rows a frame: after eight
        # frames each stands where the other stood, so the loop is seamless.
        for k in (0, 1):
            y0 = 27 - (2 * f + 16 * k) % 32
            c = mix(mix(deep, glow, 0.5), (235, 250, 255), lit(y0))
            for i in range(5):
                for dy in (0, 1):
                    put(16 - i, y0 + i + dy, c)
                    put(16 + i, y0 + i + dy, c)
        # Sparkles rise too, dimming as they go.
        for x, y1 in sparks:
            y = 27 - (y1 + 3 * f) % 24
            c = mix(deep, (255, 255, 255), 0.3 + 0.7 * lit(y))
            put(x, y, c)
            if lit(y) > 0.5:
                put(x, y + 1, mix(c, deep, 0.5))
        out.paste(fr, (f * 32, 0))
    return out


def tunnel(horizontal):
    img = Image.new('RGB', (32, 32), MAGENTA)
    d = ImageDraw.Draw(img)
    wall, light, dark = (86, 96, 150), (160, 170, 220), (40, 44, 90)

    def bar(box):
        x0, y0, x1, y1 = box
        d.rectangle(box, fill=wall)
        d.rectangle(box, outline=dark)
        if horizontal:
            d.line((x0 + 1, y0 + 1, x1 - 1, y0 + 1), fill=light)
        else:
            d.line((x0 + 1, y0 + 1, x0 + 1, y1 - 1), fill=light)
        for i in range(4, 32, 8):
            if horizontal:
                d.line((i, y0 + 2, i, y1 - 1), fill=dark)
            else:
                d.line((x0 + 2, i, x1 - 1, i), fill=dark)

    if horizontal:
        bar((0, 0, 31, 5))
        bar((0, 26, 31, 31))
        # a passage both ways along the axis
        d.line((9, 16, 22, 16), fill=(150, 220, 255), width=2)
        d.polygon([(3, 16), (9, 11), (9, 21)], fill=(150, 220, 255))
        d.polygon([(28, 16), (22, 11), (22, 21)], fill=(150, 220, 255))
    else:
        bar((0, 0, 5, 31))
        bar((26, 0, 31, 31))
        for y in (6, 16, 26):
            d.polygon([(12, y - 2), (16, y + 2), (20, y - 2)], fill=(150, 220, 255))
    return img


def build(ctx):
    I = ctx.idx
    stand = block(P.STAND, sym_stand)
    up = block(P.UP, sym_up)
    down = block(P.DOWN, sym_down)
    ctx.bitmap(I['BUILD_CRUMBLING'], 'crumbling', crumbling())
    ctx.bitmap(I['BUILD_CRUMBLING_VANISH'], 'crumbling_vanish', pieces_strip(crumbling(), 6, 3))
    ctx.bitmap(I['BUILD_DOWN_BLOCK'], 'down_block', down)
    ctx.bitmap(I['BUILD_DOWN_BUILT'], 'down_built', build_strip(down, 8, 'down', P.DOWN[0]))
    ctx.bitmap(I['BUILD_DOWN_DESTROYED'], 'down_destroyed', pieces_strip(down, 5, 11, glow=P.DOWN[0]))
    ctx.bitmap(I['BUILD_ALL_RESTRICTION'], 'all_restriction', restriction_block('all'))
    ctx.bitmap(I['BUILD_STANDING_BLOCK'], 'standing_block', stand)
    ctx.bitmap(I['BUILD_STANDING_BUILT'], 'standing_built', build_strip(stand, 8, 'centre', P.STAND[0]))
    ctx.bitmap(I['BUILD_STANDING_DESTROYED'], 'standing_destroyed', pieces_strip(stand, 5, 12, glow=P.STAND[0]))
    ctx.bitmap(I['BUILD_UP_BLOCK'], 'up_block', up)
    ctx.bitmap(I['BUILD_UP_BUILT'], 'up_built', build_strip(up, 8, 'up', P.UP[0]))
    ctx.bitmap(I['BUILD_UP_DESTROYED'], 'up_destroyed', pieces_strip(up, 5, 13, glow=P.UP[0]))
    ctx.bitmap(I['BUILD_EXIT_STRIP'], 'exit', exit_strip())
    ctx.bitmap(I['BUILD_DOWN_RESTRICTION'], 'down_restriction', restriction_block('down'))
    ctx.bitmap(I['BUILD_STANDING_RESTRICTION'], 'standing_restriction', restriction_block('standing'))
    ctx.bitmap(I['BUILD_UP_RESTRICTION'], 'up_restriction', restriction_block('up'))
    ctx.bitmap(I['BUILD_TELEPORT_STRIP'], 'teleport', teleport_strip())
    ctx.bitmap(I['BUILD_HORIZONTAL_TUNNEL'], 'tunnel_h', tunnel(True))
    ctx.bitmap(I['BUILD_VERTICAL_TUNNEL'], 'tunnel_v', tunnel(False))


def OBJECT_COUNT(ctx):
    return ctx.idx['BUILD_OBJECT_COUNT']
