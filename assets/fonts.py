"""The game's fonts, rasterised from DejaVu (fonts-dejavu-core) as mono fonts.

Sizes follow the layouts that use them: the text box fits four lines of up to
39 characters in 530x146; credits lines of 26 characters fit 315 pixels at a
line height of at most 22. The title font, which the map-name banner uses in
play, is a pixel face: hinted at 14 pixels and doubled, so its pixels are as
chunky as the sprites' around it."""
from moxasset.fontgrid import GlyphSet
from moxasset.gfx import SANS_BOLD, MONO_BOLD, FONT_DIR

SANS_CONDENSED_BOLD = FONT_DIR + 'DejaVuSansCondensed-Bold.ttf'

SPECS = {                                    # font, size, spacing, scale[, space above the glyphs]
    'text_box': (SANS_BOLD, 22, 0, 1),            # d_system 30
    'main': (SANS_BOLD, 22, 0, 1),                # d_system 8: lists, windows, buttons, stats
    'keys': (SANS_BOLD, 20, 0, 1, 3),             # d_system 12: key names, 3 px down into their fields
    'title': (SANS_CONDENSED_BOLD, 14, 1, 2),     # d_system 15: list titles, map-name banner
    'credits': (MONO_BOLD, 17, 0, 1),             # d_system 3: fixed pitch credits roll
}

_cache = {}


def glyphs(name):
    if name not in _cache:
        path, size, spacing, scale, *pad = SPECS[name]
        _cache[name] = GlyphSet(path, size, spacing, baseline_pad=pad[0] if pad else 0, scale=scale)
    return _cache[name]
