#pragma once
// Builds synthetic PD0 ensembles for the decoder and import tests: header with
// the data-type offsets, fixed leader, variable leader, velocity block and
// filler blocks, little-endian as the instrument writes them.

#include <cstdint>
#include <string>
#include <vector>

namespace pd0test {

using Bytes = std::vector<std::uint8_t>;

struct Ensemble {
  int beams = 4;
  int cells = 30;
  int dataTypes = 6;
  int velocityType = 3;  // data type number that carries the 0x0100 block
  std::uint8_t firmware = 51;
  // Raw velocity of a beam (1 ... beams) in a cell; the default is distinct per slot.
  std::int16_t (*velocity)(int cell, int beam) = [](int cell, int beam) {
    return static_cast<std::int16_t>((cell % 2 ? -1 : 1) * (100 * cell + beam));
  };

  Bytes Build() const {
    const int headerLength = 6 + 2 * dataTypes;
    std::vector<Bytes> blocks;
    for (int n = 1; n <= dataTypes; ++n) blocks.push_back(Block(n));
    Bytes out = {0x7F, 0x7F, 0, 0, 0, static_cast<std::uint8_t>(dataTypes)};
    int at = headerLength;
    for (const Bytes& block : blocks) {
      PutShort(out, at);
      at += static_cast<int>(block.size());
    }
    out[2] = static_cast<std::uint8_t>(at & 0xFF);
    out[3] = static_cast<std::uint8_t>(at >> 8);
    for (const Bytes& block : blocks) out.insert(out.end(), block.begin(), block.end());
    return out;
  }

 private:
  static void PutShort(Bytes& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
  }

  Bytes Block(int n) const {
    Bytes block;
    if (n == velocityType) {
      PutShort(block, 0x0100);
      for (int cell = 0; cell < cells; ++cell) {
        for (int beam = 1; beam <= beams; ++beam) PutShort(block, velocity(cell, beam) & 0xFFFF);
      }
    } else if (n == 1) {
      block.assign(59, 0);  // fixed leader, identifier 0x0000
      block[2] = firmware;
      block[8] = static_cast<std::uint8_t>(beams);
      block[9] = static_cast<std::uint8_t>(cells);
    } else if (n == 2) {
      block.assign(65, 0);
      block[0] = 0x80;  // variable leader 0x0080
    } else {
      PutShort(block, 0x0100 * n - 0x0100);  // correlation, echo, percent good ...
      block.resize(2 + static_cast<std::size_t>(beams * cells), 0x40);
    }
    return block;
  }
};

inline std::string Hex(const Bytes& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (std::uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

}  // namespace pd0test
