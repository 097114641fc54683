#pragma once
// The label boxes of a pyramid chart. A TextBoxPrototype holds the
// chart-level style of one label position (centre, left, right) and knows
// the layer labels that inherit from it; a TextBoxTemplate is one layer's
// label: its unset settings and an empty template come from its prototype,
// and its shown text is its template expanded for the layer.

#include <string>
#include <vector>

#include "chartlib/text/TextBoxImpl2.h"

namespace pv {

class TextBoxTemplate;

class TextBoxPrototype : public TextBoxImpl2 {
public:
    explicit TextBoxPrototype(DrawArea* surface) : TextBoxImpl2(surface) {}
    // The size of the largest layer label of this position.
    int getWidth() override;
    int getHeight() override;
    // Every layer label lays itself out again.
    void resetLayout() override;
    void addChild(TextBoxTemplate* box) { children_.push_back(box); }
    void removeChild(TextBoxTemplate* box);

private:
    std::vector<TextBoxTemplate*> children_;
};

class TextBoxTemplate : public TextBoxImpl2 {
public:
    // Expands a template for the context's layer into out.
    using Resolver = std::string (*)(const char* tmpl, void* context);

    TextBoxTemplate(DrawArea* surface, TextBoxPrototype* prototype, Resolver resolver, void* context);
    TextBoxImpl2* getParentStyle() override { return prototype_; }
    // The template (own, else the prototype's) expanded; null for none or "{none}".
    const char* getText() override;

private:
    TextBoxPrototype* prototype_;
    Resolver resolver_;
    void* context_;
    std::string expanded_;
};

// A label is shown when it has a text and its font colour is not
// transparent (the code itself, not resolved through the palette).
bool isLabelVisible(TextBoxTemplate& box);

// The label setter rule: a null template empties the text, "{skip}" keeps
// it; a font other than null and "{skip}" replaces the font; a size of 0 or
// more and a colour other than -1 replace theirs. Returns the box.
TextBox* applyLabelSettings(TextBoxImpl2* box, const char* labelTemplate, const char* font, double fontSize,
                            uint32_t fontColor);

}  // namespace pv
