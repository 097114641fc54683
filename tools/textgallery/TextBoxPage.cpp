/*
 * Draws an 800 by 520 page of text boxes in five captioned bands, each showing one side of the box
 * classes. renderTextBoxPage passes a new surface to the section functions in turn; they share
 * nothing else and place everything by fixed coordinates, so a band that grows can run into the
 * next. Most boxes come from box with common settings, get their section's own, and end in finish.
 * The last band also builds one plain box by hand.
 */
#include <cstdio>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/text/TextBoxImpl.h"
#include "chartlib/text/TextBoxImpl2.h"
#include "tools/textgallery/TextGalleryPage.h"

namespace gallery {

namespace {

constexpr int kWidth = 800, kHeight = 520;
constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

// Lines rather than pixel runs, so that the SVG shows the crosses too.
void cross(pv::DrawAreaImpl& s, int x, int y) {
    s.line(x - 4, y, x + 4, y, 0xFF0000, 1);
    s.line(x, y - 4, x, y + 4, 0xFF0000, 1);
}

void caption(pv::DrawAreaImpl& s, const char* text, int y) {
    s.text2(text, "arialbd.ttf", 0, 11, 11, 0, false, 20, y, 0x404040, 7);
}

// One box of the style-inheriting kind, its position marked by a cross.
pv::TextBoxImpl2* box(pv::DrawAreaImpl& s, const char* text, int x, int y) {
    auto* b = new pv::TextBoxImpl2(&s);
    b->setText(text);
    b->setFontStyle("arial.ttf");
    b->setFontSize(11);
    b->setFontColor(kBlack);
    b->setPos(x, y);
    return b;
}

// b is gone after this call, so whatever a section needs from the box has to be read before. The
// cross follows the paint, or a filled background would cover it.
void finish(pv::DrawAreaImpl& s, pv::TextBoxImpl2* b, int x, int y) {
    b->paint(&s);
    cross(s, x, y);
    b->destroy();
}

void backgroundsAndBorders(pv::DrawAreaImpl& s) {
    caption(s, "Backgrounds and borders (centred on the cross)", 40);
    struct Style {
        const char* text;
        // Ordinary colours leave the top byte zero, so kBlack is a real colour, while the labels
        // show background 0xFF000000 as unfilled.
        uint32_t background, edge;
    } styles[] = {
        {"no background", 0xFF000000, 0xFFFFFFFF},
        {"filled", 0xFFE080, 0xFFFFFFFF},
        {"filled, black border", 0xC0E0FF, kBlack},
        {"border only", 0xFF000000, 0x0000C0},
    };
    for (int i = 0; i < 4; ++i) {
        const int x = 100 + i * 190, y = 80;
        pv::TextBoxImpl2* b = box(s, styles[i].text, x, y);
        b->setBackground(styles[i].background, styles[i].edge);
        finish(s, b, x, y);
    }
}

void effects(pv::DrawAreaImpl& s) {
    caption(s, "Raised and sunken borders, widths 1, 3 and 5", 120);
    const int widths[] = {1, 3, 5};
    for (int i = 0; i < 3; ++i) {
        char text[40];
        std::snprintf(text, sizeof text, "raised %d", widths[i]);
        // Raised boxes stand at x = 80, 210 and 340; adding 390, three steps of 130, puts the
        // sunken ones at 470, 600 and 730, so all six are evenly spaced.
        const int x = 80 + i * 130, y = 170;
        pv::TextBoxImpl2* raised = box(s, text, x, y);
        raised->setBackground(0xC0C0C0, 0xFFFFFFFF, widths[i]);
        finish(s, raised, x, y);
        std::snprintf(text, sizeof text, "sunken %d", widths[i]);
        pv::TextBoxImpl2* sunken = box(s, text, x + 390, y);
        // The sign picks the effect and the magnitude the width: -5 is sunken, 5 wide.
        sunken->setBackground(0xC0C0C0, 0xFFFFFFFF, -widths[i]);
        finish(s, sunken, x + 390, y);
    }
}

void roundedCorners(pv::DrawAreaImpl& s) {
    caption(s, "Rounded corners: 6 all round, 12 top only, 0/8/0/8, large font", 215);
    // The caption calls {6, -1, -1, -1} "6 all round", so -1 makes a corner follow r1, while 0
    // keeps it square; r1 and r2 are the top corners.
    struct Corners {
        int r1, r2, r3, r4;
        double size;
    } corners[] = {{6, -1, -1, -1, 11}, {12, 12, 0, 0, 11}, {0, 8, 0, 8, 11}, {10, -1, -1, -1, 20}};
    for (int i = 0; i < 4; ++i) {
        const int x = 100 + i * 190, y = 260;
        pv::TextBoxImpl2* b = box(s, i == 3 ? "Big" : "rounded box", x, y);
        b->setFontSize(corners[i].size);
        b->setMargin(6);
        b->setBackground(0xD0F0D0, 0x008000);
        b->setRoundedCorners(corners[i].r1, corners[i].r2, corners[i].r3, corners[i].r4);
        finish(s, b, x, y);
    }
}

void turnedBoxes(pv::DrawAreaImpl& s) {
    caption(s, "Turned text: 90, 270, 30 and 45 degrees, anchored top left", 305);
    const double angles[] = {90, 270, 30, 45};
    for (int i = 0; i < 4; ++i) {
        char text[40];
        std::snprintf(text, sizeof text, "%g degrees", angles[i]);
        const int x = 40 + i * 190, y = 330;
        pv::TextBoxImpl2* b = box(s, text, x, y);
        b->setFontAngle(angles[i]);
        b->setBackground(0xFFF0F0, 0xC00000, i == 3 ? 2 : 0);
        b->setAnchor(0, 0, 7);
        // The hot-spot outline, drawn around the turned box.
        const std::vector<int> outline = b->getOutline();
        finish(s, b, x, y);
        // Eight values are four x, y corners, and any other size is skipped. The % 8 closes the
        // shape: at k = 3 the line runs from values 6 and 7 back to 0 and 1.
        if (outline.size() == 8)
            for (int k = 0; k < 4; ++k)
                s.line(outline[2 * k], outline[2 * k + 1], outline[(2 * k + 2) % 8], outline[(2 * k + 3) % 8],
                       0x0000FF, 1);
    }
}

void truncatedText(pv::DrawAreaImpl& s) {
    caption(s, "Truncated: 150 wide with 1 line, 2 lines, and a fixed 150 x 40 box (plain kind)", 445);
    const char* longText = "A long caption that cannot fit into the narrow box it is given";
    for (int lines = 1; lines <= 2; ++lines) {
        const int x = 20 + (lines - 1) * 200, y = 470;
        pv::TextBoxImpl2* b = box(s, longText, x, y);
        b->setAnchor(0, 0, 7);
        b->setAlignment(7);
        b->setTruncate(150, lines);
        b->setBackground(0xF0F0FF, 0x404080);
        finish(s, b, x, y);
    }
    // This kind does not fit box and finish, so it is set up here, lives on the stack without a
    // destroy call, and draws its own cross.
    pv::TextBoxImpl plain;
    plain.setText(longText);
    plain.setFontStyle("arial.ttf");
    plain.setFontSize(11);
    plain.setFontColor(kBlack);
    plain.setPos(420, 470);
    plain.setSize(150, 40);
    plain.setWidth(150);
    plain.setTruncate(150, 2);
    plain.setAlignment(5);
    plain.setBackground(0xFFFFE0, 0x808000, 1);
    plain.setRoundedCorners(5);
    plain.paint(&s);
    cross(s, 420, 470);
}

}  // namespace

pv::DrawAreaImpl* renderTextBoxPage(bool vector) {
    auto* s = pv::createDrawArea();
    // Recording starts before anything is drawn, so that the SVG gets the whole page.
    if (vector) s->enableVectorOutput();
    s->setSize(kWidth, kHeight, kWhite);
    s->text("Text boxes", "arialbd.ttf", 16, 20, 10, kBlack);
    backgroundsAndBorders(*s);
    effects(*s);
    roundedCorners(*s);
    turnedBoxes(*s);
    truncatedText(*s);
    s->resolvePixels();
    return s;
}

}  // namespace gallery
