#include "chartlib/layers/DataSymbol.h"

#include "chartlib/draw/image/ResampleFilter.h"
#include "chartlib/draw/raster/ShapeOutline.h"
#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/draw/surface/DrawArea.h"
#include "chartlib/layers/LayerCodes.h"
#include "chartlib/layers/SymbolStamp.h"

namespace pv {

namespace {

// Symbols larger than this are drawn in place at every point instead of
// from a pre-rendered image, so a huge size costs no huge image.
constexpr int kMaxImageSize = 1024;
// Alignment code of clone: the point given is the image's centre.
constexpr int kCentreAlignment = 5;
// The white of a glass highlight over an opaque fill (of 255).
constexpr int kHighlightTransparency = 64;

// Codes drawn around a centre pixel: their even sizes become odd.
bool needsCentrePixel(int type)
{
    return type == kCircleSymbol || type == kCrossSymbol || type == kGlassSphereShape ||
           type == kGlassSphere2Shape || type == kSolidSphereShape;
}

// Brightness profiles (position in 256ths of the radius, brightness in 1024ths).
constexpr int kBallProfile[] = {0, 1024, 208, 1024, 256, 640};
constexpr int kGlassShine[] = {0, 1024, 256, 512};
constexpr int kGlass2Profile[] = {0, 1024, 180, 1024, 200, 980, 220, 930, 240, 800, 256, 384};
constexpr int kGlass2Shade[] = {0, 384, 176, 1000, 256, 1280};
constexpr int kSolidShine[] = {0, 4096, 256, 512};

template <std::size_t N>
constexpr int countOf(const int (&)[N])
{
    return static_cast<int>(N);
}

}  // namespace

DataSymbol::~DataSymbol() { releaseImage(); }

void DataSymbol::releaseImage()
{
    if (image_) image_->destroy();
    image_ = nullptr;
}

void DataSymbol::reset()
{
    releaseImage();
    polygon_.clear();
    userImage_ = nullptr;
    fileName_.clear();
    type_ = kNoSymbol;
}

void DataSymbol::setShape(int type, int size, uint32_t fillColor, uint32_t edgeColor, int lineWidth)
{
    reset();
    type_ = type;
    size_ = size;
    fillColor_ = fillColor;
    edgeColor_ = edgeColor;
    lineWidth_ = lineWidth < 1 ? 0 : lineWidth;
}

void DataSymbol::setPolygon(int count, const int* points, int size, uint32_t fillColor, uint32_t edgeColor)
{
    reset();
    type_ = kPlotvn_CustomSymbol;
    size_ = size;
    fillColor_ = fillColor;
    edgeColor_ = edgeColor;
    lineWidth_ = 1;
    if (points && count > 0) polygon_.assign(points, points + count);
}

void DataSymbol::setImageFile(const char* fileName)
{
    reset();
    fileName_ = fileName ? fileName : "";
}

void DataSymbol::setDrawArea(DrawArea* surface)
{
    reset();
    userImage_ = surface;
}

void DataSymbol::prepareImage(DrawArea* drawArea)
{
    releaseImage();
    if (userImage_ || !drawArea) return;
    if (type_ == kNoSymbol) {
        if (fileName_.empty()) return;
        image_ = drawArea->createSubArea(1, 1);
        // An unreadable file leaves the empty 1 x 1 image: nothing shows.
        if (image_) image_->load(fileName_.c_str());
        return;
    }
    if (needsCentrePixel(type_) && size_ % 2 == 0) size_ += 1;
    if (size_ < 1 || size_ > kMaxImageSize) return;
    image_ = drawArea->createSubArea(size_, size_);
}

void DataSymbol::resolveColors(DrawArea* drawArea, uint32_t dataColor, uint32_t edgeColor)
{
    if (!drawArea) return;
    if (fillColor_ == kAutoColor) fillColor_ = drawArea->getARGBColor(dataColor);
    if (edgeColor_ == kAutoColor) edgeColor_ = drawArea->getARGBColor(edgeColor);
    if (!userImage_ && type_ != kNoSymbol && image_) {
        image_->setSize(size_, size_, kTransparent);
        drawShape(image_, 0, 0, size_, size_);
        // Edges are kept as coverage until resolved; the copies need pixels.
        image_->resolvePixels();
    }
}

int DataSymbol::imageWidth() const
{
    if (DrawArea* image = getImage()) return image->getWidth();
    return type_ != kNoSymbol && size_ > kMaxImageSize ? size_ : 0;
}

int DataSymbol::imageHeight() const
{
    if (DrawArea* image = getImage()) return image->getHeight();
    return type_ != kNoSymbol && size_ > kMaxImageSize ? size_ : 0;
}

void DataSymbol::draw(DrawArea* drawArea, int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0 || !drawArea) return;
    if (userImage_) {
        userImage_->clone(drawArea, x, y, kCentreAlignment, width, height, kLinearFilter, 1);
        return;
    }
    if (type_ == kNoSymbol) {
        if (image_) image_->clone(drawArea, x, y, kCentreAlignment, width, height, kLinearFilter, 1);
        return;
    }
    // Gradients, patterns and zone colours depend on the position: only
    // plain colours may come from the pre-rendered image.
    const bool plain = !drawArea->isSpecialColor(fillColor_) &&
                       (edgeColor_ == kSameAsMainColor || !drawArea->isSpecialColor(edgeColor_));
    if (image_ && width == size_ && height == size_ && plain) {
        if (!SymbolStamp(image_).put(drawArea, x, y)) image_->clone(drawArea, x, y, kCentreAlignment, -1, -1, kLinearFilter, 1);
        return;
    }
    drawShape(drawArea, x - width / 2, y - height / 2, width, height);
}

