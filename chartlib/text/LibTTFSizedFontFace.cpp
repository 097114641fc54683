#include "chartlib/text/LibTTFSizedFontFace.h"

#include <cstdlib>

#include "chartlib/text/FontFileEntry.h"
#include "chartlib/text/FontSpec.h"

namespace pv {

namespace {

constexpr uint32_t kAntiAliasKeyBit = 0x80000000u;
// Below these sizes (points) plain text is rendered monochrome.
constexpr double kAutoAntiAliasSize = 15;
constexpr double kAutoAntiAliasBoldSize = 8;

}  // namespace

LibTTFSizedFontFace::LibTTFSizedFontFace(FontFileEntry* owner, double height, double width,
                                         uint32_t styleFlags)
    : owner_(owner), width_(width), height_(height), styleFlags_(styleFlags) {
    owner_->setPixelSize(width_, height_);
    autoAntiAlias_ = (styleFlags_ & kStyleType1) ||
                     (isBold() && (width_ >= kAutoAntiAliasBoldSize || height_ >= kAutoAntiAliasBoldSize)) ||
                     width_ >= kAutoAntiAliasSize || height_ >= kAutoAntiAliasSize;
    const FT_Size_Metrics& metrics = owner_->face->size->metrics;
    ascent = static_cast<int>(metrics.ascender >> 6);
    descent = std::abs(static_cast<int>(metrics.descender >> 6));
    lineHeight = static_cast<int>(metrics.height >> 6);
}

LibTTFSizedFontFace::~LibTTFSizedFontFace() = default;

FontGlyph* LibTTFSizedFontFace::getGlyph(uint16_t code, int aaMode) {
    bool antiAlias = aaMode == kGlyphMono ? false : aaMode == kGlyphAntiAlias ? true : autoAntiAlias_;
    uint32_t key = code | (antiAlias ? kAntiAliasKeyBit : 0);
    ++lookups;
    LibTTFFontGlyph** direct = code < kDirectCodes ? &direct_[code + (antiAlias ? kDirectCodes : 0)] : nullptr;
    LibTTFFontGlyph* glyph = direct ? *direct : nullptr;
    if (!glyph) {
        auto cached = glyphs_.find(key);
        if (cached != glyphs_.end()) {
            glyph = cached->second.get();
        } else {
            FT_Face face = owner_->face;
            FT_UInt index = FT_Get_Char_Index(face, code);
            if (index == 0 && code != 0) return nullptr;
            owner_->setPixelSize(width_, height_);
            FT_Int32 flags = FT_LOAD_IGNORE_GLOBAL_ADVANCE_WIDTH | (antiAlias ? 0 : FT_LOAD_TARGET_MONO);
            if (FT_Load_Glyph(face, index, flags) != 0) return nullptr;
            glyph = renderGlyph(this, face->glyph, index, styleFlags_, lineHeight, antiAlias);
            glyph->prepareWeights();
            ++renders;
            glyphs_.emplace(key, std::unique_ptr<LibTTFFontGlyph>(glyph));
        }
        if (direct) *direct = glyph;
    }
    glyph->addRef();
    glyph->lastUse = currentTime;
    return glyph;
}

bool LibTTFSizedFontFace::isItalic() {
    return (owner_->face->style_flags & FT_STYLE_FLAG_ITALIC) || (styleFlags_ & kStyleItalic);
}

bool LibTTFSizedFontFace::isBold() {
    return (owner_->face->style_flags & FT_STYLE_FLAG_BOLD) || (styleFlags_ & kStyleBold);
}

int LibTTFSizedFontFace::getPixelSize() {
    double s = width_ <= height_ ? width_ : height_;
    if (!(s > 0)) s = width_ >= height_ ? width_ : height_;
    return pointsToPixels(s);
}

const char* LibTTFSizedFontFace::getFamilyName() {
    const char* name = owner_->face->family_name;
    return name ? name : "";
}

size_t LibTTFSizedFontFace::glyphBytes() const {
    size_t n = 0;
    for (const auto& [key, glyph] : glyphs_) n += sizeof(LibTTFFontGlyph) + glyph->coverage.capacity() + glyph->weights.capacity();
    return n;
}

bool LibTTFSizedFontFace::evictIdleGlyphs(int32_t now) {
    currentTime = now;
    for (auto it = glyphs_.begin(); it != glyphs_.end();) {
        const LibTTFFontGlyph& glyph = *it->second;
        if (glyph.refCount <= 0 && std::abs(int64_t(now) - glyph.lastUse) >= kIdleEvictSeconds) {
            const uint32_t code = it->first & ~kAntiAliasKeyBit;
            if (code < kDirectCodes) direct_[code + (it->first & kAntiAliasKeyBit ? kDirectCodes : 0)] = nullptr;
            it = glyphs_.erase(it);
        } else
            ++it;
    }
    return refCount <= 0 && glyphs_.empty() && std::abs(int64_t(now) - lastUse) >= kIdleEvictSeconds;
}

}  // namespace pv
