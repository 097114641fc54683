#pragma once
// Runs work on a thread of a small stack, and waits for it: where a call per
// item would nest (a brush over a brush over ...), the test fails by
// overrunning that stack in every build, optimised ones included, which the
// main thread's megabytes would hide.

#include <pthread.h>

#include <cstddef>
#include <functional>

namespace pv::testing {

inline bool runOnSmallStack(const std::function<void()>& work, std::size_t bytes = 256 * 1024)
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    pthread_attr_setstacksize(&attributes, bytes);
    const auto run = [](void* w) -> void* {
        (*static_cast<const std::function<void()>*>(w))();
        return nullptr;
    };
    pthread_t thread;
    const bool started = pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)) == 0;
    pthread_attr_destroy(&attributes);
    if (started) pthread_join(thread, nullptr);
    return started;
}

}  // namespace pv::testing
