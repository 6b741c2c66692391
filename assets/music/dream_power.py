"""Dream Power: the brightest tune, G major, oboe over harp and strings."""
TEMPO = 92
PROGRAMS = dict(melody=68, pad=48, arp=46, bass=32, counter=73)   # oboe, strings, harp, bass, flute
ENDING = 'G'
LAST_NOTE = 'g5'

SECTIONS = {
    'I': dict(chords='G | D/F# | Em7 | Cmaj7', melody=''),
    'A': dict(chords='G | D/F# | Em7 | Cmaj7 | G | D/F# | Cmaj7 | Dsus4 D',
              melody='d5:0.5 g5:0.5 b5:1 a5:1 g5:1 | f#5:1 a5:1 d5:2 | e5:0.5 g5:0.5 b5:1 a5:1 g5:1 | e5:2 r:1 d5:1 | '
                     'd5:0.5 g5:0.5 b5:1 d6:1 b5:1 | a5:1 f#5:1 d5:2 | e5:1 g5:1 c6:1 b5:1 | a5:3 r:1',
              counter='b4:4 | a4:4 | g4:4 | e4:4 | b4:4 | a4:4 | g4:4 | f#4:4'),
    'B': dict(chords='Cmaj7 | D | Bm7 | Em7 | Am7 | D | Gmaj7 | Dsus4 D',
              melody='e5:1 g5:1 c6:1.5 b5:0.5 | a5:1 f#5:1 d5:2 | d5:1 f#5:1 b5:1.5 a5:0.5 | g5:1 e5:1 b4:2 | '
                     'c5:1 e5:1 a5:1.5 g5:0.5 | f#5:1 a5:1 d6:2 | b5:1.5 a5:0.5 g5:1 d5:1 | a5:3 r:1',
              counter='g4:4 | f#4:4 | f#4:4 | g4:4 | a4:4 | a4:4 | b4:4 | c5:2 a4:2'),
}
FORM = [('I', dict(melody=False, drums='light', arp='eighths')),
        ('A', dict(drums='soft')),
        ('A', dict(drums='soft', counter=True)),
        ('B', dict(drums='brush', arp='broken')),
        ('A', dict(drums='soft', counter=True)),
        ('B', dict(drums='brush', arp='broken', counter=True)),
        ('A', dict(drums='light'))]
