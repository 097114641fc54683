// SVG output of the surface: the twin's document when vector output is on,
// else the pixels embedded as a PNG picture; gzip'ed on request.
#include <cstring>
#include <vector>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/engine/Gzip.h"
#include "chartlib/engine/OFStream.h"
#include "chartlib/draw/surface/DrawSVG.h"

namespace pv {

namespace {

constexpr int kSvgzLevel = 6;

}  // namespace

bool DrawAreaImpl::encodeSvg(::qtz::ostream& stream, const char* options)
{
    if (options && std::strstr(options, "compress")) {
        ::qtz::ostrstream plain;
        if (!encodeSvg(plain, nullptr) || plain.fail()) return false;
        std::vector<unsigned char> packed(static_cast<std::size_t>(gzipBound(plain.size())));
        const int n = gzipCompress(packed.data(), static_cast<int>(packed.size()), plain.data(), plain.size(), kSvgzLevel);
        // A file asked for as compressed must be gzip data: no plain text
        // in its place.
        if (n < 1) return false;
        stream.write(packed.data(), n);
        return !stream.fail();
    }
    if (svg_) return svg_->writeSvgDocument(stream);
    const std::unique_ptr<DrawSVG, SvgDeleter> picture(createDrawSVG(*this));
    picture->setSize(width_, height_, kTransparent);
    resolvePixels();
    picture->drawPixels(width_ * height_, cells_.data(), width_, 0, 0);
    return picture->writeSvgDocument(stream);
}

MemBlock DrawAreaImpl::outSVG2(const char* options)
{
    outputStream_.reset();
    if (!encodeSvg(outputStream_, options) || outputStream_.fail()) return {};
    return {outputStream_.size(), outputStream_.data()};
}

MemBlock DrawAreaImpl::outSVGMem() { return outSVG2(nullptr); }

bool DrawAreaImpl::outSVG(const char* path, const char* options)
{
    std::FILE* file = path ? std::fopen(path, "wb") : nullptr;
    if (!file) return false;
    ::qtz::ofstream stream(file);
    const bool ok = encodeSvg(stream, options);
    return stream.close() && ok;
}

}  // namespace pv
