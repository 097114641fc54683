#pragma once
// MultiFontFace: the face of a ";"-separated font list. Each character comes
// from the first font of the list that has it; fonts are loaded only when
// the ones before them lack a character. An empty entry means the default
// font. Deletes itself when its last reference goes.

#include <string>
#include <vector>

#include "chartlib/text/FontDriver.h"

namespace pv {

class MultiFontFace : public FontFace {
public:
    // Null when no font of the list loads; else one reference taken.
    static MultiFontFace* create(FontDriver& driver, const char* list, int faceIndex,
                                 double height, double width, double angle);
    ~MultiFontFace() override;

    FontGlyph* getGlyph(uint16_t code, int aaMode) override;
    void addRef() override { ++refCount_; }
    void release() override;
    bool isItalic() override { return faces_.front()->isItalic(); }
    bool isBold() override { return faces_.front()->isBold(); }
    int getPixelSize() override { return faces_.front()->getPixelSize(); }
    const char* getFamilyName() override { return faces_.front()->getFamilyName(); }

    size_t loadedFaceCount() const { return faces_.size(); }

private:
    MultiFontFace(FontDriver& driver, const char* list, int faceIndex, double height, double width,
                  double angle);
    // Loads the next font of the list; false when the list is used up.
    bool loadNext();

    FontDriver& driver_;
    std::string rest_;
    bool restLeft_ = true;
    int faceIndex_;
    double height_, width_, angle_;
    std::vector<FontFace*> faces_;
    int refCount_ = 0;
};

}  // namespace pv
