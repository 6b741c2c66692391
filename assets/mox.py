"""Draws Mox, the round dream creature, in any pose, at sprite or portrait size.

Mox faces right. He wears a soft blue night-cap whose tail trails behind him
(to the left), has a cream body, two big eyes and pink cheeks."""

import math

from PIL import Image, ImageDraw

from moxasset.gfx import flatten, new_rgba
import palette as P

# Pose parameters (in units of a 32-pixel sprite)
BASE = dict(cx=15.5, cy=18.6, rx=11.0, ry=9.6, dy=0.0,
            eyes='open', look=(0, 0), mouth='smile',
            feet=((-5.0, 0.0), (4.0, 0.0)), arms=None, cap=0.0, cheeks=True, lean=0.0, tilt=0.0, face_tilt=None)


def pose(**kw):
    p = dict(BASE)
    p.update(kw)
    return p


def _tilted(p, x, y, s, face=True):
    """Where the point (x, y) of the upright body (in pixels at scale s) lands
    when the head is tilted back by p['tilt'] degrees: turned about the body's
    centre, the top going back (left) and the face coming up. The face turns
    by face_tilt when given, so its features can stay clear of the rim."""
    tilt = p['face_tilt'] if face and p['face_tilt'] is not None else p['tilt']
    a = math.radians(tilt)
    cx, cy = p['cx'] * s, (p['cy'] + p['dy']) * s
    dx, dy = x - cx, y - cy
    return cx + dx * math.cos(a) + dy * math.sin(a), cy - dx * math.sin(a) + dy * math.cos(a)


def _body_layer(p, u, k):
    """Hi-res RGBA of body, feet, arms and cap (k = supersampling factor)."""
    s = u * k
    W = int(32 * s)
    feet = new_rgba(W, W)
    d = ImageDraw.Draw(feet)
    cx, cy = p['cx'] * s, (p['cy'] + p['dy']) * s
    rx, ry = p['rx'] * s, p['ry'] * s

    def ell(x, y, ax, ay, col):
        d.ellipse((x - ax, y - ay, x + ax, y + ay), fill=col)

    # feet (behind the body)
    foot_y = (p['cy'] + 10.0) * s
    for i, (fx, fy) in enumerate(p['feet']):
        col = P.MOX_DARK if i == 0 else P.MOX_SHADE
        ell(cx + fx * s, foot_y + fy * s, 3.8 * s, 2.6 * s, col)
        ell(cx + fx * s - 0.4 * s, foot_y + fy * s - 0.5 * s, 2.8 * s, 1.6 * s, P.MOX if i else P.MOX_SHADE)
    # everything above the feet turns with a tilt of the head
    img = new_rgba(W, W)
    d = ImageDraw.Draw(img)
    # arms
    if p['arms'] == 'up':
        for ax, sign in ((-9.5, -1), (9.0, 1)):
            ell(cx + ax * s, cy - 6.5 * s, 2.3 * s, 3.2 * s, P.MOX)
    elif p['arms'] == 'out':
        for ax in (-11.0, 10.5):
            ell(cx + ax * s, cy - 1.0 * s, 2.8 * s, 2.1 * s, P.MOX)
    elif p['arms'] == 'point':
        ell(cx + 11.5 * s, cy - 0.5 * s, 3.4 * s, 2.0 * s, P.MOX)
    # body with soft shading: dark rim, base, light upper-left
    ell(cx, cy, rx, ry, P.MOX_DARK)
    ell(cx - 0.5 * s, cy - 0.7 * s, rx - 0.9 * s, ry - 0.9 * s, P.MOX_SHADE)
    ell(cx - 1.2 * s, cy - 1.5 * s, rx - 2.0 * s, ry - 2.2 * s, P.MOX)
    ell(cx - 3.5 * s, cy - 4.2 * s, rx * 0.34, ry * 0.28, P.MOX_LIGHT)
    # night-cap: a cone over the head, its tail flopping back to the left
    top = cy - ry
    a = p['cap']  # 0 = droops back; positive = blown up (falling)
    band_l, band_r = cx - rx * 0.80, cx + rx * 0.55
    band_y = top + ry * 0.42
    tip_x = cx - rx * (1.05 - 0.25 * a)
    tip_y = top - ry * (0.05 + 0.55 * a) + ry * 0.35 * (1 - a)
    mid_x = cx - rx * 0.1
    mid_y = top - ry * (0.55 + 0.25 * a)
    cap = [(band_l, band_y), (band_l + rx * 0.05, top + ry * 0.05), (mid_x - rx * 0.35, mid_y + ry * 0.05),
           (tip_x, tip_y), (mid_x + rx * 0.15, mid_y - ry * 0.05), (band_r, top + ry * 0.12), (band_r, band_y)]
    d.polygon(cap, fill=P.CAP)
    d.polygon([(mid_x - rx * 0.25, mid_y + ry * 0.12), (tip_x + rx * 0.12, tip_y + ry * 0.05),
               (mid_x + rx * 0.05, mid_y + ry * 0.05)], fill=P.CAP_LIGHT)
    # cap band
    d.rounded_rectangle((band_l - 0.6 * s, band_y - 2.0 * s, band_r + 0.6 * s, band_y + 1.0 * s),
                        radius=1.2 * s, fill=P.CAP_LIGHT)
    d.rectangle((band_l, band_y - 0.6 * s, band_r, band_y + 1.0 * s), fill=P.CAP)
    # pompom star
    ell(tip_x, tip_y, 2.3 * s, 2.3 * s, P.GOLD)
    ell(tip_x - 0.5 * s, tip_y - 0.5 * s, 1.1 * s, 1.1 * s, P.STAR)
    if p['tilt']:
        img = img.rotate(p['tilt'], resample=Image.BICUBIC, center=(cx, cy))
    return Image.alpha_composite(feet, img)


