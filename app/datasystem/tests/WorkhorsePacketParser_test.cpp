/*
 * Checks the decoding of binary Workhorse ensembles at two levels: PD0DataStructure, which finds
 * the data blocks and reads velocities from them, and WorkhorsePacketParser, which turns the first
 * cell of beams 1 to 3 into x, y and z. The input comes from the Ensemble builder, whose fields a
 * test changes before Build, and is then altered or cut short where a fault is wanted.
 * PD0DataStructure raises its faults to the caller. The parser raises only for a packet it does
 * not recognize and shows faults further inside in a message box.
 */
#include "app/datasystem/WorkhorsePacketParser.h"

#include <gtest/gtest.h>

#include "app/datasystem/tests/PD0TestEnsemble.h"
#include "framework/core/MsgBox.h"
#include "framework/core/RuntimeException.h"

namespace {

using pd0test::Bytes;
using pd0test::Ensemble;

// Taken from the exception itself, so the expected texts follow the framework's wording.
const std::string kOutOfBounds = fw::OutOfBoundsException().Message;

struct Decoded {
  ADCP::Data d;
  std::vector<std::string> boxes;
};

// The recorder must exist before the parser runs, as it catches the message boxes shown meanwhile.
// Its texts are copied out before it goes away.
Decoded Decode(const Bytes& bytes) {
  fw::MsgBoxRecorder recorder;
  ADCP::WorkhorsePacketParser parser;
  Decoded out{parser.parseFields(bytes), {}};
  out.boxes = recorder.Texts;
  return out;
}

TEST(WorkhorsePacketParser, TakesTheFirstCellOfBeamsOneToThreeTimesATenth) {
  Ensemble e;
  // Beams count from 1, so the leading 0 of the table is a filler. The later cells and beam 4 hold
  // other values, such as 1001 for cell 1 of beam 1, so that reading the wrong place shows.
  e.velocity = [](int cell, int beam) -> std::int16_t {
    if (cell > 0) return static_cast<std::int16_t>(1000 * cell + beam);
    static const std::int16_t first[] = {0, -100, 250, 7, 999};  // 0xFF9C is -100
    return first[beam];
  };
  const Decoded out = Decode(e.Build());
  EXPECT_TRUE(out.boxes.empty());
  EXPECT_DOUBLE_EQ(out.d.x, -10.0);
  EXPECT_DOUBLE_EQ(out.d.y, 25.0);
  EXPECT_DOUBLE_EQ(out.d.z, 0.7);
}

TEST(WorkhorsePacketParser, BadVelocityMarkerGetsNoSpecialTreatment) {
  Ensemble e;
  // The value goes through the same scaling as any other: -32768 times 0.1 is -3276.8.
  e.velocity = [](int, int) -> std::int16_t { return -32768; };
  const Decoded out = Decode(e.Build());
  EXPECT_DOUBLE_EQ(out.d.x, -3276.8);
  EXPECT_DOUBLE_EQ(out.d.z, -3276.8);
}

TEST(PD0DataStructure, VelocityListWalksEveryCellWithTheBeamStride) {
  // A velocity takes two bytes, so the step from one cell to the next is 6 bytes with three beams
  // and 8 with four.
  for (int beams : {3, 4}) {
    Ensemble e;
    e.beams = beams;
    e.cells = 7;
    ADCP::PD0DataStructure pd0;
    pd0.setData(e.Build());
    // The header has 6 fixed bytes and a 2-byte offset for each of the six data types: 6 + 2 * 6 =
    // 18. The fixed leader follows directly.
    EXPECT_EQ(pd0.getHeaderLength(), 18);
    EXPECT_EQ(pd0.getOffsetForFixedLeader(), 18);
    EXPECT_EQ(pd0.getNumberOfBeams(), beams);
    for (int beam = 1; beam <= beams; ++beam) {
      const std::vector<std::int32_t> v = pd0.getVelocity(beam);
      ASSERT_EQ(v.size(), 7u);
      for (int cell = 0; cell < 7; ++cell) EXPECT_EQ(v[cell], e.velocity(cell, beam)) << cell;
    }
  }
}

// The first cell alone reads as the whole beam does: its value, no value
// without a velocity block or cells, and the same fault where any cell of
// the beam lies past the end, for an ensemble cut at every length.
TEST(PD0DataStructure, FirstVelocityFailsWhereTheWholeBeamFails) {
  // Turns a value, a missing value and a fault into text, so that both ways of reading can be
  // compared with one check, down to the fault's number and message.
  auto outcome = [](auto read) -> std::string {
    try {
      return read();
    } catch (const fw::RuntimeException& e) {
      return "fault " + std::to_string(e.ErrorNumber) + " " + e.Message;
    }
  };
  Ensemble noCells;
  noCells.cells = 0;
  Ensemble threeBeams;
  threeBeams.beams = 3;
  threeBeams.cells = 2;
  Ensemble typeTwo;
  typeTwo.velocityType = 2;
  int compared = 0, faults = 0;
  for (const Bytes& whole : {Ensemble().Build(), noCells.Build(), threeBeams.Build(), typeTwo.Build()}) {
    // Runs from no bytes at all up to and including the whole ensemble.
    for (size_t length = 0; length <= whole.size(); ++length) {
      ADCP::PD0DataStructure pd0;
      // The bytes go straight into data, so nothing but the two reads under comparison can raise.
      pd0.data.assign(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
      for (int beam = 1; beam <= 3; ++beam) {
        const std::string all = outcome([&] {
          const std::vector<std::int32_t> v = pd0.getVelocity(beam);
          return v.empty() ? std::string("none") : std::to_string(v.front());
        });
        const std::string first = outcome([&] {
          std::int32_t velocity = 0;
          return pd0.getFirstVelocity(beam, velocity) ? std::to_string(velocity) : std::string("none");
        });
        ASSERT_EQ(first, all) << "length " << length << " beam " << beam;
        ++compared;
        faults += all.rfind("fault", 0) == 0 ? 1 : 0;
      }
    }
  }
  // Both kinds of outcome were met.
  EXPECT_GT(faults, 100);
  // Without these counts the comparison would also pass if each read had ended the same way.
  EXPECT_GT(compared - faults, 3);
  ADCP::PD0DataStructure pd0;
  pd0.data = Ensemble().Build();
  std::int32_t velocity = 0;
  ASSERT_TRUE(pd0.getFirstVelocity(2, velocity));
  EXPECT_EQ(velocity, 2);  // cell 0, beam 2 of the default ensemble
  EXPECT_THROW(pd0.getFirstVelocity(5, velocity), fw::RuntimeException);
}

TEST(PD0DataStructure, VelocityBlockIsSearchedFromDataTypeThreeOn) {
  struct Case {
    int velocityType;
    bool found;
  };
  for (const Case c : {Case{3, true}, Case{5, true}, Case{6, true}, Case{2, false}}) {
    Ensemble e;
    e.velocityType = c.velocityType;
    ADCP::PD0DataStructure pd0;
    pd0.setData(e.Build());
    // A missing velocity block gives an empty list here and no fault; the parser reports the same
    // ensemble as out of bounds.
    EXPECT_EQ(pd0.getVelocity(1).empty(), !c.found) << c.velocityType;
  }
}

TEST(PD0DataStructure, RangeErrorsNameTheBounds) {
  ADCP::PD0DataStructure pd0;
  pd0.setData(Ensemble().Build());
  try {
    // The upper bound in the message is the number of data types in the header, six here; a header
    // that declares none gives the range 1-0. FAIL is reached only if nothing was raised.
    pd0.getOffsetForDataType(0);
    FAIL();
  } catch (const fw::RuntimeException& e) {
    EXPECT_EQ(e.ErrorNumber, -1);
    EXPECT_EQ(e.Message, "The valid range for data-types is 1-6. The value 0 is invalid.");
  }
  EXPECT_THROW(pd0.getOffsetForDataType(7), fw::RuntimeException);
  try {
    pd0.getVelocity(5);
    FAIL();
  } catch (const fw::RuntimeException& e) {
    EXPECT_EQ(e.Message, "Beam number must be between 1 and 4. You specified 5");
  }
}

TEST(WorkhorsePacketParser, ForeignHeaderRaisesToTheCaller) {
  Bytes shifted = Ensemble().Build();
  // Both of the first two bytes must be 0x7F. The empty packet and the single 0x7F are too short
  // to hold them.
  shifted[1] = 0x7E;
  for (const Bytes& bytes : {shifted, Bytes{}, Bytes{0x7F}}) {
    fw::MsgBoxRecorder recorder;
    ADCP::WorkhorsePacketParser parser;
    try {
      parser.parseFields(bytes);
      FAIL() << bytes.size();
    } catch (const fw::RuntimeException& e) {
      EXPECT_EQ(e.ErrorNumber, -1);
      EXPECT_EQ(e.Message, "Packet not a recognized Workhorse format");
    }
    // The exception replaces the message box; a fault is not reported twice.
    EXPECT_TRUE(recorder.Texts.empty());
  }
}

// Faults inside an ensemble: one message box, the fields set so far kept
// (x first, then y and z only together), zeros for the rest.
TEST(WorkhorsePacketParser, FaultyEnsemblesShowTheirMessageAndKeepWhatWasDecoded) {
  const Bytes good = Ensemble().Build();
  // Beam b of cell j sits at V + 2b + 8j; a beam is read whole, all 30 cells.
  const int velocityAt = 18 + 59 + 65;  // header, fixed and variable leaders
  // The block starts at 142, so this is 142 + 4 + 232 = 378. Cutting there keeps the last cell of
  // beam 1, at 376 and 377, so x is still decoded.
  const int beamTwoLastCell = velocityAt + 4 + 8 * 29;
  // A cut here, at 380, leaves beam 2 whole, yet y stays 0 because it is set only together with z.
  const int beamThreeLastCell = velocityAt + 6 + 8 * 29;
  Ensemble zeroFirmware;
  zeroFirmware.firmware = 0;
  Ensemble velocityAsTypeTwo;
  velocityAsTypeTwo.velocityType = 2;
  struct Case {
    const char* name;
    Bytes bytes;
    std::string box;
    bool hasX;
  };
  // The cut in beam 1 falls at 154, after its first two cells at 144 and 152. The first cell is
  // there, but x stays 0 because a later cell of the beam is missing.
  const Case cases[] = {
      {"zero firmware", zeroFirmware.Build(), "Error: Not a a valid workhorse data ensemble", false},
      {"no data types", Bytes{0x7F, 0x7F, 6, 0, 0, 0, 0, 1, 0, 0}, "Error: The valid range for data-types is 1-0. The value 1 is invalid.", false},
      {"cut in the header", Bytes(good.begin(), good.begin() + 8), "Error: " + kOutOfBounds, false},
      {"cut in the fixed leader", Bytes(good.begin(), good.begin() + 25), "Error: " + kOutOfBounds, false},
      {"velocity only as type 2", velocityAsTypeTwo.Build(), "Error: " + kOutOfBounds, false},
      {"cut in beam 1", Bytes(good.begin(), good.begin() + velocityAt + 12), "Error: " + kOutOfBounds, false},
      {"cut in beam 2", Bytes(good.begin(), good.begin() + beamTwoLastCell), "Error: " + kOutOfBounds, true},
      {"cut in beam 3", Bytes(good.begin(), good.begin() + beamThreeLastCell), "Error: " + kOutOfBounds, true},
  };
  for (const Case& c : cases) {
    const Decoded out = Decode(c.bytes);
    // Stops the test before boxes[0] is read from an empty list.
    ASSERT_EQ(out.boxes.size(), 1u) << c.name;
    EXPECT_EQ(out.boxes[0], c.box) << c.name;
    EXPECT_DOUBLE_EQ(out.d.x, c.hasX ? 0.1 : 0.0) << c.name;
    EXPECT_DOUBLE_EQ(out.d.y, 0.0) << c.name;
    EXPECT_DOUBLE_EQ(out.d.z, 0.0) << c.name;
  }
}

// One parser and one recorder serve both ensembles, so the single text counted at the end belongs
// to the first, and the second is decoded in full.
TEST(WorkhorsePacketParser, AFaultyEnsembleDoesNotSpoilTheNext) {
  fw::MsgBoxRecorder recorder;
  ADCP::WorkhorsePacketParser parser;
  Ensemble zeroFirmware;
  zeroFirmware.firmware = 0;
  parser.parseFields(zeroFirmware.Build());
  const ADCP::Data d = parser.parseFields(Ensemble().Build());
  EXPECT_EQ(recorder.Texts.size(), 1u);
  EXPECT_DOUBLE_EQ(d.x, 0.1);
  EXPECT_DOUBLE_EQ(d.y, 0.2);
  EXPECT_DOUBLE_EQ(d.z, 0.3);
}

}  // namespace
