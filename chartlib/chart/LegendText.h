#pragma once
// LegendText: the source of one legend entry's text. Chart types and layers
// hand the legend one per entry; the legend owns it from then on and asks it
// for its text whenever it lays out, paints or maps the entry.

namespace pv {

class LegendText {
public:
    // How getText escapes the text it returns.
    enum EscapeMode : int { kDisplayText = 0, kHTMLText = 1, kURLText = 2 };

    virtual ~LegendText() = default;
    // Deletes the object.
    virtual void destroy() { delete this; }
    // The entry's text from the legend's entry template (or a link or
    // attribute template) in the escape mode. The text belongs to this
    // object and stays valid until its next getText.
    virtual const char* getText(const char* tmpl, int escapeMode) = 0;
};

}  // namespace pv
