#pragma once
// What the system says about memory: the machine's physical memory and what
// this process holds of it. Readers of outside input size their bounds by it.

#include <cstdint>

namespace fw::System {

// The machine's physical memory in bytes; 0 when the system does not say.
int64_t PhysicalMemoryBytes();

// The memory this process holds resident now, in bytes; 0 when unknown.
int64_t ResidentMemoryBytes();

}  // namespace fw::System
