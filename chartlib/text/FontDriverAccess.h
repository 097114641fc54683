#pragma once
// The process-wide font driver: made on first use from the engine's font
// folder and search path as they are then, reached only under the font lock.

#include <cstddef>

#include "chartlib/text/FontDriver.h"

namespace pv {

// The driver (made now if there is none). The caller holds the font lock.
FontDriver& fontDriver();

// The face for a resolved font specification, with a reference for the
// caller; a ";" list gives a MultiFontFace. Null when nothing can be had.
FontFace* getFontFace(const char* spec, int faceIndex, double height, double width, double angle);

// Holds the font lock for a scope. Inside another FontLockHold on the same
// thread it does nothing: the thread has the lock already, so a label takes
// it once however many steps of its building and drawing ask for it.
class FontLockHold {
public:
    FontLockHold();
    ~FontLockHold();
    FontLockHold(const FontLockHold&) = delete;
    FontLockHold& operator=(const FontLockHold&) = delete;
};

// Writes the search messages into buffer (length bytes, NUL at the last
// byte) and tells whether the font opens.
bool testFont(const char* spec, int faceIndex, double height, double width, double angle,
              char* buffer, size_t length);

// Puts another driver in place of the process's for its lifetime (tests:
// fixed-advance fake faces); the previous one comes back afterwards.
class ScopedFontDriver {
public:
    explicit ScopedFontDriver(FontDriver* driver);
    ~ScopedFontDriver();
    ScopedFontDriver(const ScopedFontDriver&) = delete;
    ScopedFontDriver& operator=(const ScopedFontDriver&) = delete;

private:
    FontDriver* previous_;
};

}  // namespace pv
