/*
 * Splits in-line mark-up tags into items and turns their values into numbers, colours and UTF-8
 * names. A caller can find a tag with isTagStart, take its inside with tagBody, split that with
 * splitTagItems, then match the keys and convert the values. Bodies, keys and values are views
 * into the caller's text, which must outlive them. Malformed input raises no error: an unclosed
 * tag runs to the end of the text, and an unreadable number gives 0.
 */
#include "chartlib/text/MarkupTags.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace pv {

namespace {

// Folds ASCII letters only. The words given to equalsWord and startsWithWord are not folded, so
// they must be written in lower case.
char16_t lower(char16_t c) { return (c >= 'A' && c <= 'Z') ? static_cast<char16_t>(c + 32) : c; }

// The ASCII prefix of text that could form a number, blanks skipped.
std::string numberText(TextView text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    std::string out;
    for (; i < text.size() && text[i] < 0x80 && text[i] > ' '; ++i) out += static_cast<char>(text[i]);
    return out;
}

// Where long has 64 bits, strtol saturates far beyond int; this brings the result into int range.
long clampLong(long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : v; }

}  // namespace

bool isBlank(char16_t c) { return c == ' ' || c == '\t'; }

bool isEscapedTag(TextView text, size_t pos) {
    return pos + 2 < text.size() && text[pos] == '<' && text[pos + 1] == '<' && text[pos + 2] == '*';
}

// Looks forward only: in "<<*" it is false at the first "<" but true at the second, so test
// isEscapedTag first and step over the whole escape.
bool isTagStart(TextView text, size_t pos) {
    return pos + 1 < text.size() && text[pos] == '<' && text[pos + 1] == '*';
}

size_t tagEnd(TextView text, size_t pos) {
    for (size_t i = pos + 2; i + 1 < text.size(); ++i)
        if (text[i] == '*' && text[i + 1] == '>') return i + 2;
    return text.size();
}

TextView tagBody(TextView text, size_t pos) {
    size_t end = tagEnd(text, pos);
    // Only a real "*>" is cut off: "<*a*>" has end 5 and body "a", while the unclosed "<*ab" keeps
    // "ab".
    size_t bodyEnd = (end >= pos + 4 && text[end - 2] == '*' && text[end - 1] == '>') ? end - 2 : end;
    if (bodyEnd < pos + 2) bodyEnd = pos + 2;  // "<*>" has "*>" overlapping "<*"
    return text.substr(pos + 2, bodyEnd - (pos + 2));
}

std::vector<TagItem> splitTagItems(TextView body) {
    std::vector<TagItem> items;
    size_t start = 0;
    for (;;) {
        size_t comma = body.find(u',', start);
        TextView item = body.substr(start, comma == TextView::npos ? TextView::npos : comma - start);
        TagItem parsed;
        // Set before trimming, so "a,,b" gives a middle item marked empty, while a blank between
        // commas gives just an empty key. An empty body still gives one item.
        parsed.empty = item.empty();
        size_t eq = item.find(u'=');
        parsed.key = trimBlanks(item.substr(0, eq));
        if (eq != TextView::npos) parsed.value = item.substr(eq + 1);
        items.push_back(parsed);
        if (comma == TextView::npos) break;
        start = comma + 1;
    }
    return items;
}

TextView trimBlanks(TextView text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool equalsWord(TextView text, const char* word) {
    size_t i = 0;
    for (; word[i]; ++i)
        if (i >= text.size() || lower(text[i]) != static_cast<char16_t>(word[i])) return false;
    return i == text.size();
}

bool startsWithWord(TextView text, const char* word) {
    for (size_t i = 0; word[i]; ++i)
        if (i >= text.size() || lower(text[i]) != static_cast<char16_t>(word[i])) return false;
    return true;
}

double readReal(TextView text) {
    std::string s = numberText(text);
    // Only decimal forms: sign, digits, fraction, exponent.
    size_t n = 0;
    if (n < s.size() && (s[n] == '+' || s[n] == '-')) ++n;
    while (n < s.size() && std::isdigit(static_cast<unsigned char>(s[n]))) ++n;
    if (n < s.size() && s[n] == '.') {
        ++n;
        while (n < s.size() && std::isdigit(static_cast<unsigned char>(s[n]))) ++n;
    }
    if (n < s.size() && (s[n] == 'e' || s[n] == 'E')) {
        // An exponent counts only if digits follow it, so "2em" reads as 2.
        size_t e = n + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
        if (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) {
            n = e;
            while (n < s.size() && std::isdigit(static_cast<unsigned char>(s[n]))) ++n;
        }
    }
    // The cut keeps strtod from accepting "inf", "nan" or hexadecimal forms: "0x10" reads as 0.
    s.resize(n);
    double v = std::strtod(s.c_str(), nullptr);
    return std::isfinite(v) ? v : 0;
}

long readDecimal(TextView text) {
    return clampLong(std::strtol(numberText(text).c_str(), nullptr, 10));
}

long readInteger(TextView text) {
    // Base 0 lets the prefix choose: "010" gives 8 here but 10 from readDecimal.
    return clampLong(std::strtol(numberText(text).c_str(), nullptr, 0));
}

uint32_t readHex(TextView text) {
    std::string s = numberText(text);
    unsigned long long v = std::strtoull(s.c_str(), nullptr, 16);
    // A leading sign is no colour; strtoull would wrap it.
    if (!s.empty() && s[0] == '-') v = 0;
    return v > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(v);
}

std::string toUtf8(TextView text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            // A surrogate pair is one character: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The extra step of i passes the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace pv
