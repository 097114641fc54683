#pragma once
// CriticalLock: a process-wide lock of the engine (recursive, so a thread that
// holds it may enter again) with a nesting count kept for inspection.
// LockGuard holds one for a scope.

#include <cstdint>
#include <mutex>

namespace pv {

class CriticalLock {
public:
    void enter()
    {
        mutex_.lock();
        ++count_;
    }
    void leave()
    {
        --count_;
        mutex_.unlock();
    }
    int32_t count() const { return count_; }

private:
    std::recursive_mutex mutex_;
    int32_t count_ = 0;
};

class LockGuard {
public:
    explicit LockGuard(CriticalLock* lock) : lock_(lock) { lock_->enter(); }
    ~LockGuard() { lock_->leave(); }
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;

private:
    CriticalLock* lock_;
};

}  // namespace pv
