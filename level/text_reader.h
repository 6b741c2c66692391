// Reading the system's text files: whole lines and whitespace-separated
// integers, without newline translation. Every reader of a text format uses
// this, so damaged files are handled the same way everywhere.
#pragma once

#include <cstddef>
#include <cstdio>

class TextReader {
public:
    // Opens path for reading; anything but a regular file (a folder, a
    // FIFO, a device) counts as a file that cannot be opened.
    explicit TextReader(const char *path);
    ~TextReader();
    TextReader(const TextReader &) = delete;
    TextReader &operator=(const TextReader &) = delete;

    bool is_open() const { return file_ != nullptr; }

    // Reads one line into buf (capacity cap, cap >= 1), without its line
    // feed. A line longer than cap - 1 characters is cut and the rest of it
    // skipped, so the next read starts on the next line. Carriage returns
    // ending the text (after any cut) are dropped. At the end of the file (or
    // with no file) the result is false and buf keeps what it held, so a
    // value the file lacks keeps the caller's default.
    bool read_line(char *buf, size_t cap);

    // Reads the next whitespace-separated decimal integer. The first value
    // that is not an integer fails this read and every later one, as the end
    // of the file does. Values beyond the int range are clamped.
    bool read_int(int &value);

    bool failed() const { return failed_; }

private:
    FILE *file_;
    bool failed_ = false;
};

// Copies src into dst (capacity cap, cap >= 1), cutting it to fit.
void copy_text(char *dst, size_t cap, const char *src);
