#pragma once
// OutputCache: encoded images kept in memory under a name for the life of the
// process. An entry comes in with one reference; getCache adds one,
// deRefCache drops one and pushes the expiry to at least now + seconds.
// Entries without references whose expiry has passed are freed at the next
// insertion. Names compare byte by byte. Every operation holds the lock.

#include <cstdint>
#include <map>
#include <string>

#include "chartlib/engine/CriticalLock.h"
#include "chartlib/engine/OStream.h"

namespace pv {

class OutputCache {
public:
    using Clock = int32_t (*)();  // seconds since 1970, low 32 bits
    static int32_t systemClock();

    explicit OutputCache(Clock clock = systemClock) : clock_(clock) {}
    ~OutputCache();
    OutputCache(const OutputCache&) = delete;
    OutputCache& operator=(const OutputCache&) = delete;

    // On true the cache owns data (malloc'ed); false for an empty name, no
    // data, length 0 or a name already present (the caller keeps data).
    bool insert(const char* name, int length, unsigned char* data);
    // {0, null} when absent; otherwise one more reference on the entry.
    MemBlock getCache(const char* name);
    void deRefCache(const char* name, int seconds);
    // "%.128s|%x|%d|%d|%d" per entry (name, address, length, expiry,
    // references) joined by ","; valid until the next listing.
    const char* listCache();

private:
    struct Entry {
        int length;
        unsigned char* data;
        int32_t expiry;
        int references;
    };
    void purgeExpired();

    CriticalLock lock_;
    std::map<std::string, Entry> entries_;
    std::string listText_;
    Clock clock_;
};

}  // namespace pv
