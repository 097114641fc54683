#pragma once
// Text to UTF-16 units for the layout: UTF-8 as the Unicode reference
// converter reads it (overlong forms accepted), else the system's multibyte
// conversion, else one character per byte (Latin-1).

#include <string>

namespace pv {

std::u16string decodeUtf8Text(const char* text);
// Wide text (32-bit units here): values above 0xFFFF become surrogate pairs,
// values beyond Unicode the replacement character.
std::u16string decodeWideText(const wchar_t* text);
// The same into out, replacing what it held (its room is reused).
void decodeUtf8Text(const char* text, std::u16string& out);
void decodeWideText(const wchar_t* text, std::u16string& out);

}  // namespace pv
