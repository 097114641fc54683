// Feeds arbitrary text to the mark-up parser and the layout (fixed-advance
// fake faces, so the run measures the text code alone): building, laying
// out within the width and line limits the first bytes choose, and drawing
// must neither read out of bounds nor hang, and every face and glyph
// reference taken must be given back.
#include <cstdint>
#include <string>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/TTFText.h"
#include "chartlib/text/testsupport/FakeFontFace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static pv::testing::FakeFontDriver driver;
    static pv::ScopedFontDriver scoped(&driver);
    static pv::DrawAreaImpl* surface = [] {
        pv::DrawAreaImpl* s = pv::createDrawArea();
        s->setSize(64, 48, 0xFFFFFF);
        return s;
    }();
    if (size < 3) return 0;
    const int maxWidth = data[0] % 2 ? 0 : data[0];
    const int maxLines = data[1] % 8;
    const double angle = (data[2] % 8) * 45.0 + (data[2] & 0x80 ? 10 : 0);
    const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
    pv::TTFText* laidOut =
        surface->truncatedText(text.c_str(), "fake", 0, 10, 0, angle, data[2] & 0x40, maxWidth, maxLines);
    laidOut->draw(4, 4, 0x000000, 1 + data[1] % 9);
    laidOut->truncate(0, 30, 2);
    laidOut->draw(10, 10, 0x000000, 7);
    laidOut->destroy();
    if (driver.liveReferences() != 0) __builtin_trap();
    return 0;
}
