/*
 * Turns integer outlines into the area elements of an HTML image map. An outline is checked first,
 * then moved by its offsets and written as a rectangle or polygon; the finished coordinates text
 * is wrapped in an element with the optional attributes and link. Because the coordinates are made
 * as a separate text, they can also be kept and used for several elements.
 */
#include "chartlib/imagemap/ImageMapArea.h"

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "chartlib/engine/OStrStream.h"

namespace pv {

namespace {

constexpr int kCoordsTextStart = 256;

void writeView(::qtz::ostream& out, std::string_view text) { out.write(text.data(), static_cast<int>(text.size())); }

// The count is tested first, so neither a null pointer nor a negative count reaches the search.
bool isUsable(int count, const int* values)
{
    return count >= 3 && values && std::any_of(values, values + count, [](int v) { return v != 0; });
}

void writeLink(::qtz::ostream& out, std::string_view href)
{
    for (std::size_t i = 0; i < href.size();) {
        // Without a further quote find returns npos, which min turns into the end of the link; the
        // rest is then written and the loop ends. For a"b the pieces are a, the entity and b.
        const std::size_t quote = std::min(href.find('"', i), href.size());
        writeView(out, href.substr(i, quote - i));
        if (quote < href.size()) writeView(out, "&#34;");
        i = quote + 1;
    }
}

void writeElement(::qtz::ostream& out, std::string_view coordsText, std::string_view href,
                  std::string_view extraAttributes)
{
    writeView(out, "<area ");
    writeView(out, coordsText);
    if (!extraAttributes.empty()) {
        out.put(' ');
        writeView(out, extraAttributes);
    }
    if (!href.empty()) {
        writeView(out, " href=\"");
        writeLink(out, href);
        out.put('"');
    }
    writeView(out, ">\n");
}

}  // namespace

bool writeAreaCoords(::qtz::ostream& out, int count, const int* values, int offsetX, int offsetY)
{
    // Checked before anything is written, so a refused outline leaves the stream untouched.
    if (!isUsable(count, values)) return false;
    // In 64 bits: an offset added to a coordinate near the int limits must
    // not wrap.
    auto x = [&](int i) { return static_cast<int64_t>(offsetX) + values[i]; };
    auto y = [&](int i) { return static_cast<int64_t>(offsetY) + values[i]; };
    // The sum of two ints takes at most 11 characters, so the longest rectangle text is 25 + 4 x
    // 11 = 69 characters and fits.
    char buffer[96];
    if (count == 4) {
        // The corners may come in any order: (30, 5) and (10, 20) are written as 10,5,30,20.
        std::snprintf(buffer, sizeof buffer, "shape=\"rect\" coords=\"%" PRId64 ",%" PRId64 ",%" PRId64 ",%" PRId64 "\"",
                      std::min(x(0), x(2)), std::min(y(1), y(3)), std::max(x(0), x(2)), std::max(y(1), y(3)));
        out.writeText(buffer);
        return true;
    }
    writeView(out, "shape=\"poly\" coords=\"");
    for (int i = 0; i + 1 < count; i += 2) {
        // Every pair but the first brings its own leading comma, so none is left at the end.
        std::snprintf(buffer, sizeof buffer, i == 0 ? "%" PRId64 ",%" PRId64 : ",%" PRId64 ",%" PRId64, x(i), y(i + 1));
        out.writeText(buffer);
    }
    out.put('"');
    return true;
}

void writeAreaTag(::qtz::ostream& out, int count, const int* values, int offsetX, int offsetY, std::string_view href,
                  std::string_view extraAttributes)
{
    const std::string coords = areaCoordsText(count, values, offsetX, offsetY);
    // An empty text means the outline was unusable, and then no part of the element is written.
    if (!coords.empty()) writeElement(out, coords, href, extraAttributes);
}

void writeAreaTagCoords(::qtz::ostream& out, std::string_view coordsText, std::string_view href,
                        std::string_view extraAttributes)
{
    // The text goes out as it is, so it has to be a non-empty result of areaCoordsText or the
    // like.
    writeElement(out, coordsText, href, extraAttributes);
}

std::string areaCoordsText(int count, const int* values, int offsetX, int offsetY)
{
    ::qtz::ostrstream text(kCoordsTextStart);
    if (!writeAreaCoords(text, count, values, offsetX, offsetY)) return {};
    // The length is passed along because the stream's text has not been terminated.
    return std::string(reinterpret_cast<const char*>(text.data()), static_cast<std::size_t>(text.size()));
}

}  // namespace pv
