// The "Laws" tab's rules on their own: the laws of cosines and sines, the
// right-triangle ratios and the Pythagorean theorem in single precision,
// with their typed conversion factors and what a zero divisor gives.
#include "tabs/laws/lawsrules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using laws::Ratio;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr float kInfF = std::numeric_limits<float>::infinity();
constexpr float kNaNF = std::numeric_limits<float>::quiet_NaN();

// A result against its value worked out by hand: within four units in the
// last place (the conversion factors and the library's sine move the last
// digit), an infinity exactly, not-a-number as not-a-number.
void expectValue(double got, double expected, const char* what) {
  if (std::isnan(expected)) EXPECT_TRUE(std::isnan(got)) << what << ": " << got;
  else EXPECT_DOUBLE_EQ(got, expected) << what;
}

const char* name(Ratio r) {
  switch (r) {
    case Ratio::Sine: return "sine";
    case Ratio::Cosine: return "cosine";
    case Ratio::Tangent: return "tangent";
  }
  return "?";
}

TEST(LawsRules, TypedFactors) {
  // One unit in the last place above the double nearest pi/180.
  EXPECT_EQ(laws::kDegreesToRadians, std::nextafter(0.017453292519943295, 1.0));
  EXPECT_EQ(laws::kRadiansToDegrees, 180 / std::numbers::pi);
}

TEST(LawsRules, TheTypedFactorPutsNinetyDegreesJustPastTheRightAngle) {
  // So the cosine of 90 degrees is a little below zero, and everything
  // built on it shows that last digit, as the tab writes it.
  EXPECT_EQ(laws::cosineSide(3, 4, 90), 5.000000000000001);
  EXPECT_EQ(laws::cosineSide(-3, 4, 90), 4.999999999999999);
  EXPECT_EQ(laws::cosineSide(3, 4, 450), 5.0000000000000036);
  EXPECT_EQ(laws::ratioNumerator(Ratio::Cosine, 2, 90), -7.657137397853899e-16);
  EXPECT_EQ(laws::ratioNumerator(Ratio::Tangent, 1, 90), -2611942160735615.5);
  EXPECT_EQ(laws::ratioDenominator(Ratio::Cosine, 1, 90), -2611942160735615.5);
  EXPECT_EQ(laws::ratioAngle(Ratio::Sine, 1, 2), 30.000000000000004);
  EXPECT_EQ(laws::ratioAngle(Ratio::Cosine, 1, 2), 60.00000000000001);
  EXPECT_EQ(laws::cosineAngle(1, 1, 1), 60.00000000000001);
}

TEST(LawsRules, LawOfCosinesSide) {
  struct Case {
    double p, q, angle, expected;
  };
  const Case cases[] = {
      {3, 4, 90, 5},                                     // the right triangle 3-4-5
      {3, 4, 60, std::sqrt(13.0)},                       // 9 + 16 - 24 * 1/2
      {7, 5, 120, std::sqrt(109.0)},                     // 49 + 25 + 35
      {2, 2, 45, std::sqrt(8 - 4 * std::numbers::sqrt2)},
      {1, 1, 60, 1},                                     // equilateral
      {5, 5, 60, 5},
      {3, 4, 0, 1},                                      // flat: the difference of the sides
      {3, 4, 180, 7},                                    // flat: their sum
      {0, 4, 37, 4},                                     // one side 0
      {0, 0, 0, 0},                                      // empty fields
      {-3, 4, 90, 5},                                    // sides as entered
      {-1, 1, 60, std::sqrt(3.0)},                       // 1 + 1 + 1: a negative side turns the term around
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p << ", " << c.q << ", " << c.angle);
    expectValue(laws::cosineSide(c.p, c.q, c.angle), c.expected, "side");
  }
}

TEST(LawsRules, LawOfCosinesAngle) {
  struct Case {
    double opposite, p, q, expected;
  };
  const double atan34 = std::atan(0.75) * 180 / std::numbers::pi;  // 36.87: the 3-4-5 triangle's smaller angle
  const Case cases[] = {
      {5, 3, 4, 90},
      {3, 5, 4, atan34},
      {4, 5, 3, 90 - atan34},
      {1, 1, 1, 60},
      {7, 8, 5, 60},     // 49 = 64 + 25 - 40
      {2, 1, 1, 180},    // flat
      {0, 1, 1, 0},      // flat
      {10, 1, 1, kNaN},  // no triangle: the arc cosine of -49
      {1, 1, 10, kNaN},  // the arc cosine of 5
      // A zero side is a zero divisor: -9 / 0 is -INF, outside the arc
      // cosine's domain; 0 / 0 is not a number.
      {5, 0, 4, kNaN},
      {4, 0, 4, kNaN},
      {0, 0, 0, kNaN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.opposite << ", " << c.p << ", " << c.q);
    expectValue(laws::cosineAngle(c.opposite, c.p, c.q), c.expected, "angle");
  }
}

