"""A tiny additive/subtractive synthesiser for the sound effects."""
import io
import math
import random
import struct
import wave

RATE = 22050


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def envelope(n, attack, release, curve=2.0):
    a = max(1, int(RATE * attack))
    r = max(1, int(RATE * release))
    out = []
    for i in range(n):
        if i < a:
            v = i / a
        else:
            v = max(0.0, 1.0 - (i - a) / r) ** curve if i - a < r else 0.0
        out.append(v)
    return out


def tone(freq, seconds, shape='sine', attack=0.005, release=None, freq_end=None, vibrato=0.0, partials=None):
    n = int(RATE * seconds)
    release = release if release is not None else seconds
    env = envelope(n, attack, release)
    out = []
    ph = 0.0
    f1 = freq_end if freq_end is not None else freq
    for i in range(n):
        t = i / n
        f = freq * (f1 / freq) ** t
        if vibrato:
            f *= 1 + vibrato * math.sin(2 * math.pi * 5.5 * i / RATE)
        ph += 2 * math.pi * f / RATE
        if partials:
            v = sum(a * math.sin(ph * m) for m, a in partials)
        elif shape == 'sine':
            v = math.sin(ph)
        elif shape == 'square':
            v = 0.6 if math.sin(ph) >= 0 else -0.6
        elif shape == 'tri':
            v = 2 / math.pi * math.asin(math.sin(ph))
        else:
            v = math.sin(ph)
        out.append(v * env[i])
    return out


def noise(seconds, attack=0.002, release=None, seed=1, lowpass=0.5):
    r = random.Random(seed)
    n = int(RATE * seconds)
    env = envelope(n, attack, release if release is not None else seconds)
    out = []
    y = 0.0
    for i in range(n):
        y += lowpass * (r.uniform(-1, 1) - y)
        out.append(y * env[i])
    return out


def mix_at(dst, src, offset_seconds, gain=1.0):
    o = int(RATE * offset_seconds)
    need = o + len(src)
    if len(dst) < need:
        dst.extend([0.0] * (need - len(dst)))
    for i, v in enumerate(src):
        dst[o + i] += v * gain
    return dst


def echo(sig, delay, feedback, times=3):
    out = list(sig) + [0.0] * int(RATE * delay * times)
    d = int(RATE * delay)
    for k in range(1, times + 1):
        g = feedback ** k
        for i, v in enumerate(sig):
            out[i + d * k] += v * g
    return out


def normalise(sig, peak=0.95):
    m = max(1e-9, max(abs(v) for v in sig))
    return [v * peak / m for v in sig]


def fade_tail(sig, seconds=0.01):
    n = min(len(sig), int(RATE * seconds))
    for i in range(n):
        sig[len(sig) - n + i] *= 1 - (i + 1) / n
    return sig


def wav_bytes(sig):
    sig = fade_tail(normalise(sig))
    buf = io.BytesIO()
    with wave.open(buf, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b''.join(struct.pack('<h', int(max(-1, min(1, v)) * 32767)) for v in sig))
    return buf.getvalue()
