#include "chartlib/draw/image/JpegCodec.h"

#include "chartlib/draw/image/ImageLimits.h"
#include "chartlib/engine/OStream.h"

// jpeglib.h needs FILE and size_t declared first.
#include <cstddef>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <memory>
#include <new>

namespace pv {

namespace {

constexpr int kDestinationBufferSize = 8192;

// The library's error manager with error_exit replaced by a long jump back
// into the adapter.
struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    bool endOfFile = false;
};

[[noreturn]] void jpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

// Warnings are silent; a premature end of data is remembered, as a
// truncated file is not an image.
void jpegEmitMessage(j_common_ptr cinfo, int level) {
    auto* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    if (level < 0 && err->pub.msg_code == JWRN_JPEG_EOF)
        err->endOfFile = true;
}

void jpegOutputMessage(j_common_ptr) {}

void installErrorManager(JpegErrorManager& err) {
    jpeg_std_error(&err.pub);
    err.pub.error_exit = jpegErrorExit;
    err.pub.emit_message = jpegEmitMessage;
    err.pub.output_message = jpegOutputMessage;
}

// Destination manager that flushes its 8192-byte buffer into a stream.
struct JpegStreamDestination {
    jpeg_destination_mgr pub;
    ::qtz::ostream* stream;
    JOCTET buffer[kDestinationBufferSize];
};

void initDestination(j_compress_ptr cinfo) {
    auto* dest = reinterpret_cast<JpegStreamDestination*>(cinfo->dest);
    dest->pub.next_output_byte = dest->buffer;
    dest->pub.free_in_buffer = kDestinationBufferSize;
}

boolean emptyOutputBuffer(j_compress_ptr cinfo) {
    auto* dest = reinterpret_cast<JpegStreamDestination*>(cinfo->dest);
    dest->stream->write(dest->buffer, kDestinationBufferSize);
    if (dest->stream->fail())
        ERREXIT(cinfo, JERR_FILE_WRITE);
    dest->pub.next_output_byte = dest->buffer;
    dest->pub.free_in_buffer = kDestinationBufferSize;
    return TRUE;
}

void termDestination(j_compress_ptr cinfo) {
    auto* dest = reinterpret_cast<JpegStreamDestination*>(cinfo->dest);
    dest->stream->write(dest->buffer, int(kDestinationBufferSize - dest->pub.free_in_buffer));
}

void installDestination(j_compress_ptr cinfo, ::qtz::ostream& stream) {
    auto* dest = static_cast<JpegStreamDestination*>(
        (*cinfo->mem->alloc_small)(j_common_ptr(cinfo), JPOOL_PERMANENT, sizeof(JpegStreamDestination)));
    dest->stream = &stream;
    dest->pub.init_destination = initDestination;
    dest->pub.empty_output_buffer = emptyOutputBuffer;
    dest->pub.term_destination = termDestination;
    cinfo->dest = &dest->pub;
}

}  // namespace

