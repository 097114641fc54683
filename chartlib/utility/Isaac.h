#pragma once
// Bob Jenkins' ISAAC generator for a state of 2^sizeLog2 words. The random
// tables use 16 words (sizeLog2 = 4); the 256-word form (8) is the published
// default, against which the shared code is checked.
//
// 1. seed(): the caller fills results() with the seed words, then seed()
//    mixes them into the memory and generates the first block;
// 2. next() hands out the results from the highest index down, generating a
//    new block when they are used up.

#include <cstdint>

namespace pv {

template <int sizeLog2>
class Isaac {
public:
    static constexpr int kSize = 1 << sizeLog2;

    uint32_t* results() { return results_; }

    void seed()
    {
        a_ = b_ = c_ = 0;
        uint32_t s[8];
        for (uint32_t& v : s) v = 0x9e3779b9;  // the golden ratio
        for (int i = 0; i < 4; ++i) mix(s);
        for (int pass = 0; pass < 2; ++pass) {
            const uint32_t* from = pass == 0 ? results_ : memory_;
            for (int i = 0; i < kSize; i += 8) {
                for (int k = 0; k < 8; ++k) s[k] += from[i + k];
                mix(s);
                for (int k = 0; k < 8; ++k) memory_[i + k] = s[k];
            }
        }
        generate();
        counter_ = kSize;
    }

    uint32_t next()
    {
        if (counter_ == 0) {
            generate();
            counter_ = kSize;
        }
        return results_[--counter_];
    }

private:
    static void mix(uint32_t (&s)[8])
    {
        uint32_t &a = s[0], &b = s[1], &c = s[2], &d = s[3], &e = s[4], &f = s[5], &g = s[6], &h = s[7];
        a ^= b << 11; d += a; b += c;
        b ^= c >> 2;  e += b; c += d;
        c ^= d << 8;  f += c; d += e;
        d ^= e >> 16; g += d; e += f;
        e ^= f << 10; h += e; f += g;
        f ^= g >> 4;  a += f; g += h;
        g ^= h << 8;  b += g; h += a;
        h ^= a >> 9;  c += h; a += b;
    }

    uint32_t at(uint32_t x) const { return memory_[(x >> 2) & (kSize - 1)]; }

    void generate()
    {
        uint32_t a = a_, b = b_ + ++c_;
        constexpr int half = kSize / 2;
        for (int i = 0; i < kSize; ++i) {
            switch (i & 3) {
            case 0: a ^= a << 13; break;
            case 1: a ^= a >> 6; break;
            case 2: a ^= a << 2; break;
            default: a ^= a >> 16; break;
            }
            const uint32_t x = memory_[i];
            a += memory_[(i + half) & (kSize - 1)];
            const uint32_t y = at(x) + a + b;
            memory_[i] = y;
            b = at(y >> sizeLog2) + x;
            results_[i] = b;
        }
        a_ = a;
        b_ = b;
    }

    uint32_t results_[kSize] = {};
    uint32_t memory_[kSize] = {};
    uint32_t a_ = 0, b_ = 0, c_ = 0;
    int counter_ = 0;
};

}  // namespace pv