def _face_hires(d, p, s):
    cx, cy = p['cx'] * s, (p['cy'] + p['dy']) * s
    lx, ly = p['look']
    ex = [cx + (3.0 + lx) * s, cx + (8.0 + lx) * s]
    ey0 = cy + (-1.5 + ly) * s
    eyes = [_tilted(p, x, ey0, s) for x in ex]
    for i, (x, ey) in enumerate(eyes):
        w = 1.3 * s if i == 0 else 1.5 * s
        if p['eyes'] in ('open', 'up', 'wide'):
            h = 2.3 * s if p['eyes'] != 'wide' else 2.1 * s
            ww = w if p['eyes'] != 'wide' else w * 1.35
            d.ellipse((x - ww, ey - h, x + ww, ey + h), fill=P.INK)
            d.ellipse((x - ww * 0.2, ey - h * 0.8, x + ww * 0.7, ey - h * 0.1), fill=(255, 255, 255))
        elif p['eyes'] == 'half':
            d.chord((x - w, ey - 1.8 * s, x + w, ey + 2.3 * s), 0, 180, fill=P.INK)
        else:  # closed: happy arcs
            d.arc((x - w * 1.1, ey - 1.0 * s, x + w * 1.1, ey + 2.0 * s), 190, 350, fill=P.INK, width=max(1, int(0.9 * s)))
    if p['cheeks']:
        x, y = _tilted(p, ex[1] + 1.2 * s, ey0 + 2.9 * s, s)
        d.ellipse((x - 1.4 * s, y - 0.7 * s, x + 1.4 * s, y + 0.7 * s), fill=P.CHEEK)
        x, y = _tilted(p, ex[0] - 1.5 * s, ey0 + 2.9 * s, s)
        d.ellipse((x - 1.1 * s, y - 0.7 * s, x + 1.1 * s, y + 0.7 * s), fill=P.CHEEK)
    mx, my = _tilted(p, cx + (6.0 + lx) * s, ey0 + (4.0 + 0.3 * ly) * s, s)
    if p['mouth'] == 'smile':
        d.arc((mx - 1.6 * s, my - 1.6 * s, mx + 1.6 * s, my + 0.8 * s), 20, 160, fill=P.INK, width=max(1, int(0.7 * s)))
    elif p['mouth'] == 'open':
        d.ellipse((mx - 1.1 * s, my - 1.0 * s, mx + 1.1 * s, my + 1.4 * s), fill=P.INK)
        d.ellipse((mx - 0.6 * s, my + 0.2 * s, mx + 0.6 * s, my + 1.2 * s), fill=P.CHEEK)
    elif p['mouth'] == 'grin':
        d.chord((mx - 2.0 * s, my - 1.6 * s, mx + 2.0 * s, my + 1.6 * s), 0, 180, fill=P.INK)
        d.chord((mx - 1.2 * s, my - 0.2 * s, mx + 1.2 * s, my + 1.4 * s), 0, 180, fill=P.CHEEK)
    elif p['mouth'] == 'flat':
        d.line((mx - 1.3 * s, my, mx + 1.3 * s, my), fill=P.INK, width=max(1, int(0.7 * s)))
    elif p['mouth'] == 'wavy':
        d.line((mx - 1.6 * s, my, mx - 0.5 * s, my - 0.6 * s, mx + 0.5 * s, my, mx + 1.6 * s, my - 0.6 * s),
               fill=P.INK, width=max(1, int(0.7 * s)))


