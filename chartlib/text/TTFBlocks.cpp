#include "chartlib/text/TTFBlocks.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

#include "chartlib/draw/surface/DrawAreaImpl.h"
#include "chartlib/draw/surface/SubDrawArea.h"
#include "chartlib/engine/Engine.h"
#include "chartlib/text/FontDriverAccess.h"
#include "chartlib/text/GlyphRunMask.h"
#include "chartlib/text/TTFImage.h"
#include "chartlib/text/TTFTextImpl.h"
#include "chartlib/text/ThreadSpare.h"

namespace pv {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kUnlimited = INT_MAX;
// Widths above this count as "no wrapping".
constexpr int kMaxWrapWidth = 268435456;
// Margin of the sub-surface a turned block is drawn into.
constexpr int kTurnMargin = 5;
// Largest sub-surface a turned block may need (cells, about 2900 x 2900);
// larger ones are not drawn. Turned blocks nested in turned blocks grow by
// up to 1.4 per level, so this also bounds the work of such nests.
constexpr long long kMaxTurnCells = 1LL << 23;
constexpr double kRightAngleTolerance = 0.1;
// Room kept for the next block's lines.
constexpr size_t kKeptLines = 1024;
// Room kept for the next turned block's cells (the part of its layer that
// shows: at most the layer, at most about the surface).
constexpr size_t kKeptLayerCells = size_t{1} << 20;

const std::u16string kBlank = u" ";

void destroyText(TTFText* text) { text->destroy(); }

bool near(double a, double target) { return std::fabs(a - target) <= kRightAngleTolerance; }

// Quarter turns of an angle in [0, 360) that the sub-surface draws as a
// whole-pixel turn (the same tests in the same order), or -1.
int quarterTurnsOf(double a) {
    if (near(a, 0) || near(a, 360)) return 0;
    if (near(a, 180)) return 2;
    if (near(a, 90)) return 1;
    if (near(a, 270)) return 3;
    return -1;
}

// Cosine and sine of an angle in [0, 360) degrees. Labels are mostly turned
// by whole quarter turns, whose values need no computing (rounded as the
// results are used, they agree with the computed ones).
std::pair<double, double> turnOf(double degrees) {
    if (degrees == 90) return {0, 1};
    if (degrees == 180) return {-1, 0};
    if (degrees == 270) return {0, -1};
    const double a = degrees * kPi / 180;
    return {std::cos(a), std::sin(a)};
}

}  // namespace

bool isRightAngle(double angle) {
    double r = std::fmod(angle, 90.0);
    double d = r < 0 ? std::fabs(r + 90) : std::fabs(r);
    return !(d > kRightAngleTolerance);
}

TTFBlocks::TTFBlocks(DrawArea* surface, BlockState& scan, FontState font, bool vertical,
                     bool topLevel, int depth)
    : surface_(surface), locked_(topLevel), settings_(scan), items_(ItemSpare::take()),
      laidOut_(EntrySpare::take()) {
    std::optional<FontLockHold> hold;
    if (locked_) hold.emplace();
    double a = std::fmod(settings_.angle, 360.0);
    if (!std::isfinite(a)) a = 0;
    if (a < 0) a += 360;
    settings_.angle = a;

    const bool tight = topLevel && !isRightAngle(settings_.angle);
    int line = 1;
    bool appended = false;
    for (;;) {
        TextView segment = scan.nextSegment();
        const SegmentEnd term = scan.terminator;
        if (!segment.empty()) {
            bool lastOfText = term == SegmentEnd::End && scan.cursor >= scan.text.size();
            append(new TTFTextImpl(surface_, font, segment, vertical, tight && lastOfText), line);
            appended = true;
        }
        if (term == SegmentEnd::LineBreak || term == SegmentEnd::End) {
            if (!appended) append(new TTFTextImpl(surface_, font, kBlank, vertical, false), line);
            ++line;
            appended = false;
            if (term == SegmentEnd::End) break;
        } else if (term == SegmentEnd::NestedBlock && depth < kMaxBlockDepth) {
            append(new TTFBlocks(surface_, scan, font, vertical, false, depth + 1), line);
            appended = true;
        } else if (term == SegmentEnd::Image) {
            append(new TTFImage(surface_, scan), line);
            appended = true;
        }
    }
}

TTFBlocks::~TTFBlocks() {
    std::optional<FontLockHold> hold;
    if (locked_) hold.emplace();
    // The items go while the lock is held.
    laidOut_.clear();
    items_.clear();
    EntrySpare::giveBack(laidOut_);
    ItemSpare::giveBack(items_);
}

