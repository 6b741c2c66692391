"""Moonlit Steps: a gently swinging walk in D major for flute and celesta."""
TEMPO = 84
PROGRAMS = dict(melody=73, pad=94, arp=8, bass=35, counter=71)   # flute, halo pad, celesta, fretless, clarinet
ENDING = 'Dmaj7'
LAST_NOTE = 'f#5'

SECTIONS = {
    'I': dict(chords='Dmaj7 | Bm7 | Gmaj7 | A', melody=''),
    'A': dict(chords='Dmaj7 | Bm7 | Gmaj7 | A | Dmaj7 | Bm7 | Em7 | A7sus4 A',
              melody='a4:0.5 d5:0.5 f#5:1 e5:0.5 d5:1.5 | c#5:0.5 d5:0.5 b4:3 | b4:0.5 d5:0.5 g5:1 f#5:0.5 e5:1.5 | '
                     'e5:4 | a4:0.5 d5:0.5 f#5:1 a5:1 f#5:1 | g5:0.5 f#5:0.5 d5:3 | e5:1 g5:1 b5:1 a5:1 | a5:3 r:1',
              counter='a4:4 | f#4:4 | b4:4 | c#5:4 | a4:4 | f#4:4 | g4:4 | e4:4'),
    'B': dict(chords='Gmaj7 | F#m7 | Em7 | A | Gmaj7 | F#m7 | Em7 | Asus4 A',
              melody='b5:1.5 a5:0.5 f#5:2 | a5:1.5 g5:0.5 e5:2 | g5:1 f#5:1 e5:1 b4:1 | c#5:3 r:1 | '
                     'b5:1.5 a5:0.5 f#5:1 d6:1 | c#6:1.5 a5:0.5 f#5:2 | g5:1 e5:1 c#5:1 e5:1 | d5:3 r:1',
              counter='d5:4 | c#5:4 | b4:4 | c#5:4 | d5:4 | c#5:4 | b4:4 | a4:4'),
}
FORM = [('I', dict(melody=False, drums='none', arp='eighths')),
        ('A', dict(drums='light')),
        ('A', dict(drums='brush', counter=True)),
        ('B', dict(drums='brush', arp='broken')),
        ('A', dict(drums='brush', counter=True)),
        ('B', dict(drums='light', arp='broken', counter=True))]
