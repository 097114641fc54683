/*
 * Converts between pixel cells and PNG through libpng, writing to an engine stream and reading
 * from a C file. Encoding tries an indexed image where the settings allow it and otherwise writes
 * 8-bit true colour; decoding brings the file's format to four bytes a pixel. The top byte of a
 * cell counts transparency, the reverse of PNG alpha, so it is flipped whenever an alpha channel
 * is written or read. Library errors jump back to the setjmp of the function making the calls,
 * which returns false, and the public functions catch allocation failures.
 */
#include "chartlib/draw/image/PngCodec.h"

#include "chartlib/draw/image/ImageLimits.h"
#include "chartlib/engine/OStream.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>

namespace pv {

namespace {

void pngWriteToStream(png_structp png, png_bytep data, png_size_t length) {
    auto* stream = static_cast<::qtz::ostream*>(png_get_io_ptr(png));
    stream->write(data, int(length));
    // Stop at the first dropped byte instead of compressing the rest.
    if (stream->fail())
        png_error(png, "write failed");
}

// A failed flush raises nothing here; the encoders check stream.fail() once more after the last
// write.
void pngFlushStream(png_structp png) {
    static_cast<::qtz::ostream*>(png_get_io_ptr(png))->flush();
}

// Library errors and warnings are not the caller's business: an error
// jumps back into the adapter, which reports false.
[[noreturn]] void pngSilentError(png_structp png, png_const_charp) {
    // Control resumes at the latest setjmp on this structure, so the function that made it must
    // still be running whenever libpng can raise an error.
    png_longjmp(png, 1);
}
void pngIgnoreWarning(png_structp, png_const_charp) {}

// Owns the write structures; survives the library's long jump because it
// lives in the frame that holds the jump buffer.
struct PngWriter {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngWriter() {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngSilentError, pngIgnoreWarning);
        if (png)
            info = png_create_info_struct(png);
    }
    // libpng accepts a null structure here, so a half-built writer is released too.
    ~PngWriter() { png_destroy_write_struct(&png, &info); }
    bool ok() const { return png && info; }
};

// The reading counterpart. It is built in decodePng(), outside the functions that call setjmp, so
// a jump cannot skip its destructor.
struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngReader() {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngSilentError, pngIgnoreWarning);
        if (png)
            info = png_create_info_struct(png);
    }
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
    bool ok() const { return png && info; }
};

// Picks the smallest PNG palette depth that can number the colours: 3 colours need 2 bits, 5 need
// 4 and 17 need 8.
int paletteBitDepth(int colours) {
    if (colours <= 2)
        return 1;
    if (colours <= 4)
        return 2;
    if (colours <= 16)
        return 4;
    return 8;
}

// The pointers refer to the caller's buffer, which must outlive their use.
std::vector<png_bytep> rowPointers(uint8_t* first, int height, size_t rowBytes) {
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[size_t(y)] = first + size_t(y) * rowBytes;
    return rows;
}

