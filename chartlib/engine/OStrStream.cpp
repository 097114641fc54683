/*
 * Collects bytes in one malloc'ed block described by three pointers: its start, the end of the
 * content and the end of the capacity. Writing goes through reserve, which may move the block, so
 * a pointer from data() holds only until the next growth. When reserve fails, the content so far
 * stays intact.
 */
#include "chartlib/engine/OStrStream.h"

#include <cstdlib>
#include <cstring>

namespace qtz {

ostrstream::ostrstream(int initialSize)
{
    if (initialSize <= 0) return;
    begin_ = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(initialSize)));
    if (!begin_) return;
    cur_ = begin_;
    end_ = begin_ + initialSize;
}

ostrstream::~ostrstream() { std::free(begin_); }

bool ostrstream::reserve(int n)
{
    if (n <= 0 || static_cast<std::size_t>(n) <= static_cast<std::size_t>(end_ - cur_)) return true;
    std::size_t oldCapacity = capacity();
    std::size_t used = static_cast<std::size_t>(cur_ - begin_);
    std::size_t want = static_cast<std::size_t>(n);
    std::size_t newCapacity = oldCapacity == 0 ? kFirstCapacity : 2 * oldCapacity;
    // With 8000 bytes full and 10000 more wanted, doubling would leave just 8000 free, so the
    // capacity becomes 18000.
    if (newCapacity - used < want) newCapacity = oldCapacity + want;
    // A buffer that int sizes cannot describe is refused.
    if (newCapacity > 0x7FFFFFFFu) return false;
    auto* grown = static_cast<unsigned char*>(std::realloc(begin_, newCapacity));
    // A failed realloc leaves the old block valid, so the members change only after this check.
    if (!grown) return false;
    cur_ = grown + used;
    begin_ = grown;
    end_ = grown + newCapacity;
    return true;
}

void ostrstream::write(const void* data, int n)
{
    if (n <= 0) return;
    if (!reserve(n)) {
        failed_ = true;
        return;
    }
    std::memcpy(cur_, data, static_cast<std::size_t>(n));
    cur_ += n;
}

ostream& ostrstream::put(int b)
{
    if (cur_ < end_ || reserve(1))
        *cur_++ = static_cast<unsigned char>(b);
    else
        failed_ = true;
    return *this;
}

ostream& ostrstream::writeText(const char* s)
{
    if (s) write(s, static_cast<int>(std::strlen(s)));
    return *this;
}

bool ostrstream::terminate()
{
    if (!reserve(1)) return false;
    *cur_ = 0;
    // cur_ has not moved, so the next write replaces the zero.
    return true;
}

void ostrstream::reset()
{
    cur_ = begin_;
    failed_ = false;
}

unsigned char* ostrstream::release()
{
    unsigned char* buffer = begin_;
    // With null pointers the destructor frees nothing and a later write starts a new block.
    begin_ = end_ = cur_ = nullptr;
    failed_ = false;
    return buffer;
}

}  // namespace qtz
