#pragma once
// LibTTFFontDriver: the font driver over FreeType. Finds font files along the
// search list, keeps opened files, their sized faces and glyphs in caches and
// trims them in a housekeeping pass at most every 10 seconds.
//
// Caches, from the outside in:
//   1. files per (name, face index), names without regard to case; a failed
//      lookup is remembered for 10 seconds;
//   2. sized faces per style and size inside each file entry;
//   3. glyphs per character and anti-alias choice inside each sized face.
// Faces and glyphs idle for 60 seconds go; a file whose faces all went is
// closed but stays known by its path.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "chartlib/text/FontDriver.h"
#include "chartlib/text/FontFileEntry.h"
#include "chartlib/text/FontSearchPath.h"
#include "chartlib/text/GlyphCacheLedger.h"

namespace pv {

inline constexpr const char* kDefaultFontFile = "arial.ttf";
// Seconds a failed lookup is remembered and between housekeeping passes.
inline constexpr int32_t kNegativeCacheSeconds = 10;
inline constexpr int32_t kHousekeepingSeconds = 10;

class LibTTFFontDriver : public FontDriver {
public:
    // Seconds from some fixed start; the C library's clock by default.
    using Clock = std::function<int32_t()>;

    LibTTFFontDriver(const std::string& libraryFontFolder, const std::string& fontSearchPath,
                     Clock clock = {}, FontSearchPath::Environment env = {});
    ~LibTTFFontDriver() override;
    LibTTFFontDriver(const LibTTFFontDriver&) = delete;
    LibTTFFontDriver& operator=(const LibTTFFontDriver&) = delete;

    FontFace* getSizedFontFace(const char* spec, int faceIndex, double height, double width,
                               double angle) override;
    bool isFontAvailable(char* cursor, char* end, const char* spec, int faceIndex, double height,
                         double width, double angle) override;

    const FontSearchPath& searchPath() const { return searchPath_; }
    // The cached entry for a file, or null (for tests and statistics).
    const FontFileEntry* findEntry(const std::string& name, int faceIndex) const;
    size_t entryCount() const { return files_.size(); }
    // Glyphs and coverage bytes currently cached over all faces.
    size_t cachedGlyphCount() const;
    size_t cachedGlyphBytes() const;
    // The bytes of faces and glyphs against their limit.
    GlyphCacheLedger& ledger() { return ledger_; }
    // Glyph requests and renderings over the faces cached now.
    uint64_t glyphLookups() const;
    uint64_t glyphRenders() const;
    // Number of times a file was looked for along the search list.
    int searchCount() const { return searchCount_; }

private:
    FontFileEntry* getFontFile(const std::string& name, int faceIndex, int32_t now);
    FontFace* acquire(const char* spec, int faceIndex, double height, double width, int32_t now);
    // acquire again for the arguments of the last call that found a face,
    // or null when those differ or the face may have gone.
    FontFace* acquireLast(const char* spec, int faceIndex, double height, double width, int32_t now);
    void purgeFontCache(int32_t now);
    // Drops the sized faces that neither a text nor a glyph holds.
    void dropIdleFaces();
    FT_Face openFontFace(const std::string& path, int faceIndex);
    bool openFontFile(const std::string& path, int faceIndex, char*& cursor, char* end);
    std::vector<std::string> candidatePaths(const std::string& name);
    template <class Visit>
    void forEachFace(Visit visit) const {
        for (const auto& [key, entry] : files_)
            for (const auto& [faceKey, face] : entry->sizedFaces) visit(*face);
    }

    FT_Library library_ = nullptr;
    FontSearchPath searchPath_;
    // Declared before the caches it counts: it outlives them.
    GlyphCacheLedger ledger_{kGlyphCacheBytes};
    std::map<FontFileKey, std::unique_ptr<FontFileEntry>> files_;
    int32_t lastHousekeeping_ = 0;
    Clock clock_;
    int searchCount_ = 0;
    // The last face acquire found and what it was asked: labels ask for the
    // same face over and over, and so skip parsing the name and searching
    // the caches. Forgotten wherever faces or files are dropped.
    struct LastFace {
        std::string spec;
        int faceIndex = 0;
        double height = 0, width = 0;
        FontFileEntry* entry = nullptr;
        LibTTFSizedFontFace* face = nullptr;
    } last_;
};

// True for names opened as they are: a leading "/" or "\", or a ":" anywhere.
bool isAbsoluteFontName(const std::string& name);

}  // namespace pv
