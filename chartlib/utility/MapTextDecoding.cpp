/*
 * Turns numeric character references and percent escapes into UTF-8. Both decoders scan a copy of
 * the text from left to right, compute one code per escape and replace the escape with the bytes
 * appendUtf8 gives for it.
 */
#include "chartlib/utility/MapTextDecoding.h"

namespace pv {

void appendUtf8(std::string& out, uint32_t cp)
{
    if (cp >= 0x80000000u) cp = 0xFFFD;
    auto put = [&out](uint32_t byte) { out.push_back(static_cast<char>(byte)); };
    int tail;
    if (cp < 0x80) {
        put(cp);
        return;
    }
    if (cp < 0x800) {
        put(0xC0 | cp >> 6);
        tail = 1;
    } else if (cp <= 0xFFFF) {
        put(0xE0 | cp >> 12);
        tail = 2;
    } else if (cp <= 0x1FFFFF) {
        put(0xF0 | cp >> 18);
        tail = 3;
    } else if (cp <= 0x3FFFFFF) {
        put(0xF8 | cp >> 24);
        tail = 4;
    } else {
        put(0xFC | cp >> 30);
        tail = 5;
    }
    // The remaining bits follow six at a time, highest first: 0x20AC has lead byte E2, then 82 and
    // AC.
    for (int k = tail - 1; k >= 0; --k) put(0x80 | ((cp >> (6 * k)) & 0x3F));
}

std::string decodeCharRefs(const std::string& text)
{
    std::string s = text;
    std::size_t from = 0;
    for (;;) {
        const std::size_t start = s.find("&#", from);
        if (start == std::string::npos) break;
        const std::size_t end = s.find(';', start + 2);
        // With no semicolon left, no later reference can be complete either, so the rest stays as
        // it is.
        if (end == std::string::npos) break;
        uint32_t value = 0;
        for (std::size_t i = start + 2; i < end; ++i)
            value = value * 10 + static_cast<uint32_t>(static_cast<unsigned char>(s[i]) - '0');
        std::string bytes;
        appendUtf8(bytes, value);
        s.replace(start, end - start + 1, bytes);
        // Resuming after the new bytes keeps decoded text from being decoded again: "&#38;#65;"
        // ends as "&#65;", not "A".
        from = start + bytes.size();
    }
    return s;
}

namespace {
int escapeDigit(unsigned char c)
{
    // Digits, then capitals ('A' is 65 - 55 = 10), then small letters ('a' is 97 - 87 = 10).
    if (c < 58) return c - 48;
    if (c <= 90) return c - 55;
    return c - 87;
}
}  // namespace

std::string decodePercent(const std::string& text)
{
    std::string s = text;
    std::size_t from = 0;
    for (;;) {
        const std::size_t start = s.find('%', from);
        if (start == std::string::npos || s.size() - start < 3) break;
        const int code = 16 * escapeDigit(static_cast<unsigned char>(s[start + 1])) +
                         escapeDigit(static_cast<unsigned char>(s[start + 2]));
        std::string bytes;
        // Characters that are no hexadecimal digit can give a negative code: U+FFFD.
        appendUtf8(bytes, static_cast<uint32_t>(code));
        s.replace(start, 3, bytes);
        from = start + bytes.size();
    }
    return s;
}

}  // namespace pv
