// Image loading into the surface. Every loader decodes completely into a
// buffer first: a failed load leaves the surface as it was.
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/image/FileExtension.h"
#include "chartlib/draw/image/GifReader.h"
#include "chartlib/draw/image/JpegCodec.h"
#include "chartlib/draw/image/PngCodec.h"
#include "chartlib/draw/image/WbmpCodec.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <utility>

namespace pv {

namespace {

int getFromFile(void* context) {
    int c = std::fgetc(static_cast<std::FILE*>(context));
    return c == EOF ? -1 : c;
}

// Closes the file on every path out of a loader.
struct FileCloser {
    std::FILE* file;
    ~FileCloser() {
        if (file)
            std::fclose(file);
    }
};

}  // namespace

// The decoded buffer becomes the pixel store as it is: no second buffer of
// the image's size is needed, so nothing can fail once decoding succeeded.
void DrawAreaImpl::replaceImage(int w, int h, std::vector<uint32_t>&& pixels) {
    cells_.swap(pixels);
    width_ = w;
    height_ = h;
    storeWholeCanvas();
    clipLeft_ = 0;
    clipTop_ = 0;
    clipRight_ = w - 1;
    clipBottom_ = h - 1;
}

template <typename Decode>
bool DrawAreaImpl::loadDecoded(const char* path, Decode decode) {
    if (svg_) embedLoadedImage(path);
    FileCloser f{openFile(path, "rb")};
    if (!f.file)
        return false;
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    if (!decode(f.file, w, h, pixels))
        return false;
    replaceImage(w, h, std::move(pixels));
    return true;
}

bool DrawAreaImpl::loadGIF(const char* path) {
    return loadDecoded(path, [](std::FILE* file, int& w, int& h, std::vector<uint32_t>& pixels) {
        return decodeGifFile(file, 1, w, h, pixels);
    });
}

bool DrawAreaImpl::loadPNG(const char* path) {
    return loadDecoded(path, [](std::FILE* file, int& w, int& h, std::vector<uint32_t>& pixels) {
        return decodePng(file, w, h, pixels);
    });
}

bool DrawAreaImpl::loadJPG(const char* path) {
    bool progressive = false;
    if (!loadDecoded(path, [&](std::FILE* file, int& w, int& h, std::vector<uint32_t>& pixels) {
            return decodeJpeg(file, w, h, progressive, pixels);
        }))
        return false;
    interlace_ = progressive;
    return true;
}

bool DrawAreaImpl::decodeWbmp(std::FILE* file) {
    std::unique_ptr<WbmpImage> image;
    if (decodeWbmpStream(getFromFile, file, image) != 0)
        return false;
    try {
        std::vector<uint32_t> pixels(image->pixels.size());
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = image->pixels[i] ? 0x00FFFFFFu : 0x00000000u;
        replaceImage(image->width, image->height, std::move(pixels));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool DrawAreaImpl::loadWMP(const char* path) {
    FileCloser f{openFile(path, "rb")};
    return f.file && decodeWbmp(f.file);
}

bool DrawAreaImpl::load(const char* path) {
    if (!path)
        return false;
    if (hasExtension(path, ".gif"))
        return loadGIF(path);
    if (hasExtension(path, ".jpg") || hasExtension(path, ".jpeg"))
        return loadJPG(path);
    if (hasExtension(path, ".png"))
        return loadPNG(path);
    if (hasExtension(path, ".wbmp") || hasExtension(path, ".wmp"))
        return loadWMP(path);
    return loadGIF(path);
}

}  // namespace pv
