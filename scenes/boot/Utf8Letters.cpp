/*
 * Finds letter positions by walking UTF-8 lead bytes from the start of the text on each call, so
 * no position is kept between calls.
 */
#include "scenes/boot/Utf8Letters.h"

namespace {
int letterBytes(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}
}  // namespace

int utf8PrefixBytes(const std::string& text, int n) {
    const int size = static_cast<int>(text.size());
    int bytes = 0;
    for (int i = 0; i < n && bytes < size; ++i) bytes += letterBytes(static_cast<unsigned char>(text[bytes]));
    return bytes < size ? bytes : size;
}

bool appendNextLetter(const std::string& full, std::string& shown, int& count) {
    // With "aé" and count 1, from is 1 and to is 3: both bytes of é go over together.
    const int from = utf8PrefixBytes(full, count);
    const int to = utf8PrefixBytes(full, count + 1);
    shown += full.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
    ++count;
    return shown == full;
}
