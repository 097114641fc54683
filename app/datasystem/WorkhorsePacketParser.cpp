#include "app/datasystem/WorkhorsePacketParser.h"

#include "framework/core/RuntimeException.h"
#include "framework/core/MsgBox.h"

namespace ADCP {

namespace {

constexpr std::uint8_t kPacketHeaderId = 0x7F;
constexpr double kVelocityScale = 0.1;

// The first depth cell's value; an empty velocity list (no velocity block) is
// an index past the end.
double firstCell(const PD0DataStructure& pd0, int beam) {
  std::int32_t velocity = 0;
  if (!pd0.getFirstVelocity(beam, velocity)) throw fw::OutOfBoundsException();
  return velocity * kVelocityScale;
}

}  // namespace

WorkhorsePacketParser::WorkhorsePacketParser() : pd0Struct(std::make_shared<PD0DataStructure>()) {}

Data WorkhorsePacketParser::parseFields(const PD0DataStructure::Bytes& bytes) {
  Data d;
  // Fewer than two bytes cannot carry the header either: same error, no stray read.
  if (bytes.size() < 2 || bytes[0] != kPacketHeaderId || bytes[1] != kPacketHeaderId) {
    throw fw::RuntimeException(-1, "Packet not a recognized Workhorse format");
  }
  try {
    pd0Struct->setData(bytes);
    d.x = firstCell(*pd0Struct, 1);
    const double y = firstCell(*pd0Struct, 2);
    const double z = firstCell(*pd0Struct, 3);
    d.y = y;
    d.z = z;
  } catch (const fw::RuntimeException& e) {
    fw::MsgBox("Error: " + e.Message);
  }
  return d;
}

}  // namespace ADCP
