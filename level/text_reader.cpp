#include "level/text_reader.h"

#include <climits>
#include <cstring>

#include "level/safe_open.h"

TextReader::TextReader(const char *path) : file_(open_regular_file(path)) {}

TextReader::~TextReader()
{
    if (file_) std::fclose(file_);
}

bool TextReader::read_line(char *buf, size_t cap)
{
    if (!file_) return false;
    int c = std::fgetc(file_);
    if (c == EOF) return false;
    size_t len = 0;
    while (c != EOF && c != '\n') {
        if (c != '\0' && len + 1 < cap) buf[len++] = static_cast<char>(c);
        c = std::fgetc(file_);
    }
    // A file saved with CR LF line ends reads as one with plain line feeds.
    // No text read ends in a return, so what is read writes back and reads
    // the same.
    while (len > 0 && buf[len - 1] == '\r') len--;
    buf[len] = '\0';
    return true;
}

bool TextReader::read_int(int &value)
{
    if (!file_ || failed_) return false;
    int c = std::fgetc(file_);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') c = std::fgetc(file_);
    bool negative = false;
    if (c == '-' || c == '+') {
        negative = c == '-';
        c = std::fgetc(file_);
    }
    if (c < '0' || c > '9') {
        failed_ = true;
        return false;
    }
    long long v = 0;
    while (c >= '0' && c <= '9') {
        if (v <= static_cast<long long>(INT_MAX) + 1) v = v * 10 + (c - '0');
        c = std::fgetc(file_);
    }
    if (c != EOF) std::ungetc(c, file_);
    if (negative) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    value = static_cast<int>(v);
    return true;
}

void copy_text(char *dst, size_t cap, const char *src)
{
    size_t n = std::strlen(src);
    if (n > cap - 1) n = cap - 1;
    std::memcpy(dst, src, n);
    dst[n] = '\0';
}
