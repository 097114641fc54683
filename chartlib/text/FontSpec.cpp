#include "chartlib/text/FontSpec.h"

#include <cstdlib>
#include <strings.h>

namespace pv {

namespace {

constexpr size_t kMaxFontName = 1023;
// Characters after "|" read as the face index.
constexpr size_t kMaxIndexDigits = 3;

bool isSpecBlank(char c) { return c == ' ' || c == '\t'; }

bool wordIs(const std::string& text, size_t start, const char* word, size_t length) {
    return text.size() - start == length && strncasecmp(text.c_str() + start, word, length) == 0;
}

}  // namespace

const char* skipBlanks(const char* text) {
    if (!text) return "";
    while (isSpecBlank(*text)) ++text;
    return text;
}

FontSpec parseFontSpec(const std::string& spec, int faceIndex) {
    FontSpec result;
    result.faceIndex = faceIndex;
    std::string rest = spec;
    while (!rest.empty() && isSpecBlank(rest.back())) rest.pop_back();

    // Style words come off the end; the first word of the font text never counts,
    // and an empty word (two blanks meeting) ends the scan.
    for (;;) {
        size_t blank = rest.find_last_of(" \t");
        if (blank == std::string::npos) break;
        size_t word = blank + 1;
        if (wordIs(rest, word, "bold", 4))
            result.styleFlags |= kStyleBold;
        else if (wordIs(rest, word, "italic", 6))
            result.styleFlags |= kStyleItalic;
        else
            break;
        rest.erase(blank);
    }

    size_t bar = rest.rfind('|');
    if (bar != std::string::npos && bar > 0) {
        std::string digits = rest.substr(bar + 1, kMaxIndexDigits);
        result.faceIndex = static_cast<int>(std::strtol(digits.c_str(), nullptr, 0));
        rest.erase(bar);
    }
    if (rest.size() > kMaxFontName) rest.resize(kMaxFontName);
    result.name = rest;
    return result;
}

}  // namespace pv
