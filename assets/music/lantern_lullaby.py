"""Lantern Lullaby: a slow, warm piano-and-strings piece in C major."""
TEMPO = 72
PROGRAMS = dict(melody=0, pad=48, arp=46, bass=32, counter=73)   # piano, strings, harp, acoustic bass, flute
ENDING = 'Cmaj7'
LAST_NOTE = 'e5'

SECTIONS = {
    'I': dict(chords='Cmaj7 | Am7 | Fmaj7 | G', melody=''),
    'A': dict(chords='Cmaj7 | Am7 | Fmaj7 | G | Cmaj7 | Am7 | Dm7 | Gsus4 G',
              melody='e5:1.5 d5:0.5 c5:1 g4:1 | a4:1 c5:1 e5:2 | f5:1.5 e5:0.5 d5:1 c5:1 | d5:3 r:1 | '
                     'e5:1.5 d5:0.5 c5:1 g5:1 | a5:1 g5:1 e5:2 | f5:1 e5:1 d5:1 c5:1 | d5:2 r:2',
              counter='g4:4 | e4:4 | a4:4 | b4:4 | g4:4 | e4:4 | f4:4 | d4:4'),
    'B': dict(chords='Fmaj7 | Em7 | Am7 | Dm7 G | Fmaj7 | Em7 | Dm7 | Gsus4 G',
              melody='a5:1 g5:1 f5:1 e5:1 | g5:2 e5:2 | c6:1 b5:1 a5:1 e5:1 | f5:2 d5:2 | '
                     'a5:1 g5:1 f5:1 c6:1 | b5:1.5 a5:0.5 g5:2 | f5:1 e5:1 d5:1 e5:1 | d5:3 r:1',
              counter='c5:4 | b4:4 | c5:4 | a4:2 b4:2 | c5:4 | b4:4 | a4:4 | b4:4'),
}
FORM = [('I', dict(melody=False, drums='none', arp='eighths')),
        ('A', dict(drums='none')),
        ('A', dict(drums='soft', counter=True)),
        ('B', dict(drums='soft', arp='broken')),
        ('A', dict(drums='soft', counter=True)),
        ('B', dict(drums='brush', arp='broken', counter=True))]
