// The "Zeroes" tab's rules on their own: one division pass and the eight,
// the skip count, the insertion of coefficients, the arrows' step and the
// found-zero list's counter.
#include "tabs/zeros/zerosrules.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using zeros::Row;

// A middle row written as its seven cells, columns 2 to 8.
Row middleRow(const std::array<std::string, 7>& cells) {
  Row r;
  for (int k = 0; k < 7; ++k) r[k + 1] = cells[k];
  return r;
}

TEST(ZerosCandidate, QuotientInDoubleNarrowedOnce) {
  EXPECT_EQ(zeros::candidate(1, 3), 0.33333334f);
  EXPECT_EQ(zeros::candidate(-1, 2), -0.5f);
  EXPECT_EQ(zeros::candidate(2, 0), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(zeros::candidate(0, 0)));
  // Beyond the single range the quotient is infinite.
  EXPECT_EQ(zeros::candidate(1e300, 1), std::numeric_limits<float>::infinity());
}

TEST(ZerosDivision, OnePassUsesTheMiddleRowItFound) {
  const Row top{"1", "2", "3", "4", "5", "6", "7", "8"};
  // A pass adds the middle texts it found, not the products it writes.
  const zeros::Division first = zeros::divisionPass(top, middleRow({"10", "", "x", "", "", "", ""}), 2.0f);
  const Row middle{"", "2", "24", "6", "8", "10", "12", "14"};
  const Row bottom{"1", "12", "3", "4", "5", "6", "7", "8"};
  EXPECT_EQ(first.middle, middle);
  EXPECT_EQ(first.bottom, bottom);
}

TEST(ZerosDivision, EightPassesSettleWhateverTheMiddleRowHeld) {
  const Row top{"1", "2", "3", "4", "5", "6", "7", "8"};
  const Row middle{"", "2", "8", "22", "52", "114", "240", "494"};
  const Row bottom{"1", "4", "11", "26", "57", "120", "247", "502"};
  const Row before[] = {Row{}, middleRow({"abc", "-", "1e999", "INF", "NAN", "-INF", "7"}),
                        middleRow({"INF", "INF", "INF", "INF", "INF", "INF", "INF"})};
  for (const Row& m : before) {
    const zeros::Division d = zeros::divide(top, m, 2.0f);
    EXPECT_EQ(d.middle, middle) << m[1];
    EXPECT_EQ(d.bottom, bottom) << m[1];
  }
  // Seven passes would still leave the remainder wrong.
  zeros::Division seven{Row{}, {}};
  for (int pass = 0; pass < 7; ++pass) seven = zeros::divisionPass(top, seven.middle, 2.0f);
  EXPECT_EQ(seven.middle, middle);
  EXPECT_NE(seven.bottom[7], "502");
}

TEST(ZerosDivision, Table) {
  struct Case {
    Row top;
    double c, d;
    Row middle, bottom;
  };
  const Case cases[] = {
      // The text of the first top cell goes down unchanged; it counts as its value.
      {{"2.50", "", "", "", "", "", "", ""}, 2, 1,
       {"", "5", "10", "20", "40", "80", "160", "320"},
       {"2.50", "5", "10", "20", "40", "80", "160", "320"}},
      // Each middle value enters its sum as the text it shows.
      {{"1", "1", "1", "1", "1", "1", "1", "1"}, 1, 3,
       {"", "0.33333334", "0.44444448", "0.4814815", "0.4938272", "0.49794242", "0.49931416", "0.49977142"},
       {"1", "1.3333334", "1.4444444", "1.4814816", "1.4938272", "1.4979424", "1.4993142", "1.4997714"}},
      // A product beyond the single range is infinite and stays so.
      {{"3e38", "", "", "", "", "", "", ""}, 4, 1,
       {"", "INF", "INF", "INF", "INF", "INF", "INF", "INF"},
       {"3e38", "INF", "INF", "INF", "INF", "INF", "INF", "INF"}},
      // d = 0: the candidate is infinite; the remainder never reads 0.
      {{"1", "-5", "6", "0", "", "", "", ""}, 1, 0,
       {"", "INF", "INF", "INF", "INF", "INF", "INF", "INF"},
       {"1", "INF", "INF", "INF", "INF", "INF", "INF", "INF"}},
      {{"1", "-5", "6", "0", "", "", "", ""}, -1, 0,
       {"", "-INF", "INF", "-INF", "INF", "-INF", "INF", "-INF"},
       {"1", "-INF", "INF", "-INF", "INF", "-INF", "INF", "-INF"}},
      // 0/0 is not a number throughout.
      {{"1", "2", "", "", "", "", "", ""}, 0, 0,
       {"", "NAN", "NAN", "NAN", "NAN", "NAN", "NAN", "NAN"},
       {"1", "NAN", "NAN", "NAN", "NAN", "NAN", "NAN", "NAN"}},
      // Text that is no number reads as 0; "INF" in the top row too.
      {{"abc", "INF", "3", "", "", "", "", ""}, 1, 1,
       {"", "0", "0", "3", "3", "3", "3", "3"},
       {"abc", "0", "3", "3", "3", "3", "3", "3"}},
  };
  for (const Case& t : cases) {
    const zeros::Division d = zeros::divide(t.top, Row{}, zeros::candidate(t.c, t.d));
    EXPECT_EQ(d.middle, t.middle) << t.top[0] << " by " << t.c << "/" << t.d;
    EXPECT_EQ(d.bottom, t.bottom) << t.top[0] << " by " << t.c << "/" << t.d;
  }
}

