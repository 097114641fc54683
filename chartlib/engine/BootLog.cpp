/*
 * Appends stamped lines to a fixed buffer that is zero-terminated after every append; put and get
 * share one lock, so a copy never holds half a line.
 */
#include "chartlib/engine/BootLog.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace pv {

void BootLog::put(const char* text)
{
    if (!text) return;
    // Taken before length_ is read, so the room computed below still holds when the line is
    // written.
    LockGuard guard(&lock_);
    long n = static_cast<long>(std::strlen(text));
    // At length_ 2000, 2048 - 32 - 2000 leaves 16 bytes of text; from 2016 on nothing fits.
    if (length_ + n + kReserve > kSize) n = kSize - kReserve - length_;  // may cut a multi-byte character
    if (n <= 0) return;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[64];
    int stampLength = std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d> ", local.tm_year + 1900,
                                    local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    // Only a year past 9999 could make the stamp longer than the reserve allows.
    if (stampLength < 0 || stampLength > kReserve - 2) stampLength = kReserve - 2;
    std::memcpy(buffer_ + length_, stamp, static_cast<std::size_t>(stampLength));
    length_ += stampLength;
    std::memcpy(buffer_ + length_, text, static_cast<std::size_t>(n));
    length_ += static_cast<int32_t>(n);
    buffer_[length_++] = '\n';
    buffer_[length_] = 0;
}

void BootLog::get(char* buffer)
{
    if (!buffer) return;
    LockGuard guard(&lock_);
    buffer_[length_] = 0;
    std::memcpy(buffer, buffer_, static_cast<std::size_t>(length_) + 1);
}

}  // namespace pv
