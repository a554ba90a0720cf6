// The one reader, rounder and writer of decimal numbers, and the number
// texts of the fitting built on them.
#include "kit/decimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "kit/numbers.h"
#include "kit/numbertexts.h"

namespace {

// ---------------------------------------------------------------- reading

// The grammar at its edges: what a text starts with, how much of it is the
// number, and what Val makes of it (Val skips leading blanks first).
TEST(ReadDecimal, TheGrammarAtItsEdges) {
  struct Case {
    const char* text;
    size_t length;  // 0: the text does not start with a number
    const char* sign;
    const char* digits;
    int exp10;
    bool scientific;
    double val;
  } cases[] = {
      // clang-format off
      {"5.", 1, "", "5", 0, false, 5},  // the point is not the number's
      {"5.x", 1, "", "5", 0, false, 5},
      {"5.e3", 4, "", "5", 3, true, 5000},  // a point before an exponent is
      {"5.E-2x", 5, "", "5", -2, true, 0.05},
      {"5.e", 1, "", "5", 0, false, 5},
      {".5", 2, "", "5", -1, false, 0.5},
      {"-.5", 3, "-", "5", -1, false, -0.5},
      {".", 0, "", "", 0, false, 0},
      {"-", 0, "", "", 0, false, 0},
      {"e5", 0, "", "", 0, false, 0},
      {"1e5", 3, "", "1", 5, true, 1e5},
      {"1e", 1, "", "1", 0, false, 1},  // an exponent counts only whole
      {"1e+", 1, "", "1", 0, false, 1},
      {"1e-x", 1, "", "1", 0, false, 1},
      {"+3", 2, "+", "3", 0, false, 3},
      {"--1", 0, "", "", 0, false, 0},
      {" 1", 0, "", "", 0, false, 1},  // blanks are not the number's
      {"\t-7", 0, "", "", 0, false, -7},
      {"1.5e+07", 7, "", "15", 7, true, 1.5e7},
      {"-2.6119421607356155e+15", 23, "-", "26119421607356155", 15, true, -2.6119421607356155e15},
      {"0.000120", 8, "", "120", -4, false, 0.00012},  // trailing zeros as written
      {"007", 3, "", "7", 0, false, 7},
      {"0", 1, "", "", 0, false, 0},
      {"-0.000", 6, "-", "", 0, false, 0},
      {"0e99999", 7, "", "", 0, true, 0},
      {"1.2.3", 3, "", "12", 0, false, 1.2},
      {"1,5", 1, "", "1", 0, false, 1},
      {"12abc", 2, "", "12", 1, false, 12},
      {"INF", 0, "", "", 0, false, 0},
      {"0x1A", 1, "", "", 0, false, 0},
      {"1e400", 5, "", "1", 400, true, std::numeric_limits<double>::infinity()},
      {"1e-400", 6, "", "1", -400, true, 0},
      {"1e99999999999999999999", 22, "", "1", 1000000000, true, std::numeric_limits<double>::infinity()},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    size_t length = 0;
    const std::optional<kit::Decimal> d = kit::readDecimal(c.text, length);
    ASSERT_EQ(d.has_value(), c.length > 0);
    if (d) {
      EXPECT_EQ(length, c.length);
      EXPECT_EQ(d->sign, c.sign);
      EXPECT_EQ(d->digits, c.digits);
      EXPECT_EQ(d->exp10, c.exp10);
      EXPECT_EQ(d->scientific, c.scientific);
    }
    EXPECT_EQ(kit::Val(c.text), c.val);
    EXPECT_EQ(numbertexts::isNumberText(c.text), c.length > 0 && c.length == std::string(c.text).size());
  }
}

// A power of ten beyond +-10^9 is marked as not held: nothing rounds or
// writes the number, so it is never given out as another number. Up to the
// bound it is held and rounds as any other; zero is zero whatever its
// exponent.
TEST(ReadDecimal, APowerOfTenBeyondTheBoundIsNotHeld) {
  const struct {
    const char* text;
    bool beyond;
    int exp10;
    const char* rounded;  // to three digits, scientific
  } cases[] = {
      {"12345678901e999999999", true, 1000000000, ""},
      {"5453580388E+5800827504419", true, 1000000000, ""},
      {"1234567890123456e-999999999999", true, -1000000000, ""},
      {"-1e999999999999999999999999999999999999999999999999999999999999", true, 1000000000, ""},
      {"0.0001e-999999999", true, -1000000000, ""},
      {"1e1000000000", false, 1000000000, "1e+1000000000"},
      {"-1e-1000000000", false, -1000000000, "-1e-1000000000"},
      {".5e1000000001", false, 1000000000, "5e+1000000000"},
      {"123456789e999999991", false, 999999999, "1.23e+999999999"},
      {"12345678901e99", false, 109, "1.23e+109"},
      {"0e99999999999999", false, 0, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<kit::Decimal> d = kit::wholeDecimal(c.text);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->beyond, c.beyond);
    EXPECT_EQ(d->exp10, c.exp10);
    EXPECT_EQ(kit::roundedText(*d, 3, true), c.rounded);
  }
}

// ---------------------------------------------------------------- rounding

TEST(RoundedToDigits, KeepsTheFirstDigitsHalfAwayFromZero) {
  struct Case {
    const char* number;
    int keep;
    const char* digits;
    int exp10;
  } cases[] = {
      // clang-format off
      {"4.201562", 4, "4202", 0},
      {"-2.5", 1, "3", 0},  // away from zero, the sign apart
      {"2.449", 2, "24", 0},
      {"9.96", 2, "1", 1},  // a carry adds a digit in front
      {"999.5", 3, "1", 3},
      {"1.50", 3, "15", 0},  // zeros that end the digits are dropped
      {"1.50", 9, "15", 0},
      {"0.6", 0, "1", 0},  // none kept: zero or the next power
      {"0.4", 0, "", 0},
      {"123", -1, "", 0},
      {"0", 3, "", 0},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.number) + " to " + std::to_string(c.keep));
    const kit::Decimal r = kit::roundedToDigits(*kit::wholeDecimal(c.number), c.keep);
    EXPECT_EQ(r.digits, c.digits);
    EXPECT_EQ(r.exp10, c.exp10);
  }
  EXPECT_EQ(kit::roundedToDigits(*kit::wholeDecimal("-2.5e+7"), 1).sign, "-");
  EXPECT_TRUE(kit::roundedToDigits(*kit::wholeDecimal("-2.5e+7"), 1).scientific);
}

