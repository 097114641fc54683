#pragma once
// ::qtz::ostream: the byte sink every encoder and the SVG writer write into.
// A sink that drops bytes (allocation or write failure) remembers it in fail(),
// so encoders can report the failure instead of success.

#include <cstdint>

namespace qtz {

class ostream {
public:
    virtual ~ostream() = default;
    virtual void write(const void* data, int n) = 0;
    // Stores the low 8 bits of b; returns the stream so calls chain.
    virtual ostream& put(int b) = 0;
    // A null text writes nothing.
    virtual ostream& writeText(const char* s) = 0;
    virtual void flush() = 0;
    // True when n further bytes have room.
    virtual bool reserve(int n) = 0;

    // True once any byte was dropped.
    bool fail() const { return failed_; }

protected:
    bool failed_ = false;
};

}  // namespace qtz

namespace pv {

// Encoded output: the bytes stay owned by the stream or cache that made them.
struct MemBlock {
    int length = 0;
    const unsigned char* data = nullptr;
};

}  // namespace pv
