"""Starlit Garden: a warm F major tune for clarinet and nylon guitar."""
TEMPO = 76
PROGRAMS = dict(melody=71, pad=48, arp=24, bass=32, counter=73)   # clarinet, strings, nylon guitar, bass, flute
ENDING = 'Fmaj7'
LAST_NOTE = 'f5'

SECTIONS = {
    'I': dict(chords='Fmaj7 | Dm7 | Bbmaj7 | C', melody=''),
    'A': dict(chords='Fmaj7 | Dm7 | Bbmaj7 | C | Am7 | Dm7 | Gm7 | Csus4 C',
              melody='c5:1 f5:1 a5:1.5 g5:0.5 | f5:1 d5:1 a4:2 | bb4:1 d5:1 f5:1.5 e5:0.5 | e5:2 c5:2 | '
                     'e5:1 a5:1 c6:1.5 a5:0.5 | a5:1 f5:1 d5:2 | d5:1 f5:1 bb5:1 a5:1 | g5:3 r:1',
              counter='a4:4 | f4:4 | d5:4 | e4:4 | c5:4 | a4:4 | bb4:4 | bb4:2 e4:2'),
    'B': dict(chords='Bbmaj7 | C | Am7 | Dm7 | Gm7 | C | Fmaj7 | Csus4 C',
              melody='d5:0.5 f5:0.5 bb5:2 a5:1 | g5:0.5 e5:0.5 c5:2 r:1 | c5:0.5 e5:0.5 a5:2 g5:1 | f5:0.5 d5:0.5 a4:3 | '
                     'bb4:1 d5:1 g5:1 f5:1 | e5:1 g5:1 c6:2 | a5:1.5 g5:0.5 f5:1 c5:1 | e5:3 r:1',
              counter='f4:4 | g4:4 | e4:4 | f4:4 | d4:4 | e4:4 | a4:4 | g4:4'),
}
FORM = [('I', dict(melody=False, drums='none', arp='broken')),
        ('A', dict(drums='none', arp='broken')),
        ('A', dict(drums='soft', arp='broken', counter=True)),
        ('B', dict(drums='soft', arp='eighths')),
        ('A', dict(drums='soft', arp='broken', counter=True)),
        ('B', dict(drums='light', arp='eighths', counter=True))]
