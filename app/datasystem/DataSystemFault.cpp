/*
 * Throws the client's faults as fw::RuntimeException and turns a fault number back into the
 * spelling of its constant.
 */
#include "app/datasystem/DataSystemFault.h"

#include "framework/core/RuntimeException.h"

namespace marvist::DataSystemFault {

void Raise(int32_t number, const std::string& message) { throw fw::RuntimeException(number, message); }

std::string DecodeConstantByValue(int32_t code) {
  // Each name is written out by hand, so a new constant needs its own case here.
  switch (code) {
    case OK: return "OK";
    case TIMEOUTFAULT: return "TIMEOUTFAULT";
    case SERVLETFAULT: return "SERVLETFAULT";
    case FORMATFAULT: return "FORMATFAULT";
    case SERVLETNULLPAGE: return "SERVLETNULLPAGE";
    case PARSERFAULT: return "PARSERFAULT";
    case HTPFAULT: return "HTPFAULT";
    case MISSINGKEYFAULT: return "MISSINGKEYFAULT";
    default: return "constant not found";
  }
}

}  // namespace marvist::DataSystemFault
