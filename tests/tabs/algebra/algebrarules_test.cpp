// The computations of the "Logs / Exp.", "Seq." and "Other" tabs, with the
// texts their results give, so that each rounding point shows.
#include "tabs/algebra/algebrarules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "kit/numbers.h"
#include "tabs/algebra/polarcases.h"
#include "tabs/algebra/typednumbers.h"

namespace {

using algebra::Sequence;
using algebratest::Decimal;
using algebratest::text;
using algebratest::typed;
using kit::Str;

constexpr float kInf = std::numeric_limits<float>::infinity();

// The single a field's text reads as.
float in(const char* text) { return kit::single(kit::Val(text)); }

algebra::Entry entry(const std::string& text) { return algebra::entry(text); }

// ---------------------------------------------------------------- logarithms

TEST(AlgebraRules, SolveExponent) {
  struct Case {
    const char* base;
    const char* answer;
    const char* exponent;
  };
  const Case cases[] = {
      {"2", "8", "3"},     {"10", "1000", "3"}, {"2", "0.5", "-1"}, {"2", "10", "3.321928"},
      {"1", "5", "INF"},   {"1", "0.5", "-INF"}, {"", "", "NAN"},   {"-2", "4", "NAN"},
      {"0.5", "8", "-3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Str(algebra::solveExponent(in(c.base), in(c.answer))), c.exponent) << c.base << " " << c.answer;
}

TEST(AlgebraRules, PowerMatchesAnswerAsFarAsTheRoundedEntriesExplain) {
  struct Case {
    const char* base;
    const char* exponent;
    const char* answer;
    bool matches;
  };
  const Case cases[] = {
      {"2", "3", "8", true},
      {"2", "3", "9", false},
      {"10", "0.3", "2", false},            // 1.9952624
      {"2", "0.5", "1.41421356", true},     // the same single
      {"10", "-2", "0.01", true},
      {"2", "3.321928", "10", true},        // 9.99999951 in double: the exponent's rounding explains it
      {"0.2", "2", "0.04", true},
      {"0.1", "-3", "1000", true},
      {"2", "20", "1048576", true},
      // Entries that are exactly their singles leave no room at all.
      {"2", "20", "1048577", false},
      {"10", "6", "1000001", false},
      {"2", "3.3219", "10", false},         // near misses stay wrong
      {"3", "4", "81.001", false},
      {"", "", "", false},                  // 0^0 is 1
      {"", "0.5", "1e-45", false},          // 0 to a rounded exponent is exactly 0
      {"2", "3", "1e39", false},            // the answer beyond the single range
      {"1e20", "2", "1e39", true},          // both infinite
      {"1e39", "-1", "0", true},            // 0 as singles
      {"1e39", "-1", "1e-45", false},       // an infinite base compares only exactly
      {"-8", "0.3333333", "-2", false},     // not a number
      {"-0.2", "3", "-0.008", true},
      // Exponents "Solve for Exponent" writes: "1.5" states its single
      // exactly, yet it is the solver's answer for the base and answer.
      {"10", "1.5", "31.622777", true},
      {"2.5", "10", "9536.74", true},
      {"3", "-2", "0.1111111", true},
      {"2", "20.000002", "1048577", true},  // the solver's exponent for 1048577
      {"1", "1e39", "5", false},            // never an infinite exponent
      // Where nothing solves the equation the solver still gives a number
      // (0 for a base of 0 or beyond the range): it answers nothing.
      {"", "", "52", false},                // 0^0 is 1
      {"0", "0", "52", false},
      {"0", "", "0.5", false},
      {"1e39", "0", "52", false},
      {"1", "0", "52", false},
      {"-2", "", "4", false},
      {"2", "", "-4", false},
      {"1", "7", "1", true},                // 1 to any power
      {"0", "3", "0", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(algebra::matchesAnswer(entry(c.base), entry(c.exponent), entry(c.answer)), c.matches)
        << c.base << "^" << c.exponent << " = " << c.answer;
  EXPECT_EQ(Str(algebra::power(10, 0.3f)), "1.9952624");
  EXPECT_EQ(Str(algebra::power(2, 3.321928f)), "9.999999");
}

TEST(AlgebraRules, AnExponentJustSolvedMatches) {
  const char* pairs[][2] = {{"2", "10"},  {"3", "7"},      {"10", "2"},   {"1.5", "100"}, {"0.5", "3"},
                            {"7", "1e-5"}, {"1.01", "1e30"}, {"0.3", "0.7"}, {"25", "5"},    {"1e-20", "1e30"}};
  for (const auto& [base, answer] : pairs) {
    const std::string exponent = Str(algebra::solveExponent(in(base), in(answer)));
    EXPECT_TRUE(algebra::matchesAnswer(entry(base), entry(exponent), entry(answer)))
        << base << "^" << exponent << " = " << answer;
  }
}

// Solve for Exponent, then Convert with the exponent as written: never the
// warning, over bases and answers as students type them.
TEST(AlgebraRules, ConvertAcceptsEverySolvedExponent) {
  std::mt19937 random(20261214);
  for (int i = 0; i < 4000; ++i) {
    const std::string base = text(typed(random, 3, 2, false));
    const std::string answer = text(typed(random, 7, 4, false));
    const float solved = algebra::solveExponent(in(base.c_str()), in(answer.c_str()));
    if (!std::isfinite(solved)) continue;  // base 1: "INF" reads back as 0
    const std::string exponent = Str(solved);
    EXPECT_TRUE(algebra::matchesAnswer(entry(base), entry(exponent), entry(answer)))
        << base << "^" << exponent << " = " << answer;
  }
}

// An equation exact on paper, its answer typed in full: it passes.
TEST(AlgebraRules, ConvertAcceptsExactPowers) {
  std::mt19937 random(7);
  for (int i = 0; i < 3000; ++i) {
    const Decimal base = typed(random, 2, 1, true);
    const int exponent = std::uniform_int_distribution<int>(0, 8)(random);
    Decimal answer{1, 0};
    for (int k = 0; k < exponent; ++k) answer = answer * base;
    EXPECT_TRUE(algebra::matchesAnswer(entry(text(base)), entry(std::to_string(exponent)), entry(text(answer))))
        << text(base) << "^" << exponent << " = " << text(answer);
  }
}

TEST(AlgebraRules, AnEntryIsExactWhenItsTextStatesItsSingle) {
  struct Case {
    const char* text;
    float value;
    double spread;
  };
  const Case cases[] = {
      {"2", 2, 0},
      {"0.5", 0.5f, 0},
      {"2000001", 2000001, 0},
      {"16777216", 16777216, 0},
      {"16777217", 16777216, 1},       // read as 16777216: half of the spacing 2 above it
      {"0.1", 0.1f, 0x1p-28},          // half a unit in the last place of 0.1f
      {"1.5000000", 1.5f, 0},
      {"7.2000003", 7.2000003f, 0x1p-22},
      {"1e-50", 0, 0x1p-150},          // below the smallest single
      {"1e39", kInf, 0},               // beyond the range: compared only exactly
      {"abc", 0, 0},                   // reads as 0
  };
  for (const Case& c : cases) {
    const algebra::Entry e = entry(c.text);
    EXPECT_EQ(e.value, c.value) << c.text;
    EXPECT_EQ(e.spread, c.spread) << c.text;
  }
}

TEST(AlgebraRules, ChangeOfBase) {
  EXPECT_EQ(Str(algebra::changeOfBase(8, 2)), "3");
  EXPECT_EQ(Str(algebra::changeOfBase(0.5f, 2)), "-1");
  EXPECT_EQ(Str(algebra::changeOfBase(10, 2)), "3.321928");
  EXPECT_EQ(Str(algebra::changeOfBase(8, 1)), "INF");
  EXPECT_EQ(Str(algebra::changeOfBase(0, 0)), "NAN");
  EXPECT_EQ(kit::Format(algebra::changeOfBase(10, 2), "0.0#"), "3.32");
}

TEST(AlgebraRules, StandardEquationJoinsTheTextsAsTyped) {
  EXPECT_EQ(algebra::standardEquation("2", "3", "8"), "2^(3) =8");
  EXPECT_EQ(algebra::standardEquation("", "", ""), "^() =");
  EXPECT_EQ(algebra::standardEquation("e", "x+1", "y"), "e^(x+1) =y");
  EXPECT_EQ(algebra::standardEquation(" 10", "2 ", "100"), " 10^(2 ) =100");
}

// ---------------------------------------------------------------- exponential growth

TEST(AlgebraRules, GrowthInDoubleWithTheTypedE) {
  EXPECT_EQ(Str(algebra::growthFinal(100, 5, 10)), "164.87212705609156");
  EXPECT_EQ(Str(algebra::growthFinal(1, 100, 100)), "2.688117096420998e+43");
  EXPECT_EQ(Str(algebra::growthInitial(200, 5, 10)), "121.30613195276938");
  EXPECT_EQ(Str(algebra::growthRate(100, 200, 10)), "6.931471805599452");
  EXPECT_EQ(Str(algebra::growthPeriod(100, 200, 5)), "13.862943611198904");
  // Back from the solved period: the typed e and the exact logarithm differ.
  EXPECT_EQ(Str(algebra::growthFinal(100, 5, kit::Val("13.862943611198904"))), "199.99999997658918");
  // Decay.
  EXPECT_EQ(Str(algebra::growthFinal(100, -5, 10)), "60.65306597638469");
  EXPECT_EQ(Str(algebra::growthRate(100, 50, 10)), "-6.931471805599452");
  EXPECT_EQ(Str(algebra::growthPeriod(100, 50, -5)), "13.862943611198904");
  EXPECT_EQ(Str(algebra::growthPeriod(100, 100, 5)), "0");
  // Nothing is guarded.
  EXPECT_EQ(Str(algebra::growthInitial(0, 0, 0)), "0");
  EXPECT_EQ(Str(algebra::growthFinal(0, 0, 0)), "0");
  EXPECT_EQ(Str(algebra::growthRate(0, 0, 0)), "NAN");
  EXPECT_EQ(Str(algebra::growthPeriod(0, 0, 0)), "NAN");
  EXPECT_EQ(Str(algebra::growthRate(0, 5, 1)), "INF");
  EXPECT_EQ(Str(algebra::growthRate(5, 0, 1)), "-INF");
  EXPECT_EQ(Str(algebra::growthPeriod(5, -5, 1)), "NAN");
  EXPECT_EQ(Str(algebra::growthRate(5, 10, 0)), "INF");
  EXPECT_EQ(Str(algebra::growthPeriod(5, 5, 0)), "NAN");
}

// ---------------------------------------------------------------- sequences

TEST(AlgebraRules, ClassifyAcceptsOnlySequencesTheRowKeeps) {
  struct Case {
    const char* s1;
    const char* s2;
    const char* s3;
    Sequence kind;
  };
  const Case cases[] = {
      {"2", "5", "8", Sequence::Arithmetic},
      {"3", "6", "12", Sequence::Geometric},
      {"5", "5", "5", Sequence::Arithmetic},  // both; arithmetic comes first
      {"", "", "", Sequence::Arithmetic},
      {"0", "0", "0", Sequence::Arithmetic},
      {"5", "10", "20", Sequence::Geometric},
      // The third term narrows to exactly 3: the single differences agree.
      {"1", "2", "3.0000001", Sequence::Arithmetic},
      {"-3", "-1.6", "-0.2", Sequence::Arithmetic},
      // Decimal terms whose single differences or double quotients differ
      // in the last places.
      {"0.1", "0.2", "0.3", Sequence::Arithmetic},
      {"0.89", "2.89", "4.89", Sequence::Arithmetic},
      {"1.5", "1.7", "1.9", Sequence::Arithmetic},
      {"6.18", "6.38", "6.58", Sequence::Arithmetic},
      {"1", "1.1", "1.2", Sequence::Arithmetic},
      {"1", "1.1", "1.21", Sequence::Geometric},
      {"1000", "1000.1", "1000.2", Sequence::Arithmetic},  // filled with 0.099975586
      {"1", "-2", "4", Sequence::Geometric},
      {"1e30", "1e31", "1e32", Sequence::Geometric},
      {"600000.25", "660000.275", "726000.3025", Sequence::Geometric},
      // Large terms that are exactly their singles: only exact agreement.
      {"2000000", "2000001", "2000002", Sequence::Arithmetic},
      {"2000000", "2000001", "2000003", Sequence::Neither},
      {"1000000", "2000000", "4000002", Sequence::Neither},
      {"100000000", "100000008", "100000024", Sequence::Neither},  // steps of 8 and 16
      {"10000000", "10000003", "10000008", Sequence::Neither},
      {"1", "8388609", "16777216", Sequence::Neither},
      // Rounded terms a hundred times further apart than their rounding.
      {"100000", "100000.1", "100000.3", Sequence::Neither},
      // Near misses.
      {"1", "2", "3.0001", Sequence::Neither},
      {"1", "1.1", "1.2101", Sequence::Neither},
      {"0.1", "0.2", "0.3001", Sequence::Neither},
      // Terms that read as singles of a sequence, but not on paper, and
      // whose row would not move by the typed step.
      {"3", "3.0000001", "3.0000003", Sequence::Neither},
      {"33554432", "33554433", "33554437", Sequence::Neither},
      {"16777216", "16777216.5", "16777217.1", Sequence::Neither},
      // Sequences on paper whose step a single cannot hold: the row would
      // stand still, or move by another step.
      {"16777216", "16777217", "16777218", Sequence::Neither},
      {"20000000", "20000001", "20000002", Sequence::Neither},
      {"3", "3.0000001", "3.0000002", Sequence::Neither},
      {"368588.247", "368588.257", "368588.267", Sequence::Neither},
      {"1000000.1", "1000000.2", "1000000.3", Sequence::Neither},  // filled with 0.0625
      {"1000.10", "1000.101", "1000.102", Sequence::Neither},      // 3.8 % short, five spacings off
      {"8898448.97", "8898448.984", "8898448.998", Sequence::Neither},
      {"45965", "45964.9998", "45964.9996", Sequence::Neither},
      {"0", "1e-50", "2e-50", Sequence::Neither},     // a step that narrows to 0
      {"1e30", "1e-20", "1e-70", Sequence::Neither},  // a ratio that narrows to 0
      // Steps a few spacings of singles wide, filled a few hundredths off:
      // each term the row writes is its value on paper to within two
      // spacings, so the row keeps the sequence.
      {"9999", "9999.001", "9999.002", Sequence::Arithmetic},  // 0.0009765625: 2.3 % short
      {"2689.6", "2689.601", "2689.602", Sequence::Arithmetic},
      {"9076", "9075.998", "9075.996", Sequence::Arithmetic},
      {"-7.53", "-7.52999", "-7.52998", Sequence::Arithmetic},
      {"322.188", "322.18809", "322.18818", Sequence::Arithmetic},
      {"6708", "6708.0005", "6708.001", Sequence::Arithmetic},
      {"-9335.6", "-9335.597", "-9335.594", Sequence::Arithmetic},
      {"7999", "7998.9995", "7998.999", Sequence::Arithmetic},
      {"74.2", "74.1999", "74.1998", Sequence::Arithmetic},
      {"36.772", "36.772004", "36.772008", Sequence::Arithmetic},  // 4.6 % off
      {"719.1", "719.102", "719.104", Sequence::Arithmetic},
      {"4855", "4854.997", "4854.994", Sequence::Arithmetic},
      // Arithmetic as the texts say: never solved as geometric, whether the
      // row keeps the step (0.14 % off) or loses it (four spacings off by
      // the tenth term; its ratio would pass).
      {"-33400", "-33398.9", "-33397.8", Sequence::Arithmetic},
      {"-7316", "-7316.007", "-7316.014", Sequence::Neither},
      // Geometric on paper, but the singles cannot tell it from arithmetic
      // (ratio 1.0000001), and the arithmetic row is the paper's.
      {"10", "10.000001", "10.0000020000001", Sequence::Arithmetic},
      // Agreeing on paper only past a single's resolution: the singles
      // cannot tell it from a sequence, and the row keeps its ratio.
      {"641802.054", "705982.26", "776580.486", Sequence::Geometric},
      // A zero once the differences disagree: a quotient is infinite or undefined.
      {"5", "0", "0", Sequence::Neither},
      {"0", "3", "9", Sequence::Neither},
      {"1", "0", "1", Sequence::Neither},
      // A term beyond the single range.
      {"1", "2", "1e39", Sequence::Neither},
      {"1e39", "1e39", "1e39", Sequence::Neither},
      // Texts the tab writes are the tab's to recognise: on their own they
      // are no sequence on paper.
      {"5", "6", "7.2000003", Sequence::Neither},
      {"10", "9", "8.099999", Sequence::Neither},
      {"2.5", "3", "3.6000001", Sequence::Neither},
  };
  for (const Case& c : cases)
    EXPECT_EQ(algebra::classify(entry(c.s1), entry(c.s2), entry(c.s3)), c.kind) << c.s1 << ", " << c.s2 << ", " << c.s3;
}

std::array<std::string, 9> rowTexts(Sequence kind, float s1, float s2) {
  std::array<std::string, 9> out;
  const auto row = algebra::sequenceRow(kind, s1, s2);
  for (size_t i = 0; i < row.size(); ++i) out[i] = Str(row[i]);
  return out;
}

// What an accepted row must keep, judged from the typed texts alone. u is
// the rounding of one single operation; the fill makes a few at the row's
// magnitude (the larger of the terms for sums, each term for products).
struct RowCheck {
  static constexpr double u = 0x1p-24;
  static constexpr double kStepBound = 1e-2;  // the rule's bound on the step
  static constexpr double kRowSpacings = 2;   // and on the row, where the step is further off
  double x1, x2, x3;                          // the numbers the texts state

  explicit RowCheck(const algebratest::Terms& t) : x1(kit::Val(t.s1)), x2(kit::Val(t.s2)), x3(kit::Val(t.s3)) {}

  // Whether these terms are no sequence even allowing a few roundings of a
  // single: beyond that no rule may accept them. (Inside it a single cannot
  // tell them from a sequence, so a rule may go either way.)
  bool clearlyNoSequence() const {
    const double m = std::max({std::fabs(x1), std::fabs(x2), std::fabs(x3)});
    const bool arithmetic = std::fabs((x2 - x1) - (x3 - x2)) <= 16 * u * m;
    const double q1 = x2 / x1, q2 = x3 / x2;
    const bool geometric = std::isfinite(q1) && std::isfinite(q2) && std::fabs(q1 - q2) <= 16 * u * std::fabs(q1);
    return !arithmetic && !geometric;
  }

  // The row the rule fills (terms 2 to 10) beside the same terms on paper.
  struct Row {
    std::array<float, 9> written;
    std::array<double, 9> paper;
    double step = 0, stated = 0;  // the single step the fill uses, the step the texts state
    double spacing = 0;           // of singles at the row's largest magnitude
  };
  Row row(Sequence kind) const {
    const float f1 = kit::single(x1), f2 = kit::single(x2);
    Row r{algebra::sequenceRow(kind, f1, f2), {}};
    const bool sums = kind == Sequence::Arithmetic;
    r.stated = sums ? x2 - x1 : x2 / x1;
    r.step = kit::single(sums ? static_cast<double>(f2) - static_cast<double>(f1)
                              : static_cast<double>(f2) / static_cast<double>(f1));
    double largest = std::fabs(x1);
    for (size_t i = 0; i < r.paper.size(); ++i) {
      const double k = static_cast<double>(i + 1);
      r.paper[i] = sums ? x1 + k * r.stated : x1 * std::pow(r.stated, k);
      largest = std::max({largest, std::fabs(r.paper[i]), std::fabs(static_cast<double>(r.written[i]))});
    }
    const float top = kit::single(largest);
    r.spacing = std::isfinite(top) ? static_cast<double>(std::nextafter(top, kInf)) - top : kInf;
    return r;
  }

  // The first term the row writes further than `spacings` spacings from its
  // value on paper, or 0 when there is none.
  static int firstAwayFromPaper(const Row& r, double spacings) {
    for (size_t i = 0; i < r.written.size(); ++i)
      if (!(std::fabs(r.written[i] - r.paper[i]) <= spacings * r.spacing)) return static_cast<int>(i) + 2;
    return 0;
  }

  // Whether the row moves (its single step not 0, its ratio neither 1 nor
  // 0) and shows every term within one spacing of its value on paper: a
  // row no rule may refuse.
  bool showsPaper(Sequence kind) const {
    const Row r = row(kind);
    const bool moves = kind == Sequence::Arithmetic ? r.step != 0 : r.step != 1 && r.step != 0;
    return moves && firstAwayFromPaper(r, 1) == 0;
  }

  // Empty when the row the rule fills keeps the sequence, else what it
  // loses. Either the step the fill adds (the single difference of the
  // singles, or their ratio narrowed) is the stated step within the bound,
  // the tenth term is where nine such steps put it and the second and
  // third terms are the typed ones to the fill's rounding; or the row
  // moves and every term it writes lies within two spacings of its value
  // on paper.
  std::string lost(Sequence kind) const {
    const Row r = row(kind);
    const double m = std::max({std::fabs(x1), std::fabs(x2), std::fabs(x3)});
    const auto near = [&](double written, double typed, double scale) {
      return std::fabs(written - typed) <= 16 * u * scale;
    };
    const auto nearPaper = [&]() -> std::string {
      if (kind == Sequence::Arithmetic ? r.step == 0 : r.step == 1 || r.step == 0)
        return "a row that stands still, step " + Str(r.step);
      if (const int k = firstAwayFromPaper(r, kRowSpacings)) return "term " + std::to_string(k) + " off paper";
      return "";
    };
    const auto& row = r.written;
    if (kind == Sequence::Arithmetic) {
      const double stated = r.stated;
      if (std::fabs(r.step - stated) > kStepBound * std::fabs(stated)) return nearPaper();
      const double tenth = x1 + 9 * stated;
      if (std::fabs(row[8] - tenth) > 9 * kStepBound * std::fabs(stated) + 24 * u * std::max(m, std::fabs(tenth)))
        return "tenth term " + Str(row[8]);
      if (!near(row[0], x2, m) || !near(row[1], x3, m)) return "typed terms " + Str(row[0]) + ", " + Str(row[1]);
    } else {
      const double stated = r.stated;
      const double bound = kStepBound * std::min(std::fabs(stated), std::fabs(stated - 1));
      if (std::fabs(r.step - stated) > bound) return nearPaper();
      // A tenth term beyond the single range is infinite, as nothing guards
      // against overflow.
      const double tenth = x1 * std::pow(stated, 9);
      if (std::fabs(tenth) < FLT_MAX &&
          std::fabs(row[8] - tenth) > (9 * bound / std::fabs(stated) + 32 * u) * std::fabs(tenth))
        return "tenth term " + Str(row[8]);
      if (!near(row[0], x2, std::fabs(x2)) || !near(row[1], x3, std::fabs(x3)))
        return "typed terms " + Str(row[0]) + ", " + Str(row[1]);
    }
    return "";
  }
};

// The kind an exact sequence's texts state: arithmetic where its two
// differences are equal (a ratio of 1 too), else geometric.
Sequence statedKind(const algebratest::Exact& e) {
  const auto minus = [](Decimal d) { return Decimal{-d.mantissa, d.places}; };
  const Decimal d1 = e.second + minus(e.first), d2 = e.third + minus(e.second);
  const int places = std::max(d1.places, d2.places);
  return algebratest::scaled(d1, places).mantissa == algebratest::scaled(d2, places).mantissa ? Sequence::Arithmetic
                                                                                              : Sequence::Geometric;
}

// Over sequences as students type them and typed with many digits, exact
// on paper and with the third term moved: an accepted row keeps the
// sequence and what was typed; terms that are clearly no sequence are
// rejected; and an exact sequence whose row moves and shows every term
// within a spacing of its value on paper is accepted, as the kind its
// texts state.
TEST(AlgebraRules, AnAcceptedRowKeepsWhatWasTypedAndNoOtherRowIsAccepted) {
  std::mt19937 random(1230);
  int exactAccepted = 0, rejectedAsNoSequence = 0, plainlyKept = 0;
  for (int i = 0; i < 16000; ++i) {
    const bool few = i % 4 < 2;
    const algebratest::Exact exact = few ? algebratest::exactTerms(random, i) : algebratest::manyDigitTerms(random, i);
    for (const bool moved : {false, true}) {
      const algebratest::Terms t = moved ? algebratest::movedThird(random, exact) : algebratest::texts(exact);
      const RowCheck check(t);
      const Sequence kind = algebra::classify(entry(t.s1), entry(t.s2), entry(t.s3));
      const std::string what = t.s1 + ", " + t.s2 + ", " + t.s3;
      if (!moved && check.showsPaper(statedKind(exact))) {
        EXPECT_EQ(kind, statedKind(exact)) << what;
        ++plainlyKept;
      }
      if (kind != Sequence::Neither) {
        if (!moved) {
          EXPECT_EQ(kind, statedKind(exact)) << what;
        }
        EXPECT_EQ(check.lost(kind), "") << what;
        EXPECT_FALSE(check.clearlyNoSequence()) << what;
        exactAccepted += !moved && few;
      } else if (check.clearlyNoSequence()) {
        ++rejectedAsNoSequence;
      }
    }
  }
  // Of the 8,000 exact sequences of few digits, only those whose singles
  // cannot hold the step go (a step of a spacing or two on four-digit
  // terms): well under 1 %. Most moved rows are clearly no sequence, and
  // most exact rows show their paper values, so both directions are tried
  // often.
  EXPECT_GT(exactAccepted, 8000 * 995 / 1000);
  EXPECT_GT(rejectedAsNoSequence, 16000 / 2);
  EXPECT_GT(plainlyKept, 16000 / 2);
}

std::array<std::string, 10> termTexts(Sequence kind, float s1, float s2, float n) {
  std::array<std::string, 10> out;
  const auto terms = algebra::sequenceTerms(kind, s1, s2, n);
  for (size_t i = 0; i < terms.size(); ++i) out[i] = Str(terms[i]);
  return out;
}

TEST(AlgebraRules, RowAccumulatesInSingleListingUsesTheClosedFormInDouble) {
  // The row adds up the differences first and the first term last; the
  // listing multiplies in double and narrows once: the last places differ.
  const float s1 = in("-3"), s2 = in("-1.6");
  EXPECT_EQ(rowTexts(Sequence::Arithmetic, s1, s2),
            (std::array<std::string, 9>{"-1.6", "-0.20000005", "1.1999998", "2.6", "4", "5.3999996", "6.799999",
                                        "8.199999", "9.599998"}));
  EXPECT_EQ(termTexts(Sequence::Arithmetic, s1, s2, 1),
            (std::array<std::string, 10>{"-3", "-1.6", "-0.20000005", "1.1999999", "2.6", "4", "5.3999996",
                                         "6.7999997", "8.2", "9.599999"}));
  EXPECT_EQ(rowTexts(Sequence::Arithmetic, 2, 5),
            (std::array<std::string, 9>{"5", "8", "11", "14", "17", "20", "23", "26", "29"}));
  EXPECT_EQ(termTexts(Sequence::Arithmetic, 2, 5, -2),
            (std::array<std::string, 10>{"-7", "-4", "-1", "2", "5", "8", "11", "14", "17", "20"}));
  EXPECT_EQ(rowTexts(Sequence::Geometric, 3, 6),
            (std::array<std::string, 9>{"6", "12", "24", "48", "96", "192", "384", "768", "1536"}));
  EXPECT_EQ(rowTexts(Sequence::Geometric, 1, -2),
            (std::array<std::string, 9>{"-2", "4", "-8", "16", "-32", "64", "-128", "256", "-512"}));
  EXPECT_EQ(termTexts(Sequence::Geometric, 1, -2, 3),
            (std::array<std::string, 10>{"4", "-8", "16", "-32", "64", "-128", "256", "-512", "1024", "-2048"}));
  // A negative ratio to a fractional power has no real value.
  for (const std::string& t : termTexts(Sequence::Geometric, 1, -2, 0.5f)) EXPECT_EQ(t, "NAN");
  // The ratio is narrowed to single before it is multiplied or raised.
  EXPECT_EQ(rowTexts(Sequence::Geometric, 1, in("1.1"))[1], "1.21");
  EXPECT_EQ(rowTexts(Sequence::Geometric, 1, in("1.1"))[2], "1.3310001");
  EXPECT_EQ(termTexts(Sequence::Geometric, 1, 3, in("0.1"))[0], "0.37204105");
}

TEST(AlgebraRules, TermNumbersStartAtTheSingleN) {
  const auto numbers = algebra::termNumbers(in("0.1"));
  EXPECT_EQ(Str(numbers[0]), "0.10000000149011612");
  EXPECT_EQ(Str(numbers[9]), "9.100000001490116");
  EXPECT_EQ(Str(algebra::termNumbers(-2)[2]), "0");
}

// ---------------------------------------------------------------- polar

TEST(AlgebraRules, PolarInSingleWithTheTypedFactor) {
  for (const algebratest::PolarCase& c : algebratest::kPolarCases) {
    EXPECT_EQ(Str(algebra::polarX(in(c.radius), in(c.angle))), c.x) << c.radius << " at " << c.angle;
    EXPECT_EQ(Str(algebra::polarY(in(c.radius), in(c.angle))), c.y) << c.radius << " at " << c.angle;
  }
}

// ---------------------------------------------------------------- quadratic

TEST(AlgebraRules, QuadraticDecidesOnTheSingleDiscriminant) {
  EXPECT_EQ(algebra::discriminant(1, 2, 5), -16.0);
  // C in single is 0.30000001192092896.
  EXPECT_EQ(algebra::discriminant(1, 1, in("0.3")), 1.0 - 4 * 0.30000001192092896);
  // B * B is narrowed first: 4097^2 = 16785409 becomes 16785408.
  EXPECT_EQ(algebra::discriminant(2048.5f, 4097, 2048.5f), -1.0);
  EXPECT_FALSE(algebra::realRoots(-1.0));
  EXPECT_TRUE(algebra::realRoots(0.0));
  EXPECT_TRUE(algebra::realRoots(-1e-50));  // narrows to -0, not below 0
  EXPECT_TRUE(algebra::realRoots(std::nan("")));
  EXPECT_EQ(Str(algebra::quadraticRoot(1, 1, 5, +1)), "0.618034");
  EXPECT_EQ(Str(algebra::quadraticRoot(1, 1, 5, -1)), "-1.618034");
  EXPECT_EQ(Str(algebra::quadraticRoot(0, 2, 4, +1)), "NAN");
  EXPECT_EQ(Str(algebra::quadraticRoot(0, 2, 4, -1)), "-INF");
  EXPECT_EQ(algebra::complexRoot(1, 2, -16, +1), "-2.0 + sqrt(16.0i / 2.0");
  EXPECT_EQ(algebra::complexRoot(1, 2, -16, -1), "-2.0 - sqrt(16.0i / 2.0");
  EXPECT_EQ(algebra::complexRoot(-1, 2, -16, +1), "-2.0 + sqrt(16.0i / -2.0");
  EXPECT_EQ(algebra::complexRoot(1, -2, -16, +1), "2.0 + sqrt(16.0i / 2.0");
  EXPECT_EQ(algebra::complexRoot(1, 0, -4, -1), "0.0 - sqrt(4.0i / 2.0");
  EXPECT_EQ(algebra::complexRoot(1, 1, algebra::discriminant(1, 1, in("0.3")), +1), "-1.0 + sqrt(0.2i / 2.0");
  EXPECT_EQ(algebra::complexRoot(0.5f, -0.25f, -14.1875, +1), "0.25 + sqrt(14.188i / 1.0");
  EXPECT_EQ(algebra::complexRoot(2048.5f, 4097, -1, +1), "-4097.0 + sqrt(1.0i / 4097.0");
}

}  // namespace
