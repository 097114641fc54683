#pragma once
// Reading the in-line mark-up's tags: a tag runs from "<*" to the next "*>"
// (or the end of the text); "<<*" is the escaped text "<*". Inside, items are
// separated by ","; an item is "key=value" or a bare "key".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pv {

using TextView = std::u16string_view;

struct TagItem {
    TextView key;    // trimmed of blanks and tabs
    TextView value;  // as written after "="
    bool empty = false;  // nothing at all between two commas
};

// True when text at pos starts a tag ("<*" that is not part of "<<*").
bool isTagStart(TextView text, size_t pos);
bool isEscapedTag(TextView text, size_t pos);

// Position just past the tag starting at pos (past "*>", or the text's end),
// and the body between "<*" and "*>".
size_t tagEnd(TextView text, size_t pos);
TextView tagBody(TextView text, size_t pos);

std::vector<TagItem> splitTagItems(TextView body);

bool isBlank(char16_t c);
TextView trimBlanks(TextView text);
// Case-insensitive comparison with an ASCII word.
bool equalsWord(TextView text, const char* word);
bool startsWithWord(TextView text, const char* word);

// Numbers as the C library reads them: leading blanks skipped, reading stops
// at the first character that does not belong to the number, no digits give
// 0. Results outside the type saturate; reals that are no finite number give 0.
double readReal(TextView text);
long readDecimal(TextView text);
long readInteger(TextView text);  // decimal, "0x" hexadecimal, leading-0 octal
uint32_t readHex(TextView text);  // optional "0x"

// The value as UTF-8 text (font and file names).
std::string toUtf8(TextView text);

}  // namespace pv
