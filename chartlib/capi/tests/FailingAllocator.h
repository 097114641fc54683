#pragma once
// operator new over malloc for one test program (include it in one file
// only): it throws std::bad_alloc when malloc gives nothing, as the C++
// library's does (a sanitizer's own operator new ends the process instead),
// and when the test asks the k-th allocation to fail.

#include <cstdlib>
#include <new>

namespace pv::test {

// Allocations left before the one that fails; negative: none fails.
inline long allocationsToFailure = -1;
// Allocations made so far.
inline long allocationCount = 0;

inline void* allocate(std::size_t size)
{
    ++allocationCount;
    if (allocationsToFailure >= 0 && allocationsToFailure-- == 0) throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace pv::test

void* operator new(std::size_t size) { return pv::test::allocate(size); }
void* operator new[](std::size_t size) { return pv::test::allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return pv::test::allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
