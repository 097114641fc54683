#pragma once
// Looks inside a laid-out text for tests: the characters each line shows and
// the glyph items of its runs.

#include <map>
#include <string>
#include <vector>

#include "chartlib/text/TTFBlocks.h"
#include "chartlib/text/TTFTextImpl.h"

namespace pv::testing {

// Visible characters per laid-out line of a top-level block, as UTF-8
// (advance items and nested blocks are left out).
inline std::vector<std::string> shownLines(TTFText* text) {
    std::map<int, std::u16string> lines;
    auto* block = dynamic_cast<TTFBlocks*>(text);
    if (!block) return {};
    for (const TTFBlocks::Entry& entry : block->laidOut()) {
        std::u16string& line = lines[entry.line];
        if (auto* run = dynamic_cast<TTFTextImpl*>(entry.text))
            for (size_t i = run->first(); i < run->end(); ++i)
                if (run->items()[i].code != kAdvanceItemCode) line += static_cast<char16_t>(run->items()[i].code);
    }
    std::vector<std::string> out;
    for (auto& [n, line] : lines) out.push_back(std::string(line.begin(), line.end()));
    return out;
}

// The glyph items a top-level block shows, in line order.
inline std::vector<GlyphItem> shownItems(TTFText* text) {
    std::vector<GlyphItem> out;
    auto* block = dynamic_cast<TTFBlocks*>(text);
    if (!block) return out;
    for (const TTFBlocks::Entry& entry : block->laidOut())
        if (auto* run = dynamic_cast<TTFTextImpl*>(entry.text))
            for (size_t i = run->first(); i < run->end(); ++i) out.push_back(run->items()[i]);
    return out;
}

}  // namespace pv::testing
