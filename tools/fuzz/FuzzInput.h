#pragma once
// Hands a fuzzer's bytes to a loader as an open file in memory, or to a
// harness one byte at a time.

#include <cstddef>
#include <cstdint>
#include <cstdio>

template <typename Load>
int withFuzzFile(const uint8_t* data, size_t size, Load load) {
    if (size == 0)
        return 0;
    std::FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file)
        return 0;
    load(file);
    std::fclose(file);
    return 0;
}

// A fuzzer's bytes read one at a time; past the end every byte is 0, so a
// harness never has to check how much input is left.
class FuzzBytes {
public:
    FuzzBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool done() const { return pos_ >= size_; }
    uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // Four bytes, the first the highest.
    int32_t int32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | byte();
        return static_cast<int32_t>(v);
    }

protected:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};
