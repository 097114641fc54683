/*
 * Encodes each three bytes as four characters; base64Encode does not check the room, so callers
 * size the buffer with base64Length.
 */
#include "chartlib/engine/Base64.h"

namespace pv {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

// Groups are rounded up: 4 bytes need (4 + 2) / 3 * 4 + 1 = 9.
int base64Length(int n) { return n <= 0 ? 1 : (n + 2) / 3 * 4 + 1; }

char* base64Encode(char* destination, const unsigned char* data, int n)
{
    char* out = destination;
    int i = 0;
    for (; i + 3 <= n; i += 3) {
        unsigned v = unsigned{data[i]} << 16 | unsigned{data[i + 1]} << 8 | data[i + 2];
        *out++ = kAlphabet[v >> 18];
        *out++ = kAlphabet[v >> 12 & 63];
        *out++ = kAlphabet[v >> 6 & 63];
        *out++ = kAlphabet[v & 63];
    }
    // One leftover byte fills two characters, padded with zero bits: 0xFF becomes "/w==".
    if (n - i == 1) {
        unsigned v = unsigned{data[i]} << 16;
        *out++ = kAlphabet[v >> 18];
        *out++ = kAlphabet[v >> 12 & 63];
        *out++ = '=';
        *out++ = '=';
    } else if (n - i == 2) {
        unsigned v = unsigned{data[i]} << 16 | unsigned{data[i + 1]} << 8;
        *out++ = kAlphabet[v >> 18];
        *out++ = kAlphabet[v >> 12 & 63];
        *out++ = kAlphabet[v >> 6 & 63];
        *out++ = '=';
    }
    *out = 0;
    return destination;
}

}  // namespace pv
