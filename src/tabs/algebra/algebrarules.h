// The computations of the "Logs / Exp.", "Seq." and "Other" tabs, free of
// widgets: each takes the values read from its fields and returns the value
// or text to write back.
//
// Each rule keeps its own precision: inputs read as singles are widened to
// double for every step and narrowed where the rule says; the growth rules
// work in double throughout. Nothing is validated: a zero divisor, the
// logarithm of zero or of a negative value, or a root of a negative value
// gives an infinity or not-a-number, written as it comes.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace algebra {

// ---------------------------------------------------------------- entries

// A number as its field holds it: the single its text reads as, and how far
// the number the text states may lie from that single. A text that states
// its single exactly ("2", "0.5", "2000001") has no spread; any other
// ("0.1", "16777217", a result the program wrote as "7.2000003") may stand
// for anything within half a unit in the last place of its single. The
// checks below allow for these spreads, so that what was typed decides, not
// the single alone.
struct Entry {
  float value = 0;
  double spread = 0;
  double stated = 0;  // the number the text states, as Val reads it
};
Entry entry(std::string_view text);

// ---------------------------------------------------------------- logarithms

// The exponent x with base^x = answer: the common logarithm of the answer
// over that of the base (each a natural logarithm over ln 10), narrowed.
float solveExponent(float base, float answer);

// base^exponent in double from the two singles, narrowed.
float power(float base, float exponent);

// Whether base^exponent gives the answer: the power, narrowed, equals the
// answer as a single; or the exponent is the one solveExponent gives for
// the base and the answer where that solve answers the equation (base and
// answer finite and positive, the base not 1), so that an exponent the tab
// wrote passes;
// or, the power in double and the answer finite, they differ by no more
// than the spreads of the three entries explain, so that 0.2^2 = 0.04 and
// 2^3.321928 = 10 pass while 2^20 = 1048577 does not.
bool matchesAnswer(const Entry& base, const Entry& exponent, const Entry& answer);

// log(number) / log(base) in double, narrowed: the change of base.
float changeOfBase(float number, float base);

// A logarithmic equation, log with base b of m = a, in exponential form:
// the three texts joined as typed, "b^(a) =m".
std::string standardEquation(const std::string& base, const std::string& value, const std::string& number);

// ---------------------------------------------------------------- exponential growth

// F = I * e^(r * t / 100) with e the typed 2.718281828, every step a double;
// r in percent. Each solves for one quantity from the other three.
inline constexpr double kE = 2.718281828;
double growthInitial(double finalQuantity, double rate, double period);
double growthFinal(double initialQuantity, double rate, double period);
double growthRate(double initialQuantity, double finalQuantity, double period);
double growthPeriod(double initialQuantity, double finalQuantity, double rate);

// ---------------------------------------------------------------- sequences

enum class Sequence { Arithmetic, Geometric, Neither };

// The kind is what the texts say, arithmetic first:
// (a) arithmetic when the terms are a sequence as far as their texts say:
//   the two single differences s2 - s1 and s3 - s2 are equal (so 1, 2,
//   3.0000001 passes, its third term read as 3), or, the terms finite, the
//   double differences are no further apart than the spreads of the
//   entries explain (0.1, 0.2, 0.3, but not 2000000, 2000001, 2000003). A
//   row that agrees on paper only past a single's resolution, such as
//   641802.054, 705982.26, 776580.486 (ratio 1.1 to the ninth digit),
//   passes this: its singles cannot tell it from a sequence. Else
//   geometric by the same test with the double quotients s2 / s1 and
//   s3 / s2; else neither.
// (b) The row sequenceRow fills in single precision must then keep the
//   sequence of that kind, or the row is no sequence (a row whose step
//   fails is never taken as the other kind): either the single step it
//   adds (difference, or ratio measured also against its distance from 1)
//   is the stated step to within a hundredth; or the row moves (difference
//   not 0, ratio neither 1 nor 0) and every term it writes lies within two
//   spacings of singles, at the row's largest magnitude, of its value on
//   paper. So 9999, 9999.001, 9999.002, filled with 0.0009765625, passes:
//   its row is the paper's to the single; 16777216, 16777217, 16777218,
//   whose singles cannot hold a step of 1, and 1000000.1, 1000000.2,
//   1000000.3, filled with steps of 0.0625 and five spacings off by the
//   tenth term, are no sequence.
//
// Only what the texts state counts: a row is not accepted because the
// tab's own fill would reproduce its third term (10000000, 10000003,
// 10000008 is no sequence). Texts the tab wrote itself, such as the
// 7.2000003 of 5, 6, 7.2, are the tab's to recognise (SequenceTab keeps
// what its last solve read).
Sequence classify(const Entry& s1, const Entry& s2, const Entry& s3);

// The second to tenth terms, built step by step in single precision: an
// arithmetic term is s1 plus the running sum of the difference; a geometric
// term the running product of s1 and the ratio. Neither gives nothing
// useful (the caller does not ask).
std::array<float, 9> sequenceRow(Sequence kind, float s1, float s2);

// The term numbers n .. n + 9, n widened to double.
std::array<double, 10> termNumbers(float n);

// Terms n .. n + 9 by the closed formula in double, each narrowed:
// s1 + d * (m - 1), or s1 * r^(m - 1) with the power taken afresh.
std::array<float, 10> sequenceTerms(Sequence kind, float s1, float s2, float n);

// ---------------------------------------------------------------- polar

// Degrees to radians, as typed: one unit in the last place above the double
// nearest pi/180.
inline constexpr double kDegreesToRadians = 0.0174532925199433;

// r cos(angle) and r sin(angle), angle in degrees, in double, narrowed.
float polarX(float radius, float angleDegrees);
float polarY(float radius, float angleDegrees);

// ---------------------------------------------------------------- quadratic

// B*B - 4*A*C, with B*B narrowed to single first, the rest in double.
double discriminant(float A, float B, float C);

// Real roots are written when the discriminant, narrowed to single, is not
// below zero (also when it is not a number).
bool realRoots(double discriminant);

// (-B + sign * sqrt(discriminant)) / (2A) in double, narrowed; sign is +1
// or -1.
float quadraticRoot(float A, float B, double discriminant, int sign);

// The complex roots as text: -B, " + sqrt(" or " - sqrt(", |discriminant|,
// "i / ", 2A, each number by the pattern "-0.0##".
std::string complexRoot(float A, float B, double discriminant, int sign);

}  // namespace algebra
