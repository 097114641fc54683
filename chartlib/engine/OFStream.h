#pragma once
// ::qtz::ofstream: a byte sink over a C file opened for binary writing.

#include <cstdio>

#include "chartlib/engine/OStream.h"

namespace qtz {

class ofstream : public ostream {
public:
    // Opens path with mode "wb"; isOpen() tells whether that worked.
    explicit ofstream(const char* path);
    // Takes ownership of an already opened file (may be null).
    explicit ofstream(std::FILE* file) : file_(file) {}
    ~ofstream() override;
    ofstream(const ofstream&) = delete;
    ofstream& operator=(const ofstream&) = delete;

    void write(const void* data, int n) override;
    ostream& put(int b) override;
    ostream& writeText(const char* s) override;
    void flush() override;
    bool reserve(int) override { return true; }

    bool isOpen() const { return file_ != nullptr; }
    // Closes the file; false when any write, flush or the close failed.
    bool close();

private:
    std::FILE* file_ = nullptr;
};

}  // namespace qtz
