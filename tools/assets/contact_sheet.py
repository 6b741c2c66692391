#!/usr/bin/python3
"""Writes a PNG showing every object packed into a datafile, with its index.

    contact_sheet.py WORK OUT.png TITLE

WORK is the folder that build_datafile.py filled for that datafile: the files
there are exactly what dat packed, named NNN_label.ext in index order.
Bitmaps are drawn on a checkerboard so the mask shows, font grids with a
sample line, samples as waveforms, tunes as a note roll."""
import os
import struct
import sys
import wave

from PIL import Image, ImageDraw, ImageFont

FONT = ImageFont.truetype('/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf', 12)
SAMPLE = 'Mox dreams: 0123456789 AaBbQq!?'


def checker(w, h, a=(90, 90, 100), b=(130, 130, 140), n=8):
    img = Image.new('RGB', (w, h), a)
    d = ImageDraw.Draw(img)
    for y in range(0, h, n):
        for x in range(0, w, n):
            if (x // n + y // n) % 2:
                d.rectangle((x, y, x + n - 1, y + n - 1), fill=b)
    return img


def show_bitmap(path):
    img = Image.open(path).convert('RGB')
    w, h = img.size
    mask = Image.new('L', img.size, 255)
    px, mp = img.load(), mask.load()
    for y in range(h):
        for x in range(w):
            if px[x, y] == (255, 0, 255):
                mp[x, y] = 0
    f = 1
    if max(w, h) <= 48:
        f = 3
    elif max(w, h) <= 200 and w <= 320:
        f = 2
    elif w > 320:
        f = 320.0 / w
    nw, nh = max(1, int(w * f)), max(1, int(h * f))
    img = img.resize((nw, nh), Image.NEAREST)
    mask = mask.resize((nw, nh), Image.NEAREST)
    bg = checker(nw, nh)
    bg.paste(img, (0, 0), mask)
    return bg, '%dx%d' % (w, h)


def show_font(path):
    grid = Image.open(path)
    # reconstruct glyphs from the grid (framed by index 255)
    px = grid.load()
    w, h = grid.size
    glyphs = []
    y = 1
    while y < h:
        x = 1
        row_h = 0
        while y + row_h < h and px[1, y + row_h] != 255:
            row_h += 1
        if row_h == 0:
            break
        while x < w and px[x, y] != 255:
            x0 = x
            while x < w and px[x, y] != 255:
                x += 1
            glyphs.append(grid.crop((x0, y, x, y + row_h)))
            x += 1
        y += row_h + 1
    gh = glyphs[0].height
    line_w = sum(glyphs[ord(c) - 32].width for c in SAMPLE)
    out = Image.new('RGB', (max(line_w, 200) + 8, gh * 2 + 10), (236, 234, 252))
    x = 4
    for c in SAMPLE:
        g = glyphs[ord(c) - 32]
        m = g.point(lambda v: 255 if v == 1 else 0).convert('L')
        out.paste((20, 16, 50), (x, 4), m)
        x += g.width
    alpha = ''.join(chr(c) for c in range(65, 91))
    x = 4
    for c in alpha:
        g = glyphs[ord(c) - 32]
        m = g.point(lambda v: 255 if v == 1 else 0).convert('L')
        out.paste((20, 16, 50), (x, gh + 6), m)
        x += g.width
    if out.width > 640:
        out = out.resize((640, int(out.height * 640 / out.width)))
    return out, 'font, height %d' % gh


def show_wav(path):
    with wave.open(path) as wv:
        n = wv.getnframes()
        sw = wv.getsampwidth()
        rate = wv.getframerate()
        data = wv.readframes(n)
    if sw == 2:
        vals = [v / 32768.0 for v in struct.unpack('<%dh' % n, data)]
    else:
        vals = [(v - 128) / 128.0 for v in data]
    W, H = 300, 80
    img = Image.new('RGB', (W, H), (20, 20, 40))
    d = ImageDraw.Draw(img)
    d.line((0, H // 2, W, H // 2), fill=(60, 60, 90))
    for x in range(W):
        seg = vals[x * n // W:(x + 1) * n // W] or [0]
        lo, hi = min(seg), max(seg)
        d.line((x, H / 2 - hi * H / 2, x, H / 2 - lo * H / 2), fill=(120, 226, 255))
    peak = max(abs(v) for v in vals) if vals else 0
    return img, '%.2f s, peak %.0f%%' % (n / rate, peak * 100)


def midi_notes(data):
    """(start tick, end tick, pitch, channel) of every note of a format-1 file."""
    ppq = struct.unpack('>H', data[12:14])[0]
    pos, notes = 14, []
    while pos < len(data):
        length = struct.unpack('>I', data[pos + 4:pos + 8])[0]
        trk, pos = data[pos + 8:pos + 8 + length], pos + 8 + length
        i = tick = status = 0
        held = {}
        while i < len(trk):
            delta = 0
            while True:
                b = trk[i]
                i += 1
                delta = (delta << 7) | (b & 0x7f)
                if b < 0x80:
                    break
            tick += delta
            if trk[i] == 0xff:
                n = trk[i + 2]
                i += 3 + n
                continue
            if trk[i] & 0x80:
                status = trk[i]
                i += 1
            kind, ch = status & 0xf0, status & 0x0f
            if kind in (0x80, 0x90):
                pitch, vel = trk[i], trk[i + 1]
                if kind == 0x90 and vel:
                    held[(ch, pitch)] = tick
                elif (ch, pitch) in held:
                    notes.append((held.pop((ch, pitch)), tick, pitch, ch))
            i += 1 if kind in (0xc0, 0xd0) else 2
    return notes, ppq


def show_midi(path):
    with open(path, 'rb') as f:
        notes, ppq = midi_notes(f.read())
    W, H = 600, 128
    img = Image.new('RGB', (W, H), (20, 20, 40))
    d = ImageDraw.Draw(img)
    end = max(e for _, e, _, _ in notes) if notes else 1
    colours = {0: (255, 214, 120), 1: (120, 110, 200), 2: (120, 226, 255), 3: (120, 220, 160), 4: (246, 128, 176),
               9: (200, 200, 200)}
    for s, e, p, ch in notes:
        x0, x1 = s * W // end, max(s * W // end + 1, e * W // end)
        y = H - 1 - p
        d.line((x0, y, x1, y), fill=colours.get(ch, (255, 255, 255)))
    return img, 'MIDI, %d notes' % len(notes)


def main():
    work, out, title = sys.argv[1:4]
    files = sorted(f for f in os.listdir(work) if f[:3].isdigit())
    tiles = []
    for f in files:
        path = os.path.join(work, f)
        idx = int(f[:3])
        label = f[4:].rsplit('.', 1)[0]
        if f.endswith('.wav'):
            img, info = show_wav(path)
        elif f.endswith('.mid'):
            img, info = show_midi(path)
        elif Image.open(path).mode == 'P':
            img, info = show_font(path)
        else:
            img, info = show_bitmap(path)
        tiles.append((idx, label, info, img))
    # shelf packing
    W = 1300
    x = y = 0
    shelf = 0
    placed = []
    for t in tiles:
        idx, label, info, img = t
        # Each cell is as wide as the widest of its picture and its two text
        # lines, so no label runs into the next one.
        text_w = max(FONT.getlength('%d %s' % (idx, label)), FONT.getlength(info))
        cw, ch = int(max(img.width, text_w, 110)) + 14, img.height + 34
        if x + cw > W:
            x, y, shelf = 0, y + shelf, 0
        placed.append((x, y, t))
        x += cw
        shelf = max(shelf, ch)
    H = y + shelf + 40
    sheet = Image.new('RGB', (W, H), (32, 30, 44))
    d = ImageDraw.Draw(sheet)
    d.text((8, 8), title, font=FONT, fill=(255, 255, 255))
    for x, y, (idx, label, info, img) in placed:
        sheet.paste(img, (x + 5, y + 30 + 28))
        d.text((x + 5, y + 30), '%d %s' % (idx, label), font=FONT, fill=(255, 230, 160))
        d.text((x + 5, y + 30 + 13), info, font=FONT, fill=(180, 180, 200))
    sheet.save(out)


if __name__ == '__main__':
    main()
