#pragma once
// Shared by the legend tests: a surface that records the legend's keys and
// texts, and layer-like entry texts that expand the legend's template.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "chartlib/chart/LegendText.h"
#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/text/TemplateExpander.h"

namespace pv::testing {

class KeyRecorder : public DrawAreaImpl {
public:
    struct Rect {
        int x1, y1, x2, y2;
        uint32_t edge, fill;
        int raised;
    };
    struct Line {
        double x1, y1, x2, y2;
        uint32_t colour;
        int width;
    };
    // Where a text run was drawn (x, y as the glyph drawer takes them).
    struct Text {
        int x, y;
        uint32_t colour;
    };
    void rect(int x1, int y1, int x2, int y2, uint32_t edge, uint32_t fill, int raised) override {
        rects.push_back({x1, y1, x2, y2, edge, fill, raised});
        DrawAreaImpl::rect(x1, y1, x2, y2, edge, fill, raised);
    }
    void line(double x1, double y1, double x2, double y2, uint32_t colour, int width) override {
        lines.push_back({x1, y1, x2, y2, colour, width});
        DrawAreaImpl::line(x1, y1, x2, y2, colour, width);
    }
    void drawGlyphs(const GlyphItem items[], int first, int end, int x, int y, uint32_t colour) override {
        if (end > first) texts.push_back({x, y, colour});
        DrawAreaImpl::drawGlyphs(items, first, end, x, y, colour);
    }
    std::vector<Rect> rects;
    std::vector<Line> lines;
    std::vector<Text> texts;
};

// A chart-type entry: "{dataSetName}" is its name, "{dataSet}" its index.
class NamedEntryText : public LegendText {
public:
    NamedEntryText(std::string name, int index) : name_(std::move(name)), index_(std::to_string(index)) {}
    const char* getText(const char* tmpl, int escapeMode) override {
        TemplateExpander expander(tmpl, escapeMode);
        while (const char* field = expander.setEscapeMode()) {
            if (std::strcmp(field, "dataSetName") == 0) expander.appendEscaped(name_);
            if (std::strcmp(field, "dataSet") == 0) expander.appendEscaped(index_);
        }
        expander.expandTemplate(nullptr);
        text_ = expander.releaseText();
        return text_.c_str();
    }

private:
    std::string name_, index_, text_;
};

}  // namespace pv::testing