void TTFBlocks::append(TTFText* text, int line) {
    items_.push_back({OwnedText(text, destroyText), line});
}

int TTFBlocks::getLineHeight() {
    return laidOut_.empty() ? boxHeight_ : laidOut_.front().text->getLineHeight();
}

void TTFBlocks::layOutUnwrapped() {
    int x = 0, previousLine = 0;
    for (const Item& entry : items_) {
        if (entry.line != previousLine) x = 0;
        previousLine = entry.line;
        entry.text->truncate(x, kUnlimited, kUnlimited);
        laidOut_.push_back({entry.text.get(), 0, 0, entry.line});
        x = clampPixel(double(x) + entry.text->getWidth());
    }
}

bool TTFBlocks::layOutWrapped(int width, int limit) {
    int lines = 0, x = 0, previousLine = 0;
    for (const Item& entry : items_) {
        if (entry.line != previousLine) {
            previousLine = entry.line;
            x = 0;
            if (++lines > limit) return true;
        }
        TTFText* text = entry.text.get();
        bool cut = text->truncate(x, width, limit - lines + 1);
        int w = text->getWidth();
        if (x > 0 && static_cast<long long>(x) + w > width) {
            if (++lines > limit) return true;
            x = 0;
        }
        laidOut_.push_back({text, 0, 0, lines});
        if (cut) return true;
        x = clampPixel(double(x) + w);
        for (TTFText* rest = text->getOverflow(); rest; rest = rest->getOverflow()) {
            if (++lines > limit) return true;
            cut = rest->truncate(0, width, limit - lines + 1);
            laidOut_.push_back({rest, 0, 0, lines});
            x = rest->getWidth();
            if (cut) return true;
        }
    }
    return false;
}

bool TTFBlocks::truncate(int, int maxWidth, int maxLines) {
    std::optional<FontLockHold> hold;
    if (locked_) hold.emplace();
    laidOut_.clear();
    bool dropped = false;
    if (settings_.maxWidth > 0 || (maxWidth >= 1 && maxWidth <= kMaxWrapWidth)) {
        int width = settings_.maxWidth > 0 ? settings_.maxWidth : maxWidth;
        int limit = settings_.maxLines > 0 ? settings_.maxLines : maxLines;
        dropped = layOutWrapped(width, limit);
    } else {
        layOutUnwrapped();
    }
    arrangeLines();
    return dropped;
}

