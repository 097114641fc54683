/*
 * Reads an image's type and pixel size from its header bytes, without decoding it, and turns bytes
 * into Base64 text. The leading signature bytes pick the format, and each size reader checks the
 * length before touching its offsets, so truncated input gives 0 x 0.
 */
#include "chartlib/svg/SvgImageInfo.h"

#include <cstring>
#include <string>

#include "chartlib/engine/Base64.h"

namespace pv {

namespace {

uint32_t be32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
int be16(const unsigned char* p) { return p[0] << 8 | p[1]; }
int le16(const unsigned char* p) { return p[0] | p[1] << 8; }
int le32(const unsigned char* p)
{
    return static_cast<int>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

bool isPng(int n, const unsigned char* b) { return n >= 3 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N'; }
bool isGif(int n, const unsigned char* b) { return n >= 3 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F'; }
bool isBmp(int n, const unsigned char* b) { return n >= 2 && b[0] == 'B' && b[1] == 'M'; }
bool isJpeg(int n, const unsigned char* b) { return n >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

// C4, C8 and CC fall inside this range but do not start a frame, so they are left out.
bool isStartOfFrame(int m)
{
    return (m >= 0xC0 && m <= 0xC3) || (m >= 0xC5 && m <= 0xC7) || (m >= 0xC9 && m <= 0xCB) ||
           (m >= 0xCD && m <= 0xCF);
}

// Walks the segments from the first marker on (its 0xFF is the third byte),
// so that no byte inside a segment is taken for a marker.
SvgImageSize jpegSize(int n, const unsigned char* b)
{
    long long i = 2;
    while (true) {
        while (i < n && b[i] != 0xFF)
            ++i;
        while (i < n && b[i] == 0xFF)
            ++i;
        if (i >= n)
            return {};
        const int marker = b[i];
        // Scan data or the end of the image came before a frame header, so the size stays unknown.
        if (marker == 0xDA || marker == 0xD9)
            return {};
        if (isStartOfFrame(marker)) {
            if (n - i < 8)
                return {};
            // Two length bytes and one precision byte follow the marker, then height before width.
            return {be16(b + i + 6), be16(b + i + 4)};
        }
        if (n - i < 3)
            return {};
        const int length = be16(b + i + 1);
        if (length < 2)
            return {};
        // The length counts its own two bytes but not the marker: with the marker at 20 and length
        // 16, the next 0xFF is expected at 37.
        i += length + 1;
    }
}

}  // namespace

SvgImageSize imageSize(int n, const unsigned char b[])
{
    if (!b || n < 3)
        return {};
    if (isPng(n, b))
        return n >= 24 ? SvgImageSize{static_cast<int>(be32(b + 16)), static_cast<int>(be32(b + 20))} : SvgImageSize{};
    if (isGif(n, b))
        return n >= 10 ? SvgImageSize{le16(b + 6), le16(b + 8)} : SvgImageSize{};
    if (isBmp(n, b))
        return n >= 26 ? SvgImageSize{le32(b + 18), le32(b + 22)} : SvgImageSize{};
    if (isJpeg(n, b))
        return jpegSize(n, b);
    return {};
}

std::string_view imageMimeType(int n, const unsigned char b[])
{
    if (isPng(n, b))
        return "image/png";
    if (isGif(n, b))
        return "image/gif";
    if (isBmp(n, b))
        return "image/bmp";
    if (isJpeg(n, b))
        return "image/jpeg";
    return "image/unknown";
}

std::string base64Text(const unsigned char* data, int n)
{
    std::string text(static_cast<std::size_t>(base64Length(n)), '\0');
    base64Encode(text.data(), data, n);
    // Cuts the text at its first zero byte, dropping unused room at the end.
    text.resize(std::strlen(text.c_str()));
    return text;
}

}  // namespace pv
