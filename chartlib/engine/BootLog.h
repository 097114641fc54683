#pragma once
// BootLog: the engine's in-memory start-up log. Lines are
// "YYYY-MM-DD hh:mm:ss> " (local time), the message and a newline. A message
// is shortened so that 32 bytes stay free and dropped when nothing fits, so
// the text and its zero always fit the buffer.

#include <cstdint>

#include "chartlib/engine/CriticalLock.h"

namespace pv {

class BootLog {
public:
    static constexpr int kSize = 2048;
    static constexpr int kReserve = 32;  // stamp (21), newline and zero

    // Appends one line; a null text appends nothing.
    void put(const char* text);
    // Copies the text and its zero into buffer (kSize bytes always suffice).
    void get(char* buffer);
    int32_t length() const { return length_; }

private:
    char buffer_[kSize] = {};
    int32_t length_ = 0;
    CriticalLock lock_;
};

}  // namespace pv
