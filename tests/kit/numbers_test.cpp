/*
 * Tests the kit's conversions between numbers and text. Val reads the longest leading decimal
 * number, and ValWritten additionally reads back Str's INF, -INF and NAN spellings. single rounds
 * a double to float, toInt32 truncates, Str writes the shortest text that reads back to the same
 * value, and Format applies a digit pattern. The last test switches the C locale to a
 * decimal-comma one and expects every conversion to stay unchanged. It sets the locale back to "C"
 * at the end, so later tests in the process see the default locale.
 */
#include "kit/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Expected values can be infinities because EXPECT_EQ compares them exactly, and infinities
// compare equal to themselves.
constexpr double kInf = std::numeric_limits<double>::infinity();

// One input text and the exact double that Val must return for it.
struct ValCase {
  const char* text;
  double expected;
};

// Val accepts leading blanks, an optional sign, and digits with an optional point. An exponent
// counts only when digits follow it, so "1.5e-x" keeps 1.5. A text with no leading digit gives 0,
// including "INF" and "- 5". "0x1A" stops after the "0". "1e-400" underflows to 0.
TEST(Val, ReadsTheLongestDecimalPrefix) {
  const ValCase cases[] = {
      {"", 0},
      {"abc", 0},
      {"  12", 12},
      {"\t7", 7},
      {"12abc", 12},
      {"-3.5", -3.5},
      {"+2", 2},
      {".5", 0.5},
      {"5.", 5},
      {"6.67e-11", 6.67e-11},
      {"3e8", 3e8},
      {"2E3", 2000},
      {"1e", 1},
      {"1e+", 1},
      {"1.5e-x", 1.5},
      {"1,5", 1},
      {"INF", 0},
      {"NAN", 0},
      {"inf", 0},
      {"0x1A", 0},
      {"- 5", 0},
      {"-", 0},
      {".", 0},
      {"e5", 0},
      {"007", 7},
      {"1e-400", 0},
      {"0e99999", 0},
  };
  // The quoted text names the failing case, so even the empty input shows up as "".
  for (const auto& c : cases) EXPECT_EQ(kit::Val(c.text), c.expected) << '"' << c.text << '"';
}

// Out-of-range magnitudes give a signed infinity. A zero mantissa gives zero even with a huge
// exponent, where multiplying zero by an overflowed power of ten would give NaN.
TEST(Val, TooLargeIsInfinityNeverNotANumber) {
  EXPECT_EQ(kit::Val("1e400"), kInf);
  EXPECT_EQ(kit::Val("-1e400"), -kInf);
  EXPECT_EQ(kit::Val("1e99999999999999999999"), kInf);
  // Four hundred nines overflow without any exponent at all.
  EXPECT_EQ(kit::Val(std::string(400, '9')), kInf);
  // A small mantissa with a large negative exponent underflows to zero rather than to NaN.
  EXPECT_EQ(kit::Val("0.000000000000000000000000000001e-400"), 0.0);
  EXPECT_FALSE(std::isnan(kit::Val("-0e999999")));
}

// Only the exact spellings that Str writes for non-finite values get special treatment.
TEST(ValWritten, ReadsBackWhatStrWrites) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(kit::ValWritten("INF"), inf);
  EXPECT_EQ(kit::ValWritten("-INF"), -inf);
  EXPECT_TRUE(std::isnan(kit::ValWritten("NAN")));
  // single(-1e39) overflows to float -infinity, Str writes "-INF", and ValWritten widens it back
  // to double -infinity.
  EXPECT_EQ(kit::ValWritten(kit::Str(kit::single(-1e39))), -inf);
  EXPECT_TRUE(std::isnan(kit::ValWritten(kit::Str(std::numeric_limits<float>::quiet_NaN()))));
  // Only Str's own texts: anything else reads as Val reads it.
  const char* others[] = {"inf", " INF", "INF ", "+INF", "-NAN", "nan", "INFINITY", "", "2.5", "1e999"};
  for (const char* t : others) {
    const double v = kit::ValWritten(t);
    EXPECT_TRUE(v == kit::Val(t)) << t;
  }
}

