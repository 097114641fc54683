#pragma once

#include <cstdint>
#include <vector>

namespace ADCP {

// Read access to one PD0 ensemble of the ADCP: header, data-type offsets,
// fixed leader and velocity block. Every byte read is bounds-checked and an
// index outside the ensemble raises the framework's out-of-bounds error, so a
// truncated or forged ensemble fails with an error instead of a stray read.
//
// Layout as read (offsets from the first byte, little-endian):
//   0, 1        0x7F 0x7F
//   5           N, the number of data types
//   4 + 2n      offset of data type n (n = 1 ... N); type 1 is the fixed leader
//   F + 8, F + 9  beams and depth cells (F = fixed-leader offset)
//   V           0x0100, the velocity data type; beam b of cell j at V + 2b + 2Bj
class PD0DataStructure {
 public:
  using Bytes = std::vector<std::uint8_t>;

  Bytes data;  // the current ensemble

  // Copies count bytes starting at first.
  Bytes getBytes(int first, int count) const;
  int getHeaderLength() const;
  int getNumberOfBeams() const;
  int getNumberOfCells() const;
  int getNumberOfDataTypes() const;
  // Offset of data type n (1 ... N); raises the range error otherwise.
  int getOffsetForDataType(int n) const;
  int getOffsetForFixedLeader() const;
  // Unsigned 16-bit little-endian value at offset.
  int getShort(int offset) const;
  // Raw velocities of a beam (1 ... 4), cell 0 first; empty without a velocity block.
  std::vector<std::int32_t> getVelocity(int beam) const;
  // getVelocity(beam).front() without the list: false where that list is
  // empty, and the faults of reading every cell of the beam.
  bool getFirstVelocity(int beam, std::int32_t& velocity) const;
  static Bytes reverseOrder(const Bytes& bytes, int count);
  // Checks and stores an ensemble that starts 0x7F 0x7F; other bytes leave the
  // current ensemble in place.
  void setData(const Bytes& bytes);
  // Signed 16-bit big-endian value of the first two bytes, little-endian when reverse is set.
  static std::int16_t toShort(const Bytes& bytes, bool reverse);
  static std::int32_t toUnsignedInt(std::uint8_t b);

 private:
  static void checkBeam(int beam);
  // The offset of the velocity block (data type 3 on), 0 for none.
  int getVelocityOffset() const;
  int byteAt(int index) const;
};

}  // namespace ADCP