TEST(LawsRules, LawOfCosinesSideAndAngleUndoEachOther) {
  const double triangles[][3] = {{3, 4, 90}, {7, 5, 120}, {2, 9, 10}, {1, 1, 179}, {12.5, 0.4, 33}, {6, 6, 1}};
  for (const auto& t : triangles) {
    const double side = laws::cosineSide(t[0], t[1], t[2]);
    EXPECT_NEAR(laws::cosineAngle(side, t[0], t[1]), t[2], 1e-9) << t[0] << ", " << t[1] << ", " << t[2];
  }
}

TEST(LawsRules, LawOfSinesSide) {
  struct Case {
    double angle, side1, angle1, side2, angle2, expected;
  };
  const Case cases[] = {
      // angle  pair 1     pair 2    expected
      {90,      3, 30,     0, 0,     6},                    // 3 / sin 30
      {60,      1, 30,     0, 0,     std::numbers::sqrt3},  // sin 60 / sin 30
      {45,      10, 30,    0, 0,     10 * std::numbers::sqrt2},
      {105,     10, 30,    0, 0,     5 * (std::sqrt(6.0) + std::numbers::sqrt2)},
      // The first pair when both its values are above 0, else the second.
      {30,      0, 0,      4, 90,    2},
      {90,      3, 30,     4, 90,    6},  // both usable and disagreeing: the first decides
      {90,      -3, 30,    4, 90,    4},
      {90,      3, 0,      4, 90,    4},
      {90,      3, -30,    4, 90,    4},
      // Neither usable: the first pair's formula gives what it gives, with
      // sin 0 = 0 as the divisor.
      {90,      3, -30,    0, 0,     -6},
      {30,      2, 0,      0, 0,     kInf},
      {30,      -2, 0,     0, 0,     -kInf},
      {30,      0, 0,      0, 0,     kNaN},  // 0 / 0
      {0,       0, 0,      0, 0,     kNaN},
      {30,      2, 0,      -1, 30,   kInf},  // a negative side makes the second pair unusable too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle << " from (" << c.side1 << ", " << c.angle1 << ") or (" << c.side2
                                    << ", " << c.angle2 << ")");
    expectValue(laws::sineSide(c.angle, c.side1, c.angle1, c.side2, c.angle2), c.expected, "side");
  }
}

TEST(LawsRules, LawsOfSinesAndCosinesAgree) {
  // Two angles of a triangle and one side give the other sides by the law
  // of sines; the law of cosines finds the angles again from the three.
  const double triangles[][3] = {{30, 60, 2}, {40, 75, 10}, {100, 35, 1.5}, {20, 20, 7}, {89, 1, 3}};
  for (const auto& t : triangles) {
    const double A = t[0], B = t[1], C = 180 - A - B, a = t[2];
    const double b = laws::sineSide(B, a, A, 0, 0);
    const double c = laws::sineSide(C, 0, 0, a, A);  // from the second pair
    SCOPED_TRACE(testing::Message() << A << ", " << B << ", " << a);
    EXPECT_NEAR(laws::cosineAngle(a, b, c), A, 1e-9);
    EXPECT_NEAR(laws::cosineAngle(b, c, a), B, 1e-9);
    EXPECT_NEAR(laws::cosineAngle(c, a, b), C, 1e-9);
  }
}

TEST(LawsRules, RatioAngle) {
  struct Case {
    Ratio ratio;
    double numerator, denominator, expected;
  };
  const Case cases[] = {
      {Ratio::Sine, 1, 2, 30},
      {Ratio::Sine, -1, 2, -30},
      {Ratio::Sine, 2, 2, 90},
      {Ratio::Sine, 3, 2, kNaN},  // a side longer than the hypotenuse
      {Ratio::Sine, 1, 0, kNaN},  // the arc sine of INF
      {Ratio::Sine, 0, 0, kNaN},
      {Ratio::Cosine, 1, 2, 60},
      {Ratio::Cosine, 0, 1, 90},
      {Ratio::Cosine, -1, 1, 180},
      {Ratio::Cosine, 3, 2, kNaN},
      {Ratio::Cosine, 0, 0, kNaN},
      {Ratio::Tangent, 1, 1, 45},
      {Ratio::Tangent, std::numbers::sqrt3, 1, 60},
      // The arc tangent takes the infinite quotient of a zero adjacent side.
      {Ratio::Tangent, 5, 0, 90},
      {Ratio::Tangent, -5, 0, -90},
      {Ratio::Tangent, 0, 0, kNaN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << name(c.ratio) << " " << c.numerator << " / " << c.denominator);
    expectValue(laws::ratioAngle(c.ratio, c.numerator, c.denominator), c.expected, "angle");
  }
}

