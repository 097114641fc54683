/*
 * Finds font files, opens them through FreeType and hands out reference-counted sized faces from a
 * two-level cache: files by name and face index, then sizes within each file. A request first
 * tries the face handed out last, then the file cache, then the search path, and falls back to the
 * default font. The last_ shortcut points into files_, so code that erases faces or entries clears
 * it first. The ledger bounds the bytes held and calls back to drop idle faces, while a timed
 * purge evicts what has gone unused.
 */
#include "chartlib/text/LibTTFFontDriver.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "chartlib/text/FontSpec.h"

namespace pv {

namespace {

int32_t systemClock() { return static_cast<int32_t>(std::time(nullptr)); }

bool olderThan(int32_t now, int32_t then, int32_t seconds) {
    // The absolute difference also lets time limits run out after the clock is set back: now 100,
    // then 5000, limit 60 gives 4900, which counts as older. Widening to 64 bits keeps the
    // subtraction from overflowing.
    return std::abs(int64_t(now) - then) >= seconds;
}

// Sizes that are no number count as 0; the rest stay as asked.
double finiteSize(double v) { return std::isfinite(v) ? v : 0; }

void appendMessage(char*& cursor, char* end, const char* text) {
    if (!cursor || !end || cursor >= end) return;
    // One byte is kept for the terminating zero, so with 10 bytes left at most 9 characters are
    // copied. The cursor stops on that zero, and the next message overwrites it.
    size_t room = static_cast<size_t>(end - cursor - 1);
    size_t n = std::min(room, std::strlen(text));
    std::memcpy(cursor, text, n);
    cursor += n;
    *cursor = '\0';
}

}  // namespace

bool isAbsoluteFontName(const std::string& name) {
    // A colon anywhere counts, which covers drive letters such as "C:"; these names skip the
    // search path.
    return (!name.empty() && (name[0] == '/' || name[0] == '\\')) || name.find(':') != std::string::npos;
}

LibTTFFontDriver::LibTTFFontDriver(const std::string& libraryFontFolder,
                                   const std::string& fontSearchPath, Clock clock,
                                   FontSearchPath::Environment env)
    : clock_(clock ? std::move(clock) : Clock(systemClock)) {
    // Starting from the current time makes the first purge wait a full interval.
    lastHousekeeping_ = clock_();
    ledger_.onFull([this] { dropIdleFaces(); });
    // A failed initialisation leaves every open failing: text falls back and
    // then measures empty, nothing crashes.
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
    if (!env) env = [](const char* name) -> const char* { return std::getenv(name); };
    searchPath_.build(libraryFontFolder, fontSearchPath, env);
}

LibTTFFontDriver::~LibTTFFontDriver() {
    last_.face = nullptr;
    // FT_Done_FreeType destroys the faces still open in the library, so the entries holding
    // FT_Face handles must go before it.
    files_.clear();
    if (library_) FT_Done_FreeType(library_);
}

FT_Face LibTTFFontDriver::openFontFace(const std::string& path, int faceIndex) {
    FT_Face face = nullptr;
    // A negative index asks FreeType only to probe the file: the face it
    // gives has no size and cannot draw, so it counts as not found.
    if (faceIndex < 0) return nullptr;
    if (!library_ || FT_New_Face(library_, path.c_str(), faceIndex, &face) != 0) return nullptr;
    // FreeType picks a Unicode map by itself; a face without one is read
    // through its Apple Roman map, else its first map.
    if (face->num_charmaps > 0 && !face->charmap) {
        if (FT_Select_Charmap(face, FT_ENCODING_APPLE_ROMAN) != 0)
            FT_Set_Charmap(face, face->charmaps[0]);
    }
    return face;
}

bool LibTTFFontDriver::openFontFile(const std::string& path, int faceIndex, char*& cursor, char* end) {
    FT_Face face = nullptr;
    FT_Error error = library_ ? FT_New_Face(library_, path.c_str(), faceIndex, &face) : 1;
    char message[2300];
    if (error == 0) {
        std::snprintf(message, sizeof message, "Successfully opened %.2047s\n", path.c_str());
        FT_Done_Face(face);
    } else if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        // The file can be read, so FreeType itself refused it; the message then carries its error
        // code instead of errno.
        std::fclose(file);
        std::snprintf(message, sizeof message, "Error loading %.2047s [FT err code = %d]\n", path.c_str(), error);
    } else {
        // Saved at once, because later library calls may change errno.
        int code = errno;
        std::snprintf(message, sizeof message, "Searching for %.2047s - %s [err code = %d]\n", path.c_str(),
                      std::strerror(code), code);
    }
    appendMessage(cursor, end, message);
    return error == 0;
}

