#pragma once
// Curve sources: what the curve fill reads. Layers hand their data lines,
// trend lines, confidence bands and area edges to the surface as LineObj.

#include <memory>

#include "chartlib/engine/EngineMath.h"

namespace pv {

class LineObj {
public:
    LineObj() = default;
    // A copy is another line: it does not share the original's life.
    LineObj(const LineObj& other) : gap_(other.gap_) {}
    LineObj& operator=(const LineObj& other)
    {
        gap_ = other.gap_;
        return *this;
    }
    virtual ~LineObj() = default;
    // The curve's value at a sample position, kNoValue where it has none.
    // Sets the gap flag as a side effect.
    virtual double value(double position) = 0;
    // True when the last value() lay in a gap of the data.
    bool inGap() const { return gap_; }
    // A token that expires when this line dies.
    std::weak_ptr<const void> lifetime()
    {
        if (!alive_) alive_ = std::make_shared<char>();
        return alive_;
    }

protected:
    bool gap_ = false;

private:
    std::shared_ptr<char> alive_;
};

// A line held by something that may outlive it, such as an inter-line
// layer of one chart filling up to the line of another: get() is null once
// the line has died.
class HeldLine {
public:
    HeldLine() = default;
    explicit HeldLine(LineObj* line) : line_(line)
    {
        if (line) life_ = line->lifetime();
    }
    LineObj* get() const { return life_.expired() ? nullptr : line_; }

private:
    LineObj* line_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace pv
