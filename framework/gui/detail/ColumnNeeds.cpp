#include "framework/gui/detail/ColumnNeeds.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace fw::detail {

namespace {

constexpr unsigned char kFirstPrintable = 32, kLastPrintable = 126;
// A column never needs more than this many pixels: a text far wider (a few
// hundred million characters) would overflow the pixel arithmetic, and no
// screen shows more of it anyway.
constexpr double kWidestNeed = 1 << 24;

}  // namespace

void ColumnNeeds::Reset(const QFont& font, int room) {
  font_ = font;
  metrics_.emplace(font);
  for (unsigned char c = kFirstPrintable; c <= kLastPrintable; ++c) ascii_[c] = metrics_->horizontalAdvance(QChar(c));
  room_ = room;
  needs_.clear();
}

double ColumnNeeds::Advance(const std::string& text) const {
  double sum = 0;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < kFirstPrintable || u > kLastPrintable) {
      return metrics_->horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    sum += ascii_[u];
  }
  return sum;
}

bool ColumnNeeds::Take(size_t column, const std::string& text) {
  if (!metrics_) return false;
  if (needs_.size() <= column) needs_.resize(column + 1, 0);
  // An empty cell needs no room at all; a column of them is as wide as its heading.
  if (text.empty()) return false;
  const int need = static_cast<int>(std::ceil(std::min(Advance(text), kWidestNeed))) + room_;
  if (need <= needs_[column]) return false;
  needs_[column] = need;
  return true;
}

}  // namespace fw::detail
