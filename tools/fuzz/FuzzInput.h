#pragma once
// Hands a fuzzer's bytes to a loader as an open file in memory.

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
