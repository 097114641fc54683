#pragma once
// Number texts of SVG output. Exponents are written with a sign and at least
// three digits ("1e+006"), the form stored documents and their readers know.
// Values that are not finite are written as "0": "nan" or "inf" would make
// the document unreadable.

#include <string>

namespace pv {

// Room for any text these functions write, terminating zero included.
inline constexpr int kSvgNumberBufferSize = 512;

// A whole number's decimal text, appended.
inline void appendInt(std::string& out, long long n) { out.append(std::to_string(n)); }

// The C library's g conversion at precision digits (1-20), exponent padded.
// Returns the text's length.
int formatSvgGeneral(char* buffer, double x, int precision);

// A coordinate: rounded half up to three decimals, then six significant
// digits ("12.346" for 12.34567). Returns the text's length.
int formatSvgCoordinate(char* buffer, double x);

}  // namespace pv
