"""Draws the desktop icons of the game and the editor in the freedesktop sizes.

    icons.py ROOT OUT_DIR

Writes OUT_DIR/NxN/apps/moxquest.png (Mox on a night-sky badge) and
OUT_DIR/NxN/apps/moxedit.png (the same Mox holding a pencil) for every size,
with Mox drawn by the game's own art program (assets/mox.py)."""
import math
import os
import sys

from PIL import Image, ImageDraw

SIZES = (16, 32, 48, 64, 128, 256)
K = 4  # supersampling of the shapes drawn here


def setup_path(root):
    sys.path.insert(0, os.path.join(root, 'tools', 'assets'))
    sys.path.insert(0, os.path.join(root, 'assets'))


def badge(n, P):
    """A round night sky with a few stars, n x n RGBA."""
    s = n * K
    img = Image.new('RGBA', (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    rim = max(K, s // 32)
    d.ellipse((0, 0, s - 1, s - 1), fill=P.INK + (255,))
    steps = 24
    for i in range(steps):
        t = i / (steps - 1)
        col = tuple(int(P.VIOLET[c] + (P.NIGHT[c] - P.VIOLET[c]) * t) for c in range(3))
        inset = rim + (s // 2 - rim) * i / steps * 0.35
        d.ellipse((inset, inset - t * s * 0.06, s - 1 - inset, s - 1 - inset), fill=col + (255,))
    if n >= 32:
        for fx, fy, fr in ((0.20, 0.30, 0.020), (0.78, 0.22, 0.026), (0.84, 0.52, 0.016), (0.30, 0.14, 0.014)):
            r = fr * s
            x, y = fx * s, fy * s
            d.polygon([(x, y - 2.4 * r), (x + r * 0.6, y - r * 0.6), (x + 2.4 * r, y), (x + r * 0.6, y + r * 0.6),
                       (x, y + 2.4 * r), (x - r * 0.6, y + r * 0.6), (x - 2.4 * r, y), (x - r * 0.6, y - r * 0.6)],
                      fill=P.STAR + (255,))
    return img.resize((n, n), Image.LANCZOS)


def pencil(n, P):
    """A pencil lying from lower left (tip) to upper right, n x n RGBA."""
    s = n * K
    img = Image.new('RGBA', (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    tip = (0.56 * s, 0.95 * s)
    end = (0.94 * s, 0.44 * s)
    ax, ay = end[0] - tip[0], end[1] - tip[1]
    length = math.hypot(ax, ay)
    ux, uy = ax / length, ay / length      # along the pencil
    vx, vy = -uy, ux                        # across it
    half = 0.07 * s

    def at(a, b):
        """Point a of the way along the pencil, b half-widths across."""
        return (tip[0] + ux * a * length + vx * b * half, tip[1] + uy * a * length + vy * b * half)

    outline = P.INK + (255,)
    w = max(1, int(s / 64))
    d.polygon([at(0, 0), at(0.22, -1), at(0.82, -1), at(0.82, 1), at(0.22, 1)], fill=outline)
    grow = 1.0 + 2.0 * w / half
    d.polygon([at(-0.03, 0), at(0.22, -grow), at(1.0, -grow), at(1.0, grow), at(0.22, grow)], fill=outline)
    d.polygon([at(0.22, -1), at(0.78, -1), at(0.78, 1), at(0.22, 1)], fill=P.GOLD + (255,))
    d.polygon([at(0.22, -0.25), at(0.78, -0.25), at(0.78, 0.25), at(0.22, 0.25)], fill=P.STAR + (255,))
    d.polygon([at(0.02, 0), at(0.22, -1), at(0.22, 1)], fill=P.MOX + (255,))
    d.polygon([at(0.02, 0), at(0.08, -0.3), at(0.08, 0.3)], fill=P.INK + (255,))
    d.polygon([at(0.78, -1), at(0.86, -1), at(0.86, 1), at(0.78, 1)], fill=P.LAVENDER + (255,))
    d.polygon([at(0.86, -1), at(0.98, -1), at(0.98, 1), at(0.86, 1)], fill=P.ROSE + (255,))
    return img.resize((n, n), Image.LANCZOS)


def mox_layer(n, mox, pose, scale):
    """Mox drawn by the game's art program, scale of the icon's width, centred low."""
    m = max(8, int(round(n * scale)))
    layer = Image.new('RGBA', (n, n), (0, 0, 0, 0))
    if m == 32:
        art = mox.sprite(pose)   # the game's own crisp sprite at its native size
    else:
        art = mox.portrait_layer(pose, m, k=max(2, 256 // m))
    layer.alpha_composite(art, ((n - m) // 2, n - m - n // 32))
    return layer


def icon(n, editor, mox, P):
    img = badge(n, P)
    pose = mox.pose(mouth='grin', arms='point') if editor else mox.pose(mouth='grin')
    # At 16 pixels the badge would eat Mox: he fills the icon alone.
    scale = 1.0 if n == 16 else 0.86
    if editor and n != 16:
        img.alpha_composite(mox_layer(n, mox, pose, scale), (-n // 11, 0))
    else:
        img.alpha_composite(mox_layer(n, mox, pose, scale))
    if editor:
        img.alpha_composite(pencil(n, P))
    return img


def main():
    root, out = sys.argv[1], sys.argv[2]
    setup_path(root)
    import mox
    import palette as P
    for n in SIZES:
        folder = os.path.join(out, '%dx%d' % (n, n), 'apps')
        os.makedirs(folder, exist_ok=True)
        for name, editor in (('moxquest', False), ('moxedit', True)):
            icon(n, editor, mox, P).save(os.path.join(folder, name + '.png'))


if __name__ == '__main__':
    main()
