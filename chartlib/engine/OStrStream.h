#pragma once
// ::qtz::ostrstream: a growable memory buffer behind every output to memory.
// Growth: the first allocation is 8000 bytes, then the capacity doubles, or
// grows by exactly the request when doubling is still too small.

#include <cstddef>

#include "chartlib/engine/OStream.h"

namespace qtz {

class ostrstream : public ostream {
public:
    static constexpr std::size_t kFirstCapacity = 8000;

    // size <= 0 allocates nothing.
    explicit ostrstream(int initialSize = 0);
    ~ostrstream() override;
    ostrstream(const ostrstream&) = delete;
    ostrstream& operator=(const ostrstream&) = delete;

    void write(const void* data, int n) override;
    ostream& put(int b) override;
    ostream& writeText(const char* s) override;
    void flush() override {}
    bool reserve(int n) override;
    // Zero byte after the content, size unchanged; false when no room.
    bool terminate();

    int size() const { return static_cast<int>(cur_ - begin_); }
    std::size_t capacity() const { return static_cast<std::size_t>(end_ - begin_); }
    const unsigned char* data() const { return begin_; }
    // Empties the content but keeps the buffer; clears the failure mark.
    void reset();
    // Hands the malloc'ed buffer to the caller (who frees it) and forgets it.
    unsigned char* release();

private:
    unsigned char* begin_ = nullptr;
    unsigned char* end_ = nullptr;
    unsigned char* cur_ = nullptr;
};

}  // namespace qtz
