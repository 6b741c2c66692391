"""Drifting Clouds: A minor, ocarina over voices and electric piano."""
TEMPO = 80
PROGRAMS = dict(melody=79, pad=53, arp=4, bass=33, counter=73)   # ocarina, voice oohs, rhodes, finger bass, flute
ENDING = 'Am7'
LAST_NOTE = 'a5'

SECTIONS = {
    'I': dict(chords='Am7 | Fmaj7 | C | G', melody=''),
    'A': dict(chords='Am7 | Fmaj7 | C | G | Am7 | Fmaj7 | Dm7 | Esus4 E',
              melody='e5:2 c5:1 d5:1 | e5:1 f5:1 a5:2 | g5:1.5 e5:0.5 c5:2 | d5:3 r:1 | '
                     'e5:2 c5:1 d5:1 | e5:1 f5:1 c6:2 | b5:1 a5:1 f5:1 d5:1 | e5:2 g#5:2',
              counter='c5:4 | a4:4 | g4:4 | b4:4 | c5:4 | a4:4 | f4:4 | g#4:4'),
    'B': dict(chords='Fmaj7 | G | Em7 | Am7 | Dm7 | G | Cmaj7 | Esus4 E',
              melody='a5:1 c6:1 b5:1 a5:1 | b5:2 g5:2 | g5:1 b5:1 a5:1 g5:1 | e5:3 r:1 | '
                     'f5:1 a5:1 g5:1 f5:1 | d5:1 g5:1 b5:2 | c6:1.5 b5:0.5 g5:1 e5:1 | b4:3 r:1',
              counter='c5:4 | d5:4 | b4:4 | c5:4 | a4:4 | b4:4 | e5:4 | d5:2 b4:2'),
}
FORM = [('I', dict(melody=False, drums='none', arp='eighths')),
        ('A', dict(drums='light')),
        ('A', dict(drums='soft', counter=True)),
        ('B', dict(drums='soft', arp='broken')),
        ('A', dict(drums='soft', counter=True)),
        ('B', dict(drums='light', arp='broken', counter=True))]
