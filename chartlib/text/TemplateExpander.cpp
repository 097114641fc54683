#include "chartlib/text/TemplateExpander.h"

#include <algorithm>
#include <cstdio>

#include "chartlib/text/ExpressionEvaluator.h"
#include "chartlib/text/FormatValue.h"

namespace pv {

namespace {

constexpr std::string_view kJavaScript = "javascript:";
// A query parameter's "&" rides through the expansion as this byte so that
// it is not taken for an ampersand field (see substituteQueryParam). Only
// the template's own text turns it back: the same byte in a value is data.
constexpr char kProtectedAmpersand = '\x1E';

bool startsWithNoCase(std::string_view text, std::string_view word)
{
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != word[i]) return false;
    }
    return true;
}

// Control bytes are escaped too: raw in a link they would be dropped or
// read differently by whatever follows it.
bool isURLSpecial(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return c == ' ' || c == '%' || c == '?' || c == '&' || c == '+' || c == '=' || c == '#' || u < 0x20 || u == 0x7F;
}

// Template text as it goes out: protected ampersands become "&" again.
void appendTemplateText(std::string& out, std::string_view text)
{
    std::size_t i = 0;
    for (std::size_t k; (k = text.find(kProtectedAmpersand, i)) != std::string_view::npos; i = k + 1) {
        out.append(text.substr(i, k - i));
        out += '&';
    }
    out.append(text.substr(i));
}

bool isHTMLSpecial(char c) { return c == '\'' || c == '"' || c == '>'; }

// Mark-up tags "<*...*>" go; "<*br*>" becomes a blank, "<<*" a literal
// "<*"; a tag left open ends the value.
void removeMarkup(std::string_view value, std::string& out)
{
    for (std::size_t i = 0; i < value.size();) {
        if (value.substr(i, 3) == "<<*") {
            out += "<*";
            i += 3;
        } else if (value.substr(i, 2) == "<*") {
            const std::size_t close = value.find("*>", i + 2);
            if (close == std::string_view::npos) return;
            if (value.substr(i + 2, close - i - 2) == "br") out += ' ';
            i = close + 2;
        } else {
            out += value[i++];
        }
    }
}

}  // namespace

TemplateExpander::TemplateExpander(const char* text, int mode)
    : TemplateExpander(text ? std::string_view(text) : std::string_view(), mode)
{
}

TemplateExpander::TemplateExpander(std::string_view text, int mode)
    : own_(text), in_(own_), mode_(mode), removeMarkup_((mode & (kEscapeHTML | kEscapeURL)) != 0)
{
    escapeScriptAsHTML();
}

TemplateExpander::TemplateExpander(BorrowedText text, int mode)
    : in_(text.text), mode_(mode), removeMarkup_((mode & (kEscapeHTML | kEscapeURL)) != 0)
{
    escapeScriptAsHTML();
}

void TemplateExpander::escapeScriptAsHTML()
{
    if ((mode_ & kEscapeURL) && startsWithNoCase(in_, kJavaScript)) mode_ = (mode_ & ~kEscapeURL) | kEscapeHTML;
}

void TemplateExpander::keepPendingField()
{
    if (pending_) appendTemplateText(out_, in_.substr(fieldStart_, fieldEnd_ - fieldStart_));
    pending_ = false;
}

std::size_t TemplateExpander::Search::from(std::string_view text, char c, std::size_t position)
{
    // Searches only ever move forward: a hit at or after position that was
    // found from at or before it is still the first one.
    if (!(known && start <= position && position <= at)) {
        start = position;
        at = text.find(c, position);
        known = true;
    }
    return at;
}

