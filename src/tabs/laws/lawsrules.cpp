/*
 * Implements the Laws tab's formulas as plain functions of numbers. The two triangle laws and the
 * three right-triangle ratios work in double, converting degrees to radians on the way in and
 * radians to degrees on the way out with the typed factors. The three ratio functions share two
 * private dispatchers keyed by Ratio: one applies the forward function and the other applies its
 * inverse. The Pythagorean pair works in single precision through the square and root helpers.
 */
#include "tabs/laws/lawsrules.h"

#include <cmath>

#include "kit/numbers.h"

namespace laws {

// The two sides enclosing the angle give, for example, p=3 and q=4 at 90 degrees: 25 -
// 24*cos(about pi/2) is about 25, so the side is about 5.
double cosineSide(double p, double q, double angleDegrees) {
  const double sumOfSquares = p * p + q * q;
  const double twice = (2.0 * p) * q;
  return std::sqrt(sumOfSquares - twice * std::cos(angleDegrees * kDegreesToRadians));
}

// Example: opposite 5 with p=3 and q=4 gives (9+16-25)/24 = 0, and acos 0 times the factor is 90
// degrees. A p or q of 0 makes the denominator zero.
double cosineAngle(double opposite, double p, double q) {
  const double numerator = (p * p + q * q) - opposite * opposite;
  const double denominator = (2.0 * p) * q;
  return std::acos(numerator / denominator) * kRadiansToDegrees;
}

// The second pair wins only when the first fails and the second passes; both failing falls to the
// first. Example: side1=0, side2=10, angle2=30, angle 90 gives 10*sin 90/sin 30, about 20.
double sineSide(double angleDegrees, double side1, double angle1, double side2, double angle2) {
  const bool firstUsable = side1 > 0 && angle1 > 0;
  const bool secondUsable = side2 > 0 && angle2 > 0;
  const double side = !firstUsable && secondUsable ? side2 : side1;
  const double opposite = !firstUsable && secondUsable ? angle2 : angle1;
  return side * std::sin(angleDegrees * kDegreesToRadians) / std::sin(opposite * kDegreesToRadians);
}

namespace {

// Forward function of an angle already in radians; the trailing not-a-number is reached only for a
// value outside the three enumerators.
double function(Ratio ratio, double radians) {
  switch (ratio) {
    case Ratio::Sine: return std::sin(radians);
    case Ratio::Cosine: return std::cos(radians);
    case Ratio::Tangent: return std::tan(radians);
  }
  return std::nan("");
}

// Returns radians. asin and acos give not-a-number for a quotient outside -1..1.
double inverse(Ratio ratio, double quotient) {
  switch (ratio) {
    case Ratio::Sine: return std::asin(quotient);
    case Ratio::Cosine: return std::acos(quotient);
    case Ratio::Tangent: return std::atan(quotient);
  }
  return std::nan("");
}

}  // namespace

// Example: Tangent with 1 over 1 gives atan(1) = pi/4, which is about 45 degrees.
double ratioAngle(Ratio ratio, double numerator, double denominator) {
  return inverse(ratio, numerator / denominator) * kRadiansToDegrees;
}

// Example: Sine with hypotenuse 10 at 30 degrees gives about 5.
double ratioNumerator(Ratio ratio, double denominator, double angleDegrees) {
  return denominator * function(ratio, angleDegrees * kDegreesToRadians);
}

// Tangent at 90 degrees divides by a huge value, so the side comes out near zero.
double ratioDenominator(Ratio ratio, double numerator, double angleDegrees) {
  return numerator / function(ratio, angleDegrees * kDegreesToRadians);
}

namespace {

// Each step is done in double and narrowed to single, so the result does not
// depend on how the compiler evaluates float expressions.
float square(float x) { return kit::single(static_cast<double>(x) * x); }
// Narrows the square root to single, matching square.
float root(float x) { return kit::single(std::sqrt(static_cast<double>(x))); }

}  // namespace

// Both squares are already narrowed before the sum, which is narrowed again; 3 and 4 give 9 + 16 =
// 25, with root 5.
float pythagoreanHypotenuse(float a, float b) {
  return root(kit::single(static_cast<double>(square(a)) + square(b)));
}

// Example: 5 and 3 give 25 - 9 = 16, with root 4. A c smaller than other gives a negative
// difference, and its root is not-a-number.
float pythagoreanLeg(float c, float other) {
  return root(kit::single(static_cast<double>(square(c)) - square(other)));
}

}  // namespace laws