bool encodeJpeg(::qtz::ostream& stream, const PixelRows& pixels, int quality, bool progressive) {
    jpeg_compress_struct cinfo;
    JpegErrorManager err;
    installErrorManager(err);
    cinfo.err = &err.pub;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    installDestination(&cinfo, stream);
    cinfo.image_width = JDIMENSION(pixels.width);
    cinfo.image_height = JDIMENSION(pixels.height);
#ifdef JCS_EXTENSIONS
    // The cells in memory are blue, green, red, transparency: the library
    // reads them as they are, the fourth byte ignored.
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_BGRX;
#else
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
#endif
    jpeg_set_defaults(&cinfo);
    if (quality >= 0)
        jpeg_set_quality(&cinfo, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
#ifndef JCS_EXTENSIONS
    JSAMPARRAY line = (*cinfo.mem->alloc_sarray)(j_common_ptr(&cinfo), JPOOL_IMAGE,
                                                 JDIMENSION(3 * pixels.width), 1);
#endif
    while (cinfo.next_scanline < cinfo.image_height) {
        const uint32_t* source = pixels.row(int(cinfo.next_scanline));
#ifdef JCS_EXTENSIONS
        JSAMPROW row = const_cast<JSAMPLE*>(reinterpret_cast<const JSAMPLE*>(source));
        jpeg_write_scanlines(&cinfo, &row, 1);
#else
        JSAMPLE* rgb = line[0];
        for (int x = 0; x < pixels.width; ++x) {
            uint32_t c = source[x];
            rgb[3 * x] = JSAMPLE((c >> 16) & 0xFF);
            rgb[3 * x + 1] = JSAMPLE((c >> 8) & 0xFF);
            rgb[3 * x + 2] = JSAMPLE(c & 0xFF);
        }
        jpeg_write_scanlines(&cinfo, line, 1);
#endif
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return !stream.fail();
}

namespace {

// A progressive file may hold any number of scans, each a full pass over the
// image: more than any encoder writes means a file built to keep us busy.
constexpr int kMaxProgressiveScans = 500;

// At least one bit of data for every block of the component with the fewest
// blocks, and such a block covers at most 32 x 32 pixels (sampling factors
// of at most 4): 8192 pixels a byte. A file claiming more pixels than that
// is mostly made up and would be decoded from nothing.
constexpr int64_t kMaxJpegPixelsPerByte = 8 * 32 * 32;

// Reads the whole image into cells, which the caller sized to width x height
// once the header was accepted.
struct JpegDecoder {
    jpeg_decompress_struct cinfo;
    JpegErrorManager err;
    jpeg_progress_mgr progress;
};

void limitScans(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<jpeg_decompress_struct*>(cinfo);
    if (d->progressive_mode && d->input_scan_number > kMaxProgressiveScans)
        ERREXIT(cinfo, JERR_NOT_COMPILED);  // any error: the load is refused
}

// Ink colours: print tools store them inverted (an Adobe marker says so).
uint32_t rgbOfInk(const JSAMPLE* cmyk, bool inverted) {
    unsigned c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
    if (!inverted) {
        c = 255 - c;
        m = 255 - m;
        y = 255 - y;
        k = 255 - k;
    }
    auto share = [k](unsigned v) { return uint32_t((v * k + 127) / 255); };
    return share(c) << 16 | share(m) << 8 | share(y);
}

bool readJpeg(JpegDecoder& d, std::FILE* file, std::vector<uint32_t>& cells, int& width,
              int& height, bool& progressive) {
    if (setjmp(d.err.jump))
        return false;
    const int64_t fileBytes = remainingBytes(file);
    jpeg_stdio_src(&d.cinfo, file);
    d.progress.progress_monitor = limitScans;
    d.cinfo.progress = &d.progress;
    jpeg_read_header(&d.cinfo, TRUE);
    const int64_t declared = int64_t(d.cinfo.image_width) * d.cinfo.image_height;
    if (!isLoadableSize(d.cinfo.image_width, d.cinfo.image_height) ||
        (fileBytes >= 0 && declared > fileBytes * kMaxJpegPixelsPerByte))
        return false;
    // CMYK and YCCK files come out as ink values; the rest as RGB.
    const bool ink = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
    d.cinfo.out_color_space = ink ? JCS_CMYK : JCS_RGB;
    const int components = ink ? 4 : 3;
    const bool inverted = d.cinfo.saw_Adobe_marker != 0;
    jpeg_start_decompress(&d.cinfo);
    if (d.cinfo.output_components != components ||
        !isLoadableSize(d.cinfo.output_width, d.cinfo.output_height))
        return false;
    width = int(d.cinfo.output_width);
    height = int(d.cinfo.output_height);
    // A sequential file may have several scans (one a component); only a
    // progressive one counts as interlaced.
    progressive = d.cinfo.progressive_mode != 0;
    try {
        cells.resize(size_t(width) * size_t(height));
    } catch (const std::bad_alloc&) {
        return false;
    }
    JSAMPARRAY line = (*d.cinfo.mem->alloc_sarray)(j_common_ptr(&d.cinfo), JPOOL_IMAGE,
                                                   JDIMENSION(components * width), 1);
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        uint32_t* target = cells.data() + size_t(d.cinfo.output_scanline) * size_t(width);
        if (jpeg_read_scanlines(&d.cinfo, line, 1) != 1)
            return false;
        const JSAMPLE* sample = line[0];
        if (ink)
            for (int x = 0; x < width; ++x)
                target[x] = rgbOfInk(sample + 4 * x, inverted);
        else
            for (int x = 0; x < width; ++x)
                target[x] = uint32_t(sample[3 * x]) << 16 | uint32_t(sample[3 * x + 1]) << 8 |
                            sample[3 * x + 2];
        if (d.err.endOfFile)
            return false;
    }
    jpeg_finish_decompress(&d.cinfo);
    return !d.err.endOfFile;
}

}  // namespace

bool decodeJpeg(std::FILE* file, int& width, int& height, bool& progressive,
                std::vector<uint32_t>& pixels) {
    try {
        auto d = std::make_unique<JpegDecoder>();
        installErrorManager(d->err);
        d->cinfo.err = &d->err.pub;
        if (setjmp(d->err.jump)) {
            jpeg_destroy_decompress(&d->cinfo);
            return false;
        }
        jpeg_create_decompress(&d->cinfo);
        std::vector<uint32_t> cells;
        int w = 0, h = 0;
        bool multiScan = false;
        bool ok = readJpeg(*d, file, cells, w, h, multiScan);
        jpeg_destroy_decompress(&d->cinfo);
        if (!ok)
            return false;
        pixels.swap(cells);
        width = w;
        height = h;
        progressive = multiScan;
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace pv