std::vector<std::string> LibTTFFontDriver::candidatePaths(const std::string& name) {
    if (isAbsoluteFontName(name)) return {name};
    return searchPath_.candidates(name);
}

FontFileEntry* LibTTFFontDriver::getFontFile(const std::string& name, int faceIndex, int32_t now) {
    FontFileKey key{name, faceIndex};
    auto cached = files_.find(key);
    if (cached != files_.end()) {
        FontFileEntry& entry = *cached->second;
        if (!entry.negative()) {
            entry.lastUse = now;
            // The purge may have closed the face while keeping the entry; its known path is
            // reopened without a new search. If that fails, the entry is dropped below and the
            // search starts afresh.
            if (!entry.face) entry.face = openFontFace(entry.path, faceIndex);
            if (entry.face) return &entry;
        } else if (!olderThan(now, entry.lastUse, kNegativeCacheSeconds)) {
            // A failed search is not repeated until its time is up. Its lastUse is not refreshed
            // here, so steady requests cannot postpone the retry.
            return nullptr;
        }
        // The shortcut may point into the entry about to be destroyed.
        last_.face = nullptr;
        files_.erase(cached);
    }
    ++searchCount_;
    auto entry = std::make_unique<FontFileEntry>();
    entry->lastUse = now;
    for (const std::string& path : candidatePaths(name)) {
        if (FT_Face face = openFontFace(path, faceIndex)) {
            entry->face = face;
            entry->path = path;
            entry->type1 = isType1Path(path);
            break;
        }
    }
    FontFileEntry* result = entry->face ? entry.get() : nullptr;
    // Failures are stored too, which is what spares the next request the search. The map holds the
    // entry by pointer, so result stays valid after the move.
    files_.emplace(std::move(key), std::move(entry));
    return result;
}

FontFace* LibTTFFontDriver::acquireLast(const char* spec, int faceIndex, double height, double width,
                                        int32_t now) {
    // Compares the spec before any parsing, so a run of equal requests skips both the parser and
    // the map lookups.
    if (!last_.face || faceIndex != last_.faceIndex || height != last_.height || width != last_.width ||
        last_.spec != spec)
        return nullptr;
    // What acquire does when it finds the file and the face cached.
    last_.entry->lastUse = now;
    last_.face->addRef();
    last_.face->lastUse = now;
    last_.face->currentTime = now;
    return last_.face;
}

FontFace* LibTTFFontDriver::acquire(const char* spec, int faceIndex, double height, double width,
                                    int32_t now) {
    if (FontFace* again = acquireLast(spec, faceIndex, height, width, now)) return again;
    FontSpec parsed = parseFontSpec(spec, faceIndex);
    FontFileEntry* entry = getFontFile(parsed.name, parsed.faceIndex, now);
    if (!entry) return nullptr;
    // The Type 1 flag is left out of the key below: it depends on the file alone, and sized faces
    // are kept per file, so it cannot tell two of them apart.
    uint32_t flags = parsed.styleFlags | (entry->type1 ? kStyleType1 : 0);
    uint64_t key = sizedFaceKey(parsed.styleFlags, height, width);
    auto found = entry->sizedFaces.find(key);
    LibTTFSizedFontFace* face = found != entry->sizedFaces.end() ? found->second.get() : nullptr;
    if (!face) {
        // Faces count in the cache's bytes: a text of many sizes is bounded too.
        if (!ledger_.makeRoom(sizeof(LibTTFSizedFontFace))) return nullptr;
        auto made = std::make_unique<LibTTFSizedFontFace>(entry, height, width, flags, ledger_);
        face = made.get();
        entry->sizedFaces.emplace(key, std::move(made));
    }
    // The reference belongs to the caller, while the entry's map keeps owning the face. A count of
    // 0 therefore leaves the face cached until it is dropped or purged.
    face->addRef();
    face->lastUse = now;
    face->currentTime = now;
    last_.spec = spec;
    last_.faceIndex = faceIndex;
    last_.height = height;
    last_.width = width;
    last_.entry = entry;
    last_.face = face;
    return face;
}