TEST(RoundedToPlace, IsTheSameRounderCountedFromThePoint) {
  const kit::Decimal d = *kit::wholeDecimal("1234.5678");
  EXPECT_EQ(kit::writtenDecimal(kit::roundedToPlace(d, -2), false), "1234.57");
  EXPECT_EQ(kit::writtenDecimal(kit::roundedToPlace(d, 0), false), "1235");
  EXPECT_EQ(kit::writtenDecimal(kit::roundedToPlace(d, 2), false), "1200");
  EXPECT_EQ(kit::writtenDecimal(kit::roundedToPlace(d, 4), false), "0");
  EXPECT_EQ(kit::writtenDecimal(kit::roundedToPlace(d, 3), false), "1000");
  // Format rounds by it: the exact binary value, ties away from zero.
  EXPECT_EQ(kit::Format(2.5, "0"), "3");
  EXPECT_EQ(kit::Format(0.125, "0.00"), "0.13");
}

// ---------------------------------------------------------------- writing

TEST(WrittenDecimal, PlainOrWithStrsExponent) {
  struct Case {
    const char* number;
    const char* plain;
    const char* scientific;
  } cases[] = {
      // clang-format off
      {"0.0123", "0.0123", "1.23e-2"},
      {"4200", "4200", "4.2e+3"},
      {"-3.25", "-3.25", "-3.25e+0"},
      {"+7", "+7", "+7e+0"},
      {"0", "0", "0e+0"},
      // clang-format on
  };
  for (const Case& c : cases) {
    const kit::Decimal d = kit::roundedToDigits(*kit::wholeDecimal(c.number), 40);
    EXPECT_EQ(kit::writtenDecimal(d, false), c.plain) << c.number;
    EXPECT_EQ(kit::writtenDecimal(d, true), c.scientific) << c.number;
  }
  // Str writes through it.
  EXPECT_EQ(kit::Str(-0.0123), "-0.0123");
  EXPECT_EQ(kit::Str(1.5e20), "1.5e+20");
}

// ---------------------------------------------------------------- number texts

TEST(NumberTexts, RoundToSignificantDigitsKeepingSignAndExponent) {
  struct Case {
    const char* text;
    int digits;
    bool scientific;
    const char* rounded;
  } cases[] = {
      {"7.000000000000001e-9", 15, true, "7e-9"},
      {"-2.6119421607356155e+15", 3, true, "-2.61e+15"},
      {"-2.6119421607356155e+15", 8, true, "-2.6119422e+15"},
      {"8.5055499999999", 6, false, "8.50555"},
      {"4.201562", 4, false, "4.202"},
      {"-2.201562", 3, false, "-2.2"},
      {"1.4142135623730951", 5, false, "1.4142"},
      {"9.9999", 3, false, "10"},
      {"9.9999e-5", 3, true, "1e-4"},
      {"0.000012345678", 3, false, "0.0000123"},
      {"0.000012345678", 3, true, "1.23e-5"},
      {"123456789012", 3, true, "1.23e+11"},
      {"123456789012", 3, false, ""},  // no zeros in place of digits
      {"1000000", 3, false, "1000000"},  // nothing rounded away
      {"10009370.00", 4, false, ""},
      {"-0.030000005", 3, false, "-0.03"},
      {"+5.55", 2, false, "+5.6"},
      {"not a number", 3, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numbertexts::roundedNumber(c.text, c.digits, c.scientific), c.rounded);
  }
}

