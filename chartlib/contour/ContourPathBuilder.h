#pragma once
// ContourPathBuilder: joins short line segments that meet into polylines,
// so that contour lines, face borders and mesh lines are drawn with proper
// corners and closed loops instead of gaps and doubled ends.
//
// Use in this order:
//   1. addSegment() for every segment, in any order and direction;
//   2. draw() or drawSplit();
//   3. clear() to start over (the drawing buffer is kept).
// Ends meet when they fall on the same point of a grid of 1/16 pixel.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace pv {

class DrawArea;

// Positions are held in 1/16 pixel.
inline constexpr int kContourShift = 4;
inline constexpr int kContourScale = 1 << kContourShift;

struct ContourPoint {
    int32_t x, y;
    bool operator==(const ContourPoint&) const = default;
};

// Orders points by x, then y.
struct contourPointLess {
    bool operator()(const ContourPoint& a, const ContourPoint& b) const
    {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    }
};

// A polyline that grows at both ends: its points sit in the middle of the
// buffer, at positions first .. last - 1.
class ContourPath {
public:
    ContourPath();
    int count() const { return last_ - first_; }
    const ContourPoint& front() const { return points_[first_]; }
    const ContourPoint& back() const { return points_[last_ - 1]; }
    const ContourPoint& at(int i) const { return points_[first_ + i]; }
    bool isClosed() const { return count() >= 3 && front() == back(); }
    void prepend(ContourPoint p);
    void append(ContourPoint p);

private:
    // Doubles the buffer and centres the points in it.
    void grow();
    std::vector<ContourPoint> points_;
    int first_, last_;
    int slot_ = -1;  // place in the builder's list
    friend class ContourPathBuilder;
};

class ContourPathBuilder {
public:
    ContourPathBuilder() = default;
    ContourPathBuilder(const ContourPathBuilder&) = delete;
    ContourPathBuilder& operator=(const ContourPathBuilder&) = delete;
    virtual ~ContourPathBuilder() = default;

    // Adds the segment from (x1, y1) to (x2, y2), in pixels.
    void addSegment(double x1, double y1, double x2, double y2);
    // Deletes every path.
    void clear();
    // Draws every path of two or more points as one joined polyline, moved
    // by the offsets; swap exchanges x and y after the move, reverse draws
    // the points backwards, a tolerance above 0 simplifies the path first.
    void draw(DrawArea* d, double offsetX, double offsetY, uint32_t colour, int width, double tolerance,
              bool swap, bool reverse);
    // Draws every path without offsets; a path starting at or right of the
    // threshold (pixels) is moved left by the shift and drawn in colour2.
    void drawSplit(DrawArea* d, uint32_t colour, uint32_t colour2, int width, int threshold, int shift);

    // The paths in creation order (for inspection).
    std::vector<const ContourPath*> paths() const;

private:
    ContourPath* create();
    void remove(ContourPath* p);
    // Fills the drawing buffer with the path's points in pixels.
    int convert(const ContourPath& p);
    void drawConverted(DrawArea* d, int n, uint32_t colour, int width);

    // Deleted paths leave a null slot, so that deleting stays cheap and the
    // order of the others is kept; clear() compacts.
    std::vector<std::unique_ptr<ContourPath>> paths_;
    std::map<ContourPoint, ContourPath*, contourPointLess> ends_;
    std::vector<double> xs_, ys_;
};

}  // namespace pv