void TTFBlocks::arrangeLines() {
    struct Line {
        size_t begin, end;
        int start, width;
    };
    // A label's lines are worked out in the thread's scratch list.
    ThreadScratch<std::vector<Line>, kKeptLines> scratch;
    std::vector<Line>& lines = scratch.value;
    for (size_t i = 0; i < laidOut_.size();) {
        size_t j = i;
        while (j < laidOut_.size() && laidOut_[j].line == laidOut_[i].line) ++j;
        lines.push_back({i, j, 0, 0});
        i = j;
    }
    long long position = 0;
    int lastBottom = 0;
    long long contentBottom = 0;
    for (Line& line : lines) {
        long long width = 0;
        for (size_t k = line.begin; k < line.end; ++k) width += laidOut_[k].text->getWidth();
        line.width = clampPixel(static_cast<double>(width));
        int x0 = settings_.hAlign == kAlignCenter ? -line.width / 2
                 : settings_.hAlign == kAlignRight ? -line.width
                                                   : 0;
        line.start = x0;
        int top = 0, bottom = 0, advance = 0;
        long long x = x0;
        for (size_t k = line.begin; k < line.end; ++k) {
            TTFText* text = laidOut_[k].text;
            int h = text->getHeight(), asc = text->getAscent();
            int y = settings_.vAlign == kAlignTop        ? 0
                    : settings_.vAlign == kAlignBottom   ? -h
                    : settings_.vAlign == kAlignCenter   ? -asc / 2
                    : settings_.vAlign == kAlignAbsCenter ? -h / 2
                                                          : -asc;
            laidOut_[k].x = clampPixel(static_cast<double>(x));
            laidOut_[k].y = y;
            x += text->getWidth();
            top = std::min(top, y);
            bottom = std::max(bottom, clampPixel(double(y) + h));
            advance = std::max(advance, clampPixel(double(y) + roundPixel(text->getLineDistance() * settings_.lineSpacing)));
        }
        for (size_t k = line.begin; k < line.end; ++k)
            laidOut_[k].y = clampPixel(static_cast<double>(laidOut_[k].y - top + position));
        contentBottom = position + bottom - top;
        position += static_cast<long long>(advance) - top;
        lastBottom = bottom;
    }
    descent_ = settings_.vAlign == kAlignBaseline ? lastBottom : 0;
    lineDistance_ = clampPixel(static_cast<double>(position));

    // Width: the span of the lines, or the set width with the lines placed in it.
    if (settings_.width < 0) {
        long long left = 0, right = 0;
        bool any = false;
        for (const Line& line : lines) {
            left = any ? std::min<long long>(left, line.start) : line.start;
            right = any ? std::max<long long>(right, static_cast<long long>(line.start) + line.width)
                        : static_cast<long long>(line.start) + line.width;
            any = true;
        }
        for (Entry& entry : laidOut_) entry.x = clampPixel(static_cast<double>(entry.x - left));
        plainWidth_ = clampPixel(static_cast<double>(right - left));
    } else {
        int shift = settings_.hAlign == kAlignCenter ? settings_.width / 2
                    : settings_.hAlign == kAlignRight ? settings_.width
                                                      : 0;
        for (Entry& entry : laidOut_) entry.x = clampPixel(double(entry.x) + shift);
        plainWidth_ = settings_.width;
    }
    if (settings_.height < 0) {
        plainHeight_ = clampPixel(static_cast<double>(contentBottom));
    } else {
        long long room = settings_.height - contentBottom;
        long long shift = settings_.vAlign == kAlignBottom ? room
                          : (settings_.vAlign == kAlignCenter || settings_.vAlign == kAlignAbsCenter) ? room / 2
                                                                                                      : 0;
        for (Entry& entry : laidOut_) entry.y = clampPixel(static_cast<double>(entry.y + shift));
        plainHeight_ = settings_.height;
    }
    boxWidth_ = plainWidth_;
    boxHeight_ = plainHeight_;
    ascent_ = boxHeight_ - descent_;
    if (settings_.angle != 0) {
        const auto [c, s] = turnOf(settings_.angle);
        double W = plainWidth_, H = plainHeight_;
        boxWidth_ = clampPixel(std::ceil(std::fabs(W * c) + std::fabs(H * s) - 0.1));
        boxHeight_ = clampPixel(std::ceil(std::fabs(H * c) + std::fabs(W * s) - 0.1));
        ascent_ = lineDistance_ = boxHeight_;
        descent_ = 0;
    }
}

void TTFBlocks::draw(int x, int y, uint32_t color, int alignment) {
    drawOn(surface_, x, y, color, alignment);
}

void TTFBlocks::drawOn(DrawArea* surface, int x, int y, uint32_t color, int alignment) {
    if (!surface) return;
    std::optional<FontLockHold> hold;
    if (locked_) hold.emplace();
    x = clampPixel(double(x) - anchorOffsetX(boxWidth_, alignment));
    y = clampPixel(double(y) - anchorOffsetY(boxHeight_, alignment));
    if (auto* target = dynamic_cast<DrawAreaImpl*>(surface)) prefetchCells(*target, x, y, boxWidth_, boxHeight_);
    if (settings_.angle == 0) {
        drawPlain(surface, x, y, color, alignment);
        return;
    }
    long long cells = (static_cast<long long>(plainWidth_) + 2 * kTurnMargin) * plainHeight_;
    if (plainWidth_ <= 0 || plainHeight_ <= 0 || cells > kMaxTurnCells) return;
    const auto [c, s] = turnOf(settings_.angle);
    const int subX = x - roundPixel(kTurnMargin * std::fabs(c));
    const int subY = y - roundPixel(kTurnMargin * std::fabs(s));
    if (drawQuarterTurned(surface, subX, subY, color, alignment)) return;
    if (auto* target = dynamic_cast<DrawAreaImpl*>(surface)) {
        drawVisiblePart(*target, subX, subY, color, alignment);
        return;
    }
    DrawArea* sub = surface->createSubArea(plainWidth_ + 2 * kTurnMargin, plainHeight_);
    if (!sub) return;
    drawPlain(sub, kTurnMargin, 0, color, alignment);
    sub->drawOnParent(subX, subY, settings_.angle);
    sub->destroy();
}

