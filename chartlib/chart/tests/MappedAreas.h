/*
 * Scans the map text tag by tag, reducing each coordinate list to its extremes, so tests can check
 * where an area lies without matching its exact outline. A null map gives an empty list.
 */
#pragma once
// The areas of an image map written with the extra attribute
// "title='{label}'": each area's label and the box around its outline.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace pv::test {

struct MappedArea {
    std::string label;
    int left, top, right, bottom;
};

inline std::vector<MappedArea> mappedAreas(const char* map)
{
    std::vector<MappedArea> areas;
    const std::string_view text = map ? map : "";
    const std::string_view coordsKey = "coords=\"", titleKey = "title='";
    for (std::size_t at = text.find("<area"); at != std::string_view::npos; at = text.find("<area", at + 1)) {
        const std::size_t c = text.find(coordsKey, at), t = text.find(titleKey, at);
        // Both attributes are searched from the tag onwards, not just within it, so every area
        // must carry both.
        if (c == std::string_view::npos || t == std::string_view::npos) break;
        MappedArea a{"", 1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
        const char* p = text.data() + c + coordsKey.size();
        // Numbers alternate x and y: "20,20,58,31" gives left 20, top 20, right 58, bottom 31.
        for (bool x = true; *p != '"'; x = !x) {
            char* end = nullptr;
            const int v = static_cast<int>(std::strtol(p, &end, 10));
            if (end == p) break;
            if (x) a.left = std::min(a.left, v), a.right = std::max(a.right, v);
            else a.top = std::min(a.top, v), a.bottom = std::max(a.bottom, v);
            p = *end == ',' ? end + 1 : end;
        }
        const std::size_t from = t + titleKey.size();
        a.label = std::string(text.substr(from, text.find('\'', from) - from));
        areas.push_back(a);
    }
    return areas;
}

}  // namespace pv::test
