#pragma once
// Accepts a text that holds an SQL-style date-time anywhere in it: a year
// 2000-2099, "-" or "/", a two-digit month, "-" or "/", a two-digit day 01-31
// (whatever the month), "T" or one blank character, then HH:MM:SS.

#include <string>

#include "app/ui/daterange/AbstractValidator.h"

namespace marvist {

class DateValidator : public AbstractValidator {
 public:
  // The message starts as "invalid Date".
  DateValidator();
  bool IsValid(const std::string& text) override { return isSQLDate(text); }
  virtual bool isSQLDate(const std::string& text);

  // Unanchored, searched with the engine's default options.
  static const char* const kPattern;
};

}  // namespace marvist
