// BMP to host picture. The pixels go straight into the rows the host hands
// out for the new picture (its pixel buffer); there is no second copy of the
// image. Every offset is checked against the bytes before it is read.

#include "chartlib/plugin/HostPictures.h"

#include <cstring>

#include "chartlib/plugin/HostCallbacks.h"

namespace pv::plugin {

namespace {

int32_t readInt32(const unsigned char* p)
{
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
        static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}
int32_t readUInt16(const unsigned char* p) { return p[0] | p[1] << 8; }

// The header fields read, and where rows and palette lie.
struct BmpLayout {
    int32_t width = 0, height = 0, bitsPerPixel = 0;
    int64_t stride = 0, pixelOffset = 0, paletteStart = 0;
    int64_t paletteEntries = 0; // complete entries inside the bytes
};

constexpr int64_t kHeaderBytes = 34; // through the compression field

bool readLayout(const unsigned char* bytes, int64_t length, BmpLayout& layout)
{
    if (length < kHeaderBytes || bytes[0] != 'B' || bytes[1] != 'M') return false;
    if (readInt32(bytes + 2) > length) return false; // signed, as stored
    layout.pixelOffset = readInt32(bytes + 10);
    const int64_t infoSize = readInt32(bytes + 14);
    layout.width = readInt32(bytes + 18);
    layout.height = readInt32(bytes + 22);
    layout.bitsPerPixel = readUInt16(bytes + 28);
    if (layout.width <= 0 || layout.height <= 0 || readUInt16(bytes + 26) != 1 || readInt32(bytes + 30) != 0)
        return false;
    switch (layout.bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return false;
    }
    layout.stride = (int64_t{layout.bitsPerPixel} * layout.width + 31) / 32 * 4;
    // Rows counted by division: a huge width times a huge height would not fit.
    if (layout.pixelOffset < 0 || layout.pixelOffset > length ||
        layout.height > (length - layout.pixelOffset) / layout.stride)
        return false;
    if (layout.bitsPerPixel <= 8) {
        layout.paletteStart = 14 + infoSize;
        if (infoSize < 0 || layout.paletteStart > length) return false;
        // The palette ends where the rows begin, or with the bytes.
        const int64_t end = layout.pixelOffset >= layout.paletteStart ? layout.pixelOffset : length;
        layout.paletteEntries = (end - layout.paletteStart) / 4;
        if (layout.paletteEntries > (int64_t{1} << layout.bitsPerPixel))
            layout.paletteEntries = int64_t{1} << layout.bitsPerPixel;
    }
    return true;
}

// Writes one image row; false when a pixel names a palette entry that is not there.
bool convertRow(const BmpLayout& layout, const unsigned char* palette, const unsigned char* src, uint32_t* dst)
{
    const int32_t width = layout.width;
    auto fromPalette = [&](unsigned index, uint32_t& out) {
        if (index >= layout.paletteEntries) return false;
        const unsigned char* entry = palette + 4 * index;
        out = entry[0] | entry[1] << 8 | static_cast<uint32_t>(entry[2]) << 16;
        return true;
    };
    switch (layout.bitsPerPixel) {
    case 32:
        for (int32_t x = 0; x < width; ++x, src += 4)
            dst[x] = src[0] | src[1] << 8 | static_cast<uint32_t>(src[2]) << 16;
        return true;
    case 24:
        for (int32_t x = 0; x < width; ++x, src += 3)
            dst[x] = src[0] | src[1] << 8 | static_cast<uint32_t>(src[2]) << 16;
        return true;
    case 16:
        for (int32_t x = 0; x < width; ++x, src += 2) {
            const uint32_t v = src[0] | src[1] << 8;
            const uint32_t blue = (v & 0x1F) * 8, green = ((v >> 5) & 0x1F) * 8, red = ((v >> 10) & 0x1F) * 8;
            dst[x] = blue | green << 8 | red << 16;
        }
        return true;
    case 8:
        for (int32_t x = 0; x < width; ++x) {
            if (!fromPalette(src[x], dst[x])) return false;
        }
        return true;
    case 4:
        for (int32_t x = 0; x < width; ++x) {
            const unsigned byte = src[x / 2];
            if (!fromPalette(x % 2 == 0 ? byte >> 4 : byte & 0x0F, dst[x])) return false;
        }
        return true;
    default: // 1
        for (int32_t x = 0; x < width; ++x) {
            if (!fromPalette((src[x / 8] >> (7 - x % 8)) & 1, dst[x])) return false;
        }
        return true;
    }
}

// A picture whose rows the host hands out for writing.
struct PictureWriter {
    PluginObject picture = nullptr;
    bool locked = false;
    PluginPictureDescription description{};

    bool begin(int32_t width, int32_t height)
    {
        auto create = hostCallback<newPictureProc>(HostService::newPicture);
        picture = create ? create(width, height, 32) : nullptr;
        if (!picture) return false;
        auto lock = hostCallback<lockPictureDescriptionProc>(HostService::lockPictureDescription);
        if (lock) {
            lock(picture, &description);
            locked = true;
        }
        const PluginImageRecord* image = description.image;
        if (!lock || description.kind != kPluginPictureBuffer || !image || image->format != 0 || !image->writable ||
            !image->rows || description.width != static_cast<uintptr_t>(width) ||
            description.height != static_cast<uintptr_t>(height)) {
            giveUp();
            return false;
        }
        return true;
    }
    uint32_t* row(int32_t y) const { return description.image->rows[y]; }
    void unlock()
    {
        if (!locked) return;
        if (auto f = hostCallback<unlockPictureDescriptionProc>(HostService::unlockPictureDescription)) f(picture);
        locked = false;
    }
    void giveUp()
    {
        unlock();
        unlockHostObject(picture);
        picture = nullptr;
    }
    PluginObject end()
    {
        unlock();
        if (auto f = hostCallback<clearHostPictureCacheProc>(HostService::clearHostPictureCache)) f(picture);
        PluginObject result = picture;
        picture = nullptr;
        return result;
    }
};

} // namespace

PluginObject bitmapToPicture(const void* data, int32_t length)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    BmpLayout layout;
    if (!bytes || !readLayout(bytes, length, layout)) return nullptr;
    PictureWriter writer;
    if (!writer.begin(layout.width, layout.height)) return nullptr;
    const unsigned char* palette = bytes + layout.paletteStart;
    // The last stored row is the image's top row.
    for (int32_t y = 0; y < layout.height; ++y) {
        const unsigned char* src = bytes + layout.pixelOffset + (layout.height - 1 - y) * layout.stride;
        uint32_t* dst = writer.row(y);
        if (!dst || !convertRow(layout, palette, src, dst)) {
            writer.giveUp();
            return nullptr;
        }
    }
    return writer.end();
}

} // namespace pv::plugin
