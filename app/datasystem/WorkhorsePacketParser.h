#pragma once

#include <memory>

#include "app/datasystem/PD0DataStructure.h"

namespace ADCP {

// One velocity sample of the ADCP: beams 1, 2 and 3 of the first depth cell.
struct Data {
  double x = 0;
  double y = 0;
  double z = 0;
};

// Turns one PD0 ensemble into one velocity sample.
class WorkhorsePacketParser {
 public:
  WorkhorsePacketParser();

  // The first depth cell's raw velocities of beams 1, 2 and 3 times 0.1.
  // Bytes that do not start 0x7F 0x7F raise "Packet not a recognized Workhorse
  // format" (-1). Any other fault of the ensemble is shown in a message box
  // ("Error: " + message) and the sample keeps the values set so far (x first,
  // then y and z together), zeros for the rest.
  Data parseFields(const PD0DataStructure::Bytes& bytes);

  std::shared_ptr<PD0DataStructure> pd0Struct;
};

}  // namespace ADCP
