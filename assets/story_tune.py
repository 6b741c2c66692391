"""The story tune: a music-box waltz-like lullaby in 4/4 that loops seamlessly
under the intro, the ending and the credits."""
TEMPO = 66
LOOP = True
PROGRAMS = dict(melody=8, pad=48, arp=46, bass=32, counter=73)   # celesta, strings, harp, bass, flute
VOLUMES = dict(melody=100, pad=60, arp=72, bass=80, counter=64)

SECTIONS = {
    'A': dict(chords='Fmaj7 | Em7 | Dm7 | Cmaj7 | Bbmaj7 | Am7 | Gsus4 | G',
              melody='a5:1.5 g5:0.5 e5:1 c5:1 | g5:1.5 f5:0.5 e5:2 | f5:1 e5:1 d5:1 a4:1 | e5:3 r:1 | '
                     'd5:1.5 e5:0.5 f5:1 a5:1 | c6:1.5 b5:0.5 a5:2 | g5:1 a5:1 g5:1 d5:1 | b4:2 d5:2',
              counter='f4:4 | e4:4 | d4:4 | e4:4 | d4:4 | e4:4 | d4:4 | d4:2 b3:2'),
    'B': dict(chords='Am7 | Fmaj7 | C | G | Am7 | Fmaj7 | Dm7 | Gsus4 G',
              melody='e5:1 a5:1 c6:1.5 b5:0.5 | a5:2 f5:2 | g5:1 e5:1 c5:1.5 d5:0.5 | d5:3 r:1 | '
                     'e5:1 a5:1 c6:1.5 d6:0.5 | c6:1 a5:1 f5:2 | f5:1 e5:1 d5:1 c5:1 | d5:2 b4:2',
              counter='c5:4 | a4:4 | g4:4 | b4:4 | c5:4 | a4:4 | a4:4 | g4:4'),
}
FORM = [('A', dict(drums='none', arp='eighths', counter=False)),
        ('B', dict(drums='light', arp='eighths', counter=True)),
        ('A', dict(drums='light', arp='broken', counter=True)),
        ('B', dict(drums='none', arp='eighths', counter=False))]
