#pragma once
// SymbolStamp: puts a symbol's pre-rendered image on a surface at the
// image's own size, centred on a point, with the very cells clone() would
// give, writing the target's cells in place instead of pixel by pixel
// through the surface interface: a dense scatter puts hundreds of
// thousands of symbols.

namespace pv {

class DrawArea;
class DrawAreaImpl;

class SymbolStamp {
public:
    SymbolStamp() = default;
    // Cheap to make, one for each put. The image stays the caller's and
    // must outlive the stamp; null, or a kind of surface of its own, stamps
    // nothing.
    explicit SymbolStamp(DrawArea* image);

    // The image centred on (x, y) of target, as clone() with the centre
    // alignment and the image's own size paints it; false, with nothing
    // painted, where only clone() can paint it (no image, a surface that
    // records vector output, or a kind of surface of its own).
    bool put(DrawArea* target, int x, int y) const;

private:
    DrawAreaImpl* image_ = nullptr;
};

}  // namespace pv
