/*
 * Draws the 800 by 600 text gallery page and holds the font pinning that callers of the gallery
 * pages run first. renderTextPage creates the surface and passes it to five section functions,
 * which place their samples by fixed coordinates. Besides the pixels they share the surface's
 * settings: embeddedImage looks at whether vector output is on, and glyphModes leaves the
 * anti-aliasing mode at 2, which a section added after it would inherit.
 */
#include "tools/textgallery/TextGalleryPage.h"

#include <cstdio>
#include <cstdlib>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/text/TTFText.h"

namespace gallery {

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kGrey = 0xC0C0C0;
// Alignments are laid out like a numeric keypad: 7 is top left, 5 the centre, 2 bottom centre, and
// so on.
constexpr int kCentred = 5, kTopLeft = 7;

// Lines rather than pixel runs, so that the SVG shows the crosses too.
void cross(pv::DrawAreaImpl& s, int x, int y) {
    s.line(x - 4, y, x + 4, y, 0xFF0000, 1);
    s.line(x, y - 4, x, y + 4, 0xFF0000, 1);
}

void turnedText(pv::DrawAreaImpl& s) {
    // Each angle anchored at a point of its box beside the centre: 0 degrees
    // by its left middle, 90 by its bottom centre, 270 by its top centre,
    // 45 by its bottom left.
    const int cx = 130, cy = 150;
    // dx and dy keep each text a few pixels off the cross: the 90 degree one has its bottom centre
    // at (130, 142) and rises from there, the 270 degree one hangs from (130, 158).
    struct Turn {
        double angle;
        int dx, dy, alignment;
    } turns[] = {{0, 8, 0, 4}, {90, 0, -8, 2}, {270, 0, 8, 8}, {45, 6, -6, 1}};
    for (const Turn& t : turns) {
        char label[32];
        std::snprintf(label, sizeof label, "%g degrees", t.angle);
        s.text2(label, "arial.ttf", 0, 12, 12, t.angle, false, cx + t.dx, cy + t.dy, kBlack, t.alignment);
    }
    cross(s, cx, cy);
    s.text2("centred at 30\xC2\xB0", "times.ttf", 0, 11, 11, 30, false, 130, 275, 0x004080, kCentred);
}

void markup(pv::DrawAreaImpl& s) {
    s.text2("<*font=timesbd.ttf,size=16*>Mark-up<*/font*>: <*color=C00000*>red<*/*>", "arial.ttf", 0, 11, 11, 0,
            false, 290, 20, kBlack, kTopLeft);
    // These tags are left open, each later one taking over from the last; bgcolor=FF000000 turns
    // the yellow off again.
    s.text2("<*color=C00000*>red <*color=008000*>green <*color=0000C0*>blue "
            "<*bgcolor=FFE080,color=000000*> on yellow <*bgcolor=FF000000*> plain",
            "arial.ttf", 0, 11, 11, 0, false, 290, 50, kBlack, kTopLeft);
    s.text2("<*size=8*>8 <*size=11*>11 <*size=16*>16 <*size=24*>24 <*font=cour.ttf*>courier<*/font*> "
            "<*font=ariali.ttf*>italic",
            "arial.ttf", 0, 11, 11, 0, false, 290, 75, kBlack, kTopLeft);
    s.text2("H<*font=,sub*>2<*/font*>O,  x<*font=,super*>2<*/font*> + y<*font=,super*>2<*/font*>,  "
            "<*underline=1*>underlined<*underline=0*> and <*underline=2,color=0000C0*>thick<*/*>",
            "arial.ttf", 0, 14, 14, 0, false, 290, 120, kBlack, kTopLeft);
    // Bold and italic are asked for by a word after the plain font's name, not by a font file of
    // their own. The doubled < makes the br tag show as text instead of breaking the line.
    s.text2("synthetic: <*font=arial.ttf bold*>bold<*/font*> <*font=arial.ttf italic*>italic<*/font*> "
            "escape: <<*br*>",
            "arial.ttf", 0, 14, 14, 0, false, 290, 160, kBlack, kTopLeft);
}

void embeddedImage(pv::DrawAreaImpl& s) {
    pv::DrawAreaImpl* icon = pv::createDrawArea();
    // A registered picture reaches the page's SVG only if it records its own.
    if (s.isVectorOutputEnabled()) icon->enableVectorOutput();
    icon->setSize(16, 16, 0xFFFFFF);
    icon->rect(0, 0, 15, 15, 0x004080, 0x80C0FF, 0);
    icon->circle(8, 8, 4, 4, 0xC00000, 0xFF8080);
    // The picture has to be registered before the text is drawn, since its tag refers to it by
    // this number: 3 would give img=@@3.
    int number = s.registerImage(icon);
    char text[400];
    // Both paths and the tags must fit into the 400 bytes together; snprintf cuts off the rest.
    std::snprintf(text, sizeof text,
                  "registered <*img=@@%d*> icon; file <*img=%s*> and at 32: <*img=%s,width=32*>", number,
                  PV_ICON_FILE, PV_ICON_FILE);
    s.text2(text, "arial.ttf", 0, 12, 12, 0, false, 290, 200, kBlack, kTopLeft);
}

void alignedBlocks(pv::DrawAreaImpl& s) {
    const char* aligns[] = {"left", "center", "right"};
    for (int i = 0; i < 3; ++i) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "<*block,halign=%s,width=150,bgcolor=E0F0FF*>%s aligned<*br*>second, longer line<*br*>3<*/*>",
                      aligns[i], aligns[i]);
        s.text2(text, "arial.ttf", 0, 11, 11, 0, false, 290 + i * 165, 260, kBlack, kTopLeft);
    }
    // Laid out but not yet drawn, so that its height is known for the frame below; the text object
    // is destroyed here after drawing.
    pv::TTFText* t = s.truncatedText("A long caption that cannot fit two short lines of this box", "arial.ttf", 0,
                                     11, 11, 0, false, 150, 2);
    // The frame starts one pixel left of and above the text at (290, 330), and fill 0xFF000000
    // leaves it empty.
    s.rect(289, 329, 290 + 150, 330 + t->getHeight(), kGrey, 0xFF000000, 0);
    t->draw(290, 330, kBlack, kTopLeft);
    t->destroy();
    s.text2("<*block,angle=20,bgcolor=FFF0C0*>turned block<*br*><*color=C00000*>two lines<*/*>", "arial.ttf", 0, 12,
            12, 0, false, 520, 330, kBlack, kTopLeft);
}

