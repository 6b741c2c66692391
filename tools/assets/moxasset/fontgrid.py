"""Rasterises a TrueType font into an 8-bit glyph grid that `dat -t FONT`
imports as a mono font: index 255 frames every glyph box, index 0 is
transparent and index 1 is ink, so code can draw the text in any colour."""
from PIL import Image, ImageDraw, ImageFont

FIRST, LAST = 32, 126
PER_ROW = 16


class GlyphSet:
    """scale > 1 makes a pixel face: the glyphs are hinted at the small size
    and every pixel of them becomes a scale x scale block."""

    def __init__(self, ttf, size, spacing=0, baseline_pad=0, scale=1):
        self.font = ImageFont.truetype(ttf, size)
        ascent, descent = self.font.getmetrics()
        self.ascent = ascent + baseline_pad
        self.height = ascent + descent + baseline_pad
        self.spacing = spacing
        self.glyphs = {}
        for code in range(FIRST, LAST + 1):
            ch = chr(code)
            adv = int(round(self.font.getlength(ch))) + spacing
            img = Image.new('L', (adv, self.height), 0)
            d = ImageDraw.Draw(img)
            d.fontmode = '1'
            d.text((0, baseline_pad), ch, font=self.font, fill=255)
            img = img.point(lambda v: 1 if v >= 128 else 0)
            if scale > 1:
                img = img.resize((adv * scale, self.height * scale), Image.NEAREST)
            self.glyphs[code] = img
        self.ascent *= scale
        self.height *= scale

    def width(self, text):
        return sum(self.glyphs[ord(c)].width for c in text)

    def render(self, text, colour=(0, 0, 0), background=None):
        """Draws text as Allegro will draw it (used by previews)."""
        w = max(1, self.width(text))
        img = Image.new('RGBA', (w, self.height), background or (0, 0, 0, 0))
        x = 0
        for c in text:
            g = self.glyphs[ord(c)]
            mask = g.point(lambda v: 255 if v else 0)
            img.paste(colour, (x, 0), mask)
            x += g.width
        return img

    def grid(self):
        codes = list(range(FIRST, LAST + 1))
        rows = [codes[i:i + PER_ROW] for i in range(0, len(codes), PER_ROW)]
        width = 1 + max(sum(self.glyphs[c].width + 1 for c in row) for row in rows)
        height = 1 + len(rows) * (self.height + 1)
        img = Image.new('P', (width, height), 255)
        pal = [0, 0, 0] * 256
        pal[1 * 3:1 * 3 + 3] = [255, 255, 255]
        pal[255 * 3:255 * 3 + 3] = [255, 255, 0]
        img.putpalette(pal)
        y = 1
        for row in rows:
            x = 1
            for c in row:
                img.paste(self.glyphs[c], (x, y))
                x += self.glyphs[c].width + 1
            y += self.height + 1
        return img
