#pragma once
// The allocator of the data utilities' own arrays. An array of 4 MB or more
// is aligned to 2 MB and offered to the kernel for transparent huge pages:
// a pass over ten million doubles then misses the TLB once every 2 MB
// instead of every 4 kB, which made the array maths a third slower than
// numpy, whose arrays get the same advice. Smaller arrays are plain heap
// memory. Only advice: without it the memory works the same.
//
// Such an array starts 1 kB into its first huge page: a pass over two
// arrays whose items lie a multiple of 4 kB apart runs up to a twentieth
// slower, and a caller's array aligned to a page would otherwise lie so.

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace pv {

template <typename T>
class LargeArrayAllocator {
public:
    using value_type = T;

    LargeArrayAllocator() = default;
    template <typename U>
    LargeArrayAllocator(const LargeArrayAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (n > kMaxBytes / sizeof(T)) throw std::bad_alloc();
        const std::size_t bytes = n * sizeof(T);
        void* p = nullptr;
        if (bytes >= kHugeFrom) {
            const std::size_t rounded = (bytes + kSkew + kHugePage - 1) / kHugePage * kHugePage;
            p = std::aligned_alloc(kHugePage, rounded);
            if (!p) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
            madvise(p, rounded, MADV_HUGEPAGE);
#endif
            return reinterpret_cast<T*>(static_cast<char*>(p) + kSkew);
        }
        p = std::malloc(bytes == 0 ? 1 : bytes);
        if (!p) throw std::bad_alloc();
        return static_cast<T*>(p);
    }

    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n * sizeof(T) >= kHugeFrom)
            std::free(reinterpret_cast<char*>(p) - kSkew);
        else
            std::free(p);
    }

    // A resize leaves new items unset (plain values only): the operations
    // write every item they make room for, and zeroing ten million first
    // would be a pass of its own.
    template <typename U>
    void construct(U* p) noexcept
    {
        static_assert(std::is_trivially_default_constructible_v<U>);
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <typename U>
    bool operator==(const LargeArrayAllocator<U>&) const noexcept
    {
        return true;
    }

private:
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;
    static constexpr std::size_t kHugeFrom = std::size_t{4} << 20;
    static constexpr std::size_t kSkew = 1024;
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 62;
};

// The items of an array-maths object and the work arrays of its operations.
using ItemVector = std::vector<double, LargeArrayAllocator<double>>;

// Makes room for n items in a plain vector that is about to be filled and
// offers the whole 2 MB pages of room newly taken (4 MB or more) for
// transparent huge pages before anything is written there: a layer copying
// ten million values then takes a fault every 2 MB instead of every 4 kB,
// several times faster where faults are dear.
template <typename T>
void reserveLarge(std::vector<T>& v, std::size_t n)
{
    if (n <= v.capacity()) return;
    v.reserve(n);
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    if (n * sizeof(T) < (std::size_t{4} << 20)) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(v.data() + v.size());
    const auto end = reinterpret_cast<std::uintptr_t>(v.data() + n);
    const std::uintptr_t from = (begin + kHugePage - 1) / kHugePage * kHugePage, to = end / kHugePage * kHugePage;
#ifdef MADV_HUGEPAGE
    if (from < to) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
}

}  // namespace pv
