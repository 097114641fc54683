// Chart-level drawable objects (titles, texts, lines, tables) and the
// chart's extra fields.
#include "chartlib/chart/BaseChartImpl.h"
#include "chartlib/draw/raster/LineImpl.h"
#include "chartlib/text/TextBoxImpl2.h"
#include "chartlib/text/VxMLTableImpl.h"

namespace pv {


TextBox* BaseChartImpl::addText(int x, int y, const char* text, const char* font, double fontSize,
                                uint32_t fontColor, int alignment, double angle, bool vertical) {
    // Uses the field rather than getDrawArea, so adding text does not prepare the background
    // early.
    TextBox* box = TextBoxImpl2::createTextBox(drawArea);
    box->setPos(x, y);
    box->setFontAngle(angle, vertical);
    box->setFontSize(fontSize, 0);
    box->setAlignment(alignment);
    box->setFontColor(fontColor);
    box->setText(text);
    box->setFontStyle(font, 0);
    // From here the chart owns the box; the returned pointer is for further settings and must not
    // be used after the chart is destroyed.
    addDrawObj(box);
    return box;
}

TextBox* BaseChartImpl::addTitle(const char* text, const char* font, double fontSize, uint32_t fontColor,
                                 uint32_t bgColor, uint32_t edge) {
    return addTitle2(8, text, font, fontSize, fontColor, bgColor, edge);
}

// Position and span are computed from the chart size at the time of the call, so set the size
// before adding titles.
TextBox* BaseChartImpl::addTitle2(int alignment, const char* text, const char* font, double fontSize,
                                  uint32_t fontColor, uint32_t bgColor, uint32_t edge) {
    // Replaces an empty name as well as null, whereas addText passes the font through unchanged.
    if (!font || !*font) font = "bold";
    TextBox* box = nullptr;
    switch (alignment) {
        case 1: case 2: case 3:
            // On a 480 x 360 chart the box is anchored at (0, 359) and given the width 480, so the
            // alignment code works across the whole bottom edge.
            box = addText(0, lastPixel(height), text, font, fontSize, fontColor, alignment, 0);
            box->setSize(width, 0);
            break;
        case 4:
            // Side titles are turned by 90 degrees and span the height instead of the width.
            box = addText(0, 0, text, font, fontSize, fontColor, 4, 90);
            box->setSize(0, height);
            break;
        case 5:
            // A centred title gets no span: on a 480 x 360 chart it is anchored at (240, 180).
            box = addText(width / 2, height / 2, text, font, fontSize, fontColor, 5, 0);
            break;
        case 6:
            box = addText(lastPixel(width), 0, text, font, fontSize, fontColor, 6, 90);
            box->setSize(0, height);
            break;
        default:
            // Takes the top alignments, including the 8 that addTitle passes, and unknown codes
            // too, which reach addText unchanged.
            box = addText(0, 0, text, font, fontSize, fontColor, alignment, 0);
            box->setSize(width, 0);
            break;
    }
    box->setBackground(bgColor, edge, 0);
    // Titles along an edge take the frame's rounded corners where they touch
    // them; they look for the image's corners, whatever plot area the chart
    // type reports.
    if (alignment != 5) box->setParentChart(&imageFrame);
    return box;
}

Line* BaseChartImpl::addLine(int x1, int y1, int x2, int y2, uint32_t color, int lineWidth) {
    Line* line = createLine();
    line->setPos(x1, y1, x2, y2);
    line->setColor(color);
    line->setWidth(lineWidth);
    // As with texts, the chart now owns the line, and its z-order decides which band of the render
    // pass paints it.
    addDrawObj(line);
    return line;
}

VxMLTable* BaseChartImpl::addTable(int x, int y, int alignment, int col, int row) {
    // The table keeps to the chart's surface, which is why the destructor releases it before
    // drawArea.
    VxMLTable* table = createVxMLTable(drawArea, col, row);
    table->setPos(x, y, alignment);
    addDrawObj(table);
    return table;
}

void BaseChartImpl::addExtraField2(const double* numbers, int count) { extraFields.addNumberColumn(numbers, count); }

void BaseChartImpl::addExtraField(const char* const* texts, int count) { extraFields.addTextColumn(texts, count); }

}  // namespace pv
