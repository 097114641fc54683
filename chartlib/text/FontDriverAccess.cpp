/*
 * Picks the font driver for the process and guards its use with the font lock. fontDriver()
 * prefers the replacement set by a ScopedFontDriver; otherwise it makes a LibTTFFontDriver once
 * and keeps it in the engine's holder. getFontFace() and testFont() take the lock before they ask
 * for the driver.
 */
#include "chartlib/text/FontDriverAccess.h"

#include <cstring>

#include "chartlib/engine/Engine.h"
#include "chartlib/text/LibTTFFontDriver.h"
#include "chartlib/text/MultiFontFace.h"

namespace pv {

namespace {

FontDriver* replacement = nullptr;
// FontLockHold scopes open on this thread.
thread_local int fontHolds = 0;

// The cast must name the type that fontDriver() created, since deleting through a void pointer is
// undefined.
void deleteDriver(void* driver) { delete static_cast<LibTTFFontDriver*>(driver); }

}  // namespace

FontDriver& fontDriver() {
    if (replacement) return *replacement;
    FontDriverHolder& holder = fontDriverHolder();
    if (!holder.driver) {
        holder.driver = new LibTTFFontDriver(libraryFontFolder(), fontSearchPath());
        holder.destroy = deleteDriver;
    }
    return *static_cast<LibTTFFontDriver*>(holder.driver);
}

FontLockHold::FontLockHold() {
    // Only the outermost scope enters the lock; a nested one takes the count from 1 to 2 and back
    // while the lock stays held.
    if (fontHolds == 0) fontLock().enter();
    ++fontHolds;
}

FontLockHold::~FontLockHold() {
    if (--fontHolds == 0) fontLock().leave();
}

FontFace* getFontFace(const char* spec, int faceIndex, double height, double width, double angle) {
    FontLockHold hold;
    if (spec && std::strchr(spec, ';'))
        return MultiFontFace::create(fontDriver(), spec, faceIndex, height, width, angle);
    return fontDriver().getSizedFontFace(spec, faceIndex, height, width, angle);
}

bool testFont(const char* spec, int faceIndex, double height, double width, double angle,
              char* buffer, size_t length) {
    if (!buffer || length == 0) return false;
    LockGuard hold(&fontLock());
    buffer[0] = '\0';
    bool found = fontDriver().isFontAvailable(buffer, buffer + length, spec, faceIndex, height, width, angle);
    buffer[length - 1] = '\0';
    return found;
}

ScopedFontDriver::ScopedFontDriver(FontDriver* driver) : previous_(replacement) {
    LockGuard hold(&fontLock());
    replacement = driver;
}

// The driver is not owned, so it is not deleted. Nested scopes must end in reverse order, as each
// puts back the pointer it found.
ScopedFontDriver::~ScopedFontDriver() {
    LockGuard hold(&fontLock());
    replacement = previous_;
}

}  // namespace pv
