// The Vectors tab's rules without widgets, checked through the texts the tab
// writes (Str), since the last digits are the point: the typed degree
// factors are not pi/180 and 180/pi.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

#include "kit/numbers.h"
#include "tabs/vectors/vectorrules.h"

namespace {

using namespace vectors;
using kit::Str;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(VectorRules, ComponentsUseTheTypedDegreeFactor) {
  const Components a = components(5, 30);
  EXPECT_EQ(Str(a.x), "4.33012701891794");
  EXPECT_EQ(Str(a.y), "2.5000000000073666");
  // 90 degrees lands just past pi/2: a tiny negative x.
  const Components b = components(1, 90);
  EXPECT_LT(b.x, 0);
  EXPECT_GT(b.x, -1e-11);
  EXPECT_EQ(b.y, 1);
  const Components c = components(1, 180);
  EXPECT_EQ(c.x, -1);
  EXPECT_LT(c.y, 0);
  // No magnitude, no vector, whatever the angle; a negative one points back.
  EXPECT_EQ(components(0, 123).x, 0);
  EXPECT_EQ(components(0, 123).y, 0);
  EXPECT_EQ(components(-2, 0).x, -2);
  // 450 degrees is 90 within rounding.
  EXPECT_NEAR(components(1, 450).y, 1, 1e-12);
}

TEST(VectorRules, PolarPlacesTheArcTangentByTheSignsOfTheComponents) {
  struct Case {
    double x, y;
    const char* magnitude;
    const char* angle;
  };
  const Case cases[] = {
      {3, 4, "5", "53.13010235415568"},
      {1, 1, "1.4142135623730951", "44.99999999999975"},
      {-1, 1, "1.4142135623730951", "135.00000000000026"},
      {-1, -1, "1.4142135623730951", "224.99999999999974"},
      {1, -1, "1.4142135623730951", "315.0000000000002"},
      {0, 5, "5", "89.9999999999995"},    // y / 0 is infinite
      {0, -5, "5", "269.9999999999995"},  // x = 0 with y < 0 is the third row
      {-5, 0, "5", "180"},                // y = 0 with x < 0 is the second row
      {5, 0, "5", "0"},
      {5, -0.0, "5", "0"},  // 0 + t turns a negative zero into zero
      {0, 0, "0", "NAN"},   // 0 / 0
  };
  for (const Case& c : cases) {
    const Polar p = polar(c.x, c.y);
    EXPECT_EQ(Str(p.magnitude), c.magnitude) << c.x << ", " << c.y;
    EXPECT_EQ(Str(p.angle), c.angle) << c.x << ", " << c.y;
  }
}

TEST(VectorRules, QuadrantCountsOnlyWhatMovesOneAsNonZero) {
  struct Case {
    double x, y;
    int quadrant;
  };
  const Case cases[] = {
      {3, 4, 1},     {-3, 4, 2},   {-3, -4, 3},  {3, -4, 4},
      {0, 0, 1},     {0, 2, 1},    {-2, 0, 2},   {0, -2, 3},  // ties fall to the earlier row
      {1e-17, 1, 1}, {-1e-17, 1, 1},  // too small to move 1.0: counts as 0
      {1e-17, -1, 3},                 // x counts as 0, so west wins over east
      {-1e-15, 1, 2},                 // big enough to move 1.0
      {1, -0.0000005, 4},
      {kNan, 1, 1},  {1, kNan, 1},  // a not-a-number passes every test
  };
  for (const Case& c : cases) EXPECT_EQ(quadrant(c.x, c.y), c.quadrant) << c.x << ", " << c.y;
}

TEST(VectorRules, ResultantOfNetComponents) {
  struct Case {
    double x, y;
    const char* magnitude;
    const char* local;
    const char* overall;
    int quadrant;
  };
  const Case cases[] = {
      {3, 4, "5", "53.13010235415568", "53.13010235415568", 1},
      {-3, 4, "5", "-53.13010235415568", "126.86989764584432", 2},
      {-3, -4, "5", "53.13010235415568", "233.13010235415567", 3},
      {3, -4, "5", "-53.13010235415568", "306.86989764584433", 4},
      {0, 0, "0", "0", "0", 1},
      {-2, 0, "2", "0", "180", 2},
      {0, 2, "2", "89.9999999999995", "89.9999999999995", 1},
      {0, -2, "2", "-89.9999999999995", "269.9999999999995", 3},
      // |y| below 1e-06 makes the local angle 0, yet its sign picks the quadrant.
      {1, -0.0000005, "1.000000000000125", "0", "360", 4},
      {-1, 0.0000005, "1.000000000000125", "0", "180", 2},
  };
  for (const Case& c : cases) {
    const Resultant r = resultant(c.x, c.y);
    EXPECT_EQ(Str(r.magnitude), c.magnitude) << c.x << ", " << c.y;
    EXPECT_EQ(Str(r.local), c.local) << c.x << ", " << c.y;
    EXPECT_EQ(Str(r.overall), c.overall) << c.x << ", " << c.y;
    EXPECT_EQ(r.quadrant, c.quadrant) << c.x << ", " << c.y;
  }
  // |y| of exactly 1e-06 is not below the threshold.
  EXPECT_NE(resultant(1, 0.000001).local, 0);
}

TEST(VectorRules, QuadrantTextsUseTheOrdinalSign) {
  const char* plain[] = {"º NE", "º NW", "º SW", "º SE"};
  const char* slashed[] = {"º N/E", "º N/W", "º S/W", "º S/E"};
  for (int q = 1; q <= 4; ++q) {
    EXPECT_EQ(quadrantText(q), plain[q - 1]);
    EXPECT_EQ(quadrantSlashedText(q), slashed[q - 1]);
    EXPECT_EQ(quadrantText(q).substr(0, 2), "\xC2\xBA");  // U+00BA, not the degree sign
  }
}

TEST(VectorRules, SumAddsTheRowsInOrder) {
  RowValues m{}, a{};
  m[0] = 5;
  a[0] = 30;
  Components net = sum(m, a);
  EXPECT_EQ(Str(net.x), "4.33012701891794");
  EXPECT_EQ(Str(net.y), "2.5000000000073666");
  m[4] = -5;
  a[4] = 30;
  net = sum(m, a);
  EXPECT_EQ(net.x, 0);
  EXPECT_EQ(net.y, 0);
  // One row at 90 degrees: x is the tiny negative cosine.
  RowValues m90{}, a90{};
  m90[2] = 5;
  a90[2] = 90;
  EXPECT_EQ(Str(sum(m90, a90).x), "-2.5517059836284813e-11");
}

TEST(VectorRules, OverallRow) {
  const OverallRow zero = overallRow(resultant(0, 0));
  EXPECT_EQ(zero.magnitude, ".0");
  EXPECT_EQ(zero.angle, "n/a");
  EXPECT_EQ(zero.x, ".0");
  EXPECT_EQ(zero.y, ".0");
  RowValues m{}, a{};
  m[0] = 5;
  a[0] = 30;
  const Components net = sum(m, a);
  const OverallRow row = overallRow(resultant(net.x, net.y));
  EXPECT_EQ(row.magnitude, "5.0");
  EXPECT_EQ(row.angle, "30.0º");
  EXPECT_EQ(row.x, "4.33");
  EXPECT_EQ(row.y, "2.5");
  const OverallRow west = overallRow(resultant(-5, -5.1034119672569625e-11));
  EXPECT_EQ(west.angle, "180.0º");
  EXPECT_EQ(west.x, "-5.0");
  EXPECT_EQ(west.y, ".0");
}

// A missing vector as the solver writes it: overall M at B, the other rows
// given as (row, magnitude, angle), solving `target`.
struct Solve {
  double M, B;
  std::initializer_list<std::array<double, 3>> rows;
  int target;
  bool positiveOnly;
  const char* magnitude;
  const char* angle;
};

Missing solve(const Solve& s) {
  RowValues m{}, a{};
  for (const auto& r : s.rows) {
    m[static_cast<size_t>(r[0]) - 1] = r[1];
    a[static_cast<size_t>(r[0]) - 1] = r[2];
  }
  return missingVector(remainder(s.M, s.B, m, a, s.target), s.positiveOnly, 0);
}

TEST(VectorRules, MissingVector) {
  const Solve cases[] = {
      {10, 120, {}, 2, true, "10", "120.0000000003902"},
      {10, 120, {}, 2, false, "-10", "-59.99999999960979"},
      {10, 300, {}, 2, true, "10", "-59.999999999024986"},  // not brought into 0 to 360
      {10, 90, {}, 2, true, "10", "90.0000000002929"},      // the root keeps every digit near the axis
      {10, 0, {}, 2, true, "10", "0"},
      {10, 180, {}, 5, true, "10", "180.0000000005848"},  // y is the tiny sine of 180
      {0, 0, {{1, 5, 0}, {3, 5, 180}, {4, 3, 90}}, 2, true, "2.9999999999489657", "-89.9999999997071"},
      {0, 0, {{1, 2, 60}, {3, -2, -60}}, 2, true, "3.464101615144559", "-89.9999999999995"},  // x exactly 0
      {0, 30, {{3, 4, 0}}, 2, true, "4", "180"},
      {5, 0, {{1, 5, 0}}, 2, true, "0", "0"},  // a zero vector is 0 at 0
      {0, 0, {}, 2, true, "0", "0"},
      // The target row itself does not count.
      {10, 120, {{2, 99, 45}}, 2, true, "10", "120.0000000003902"},
  };
  for (const Solve& s : cases) {
    const Missing v = solve(s);
    EXPECT_EQ(Str(v.magnitude), s.magnitude) << s.M << " at " << s.B;
    EXPECT_EQ(Str(v.angle), s.angle) << s.M << " at " << s.B;
  }
}

TEST(VectorRules, MissingVectorKeepsItsSignedForm) {
  // The signed magnitude and the arc tangent, before the flip, are what row
  // 1's components come from.
  RowValues m{}, a{};
  const Missing v = missingVector(remainder(10, 120, m, a, 1), true, 0);
  EXPECT_EQ(Str(v.signedMagnitude), "-10");
  EXPECT_EQ(Str(v.arcAngle), "-59.99999999960979");
  const Components c = components(v.signedMagnitude, v.arcAngle);
  EXPECT_EQ(Str(c.x), "-5.000000000029516");
  EXPECT_EQ(Str(c.y), "8.660254037827345");
}

TEST(VectorRules, MissingVectorOnTheVerticalAxisPointsItsWay) {
  // x = 0 counts as positive whatever its sign, so the angle follows y.
  for (double x : {0.0, -0.0}) {
    const Missing up = missingVector({x, 5}, true, 0);
    EXPECT_EQ(Str(up.magnitude), "5");
    EXPECT_EQ(Str(up.angle), "89.9999999999995");
    const Missing down = missingVector({x, -5}, true, 0);
    EXPECT_EQ(Str(down.magnitude), "5");
    EXPECT_EQ(Str(down.angle), "-89.9999999999995");
  }
}

TEST(VectorRules, MissingVectorAddsTheReferenceAngleOnlyWithoutAFlip) {
  EXPECT_EQ(missingVector({3, 4}, true, 10).angle, missingVector({3, 4}, true, 0).angle + 10);
  EXPECT_EQ(missingVector({-3, 4}, true, 10).angle, missingVector({-3, 4}, true, 0).angle);
  EXPECT_EQ(missingVector({-3, 4}, false, 10).angle, missingVector({-3, 4}, false, 0).angle + 10);
}

TEST(VectorRules, UncheckedArithmeticGivesNans) {
  EXPECT_TRUE(std::isnan(missingVector({kNan, 1}, true, 0).magnitude));
  const double inf = std::numeric_limits<double>::infinity();
  RowValues m{}, a{};
  m[0] = inf;
  const Components net = sum(m, a);
  EXPECT_TRUE(std::isinf(net.x));
  EXPECT_TRUE(std::isnan(net.y));  // infinity times sin 0
  const Resultant r = resultant(net.x, net.y);
  EXPECT_EQ(r.quadrant, 1);
  EXPECT_EQ(overallRow(r).magnitude, "NAN");
  EXPECT_EQ(overallRow(r).angle, "NANº");
}

}  // namespace
