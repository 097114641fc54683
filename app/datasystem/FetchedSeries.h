#pragma once

#include <string>

#include "app/dataset/DataSeries.h"
#include "app/datasystem/Data.h"
#include "framework/core/Ref.h"

namespace marvist {

// A fetched series of the data system seen as the dataset's DataSeries, so
// that a pHRecordAdapter can sit over it. The samples stay in the Data: the
// view copies nothing.
class FetchedSeries : public DataSeries {
 public:
  explicit FetchedSeries(fw::Ref<Data> data) : data_(std::move(data)) {}

  int32_t GetNumSamples() const override { return data_->GetNumSamples(); }
  fw::Ref<fw::Date> GetDate(int32_t index) const override { return data_->GetDate(index); }
  std::string GetValue(int32_t index) const override { return data_->GetValue(index); }
  void SetValue(int32_t index, const std::string& value) override { data_->SetValue(index, value); }
  std::string GetLongName() const override {
    const fw::Ref<RecordVariable> variable = data_->GetRecordVariable();
    return variable == nullptr ? std::string() : variable->GetLongName();
  }

  const fw::Ref<Data>& GetData() const { return data_; }

 private:
  fw::Ref<Data> data_;
};

}  // namespace marvist
