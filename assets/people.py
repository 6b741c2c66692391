"""The two humans of the ending: Tarn, the dreamer who programs late into the
night, and Lia, who wakes him."""

from moxasset.gfx import supersample

SKIN = (244, 204, 172)
SKIN_SHADE = (214, 164, 136)
INK = (34, 22, 52)


def tarn_layer(size, mood='waking'):
    """Head and shoulders of Tarn: messy brown hair, round glasses pushed up,
    a green hoodie; 'waking' is drowsy and surprised."""
    def paint(d, k, img):
        s = size * k / 100.0
        def E(x0, y0, x1, y1, c):
            d.ellipse((x0 * s, y0 * s, x1 * s, y1 * s), fill=c)
        # shoulders / hoodie
        d.rounded_rectangle((14 * s, 70 * s, 86 * s, 120 * s), radius=18 * s, fill=(70, 130, 100))
        d.polygon([(38 * s, 70 * s), (62 * s, 70 * s), (50 * s, 84 * s)], fill=(240, 236, 230))
        d.line((44 * s, 74 * s, 44 * s, 90 * s), fill=(230, 230, 230), width=int(1.5 * s))
        d.line((56 * s, 74 * s, 56 * s, 90 * s), fill=(230, 230, 230), width=int(1.5 * s))
        # neck and head
        d.rectangle((42 * s, 60 * s, 58 * s, 74 * s), fill=SKIN_SHADE)
        E(26, 18, 74, 70, SKIN)
        E(22, 38, 30, 52, SKIN_SHADE)
        E(70, 38, 78, 52, SKIN_SHADE)
        # hair
        d.chord((24 * s, 10 * s, 76 * s, 56 * s), 180, 360, fill=(110, 66, 40))
        for i, x in enumerate(range(26, 76, 8)):
            d.polygon([(x * s, 32 * s), ((x + 8) * s, 32 * s), ((x + 3 + (i % 2) * 3) * s, (40 + (i % 3) * 2) * s)],
                      fill=(110, 66, 40))
        d.polygon([(40 * s, 12 * s), (46 * s, 2 * s), (50 * s, 13 * s)], fill=(110, 66, 40))
        d.polygon([(52 * s, 12 * s), (62 * s, 4 * s), (60 * s, 15 * s)], fill=(110, 66, 40))
        # eyes: drowsy lids, eyebrows raised in surprise
        for ex in (40, 60):
            if mood == 'waking':
                E(ex - 5, 42, ex + 5, 50, (255, 255, 255))
                E(ex - 2.5, 43.5, ex + 2.5, 49.5, (60, 40, 30))
                d.chord(((ex - 5.5) * s, 40 * s, (ex + 5.5) * s, 52 * s), 180, 360, fill=SKIN_SHADE)
                d.line(((ex - 6) * s, 35 * s, (ex + 5) * s, 33 * s), fill=(90, 54, 34), width=int(2 * s))
            else:
                E(ex - 4, 42, ex + 4, 50, (60, 40, 30))
        # glasses pushed up on the forehead
        for ex in (40, 60):
            d.ellipse(((ex - 7) * s, 22 * s, (ex + 7) * s, 32 * s), outline=(50, 50, 60), width=int(1.6 * s))
        d.line((47 * s, 27 * s, 53 * s, 27 * s), fill=(50, 50, 60), width=int(1.6 * s))
        # mouth: a small surprised 'o' and a yawn
        E(46, 56, 54, 63, (120, 50, 60))
        # a pillow crease on the cheek
        d.line((64 * s, 54 * s, 70 * s, 57 * s), fill=SKIN_SHADE, width=int(1.2 * s))
    return supersample(size, int(size * 1.2), 3, paint)


def lia_layer(size):
    """Lia: dark hair in a bun, a warm yellow sweater, calling out."""
    def paint(d, k, img):
        s = size * k / 100.0
        def E(x0, y0, x1, y1, c):
            d.ellipse((x0 * s, y0 * s, x1 * s, y1 * s), fill=c)
        d.rounded_rectangle((16 * s, 72 * s, 84 * s, 120 * s), radius=18 * s, fill=(240, 190, 80))
        d.rectangle((42 * s, 60 * s, 58 * s, 76 * s), fill=SKIN_SHADE)
        E(6, 4, 34, 32, (50, 30, 40))          # bun
        E(26, 18, 74, 70, SKIN)
        d.chord((24 * s, 12 * s, 76 * s, 60 * s), 180, 360, fill=(50, 30, 40))
        d.polygon([(24 * s, 36 * s), (34 * s, 30 * s), (30 * s, 50 * s)], fill=(50, 30, 40))
        for ex in (42, 62):
            E(ex - 3, 42, ex + 3, 50, (40, 30, 40))
            E(ex - 1, 43, ex + 1, 45, (255, 255, 255))
            d.line(((ex - 5) * s, 37 * s, (ex + 4) * s, 35 * s), fill=(50, 30, 40), width=int(2 * s))
        E(60, 52, 66, 55, (250, 150, 150))
        E(36, 52, 42, 55, (250, 150, 150))
        E(47, 55, 57, 66, (140, 50, 60))       # calling out
        E(49, 61, 55, 65, (240, 120, 130))
        # a raised hand near the mouth
        E(70, 50, 86, 68, SKIN)
        d.rectangle((72 * s, 66 * s, 84 * s, 80 * s), fill=SKIN)
    return supersample(size, int(size * 1.2), 3, paint)
