#pragma once
// The series of a pHDataset as plain Double arrays for the charts: the pH of
// up to six probes and the temperature of up to two CTDs over one date array,
// and the three ADCP velocities over another; dates in chart time. A sample
// whose text is no number is NaN in its array (SampleNumber), which the
// chart takes as a missing value: a gap, outside the automatic scale.
//
// A new object holds placeholders (two 0.0 in every array). A refill holds
// the dataset alone: every series it has under its ordinal, and an empty
// array, which no chart draws, for each one it lacks; nothing of an earlier
// dataset stays. The dictionaries keep their keys (pH 0 to 5, CTD 0 and 1)
// for the object's whole life.

#include "app/dataset/pHDataset.h"
#include "framework/core/Array.h"
#include "framework/core/Dictionary.h"

namespace marvist {

class phDataSetDouble {
 public:
  using DoubleArray = fw::Array<double>;

  phDataSetDouble();

  // Refills from the dataset and rebuilds the correction splines of its first
  // six probes. A third CTD-temperature series or a seventh pH series raises
  // fw::KeyNotFoundException, leaving the later arrays unfilled.
  void initialize(const fw::Ref<pHDataset>& dataset);

  // The array under key i of datapHcorrected or dataCTDTemp.
  static fw::Ref<DoubleArray> ArrayAt(const fw::Dictionary& arrays, int32_t key);

  fw::Ref<DoubleArray> dataADCPVelocityX;
  fw::Ref<DoubleArray> dataADCPVelocityY;
  fw::Ref<DoubleArray> dataADCPVelocityZ;
  fw::Dictionary dataCTDTemp;
  fw::Dictionary datapHcorrected;
  fw::Ref<DoubleArray> datesADCP;
  fw::Ref<DoubleArray> datespHandCTD;
};

}  // namespace marvist