// single uses round-to-nearest, gives infinity past the float range, and underflows tiny values to
// zero.
TEST(Single, RoundsToNearestAndOverflowsToInfinity) {
  EXPECT_EQ(kit::single(3.3), 3.3f);
  EXPECT_EQ(kit::single(1e39), std::numeric_limits<float>::infinity());
  EXPECT_EQ(kit::single(-1e39), -std::numeric_limits<float>::infinity());
  // Above the largest single but below the rounding midpoint: the largest.
  EXPECT_EQ(kit::single(0x1.fffffefp+127), std::numeric_limits<float>::max());
  // This value lies at or past the rounding midpoint, so it rounds up to infinity.
  EXPECT_EQ(kit::single(0x1.ffffffp+127), std::numeric_limits<float>::infinity());
  // 1e-50 is below even the smallest float subnormal, so it becomes 0.
  EXPECT_EQ(kit::single(1e-50), 0.0f);
  EXPECT_TRUE(std::isnan(kit::single(std::nan(""))));
}

// toInt32 truncates toward zero. Out-of-range values and NaN both give INT32_MIN instead of
// undefined behaviour.
TEST(ToInt32, TruncatesAndNeverOverflows) {
  EXPECT_EQ(kit::toInt32(3.9), 3);
  EXPECT_EQ(kit::toInt32(-3.9), -3);
  EXPECT_EQ(kit::toInt32(2147483647.0), 2147483647);
  EXPECT_EQ(kit::toInt32(3e9), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(kit::toInt32(std::nan("")), std::numeric_limits<std::int32_t>::min());
}

struct StrCase {
  double value;
  const char* expected;
};

// Str uses fixed notation for decimal exponents from -5 to 14 and scientific notation otherwise.
// The exponent carries an explicit sign and no padding, so 1e-5 gives "0.00001" while 1e-6 gives
// "1e-6", and 1e15 gives "1e+15". Negative zero writes "0".
TEST(Str, DoubleShortestRoundTrip) {
  const StrCase cases[] = {
      {std::asin(0.5) * 180.0 / 3.141592653589793, "30.000000000000004"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3.0, "0.3333333333333333"},
      {12, "12"},
      {-5, "-5"},
      {100, "100"},
      {0.5, "0.5"},
      {-0.0, "0"},
      {0, "0"},
      {1e-5, "0.00001"},
      {1e-6, "1e-6"},
      {2.5497e-11, "2.5497e-11"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1e+15"},
      {1.5e20, "1.5e+20"},
      {-1.5e20, "-1.5e+20"},
      {6.67e-11, "6.67e-11"},
      {kInf, "INF"},
      {-kInf, "-INF"},
      {std::nan(""), "NAN"},
  };
  for (const auto& c : cases) EXPECT_EQ(kit::Str(c.value), c.expected) << c.value;
}

// The float overload writes the shortest text for the float itself. 123456789.0f is stored as
// 123456792, and "123456790" is the shortest text that reads back to it.
TEST(Str, SingleShortestRoundTrip) {
  const float f = 3.3f * 3.3f;
  EXPECT_EQ(kit::Str(f), "10.889999");
  EXPECT_EQ(kit::Str(0.1f), "0.1");
  EXPECT_EQ(kit::Str(12.0f), "12");
  EXPECT_EQ(kit::Str(-5.0f), "-5");
  EXPECT_EQ(kit::Str(123456789.0f), "123456790");
  EXPECT_EQ(kit::Str(1e20f), "1e+20");
  EXPECT_EQ(kit::Str(3.1415927f), "3.1415927");
  EXPECT_EQ(kit::Str(-0.0f), "0");
  EXPECT_EQ(kit::Str(std::numeric_limits<float>::infinity()), "INF");
  EXPECT_EQ(kit::Str(std::numeric_limits<float>::quiet_NaN()), "NAN");
}

// INT32_MIN prints fully, with no overflow from negating it.
TEST(Str, Integer) {
  EXPECT_EQ(kit::Str(std::int32_t{-5}), "-5");
  EXPECT_EQ(kit::Str(std::int32_t{0}), "0");
  EXPECT_EQ(kit::Str(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

struct FormatCase {
  double value;
  const char* pattern;
  const char* expected;
};

// A '#' before the point drops a lone zero (0.5 gives ".50"), a '0' forces the digit, and a '#'
// after the point is an optional trailing digit. Rounding works on the exact binary value, half
// away from zero: 6.25 gives 6.3, while 6.35 and 2.675 sit just below their halves. A negative
// value that rounds to zero loses its sign. A leading '-' adds nothing to positive values. In "e+"
// patterns, 9.9996 rounds up to 10 and renormalises to "1e+1".
TEST(Format, Patterns) {
  const FormatCase cases[] = {
      {0.5, "#.00", ".50"},
      {36.86989764584402, "#.00", "36.87"},
      {90, "#.00", "90.00"},
      {0, "#.00", ".00"},
      {-3, "#.00", "-3.00"},
      {-0.001, "#.00", ".00"},
      {6.25, "0.0", "6.3"},
      {-6.25, "0.0", "-6.3"},
      {6.35, "0.0", "6.3"},  // 6.35 is 6.3499999... in binary
      {2.675, "0.00", "2.67"},
      {0.125, "0.00", "0.13"},
      {12, "0.0###", "12.0"},
      {3.14159265, "0.0###", "3.1416"},
      {0.00004, "0.0###", "0.0"},
      {-0.00004, "0.0###", "0.0"},
      {6.25, "0.0###", "6.25"},
      {9.99996, "0.0###", "10.0"},
      {1.5, "0.0#", "1.5"},
      {2, "0.0#", "2.0"},
      {1.555, "0.0#", "1.55"},
      {-1.5, "-0.0#", "-1.5"},
      {0.25, "-#.#0", ".25"},
      {3, "-#.#0", "3.00"},
      {-2.5, "-#.0#", "-2.5"},
      {0, "-#.0#", ".0"},
      {2.0005, "-0.0##", "2.001"},
      {-0.1, "-0.0##", "-0.1"},
      {2.5, "--0.0#", "2.5"},
      {-2.5, "--0.0#", "-2.5"},
      {12345, "-#.###e+", "1.235e+4"},
      {-12345, "-#.###e+", "-1.235e+4"},
      {1000, "-#.###e+", "1e+3"},
      {0.5, "-#.###e+", "5e-1"},
      {9.9996, "-#.###e+", "1e+1"},
      {0, "-#.###e+", "0e+0"},
      {6.02e23, "-#.###e+", "6.02e+23"},
      {kInf, "0.0", "INF"},
      {-kInf, "#.00", "-INF"},
      {std::nan(""), "-#.###e+", "NAN"},
      {-0.0, "0.0", "0.0"},
      {5e-324, "#.00", ".00"},
      {1e21, "0.0", "1000000000000000000000.0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(kit::Format(c.value, c.pattern), c.expected) << c.value << " under " << c.pattern;
}

TEST(Format, NeverFailsOnExtremeValues) {
  // DBL_MAX has 309 integer digits, and adding ".0" makes 311 characters.
  EXPECT_EQ(kit::Format(std::numeric_limits<double>::max(), "0.0").size(), 311u);
  EXPECT_EQ(kit::Format(std::numeric_limits<double>::denorm_min(), "-#.###e+"), "4.941e-324");
  EXPECT_EQ(kit::Format(std::numeric_limits<double>::max(), "-#.###e+"), "1.798e+308");
}

// Code points below 0x80 take one UTF-8 byte, 0xBA takes two, and 0x221A takes three.
TEST(Chr, EncodesAsUtf8) {
  EXPECT_EQ(kit::Chr(13), "\r");
  EXPECT_EQ(kit::Chr(0x221A), "\xE2\x88\x9A");
  EXPECT_EQ(kit::Chr(0xBA), "\xC2\xBA");
}

// Qt sets the C library's locale from the environment; a decimal-comma
// locale must change no conversion.
TEST(Numbers, DecimalCommaLocaleChangesNothing) {
  // Several names are tried because locale naming differs between systems. setlocale returns null
  // when a locale is not installed.
  const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"};
  const char* set = nullptr;
  for (const char* n : names)
    if ((set = std::setlocale(LC_ALL, n))) break;
  if (!set) GTEST_SKIP() << "no decimal-comma locale installed";
  // Without a comma decimal point the test would prove nothing, so the test stops if the locale
  // does not really use one.
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  EXPECT_EQ(kit::Val("1.5"), 1.5);
  // Even where the locale uses a comma, Val still stops at the comma, so "1,5" reads as 1.
  EXPECT_EQ(kit::Val("1,5"), 1.0);
  EXPECT_EQ(kit::Str(1.5), "1.5");
  EXPECT_EQ(kit::Str(2.5f), "2.5");
  EXPECT_EQ(kit::Format(1.5, "0.00"), "1.50");
  EXPECT_EQ(kit::Format(12345, "-#.###e+"), "1.235e+4");
  // Restores the "C" locale for the tests that run after this one.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
