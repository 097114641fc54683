#pragma once
// GlyphCacheLedger: the bytes that the font driver's sized faces and glyphs
// hold, against a limit. Outside input chooses sizes and characters freely
// (a label of 120 characters at 4096 points renders some 1.5 GB of glyphs),
// so the caches are bounded in bytes as well as by their 60 seconds of idle
// time: the glyphs that no text holds wait in the order they fell idle, and
// a cache over its limit lets the least recently used go first. What texts
// still hold cannot go; a new face or glyph that does not fit beside it is
// refused (the text then goes without that character).
//
// Every call happens under the font lock, as for the caches themselves.

#include <cstddef>
#include <functional>

namespace pv {

class LibTTFFontGlyph;

class GlyphCacheLedger {
public:
    explicit GlyphCacheLedger(size_t limit) : limit_(limit) {}
    GlyphCacheLedger(const GlyphCacheLedger&) = delete;
    GlyphCacheLedger& operator=(const GlyphCacheLedger&) = delete;

    size_t bytes() const { return bytes_; }
    size_t limit() const { return limit_; }
    void setLimit(size_t limit) { limit_ = limit; }

    // A face or glyph record of n bytes comes into the cache or leaves it.
    void add(size_t n) { bytes_ += n; }
    void remove(size_t n) { bytes_ -= n < bytes_ ? n : bytes_; }

    // A glyph lost its last reference (it joins the idle ones as the most
    // recently used), or gained its first again, or is deleted.
    void becameIdle(LibTTFFontGlyph* glyph);
    void becameUsed(LibTTFFontGlyph* glyph);

    // A sized face lost its last reference, or gained its first again.
    void faceIdle() { ++idleFaces_; }
    void faceUsed() { --idleFaces_; }
    // Called when idle glyphs alone do not make room while some face is
    // idle: the owner drops the idle faces that hold no glyph.
    void onFull(std::function<void()> dropIdleFaces) { dropIdleFaces_ = std::move(dropIdleFaces); }

    // Lets idle glyphs go, least recently used first, then idle faces,
    // until incoming more bytes fit under the limit; true when they do.
    bool makeRoom(size_t incoming);

private:
    size_t limit_;
    size_t bytes_ = 0;
    long idleFaces_ = 0;
    std::function<void()> dropIdleFaces_;
    // The idle glyphs, oldest first, linked through the glyphs themselves.
    LibTTFFontGlyph* oldest_ = nullptr;
    LibTTFFontGlyph* newest_ = nullptr;
};

// The limit of the engine's font driver: far above what charts use (a title
// at 200 points holds some 150 kB a character), far below what hurts.
inline constexpr size_t kGlyphCacheBytes = size_t{64} << 20;

}  // namespace pv
