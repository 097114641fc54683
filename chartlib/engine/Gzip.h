#pragma once
// In-memory gzip encoder: zlib's raw deflate inside the engine's own gzip
// framing (10-byte header, CRC-32 and length trailer).

namespace pv {

// Capacity to allocate for compressing n bytes.
int gzipBound(int n);
// Writes one gzip member into destination; its length, or 0 on failure
// (zlib not ready, output not finished within capacity, bad arguments).
int gzipCompress(unsigned char* destination, int capacity, const unsigned char* source, int sourceLength, int level);

}  // namespace pv
