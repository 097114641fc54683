/*
 * Writes bytes to a C file and collects failures in failed_, so a caller can write on and ask
 * once, at close(). Without an open file, writes do nothing and close() returns false.
 */
#include "chartlib/engine/OFStream.h"

#include <cstring>

namespace qtz {

ofstream::ofstream(const char* path) : file_(path ? std::fopen(path, "wb") : nullptr) {}

ofstream::~ofstream()
{
    if (file_) std::fclose(file_);
}

void ofstream::write(const void* data, int n)
{
    if (!file_ || n <= 0) return;
    // One item of n bytes, so a partial write returns 0 and counts as failed.
    if (std::fwrite(data, static_cast<std::size_t>(n), 1, file_) != 1) failed_ = true;
}

ostream& ofstream::put(int b)
{
    if (file_ && std::fputc(b & 0xFF, file_) == EOF) failed_ = true;
    return *this;
}

ostream& ofstream::writeText(const char* s)
{
    if (s) write(s, static_cast<int>(std::strlen(s)));
    return *this;
}

void ofstream::flush()
{
    if (file_ && std::fflush(file_) != 0) failed_ = true;
}

bool ofstream::close()
{
    if (!file_) return false;
    bool ok = std::fclose(file_) == 0 && !failed_;
    // Keeps the destructor from closing the file again.
    file_ = nullptr;
    return ok;
}

}  // namespace qtz