void glyphModes(pv::DrawAreaImpl& s) {
    s.text("Anti-aliased (left) and monochrome (right) at 10, 12 and 20 points:", "arial.ttf", 11, 20, 420, kBlack);
    const char* sample = "Smooth or plain Qg 0123";
    int y = 445;
    for (double size : {10.0, 12.0, 20.0}) {
        s.setAntiAliasText(1);
        s.text(sample, "arial.ttf", size, 20, y, kBlack);
        s.setAntiAliasText(0);
        s.text(sample, "arial.ttf", size, 420, y, kBlack);
        // The step grows with the size and drops fractions: 10 gives 22, 12 gives 21 + 4 = 25 and
        // 20 gives 40, so the rows start at 445, 467 and 492, and y ends at 532, above the line at
        // 545.
        y += static_cast<int>(size * 1.8) + 4;
    }
    s.setAntiAliasText(2);
    s.text("automatic: 10 pt monochrome, <*size=16*>16 pt smooth", "arial.ttf", 10, 20, 545, 0x004080);
    s.text2("vertical", "arial.ttf", 0, 10, 10, 0, true, 770, 420, kBlack, kTopLeft);
    s.text("missing font falls back: <*font=no-such.ttf*>still readable; missing glyph: \xE4\xB8\x80", "arial.ttf",
           11, 20, 570, kBlack);
}

}  // namespace

// The final 1 replaces a FONTPATH already in the environment, so the user's own setting cannot
// change the pages.
void pinGalleryFonts() { setenv("FONTPATH", PV_FONT_DIR, 1); }

pv::DrawAreaImpl* renderTextPage(bool vector) {
    auto* s = pv::createDrawArea();
    // Has to come before embeddedImage, which asks the surface for this setting to decide whether
    // its icon records too.
    if (vector) s->enableVectorOutput();
    s->setSize(kWidth, kHeight, kWhite);
    s->text("Text gallery", "arialbd.ttf", 16, 20, 10, kBlack);
    turnedText(*s);
    markup(*s);
    embeddedImage(*s);
    alignedBlocks(*s);
    glyphModes(*s);
    s->resolvePixels();
    return s;
}

}  // namespace gallery
