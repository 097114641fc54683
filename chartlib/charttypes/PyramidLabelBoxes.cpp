/*
 * Lets one chart-level box hold the style of a label position while each layer's box shows its own
 * text. A layer box registers with its prototype when built; the prototype then measures itself as
 * the largest of its boxes and passes layout resets on to them. Text comes from the layer box or
 * else the prototype, and is expanded anew on each request.
 */
#include "chartlib/charttypes/PyramidLabelBoxes.h"

#include <algorithm>
#include <cstring>

#include "chartlib/draw/surface/ColorCodes.h"
#include "chartlib/engine/EngineMath.h"

namespace pv {

namespace {

bool isSkip(const char* s) { return s && std::strcmp(s, "{skip}") == 0; }

}  // namespace

int TextBoxPrototype::getWidth() {
    int width = 0;
    for (TextBoxTemplate* box : children_) width = std::max(width, box->getWidth());
    return width;
}

int TextBoxPrototype::getHeight() {
    int height = 0;
    for (TextBoxTemplate* box : children_) height = std::max(height, box->getHeight());
    return height;
}

void TextBoxPrototype::resetLayout() {
    TextBoxImpl2::resetLayout();
    for (TextBoxTemplate* box : children_) box->resetLayout();
}

void TextBoxPrototype::removeChild(TextBoxTemplate* box) {
    const auto it = std::find(children_.begin(), children_.end(), box);
    if (it != children_.end()) children_.erase(it);
}

TextBoxTemplate::TextBoxTemplate(DrawArea* surface, TextBoxPrototype* prototype, Resolver resolver, void* context)
    : TextBoxImpl2(surface), prototype_(prototype), resolver_(resolver), context_(context) {
    // The prototype keeps a bare pointer, so a box that goes before it has to be taken out with
    // removeChild.
    prototype_->addChild(this);
}

const char* TextBoxTemplate::getText() {
    const char* t = TextBoxImpl2::getText();
    if (!*t) t = prototype_->TextBoxImpl2::getText();
    if (!*t || std::strcmp(t, "{none}") == 0) return nullptr;
    // The result points into expanded_, so the next getText on this box can invalidate it.
    expanded_ = resolver_(t, context_);
    return expanded_.c_str();
}

bool isLabelVisible(TextBoxTemplate& box) {
    const char* text = box.getText();
    return text && *text && box.getFontColor() != kTransparent;
}

TextBox* applyLabelSettings(TextBoxImpl2* box, const char* labelTemplate, const char* font, double fontSize,
                            uint32_t fontColor) {
    if (!box) return nullptr;
    if (!labelTemplate)
        box->setText("");
    else if (!isSkip(labelTemplate))
        box->setText(labelTemplate);
    if (font && !isSkip(font)) box->setFontStyle(font, 0);
    if (fontSize >= 0 && fontSize != kNoValue) box->setFontSize(fontSize, 0);
    if (fontColor != 0xFFFFFFFFu) box->setFontColor(fontColor);
    return box;
}

}  // namespace pv
