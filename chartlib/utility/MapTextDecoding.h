#pragma once
// Decoding of the texts inside image-map attributes: numeric character
// references, percent escapes in link queries, and the UTF-8 form they
// become.

#include <cstdint>
#include <string>

namespace pv {

// UTF-8 bytes of a code point, with the five- and six-byte forms up to
// 0x7FFFFFFF; a value from 0x80000000 on becomes U+FFFD.
void appendUtf8(std::string& out, uint32_t codePoint);

// "&#NNN;" as the UTF-8 form of code point NNN (decimal digits, wrapping in 32 bits).
std::string decodeCharRefs(const std::string& text);

// "%XX" as the UTF-8 form of the Latin-1 character XX; "+" stays.
std::string decodePercent(const std::string& text);

}  // namespace pv
