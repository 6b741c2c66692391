// An Allegro PACKFILE over a standard FILE, so that Allegro's readers and
// writers (load_midi_pf, save_bmp_pf) work on files that this program opened
// itself: byte-exact names, the safe reader-open and the one safe writer.
#pragma once

#include <cstdio>

struct PACKFILE;

// A packfile reading from or writing to f. pack_fclose ends the packfile
// only; f stays open for its owner to close. nullptr without memory.
PACKFILE *stdio_packfile(FILE *f);