bool TemplateExpander::findNextField()
{
    keepPendingField();
    const std::size_t npos = std::string::npos;
    for (;;) {
        if (pos_ >= in_.size()) return false;
        const std::size_t brace = nextBrace_.from(in_, '{', pos_);
        std::size_t start = brace;
        bool ampersand = false;
        if (mode_ & kAmpersandFields) {
            // An "&" opens a field only when its partner comes before any "{".
            const std::size_t a = nextAmpersand_.from(in_, '&', pos_);
            if (a < brace) {
                const std::size_t b = partnerAmpersand_.from(in_, '&', a + 1);
                if (b != npos && b < brace) {
                    start = a;
                    ampersand = true;
                }
            }
        }
        if (start == npos || start + 1 >= in_.size()) {
            appendTemplateText(out_, in_.substr(pos_));
            pos_ = in_.size();
            return false;
        }
        if (inComputed_ && in_.substr(pos_, start - pos_).find('}') != npos) inComputed_ = false;
        appendTemplateText(out_, in_.substr(pos_, start - pos_));

        if (!ampersand) {
            std::size_t k = start + 1;
            while (k < in_.size() && (in_[k] == ' ' || in_[k] == '\t')) ++k;
            if (k < in_.size() && in_[k] == '=') {
                // "{ =" is written "{=", so that evaluation finds it.
                // Room for the rest and a number text in one allocation.
                if (!inComputed_) out_.reserve(out_.size() + (in_.size() - pos_) + 32);
                out_ += "{=";
                appendTemplateText(out_, in_.substr(start + 1, k - start - 1));
                pos_ = k + 1;
                inComputed_ = true;
                continue;
            }
        }
        const std::size_t end = in_.find(ampersand ? '&' : '}', start + 1);
        if (end == npos) {
            appendTemplateText(out_, in_.substr(start));
            pos_ = in_.size();
            return false;
        }
        const std::string_view inner = in_.substr(start + 1, end - start - 1);
        const std::size_t bar = std::min(inner.find('|'), inner.size());
        name_.assign(inner.substr(0, std::min(bar, kMaxNameLength)));
        format_.clear();
        if (inComputed_) format_ += kNeutralFormatMark;
        if (bar < inner.size()) format_.append(inner.substr(bar + 1, kMaxNameLength));
        fieldStart_ = start;
        fieldEnd_ = end + 1;
        pos_ = end + 1;
        pending_ = true;
        return true;
    }
}

bool TemplateExpander::applySwitch()
{
    if (name_ == "escape_html")
        mode_ |= kEscapeHTML;
    else if (name_ == "noescape_html")
        mode_ &= ~kEscapeHTML;
    else if (name_ == "escape_url")
        mode_ |= kEscapeURL;
    else if (name_ == "noescape_url")
        mode_ &= ~kEscapeURL;
    else if (name_ == "escape_vxml")
        removeMarkup_ = false;
    else if (name_ == "noescape_vxml")
        removeMarkup_ = true;
    else
        return false;
    return true;
}

const char* TemplateExpander::setEscapeMode()
{
    while (findNextField()) {
        if (inComputed_ || !applySwitch()) return name_.c_str();
        pending_ = false;  // the switch leaves the text
    }
    return nullptr;
}

void TemplateExpander::appendEscaped(const char* value)
{
    appendEscaped(value ? std::string_view(value) : std::string_view());
}

void TemplateExpander::appendEscaped(std::string_view value)
{
    pending_ = false;
    if (removeMarkup_ && value.find("<*") != std::string_view::npos) {
        scratch_.clear();
        removeMarkup(value, scratch_);
        value = scratch_;
    }
    // Inside a computed field the value is an operand of the expression,
    // not output: escaping would turn "1E+2" into "1E%2B2".
    const bool url = (mode_ & kEscapeURL) && !inComputed_;
    const bool html = (mode_ & (kEscapeHTML | kEscapeURL)) && !inComputed_;
    if (!url && !html) {
        out_.append(value);
        return;
    }
    for (const char c : value) {
        char code[8];
        if (url && isURLSpecial(c)) {
            std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
            out_ += code;
        } else if (html && isHTMLSpecial(c)) {
            std::snprintf(code, sizeof code, "&#%d;", static_cast<unsigned char>(c));
            out_ += code;
        } else {
            out_ += c;
        }
    }
}

void TemplateExpander::appendFormatted(const FormatSettings* settings, double value)
{
    // Numbers need no mark-up removal; without escaping they go straight in.
    if (inComputed_ || !(mode_ & (kEscapeHTML | kEscapeURL))) {
        pending_ = false;
        appendFormattedValue(out_, settings, format_, value);
        return;
    }
    scratch_.clear();
    appendFormattedValue(scratch_, settings, format_, value);
    appendEscaped(std::string_view(scratch_));
}

const std::string& TemplateExpander::expandTemplate(const FormatSettings* settings)
{
    if (finished_) return result_;
    finished_ = true;
    keepPendingField();
    if (pos_ < in_.size()) appendTemplateText(out_, in_.substr(pos_));
    pos_ = in_.size();
    if (settings && out_.find("{=") != std::string::npos)
        result_ = evaluateComputedFields(out_, settings);
    else
        result_ = std::move(out_);
    return result_;
}

std::string evaluateComputedFields(std::string_view text, const FormatSettings* settings)
{
    std::string out;
    std::size_t i = 0;
    for (;;) {
        const std::size_t open = text.find("{=", i);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('}', open + 2);
        if (close == std::string_view::npos) break;
        const std::size_t bar = std::min(text.find('|', open + 2), close);
        out.append(text.substr(i, open - i));
        const double value = evaluateExpression(text.substr(open + 2, bar - open - 2));
        const std::string_view format = bar < close ? text.substr(bar + 1, close - bar - 1) : std::string_view();
        appendFormattedValue(out, settings, format, value);
        i = close + 1;
    }
    out.append(text.substr(i));
    return out;
}

}  // namespace pv

