/*
 * Builds XML in one growing string, out_, with a stack of open elements in open_. A start tag
 * stays unfinished so that attribute calls can add to it; the next child or text finishes it
 * through closeStartTag, and endElement chooses the short or the full end form by that state.
 * Attributes must therefore come before an element's children and text. attribute, raw and content
 * copy their input unchanged, so the caller must pass text that is already valid there, while
 * escapedAttribute and writeEscapedText escape theirs.
 */
#include "chartlib/svg/SvgXmlWriter.h"

#include <cstdio>

#include "chartlib/svg/SvgNumber.h"

namespace pv {

namespace {

// The lead byte tells the length and each further byte carries six bits: U+20AC becomes E2 82 AC.
// The caller must pass no surrogates.
void appendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | cp >> 6));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | cp >> 12));
        out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | cp >> 18));
        out.push_back(static_cast<char>(0x80 | (cp >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool allowedInXml(uint32_t cp)
{
    // XML 1.0 permits only tab, line feed and carriage return among the control characters below
    // 0x20, not even as references.
    if (cp < 0x20)
        return cp == 0x09 || cp == 0x0A || cp == 0x0D;
    return cp != 0xFFFE && cp != 0xFFFF;
}

void appendReference(std::string& out, uint32_t cp)
{
    char buffer[16];
    int n = std::snprintf(buffer, sizeof buffer, "&#%u;", cp);
    out.append(buffer, static_cast<std::size_t>(n));
}

}  // namespace

void SvgXmlWriter::closeStartTag()
{
    if (!open_.empty() && !open_.back().closed) {
        out_.push_back('>');
        open_.back().closed = true;
    }
}

void SvgXmlWriter::startElement(std::string_view name, std::string_view id)
{
    closeStartTag();
    open_.push_back({name, false});
    out_.push_back('<');
    out_.append(name);
    if (!id.empty()) {
        out_.append(" id='");
        out_.append(id);
        out_.push_back('\'');
    }
}

void SvgXmlWriter::startElement(std::string_view name, std::string_view prefix, int64_t n)
{
    startElement(name);
    // A negative number leaves the element without an id.
    if (n < 0)
        return;
    out_.append(" id='");
    out_.append(prefix);
    rawInt(n);
    out_.push_back('\'');
}

void SvgXmlWriter::endElement()
{
    if (open_.empty())
        return;
    // A start tag that is still unfinished means there was no content, so the element can end in
    // the short form.
    if (open_.back().closed) {
        out_.append("</");
        out_.append(open_.back().name);
        out_.push_back('>');
    } else {
        out_.append("/>");
    }
    open_.pop_back();
}

void SvgXmlWriter::closeAll()
{
    while (!open_.empty())
        endElement();
}

void SvgXmlWriter::attribute(std::string_view name, std::string_view value)
{
    out_.push_back(' ');
    out_.append(name);
    out_.append("='");
    out_.append(value);
    out_.push_back('\'');
}

namespace {

// Length of the well-formed UTF-8 sequence at s[i], 0 when there is none.
int utf8Length(std::string_view s, std::size_t i)
{
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    int n;
    uint32_t cp;
    if (lead < 0x80)
        return 1;
    // C0 and C1 could only begin overlong forms, and leads from F5 up would pass U+10FFFF, so
    // neither is accepted.
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (int k = 1; k < n; ++k) {
        const unsigned char c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        cp = cp << 6 | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are no characters.
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF || !allowedInXml(cp))
        return 0;
    return n;
}

}  // namespace

void SvgXmlWriter::escapedAttribute(std::string_view name, std::string_view value)
{
    out_.push_back(' ');
    out_.append(name);
    out_.append("='");
    for (std::size_t i = 0; i < value.size();) {
        const char c = value[i];
        const int n = utf8Length(value, i);
        if (n == 0) {
            ++i;  // a byte of no character is left out
            continue;
        }
        // Only single-byte characters can match here, as lead bytes of longer sequences are 0x80
        // or above. Text that already holds references is escaped again: the ampersand of an
        // entity becomes &#38;. Control characters are dropped, tabs and line breaks included.
        if (c == '\'' || c == '"' || c == '<' || c == '>' || c == '&')
            appendReference(out_, static_cast<unsigned char>(c));
        else if (n > 1 || static_cast<unsigned char>(c) >= 0x20)
            out_.append(value.substr(i, static_cast<std::size_t>(n)));
        i += static_cast<std::size_t>(n);
    }
    out_.push_back('\'');
}

void SvgXmlWriter::numberAttribute(std::string_view name, double x)
{
    out_.push_back(' ');
    out_.append(name);
    out_.append("='");
    rawNumber(x);
    out_.push_back('\'');
}

void SvgXmlWriter::plainNumberAttribute(std::string_view name, double x)
{
    precisionAttribute(name, x, 6);
}

void SvgXmlWriter::precisionAttribute(std::string_view name, double x, int precision)
{
    out_.push_back(' ');
    out_.append(name);
    out_.append("='");
    rawGeneral(x, precision);
    out_.push_back('\'');
}

void SvgXmlWriter::intAttribute(std::string_view name, long long n)
{
    out_.push_back(' ');
    out_.append(name);
    out_.append("='");
    rawInt(n);
    out_.push_back('\'');
}

void SvgXmlWriter::boxAttributes(double x, double y, double w, double h)
{
    numberAttribute("x", x);
    numberAttribute("y", y);
    // Sizes skip the rounding to thousandths that positions get: a width of 0.0004 stays 0.0004
    // instead of becoming 0.
    plainNumberAttribute("width", w);
    plainNumberAttribute("height", h);
}

void SvgXmlWriter::urlAttribute(std::string_view name, std::string_view reference)
{
    out_.push_back(' ');
    out_.append(name);
    out_.append("='url(");
    // The reference goes in as given, so a local one must bring its own '#'; the overload with a
    // number writes it itself.
    out_.append(reference);
    out_.append(")'");
}

void SvgXmlWriter::urlAttribute(std::string_view name, std::string_view prefix, int64_t n)
{
    out_.push_back(' ');
    out_.append(name);
    out_.append("='url(#");
    out_.append(prefix);
    rawInt(n);
    out_.append(")'");
}

void SvgXmlWriter::referenceAttribute(std::string_view name, std::string_view prefix, int64_t n)
{
    out_.push_back(' ');
    out_.append(name);
    out_.append("='#");
    out_.append(prefix);
    rawInt(n);
    out_.push_back('\'');
}

void SvgXmlWriter::writeEscapedText(const char16_t* text, int count)
{
    // Done even for null text, so the element then gets a full end tag.
    closeStartTag();
    if (!text)
        return;
    // A negative count reads up to the terminating zero; a zero unit also ends counted text early.
    for (int i = 0; count < 0 || i < count; ++i) {
        uint32_t u = text[i];
        if (u == 0)
            break;
        if (u >= 0xD800 && u <= 0xDBFF) {
            // A pair makes one code point; a half alone is no character.
            uint32_t next = (count < 0 || i + 1 < count) ? text[i + 1] : 0;
            if (next >= 0xDC00 && next <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600. The extra step then
                // skips the second half.
                appendUtf8(out_, 0x10000 + ((u - 0xD800) << 10) + (next - 0xDC00));
                ++i;
            }
            continue;
        }
        if (u >= 0xDC00 && u <= 0xDFFF)
            continue;
        if (u == '&' || u == '<' || u == '>')
            appendReference(out_, u);
        else if (allowedInXml(u))
            appendUtf8(out_, u);
    }
}

void SvgXmlWriter::imageElement(double x, double y, double w, double h, std::string_view mimeType,
                                std::string_view base64)
{
    // The element is left open, so further attributes can follow the image data.
    startElement("image");
    boxAttributes(x, y, w, h);
    out_.append(" xlink:href='data:");
    out_.append(mimeType);
    out_.append(";base64,");
    out_.append(base64);
    out_.push_back('\'');
}

void SvgXmlWriter::raw(std::string_view text) { out_.append(text); }

void SvgXmlWriter::content(std::string_view text)
{
    // Empty text leaves the start tag unfinished, so attributes may still be added and the short
    // end form stays possible.
    if (text.empty())
        return;
    closeStartTag();
    out_.append(text);
}

void SvgXmlWriter::rawNumber(double x)
{
    char buffer[kSvgNumberBufferSize];
    int n = formatSvgCoordinate(buffer, x);
    out_.append(buffer, static_cast<std::size_t>(n));
}

void SvgXmlWriter::rawGeneral(double x, int precision)
{
    char buffer[kSvgNumberBufferSize];
    int n = formatSvgGeneral(buffer, x, precision);
    out_.append(buffer, static_cast<std::size_t>(n));
}

void SvgXmlWriter::rawInt(long long n)
{
    char buffer[24];
    char* end = buffer + sizeof buffer;
    char* p = end;
    // Negating as unsigned also covers the lowest long long, whose magnitude has no signed form.
    // Digits are filled in from the buffer's end, as the lowest comes first.
    unsigned long long u = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    if (n < 0)
        *--p = '-';
    out_.append(p, static_cast<std::size_t>(end - p));
}

const std::string& SvgXmlWriter::text()
{
    // Asking for the text ends every open element, so it belongs after the last write. The result
    // refers to out_ itself, and later writes or reset() change it.
    closeAll();
    return out_;
}

void SvgXmlWriter::reset()
{
    open_.clear();
    out_.clear();
}

SvgXmlWriter::Mark SvgXmlWriter::mark() const
{
    // The flag is stored along with the sizes because a child started later finishes the parent's
    // start tag.
    return {out_.size(), open_.size(), !open_.empty() && open_.back().closed};
}

void SvgXmlWriter::rollback(const Mark& mark)
{
    // Cutting the text may also remove the '>' of the innermost element, so its flag has to go
    // back with it. The mark must come from this writer, and elements open at that time must not
    // have been ended since: the stack can be cut back, but popped entries cannot be recovered.
    out_.resize(mark.size);
    open_.resize(mark.depth);
    if (!open_.empty())
        open_.back().closed = mark.closed;
}

}  // namespace pv