TEST(LawsRules, RatioSides) {
  struct Case {
    Ratio ratio;
    double known, angle, numerator, denominator;  // the numerator from the denominator, and the other way
  };
  const Case cases[] = {
      // ratio         known angle  numerator from known   denominator from known
      {Ratio::Sine,    2,    30,    1,                     4},
      {Ratio::Sine,    2,    90,    2,                     2},
      {Ratio::Sine,    2,    -30,   -1,                    -4},
      {Ratio::Cosine,  2,    60,    1,                     4},
      {Ratio::Cosine,  2,    0,     2,                     2},
      {Ratio::Tangent, 1,    45,    1,                     1},
      {Ratio::Tangent, 3,    60,    3 * std::numbers::sqrt3, std::numbers::sqrt3},
      {Ratio::Tangent, 3,    30,    std::numbers::sqrt3,   3 * std::numbers::sqrt3},
      // An angle of 0: sine and tangent 0, a zero divisor for the denominator.
      {Ratio::Sine,    3,    0,     0,                     kInf},
      {Ratio::Sine,    -3,   0,     0,                     -kInf},
      {Ratio::Sine,    0,    0,     0,                     kNaN},
      {Ratio::Tangent, 2,    0,     0,                     kInf},
      {Ratio::Cosine,  3,    0,     3,                     3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << name(c.ratio) << " known " << c.known << " at " << c.angle);
    expectValue(laws::ratioNumerator(c.ratio, c.known, c.angle), c.numerator, "numerator");
    expectValue(laws::ratioDenominator(c.ratio, c.known, c.angle), c.denominator, "denominator");
  }
}

TEST(LawsRules, RatiosUndoEachOther) {
  for (Ratio r : {Ratio::Sine, Ratio::Cosine, Ratio::Tangent}) {
    for (double angle : {5.0, 30.0, 44.5, 60.0, 85.0}) {
      const double numerator = laws::ratioNumerator(r, 7, angle);
      EXPECT_NEAR(laws::ratioAngle(r, numerator, 7), angle, 1e-9) << name(r) << " " << angle;
      EXPECT_NEAR(laws::ratioDenominator(r, numerator, angle), 7, 1e-9) << name(r) << " " << angle;
    }
  }
}

TEST(LawsRules, PythagoreanInSinglePrecision) {
  struct Case {
    float a, b, c;  // legs a, b, hypotenuse c
  };
  // Each square, the sum or difference and the root are narrowed to single.
  const Case hypotenuses[] = {
      {3, 4, 5},
      {5, 12, 13},
      {-3, -4, 5},
      {0, 0, 0},
      {1, 1, 1.41421354f},
      // Not 0.2236068, the single nearest the root of 0.05: the entries and
      // squares are singles first.
      {0.1f, 0.2f, 0.22360681f},
      {1.5f, 2.5f, 2.9154758f},
      // A square beyond the single range is infinite, one below it 0.
      {2e19f, 0, kInfF},
      {1e-23f, 0, 0},
      // So is a sum beyond it, though the root would fit.
      {1.5e19f, 1.5e19f, kInfF},
  };
  for (const Case& t : hypotenuses) EXPECT_EQ(laws::pythagoreanHypotenuse(t.a, t.b), t.c) << t.a << ", " << t.b;

  struct LegCase {
    float c, other, leg;  // the hypotenuse and one leg give the other leg
  };
  const LegCase legs[] = {
      {5, 4, 3},
      {13, 5, 12},
      {5, 5, 0},
      {2, 1, 1.7320508f},
      {4, 5, kNaNF},          // a leg longer than the hypotenuse: the root of a negative
      {2e19f, 2e19f, kNaNF},  // INF - INF
  };
  for (const LegCase& t : legs) {
    const float got = laws::pythagoreanLeg(t.c, t.other);
    if (std::isnan(t.leg)) EXPECT_TRUE(std::isnan(got)) << t.c << ", " << t.other << ": " << got;
    else EXPECT_EQ(got, t.leg) << t.c << ", " << t.other;
  }
}

}  // namespace
