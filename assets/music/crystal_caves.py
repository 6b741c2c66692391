"""Crystal Caves: a slow, glassy E minor piece for pan flute and crystal."""
TEMPO = 70
PROGRAMS = dict(melody=75, pad=95, arp=98, bass=35, counter=46)   # pan flute, sweep pad, crystal, fretless, harp
VOLUMES = dict(arp=70)
ENDING = 'Em9'
LAST_NOTE = 'e5'

SECTIONS = {
    'I': dict(chords='Em9 | Cmaj7 | G | D', melody=''),
    'A': dict(chords='Em9 | Cmaj7 | G | D | Em9 | Cmaj7 | Am7 | Bm7',
              melody='b4:1 e5:1 g5:2 | g5:1 e5:1 b4:2 | d5:1 g5:1 b5:1.5 a5:0.5 | a5:3 r:1 | '
                     'b5:1 a5:1 g5:1 e5:1 | g5:1 e5:1 c5:2 | c5:1 e5:1 a5:1 g5:1 | f#5:3 r:1',
              counter='g4:4 | e4:4 | d4:4 | f#4:4 | g4:4 | e4:4 | c5:4 | d5:4'),
    'B': dict(chords='Am7 | D | Gmaj7 | Cmaj7 | Am7 | D | Em9 | Bm7',
              melody='e5:1.5 a5:0.5 c6:2 | a5:1 f#5:1 d5:2 | d5:1.5 g5:0.5 b5:2 | g5:1 e5:1 c5:2 | '
                     'c5:1.5 e5:0.5 a5:1 c6:1 | b5:1 a5:1 f#5:2 | g5:1 f#5:1 e5:1 b4:1 | d5:3 r:1',
              counter='c5:4 | a4:4 | b4:4 | g4:4 | e4:4 | f#4:4 | g4:4 | f#4:4'),
}
FORM = [('I', dict(melody=False, drums='none', arp='slow')),
        ('A', dict(drums='none', arp='slow')),
        ('A', dict(drums='light', arp='eighths', counter=True)),
        ('B', dict(drums='brush', arp='eighths')),
        ('A', dict(drums='brush', arp='eighths', counter=True)),
        ('B', dict(drums='light', arp='slow', counter=True))]
