// libFuzzer harness for the ADCP ensemble decoder: any bytes must end in a
// sample or a run-time error of the framework, never in a stray read, a crash
// or a hang.
#include <cstddef>
#include <cstdint>

#include "app/datasystem/WorkhorsePacketParser.h"
#include "framework/core/MsgBox.h"
#include "framework/core/RuntimeException.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (fw::SetMsgBoxHandler([](const std::string&) {}), true);
  (void)quiet;
  const ADCP::PD0DataStructure::Bytes bytes(data, data + size);
  ADCP::WorkhorsePacketParser parser;
  try {
    parser.parseFields(bytes);
    parser.pd0Struct->getVelocity(4);
  } catch (const fw::RuntimeException&) {
  }
  return 0;
}
