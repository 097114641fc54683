/*
 * Checks the dictionary through its public methods: key equality and order, errors for missing
 * keys and bad indexes, objects held as values, and the memory it reports. Some cases also pin
 * down the conversions of Variant, because keys and values pass through them on the way in and
 * out.
 */
#include "framework/core/Dictionary.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/Date.h"

namespace fw {
namespace {

TEST(Dictionary, TextKeysIgnoreCaseAndAStoreReplaces) {
  Dictionary d;
  d.SetValue("Slope", "1.0");
  d.SetValue("SLOPE", "0.98");
  d.SetValue("offset", 0.5);
  EXPECT_EQ(d.Count(), 2);
  EXPECT_TRUE(d.HasKey("slope"));
  EXPECT_EQ(d.Value("sLoPe").StringValue(), "0.98");
  EXPECT_EQ(d.Value("OFFSET").DoubleValue(), 0.5);
  EXPECT_FALSE(d.HasKey("correction"));
  EXPECT_THROW(d.Value("correction"), KeyNotFoundException);
  EXPECT_EQ(d.Lookup("correction", 7).DoubleValue(), 7);
}

TEST(Dictionary, NumericKeysEnumerateAscending) {
  Dictionary d;
  // Six stores leave five entries, since 100 comes twice. NaN is a usable key and sorts after
  // every number here.
  for (double key : {300.0, -5.0, 100.0, 3371414400.0, 100.0, double(NAN)}) d.SetValue(key, key);
  ASSERT_EQ(d.Count(), 5);
  EXPECT_EQ(d.Key(0).DoubleValue(), -5);
  EXPECT_EQ(d.Key(1).DoubleValue(), 100);
  EXPECT_EQ(d.Key(2).DoubleValue(), 300);
  EXPECT_EQ(d.Key(3).DoubleValue(), 3371414400.0);
  EXPECT_TRUE(std::isnan(d.Key(4).DoubleValue()));
  // An integer finds the key stored as a double, because numbers compare by value.
  EXPECT_TRUE(d.HasKey(int32_t{100}));
  EXPECT_FALSE(d.HasKey("100"));  // a text key is not a number key
  EXPECT_THROW(d.Key(5), KeyNotFoundException);
  EXPECT_THROW(d.Key(-1), KeyNotFoundException);
  d.Remove(100);
  EXPECT_EQ(d.Count(), 4);
  EXPECT_THROW(d.Remove(100), KeyNotFoundException);
}

TEST(Dictionary, ValuesHoldObjectsOfTheirOwnType) {
  Dictionary d;
  Ref<Date> date = New<Date>(2010, 11, 1);
  d.SetValue(1, date);
  d.SetValue(2, Variant());
  // Comparing the raw pointers proves that the object is shared and not cloned.
  EXPECT_EQ(d.Value(1).ObjectValue<Date>().get(), date.get());  // the object itself
  // An empty variant reads as a nil object, while an object of another type raises an error.
  EXPECT_EQ(d.Value(2).ObjectValue<Date>(), nullptr);
  EXPECT_THROW(d.Value(1).ObjectValue<Dictionary>(), TypeMismatchException);
  EXPECT_THROW(d.Value(1).DoubleValue(), TypeMismatchException);
  Variant text("12.5");
  EXPECT_EQ(text.DoubleValue(), 12.5);
  EXPECT_EQ(Variant(3.0).StringValue(), "3");
  EXPECT_EQ(Variant(true).StringValue(), "True");
  // Too large for 32 bits, so the result stops at the largest int32_t.
  EXPECT_EQ(Variant(1e12).IntegerValue(), 2147483647);
}

// What a dictionary reports it holds: readers of outside input count it
// against their bounds, so it must not undercount.
TEST(Dictionary, MemoryCountsTheTableAndLongTexts) {
  Dictionary d;
  // Holds only if an empty dictionary has allocated no table yet.
  EXPECT_EQ(d.MemoryBytes(), sizeof(Dictionary));
  d.SetValue("a", "b");  // short texts live inside their variants
  // One entry takes two variants, its key and its value.
  EXPECT_GE(d.MemoryBytes(), sizeof(Dictionary) + 2 * sizeof(Variant));
  const size_t small = d.MemoryBytes();
  d.SetValue("a", std::string(1000, 'x'));
  // 1001 is the 1000 characters and their terminator; the next check allows less than 64 bytes
  // beyond that for rounding up.
  EXPECT_GE(d.MemoryBytes(), small + 1001);
  EXPECT_LT(d.MemoryBytes(), small + 1001 + 64);
  Dictionary many;
  for (int i = 0; i < 1000; ++i) many.SetValue(i, std::string(40, 'v'));
  // 41 is again the 40 characters and a terminator, now with a table that has grown many times.
  EXPECT_GE(many.MemoryBytes(), 1000 * (2 * sizeof(Variant) + 41));
  EXPECT_EQ(Variant(1.5).HeapBytes(), 0u);
}

}  // namespace
}  // namespace fw
