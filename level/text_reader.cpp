#include "level/text_reader.h"

#include <climits>
#include <cstring>

TextReader::TextReader(const char *path) : file_(std::fopen(path, "rb")) {}

TextReader::~TextReader()
{
    if (file_) std::fclose(file_);
}

bool TextReader::read_line(char *buf, size_t cap)
{
    buf[0] = '\0';
    if (!file_) return false;
    size_t len = 0;
    int c = std::fgetc(file_);
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        if (c != '\0' && len + 1 < cap) buf[len++] = static_cast<char>(c);
        c = std::fgetc(file_);
    }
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