TEST(NumberTexts, WhatCountsAsANumber) {
  for (const char* yes : {"0", "-1", "+2", "3.25", "-.5", "1e9", "7.000000000000001e-9", "1E+300"})
    EXPECT_TRUE(numbertexts::isNumberText(yes)) << yes;
  for (const char* no : {"", "-", ".", "e5", "1e", "1,5", "INF", "NAN", "1 2", " 1", "x1", "1e+", "--1"})
    EXPECT_FALSE(numbertexts::isNumberText(no)) << no;
  EXPECT_EQ(numbertexts::significantDigits("-0.00123"), 3);
  EXPECT_EQ(numbertexts::significantDigits("7.000000000000001e-9"), 16);
}

TEST(NumberTexts, NumbersInsideATextAreRoundedInTheirOwnForm) {
  EXPECT_EQ(kit::roundNumbersIn("0.1 + 0.30000000000000004 =", 3), "0.1 + 0.3 =");
  EXPECT_EQ(kit::roundNumbersIn("V = (345.67)(123.45)(234.56) = 10009370.00", 4),
            "V = (345.7)(123.5)(234.6) = 1.001e+7");
  EXPECT_EQ(kit::roundNumbersIn("x2 + 1.23456e-7y", 3), "x2 + 1.23e-7y");  // a name's digits stay
  EXPECT_EQ(kit::roundNumbersIn("no numbers", 3), "no numbers");
  // A number whose power of ten is beyond the bound is left as written.
  EXPECT_EQ(kit::roundNumbersIn("x = 12345678901e999999999 + 1.23456", 3), "x = 12345678901e999999999 + 1.23");
}

// A number that ends a sentence keeps the sentence's full stop.
TEST(NumberTexts, AFullStopAfterANumberStaysAFullStop) {
  EXPECT_EQ(kit::roundNumbersIn("The count is 123456789. Next", 3), "The count is 1.23e+8. Next");
  EXPECT_EQ(kit::roundNumbersIn("x = 5.e3 + 1.23456", 3), "x = 5.e3 + 1.23");
}

// A rounding never reads on into the characters after its number (a point
// and a digit or an exponent): the number keeps the fewest more digits that
// keep it apart, else it stays as written. Rounded alike, to measure a
// count of digits, every number is rounded whatever follows it.
TEST(NumberTexts, ARoundingNeverReadsOnIntoWhatFollows) {
  const struct {
    const char* text;
    const char* drawn;     // nullptr: the text itself
    const char* measured;  // rounded alike; nullptr: as drawn
  } cases[] = {
      {"2.000000000000001.e3", nullptr, "2.e3"},
      {"-7.0000000000000001.5", nullptr, "-7.5"},
      {"9.99999999.5", nullptr, "10.5"},
      {"369.000000000000006119474586.e3", "369.00000000000001.e3", "369.e3"},
      {"2.00010000001.5", "2.0001.5", "2.5"},
      {"x = 2.00010000001.e-2 + 1.23456", "x = 2.0001.e-2 + 1.23", "x = 2.e-2 + 1.23"},
      // Kept apart by the rounding itself: a point of its own, an exponent.
      {"x = 1.23456789.5", "x = 1.23.5", nullptr},
      {"123456.7.5", "1.23e+5.5", nullptr},
      {"5.0000001e-3.5", "5e-3.5", nullptr},
      // Or by what follows: a point not before a digit or a whole exponent.
      {"1.000000001 cm", "1 cm", nullptr},
      {"1.000000001.x", "1.x", nullptr},
      {"1.000000001..5", "1..5", nullptr},
      {"1.000000001.e", "1.e", nullptr},
      {"(1.000000001.)", "(1.)", nullptr},
      // Digits after a number's second point start no number of their own;
      // after a sign they do.
      {"1.2.345678901234", nullptr, nullptr},
      {"1-2.3456789", "1-2.35", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string drawn = c.drawn ? c.drawn : c.text;
    EXPECT_EQ(kit::roundNumbersIn(c.text, 3), drawn);
    EXPECT_EQ(kit::roundNumbersIn(c.text, 3, false), c.measured ? c.measured : drawn);
  }
}

}  // namespace
