#pragma once
// Base64 (RFC 4648 alphabet, "=" padding, no line breaks) for data URIs.

namespace pv {

// Buffer size base64Encode needs for n bytes, terminating zero included.
int base64Length(int n);
// Writes the text of the n bytes and a zero byte; returns destination.
char* base64Encode(char* destination, const unsigned char* data, int n);

}  // namespace pv
