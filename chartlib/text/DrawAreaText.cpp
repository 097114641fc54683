// The surface's text operations: a chain of defaults ending in
// createTextBlocks, and the glyph painter laid-out text calls back.
#include <climits>
#include <cmath>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/text/GlyphItem.h"
#include "chartlib/text/MarkupFontState.h"
#include "chartlib/text/TextBlocks.h"

namespace pv {

namespace {

constexpr int kNoLineLimit = INT_MAX;
constexpr uint8_t kFullCoverage = 255;
// Coverage is cut to eight levels; below the first level nothing is drawn.
constexpr int kCoverageStep = 32;
constexpr int kMinCoverage = 31;

}  // namespace

TTFText* DrawAreaImpl::text3w(const wchar_t* text, const char* font, double size) {
    return text4w(text, font, 0, size, size, 0, false);
}

TTFText* DrawAreaImpl::text3(const char* text, const char* font, double size) {
    return text4(text, font, 0, size, size, 0, false);
}

TTFText* DrawAreaImpl::text4(const char* text, const char* font, int faceIndex, double height,
                             double width, double angle, bool vertical) {
    return truncatedText(text, font, faceIndex, height, width, angle, vertical, 0, kNoLineLimit);
}

TTFText* DrawAreaImpl::text4w(const wchar_t* text, const char* font, int faceIndex, double height,
                              double width, double angle, bool vertical) {
    return truncatedTextw(text, font, faceIndex, height, width, angle, vertical, 0, kNoLineLimit);
}

TTFText* DrawAreaImpl::truncatedText(const char* text, const char* font, int faceIndex, double height,
                                     double width, double angle, bool vertical, int maxWidth,
                                     int maxLines) {
    return createTextBlocks(this, text, font, faceIndex, height, width, angle, vertical, antiAliasText_,
                            maxWidth, maxLines);
}

TTFText* DrawAreaImpl::truncatedTextw(const wchar_t* text, const char* font, int faceIndex,
                                      double height, double width, double angle, bool vertical,
                                      int maxWidth, int maxLines) {
    return createTextBlocksW(this, text, font, faceIndex, height, width, angle, vertical, antiAliasText_,
                             maxWidth, maxLines);
}

void DrawAreaImpl::text(const char* text, const char* font, double size, int x, int y, uint32_t colour) {
    text2(text, font, 0, size, size, 0, false, x, y, colour, kTopLeft);
}

void DrawAreaImpl::textw(const wchar_t* text, const char* font, double size, int x, int y,
                         uint32_t colour) {
    text2w(text, font, 0, size, size, 0, false, x, y, colour, kTopLeft);
}

void DrawAreaImpl::text2(const char* text, const char* font, int faceIndex, double height, double width,
                         double angle, bool vertical, int x, int y, uint32_t colour, int alignment) {
    uint32_t argb = getARGBColor(colour);
    if (argb == kTransparent) return;
    TTFText* laidOut = text4(text, font, faceIndex, height, width, angle, vertical);
    laidOut->draw(x, y, argb, alignment);
    laidOut->destroy();
}

void DrawAreaImpl::text2w(const wchar_t* text, const char* font, int faceIndex, double height,
                          double width, double angle, bool vertical, int x, int y, uint32_t colour,
                          int alignment) {
    uint32_t argb = getARGBColor(colour);
    if (argb == kTransparent) return;
    TTFText* laidOut = text4w(text, font, faceIndex, height, width, angle, vertical);
    laidOut->draw(x, y, argb, alignment);
    laidOut->destroy();
}

void DrawAreaImpl::close(TTFText* text) {
    if (text) text->destroy();
}

void DrawAreaImpl::drawGlyphs(const GlyphItem items[], int first, int end, int x, int y, uint32_t colour) {
    if (!items) return;
    for (int i = first; i < end; ++i) {
        const GlyphItem& item = items[i];
        const FontGlyph* glyph = item.glyph;
        uint32_t c = item.color == kDrawColor ? colour : item.color;
        if (!glyph || c == kTransparent) continue;
        const long long left = static_cast<long long>(x) + glyph->left + roundPixel(item.xOffset + item.x);
        const long long top = static_cast<long long>(y) - roundPixel(item.yOffset + item.y) - glyph->top;
        for (int r = 0; r < glyph->rows; ++r) {
            const long long py = top + r;
            if (py < clipTop_ || py > clipBottom_) continue;
            const uint8_t* coverage = &glyph->coverage[static_cast<size_t>(r) * glyph->width];
            for (int k = 0; k < glyph->width; ++k) {
                const int cov = coverage[k];
                const long long px = left + k;
                if (cov < kMinCoverage || px < clipLeft_ || px > clipRight_) continue;
                if (cov == kFullCoverage) {
                    pixel(static_cast<int>(px), static_cast<int>(py), c);
                    continue;
                }
                uint32_t argb = resolveColorAt(c, static_cast<int>(px), static_cast<int>(py));
                uint32_t a = argb >> 24;
                uint32_t w = static_cast<uint32_t>((cov + 1) / kCoverageStep * kCoverageStep - 1);
                uint32_t t = (65025 - (255 - a) * w) / 255;
                if (t < 255) pixel(static_cast<int>(px), static_cast<int>(py), (argb & 0xFFFFFF) | (t << 24));
            }
        }
    }
}

}  // namespace pv
