#pragma once
// What the data system's tests share: a date in the framework's seconds, the
// seconds a step took, and the description of the records a reader asks for.

#include <chrono>
#include <string>

#include "app/datasystem/RecordDescription.h"
#include "app/datasystem/RecordVariable.h"
#include "framework/core/Ref.h"

namespace marvist::testing {

// 2010-11-01 00:00:00 GMT in framework seconds.
inline constexpr double kNov1st2010 = 3371414400.0;

inline double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Records in the buffer style, with that many variables, parsed by the pattern.
inline fw::Ref<RecordDescription> Description(const std::string& style, int variables,
                                              const std::string& pattern = "") {
  auto d = fw::New<RecordDescription>();
  d->SetBufferStyle(style);
  d->SetRecordParseRegExp(pattern);
  for (int i = 0; i < variables; ++i) d->AddRecordVariable(fw::New<RecordVariable>());
  return d;
}

}  // namespace marvist::testing
