/*
 * Decodes one binary ensemble: setData stores the bytes, and the getters then find their values by
 * following offsets held in the ensemble itself. The header's count of data types bounds the
 * offset table, the table leads to the fixed leader, and the leader's beam and cell counts set the
 * steps through the velocity block. No decoded value is cached, so a getter works on whatever data
 * holds at the time of the call.
 */
#include "app/datasystem/PD0DataStructure.h"

#include <string>

#include "framework/core/RuntimeException.h"
#include "framework/core/Yield.h"

namespace ADCP {

namespace {

constexpr std::uint8_t kHeaderId = 0x7F;
constexpr int kVelocityId = 0x0100;
constexpr int kFirstDataTypeAfterLeaders = 3;  // 1 fixed leader, 2 variable leader

}  // namespace

int PD0DataStructure::byteAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= data.size()) {
    throw fw::OutOfBoundsException();
  }
  return data[static_cast<std::size_t>(index)];
}

PD0DataStructure::Bytes PD0DataStructure::getBytes(int first, int count) const {
  Bytes out;
  // A count of zero or less gives an empty result without checking first at all.
  for (int i = 0; i < count; ++i) {
    out.push_back(static_cast<std::uint8_t>(byteAt(first + i)));
  }
  return out;
}

int PD0DataStructure::getHeaderLength() const {
  // Six bytes come before the offset table, which has two bytes per data type: 6 types give a
  // header of 18 bytes.
  return getNumberOfDataTypes() * 2 + 6;
}

int PD0DataStructure::getNumberOfBeams() const {
  return byteAt(getOffsetForFixedLeader() + 8);
}

int PD0DataStructure::getNumberOfCells() const {
  return byteAt(getOffsetForFixedLeader() + 9);
}

int PD0DataStructure::getNumberOfDataTypes() const {
  return byteAt(5);
}

int PD0DataStructure::getOffsetForDataType(int n) const {
  const int count = getNumberOfDataTypes();
  // With a count of 0 even type 1 is refused, so asking for the fixed leader then raises this
  // error.
  if (n == 0 || n > count) {
    throw fw::RuntimeException(-1, "The valid range for data-types is 1-" + std::to_string(count) +
                                       ". The value " + std::to_string(n) + " is invalid.");
  }
  return getShort(n * 2 + 4);
}

int PD0DataStructure::getOffsetForFixedLeader() const {
  return getOffsetForDataType(1);
}

int PD0DataStructure::getShort(int offset) const {
  // The bytes 0x00 0x01 give 0 + 256 * 1 = 256, which is kVelocityId.
  return byteAt(offset) + 256 * byteAt(offset + 1);
}

void PD0DataStructure::checkBeam(int beam) {
  if (beam < 1 || beam > 4) {
    throw fw::RuntimeException(
        -1, "Beam number must be between 1 and 4. You specified " + std::to_string(beam));
  }
}

int PD0DataStructure::getVelocityOffset() const {
  const int count = getNumberOfDataTypes();
  // With fewer than three data types the loop does not run and the result is 0.
  for (int n = kFirstDataTypeAfterLeaders; n <= count; ++n) {
    const int offset = getOffsetForDataType(n);
    fw::YieldToNextThread();
    // The identifier is read first, so an offset outside the ensemble raises instead of being
    // skipped. Offset 0 cannot count as a hit because callers take 0 to mean no block.
    if (getShort(offset) == kVelocityId && offset > 0) return offset;
  }
  return 0;
}

std::vector<std::int32_t> PD0DataStructure::getVelocity(int beam) const {
  checkBeam(beam);
  std::vector<std::int32_t> result;
  const int offset = getVelocityOffset();
  if (offset == 0) return result;
  const int beams = getNumberOfBeams();
  const int cells = getNumberOfCells();
  // The two identifier bytes make up for beams counting from 1: beam 1 starts at offset + 2, and
  // with 4 beams its next cell is at offset + 10.
  int position = offset + 2 * beam;
  result.reserve(static_cast<std::size_t>(cells));
  for (int cell = 0; cell < cells; ++cell) {
    // toShort(getBytes(position, 2), true), read in place: the low byte first.
    const int low = byteAt(position);
    const int high = byteAt(position + 1);
    // Narrowing to 16 bits restores the sign: 0xFF 0xFF is 65535 and becomes -1.
    result.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(256 * high + low)));
    position += 2 * beams;
    fw::YieldToNextThread();
  }
  return result;
}

bool PD0DataStructure::getFirstVelocity(int beam, std::int32_t& velocity) const {
  checkBeam(beam);
  const int offset = getVelocityOffset();
  if (offset == 0) return false;
  const int beams = getNumberOfBeams();
  const int cells = getNumberOfCells();
  // Must come before cells - 1 is used below, which would otherwise point in front of the beam's
  // first cell.
  if (cells == 0) return false;
  const int first = offset + 2 * beam;
  // The cells lie beams * 2 bytes apart: the last cell's high byte is the
  // one read last and furthest, and raises as reading it would.
  byteAt(first + 2 * beams * (cells - 1) + 1);
  velocity = static_cast<std::int16_t>(static_cast<std::uint16_t>(256 * byteAt(first + 1) + byteAt(first)));
  return true;
}

PD0DataStructure::Bytes PD0DataStructure::reverseOrder(const Bytes& bytes, int count) {
  Bytes out;
  for (int i = count - 1; i >= 0; --i) {
    // The highest index is read first, so a count beyond the size raises before any byte is
    // copied.
    if (static_cast<std::size_t>(i) >= bytes.size()) throw fw::OutOfBoundsException();
    out.push_back(bytes[static_cast<std::size_t>(i)]);
  }
  return out;
}

void PD0DataStructure::setData(const Bytes& bytes) {
  if (bytes.size() < 2 || bytes[0] != kHeaderId || bytes[1] != kHeaderId) return;
  // Stored before the checks because they read through data; when one of them raises, the new
  // bytes stay in place.
  data = bytes;
  // In an ensemble whose fixed leader follows the header these are the high
  // byte of the leader's identifier and the firmware version.
  if (getShort(getHeaderLength() + 1) == 0) {
    throw fw::RuntimeException(-1, "Not a a valid workhorse data ensemble");
  }
  // Fails here, with the range or out-of-bounds error, when the ensemble is
  // too short for the fixed leader or has no data type.
  getNumberOfCells();
  getNumberOfBeams();
  getHeaderLength();
  getOffsetForFixedLeader();
}

std::int16_t PD0DataStructure::toShort(const Bytes& bytes, bool reverse) {
  if (bytes.size() < 2) throw fw::OutOfBoundsException();
  // Either way the high byte ends up first for the sum below: 0x34 0x12 with reverse set gives
  // 0x1234.
  const Bytes pair = reverse ? reverseOrder(bytes, 2) : Bytes(bytes.begin(), bytes.begin() + 2);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(256 * pair[0] + pair[1]));
}

std::int32_t PD0DataStructure::toUnsignedInt(std::uint8_t b) {
  return b & 255;
}

}  // namespace ADCP