bool writeIndexedPng(PngWriter& w, const PixelRows& pixels, IndexedImage& indexed,
                     bool interlace) {
    std::vector<png_bytep> rows = rowPointers(indexed.indexes.data(), pixels.height,
                                              size_t(pixels.width));
    png_color plte[256];
    png_byte alpha[256];
    int n = indexed.colorCount;
    for (int i = 0; i < n; ++i) {
        plte[i].red = png_byte(indexed.palette[i] >> 16);
        plte[i].green = png_byte(indexed.palette[i] >> 8);
        plte[i].blue = png_byte(indexed.palette[i]);
    }
    int t = indexed.transparentIndex;
    // The row vector is built before this point, so a jump back here finds it intact and the
    // return frees it.
    if (setjmp(png_jmpbuf(w.png)))
        return false;
    png_set_IHDR(w.png, w.info, png_uint_32(pixels.width), png_uint_32(pixels.height),
                 paletteBitDepth(n), PNG_COLOR_TYPE_PALETTE,
                 interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(w.png, w.info, plte, n);
    if (t >= 0 && t <= 255) {
        // tRNS lists alpha from entry 0 up to t, and later entries count as opaque. For t = 216
        // that is 216 bytes of 255 and a final 0; for t = 0 it is a single byte.
        for (int i = 0; i <= t; ++i)
            alpha[i] = i == t ? 0 : 255;
        png_set_tRNS(w.png, w.info, alpha, t + 1, nullptr);
    }
    png_write_info(w.png, w.info);
    // The rows hold one byte per pixel, and packing squeezes them to the bit depth. It comes after
    // png_write_info() because libpng tests the depth that writing the header has set.
    png_set_packing(w.png);
    png_write_image(w.png, rows.data());
    png_write_end(w.png, nullptr);
    return true;
}

// cells holds width x height pixels in memory order B, G, R, A(transparency).
bool writeTrueColorPng(PngWriter& w, uint32_t* cells, int width, int height, bool alpha,
                       uint32_t transparentColor, bool interlace) {
    std::vector<png_bytep> rows =
        rowPointers(reinterpret_cast<uint8_t*>(cells), height, size_t(width) * 4);
    if (setjmp(png_jmpbuf(w.png)))
        return false;
    png_set_IHDR(w.png, w.info, png_uint_32(width), png_uint_32(height), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                 interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Without an alpha channel, a colour key marks the pixels of exactly this RGB as transparent.
    if (!alpha && hasTransparentColor(transparentColor)) {
        png_color_16 colour = {};
        colour.red = png_uint_16((transparentColor >> 16) & 0xFF);
        colour.green = png_uint_16((transparentColor >> 8) & 0xFF);
        colour.blue = png_uint_16(transparentColor & 0xFF);
        png_set_tRNS(w.png, w.info, nullptr, 0, &colour);
    }
    png_write_info(w.png, w.info);
    // Set after png_write_info(), as the filler call relies on the colour type stored by it. BGR
    // matches the cells' memory order, and the filler setting drops their fourth byte when no
    // alpha is written.
    png_set_bgr(w.png);
    if (!alpha)
        png_set_filler(w.png, 0, PNG_FILLER_AFTER);
    png_write_image(w.png, rows.data());
    png_write_end(w.png, nullptr);
    return true;
}

}  // namespace

bool encodePng(::qtz::ostream& stream, const PixelRows& pixels, const PaletteSettings& settings,
               bool interlace) {
    try {
        PngWriter w;
        if (!w.ok())
            return false;
        png_set_write_fn(w.png, &stream, pngWriteToStream, pngFlushStream);
        bool alpha = settings.transparentColor == kAlphaTransparentColor;
        // An alpha request skips the palette, whose one transparent entry cannot carry partial
        // transparency.
        if (settings.paletteMode != kNoPalette && !alpha) {
            IndexedImage indexed;
            // Nothing has gone to the stream when this returns 0, so the same writer can go on to
            // true colour.
            if (buildOutputPalette(pixels, settings, settings.paletteMode == kForcePalette,
                                   indexed) > 0)
                return writeIndexedPng(w, pixels, indexed, interlace) && !stream.fail();
        }
        std::vector<uint32_t> cells(pixels.cells,
                                    pixels.cells + size_t(pixels.width) * size_t(pixels.height));
        // Opaque red, 0x00FF0000 in a cell, becomes 0xFFFF0000, since PNG uses 255 for opaque. The
        // flip is made on a copy because the view is read-only.
        if (alpha)
            for (uint32_t& c : cells)
                c ^= 0xFF000000u;
        return writeTrueColorPng(w, cells.data(), pixels.width, pixels.height, alpha,
                                 settings.transparentColor, interlace) &&
               !stream.fail();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool encodePngBuffer(::qtz::ostream& stream, uint32_t* pixels, int width, int height) {
    try {
        PngWriter w;
        if (!w.ok())
            return false;
        png_set_write_fn(w.png, &stream, pngWriteToStream, pngFlushStream);
        // Works in the caller's own buffer, whose top bytes stay flipped after the return, whether
        // or not the write succeeds.
        for (size_t i = 0, n = size_t(width) * size_t(height); i < n; ++i)
            pixels[i] ^= 0xFF000000u;
        return writeTrueColorPng(w, pixels, width, height, true, kNoTransparentColor, false) &&
               !stream.fail();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

namespace {

// Reads the header, sets the transforms to 8-bit B, G, R, transparency and
// returns the size; false on a library error or an unacceptable size.
bool readPngHeader(PngReader& r, std::FILE* file, int& width, int& height) {
    if (setjmp(png_jmpbuf(r.png)))
        return false;
    png_init_io(r.png, file);
    // decodePng() has already consumed the 8 signature bytes.
    png_set_sig_bytes(r.png, 8);
    png_read_info(r.png, r.info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colourType = 0;
    png_get_IHDR(r.png, r.info, &w, &h, &depth, &colourType, nullptr, nullptr, nullptr);
    // Deflate expands at most 1032:1; a pixel takes at least one bit.
    constexpr int64_t kMaxPngPixelsPerByte = 1032 * 8;
    // Checked before decodePng() allocates the cells. The product is taken in 64 bits because
    // width times height can exceed 32.
    if (!isLoadableSize(w, h) || !canHoldPixels(file, int64_t(w) * h, kMaxPngPixelsPerByte))
        return false;
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(r.png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        if (depth < 8)
            png_set_expand_gray_1_2_4_to_8(r.png);
        png_set_gray_to_rgb(r.png);
    }
    // A colour key or a palette's alpha list becomes a full alpha channel here.
    if (png_get_valid(r.png, r.info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(r.png);
    if (depth == 16)
        png_set_strip_16(r.png);
    png_set_bgr(r.png);
    // Files without alpha get a fourth byte of 0, which means opaque in a cell. Those with alpha
    // keep theirs, and the next call inverts it to transparency.
    png_set_filler(r.png, 0, PNG_FILLER_AFTER);
    png_set_invert_alpha(r.png);
    // Must come before png_read_update_info(), which fixes the transforms; png_read_image() then
    // merges the passes of an interlaced file.
    png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    // decodePng() spaces its rows at four bytes a pixel, so a longer row would overrun the buffer.
    if (png_get_rowbytes(r.png, r.info) != size_t(w) * 4)
        return false;
    width = int(w);
    height = int(h);
    return true;
}

bool readPngRows(PngReader& r, png_bytep* rows) {
    // The jump target set in readPngHeader() ended with that function's return, so a new one is
    // needed.
    if (setjmp(png_jmpbuf(r.png)))
        return false;
    png_read_image(r.png, rows);
    // Reading on to the end chunk makes a file that is cut off after its pixels fail as well.
    png_read_end(r.png, nullptr);
    return true;
}

}  // namespace

bool decodePng(std::FILE* file, int& width, int& height, std::vector<uint32_t>& pixels) {
    png_byte signature[8];
    if (std::fread(signature, 1, 8, file) != 8 || png_sig_cmp(signature, 0, 8) != 0)
        return false;
    try {
        PngReader r;
        if (!r.ok())
            return false;
        int w = 0, h = 0;
        if (!readPngHeader(r, file, w, h))
            return false;
        std::vector<uint32_t> cells(size_t(w) * size_t(h));
        std::vector<png_bytep> rows =
            rowPointers(reinterpret_cast<uint8_t*>(cells.data()), h, size_t(w) * 4);
        if (!readPngRows(r, rows.data()))
            return false;
        // Fully transparent cells lose their colour, so they compare equal: 0xFF123456 becomes
        // 0xFF000000.
        for (uint32_t& c : cells)
            if (c >= 0xFF000000u)
                c = 0xFF000000u;
        // The outputs change only from here on, so a failed decode leaves them as they were.
        pixels.swap(cells);
        width = w;
        height = h;
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace pv
