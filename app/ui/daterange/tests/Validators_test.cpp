// The date and numeric validators and the validator list of a field.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/ui/daterange/DateValidator.h"
#include "app/ui/daterange/NumericValidator.h"
#include "app/ui/daterange/ValidatingTextField.h"
#include "app/ui/daterange/winCalendar.h"

namespace marvist {
namespace {

TEST(DateValidator, AcceptsADateTimeAnywhereInTheText) {
  struct Case {
    const char* text;
    bool accepted;
  };
  const Case cases[] = {
      {"2010-10-14 00:00:00", true},
      {"2010/10/14T23:59:59", true},
      {"2010-10/14 00:00:00", true},            // separators chosen independently
      {"2010-02-31 00:00:00", true},            // any month has a 31st
      {"2011-02-29 00:00:00", true},            // so has every February a 29th
      {"Start 2010-10-14 00:00:00 GMT", true},  // unanchored
      {"2010-10-14\t00:00:00", true},           // any whitespace between date and time
      {"2099-12-31 23:59:59", true},
      {"1999-12-31 23:59:59", false},  // the year must begin with 20
      {"2010-10-14 24:00:00", false},
      {"2010-10-14 00:00", false},
      {"2010-1-14 00:00:00", false},
      {"2010-10-14t00:00:00", true},   // the search ignores case by default
      {"2010-13-01 00:00:00", false},
      {"2010-10-32 00:00:00", false},
      {"2010-1O-14 00:00:00", false},  // a letter O for a zero
      {"0000-10-14 00:00:00", false},
      {"99999-10-14 00:00:00", false},
      {"00-00-0000", false},
      {"", false},
  };
  DateValidator validator;
  for (const Case& c : cases) EXPECT_EQ(validator.IsValid(c.text), c.accepted) << '"' << c.text << '"';
  EXPECT_FALSE(validator.IsValid(std::string(10000, 'x')));
  EXPECT_TRUE(validator.IsValid(std::string(10000, 'x') + "2010-10-14 00:00:00"));
  EXPECT_TRUE(validator.IsValid(std::string("2010-10-14 00:00:00\xff\xfe", 21)));
}

// Whatever bytes a field holds: the check never throws, and every text it
// accepts names a date that the dialog can build, in GMT.
TEST(DateValidator, RandomBytesNeverBreakTheCheckOrTheDateBuilt) {
  std::mt19937 random(20101014);
  DateValidator validator;
  const std::string pieces[] = {"2010", "-", "/", "10", "31", "02", "29", " ", "T", "\t", ":", "59", "23", "24", "x"};
  int accepted = 0;
  for (int i = 0; i < 3000; ++i) {
    // A date-time with a few bytes changed, pieces put in or taken out, and
    // random text around it.
    std::string text = "2099-12-31 23:59:59";
    for (int k = static_cast<int>(random() % 4); k > 0; --k) {
      const size_t at = random() % (text.size() + 1);
      switch (random() % 3) {
        case 0: if (at < text.size()) text[at] = static_cast<char>(random() % 256); break;
        case 1: text.insert(at, pieces[random() % std::size(pieces)]); break;
        default: if (at < text.size()) text.erase(at, 1); break;
      }
    }
    for (int k = static_cast<int>(random() % 3); k > 0; --k) {
      text = pieces[random() % std::size(pieces)] + text + static_cast<char>(random() % 256);
    }
    const bool valid = validator.IsValid(text);
    const fw::Ref<fw::Date> date = DateFromFieldText(text);
    EXPECT_EQ(valid, date != nullptr) << text;
    if (date) {
      ++accepted;
      EXPECT_EQ(date->GMTOffset(), 0);
      EXPECT_GE(date->Year(), 2000);
      EXPECT_LE(date->Year(), 2100);  // 2099-12-31 carries at most into 2100
    }
  }
  EXPECT_GT(accepted, 300);  // both outcomes are well represented
  EXPECT_LT(accepted, 2700);
}

TEST(Validators, MessagesStartAsTheirDefaultsAndCanBeReplaced) {
  struct Bare : AbstractValidator {};
  Bare bare;
  EXPECT_EQ(bare.GetErrorMessage(), "");
  EXPECT_TRUE(bare.IsValid("anything"));
  DateValidator date;
  EXPECT_EQ(date.GetErrorMessage(), "invalid Date");
  NumericValidator number;
  EXPECT_EQ(number.GetErrorMessage(), "invalid number");
  TextValidator& asInterface = date;
  asInterface.SetErrorMessage("Invalid date/time field");
  EXPECT_EQ(date.GetErrorMessage(), "Invalid date/time field");
}

TEST(NumericValidator, FollowsTheFrameworksIsNumeric) {
  NumericValidator v;
  for (const char* text : {"1", "-1.5", "+.5", "1e3", " 7.25 ", "0.0000"}) EXPECT_TRUE(v.IsValid(text)) << text;
  for (const char* text : {"", "abc", "1.2.3", "--1", "1,5", "12a"}) EXPECT_FALSE(v.IsValid(text)) << text;
}

// Refuses everything and counts how often it was asked.
struct Refuser : AbstractValidator {
  Refuser() { errorMsg = "refused"; }
  bool IsValid(const std::string&) override {
    ++asked;
    return false;
  }
  int asked = 0;
};

TEST(ValidatingTextField, ChecksItsValidatorsInOrder) {
  ValidatingTextField field;
  field.needsChecking = true;
  // No validator: everything passes and the mark is cleared.
  EXPECT_TRUE(field.IsValid());
  EXPECT_FALSE(field.needsChecking);
  EXPECT_EQ(field.ValidationErrorMessage(), "");

  auto first = fw::New<Refuser>();
  auto second = fw::New<Refuser>();
  second->SetErrorMessage("second");
  field.AddValidator(first);
  field.AddValidator(second);
  field.needsChecking = true;
  EXPECT_FALSE(field.IsValid());
  EXPECT_EQ(field.ValidationErrorMessage(), "refused");
  EXPECT_EQ(second->asked, 0);
  EXPECT_TRUE(field.needsChecking);  // a refusal leaves the mark as it was

  field.RemoveValidator(first);
  EXPECT_FALSE(field.IsValid());
  EXPECT_EQ(field.ValidationErrorMessage(), "second");
}

TEST(ValidatingTextField, KeepsEachValidatorObjectOnce) {
  ValidatingTextField field;
  auto date = fw::New<DateValidator>();
  field.AddValidator(date);
  field.AddValidator(date);  // the same object: one entry
  field.AddValidator(nullptr);
  field.SetText("00-00-0000");
  EXPECT_FALSE(field.IsValid());
  field.RemoveValidator(date);
  EXPECT_TRUE(field.IsValid());  // the one entry is gone
  field.RemoveValidator(date);   // not in the list: nothing happens
  field.AddValidator(fw::New<DateValidator>());
  field.AddValidator(fw::New<NumericValidator>());  // distinct objects are both kept
  field.SetText("2010-10-14 00:00:00");
  EXPECT_FALSE(field.IsValid());
  EXPECT_EQ(field.ValidationErrorMessage(), "invalid number");
  field.RaiseManualLostFocusEvent();  // no handler: nothing happens
  int manual = 0;
  field.ManualLostFocusEvent = [&] { ++manual; };
  field.RaiseManualLostFocusEvent();
  EXPECT_EQ(manual, 1);
}

}  // namespace
}  // namespace marvist