TEST(ZerosSkipCount, CountsLeadingZeroTextsAmongTheFirstSix) {
  struct Case {
    Row entries;
    int expected;
  };
  const Case cases[] = {
      {{"", "", "", "", "", "", "", ""}, 0},
      {{"1", "0", "0", "0", "0", "0", "0", "0"}, 0},
      {{"0", "2", "0", "0", "0", "0", "0", "0"}, 1},
      {{"0", "0", "3", "", "", "", "", ""}, 2},
      {{"0", "0", "0", "1", "", "", "", ""}, 3},
      {{"0", "0", "0", "0", "1", "-6", "11", "-6"}, 4},
      {{"0", "0", "0", "0", "0", "x", "", ""}, 5},
      {{"0", "0", "0", "0", "0", "0", "5", "1"}, 6},
      {{"0", "0", "0", "0", "0", "0", "0", "0"}, 6},
      {{"0", "", "0", "0", "0", "0", "0", "0"}, 1},
      // Only the one-character text "0" counts.
      {{"0.0", "0", "0", "0", "0", "0", "0", "0"}, 0},
      {{" 0", "0", "0", "0", "0", "0", "0", "0"}, 0},
      {{"0 ", "0", "0", "0", "0", "0", "0", "0"}, 0},
      {{"00", "0", "0", "0", "0", "0", "0", "0"}, 0},
      {{"-0", "0", "0", "0", "0", "0", "0", "0"}, 0},
      {{"0", "0", "+0", "0", "0", "0", "0", "0"}, 2},
  };
  for (const Case& t : cases) EXPECT_EQ(zeros::skipCount(t.entries), t.expected) << "[" << t.entries[0] << "]";
}

TEST(ZerosInsert, DropsTheCountedZerosAndMovesTheRestLeft) {
  struct Case {
    Row entries, top;
  };
  const Case cases[] = {
      {{"", "", "", "", "", "", "", ""}, {"", "", "", "", "", "", "", ""}},
      {{"1", "0", "2", "0", "3", "0", "4", "0"}, {"1", "0", "2", "0", "3", "0", "4", "0"}},
      {{"0", "7", "0", "1", "2", "3", "4", "5"}, {"7", "0", "1", "2", "3", "4", "5", ""}},
      {{"0", "0", "0", "0", "1", "-6", "11", "-6"}, {"1", "-6", "11", "-6", "", "", "", ""}},
      {{"0", "0", "0", "0", "0", "0", "0", "9"}, {"0", "9", "", "", "", "", "", ""}},
      {{"0", "0", "0", "0", "0", "0", "0", "0"}, {"0", "0", "", "", "", "", "", ""}},
      {{"0", "", "1", "", "", "", "", ""}, {"", "1", "", "", "", "", "", ""}},
      // Texts move unchanged.
      {{"0.0", " 2", "x", "1e3", "", "", "", "-0"}, {"0.0", " 2", "x", "1e3", "", "", "", "-0"}},
  };
  for (const Case& t : cases) EXPECT_EQ(zeros::insertCoefficients(t.entries), t.top) << "[" << t.entries[0] << "]";
}

TEST(ZerosStep, WholeNumbersClampedAndSaturated) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    std::int32_t up, down;
  };
  const Case cases[] = {
      {2, 3, 1},
      {0, 1, -1},
      {2.7, 3, 1},
      {-2.7, -1, -3},
      {0.5, 1, -1},
      {-0.5, 1, -1},
      {kMax, kMax, kMax - 1},
      {kMin, kMin + 1, kMin},
      {5e9, kMax, kMax - 1},
      {-5e9, kMin + 1, kMin},
      {inf, kMax, kMax - 1},
      {-inf, kMin + 1, kMin},
      {std::numeric_limits<double>::quiet_NaN(), 1, -1},
  };
  for (const Case& t : cases) {
    EXPECT_EQ(zeros::step(t.value, true), t.up) << t.value;
    EXPECT_EQ(zeros::step(t.value, false), t.down) << t.value;
  }
}

TEST(ZerosSlots, OneToEightThenRoundAgain) {
  EXPECT_EQ(zeros::nextSlot(0), 1);
  EXPECT_EQ(zeros::nextSlot(1), 2);
  EXPECT_EQ(zeros::nextSlot(7), 8);
  EXPECT_EQ(zeros::nextSlot(8), 1);
}

}  // namespace
