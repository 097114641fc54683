/*
 * Cuts an image map into one text per area, parses the coordinates at once and leaves the other
 * attributes until they are asked for. A hit test walks the areas in map order and remembers the
 * index of the one it found. The key and value lookups all work on that remembered area, so
 * getHotSpot must run first, and a miss makes them return null. The list of pairs is built at the
 * first lookup after a hit on a different area and is reused until then.
 */
#include "chartlib/utility/ImageMapHandler.h"

#include "chartlib/utility/MapTextDecoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <strings.h>
#include <utility>
#include <vector>

namespace pv {

namespace {

// Above this many areas the last hit is tried first: a mouse moving inside
// one item of a dense chart need not walk the whole map.
constexpr std::size_t kLastHitFirstAbove = 200;

// The value of name=value in an area's text: quoted by " or ', or up to the
// next blank; empty when the key does not occur.
std::string attributeValue(const std::string& area, const char* key)
{
    const std::size_t keyLength = std::strlen(key);
    // Starting at keyLength keeps the comparison, which looks back from the = sign, inside the
    // text.
    for (std::size_t p = keyLength; p < area.size(); ++p) {
        if (area[p] != '=' || strncasecmp(area.data() + p - keyLength, key, keyLength) != 0) continue;
        std::size_t begin = p + 1;
        char closing = ' ';
        // The value ends at the same kind of quote that opened it, so title='5" pipe' gives 5"
        // pipe. Without a closing character it runs to the end of the area.
        if (begin < area.size() && (area[begin] == '"' || area[begin] == '\'')) closing = area[begin++];
        std::size_t end = area.find(closing, begin);
        if (end == std::string::npos) end = area.size();
        return area.substr(begin, end - begin);
    }
    return {};
}

// Coordinates between commas, each digit by digit in wrapping 32-bit
// arithmetic; fewer than three values give no list.
std::vector<int32_t> coordinateList(const std::string& coords)
{
    const std::size_t values = static_cast<std::size_t>(std::count(coords.begin(), coords.end(), ',')) + 1;
    std::vector<int32_t> list;
    // Three values, a circle, is the smallest shape that contains() knows.
    if (values < 3) return list;
    list.reserve(values);
    uint32_t v = 0;
    for (char c : coords) {
        if (c == ',') {
            list.push_back(static_cast<int32_t>(v));
            v = 0;
        } else {
            v = v * 10 + static_cast<uint32_t>(static_cast<unsigned char>(c) - '0');
        }
    }
    // No comma follows the last value, so the loop has not stored it.
    list.push_back(static_cast<int32_t>(v));
    return list;
}

// Keeps the low 32 bits; going through unsigned types avoids signed overflow. 2147483648 becomes
// -2147483648.
int32_t wrapping(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

bool between(int v, int a, int b) { return v >= std::min(a, b) && v <= std::max(a, b); }

// The number of values picks the shape: 3 are a circle as x, y and radius, 4 a rectangle by two
// opposite corners in either order, 6 or more a polygon. An empty list or 5 values contain
// nothing.
bool contains(const std::vector<int32_t>& c, int x, int y)
{
    if (c.size() == 3) {
        // Squares and their sum in 32 bits, as the map's coordinates are.
        const int32_t dx = wrapping(int64_t{x} - c[0]), dy = wrapping(int64_t{y} - c[1]);
        const int32_t d2 = wrapping(int64_t{wrapping(int64_t{dx} * dx)} + wrapping(int64_t{dy} * dy));
        // The rim belongs to the circle: for 10,20,5 the point (13, 24) gives 9 + 16 = 25, which
        // equals the squared radius.
        return d2 <= wrapping(int64_t{c[2]} * c[2]);
    }
    if (c.size() == 4) return between(x, c[0], c[2]) && between(y, c[1], c[3]);
    if (c.size() < 6) return false;
    // Even-odd rule; an odd trailing value is no vertex.
    const std::size_t n = c.size() / 2;
    bool inside = false;
    // j trails i by one and starts at the last vertex, which closes the polygon.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = c[2 * i], yi = c[2 * i + 1], xj = c[2 * j], yj = c[2 * j + 1];
        // Each edge covers its lower y but not its upper one, so a vertex between a rising and a
        // falling edge is not counted wrongly, and a horizontal edge is skipped before the
        // division by yi - yj.
        if (((yi <= y && y < yj) || (yj <= y && y < yi)) && x < (xi - xj) * (y - yj) / (yi - yj) + xj)
            inside = !inside;
    }
    return inside;
}

class ImageMapHandlerImpl final : public ImageMapHandler {
public:
    explicit ImageMapHandlerImpl(const char* text)
    {
        const std::string copy = text ? text : "";
        std::size_t start = 0;
        // An area is the text up to a > sign, without it; anything after the last > is dropped. A
        // piece without coords keeps its number but gets an empty list and is never hit.
        for (std::size_t end = copy.find('>'); end != std::string::npos; end = copy.find('>', start)) {
            areas_.push_back(copy.substr(start, end - start));
            start = end + 1;
        }
        for (const std::string& area : areas_) coords_.push_back(coordinateList(attributeValue(area, "coords")));
    }

