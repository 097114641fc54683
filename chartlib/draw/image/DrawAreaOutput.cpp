// Image output of the surface: the encoders and the three shapes every
// format comes in (to a file, to memory with out-parameters, to a block).
#include "chartlib/draw/image/BmpWriter.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/engine/Engine.h"
#include "chartlib/draw/image/FileExtension.h"
#include "chartlib/draw/image/GifWriter.h"
#include "chartlib/draw/image/JpegCodec.h"
#include "chartlib/engine/OFStream.h"
#include "chartlib/draw/image/OutputPalette.h"
#include "chartlib/draw/image/PngCodec.h"
#include "chartlib/draw/image/WbmpCodec.h"

#include <cstdio>
#include <new>

namespace pv {

namespace {

// out() has no quality argument, so a .jpg or .jpeg path handled there is encoded with this value;
// outJPG and outJPGMem take theirs from the caller.
constexpr int kDefaultJpegQuality = 80;

// Adapts a stream to the byte callback of encodeWbmpStream. The context must be an ::qtz::ostream
// pointer exactly, as encodeWbmp passes it: the cast back from void* cannot adjust a pointer to
// another type.
void putToStream(int byte, void* context) {
    static_cast<::qtz::ostream*>(context)->put(byte);
}

}  // namespace

bool DrawAreaImpl::encodeGif(::qtz::ostream& stream) {
    try {
        IndexedImage indexed;
        // The true forces a palette whatever paletteMode_ says, because GIF pixels can only be
        // palette indexes.
        buildOutputPalette(pixelRows(), paletteSettings(), true, indexed);
        writeGif(stream, indexed.indexes.data(), width_, height_, indexed.palette,
                 indexed.colorCount, interlace_, 0, indexed.transparentIndex);
        return !stream.fail();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool DrawAreaImpl::encodePng(::qtz::ostream& stream) {
    // The pv:: is needed: inside the class the member of the same name hides the free function.
    return pv::encodePng(stream, pixelRows(), paletteSettings(), interlace_);
}

bool DrawAreaImpl::encodeJpeg(::qtz::ostream& stream, int quality) {
    return pv::encodeJpeg(stream, pixelRows(), quality, interlace_);
}

bool DrawAreaImpl::encodeBmp(::qtz::ostream& stream) {
    try {
        IndexedImage indexed;
        // kNoPalette skips the reduction and gives 24 bits, and kForcePalette demands a palette.
        // In the remaining modes a result of 0 or less from buildOutputPalette means 24 bits.
        bool eightBit = paletteMode_ != kNoPalette &&
                        buildOutputPalette(pixelRows(), paletteSettings(),
                                           paletteMode_ == kForcePalette, indexed) > 0;
        return writeBmp(stream, pixelRows(), eightBit ? &indexed : nullptr) && !stream.fail();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool DrawAreaImpl::encodeWbmp(::qtz::ostream& stream) {
    std::unique_ptr<WbmpImage> image = wbmpFromPixels(pixelRows(), ditherMethod_);
    if (!image)
        return false;
    // The encoder's outcome is read from the stream state afterwards, since the byte callback has
    // no way to report a failed put.
    encodeWbmpStream(*image, putToStream, &stream);
    return !stream.fail();
}

template <typename Encode>
bool DrawAreaImpl::outputToFile(const char* path, Encode encode) {
    // A null path takes the same false return as a file that cannot be opened.
    std::FILE* file = path ? std::fopen(path, "wb") : nullptr;
    if (!file)
        return false;
    ::qtz::ofstream stream(file);
    bool ok = encode(stream);
    // close() stands first so that it runs even when encoding failed, and so that an error that
    // only shows on closing still turns the result into false.
    return stream.close() && ok;
}

template <typename Encode>
MemBlock DrawAreaImpl::outputToMemory(Encode encode) {
    // All memory outputs share this one stream. The returned block points into it, so a caller
    // must be done with the bytes before asking this surface for another output to memory.
    outputStream_.reset();
    if (!encode(outputStream_) || outputStream_.fail())
        return {};
    return {outputStream_.size(), outputStream_.data()};
}

namespace {

// The encoder member as a callable of one stream.
template <bool (DrawAreaImpl::*encoder)(::qtz::ostream&)>
auto member(DrawAreaImpl* surface) {
    // The encoder is a template argument, so only the surface pointer is captured; the callable
    // must not outlive the surface.
    return [surface](::qtz::ostream& stream) { return (surface->*encoder)(stream); };
}

}  // namespace

namespace {

bool fromBlock(const MemBlock& block, const unsigned char*& data, int& length) {
    // The out-parameters are overwritten on failure too, so callers must go by the return value
    // and not expect their old values to survive.
    data = block.data;
    length = block.length;
    return block.data != nullptr;
}

}  // namespace

MemBlock DrawAreaImpl::outGIFMem() { return outputToMemory(member<&DrawAreaImpl::encodeGif>(this)); }
MemBlock DrawAreaImpl::outPNGMem() { return outputToMemory(member<&DrawAreaImpl::encodePng>(this)); }
MemBlock DrawAreaImpl::outWMPMem() { return outputToMemory(member<&DrawAreaImpl::encodeWbmp>(this)); }
MemBlock DrawAreaImpl::outBMPMem() { return outputToMemory(member<&DrawAreaImpl::encodeBmp>(this)); }

MemBlock DrawAreaImpl::outJPGMem(int quality) {
    // member() only fits encoders that take nothing but a stream, so the quality travels in a
    // capture.
    return outputToMemory([this, quality](::qtz::ostream& stream) { return encodeJpeg(stream, quality); });
}

bool DrawAreaImpl::outGIF2(const unsigned char*& data, int& length) { return fromBlock(outGIFMem(), data, length); }
bool DrawAreaImpl::outPNG2(const unsigned char*& data, int& length) { return fromBlock(outPNGMem(), data, length); }
bool DrawAreaImpl::outWMP2(const unsigned char*& data, int& length) { return fromBlock(outWMPMem(), data, length); }
bool DrawAreaImpl::outBMP2(const unsigned char*& data, int& length) { return fromBlock(outBMPMem(), data, length); }

bool DrawAreaImpl::outJPG2(const unsigned char*& data, int& length, int quality) {
    return fromBlock(outJPGMem(quality), data, length);
}

bool DrawAreaImpl::outGIF(const char* path) { return outputToFile(path, member<&DrawAreaImpl::encodeGif>(this)); }
bool DrawAreaImpl::outPNG(const char* path) { return outputToFile(path, member<&DrawAreaImpl::encodePng>(this)); }
bool DrawAreaImpl::outWMP(const char* path) { return outputToFile(path, member<&DrawAreaImpl::encodeWbmp>(this)); }
bool DrawAreaImpl::outBMP(const char* path) { return outputToFile(path, member<&DrawAreaImpl::encodeBmp>(this)); }

bool DrawAreaImpl::outJPG(const char* path, int quality) {
    return outputToFile(path, [this, quality](::qtz::ostream& stream) { return encodeJpeg(stream, quality); });
}

bool DrawAreaImpl::cacheOutput(const char* name) {
    // Nothing is encoded here: the bytes are those left by an earlier output to memory, and
    // without them there is nothing to cache.
    if (outputStream_.size() <= 0)
        return false;
    auto* data = const_cast<unsigned char*>(outputStream_.data());
    // If the insertion is refused, the stream keeps its buffer. Releasing must wait for success,
    // or the buffer would be left without an owner.
    if (!outputCache().insert(name, outputStream_.size(), data))
        return false;
    // The cache owns the buffer now; the next output to memory allocates anew.
    outputStream_.release();
    return true;
}

bool DrawAreaImpl::out(const char* path) {
    if (!path)
        return false;
    if (hasExtension(path, ".gif"))
        return outGIF(path);
    if (hasExtension(path, ".jpg") || hasExtension(path, ".jpeg"))
        return outJPG(path, kDefaultJpegQuality);
    if (hasExtension(path, ".png"))
        return outPNG(path);
    if (hasExtension(path, ".wbmp") || hasExtension(path, ".wmp"))
        return outWMP(path);
    if (hasExtension(path, ".bmp"))
        return outBMP(path);
    if (hasExtension(path, ".svg"))
        return outSVG(path, nullptr);
    // Same writer as .svg; the option string is what makes encodeSvg gzip the document.
    if (hasExtension(path, ".svgz"))
        return outSVG(path, "compress");
    // An unknown or absent extension gives PNG data under the path exactly as passed.
    return outPNG(path);
}

}  // namespace pv
