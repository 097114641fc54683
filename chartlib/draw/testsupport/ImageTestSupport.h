/*
 * Supplies what an image test needs around the encoder it checks. A test paints a surface, writes
 * the encoded bytes into a scratch folder, lets a command-line decoder turn them into PNM or PAM,
 * and reads that back with readPnm. The decoded pixels use the 0xAARRGGBB layout, so they can be
 * compared with surface cells directly. The painted pictures depend only on the surface size and
 * fixed formulas, so they are the same on every run.
 */
#pragma once
// Helpers shared by the image tests: a scratch folder, external decoders,
// a small PNM reader and test pictures.

#include "chartlib/draw/surface/DrawAreaImpl.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace pv::test {

// Lets SurfacePtr give a surface back through its own destroy() instead of delete.
struct SurfaceDeleter {
    void operator()(DrawAreaImpl* s) const { s->destroy(); }
};
using SurfacePtr = std::unique_ptr<DrawAreaImpl, SurfaceDeleter>;

inline SurfacePtr newSurface(int w, int h, uint32_t bg) {
    SurfacePtr s(createDrawArea());
    s->setSize(w, h, bg);
    return s;
}

// A folder of its own under the system's temporary folder, removed at exit.
class ScratchDir {
public:
    ScratchDir() {
        // mkdtemp overwrites the six X in place, so this must be a writable array and not a string
        // literal; path_ copies the name before the array goes away.
        char pattern[] = "/tmp/pvimagesXXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~ScratchDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
    // Only joins the path; no file is created.
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline bool run(const std::string& command) {
    // The parentheses run the command in a subshell, so for "a | b" or "a; b" the redirection
    // silences every part and not just the last. Only exit status 0 counts as success.
    return std::system(("( " + command + " ) >/dev/null 2>&1").c_str()) == 0;
}

inline std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, just as an empty file does; readPnm then
    // returns an image that is not ok().
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A decoded PNM/PAM image as 0xAARRGGBB with AA = transparency.
struct DecodedImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    bool ok() const { return width > 0; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

inline DecodedImage readPnm(const std::string& path) {
    std::vector<uint8_t> bytes = readFile(path);
    DecodedImage image;
    if (bytes.size() < 3 || bytes[0] != 'P')
        return image;
    char kind = char(bytes[1]);
    size_t pos = 2;
    // Returns the next word of the header, skipping white space and # comments, or "" at the end
    // of the data. It stops on the white space that ends the word without consuming it, which is
    // why pos is advanced once more before the raster.
    auto token = [&]() {
        std::string t;
        while (pos < bytes.size()) {
            char c = char(bytes[pos]);
            if (c == '#') {
                while (pos < bytes.size() && bytes[pos] != '\n')
                    ++pos;
            } else if (isspace(uint8_t(c))) {
                if (!t.empty())
                    break;
                ++pos;
            } else {
                t += c;
                ++pos;
            }
        }
        return t;
    };
    int w = 0, h = 0, maxval = 1, depth = 3;
    if (kind == '7') {
        // A PAM header is a list of keys and values up to ENDHDR. The empty-token test ends the
        // loop when the data runs out first, and the TUPLTYPE value is read only so that it is not
        // taken for a key.
        for (std::string t = token(); t != "ENDHDR" && !t.empty(); t = token()) {
            if (t == "WIDTH") w = std::stoi(token());
            else if (t == "HEIGHT") h = std::stoi(token());
            else if (t == "DEPTH") depth = std::stoi(token());
            else if (t == "MAXVAL") maxval = std::stoi(token());
            else if (t == "TUPLTYPE") token();
        }
    } else {
        w = std::stoi(token());
        h = std::stoi(token());
        // PBM has no maxval field, so reading one here would eat into its raster.
        if (kind != '4')
            maxval = std::stoi(token());
        depth = kind == '6' ? 3 : 1;
    }
    ++pos;  // the single white-space byte before the raster
    // Only samples of 8 bits are read. Returning before width is set leaves ok() false.
    if (maxval != 255 && kind != '4')
        return image;
    image.pixels.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t c;
            if (kind == '4') {
                // PBM rows are padded to whole bytes, leftmost pixel in the highest bit: a width
                // of 10 takes 2 bytes a row, and x = 10 % 8 = 2 is found by a shift of 5.
                size_t rowBytes = size_t(w + 7) / 8;
                uint8_t b = bytes.at(pos + size_t(y) * rowBytes + size_t(x / 8));
                c = (b >> (7 - x % 8)) & 1 ? 0x000000u : 0xFFFFFFu;  // 1 = black in PBM
            } else {
                const uint8_t* p = &bytes.at(pos + (size_t(y) * size_t(w) + size_t(x)) * size_t(depth));
                // Multiplying by 0x010101 copies the grey level into all three channels, 0x80
                // becoming 0x808080. PAM alpha is opacity while AA is transparency, hence 255 -
                // alpha.
                if (depth == 1 || depth == 2)
                    c = uint32_t(p[0]) * 0x010101u | (depth == 2 ? uint32_t(255 - p[1]) << 24 : 0);
                else
                    c = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2] |
                        (depth == 4 ? uint32_t(255 - p[3]) << 24 : 0);
            }
            image.pixels[size_t(y) * size_t(w) + size_t(x)] = c;
        }
    }
    // The size is set last, so ok() holds only once the pixels are filled.
    image.width = w;
    image.height = h;
    return image;
}

