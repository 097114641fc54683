/*
 * Cuts marked-up text into segments for the layout, one per nextSegment call, and reads the
 * settings of block and image tags on the way. Font tags are left inside the segments, as are
 * escaped tags. Segments are views into the text, which has to outlive them. Settings hold only
 * until the next block or image tag, which resets them, so a caller takes what it needs before
 * going on.
 */
#include "chartlib/text/MarkupBlockState.h"

namespace pv {

namespace {

// A keyword must be followed by one of these (or the end of the text).
bool endsKeyword(TextView text, size_t pos) {
    if (pos >= text.size()) return true;
    char16_t c = text[pos];
    return c == ' ' || c == '\t' || c == '*' || c == ',' || c == '=';
}

bool keywordAt(TextView text, size_t pos, const char* word) {
    size_t n = 0;
    while (word[n]) ++n;
    // startsWithWord compares a prefix only; the second test keeps a word such as "brown" from
    // counting as "br".
    return startsWithWord(text.substr(pos), word) && endsKeyword(text, pos + n);
}

int toInt(long v) { return static_cast<int>(v); }

}  // namespace

int parseAlignment(TextView word) {
    if (startsWithWord(word, "top")) return kAlignTop;
    if (startsWithWord(word, "bottom")) return kAlignBottom;
    if (startsWithWord(word, "center") || startsWithWord(word, "middle")) return kAlignCenter;
    if (startsWithWord(word, "abscenter") || startsWithWord(word, "absmiddle")) return kAlignAbsCenter;
    if (startsWithWord(word, "baseline")) return kAlignBaseline;
    if (startsWithWord(word, "left")) return kAlignLeft;
    if (startsWithWord(word, "right")) return kAlignRight;
    // Unknown words fall back to the baseline, for halign too, although its default is left.
    return kAlignBaseline;
}

TextView BlockState::nextSegment() {
    if (cursor >= text.size()) {
        terminator = SegmentEnd::End;
        // A text ending in a line break thus gives one more, empty segment with End.
        cursor = text.size() + 1;  // used up: the next call also ends
        return {};
    }
    const size_t start = cursor;
    for (size_t i = start; i < text.size(); ++i) {
        // Only a line break or a "<" can end a segment.
        if (text[i] != '\n' && text[i] != '<') continue;
        if (text[i] == '\n') {
            cursor = i + 1;
            terminator = SegmentEnd::LineBreak;
            return text.substr(start, i - start);
        }
        if (isEscapedTag(text, i)) {
            // With the loop's own ++i this passes three characters, so the scan does not take the
            // tag opening behind the escape character for a real tag.
            i += 2;
            continue;
        }
        if (!isTagStart(text, i)) continue;
        const size_t end = tagEnd(text, i);
        size_t word = i + 2;
        while (word < text.size() && isBlank(text[word])) ++word;
        TextView segment = text.substr(start, i - start);
        if (word < text.size() && text[word] == '/') {
            size_t after = word + 1;
            // Only the character after the slash is looked at. "/font" fails here and in the
            // keyword tests below, and so stays in the segment.
            if (after >= text.size() || text[after] == 'b' || text[after] == 'B' || text[after] == ' ' ||
                text[after] == '\t' || text[after] == '*') {
                // The cursor stops just behind the tag, so text may still follow an End that came
                // from a block end.
                cursor = end;
                terminator = SegmentEnd::End;
                return segment;
            }
        }
        if (keywordAt(text, word, "br")) {
            terminator = SegmentEnd::LineBreak;
        } else if (keywordAt(text, word, "block")) {
            terminator = SegmentEnd::NestedBlock;
        } else if (keywordAt(text, word, "img")) {
            terminator = SegmentEnd::Image;
        } else {
            // The loop's ++i then goes on at end, and a line break within the tag does not cut the
            // segment.
            i = end - 1;  // a font tag stays inside the segment
            continue;
        }
        cursor = end;
        // A "br" leaves the settings of the latest block or image tag untouched.
        if (terminator != SegmentEnd::LineBreak) parseBlockTag(tagBody(text, i));
        return segment;
    }
    cursor = text.size();
    terminator = SegmentEnd::End;
    return text.substr(start);
}

void BlockState::parseBlockTag(TextView body) {
    // Assigning through the base resets the settings alone; text, cursor and terminator keep their
    // values.
    static_cast<BlockSettings&>(*this) = BlockSettings{};
    for (const TagItem& item : splitTagItems(body)) {
        if (item.empty) break;
        TextView key = item.key, value = item.value;
        if (equalsWord(key, "halign")) hAlign = parseAlignment(value);
        else if (equalsWord(key, "valign")) vAlign = parseAlignment(value);
        else if (equalsWord(key, "angle")) angle = readReal(value);
        else if (equalsWord(key, "linespacing")) lineSpacing = readReal(value);
        else if (equalsWord(key, "img")) {
            image = toUtf8(value);
            hasImage = true;
        }
        else if (equalsWord(key, "width")) width = toInt(readDecimal(value));
        else if (equalsWord(key, "height")) height = toInt(readDecimal(value));
        else if (equalsWord(key, "maxwidth")) maxWidth = toInt(readDecimal(value));
        else if (equalsWord(key, "truncate")) maxLines = toInt(readDecimal(value));
        else if (equalsWord(key, "bgcolor")) bgColor = readHex(value);
    }
    // Done after the loop so that the order of attributes does not matter: "width=120" alone also
    // limits the lines to 120, and with neither given both stay -1.
    if (maxWidth == -1) maxWidth = width;
}

}  // namespace pv
