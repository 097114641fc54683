/*
 * Keeps named malloc'ed buffers in a map and counts their users. insert takes a buffer over,
 * getCache lends it out and deRefCache hands it back with a time to live. Until the cache is
 * destroyed, buffers are freed only by the purge that insert runs, so a getCache without its
 * deRefCache keeps the entry in memory.
 */
#include "chartlib/engine/OutputCache.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace pv {

int32_t OutputCache::systemClock()
{
    return static_cast<int32_t>(static_cast<uint32_t>(std::time(nullptr)));
}

OutputCache::~OutputCache()
{
    LockGuard guard(&lock_);
    for (auto& [name, entry] : entries_) std::free(entry.data);
}

// Relies on insert already holding the lock. An unreferenced entry with expiry 100 survives a
// purge at 100 and goes at 101.
void OutputCache::purgeExpired()
{
    const int32_t now = clock_();
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.references <= 0 && it->second.expiry < now) {
            std::free(it->second.data);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

bool OutputCache::insert(const char* name, int length, unsigned char* data)
{
    LockGuard guard(&lock_);
    purgeExpired();
    if (!name || !*name || !data || length <= 0) return false;
    // The maker's reference protects the entry while its expiry is still 0. A name already present
    // keeps its old entry.
    return entries_.try_emplace(name, Entry{length, data, 0, 1}).second;
}

MemBlock OutputCache::getCache(const char* name)
{
    if (!name) return {};
    LockGuard guard(&lock_);
    auto it = entries_.find(name);
    if (it == entries_.end()) return {};
    // Counted under the lock, so a purge in another thread cannot free the data before the caller
    // has it.
    ++it->second.references;
    return {it->second.length, it->second.data};
}

void OutputCache::deRefCache(const char* name, int seconds)
{
    if (!name) return;
    LockGuard guard(&lock_);
    auto it = entries_.find(name);
    if (it == entries_.end()) return;
    // 32-bit wrap-around, as the clock itself wraps.
    int32_t until = static_cast<int32_t>(static_cast<uint32_t>(clock_()) + static_cast<uint32_t>(seconds));
    // The later expiry wins: at time 1000, releases with 60 and then 10 seconds leave 1060.
    if (until > it->second.expiry) it->second.expiry = until;
    --it->second.references;
}

const char* OutputCache::listCache()
{
    LockGuard guard(&lock_);
    listText_.clear();
    for (const auto& [name, entry] : entries_) {
        char record[256];
        std::snprintf(record, sizeof record, "%.128s|%" PRIxPTR "|%d|%d|%d", name.c_str(),
                      reinterpret_cast<uintptr_t>(entry.data), entry.length, entry.expiry, entry.references);
        if (!listText_.empty()) listText_ += ',';
        listText_ += record;
    }
    return listText_.c_str();
}

}  // namespace pv
