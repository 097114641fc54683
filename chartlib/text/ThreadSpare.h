#pragma once
// Storage a thread reuses from one label to the next, so that drawing a
// plain label asks the heap for nothing once the first labels are done.
//
//   ThreadSpare<C, MaxKept>: one spare container per thread. take() hands
//   its room out (empty), giveBack() keeps a container's room for the next
//   take. Taking moves the room out, so a nested taker on the same thread
//   simply starts from an empty container; a container grown past MaxKept
//   elements is not kept, so a huge text leaves no huge spare behind, nor
//   is one without room.
//   ThreadScratch<C, MaxKept>: a ThreadSpare container for one scope.
//   RecycledStorage<T>: a base whose objects take their storage from a
//   small per-thread stock of freed blocks of exactly their size.
//
// What is kept goes when the thread ends; anything given back after that
// (objects destroyed late at exit) goes straight to the heap.

#include <cstddef>
#include <new>
#include <utility>

namespace pv {

namespace threadspare {

// Calls drop at the thread's end and tells afterwards that it ran.
template <typename Tag>
class ThreadEnd {
public:
    static bool passed() { return passed_; }
    // Registers drop once for this thread.
    template <typename Drop>
    static void onEnd(Drop drop) {
        thread_local Reaper<Drop> reaper(drop);
        (void)reaper;
    }

private:
    template <typename Drop>
    struct Reaper {
        explicit Reaper(Drop d) : drop(d) {}
        ~Reaper() {
            drop();
            passed_ = true;
        }
        Drop drop;
    };
    static inline thread_local bool passed_ = false;
};

}  // namespace threadspare

template <typename Container, size_t MaxKept>
class ThreadSpare {
public:
    static Container take() {
        Container c;
        if (Container* kept = slot()) c = std::move(*kept);
        c.clear();
        return c;
    }
    // Called from destructors: without memory for the slot the room just
    // goes back to the heap.
    static void giveBack(Container& c) noexcept {
        if (c.capacity() == 0 || c.capacity() > MaxKept || End::passed()) return;
        c.clear();
        if (!slot()) {
            slot() = new (std::nothrow) Container;
            if (!slot()) return;
            End::onEnd([] {
                delete slot();
                slot() = nullptr;
            });
        }
        *slot() = std::move(c);
    }

private:
    using End = threadspare::ThreadEnd<ThreadSpare>;
    static Container*& slot() {
        thread_local Container* kept = nullptr;
        return kept;
    }
};

template <typename Container, size_t MaxKept>
class ThreadScratch {
public:
    ThreadScratch() : value(ThreadSpare<Container, MaxKept>::take()) {}
    ~ThreadScratch() { ThreadSpare<Container, MaxKept>::giveBack(value); }
    ThreadScratch(const ThreadScratch&) = delete;
    ThreadScratch& operator=(const ThreadScratch&) = delete;

    Container value;
};

template <typename T>
class RecycledStorage {
public:
    static void* operator new(size_t size) {
        Stock& s = stock();
        if (size == sizeof(T) && s.count > 0) return s.blocks[--s.count];
        return ::operator new(size);
    }
    static void operator delete(void* p, size_t size) {
        Stock& s = stock();
        if (size != sizeof(T) || End::passed() || s.count == kKept) {
            ::operator delete(p);
            return;
        }
        if (s.count == 0)
            End::onEnd([] {
                Stock& left = stock();
                while (left.count > 0) ::operator delete(left.blocks[--left.count]);
            });
        s.blocks[s.count++] = p;
    }

private:
    // Objects alive at once in one label's drawing are few.
    static constexpr size_t kKept = 16;
    struct Stock {
        void* blocks[kKept];
        size_t count;
    };
    using End = threadspare::ThreadEnd<RecycledStorage>;
    static Stock& stock() {
        thread_local Stock s{};
        return s;
    }
};

}  // namespace pv
