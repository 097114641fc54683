#pragma once

#include <cstdint>
#include <string>

namespace marvist {

// Fault numbers of the data-system client. A fault is a fw::RuntimeException
// with one of these numbers and a fixed message; the client raises it at once
// and never catches it.
namespace DataSystemFault {
constexpr int32_t OK = 0;
constexpr int32_t TIMEOUTFAULT = -1;  // also record format errors
constexpr int32_t SERVLETFAULT = -2;
constexpr int32_t FORMATFAULT = -3;
constexpr int32_t SERVLETNULLPAGE = -4;  // also no network
constexpr int32_t PARSERFAULT = -5;
constexpr int32_t HTPFAULT = -6;
constexpr int32_t MISSINGATTRIBUTE = -7;  // has no name of its own
constexpr int32_t MISSINGKEYFAULT = -8;

[[noreturn]] void Raise(int32_t number, const std::string& message);

// The name of a fault number; "constant not found" for -7 and unknown numbers.
std::string DecodeConstantByValue(int32_t code);
}  // namespace DataSystemFault

}  // namespace marvist