def _face_pixels(img, p):
    """Crisp 1-pixel face for the 32x32 sprites. With a tilt each feature
    moves as a whole to where the turned face carries it."""
    d = ImageDraw.Draw(img)
    cx, cy = int(p['cx']), int(round(p['cy'] + p['dy']))
    lx, ly = int(p['look'][0]), int(p['look'][1])
    ey0 = cy - 3 + ly

    def at(x, y):
        tx, ty = _tilted(p, x, y, 1)
        return int(round(tx)), int(round(ty))

    for x0 in (cx + 3 + lx, cx + 8 + lx):
        x, ey = at(x0, ey0)
        if p['eyes'] in ('open', 'up'):
            d.rectangle((x, ey, x + 1, ey + 3), fill=P.INK)
            d.point((x + 1, ey), fill=(255, 255, 255))
        elif p['eyes'] == 'wide':
            d.rectangle((x - 1, ey, x + 1, ey + 3), fill=P.INK)
            d.rectangle((x, ey, x + 1, ey + 1), fill=(255, 255, 255))
            d.point((x, ey + 1), fill=P.INK)
        elif p['eyes'] == 'half':
            d.rectangle((x, ey + 2, x + 1, ey + 3), fill=P.INK)
            d.line((x - 1, ey + 1, x + 2, ey + 1), fill=P.MOX_SHADE)
        else:
            d.line((x - 1, ey + 3, x, ey + 2), fill=P.INK)
            d.line((x + 1, ey + 2, x + 2, ey + 3), fill=P.INK)
    if p['cheeks']:
        x, y = at(cx + 9 + lx, ey0 + 5)
        d.line((x, y, x + 2, y), fill=P.CHEEK)
        x, y = at(cx + lx, ey0 + 5)
        d.line((x, y, x + 1, y), fill=P.CHEEK)
    mx, my = at(cx + 5 + lx, ey0 + 6 + (1 if ly < 0 else 0))
    if p['mouth'] == 'smile':
        d.point((mx, my), fill=P.INK)
        d.line((mx + 1, my + 1, mx + 2, my + 1), fill=P.INK)
        d.point((mx + 3, my), fill=P.INK)
    elif p['mouth'] == 'open':
        d.rectangle((mx + 1, my, mx + 2, my + 1), fill=P.INK)
    elif p['mouth'] == 'flat':
        d.line((mx + 1, my + 1, mx + 2, my + 1), fill=P.INK)


def sprite(p):
    """32x32 RGBA sprite (transparent outside)."""
    k = 8
    big = _body_layer(p, 1, k)
    small = big.resize((32, 32), Image.LANCZOS)
    # solid pixels only: threshold alpha, rimmed with the ink colour
    rgb = flatten(small, outline=P.INK, threshold=120)
    out = new_rgba(32, 32)
    px, opx = rgb.load(), out.load()
    for y in range(32):
        for x in range(32):
            if px[x, y] != (255, 0, 255):
                opx[x, y] = px[x, y] + (255,)
    _face_pixels(out, p)
    return out


def portrait_layer(p, size=96, k=4):
    """Hi-res Mox (size x size) with a smooth face, RGBA."""
    u = size / 32.0
    big = _body_layer(p, u, k)
    _face_hires(ImageDraw.Draw(big), p, u * k)
    return big.resize((size, size), Image.LANCZOS)
