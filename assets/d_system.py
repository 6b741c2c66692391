"""Fonts, menu and window pictures, the logo, the story pictures and the
story tune."""
import math

from PIL import ImageDraw

from moxasset.gfx import flatten, new_rgba, opaque, star, vertical_gradient, supersample, rng
import palette as P
import fonts
import ui
import story
import music_story


def ticker_strip():
    img = vertical_gradient(640, 10, [(0, (40, 30, 80)), (1, (20, 16, 44))])
    return opaque(img)


def button(selected):
    if selected:
        layer = ui.panel(114, 50, 14, face=(120, 80, 200), rim=(255, 214, 120), top=(150, 110, 226))
    else:
        layer = ui.panel(114, 50, 14, face=(52, 42, 110), rim=(130, 116, 210), top=(66, 54, 130))
    return flatten(layer, outline=None)


def cursor():
    def paint(d, k, img):
        # a little shooting star pointing right
        # wholly within the row's top 23 pixels: on the last row of the key
        # screen it keeps clear of the version line below
        d.polygon([(2 * k, 9 * k), (18 * k, 11 * k), (18 * k, 15 * k), (2 * k, 17 * k)], fill=(255, 200, 120, 160))
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            r = (9 if i % 2 == 0 else 3.8) * k
            pts.append((21 * k + r * math.cos(a), 13 * k + r * math.sin(a)))
        d.polygon(pts, fill=P.GOLD)
        d.ellipse((18 * k, 10 * k, 24 * k, 16 * k), fill=P.STAR)
    return flatten(supersample(32, 32, 4, paint), outline=P.INK)


def pip():
    def paint(d, k, img):
        d.ellipse((3 * k, 3 * k, 25 * k, 25 * k), fill=(255, 206, 96))
        d.ellipse((6 * k, 5 * k, 18 * k, 15 * k), fill=(255, 250, 210))
    return flatten(supersample(28, 28, 4, paint), outline=P.INK)


