#pragma once
// parseFontSpec: splits a font specification such as "arial.ttf|2 bold
// italic" into the file name, the synthetic style flags and the face index.

#include <cstdint>
#include <string>

namespace pv {

// Style flags of a sized face.
inline constexpr uint32_t kStyleType1 = 1;
inline constexpr uint32_t kStyleBold = 2;
inline constexpr uint32_t kStyleItalic = 4;

struct FontSpec {
    std::string name;
    uint32_t styleFlags = 0;
    int faceIndex = 0;
};

// spec has its leading blanks skipped by the caller; faceIndex is kept unless
// the font text carries "|n".
FontSpec parseFontSpec(const std::string& spec, int faceIndex);

// Leading spaces and tabs skipped; null counts as empty.
const char* skipBlanks(const char* text);

}  // namespace pv
