#pragma once
// TTFImage: a picture inside a text, made by an "img" tag: an image file
// (through the surface's image cache unless the name starts with "*"), an
// image registered on the surface ("@@n"), or an empty area of the set size
// when neither can be had.

#include "chartlib/text/MarkupBlockState.h"
#include "chartlib/text/TTFText.h"

namespace pv {

class TTFImage : public TTFText {
public:
    TTFImage(DrawArea* surface, const BlockSettings& settings);
    ~TTFImage() override;

    void destroy() override { delete this; }
    int getWidth() override;
    int getHeight() override;
    int getLineWidth() override { return getWidth(); }
    int getLineHeight() override { return getHeight(); }
    int getLineDistance() override { return getHeight(); }
    int getAscent() override { return getHeight(); }
    int getDescent() override { return 0; }
    bool truncate(int, int, int) override { return false; }
    TTFText* getOverflow() override { return nullptr; }
    void draw(int x, int y, uint32_t color, int alignment) override;
    void drawOn(DrawArea* surface, int x, int y, uint32_t color, int alignment) override;

private:
    DrawArea* surface_;
    DrawArea* image_ = nullptr;
    bool owned_ = false;
    int emptyWidth_ = 1, emptyHeight_ = 1;
};

}  // namespace pv
