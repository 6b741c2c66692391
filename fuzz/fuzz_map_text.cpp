// Any text as a map picture: parsing never crashes, and an accepted map turns
// into text and back unchanged.
#include <cstdlib>
#include <cstring>
#include <string>

#include "level/map_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    MapFields m;
    std::string error;
    if (!map_from_text(text, m, error)) return 0;
    if (std::strpbrk(m.name, "\n") || std::strpbrk(m.file_name, "\n") || std::strpbrk(m.next_map, "\n")) return 0;
    const std::string once = map_to_text(m);
    MapFields again;
    if (!map_from_text(once, again, error)) std::abort();
    if (map_to_text(again) != once) std::abort();
    return 0;
}