void LibTTFFontDriver::dropIdleFaces() {
    // Files stay open: a caller may be using one at this moment.
    last_.face = nullptr;
    for (auto& [key, entry] : files_) {
        auto& faces = entry->sizedFaces;
        // Glyphs lead back to their face through owner(), which the ledger uses to evict them, so
        // a face that still has glyphs stays even when unreferenced.
        for (auto it = faces.begin(); it != faces.end();)
            it = it->second->refCount <= 0 && it->second->glyphCount() == 0 ? faces.erase(it) : std::next(it);
    }
}

FontFace* LibTTFFontDriver::getSizedFontFace(const char* spec, int faceIndex, double height,
                                             double width, double) {
    spec = skipBlanks(spec);
    // NaN never equals itself, so as a size it would defeat the comparison in acquireLast.
    height = finiteSize(height);
    width = finiteSize(width);
    int32_t now = clock_();
    FontFace* face = *spec ? acquire(spec, faceIndex, height, width, now) : nullptr;
    // Reached for a blank spec, a font not found, or a face the ledger refused. The result can
    // still be null if the default font fails as well.
    if (!face) face = acquire(kDefaultFontFile, 0, height, width, now);
    // Runs after the acquire, so the face being returned already has its reference and a current
    // lastUse.
    purgeFontCache(now);
    return face;
}

bool LibTTFFontDriver::isFontAvailable(char* cursor, char* end, const char* spec, int faceIndex,
                                       double, double, double) {
    // The buffer ends in a zero even if no message gets written; it must hold at least one byte
    // when end is given.
    if (end) end[-1] = '\0';
    spec = skipBlanks(spec);
    if (!*spec) {
        spec = kDefaultFontFile;
        faceIndex = 0;
    }
    FontSpec parsed = parseFontSpec(spec, faceIndex);
    bool found = false;
    // Tries the files directly, bypassing the cache, so a remembered failure does not affect the
    // answer. Each attempt adds its message, up to and including the first success.
    for (const std::string& path : candidatePaths(parsed.name))
        if ((found = openFontFile(path, parsed.faceIndex, cursor, end))) break;
    purgeFontCache(clock_());
    return found;
}

void LibTTFFontDriver::purgeFontCache(int32_t now) {
    if (!olderThan(now, lastHousekeeping_, kHousekeepingSeconds)) return;
    lastHousekeeping_ = now;
    last_.face = nullptr;
    for (auto& [key, entry] : files_) {
        auto& faces = entry->sizedFaces;
        // A true result from evictIdleGlyphs means the face itself can go.
        for (auto it = faces.begin(); it != faces.end();)
            it = it->second->evictIdleGlyphs(now) ? faces.erase(it) : std::next(it);
        // The entry stays in the map with its path, from which getFontFile reopens it on the next
        // request.
        if (faces.empty()) entry->close();
    }
}

// A plain lookup: it neither opens a file nor refreshes lastUse, and it may return the entry of a
// failed search.
const FontFileEntry* LibTTFFontDriver::findEntry(const std::string& name, int faceIndex) const {
    auto it = files_.find(FontFileKey{name, faceIndex});
    return it == files_.end() ? nullptr : it->second.get();
}

size_t LibTTFFontDriver::cachedGlyphCount() const {
    size_t n = 0;
    forEachFace([&](const LibTTFSizedFontFace& face) { n += face.glyphCount(); });
    return n;
}

size_t LibTTFFontDriver::cachedGlyphBytes() const {
    size_t n = 0;
    forEachFace([&](const LibTTFSizedFontFace& face) { n += face.glyphBytes(); });
    return n;
}

// The counters live in the faces, so a dropped face takes its share along and the total can fall
// between calls; glyphRenders behaves the same way.
uint64_t LibTTFFontDriver::glyphLookups() const {
    uint64_t n = 0;
    forEachFace([&](const LibTTFSizedFontFace& face) { n += face.lookups; });
    return n;
}

uint64_t LibTTFFontDriver::glyphRenders() const {
    uint64_t n = 0;
    forEachFace([&](const LibTTFSizedFontFace& face) { n += face.renders; });
    return n;
}

}  // namespace pv
