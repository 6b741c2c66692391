"""Arranges a tune (a chord chart per section, melody note lists and a form)
into a General MIDI song: melody, a sustained pad, an arpeggio, a bass line
and soft drums.

A tune is a module with:
  TEMPO: beats per minute
  PROGRAMS: dict of part -> General MIDI program (melody, pad, arp, bass,
            optionally counter)
  SECTIONS: dict name -> dict(chords='Cmaj7 | Am7 | F G | ...', melody='...',
            counter='...' optional)
  FORM: list of (section, dict(melody=True, drums='soft'|'brush'|'none',
        arp='eighths'|'broken'|'none', pad=True, bass=True))
  LOOP: True when the song must loop seamlessly (no closing chord)
"""
import random

from . import midi
from .midi import BAR, PPQ


def chart(text):
    bars = []
    for bar in text.split('|'):
        names = bar.split()
        if names:
            bars.append([midi.chord(n) for n in names])
    return bars


def voicing(root, ivs, low=55, prev=None):
    pcs = sorted({(root + i) % 12 for i in ivs})
    best = None
    for base in range(low - 12, low + 12):
        notes = []
        for pc in pcs:
            n = base + ((pc - base) % 12)
            notes.append(n)
        notes.sort()
        if notes[0] < low - 3 or notes[-1] > low + 19:
            continue
        centre = sum(notes) / len(notes)
        target = (sum(prev) / len(prev)) if prev else low + 7
        score = abs(centre - target)
        if best is None or score < best[0]:
            best = (score, notes)
    return best[1]


def arrange(tune, seed=1):
    r = random.Random(seed)
    prog = tune.PROGRAMS
    mel = midi.Track(0, prog['melody'], 'melody')
    pad = midi.Track(1, prog['pad'], 'pad')
    arp = midi.Track(2, prog['arp'], 'arp')
    bass = midi.Track(3, prog['bass'], 'bass')
    ctr = midi.Track(4, prog.get('counter', prog['melody']), 'counter')
    drums = midi.Track(9, None, 'drums')
    vols = getattr(tune, 'VOLUMES', {})
    for t, key, default in ((mel, 'melody', 105), (pad, 'pad', 62), (arp, 'arp', 78), (bass, 'bass', 92),
                            (ctr, 'counter', 70), (drums, 'drums', 84)):
        t.control(0, 7, vols.get(key, default))
        t.control(0, 10, {'melody': 64, 'pad': 48, 'arp': 84, 'bass': 64, 'counter': 40, 'drums': 64}[key])
    tick = 0
    prev = None
    form = tune.FORM
    for fi, (name, opts) in enumerate(form):
        sec = tune.SECTIONS[name]
        bars = chart(sec['chords'])
        last_section = fi == len(form) - 1
        for bi, chords in enumerate(bars):
            bar_tick = tick + bi * BAR
            span = BAR // len(chords)
            for ci, (root, ivs, bass_pc) in enumerate(chords):
                t0 = bar_tick + ci * span
                v = voicing(root, ivs, prev=prev)
                prev = v
                if opts.get('pad', True):
                    for n in v:
                        pad.note(t0, span - 8, n, 52 + r.randint(-4, 4))
                style = opts.get('arp', 'eighths')
                if style != 'none':
                    tones = v + [v[0] + 12, v[1] + 12]
                    if style == 'eighths':
                        order = [0, 1, 2, 3, 4, 3, 2, 1]
                    elif style == 'broken':
                        order = [0, 2, 4, 2, 1, 3, 5, 3]
                    else:  # 'slow': quarter notes
                        order = [0, 2, 4, 2]
                    step = span // (len(order) * span // BAR) if span == BAR else PPQ // 2
                    n_steps = span // step
                    for s in range(n_steps):
                        idx = order[s % len(order)] % len(tones)
                        vel = (62 if s % 2 == 0 else 50) + r.randint(-5, 5)
                        arp.note(t0 + s * step, step * 2 - 20, tones[idx] + 12, vel)
                if opts.get('bass', True):
                    b = 36 + bass_pc
                    if span == BAR:
                        bass.note(t0, PPQ * 3 - 40, b, 84)
                        fifth = 36 + (root + 7) % 12
                        if fifth < b:
                            fifth += 12
                        bass.note(t0 + PPQ * 3, PPQ - 40, fifth, 70)
                    else:
                        bass.note(t0, span - 40, b, 82)
            drum_style = opts.get('drums', 'soft')
            fill = bi == len(bars) - 1 and not last_section
            _drums(drums, bar_tick, drum_style, fill, r)
        if opts.get('melody', True):
            notes, beats = midi.parse_melody(sec['melody'])
            for start, dur, pitch in notes:
                if pitch is None:
                    continue
                vel = 88 + r.randint(-6, 6) + (6 if start % 4 == 0 else 0)
                mel.note(tick + int(start * PPQ), int(dur * PPQ) - 24, pitch + opts.get('transpose', 0), vel)
        if opts.get('counter') and 'counter' in sec:
            notes, beats = midi.parse_melody(sec['counter'])
            for start, dur, pitch in notes:
                if pitch is not None:
                    ctr.note(tick + int(start * PPQ), int(dur * PPQ) - 24, pitch, 66 + r.randint(-4, 4))
        tick += len(bars) * BAR
    end = tick
    if not getattr(tune, 'LOOP', False):
        # a closing chord, held, with a last cymbal shimmer
        root, ivs, bass_pc = chart(tune.ENDING)[0][0]
        v = voicing(root, ivs, prev=prev)
        for n in v:
            pad.note(end, BAR * 2 - 10, n, 56)
            arp.note(end + 20 * v.index(n), BAR * 2 - 60, n + 12, 58)
        bass.note(end, BAR * 2 - 10, 36 + bass_pc, 80)
        drums.note(end, PPQ, midi.BELLTREE, 50)
        mel_last = getattr(tune, 'LAST_NOTE', None)
        if mel_last:
            mel.note(end, BAR * 2 - 10, midi.note_number(mel_last), 80)
        end += BAR * 2
    return midi.song_bytes(tune.TEMPO, [mel, pad, arp, bass, ctr, drums], end), end


def _drums(tr, t, style, fill, r):
    q = PPQ
    if style == 'none':
        return
    if style in ('soft', 'brush'):
        tr.note(t, 60, midi.KICK, 70 + r.randint(-4, 4))
        tr.note(t + int(2.5 * q), 60, midi.KICK, 54 + r.randint(-4, 4))
        tr.note(t + 2 * q, 60, midi.RIM, 52 + r.randint(-4, 4))
        if style == 'soft':
            for i in range(8):
                tr.note(t + i * q // 2, 40, midi.HAT, (42 if i % 2 == 0 else 30) + r.randint(-3, 3))
        else:
            for i in range(16):
                tr.note(t + i * q // 4, 30, midi.SHAKER, (36 if i % 4 == 0 else 22) + r.randint(-3, 3))
            for i in range(4):
                tr.note(t + i * q, 60, midi.RIDE, 38 + r.randint(-3, 3))
    if style == 'light':
        for i in range(4):
            tr.note(t + i * q, 60, midi.RIDE, 34 + r.randint(-3, 3))
        tr.note(t, 60, midi.KICK, 52)
    if fill:
        tr.note(t + int(3.5 * q), 60, midi.TRIANGLE, 46)
