/*
 * Serves glyphs from several fonts as if they were one face, opening a further font only when a
 * lookup runs past those already open. create loads entries until one font opens, so faces_ is
 * never empty in a face it returns, which the header's front() calls rely on. getGlyph then
 * extends faces_ through loadNext, and the destructor releases what was loaded.
 */
#include "chartlib/text/MultiFontFace.h"

#include "chartlib/text/FontSpec.h"
#include "chartlib/text/LibTTFFontDriver.h"

namespace pv {

MultiFontFace* MultiFontFace::create(FontDriver& driver, const char* list, int faceIndex,
                                     double height, double width, double angle) {
    auto* face = new MultiFontFace(driver, list, faceIndex, height, width, angle);
    while (face->faces_.empty() && face->loadNext()) {
    }
    if (face->faces_.empty()) {
        delete face;
        return nullptr;
    }
    // Line metrics stay those of the first font that loaded, even when later fonts supply glyphs.
    FontFace* first = face->faces_.front();
    face->ascent = first->ascent;
    face->descent = first->descent;
    face->lineHeight = first->lineHeight;
    face->addRef();
    return face;
}

MultiFontFace::MultiFontFace(FontDriver& driver, const char* list, int faceIndex, double height,
                             double width, double angle)
    : driver_(driver), rest_(list ? list : ""), faceIndex_(faceIndex), height_(height),
      width_(width), angle_(angle) {}

MultiFontFace::~MultiFontFace() {
    for (FontFace* face : faces_) face->release();
}

void MultiFontFace::release() {
    if (--refCount_ <= 0) delete this;
}

bool MultiFontFace::loadNext() {
    if (!restLeft_) return false;
    size_t cut = rest_.find(';');
    std::string spec = rest_.substr(0, cut);
    if (cut == std::string::npos)
        restLeft_ = false;
    else
        rest_.erase(0, cut + 1);
    const char* name = skipBlanks(spec.c_str());
    if (!*name) name = kDefaultFontFile;
    if (FontFace* face = driver_.getSizedFontFace(name, faceIndex_, height_, width_, angle_))
        faces_.push_back(face);
    // True means an entry was used up, not that its font loaded; hence the loops in create and
    // getGlyph.
    return true;
}

FontGlyph* MultiFontFace::getGlyph(uint16_t code, int aaMode) {
    for (size_t i = 0;; ++i) {
        while (i == faces_.size())
            if (!loadNext()) return nullptr;
        if (FontGlyph* glyph = faces_[i]->getGlyph(code, aaMode)) return glyph;
    }
}

}  // namespace pv
