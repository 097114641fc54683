#pragma once
// FontDriver: the one place where the engine touches font files. Turns font
// specifications into sized faces, and answers whether a font can be opened.

#include "chartlib/text/FontFace.h"

namespace pv {

class FontDriver {
public:
    virtual ~FontDriver() = default;
    // A face with one reference taken for the caller (give it back with
    // release); falls back to "arial.ttf", null only when that fails too.
    // Sizes in points; the angle is not used.
    virtual FontFace* getSizedFontFace(const char* spec, int faceIndex, double height,
                                       double width, double angle) = 0;
    // Appends one message per attempted path at cursor (the text ends before
    // end and always ends in a NUL); true when the font opened.
    virtual bool isFontAvailable(char* cursor, char* end, const char* spec, int faceIndex,
                                 double height, double width, double angle) = 0;
};

}  // namespace pv
