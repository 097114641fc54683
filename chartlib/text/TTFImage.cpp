/*
 * Turns an image setting into a picture that sits in a text like a glyph run. The constructor
 * settles the picture once: a registered image, a cached one, or a file loaded into a new sub-area
 * and resized on request. Measuring and drawing then just use that picture, or the stored empty
 * size if there is none. Only an uncached load belongs to the object and is destroyed with it.
 */
#include "chartlib/text/TTFImage.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "chartlib/draw/surface/DrawArea.h"

namespace pv {

namespace {

constexpr size_t kMaxImageName = 511;
// Largest picture a text may resize a file to (cells); a larger request
// keeps the file's own size, so a stray "width=" cannot exhaust memory.
constexpr long long kMaxImageCells = 1LL << 24;
constexpr int kResizeFilter = 1;

bool sizeAllowed(int w, int h) {
    return static_cast<long long>(std::max(w, 1)) * std::max(h, 1) <= kMaxImageCells;
}


}  // namespace

TTFImage::TTFImage(DrawArea* surface, const BlockSettings& settings) : surface_(surface) {
    const std::string& value = settings.image;
    int width = settings.width, height = settings.height;
    if (value.compare(0, 2, "@@") == 0) {
        image_ = surface_->getRegisteredImage(std::atoi(value.c_str() + 2));
    } else if (!value.empty()) {
        std::string name = value.substr(0, kMaxImageName);
        // The leading backslash keeps a file name from being taken for a registered number: "\@@5"
        // loads the file "@@5".
        if (name.compare(0, 2, "\\@") == 0) name.erase(0, 1);
        bool useCache = true;
        if (!name.empty() && name[0] == '*') {
            name.erase(0, 1);
            useCache = false;
        }
        std::string key;
        if (useCache) {
            char size[32];
            std::snprintf(size, sizeof size, ":%d,%d", width, height);
            // The wanted size is part of the key, so one file used at two sizes gets two entries.
            key = value + size;
            image_ = surface_->findCachedImage(key.c_str());
        }
        if (!image_) {
            DrawArea* loaded = surface_->createSubArea(1, 1);
            if (loaded && loaded->load(name.c_str())) {
                int w = loaded->getWidth(), h = loaded->getHeight();
                int tw = width, th = height;
                // A negative side follows the file's proportions: height 50 with width -1 on a 200
                // x 100 file gives width 100. With both negative the file's own size stays.
                if (tw < 0 && th >= 0 && h > 0) tw = roundPixel(double(th) * w / h);
                if (th < 0 && tw >= 0 && w > 0) th = roundPixel(double(tw) * h / w);
                if ((tw >= 0 || th >= 0) && (tw != w || th != h) && sizeAllowed(tw, th))
                    loaded->resize(tw, th, kResizeFilter, 1.0);
                if (useCache) {
                    // owned_ stays false here, so the destructor leaves the cached picture for
                    // later texts.
                    surface_->cacheImage(key.c_str(), loaded);
                } else {
                    owned_ = true;
                }
                image_ = loaded;
            } else if (loaded) {
                loaded->destroy();
            }
        }
    }
    if (!image_) {
        // An empty area shows nothing: its size is all it needs.
        emptyWidth_ = std::max(width, 1);
        emptyHeight_ = std::max(height, 1);
    }
}

TTFImage::~TTFImage() {
    if (owned_ && image_) image_->destroy();
}

int TTFImage::getWidth() { return image_ ? image_->getWidth() : emptyWidth_; }
int TTFImage::getHeight() { return image_ ? image_->getHeight() : emptyHeight_; }

void TTFImage::draw(int x, int y, uint32_t color, int alignment) {
    drawOn(surface_, x, y, color, alignment);
}

void TTFImage::drawOn(DrawArea* surface, int x, int y, uint32_t, int alignment) {
    if (surface && image_) surface->merge(image_, x, y, alignment, 0);
}

}  // namespace pv