def frame_pieces():
    """Window frame: 16-pixel corners and edges around the face colour."""
    S = 16

    def paint(d, k, img):
        w = S * 3 * k
        d.rounded_rectangle((0, 0, w - 1, w - 1), radius=12 * k, fill=P.INK)
        d.rounded_rectangle((2 * k, 2 * k, w - 2 * k - 1, w - 2 * k - 1), radius=10 * k, fill=(96, 84, 170))
        d.rounded_rectangle((5 * k, 5 * k, w - 5 * k - 1, w - 5 * k - 1), radius=7 * k, fill=(255, 214, 120))
        d.rounded_rectangle((7 * k, 7 * k, w - 7 * k - 1, w - 7 * k - 1), radius=5 * k, fill=(70, 56, 130))
        d.rectangle((9 * k, 9 * k, w - 9 * k - 1, w - 9 * k - 1), fill=P.FACE)
    layer = supersample(S * 3, S * 3, 4, paint)
    img = flatten(layer, outline=None)
    px = img.load()
    # the edges must be uniform along their length: copy the middle line
    for y in range(S * 3):
        for x in range(S * 3):
            if S <= x < 2 * S and not (S <= y < 2 * S):
                px[x, y] = px[S * 3 // 2, y]
            if S <= y < 2 * S and not (S <= x < 2 * S):
                px[x, y] = px[x, S * 3 // 2]
    def piece(cx, cy):
        return img.crop((cx * S, cy * S, cx * S + S, cy * S + S))
    return {'bl': piece(0, 2), 'b': piece(1, 2), 'br': piece(2, 2), 'l': piece(0, 1), 'r': piece(2, 1),
            't': piece(1, 0), 'tl': piece(0, 0), 'tr': piece(2, 0)}


def arrow_down():
    def paint(d, k, img):
        d.polygon([(2 * k, 2 * k), (18 * k, 2 * k), (10 * k, 11 * k)], fill=(96, 64, 210))
        d.polygon([(5 * k, 3 * k), (15 * k, 3 * k), (10 * k, 8 * k)], fill=(190, 160, 255))
    return flatten(supersample(20, 12, 4, paint), outline=P.INK)


def text_box_back():
    def paint(d, k, img):
        d.rounded_rectangle((0, 0, 530 * k - 1, 146 * k - 1), radius=10 * k, fill=(238, 236, 252))
    layer = supersample(530, 146, 2, paint)
    img = flatten(layer, outline=None)
    d = ImageDraw.Draw(img)
    # faint ruled lines like dream-paper and a soft star watermark
    for y in (32, 59, 86, 113):
        d.line((12, y, 517, y), fill=(226, 222, 246))
    for x, y in ((500, 24), (486, 120), (470, 40)):
        star(d, x, y, 3, (212, 206, 244))
    return img


def text_box_frame():
    def paint(d, k, img2):
        d.rounded_rectangle((0, 0, 530 * k - 1, 146 * k - 1), radius=10 * k, fill=P.INK)
        d.rounded_rectangle((1 * k, 1 * k, 529 * k - 1, 145 * k - 1), radius=9 * k, fill=(140, 120, 220))
        d.rounded_rectangle((3 * k, 3 * k, 527 * k - 1, 143 * k - 1), radius=7 * k, fill=(0, 0, 0, 0))
    layer = supersample(530, 146, 2, paint)
    return flatten(layer, outline=None, threshold=128)


def mode_label(text):
    lab, _ = ui.label_rgba(text, 22)
    img = new_rgba(max(160, lab.width), 32)
    img.alpha_composite(lab, (0, (32 - lab.height) // 2))
    return flatten(img, outline=None, threshold=100)


# 78 high, within the 80-pixel row pitch: the second line of a saved game
# ("Level Set: ...") stands inside the frame, not on its rim.
def list_frame(selected):
    if selected:
        layer = ui.panel(560, 78, 14, face=(96, 70, 170), rim=(255, 214, 120), top=(110, 84, 190))
    else:
        layer = ui.panel(560, 78, 14, face=(30, 26, 66), rim=(110, 96, 190), top=(38, 32, 80))
    return flatten(layer, outline=None)


def overlay_list():
    """List screens: a title band, side rails and a bottom band over the
    level background; the middle stays open (magenta)."""
    img = new_rgba(640, 480)
    d = ImageDraw.Draw(img)
    band = (24, 20, 56, 255)
    d.rectangle((0, 0, 639, 98), fill=band)
    d.rectangle((0, 96, 639, 99), fill=(255, 214, 120, 255))
    d.rectangle((0, 100, 639, 101), fill=P.INK + (255,))
    d.rectangle((0, 452, 639, 479), fill=band)
    d.rectangle((0, 450, 639, 451), fill=(255, 214, 120, 255))
    d.rectangle((0, 448, 639, 449), fill=P.INK + (255,))
    r = rng(4)
    for _ in range(40):
        star(d, r.randrange(640), r.randrange(90), r.choice((1, 2, 2, 3)), r.choice((P.STAR, (255, 255, 255), P.LAVENDER)) + (255,))
    for x in range(0, 640, 40):
        star(d, x + 20, 465, 2, (255, 214, 120, 255))
    return flatten(img, outline=None, threshold=100)


def overlay_stats():
    img = new_rgba(640, 480)
    d = ImageDraw.Draw(img)
    plate = (22, 18, 52, 255)
    rim = (150, 130, 230, 255)
    d.rounded_rectangle((40, -10, 600, 82), radius=14, fill=plate, outline=rim, width=3)
    d.rounded_rectangle((40, 182, 600, 474), radius=14, fill=plate, outline=rim, width=3)
    for y in range(230, 470, 40):
        d.line((60, y - 3, 580, y - 3), fill=(52, 44, 100, 255))
    r = rng(8)
    for _ in range(30):
        star(d, r.randint(50, 590), r.choice((r.randint(190, 470), r.randint(2, 78))), r.choice((1, 2)),
             (90, 80, 150, 255))
    return flatten(img, outline=None, threshold=100)


def build(ctx):
    I = ctx.idx
    ctx.bitmap(I['SYS_TICKER_STRIP'], 'ticker', ticker_strip())
    ctx.bitmap(I['SYS_BUTTON'], 'button', button(False))
    ctx.bitmap(I['SYS_BUTTON_SELECTED'], 'button_selected', button(True))
    ctx.font(I['SYS_FONT_CREDITS'], 'font_credits', fonts.glyphs('credits'))
    ctx.bitmap(I['SYS_MENU_CURSOR'], 'cursor', cursor())
    ctx.bitmap(I['SYS_ENDING_PICTURE'], 'ending', story.ending())
    ctx.bitmap(I['SYS_VOLUME_PIP'], 'pip', pip())
    ctx.bitmap(I['SYS_STATS_OVERLAY'], 'stats_overlay', overlay_stats())
    ctx.font(I['SYS_FONT_MAIN'], 'font_main', fonts.glyphs('main'))
    ctx.bitmap(I['SYS_STORY_DREAM_WORLD'], 'story_world', story.dream_world())
    ctx.bitmap(I['SYS_STORY_MOX'], 'story_mox', story.mox_world())
    ctx.bitmap(I['SYS_STORY_TRAPPED'], 'story_trapped', story.trapped())
    ctx.font(I['SYS_FONT_KEYS'], 'font_keys', fonts.glyphs('keys'))
    ctx.bitmap(I['SYS_KEYS_ENTRIES'], 'keys_entries',
               ui.entries(['Up', 'Down', 'Left', 'Right', 'Action', 'Restart', 'Music', 'Save', 'Done'], 420,
                          size=20, plate=(94, 419), label_width=92, plate_rows=8))
    ctx.bitmap(I['SYS_KEYS_HEADING'], 'keys_heading', ui.heading('Configure Keys'))
    ctx.font(I['SYS_FONT_TITLE'], 'font_title', fonts.glyphs('title'))
    ctx.bitmap(I['SYS_LIST_OVERLAY'], 'list_overlay', overlay_list())
    ctx.bitmap(I['SYS_LOGO'], 'logo', story.logo())
    fr = frame_pieces()
    for name, key in (('SYS_FRAME_BOTTOM_LEFT', 'bl'), ('SYS_FRAME_BOTTOM', 'b'), ('SYS_FRAME_BOTTOM_RIGHT', 'br'),
                      ('SYS_FRAME_LEFT', 'l'), ('SYS_FRAME_RIGHT', 'r'), ('SYS_FRAME_TOP', 't'),
                      ('SYS_FRAME_TOP_LEFT', 'tl'), ('SYS_FRAME_TOP_RIGHT', 'tr')):
        ctx.bitmap(I[name], 'frame_' + key, fr[key])
    ctx.midi(I['SYS_STORY_TUNE'], 'story_tune', music_story.midi_bytes())
    ctx.bitmap(I['SYS_ARROW_DOWN'], 'arrow', arrow_down())
    ctx.bitmap(I['SYS_TEXT_BOX_BACK'], 'text_box_back', text_box_back())
    ctx.bitmap(I['SYS_TEXT_BOX_FRAME'], 'text_box_frame', text_box_frame())
    ctx.font(I['SYS_FONT_TEXT_BOX'], 'font_text_box', fonts.glyphs('text_box'))
    ctx.bitmap(I['SYS_MODE_FULLSCREEN'], 'mode_fullscreen', mode_label('Fullscreen'))
    ctx.bitmap(I['SYS_OPTIONS_ENTRIES'], 'options_entries',
               ui.entries(['Sound Volume', 'Music Volume', 'Screen Mode', 'Configure Keys', 'Load Level Set',
                           'Erase Saved Game', 'Back'], 260))
    ctx.bitmap(I['SYS_MODE_WINDOWED'], 'mode_windowed', mode_label('Windowed'))
    ctx.bitmap(I['SYS_OPTIONS_HEADING'], 'options_heading', ui.heading('Options'))
    ctx.bitmap(I['SYS_LIST_FRAME'], 'list_frame', list_frame(False))
    ctx.bitmap(I['SYS_LIST_FRAME_SELECTED'], 'list_frame_selected', list_frame(True))
    ctx.bitmap(I['SYS_MENU_ENTRIES'], 'menu_entries',
               ui.entries(['New Game', 'Load Game', 'Tutorials', 'Options', 'Quit'], 240))
    ctx.bitmap(I['SYS_MENU_ENTRIES_IN_GAME'], 'menu_entries_in_game',
               ui.entries(['New Game', 'Resume Game', 'Load Game', 'Tutorials', 'Options', 'Quit'], 240))
    ctx.bitmap(I['SYS_TITLE_ART'], 'title_art', story.title_art())
    ctx.bitmap(I['SYS_TITLE_LOGOTYPE'], 'title_logotype', story.logotype())
    ctx.bitmap(I['SYS_TUTORIAL_ENTRIES'], 'tutorial_entries',
               ui.entries(['Lesson 1: Walking About', 'Lesson 2: Building Blocks', 'Lesson 3: Restriction Blocks',
                           'Lesson 4: Special Blocks', 'Back'], 400))
    ctx.bitmap(I['SYS_TUTORIAL_HEADING'], 'tutorial_heading', ui.heading('Tutorials'))


def OBJECT_COUNT(ctx):
    return ctx.idx['SYS_OBJECT_COUNT']