// Only the part of the layer that can show keeps cells, so a text far
// larger than the surface costs what the surface shows. The part has the
// whole layer's canvas, coordinates and vector twin: the block is drawn
// into it as into the whole layer, underlines, nested turned blocks and
// the SVG's copy of the text included.
void TTFBlocks::drawVisiblePart(DrawAreaImpl& surface, int x, int y, uint32_t color, int alignment) {
    ThreadScratch<std::vector<uint32_t>, kKeptLayerCells> room;
    SubDrawArea* part =
        surface.createVisiblePart(plainWidth_ + 2 * kTurnMargin, plainHeight_, x, y, settings_.angle, room.value);
    if (!part) return;
    drawPlain(part, kTurnMargin, 0, color, alignment);
    part->drawOnParent(x, y, settings_.angle);
    part->destroy();
}

// The sub-surface of a turned block starts clear, takes the glyphs (a clear
// cell takes the glyph's colour and transparency as they are) and is then
// composited onto the surface, where a plain cell blends exactly as the glyph
// would have blended there. So when the block holds nothing but glyph runs
// in one plain colour, a glyph mask (where glyphs covering one cell blend
// with each other first), turned and painted, gives every cell the same
// value without the sub-surface; glyphs that share no cell need not even
// the mask.
bool TTFBlocks::drawQuarterTurned(DrawArea* surface, int x, int y, uint32_t color, int alignment) {
    const int turns = quarterTurnsOf(settings_.angle);
    auto* target = dynamic_cast<DrawAreaImpl*>(surface);
    if (turns < 0 || !target || target->isVectorOutputEnabled() || settings_.bgColor != kNoBackground) return false;
    for (const Entry& entry : laidOut_) {
        auto* run = dynamic_cast<TTFTextImpl*>(entry.text);
        if (!run || !run->glyphsOnly()) return false;
    }
    const uint32_t argb = surface->getARGBColor(color);
    GlyphRunMask& mask = quarterTurnMask();
    mask.reset();
    bool plain = true;
    forEachPlaced(kTurnMargin, 0, alignment, [&](TTFText* text, int px, int py) {
        auto* run = static_cast<TTFTextImpl*>(text);
        if (run->first() < run->end())
            plain = plain && mask.addRun(run->items().data(), static_cast<int>(run->first()),
                                         static_cast<int>(run->end()), px, py, argb);
    });
    const int width = plainWidth_ + 2 * kTurnMargin, height = plainHeight_;
    if (!plain) return false;
    // Glyphs that share no cell blend straight where they land.
    const GlyphPlacement placement{turns, width, height, x, y};
    thread_local std::vector<PlacedWeights> apart;
    if (mask.placeApart(0, 0, width - 1, height - 1, placement, apart)) {
        blendPlacedWeights(*target, apart.data(), apart.size());
        return true;
    }
    // The mask covers only the cells that can show.
    const LayerWindow shown = SubDrawArea::visibleWindow(*target, width, height, x, y, settings_.angle);
    if (shown.empty()) return true;
    if (!mask.build(shown.left, shown.top, shown.right, shown.bottom, kMaxTurnCells, placement)) return false;
    paintGlyphRunMask(*target, mask);
    return true;
}

void TTFBlocks::drawPlain(DrawArea* surface, int x, int y, uint32_t color, int alignment) {
    if (settings_.bgColor != kNoBackground)
        surface->rect(x, y, clampPixel(double(x) + boxWidth_ - 1), clampPixel(double(y) + boxHeight_ - 1),
                      settings_.bgColor, settings_.bgColor, 0);
    forEachPlaced(x, y, alignment, [&](TTFText* text, int px, int py) {
        text->drawOn(surface, px, py, color, kTopLeft);
    });
}

template <typename Place>
void TTFBlocks::forEachPlaced(int x, int y, int alignment, Place place) {
    for (size_t i = 0; i < laidOut_.size();) {
        size_t j = i;
        int lineWidth = 0;
        while (j < laidOut_.size() && laidOut_[j].line == laidOut_[i].line)
            lineWidth = clampPixel(double(lineWidth) + laidOut_[j++].text->getWidth());
        int dx = alignment != kTopLeft ? anchorOffsetX(clampPixel(double(plainWidth_) - lineWidth + 1), alignment) : 0;
        for (; i < j; ++i)
            place(laidOut_[i].text, clampPixel(double(x) + laidOut_[i].x + dx), clampPixel(double(y) + laidOut_[i].y));
    }
}

}  // namespace pv
