#pragma once
// How wide each column of a list must be to show every text it has taken
// whole, in the list's font: the widest text's advance plus the room the
// view keeps around a cell's text. Made for long lists: a text of printable
// ASCII is measured from a table of its characters' advances, without the
// text layout that a full measure costs; other texts are measured in full.

#include <QFont>
#include <QFontMetricsF>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace fw::detail {

class ColumnNeeds {
 public:
  // Forgets every text taken, and measures from now on in `font` with
  // `room` pixels beside each text.
  void Reset(const QFont& font, int room);
  // Forgets the texts taken, keeping the font and the room.
  void Clear() { needs_.clear(); }
  // Whether the texts are measured in this font.
  bool MeasuresIn(const QFont& font) const { return metrics_.has_value() && font_ == font; }

  // Takes in a cell's text; true when its column's need grew.
  bool Take(size_t column, const std::string& text);
  // 0 for a column that took no text.
  int Need(size_t column) const { return column < needs_.size() ? needs_[column] : 0; }

 private:
  double Advance(const std::string& text) const;

  QFont font_;
  std::optional<QFontMetricsF> metrics_;
  std::array<double, 128> ascii_{};
  int room_ = 0;
  std::vector<int> needs_;
};

}  // namespace fw::detail
