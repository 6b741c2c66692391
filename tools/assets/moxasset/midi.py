"""A small General MIDI writer and an arranger that turns a tune's chord
chart and melody note list into melody, harmony, bass and drum tracks."""
import re
import struct

PPQ = 480
BAR = PPQ * 4

NOTE_BASE = {'c': 0, 'd': 2, 'e': 4, 'f': 5, 'g': 7, 'a': 9, 'b': 11}
QUALITIES = {
    '': (0, 4, 7), 'm': (0, 3, 7), 'maj7': (0, 4, 7, 11), 'm7': (0, 3, 7, 10), '7': (0, 4, 7, 10),
    'sus4': (0, 5, 7), 'sus2': (0, 2, 7), 'add9': (0, 4, 7, 14), 'm9': (0, 3, 7, 10, 14),
    'maj9': (0, 4, 7, 11, 14), '6': (0, 4, 7, 9), 'm6': (0, 3, 7, 9), 'dim': (0, 3, 6), '7sus4': (0, 5, 7, 10),
}

# General MIDI drum keys that freepats has
KICK, RIM, SNARE, HAT, PEDAL, OPEN_HAT, RIDE, CRASH, SHAKER, TRIANGLE, BELLTREE = 36, 37, 38, 42, 44, 46, 51, 49, 82, 81, 84


def note_number(name):
    """'c4' is middle C (60); accepts sharps ('f#5') and flats ('bb3')."""
    m = re.fullmatch(r'([a-g])([#b]?)(-?\d)', name.lower())
    if not m:
        raise ValueError('bad note %r' % name)
    n = NOTE_BASE[m.group(1)] + (1 if m.group(2) == '#' else -1 if m.group(2) == 'b' else 0)
    return 12 * (int(m.group(3)) + 1) + n


def chord(name):
    """'Am7' -> (root pitch class, intervals); 'C/G' gives a bass note."""
    bass = None
    if '/' in name:
        name, b = name.split('/')
        bass = (NOTE_BASE[b[0].lower()] + (1 if b[1:] == '#' else -1 if b[1:] == 'b' else 0)) % 12
    m = re.fullmatch(r'([A-G])([#b]?)(.*)', name)
    root = (NOTE_BASE[m.group(1).lower()] + (1 if m.group(2) == '#' else -1 if m.group(2) == 'b' else 0)) % 12
    return root, QUALITIES[m.group(3)], bass if bass is not None else root


def parse_melody(text):
    """Tokens 'e5:1.5' (note, beats), 'r:2' (rest); '|' marks bar lines and is
    checked. Returns [(start beat, beats, pitch or None)]."""
    out = []
    beat = 0.0
    bar_start = 0.0
    for tok in text.split():
        if tok == '|':
            if abs(beat - bar_start - 4) > 1e-6:
                raise ValueError('bar of %.2f beats before %s' % (beat - bar_start, out[-1:]))
            bar_start = beat
            continue
        name, _, dur = tok.partition(':')
        dur = float(dur) if dur else 1.0
        out.append((beat, dur, None if name == 'r' else note_number(name)))
        beat += dur
    return out, beat


class Track:
    def __init__(self, channel, program=None, name=''):
        self.channel = channel
        self.events = []  # (tick, order, bytes)
        self.name = name
        if program is not None:
            self.events.append((0, 0, bytes([0xC0 | channel, program])))

    def note(self, tick, length, pitch, vel):
        pitch = max(0, min(127, pitch))
        vel = max(1, min(127, int(vel)))
        self.events.append((int(tick), 2, bytes([0x90 | self.channel, pitch, vel])))
        self.events.append((int(tick + length), 1, bytes([0x80 | self.channel, pitch, 0])))

    def control(self, tick, cc, value):
        self.events.append((int(tick), 0, bytes([0xB0 | self.channel, cc, value])))

    def chunk(self, end_tick):
        evs = sorted(self.events, key=lambda e: (e[0], e[1]))
        data = bytearray()
        if self.name:
            nm = self.name.encode('ascii')
            data += b'\x00\xff\x03' + _vlq(len(nm)) + nm
        last = 0
        for tick, _, msg in evs:
            tick = min(tick, end_tick)
            data += _vlq(tick - last) + msg
            last = tick
        data += _vlq(end_tick - last) + b'\xff\x2f\x00'
        return b'MTrk' + struct.pack('>I', len(data)) + bytes(data)


def _vlq(v):
    out = [v & 0x7f]
    v >>= 7
    while v:
        out.append(0x80 | (v & 0x7f))
        v >>= 7
    return bytes(reversed(out))


def song_bytes(tempo_bpm, tracks, end_tick):
    tempo = int(60000000 / tempo_bpm)
    meta = bytearray()
    meta += b'\x00\xff\x51\x03' + struct.pack('>I', tempo)[1:]
    meta += b'\x00\xff\x58\x04\x04\x02\x18\x08'
    meta += _vlq(end_tick) + b'\xff\x2f\x00'
    chunks = [b'MTrk' + struct.pack('>I', len(meta)) + bytes(meta)]
    chunks += [t.chunk(end_tick) for t in tracks]
    header = b'MThd' + struct.pack('>IHHH', 6, 1, len(chunks), PPQ)
    return header + b''.join(chunks)
