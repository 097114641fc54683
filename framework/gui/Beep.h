#pragma once
// The system's alert sound. Tests count beeps with BeepRecorder instead of
// hearing them.

#include <cstdint>

namespace fw {

void Beep();

// Counts every Beep while it lives; the beeps make no sound meanwhile.
class BeepRecorder {
 public:
  BeepRecorder();
  ~BeepRecorder();
  BeepRecorder(const BeepRecorder&) = delete;
  BeepRecorder& operator=(const BeepRecorder&) = delete;

  int32_t Count = 0;

 private:
  BeepRecorder* previous_;
};

}  // namespace fw
