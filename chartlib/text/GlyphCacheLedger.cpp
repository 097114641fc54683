#include "chartlib/text/GlyphCacheLedger.h"

#include "chartlib/text/LibTTFFontGlyph.h"
#include "chartlib/text/LibTTFSizedFontFace.h"

namespace pv {

void GlyphCacheLedger::becameIdle(LibTTFFontGlyph* glyph)
{
    if (glyph->idle) return;
    glyph->idle = true;
    glyph->newer = nullptr;
    glyph->older = newest_;
    (newest_ ? newest_->newer : oldest_) = glyph;
    newest_ = glyph;
}

void GlyphCacheLedger::becameUsed(LibTTFFontGlyph* glyph)
{
    if (!glyph->idle) return;
    glyph->idle = false;
    (glyph->older ? glyph->older->newer : oldest_) = glyph->newer;
    (glyph->newer ? glyph->newer->older : newest_) = glyph->older;
    glyph->older = glyph->newer = nullptr;
}

bool GlyphCacheLedger::makeRoom(size_t incoming)
{
    while (bytes_ + incoming > limit_ && oldest_) oldest_->owner()->evictGlyph(oldest_);
    // Only with an idle face to find: texts full of sizes that all stay in
    // use must not make every further request look through every face.
    if (bytes_ + incoming > limit_ && idleFaces_ > 0 && dropIdleFaces_) dropIdleFaces_();
    return bytes_ + incoming <= limit_;
}

}  // namespace pv
