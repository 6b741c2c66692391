"""The seven sound effects, synthesised: a bright Dream Power chime for a
built block, a soft crunch for a broken one, a low double bonk for a
refusal, rising and falling sparkle runs for Mox appearing and vanishing,
and two gentle menu blips."""
from moxasset.synth import tone, noise, mix_at, echo, wav_bytes, silence


def bell(freq, seconds, gain=1.0):
    return [v * gain for v in tone(freq, seconds, partials=((1, 1.0), (2.0, 0.35), (3.01, 0.18), (4.2, 0.08)),
                                   attack=0.003, release=seconds)]


def block_built():
    s = silence(0.36)
    mix_at(s, tone(330, 0.14, 'tri', freq_end=660, release=0.14), 0.0, 0.6)
    mix_at(s, bell(784, 0.30), 0.05, 0.7)
    mix_at(s, bell(1175, 0.25), 0.09, 0.45)
    return s


def block_destroyed():
    s = silence(0.34)
    mix_at(s, noise(0.30, release=0.30, seed=3, lowpass=0.35), 0.0, 0.9)
    mix_at(s, tone(220, 0.22, 'sine', freq_end=70, release=0.22), 0.0, 0.9)
    mix_at(s, noise(0.08, release=0.08, seed=8, lowpass=0.9), 0.09, 0.4)
    return s


def refused():
    s = silence(0.32)
    for t in (0.0, 0.15):
        mix_at(s, tone(155, 0.13, 'square', freq_end=140, release=0.13), t, 0.7)
        mix_at(s, tone(233, 0.13, 'tri', freq_end=210, release=0.13), t, 0.4)
    return s


def sparkle_run(notes, step, length):
    s = silence(length)
    for i, f in enumerate(notes):
        mix_at(s, bell(f, 0.32, 0.8), i * step)
    mix_at(s, [v * 0.15 for v in noise(length, attack=0.2, release=length, seed=5, lowpass=0.95)], 0.0)
    s = echo(s, 0.07, 0.35, 2)
    return s[:int(22050 * length)]


def appear():
    return sparkle_run([523, 659, 784, 1047, 1319, 1568, 2093], 0.065, 0.72)


def vanish():
    return sparkle_run([2093, 1568, 1319, 1047, 784, 659, 523], 0.065, 0.72)


def menu_select():
    s = silence(0.24)
    mix_at(s, bell(784, 0.12), 0.0, 0.7)
    mix_at(s, bell(1175, 0.18), 0.06, 0.8)
    return s


def menu_cursor():
    s = silence(0.07)
    mix_at(s, tone(1320, 0.06, 'tri', release=0.06, freq_end=1500), 0.0, 1.0)
    return s


def build(ctx):
    I = ctx.idx
    for name, fn in (('SOUND_BLOCK_BUILT', block_built), ('SOUND_BLOCK_DESTROYED', block_destroyed),
                     ('SOUND_REFUSED', refused), ('SOUND_APPEAR', appear), ('SOUND_VANISH', vanish),
                     ('SOUND_MENU_SELECT', menu_select), ('SOUND_MENU_CURSOR', menu_cursor)):
        ctx.sample(I[name], name[6:].lower(), wav_bytes(fn()))


def OBJECT_COUNT(ctx):
    return ctx.idx['SOUND_OBJECT_COUNT']
