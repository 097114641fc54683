#pragma once
// TemplateExpander: turns a label or link template ("{value|2} kg",
// "x.php?v={value}&s={dataSetName}") into its text. Fields are "{name}" or
// "{name|format}", with mode bit 4 also "&name&"; a computed field
// "{= expression|format}" is evaluated after its inner fields are filled.
//
// Use in this order:
// 1. Construct on the template and the escape mode.
// 2. Loop on setEscapeMode(): it returns the next field's name (null at the
//    end). For a name the caller knows it calls appendEscaped (or
//    appendFormatted with the field's format from getFormat()); a field no
//    one resolves stays in the text as it was.
// 3. expandTemplate(settings) evaluates the computed fields and gives the
//    final text.
//
// The expander reads the template once, left to right, and builds the text
// as it goes, so a template of any size costs time in proportion to it.

#include <string>
#include <string_view>
#include <utility>

namespace pv {

class FormatSettings;

class TemplateExpander {
public:
    enum EscapeMode : int {
        kNoEscape = 0,
        kEscapeHTML = 1,
        kEscapeURL = 2,
        kAmpersandFields = 4,
    };
    // Names and formats longer than this are cut.
    static constexpr std::size_t kMaxNameLength = 255;

    // Null text is empty. A URL-mode template that starts with "javascript:"
    // (any case) is HTML-escaped instead: it is script, not a query string.
    TemplateExpander(const char* text, int mode);
    TemplateExpander(std::string_view text, int mode);
    // A template the caller keeps alive until the expansion ends: read in
    // place instead of copied.
    struct BorrowedText {
        std::string_view text;
    };
    TemplateExpander(BorrowedText text, int mode);
    // The expander may read its own copy of the template: it stays put.
    TemplateExpander(const TemplateExpander&) = delete;
    TemplateExpander& operator=(const TemplateExpander&) = delete;

    // Name of the next field that is not an escape switch, or null when the
    // template is exhausted. Switches on the way change the escaping of the
    // fields after them and leave no trace in the text.
    const char* setEscapeMode();
    // The current field's format; inside a computed field it carries the
    // neutral mark, so that numbers read back exactly.
    const std::string& getFormat() const { return format_; }
    const std::string& getName() const { return name_; }
    // Puts value (null as empty) in place of the current field, with mark-up
    // removed and escaped by the current mode.
    void appendEscaped(const char* value);
    void appendEscaped(std::string_view value);
    // appendEscaped of formatValue(settings, getFormat(), value).
    void appendFormatted(const FormatSettings* settings, double value);
    // Evaluates the computed fields with the settings (none: they stay as
    // written) and returns the final text, owned by the expander. The
    // expansion ends here: later calls return the same text.
    const std::string& expandTemplate(const FormatSettings* settings);
    // The text of the last expandTemplate, handed over; the expander is done.
    std::string releaseText() { return std::move(result_); }

    int escapeMode() const { return mode_; }

private:
    void escapeScriptAsHTML();
    bool findNextField();
    void keepPendingField();
    bool applySwitch();

    // The first c at or after a position, remembered: the field search asks
    // again and again from positions that only grow, and would otherwise
    // scan the rest of the template each time for an "&" that is not there.
    struct Search {
        std::size_t from(std::string_view text, char c, std::size_t position);
        bool known = false;
        std::size_t start = 0, at = 0;
    };

    std::string own_;
    std::string_view in_;  // the template: own_ or the caller's
    Search nextBrace_, nextAmpersand_, partnerAmpersand_;
    std::size_t pos_ = 0;  // search position in in_
    std::string out_;      // text up to the search position, fields filled
    std::string result_;
    int mode_;
    bool removeMarkup_;
    bool inComputed_ = false;
    bool pending_ = false;  // the current field is not yet replaced
    bool finished_ = false;
    std::size_t fieldStart_ = 0, fieldEnd_ = 0;
    std::string name_;
    std::string format_;
    std::string scratch_;
};

// The computed fields "{=expression|format}" of text evaluated and formatted.
std::string evaluateComputedFields(std::string_view text, const FormatSettings* settings);

}  // namespace pv
