/*
 * Passes Allegro's packfile calls on to stdio with the FILE itself as userdata, so position,
 * pushed-back characters and error state live there alone.
 */
#include "level/stdio_packfile.h"

#include <allegro.h>

namespace {

FILE *file_of(void *userdata) { return static_cast<FILE *>(userdata); }

int pf_close(void *) { return 0; }
int pf_getc(void *f) { return std::fgetc(file_of(f)); }
int pf_ungetc(int c, void *f) { return std::ungetc(c, file_of(f)); }
// The item size of 1 makes the result a byte count, even for a short read.
long pf_read(void *p, long n, void *f) { return static_cast<long>(std::fread(p, 1, static_cast<size_t>(n), file_of(f))); }
int pf_putc(int c, void *f) { return std::fputc(c, file_of(f)); }
long pf_write(const void *p, long n, void *f)
{
    return static_cast<long>(std::fwrite(p, 1, static_cast<size_t>(n), file_of(f)));
}
// Allegro seeks forward only, from where it is.
int pf_seek(void *f, int offset) { return std::fseek(file_of(f), offset, SEEK_CUR); }
// Turns true only after a read has hit the end, not on reaching the last byte.
int pf_eof(void *f) { return std::feof(file_of(f)); }
int pf_error(void *f) { return std::ferror(file_of(f)); }

const PACKFILE_VTABLE STDIO_VTABLE = {pf_close, pf_getc, pf_ungetc, pf_read, pf_putc,
                                      pf_write, pf_seek,  pf_eof,    pf_error};

} // namespace

PACKFILE *stdio_packfile(FILE *f) { return pack_fopen_vtable(&STDIO_VTABLE, f); }