// A chart-like picture: flat areas, grid lines, bars, anti-aliased curves
// and rows of small glyph-like marks standing for labels.
inline void paintGlyph(DrawAreaImpl& s, int x0, int y0, uint32_t seed) {
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x) {
            // The 35 cells use shifts 0 to 28 and then 0 to 5 again, which keeps the shift below
            // 32. A set low bit gives a solid cell, the second bit alone a faint one, and neither
            // leaves the background.
            uint32_t bits = (seed * 2654435761u) >> ((x + 5 * y) % 29);
            if (bits & 1)
                s.pixel(x0 + x, y0 + y, 0x00333333);
            else if (bits & 2)
                s.blendPixel(x0 + x, y0 + y, 0x00333333, 0.4);
        }
}

inline void paintChartLike(DrawAreaImpl& s, bool labels = true) {
    int w = s.getWidth(), h = s.getHeight();
    // The margins scale with the surface: 400 x 300 gives left 50, top 37, right 375 and bottom
    // 263.
    int left = w / 8, top = h / 8, right = w - w / 16, bottom = h - h / 8;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.pixel(x, y, (x >= left && y >= top && x <= right && y <= bottom) ? 0x00F0F4FF : 0x00FFFFFF);
    for (int x = left; x <= right; x += 40)
        for (int y = top; y <= bottom; ++y)
            s.pixel(x, y, 0x00C8C8D0);
    for (int y = top; y <= bottom; y += 30)
        for (int x = left; x <= right; ++x)
            s.pixel(x, y, 0x00C8C8D0);
    static const uint32_t barColours[] = {0x0066AA33, 0x00EE9922, 0x004477CC};
    for (int b = 0; left + 20 + b * 50 + 24 < right; ++b) {
        // Bar heights vary by a fixed formula: 10, 47, 84 and so on, wrapping before they fill the
        // plot. Wherever a bar is drawn, bottom - top must exceed 20 for the modulus to be
        // positive.
        int height = (b * 37) % (bottom - top - 20) + 10;
        for (int y = bottom - height; y < bottom; ++y)
            for (int x = left + 20 + b * 50; x < left + 44 + b * 50; ++x)
                s.pixel(x, y, barColours[b % 3]);
    }
    for (int x = left; x <= right; ++x) {
        double y = (top + bottom) / 2.0 + (bottom - top) / 3.0 * std::sin(x / 23.0);
        int yi = int(y);
        double f = y - yi;
        // The curve is two pixels thick, its edge rows weighted by the fraction of y: y = 100.25
        // blends rows 100, 101 and 102 with 0.75, 1 and 0.25.
        s.blendPixel(x, yi, 0x00CC2200, 1 - f);
        s.blendPixel(x, yi + 1, 0x00CC2200, 1);
        s.blendPixel(x, yi + 2, 0x00CC2200, f);
    }
    if (!labels)
        return;
    // Marks are 5 wide and set 6 apart, leaving a clear column between them; the position serves
    // as seed, so neighbours differ.
    for (int x = left; x + 6 < right; x += 6)
        paintGlyph(s, x, bottom + 6, uint32_t(x));
    for (int y = top; y + 8 < bottom; y += 30)
        for (int x = 4; x + 6 < left; x += 6)
            paintGlyph(s, x, y, uint32_t(x * 31 + y));
}

}  // namespace pv::test
