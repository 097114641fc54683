#pragma once
// SvgXmlWriter: the small XML writer every piece of SVG output goes through.
// It writes one line, attributes in single quotes, as many open elements as
// the document nests; a start tag stays open for attributes until content or
// the end.
//
// Use in this order:
//   1. startElement(name, id);
//   2. attributes (attribute, numberAttribute ...);
//   3. content: nested elements or writeEscapedText;
//   4. endElement (or closeAll), then text().

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pv {

class SvgXmlWriter {
public:
    // An empty id writes no id attribute.
    void startElement(std::string_view name, std::string_view id = {});
    // The same with the id prefix + n; a negative n writes no id.
    void startElement(std::string_view name, std::string_view prefix, int64_t n);
    void endElement();
    void closeAll();

    // The value is written as it is: callers pass only texts of their own.
    void attribute(std::string_view name, std::string_view value);
    // A text from outside (a font name ...), UTF-8: quotes, "<", ">" and "&"
    // escaped; bytes that are no well-formed character of XML left out.
    void escapedAttribute(std::string_view name, std::string_view value);
    // A coordinate (rounded to thousandths, six significant digits).
    void numberAttribute(std::string_view name, double x);
    // Six significant digits, unrounded.
    void plainNumberAttribute(std::string_view name, double x);
    void precisionAttribute(std::string_view name, double x, int precision);
    void intAttribute(std::string_view name, long long n);
    // x, y as coordinates, width and height unrounded.
    void boxAttributes(double x, double y, double w, double h);
    // name='url(reference)'.
    void urlAttribute(std::string_view name, std::string_view reference);
    // name='url(#prefix n)'.
    void urlAttribute(std::string_view name, std::string_view prefix, int64_t n);
    // name='#prefix n'.
    void referenceAttribute(std::string_view name, std::string_view prefix, int64_t n);

    // Text content from UTF-16 code units, up to a zero unit or the end.
    // Markup characters become character references; code points XML does
    // not allow (most controls, unpaired surrogates, U+FFFE/U+FFFF) are left
    // out, so the document stays well-formed.
    void writeEscapedText(const char16_t* text, int count = -1);

    // An image with a data URI; stays open (the caller ends it).
    void imageElement(double x, double y, double w, double h, std::string_view mimeType,
                      std::string_view base64);

    // Content written by another writer (whole elements), after the open
    // start tag is closed; nothing for an empty text.
    void content(std::string_view text);
    // Raw output: the caller's text goes out as it is.
    void raw(std::string_view text);
    void rawNumber(double x);       // coordinate format
    void rawGeneral(double x, int precision);
    void rawInt(long long n);

    // Closes every element and gives the text written so far.
    const std::string& text();
    // Empty again (the memory kept).
    void reset();

    // A point to come back to: rollback(mark()) takes away whatever was
    // written after it, as long as every element opened since is ended.
    struct Mark {
        std::size_t size;
        std::size_t depth;
        bool closed;
    };
    Mark mark() const;
    void rollback(const Mark& mark);

private:
    struct Level {
        std::string_view name;
        bool closed;  // the start tag's ">" is written
    };
    void closeStartTag();

    // The open elements, innermost last; names are the callers' literals.
    std::vector<Level> open_;
    std::string out_;
};

}  // namespace pv