void DataSymbol::drawShape(DrawArea* target, int a, int b, int c, int d)
{
    const int m = c / 2, h = d / 2;
    const int cx = a + m, cy = b + h;
    // The balls paint through palette entry 7; the caller's colour comes back.
    const uint32_t savedMain = target->getARGBColor(kSameAsMainColor);
    const int mainEntry = static_cast<int>(kSameAsMainColor & 0xFFFF);
    // The ball is painted in the colour itself as well: a sub-surface
    // resolves palette entries through its parent, not its own palette.
    auto setMain = [&](uint32_t colour) {
        target->setColorTable(&colour, 1, mainEntry);
        return colour;
    };

    // A ball: the fill shaded by a profile around the centre, then a second
    // light on top, filled and edged in the result.
    auto ballBase = [&](const int* profile, int count) {
        return target->radialLightingColor(profile, count, nullptr, 0, fillColor_, cx, cy, m, h);
    };
    auto paintBall = [&](uint32_t shade) {
        const uint32_t ball = setMain(shade);
        target->circle(cx, cy, m, h, ball, ball);
    };

    auto glassHighlight = [&]() {
        int u = b + 6 * h / 10;
        const int v = 5 * h / 10;
        if (u - v == b) u += 1;
        const uint32_t t = transparencyOf(fillColor_);
        const uint32_t whiteAlpha = isPaletteCode(fillColor_) || t == 0
                                        ? kHighlightTransparency
                                        : 255 - (255 - t) * 191 / 255;
        const uint32_t white = whiteAlpha << 24 | 0xFFFFFF;
        const uint32_t gradient = target->linearGradientColor(0, u - v, 0, u + v / 2, white, kTransparent);
        target->borderedRing(cx, u, 13 * m / 20, v, 0, 0, kTransparent, kTransparent, 0, gradient, false);
    };

    switch (type_) {
    case kCrossSymbol:
        target->line(cx, b, cx, b + 2 * h, fillColor_, lineWidth_);
        target->line(a, cy, a + 2 * m, cy, fillColor_, lineWidth_);
        break;
    case kCross2Symbol:
        target->line(a, b, a + c - 1, b + d - 1, fillColor_, lineWidth_);
        target->line(a, b + d - 1, a + c - 1, b, fillColor_, lineWidth_);
        break;
    case kGlassSphereShape:
        paintBall(target->radialLightingColor(kGlassShine, countOf(kGlassShine), nullptr, 0,
                                              ballBase(kBallProfile, countOf(kBallProfile)), cx, cy + h / 2,
                                              4 * m / 5, 3 * h / 4));
        glassHighlight();
        break;
    case kGlassSphere2Shape:
        paintBall(target->linearLightingColor(kGlass2Shade, countOf(kGlass2Shade), nullptr, 0,
                                              ballBase(kGlass2Profile, countOf(kGlass2Profile)), 0, b, 0, b + 2 * h));
        glassHighlight();
        break;
    case kSolidSphereShape:
        paintBall(target->radialLightingColor(kSolidShine, countOf(kSolidShine), nullptr, 0,
                                              ballBase(kBallProfile, countOf(kBallProfile)), cx, b + d / 4, m, h));
        break;
    default:
        if (polygon_.empty()) {
            const std::vector<int32_t> outline = shapeOutline(type_);
            polygon_.assign(outline.begin(), outline.end());
        }
        if (polygon_.size() > 5) {
            target->transformedPolygon(static_cast<int>(polygon_.size()), polygon_.data(), a + (c - 1) * 0.5,
                                       b + d - 1, 0, (c - 1) / 1000.0, (d - 1) / 1000.0, edgeColor_, fillColor_);
        } else {
            target->circle(cx, cy, m, h, edgeColor_, fillColor_);
        }
        break;
    }
    setMain(savedMain);
}

}  // namespace pv