    void destroy() override { delete this; }

    int getHotSpot(int x, int y) override
    {
        // In a large map the last hit wins as long as it contains the point, even where an earlier
        // area overlaps it; otherwise the first match in map order wins.
        if (areas_.size() > kLastHitFirstAbove && lastHit_ >= 0 &&
            contains(coords_[static_cast<std::size_t>(lastHit_)], x, y))
            return lastHit_ + 1;
        for (std::size_t i = 0; i < areas_.size(); ++i) {
            if (contains(coords_[i], x, y)) {
                lastHit_ = static_cast<int>(i);
                return lastHit_ + 1;
            }
        }
        lastHit_ = -1;
        return 0;
    }

    // The pointer refers to text in pairs_, so it holds only until a lookup rebuilds the list for
    // another area or the handler is destroyed. The same goes for getValue2 and getValue.
    const char* getKey(int i) override
    {
        const auto* pair = pairAt(i);
        return pair ? pair->first.c_str() : nullptr;
    }

    const char* getValue2(int i) override
    {
        const auto* pair = pairAt(i);
        return pair ? pair->second.c_str() : nullptr;
    }

    const char* getValue(const char* key) override
    {
        if (!key || !buildPairs()) return nullptr;
        for (const auto& pair : pairs_)
            if (strcasecmp(pair.first.c_str(), key) == 0) return pair.second.c_str();
        return nullptr;
    }

private:
    using Pair = std::pair<std::string, std::string>;

    const Pair* pairAt(int i)
    {
        if (!buildPairs() || i < 0 || static_cast<std::size_t>(i) >= pairs_.size()) return nullptr;
        return &pairs_[static_cast<std::size_t>(i)];
    }

    void addParameter(const std::string& name, const std::string& value)
    {
        for (Pair& pair : pairs_) {
            if (pair.first == name) {
                // Repeated names keep every value, joined by the unit separator.
                pair.second += '\x1f';
                pair.second += value;
                return;
            }
        }
        pairs_.emplace_back(name, value);
    }

    // The key/value list of the last hit area; false when there is none.
    bool buildPairs()
    {
        if (lastHit_ < 0) return false;
        // Area texts do not change after construction, so a list built for this area is still
        // right, even after misses in between.
        if (pairsArea_ == lastHit_) return true;
        pairs_.clear();
        const std::string& area = areas_[static_cast<std::size_t>(lastHit_)];
        // Decoded before the split, so the result decides where parameters begin; decodePercent
        // runs on each value after the split, so characters it yields cannot act as separators.
        const std::string href = decodeCharRefs(attributeValue(area, "href"));
        const std::size_t question = href.find('?');
        if (question == std::string::npos) {
            pairs_.emplace_back("path", href);
        } else {
            pairs_.emplace_back("path", href.substr(0, question));
            std::size_t p = question + 1;
            // p may equal the size when the text ends in ? or &; that gives an empty parameter,
            // which is skipped, and the loop ends.
            while (p <= href.size()) {
                std::size_t amp = href.find('&', p);
                if (amp == std::string::npos) amp = href.size();
                const std::string parameter = href.substr(p, amp - p);
                p = amp + 1;
                if (parameter.empty()) continue;
                const std::size_t eq = parameter.find('=');
                // Without an = sign eq is npos and the whole parameter is the name, with an empty
                // value. The query x=1&X=2&y gives x with 1 and 2 joined, and y empty.
                std::string name = parameter.substr(0, eq);
                for (char& c : name)
                    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
                const std::string value = eq == std::string::npos ? "" : decodePercent(parameter.substr(eq + 1));
                addParameter(name, value);
            }
        }
        pairs_.emplace_back("coords", attributeValue(area, "coords"));
        pairs_.emplace_back("title", decodeCharRefs(attributeValue(area, "title")));
        pairsArea_ = lastHit_;
        return true;
    }

    // areas_ and coords_ run in parallel: index i in both is area number i + 1.
    std::vector<std::string> areas_;
    std::vector<std::vector<int32_t>> coords_;
    int lastHit_ = -1;
    std::vector<Pair> pairs_;
    int pairsArea_ = -1;
};

}  // namespace

ImageMapHandler* createImageMapHandler(const char* imageMap) { return new ImageMapHandlerImpl(imageMap); }

}  // namespace pv
