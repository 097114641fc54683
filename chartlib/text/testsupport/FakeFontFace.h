#pragma once
// A font driver of fixed-advance fake faces, for exact layout tests without
// a real font. Install it with ScopedFontDriver.
//
// Faces: at height h points (pixels here, 1:1) every character advances
// round(0.6 w) with w the width (the height when 0); ascent round(0.8 h),
// descent h - ascent, line height round(1.2 h). A glyph is a solid block
// advance - 1 wide and ascent high on the baseline; a blank has no ink; code
// 0 is a hollow box. So at 10 points: advance 6, ascent 8, descent 2, line
// height 12.
//
// Specs: "fake" has every character; "fake:abc" lacks a, b and c; "wide" is
// "fake" with twice the advance; anything else (including "") falls back to
// "fake", as the real driver falls back to its default font. References are
// counted across all faces and glyphs, so a test can check none leak.

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "chartlib/text/FontDriver.h"

namespace pv::testing {

class FakeFontFace;

class FakeGlyph : public FontGlyph {
public:
    FakeGlyph(FakeFontFace* owner, int* liveRefs) : owner(owner), liveRefs_(liveRefs) {}
    void addRef() override { ++*liveRefs_; }
    void release() override { --*liveRefs_; }
    FakeFontFace* owner;

private:
    int* liveRefs_;
};

class FakeFontFace : public FontFace {
public:
    FakeFontFace(std::string name, double height, double width, std::string missing, double advanceScale,
                 int* liveRefs)
        : name_(std::move(name)), missing_(std::move(missing)), liveRefs_(liveRefs) {
        double w = width > 0 ? width : height;
        advance_ = std::floor(0.6 * w * advanceScale + 0.5);
        ascent = static_cast<int>(std::floor(0.8 * height + 0.5));
        descent = static_cast<int>(std::floor(height + 0.5)) - ascent;
        lineHeight = static_cast<int>(std::floor(1.2 * height + 0.5));
        height_ = height;
    }
    FontGlyph* getGlyph(uint16_t code, int aaMode) override {
        if (code != 0 && code < 128 && missing_.find(static_cast<char>(code)) != std::string::npos) return nullptr;
        auto& slot = glyphs_[{code, aaMode == 0}];
        if (!slot) {
            slot = std::make_unique<FakeGlyph>(this, liveRefs_);
            FakeGlyph& g = *slot;
            g.advance = advance_;
            g.lineAdvance = lineHeight;
            bool blank = code == ' ' || code == '\t';
            g.width = blank ? 0 : std::max(1, static_cast<int>(std::min(advance_, 1e4)) - 1);
            g.rows = blank ? 0 : ascent;
            g.top = ascent;
            g.coverage.assign(static_cast<size_t>(g.width) * g.rows, 255);
            if (code == 0)
                for (int i = 1; i < g.rows - 1; ++i)
                    for (int j = 1; j < g.width - 1; ++j) g.coverage[static_cast<size_t>(i) * g.width + j] = 0;
        }
        slot->addRef();
        return slot.get();
    }
    void addRef() override { ++*liveRefs_; }
    void release() override { --*liveRefs_; }
    bool isItalic() override { return false; }
    bool isBold() override { return false; }
    int getPixelSize() override { return static_cast<int>(height_); }
    const char* getFamilyName() override { return name_.c_str(); }
    double height() const { return height_; }

private:
    std::string name_, missing_;
    int* liveRefs_;
    double advance_ = 0, height_ = 0;
    std::map<std::pair<uint16_t, bool>, std::unique_ptr<FakeGlyph>> glyphs_;
};

class FakeFontDriver : public FontDriver {
public:
    FontFace* getSizedFontFace(const char* spec, int, double height, double width, double) override {
        std::string name = spec ? spec : "";
        std::string missing;
        double scale = 1;
        if (name.rfind("fake:", 0) == 0) {
            missing = name.substr(5);
        } else if (name == "wide") {
            scale = 2;
        } else {
            name = "fake";
        }
        auto& slot = faces_[std::make_tuple(name, height, width)];
        if (!slot) slot = std::make_unique<FakeFontFace>(name, height, width, missing, scale, &liveRefs_);
        ++requests;
        slot->addRef();
        return slot.get();
    }
    bool isFontAvailable(char*, char*, const char*, int, double, double, double) override { return false; }
    // References handed out and not yet given back.
    int liveReferences() const { return liveRefs_; }
    int requests = 0;

private:
    int liveRefs_ = 0;
    std::map<std::tuple<std::string, double, double>, std::unique_ptr<FakeFontFace>> faces_;
};

}  // namespace pv::testing
