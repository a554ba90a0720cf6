#include "tabs/algebra/algebrarules.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "kit/numbers.h"

namespace algebra {

namespace {

// Two values that should be equal count as equal when the spreads of the
// entries (see Entry) can explain their difference, and no more: 0.1, 0.2,
// 0.3 is arithmetic, but 2000000, 2000001, 2000003 is not, and 2^20 =
// 1048577 fails. The spreads are carried through the formula to first
// order, with the partial derivatives in double from the singles. The sum
// is widened by kSecondOrder for the terms left out: they come to the sum
// times about an entry's relative spread (under 6e-8), for a power times
// half the exponent too, so a thousandth covers exponents into the tens of
// thousands. kRoundings units in the last place of a double of the largest
// magnitude compared allow for the rounding of the double steps.
constexpr double kSecondOrder = 1e-3;
constexpr double kRoundings = 4;

// How far the step a sequence's row is filled with may lie from the step
// its terms state, as a part of that step. Two typed terms read as singles
// are each rounded by at most half a spacing of singles, so the single
// difference of any step at least a hundred spacings wide passes: the
// row's drift is then under a tenth of a step by the tenth term, and every
// term stays far nearer its own value on paper than its neighbours'. A row
// that loses the step is off by far more: one that stands still is 100 %
// off, 1000000.1, 1000000.2, 1000000.3 filled with 0.0625 37 %. Steps of
// only a few spacings, whose singles are off by a few hundredths (9999,
// 9999.001, 9999.002 is filled with 0.0009765625), are judged by the row
// itself (kRowSpacings).
constexpr double kStepBound = 1e-2;

// How far, in spacings of singles at the row's largest magnitude, each
// term a row writes may lie from its value on paper when the step is
// further off than kStepBound: a single's own rounding and the few of the
// fill, so that 719.1, 719.102, 719.104 passes while 1000.10, 1000.101,
// 1000.102, five spacings off by the tenth term, does not.
constexpr double kRowSpacings = 2;

// Half the spacing of singles just above |value|: 2^-150 among the
// subnormals and at zero.
double halfUnitInTheLastPlace(float value) {
  int exponent = -149 + 24;
  if (value != 0) std::frexp(value, &exponent);
  return std::ldexp(1.0, std::max(exponent - 24, -149) - 1);
}

// Whether two values apart by gap agree within the spread of their entries.
bool withinSpread(double gap, double spread, double magnitude) {
  return gap <= spread * (1 + kSecondOrder) + kRoundings * DBL_EPSILON * magnitude;
}

}  // namespace

// ---------------------------------------------------------------- entries

Entry entry(std::string_view text) {
  const double stated = kit::Val(text);
  const float value = kit::single(stated);
  // A single beyond the range compares only exactly.
  if (!std::isfinite(value) || stated == static_cast<double>(value)) return {value, 0, stated};
  return {value, halfUnitInTheLastPlace(value), stated};
}

// ---------------------------------------------------------------- logarithms

float solveExponent(float base, float answer) {
  const double commonAnswer = std::log(static_cast<double>(answer)) / std::log(10.0);
  const double commonBase = std::log(static_cast<double>(base)) / std::log(10.0);
  const double exponent = commonAnswer / commonBase;
  return kit::single(exponent);
}

namespace {

// Whether the exponent is the one "Solve for Exponent" writes for this base
// and answer (its text reads back as the same single), where that solve
// really solves base^x = answer: base and answer finite and positive, the
// base not 1, the solved exponent finite. Elsewhere the solver still gives
// a number (a base of 0 or beyond the range gives 0), which answers nothing.
bool solvedExponent(float base, float answer, float exponent) {
  const auto positive = [](float v) { return std::isfinite(v) && v > 0; };
  if (!positive(base) || !positive(answer) || base == 1) return false;
  const float solved = solveExponent(base, answer);
  return std::isfinite(solved) && solved == exponent;
}

}  // namespace

float power(float base, float exponent) {
  return kit::single(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

bool matchesAnswer(const Entry& base, const Entry& exponent, const Entry& answer) {
  if (power(base.value, exponent.value) == answer.value) return true;
  if (solvedExponent(base.value, answer.value, exponent.value)) return true;
  const double a = base.value, b = exponent.value, c = answer.value;
  const double p = std::pow(a, b);
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(p)) return false;
  // d(a^b)/da = b a^b / a and d(a^b)/db = a^b ln |a|, taken only for an
  // entry that may have been rounded: an exact one adds nothing, also where
  // its derivative has no value (a of 0, or ln 0 times a power of 0).
  const double ua = base.spread, ub = exponent.spread;
  double spread = answer.spread;
  if (ua > 0) spread += std::fabs(p) * std::fabs(b) * (ua / std::fabs(a));
  if (ub > 0 && p != 0) spread += std::fabs(p * std::log(std::fabs(a))) * ub;
  return withinSpread(std::fabs(p - c), spread, std::max(std::fabs(p), std::fabs(c)));
}

float changeOfBase(float number, float base) {
  return kit::single(std::log(static_cast<double>(number)) / std::log(static_cast<double>(base)));
}

std::string standardEquation(const std::string& base, const std::string& value, const std::string& number) {
  return base + "^(" + value + ") =" + number;
}

// ---------------------------------------------------------------- exponential growth
// The rate is divided by 100 before it meets the period; a solved rate is
// divided by the period before it is multiplied by 100.

double growthInitial(double finalQuantity, double rate, double period) {
  const double a = rate / 100.0;
  const double b = a * period;
  const double p = std::pow(kE, b);
  return finalQuantity / p;
}

double growthFinal(double initialQuantity, double rate, double period) {
  const double a = rate / 100.0;
  const double b = a * period;
  const double p = std::pow(kE, b);
  return initialQuantity * p;
}

double growthRate(double initialQuantity, double finalQuantity, double period) {
  const double q = finalQuantity / initialQuantity;
  const double l = std::log(q);
  const double k = l / period;
  return k * 100.0;
}

double growthPeriod(double initialQuantity, double finalQuantity, double rate) {
  const double q = finalQuantity / initialQuantity;
  const double l = std::log(q);
  const double a = rate / 100.0;
  return l / a;
}

// ---------------------------------------------------------------- sequences

namespace {

float difference(float later, float earlier) {
  return kit::single(static_cast<double>(later) - static_cast<double>(earlier));
}

double quotient(float dividend, float divisor) { return static_cast<double>(dividend) / static_cast<double>(divisor); }

float ratio(float s1, float s2) { return kit::single(quotient(s2, s1)); }

// The three terms are a sequence as far as their texts say: the test the
// row is filled by holds exactly on the singles, or, the terms finite, the
// two double differences (quotients) are no further apart than the spreads
// of the entries explain.
bool arithmetic(const Entry& s1, const Entry& s2, const Entry& s3) {
  if (difference(s2.value, s1.value) == difference(s3.value, s2.value)) return true;
  if (!std::isfinite(s1.value) || !std::isfinite(s2.value) || !std::isfinite(s3.value)) return false;
  const double a = s1.value, b = s2.value, c = s3.value;
  // s2 enters both differences.
  const double spread = s1.spread + 2 * s2.spread + s3.spread;
  return withinSpread(std::fabs((b - a) - (c - b)), spread, std::max({std::fabs(a), std::fabs(b), std::fabs(c)}));
}

bool geometric(const Entry& s1, const Entry& s2, const Entry& s3) {
  const double q1 = quotient(s2.value, s1.value);
  const double q2 = quotient(s3.value, s2.value);
  if (q1 == q2) return true;
  // A zero term makes a quotient infinite or undefined: no sequence.
  if (!std::isfinite(q1) || !std::isfinite(q2)) return false;
  // The spread of y / x is (uy + |y / x| ux) / |x|.
  const double spread = (s2.spread + std::fabs(q1) * s1.spread) / std::fabs(static_cast<double>(s1.value)) +
                        (s3.spread + std::fabs(q2) * s2.spread) / std::fabs(static_cast<double>(s2.value));
  return withinSpread(std::fabs(q1 - q2), spread, std::max(std::fabs(q1), std::fabs(q2)));
}

// Whether every term the row writes (the second to the tenth) lies within
// kRowSpacings spacings of singles, at the row's largest magnitude, of its
// value on paper: s1 plus k stated differences, or s1 times the stated
// ratio to the k-th power.
bool rowNearPaper(Sequence kind, const Entry& s1, const Entry& s2) {
  const std::array<float, 9> row = sequenceRow(kind, s1.value, s2.value);
  std::array<double, 9> paper{};
  double largest = std::fabs(s1.stated);
  for (size_t i = 0; i < row.size(); ++i) {
    const double k = static_cast<double>(i + 1);
    paper[i] = kind == Sequence::Arithmetic ? s1.stated + k * (s2.stated - s1.stated)
                                            : s1.stated * std::pow(s2.stated / s1.stated, k);
    largest = std::max({largest, std::fabs(paper[i]), std::fabs(static_cast<double>(row[i]))});
  }
  // Also a row that runs past the range of singles: no term is near.
  if (!(largest <= FLT_MAX)) return false;
  const double allowed = kRowSpacings * 2 * halfUnitInTheLastPlace(kit::single(largest));
  for (size_t i = 0; i < row.size(); ++i)
    if (!(std::fabs(static_cast<double>(row[i]) - paper[i]) <= allowed)) return false;
  return true;
}

// Whether the row filled in single precision keeps the sequence the terms
// state. Either the single it is filled with is the step the texts state:
// the difference within kStepBound of the stated difference, the ratio
// within kStepBound of the stated ratio, measured against both the ratio
// and its distance from 1 (a ratio of 0.001 filled as 0.002 is far off);
// with the step kept, the row's second and third terms lie within the
// fill's own roundings of s2 and s3 as typed. Or the row moves (the single
// difference is not 0, the single ratio not 1) and every term it writes is
// near its value on paper (rowNearPaper). A row that stands still where
// the texts step, such as 16777216, 16777217, 16777218 or 0, 1e-50, 2e-50,
// never passes; nor does a ratio that narrows to 0 (1e30, 1e-20, 1e-70),
// whose row would write 0 over the typed second term.
bool keepsStep(Sequence kind, const Entry& s1, const Entry& s2) {
  double filled = 0, stated = 0, bound = 0;
  if (kind == Sequence::Arithmetic) {
    filled = difference(s2.value, s1.value);
    stated = s2.stated - s1.stated;
    bound = kStepBound * std::fabs(stated);
  } else {
    filled = ratio(s1.value, s2.value);
    stated = s2.stated / s1.stated;
    bound = kStepBound * std::min(std::fabs(stated), std::fabs(stated - 1));
  }
  if (std::fabs(filled - stated) <= bound) return true;
  const bool moves = kind == Sequence::Arithmetic ? filled != 0 : filled != 1 && filled != 0;
  return moves && rowNearPaper(kind, s1, s2);
}

// The factor m - 1 of term m = n + j - 1 for the j-th listed term (j from 1).
double termFactor(float n, int j) { return static_cast<double>(n) + static_cast<double>(j - 2); }

}  // namespace

Sequence classify(const Entry& s1, const Entry& s2, const Entry& s3) {
  // The texts alone decide the kind; the row then accepts or rejects it.
  Sequence kind = Sequence::Neither;
  if (arithmetic(s1, s2, s3)) kind = Sequence::Arithmetic;
  else if (geometric(s1, s2, s3)) kind = Sequence::Geometric;
  if (kind == Sequence::Neither || !keepsStep(kind, s1, s2)) return Sequence::Neither;
  return kind;
}

std::array<float, 9> sequenceRow(Sequence kind, float s1, float s2) {
  std::array<float, 9> row{};
  if (kind == Sequence::Arithmetic) {
    const float d = difference(s2, s1);
    float multiple = d;
    for (float& entry : row) {
      entry = kit::single(static_cast<double>(multiple) + static_cast<double>(s1));
      multiple = kit::single(static_cast<double>(multiple) + static_cast<double>(d));
    }
  } else {
    const float r = ratio(s1, s2);
    float product = s1;
    for (float& entry : row) {
      product = kit::single(static_cast<double>(product) * static_cast<double>(r));
      entry = product;
    }
  }
  return row;
}

std::array<double, 10> termNumbers(float n) {
  std::array<double, 10> numbers{};
  for (int j = 1; j <= 10; ++j) numbers[static_cast<size_t>(j - 1)] = static_cast<double>(n) + static_cast<double>(j - 1);
  return numbers;
}

std::array<float, 10> sequenceTerms(Sequence kind, float s1, float s2, float n) {
  std::array<float, 10> terms{};
  for (int j = 1; j <= 10; ++j) {
    double term = 0;
    if (kind == Sequence::Arithmetic) {
      const double d = difference(s2, s1);
      term = static_cast<double>(s1) + d * termFactor(n, j);
    } else {
      const double r = ratio(s1, s2);
      term = static_cast<double>(s1) * std::pow(r, termFactor(n, j));
    }
    terms[static_cast<size_t>(j - 1)] = kit::single(term);
  }
  return terms;
}

// ---------------------------------------------------------------- polar

float polarX(float radius, float angleDegrees) {
  const double radians = static_cast<double>(angleDegrees) * kDegreesToRadians;
  return kit::single(static_cast<double>(radius) * std::cos(radians));
}

float polarY(float radius, float angleDegrees) {
  const double radians = static_cast<double>(angleDegrees) * kDegreesToRadians;
  return kit::single(static_cast<double>(radius) * std::sin(radians));
}

// ---------------------------------------------------------------- quadratic

double discriminant(float A, float B, float C) {
  const float square = kit::single(static_cast<double>(B) * static_cast<double>(B));
  const double fourAC = (4.0 * static_cast<double>(A)) * static_cast<double>(C);
  return static_cast<double>(square) - fourAC;
}

bool realRoots(double discriminant) { return !(kit::single(discriminant) < 0.0f); }

float quadraticRoot(float A, float B, double discriminant, int sign) {
  const double minusB = static_cast<double>(B) * -1.0;
  const double root = std::sqrt(discriminant);
  const double numerator = sign < 0 ? minusB - root : minusB + root;
  return kit::single(numerator / (static_cast<double>(A) * 2.0));
}

std::string complexRoot(float A, float B, double discriminant, int sign) {
  return kit::Format(static_cast<double>(B) * -1.0, "-0.0##") + (sign < 0 ? " - sqrt(" : " + sqrt(") +
         kit::Format(std::fabs(discriminant), "-0.0##") + "i / " +
         kit::Format(static_cast<double>(A) * 2.0, "-0.0##");
}

}  // namespace algebra
