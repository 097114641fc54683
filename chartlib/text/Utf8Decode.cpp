/*
 * Turns narrow or wide C strings into UTF-16. Narrow text goes through up to three readings, each
 * tried only when the one before rejects the text: UTF-8, the C library's multibyte conversion,
 * then one unit per byte. The first two and the wide path hand whole code points to one shared
 * helper that splits them into units. A null pointer gives an empty string.
 */
#include "chartlib/text/Utf8Decode.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace pv {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kMaxUnicode = 0x10FFFF;
// What the lead byte's bits add to a sequence of 1 to 6 bytes.
constexpr char32_t kOffsets[6] = {0x00000000, 0x00003080, 0x000E2080, 0x03C82080, 0xFA082080, 0x82082080};

// U+1F600, for example, leaves 0xF600 after the subtraction and becomes 0xD83D, 0xDE00.
void appendUnit(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else if (c <= kMaxUnicode) {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
        out += static_cast<char16_t>(kReplacement);
    }
}

int trailingBytes(unsigned char lead) {
    if (lead < 0xC0) return 0;
    if (lead < 0xE0) return 1;
    if (lead < 0xF0) return 2;
    if (lead < 0xF8) return 3;
    if (lead < 0xFC) return 4;
    return 5;
}

// Lead and trailing bytes are summed with their marker bits, which kOffsets then takes off at
// once: C3 A9 sums to 0x3169, less 0x3080 is 0xE9. On failure out keeps what was decoded so far.
bool decodeStrict(const unsigned char* s, std::u16string& out) {
    while (*s) {
        int extra = trailingBytes(*s);
        char32_t c = 0;
        for (int k = 0; k <= extra; ++k) {
            // This also stops a sequence cut short by the end of the text, since the terminating
            // zero is below 0x80.
            if (k > 0 && (s[k] < 0x80 || s[k] > 0xBF)) return false;
            c = (c << 6) + s[k];
        }
        appendUnit(out, c - kOffsets[extra]);
        s += extra + 1;
    }
    return true;
}

bool decodeMultibyte(const char* text, std::u16string& out) {
    // The first call only counts the characters, without the terminator; the result depends on the
    // current C locale.
    size_t n = std::mbstowcs(nullptr, text, 0);
    if (n == static_cast<size_t>(-1)) return false;
    std::vector<wchar_t> wide(n + 1);
    std::mbstowcs(wide.data(), text, n + 1);
    for (size_t i = 0; i < n; ++i) appendUnit(out, static_cast<char32_t>(wide[i]));
    return true;
}

}  // namespace

void decodeUtf8Text(const char* text, std::u16string& out) {
    out.clear();
    if (!text) return;
    // No sequence gives more units than it has bytes, so this room suffices for UTF-8.
    out.reserve(std::strlen(text));
    if (decodeStrict(reinterpret_cast<const unsigned char*>(text), out)) return;
    // Drops the units appended before the bad byte.
    out.clear();
    if (decodeMultibyte(text, out)) return;
    out.clear();
    for (const unsigned char* s = reinterpret_cast<const unsigned char*>(text); *s; ++s) out += static_cast<char16_t>(*s);
}

void decodeWideText(const wchar_t* text, std::u16string& out) {
    out.clear();
    if (!text) return;
    for (; *text; ++text) {
        // Negative wchar_t values are no characters.
        char32_t c = *text < 0 ? kReplacement : static_cast<char32_t>(*text);
        appendUnit(out, c);
    }
}

std::u16string decodeUtf8Text(const char* text) {
    std::u16string out;
    decodeUtf8Text(text, out);
    return out;
}

std::u16string decodeWideText(const wchar_t* text) {
    std::u16string out;
    decodeWideText(text, out);
    return out;
}

}  // namespace pv
