// The triangle solver's rules without the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "kit/numbers.h"
#include "tabs/triangle/trianglerules.h"

namespace triangle {
// Readable failures.
void PrintTo(const Write& w, std::ostream* os) {
  *os << "{what " << int(w.what) << ", field " << int(w.field) << ", \"" << w.text << "\", x " << w.x << ", show "
      << w.show << "}";
}
}  // namespace triangle

namespace {

using namespace triangle;

constexpr float kNaNf = std::numeric_limits<float>::quiet_NaN();
constexpr double kPi = std::numbers::pi;

// The angle opposite side x, in degrees, by the law of cosines in double.
double cosineLawAngle(double x, double y, double z) { return std::acos((y * y + z * z - x * x) / (2 * y * z)) * 180 / kPi; }

TEST(TriangleRules, ReadSide) {
  struct Case {
    double field;
    bool radical;
    double coefficient;
    float expected;
  };
  const Case cases[] = {
      {9, true, 2, 6},       // 2·√9
      {9, true, 0, 0},       // an empty coefficient reads 0
      {4, false, 7, 4},      // the coefficient counts only for a radical side
      {0.1, false, 1, 0.1f}, // narrowed to single
      {2, true, 1, 1.41421354f},
  };
  for (const Case& c : cases) EXPECT_EQ(readSide(c.field, c.radical, c.coefficient), c.expected) << c.field;
  EXPECT_TRUE(std::isnan(readSide(-4, true, 1)));
}

TEST(TriangleRules, KindFromText) {
  EXPECT_EQ(kindFromText("1"), TriangleKind::Right);
  EXPECT_EQ(kindFromText("2"), TriangleKind::Oblique);
  for (const char* other : {"", "0", "3", " 2", "2.0", "01"}) EXPECT_EQ(kindFromText(other), TriangleKind::General) << other;
}

TEST(TriangleRules, RadicalWriteBack) {
  struct Case {
    float x;
    bool radical;
    const char* text;
  };
  const Case cases[] = {
      {5, false, "5"},       {5.5f, true, "30.25"}, {0, false, "0"},       {-3, false, "-3"},
      {kNaNf, true, "NAN"},  {std::numeric_limits<float>::infinity(), true, "INF"},
      {1.41421354f, true, "1.9999999315429164"},  // the single √2, squared in double
  };
  for (const Case& c : cases) {
    const SideText t = radicalWriteBack(c.x);
    EXPECT_EQ(t.radical, c.radical) << c.x;
    EXPECT_EQ(t.text, c.text) << c.x;
  }
}

TEST(TriangleRules, LawOfSinesGroupFindsTheOneMissingValue) {
  // A triangle with P = 40, Q = 60 and p = 10: q by the law of sines.
  const double q = 10 * std::sin(60 * kPi / 180) / std::sin(40 * kPi / 180);
  struct Case {
    float P, Q, p, q;
    GroupValue which;
    double expected;  // degrees for an angle
  };
  const Case cases[] = {
      {0, 60, 10, float(q), GroupValue::AngleP, 40},
      {40, 0, 10, float(q), GroupValue::AngleQ, 60},
      {40, 60, 0, float(q), GroupValue::SideP, 10},
      {40, 60, 10, 0, GroupValue::SideQ, q},
      {40, 60, -1, float(q), GroupValue::SideP, 10},  // negative is missing
      {kNaNf, 60, 10, float(q), GroupValue::AngleP, 40},
  };
  for (const Case& c : cases) {
    const auto r = lawOfSinesGroup(c.P, c.Q, c.p, c.q);
    ASSERT_TRUE(r.has_value()) << c.P << " " << c.Q << " " << c.p << " " << c.q;
    EXPECT_EQ(r->which, c.which);
    const bool angle = c.which == GroupValue::AngleP || c.which == GroupValue::AngleQ;
    const double got = angle ? r->value * kRadToDeg : r->value;
    EXPECT_NEAR(got, c.expected, 1e-4);
  }
}

TEST(TriangleRules, LawOfSinesGroupActsOnlyWhenItCan) {
  const float cases[][4] = {
      {40, 60, 10, 13},  // nothing missing
      {0, 0, 10, 13},    // two missing
      {0, 60, 0, 13},
      {0, 0, 0, 0},
      {40, 90, 10, 0},   // an angle of 90 is not strictly below 90
      {100, 30, 0, 5},   // an obtuse angle
      {0, 90, 10, 13},
      {0, 60, 20, 5},    // arcsine of 20·sin 60 / 5, beyond 1
      {30, 0, 1, 3},     // arcsine of 3·sin 30 / 1 = 1.5
  };
  for (const auto& c : cases)
    EXPECT_FALSE(lawOfSinesGroup(c[0], c[1], c[2], c[3]).has_value()) << c[0] << " " << c[1] << " " << c[2] << " " << c[3];
}

TEST(TriangleRules, LawOfCosinesAgainstDouble) {
  const float triangles[][3] = {{3, 4, 5}, {7, 8, 9}, {1, 1, 1}, {2.5f, 6, 6.5f}, {10, 3, 12}};
  for (const auto& t : triangles) {
    const float a = t[0], b = t[1], c = t[2];
    EXPECT_NEAR(angleFromSides(a, b, c) * kRadToDeg, cosineLawAngle(a, b, c), 1e-4);
    EXPECT_NEAR(angleFromSides(c, a, b) * kRadToDeg, cosineLawAngle(c, a, b), 1e-4);
    const double C = cosineLawAngle(c, a, b);
    EXPECT_NEAR(thirdSide(a, b, float(C)), c, 1e-4);
  }
  // 3, 4, 5: the right angle, rounded to single in radians first.
  EXPECT_EQ(kit::Str(double(angleFromSides(5, 3, 4)) * kRadToDeg), "90.00000250447766");
  EXPECT_EQ(thirdSide(5, 7, 60), float(std::sqrt(39.0)));
  // Three sides that make no triangle give no angle.
  EXPECT_TRUE(std::isnan(angleFromSides(10, 1, 2)));
}

TEST(TriangleRules, HeronArea) {
  EXPECT_EQ(heronArea(3, 4, 5), 6.0f);
  EXPECT_EQ(heronArea(7, 8, 9), float(std::sqrt(720.0)));
  EXPECT_EQ(heronArea(2, 2, 4), 0.0f);          // degenerate
  EXPECT_TRUE(std::isnan(heronArea(1, 2, 10)));  // no triangle
}

TEST(TriangleRules, Pythagorean) {
  EXPECT_TRUE(pythagorean(3, 4, 5));
  EXPECT_TRUE(pythagorean(0, 0, 0));
  EXPECT_FALSE(pythagorean(3, 4, 0));
  EXPECT_FALSE(pythagorean(3, 4, 6));
  // No tolerance: the single-precision √2 squares to just under 2.
  EXPECT_FALSE(pythagorean(1, 1, 1.41421354f));
}

Write text(Field f, const char* t) { return {Write::What::Text, f, t}; }
Write side(Field f, float x) { return {Write::What::Side, f, {}, x}; }
Write warning(bool show) { return {Write::What::Warning, Field::area, {}, 0, show}; }

TEST(TriangleRules, PassFromThreeSides) {
  const Values v{3, 4, 5};
  const std::vector<Write> expected{
      text(Field::aangle, "36.86989730957847"), text(Field::bangle, "53.13010177980461"),
      text(Field::cangle, "90.00000250447766"), text(Field::area, "6")};
  EXPECT_EQ(solverPass(v, TriangleKind::General), expected);
  EXPECT_EQ(solverPass(v, TriangleKind::Oblique), expected);  // no group lacks exactly one value
}

TEST(TriangleRules, PassWritesInOrderAndLaterWritesWin) {
  // Three sides and the angles A and B: the angles from the sides, side b
  // again from a, c and B, then C from A and B.
  const Values v{3, 4, 5, 30, 60, 0};
  const std::vector<Write> writes = solverPass(v, TriangleKind::General);
  ASSERT_EQ(writes.size(), 6u);
  EXPECT_EQ(writes[0].field, Field::aangle);
  EXPECT_EQ(writes[1].field, Field::bangle);
  EXPECT_EQ(writes[2].field, Field::cangle);
  EXPECT_EQ(writes[3].what, Write::What::Side);
  EXPECT_EQ(writes[3].field, Field::bside);
  EXPECT_NEAR(writes[3].x, std::sqrt(9 + 25 - 30 * std::cos(kPi / 3)), 1e-5);
  EXPECT_EQ(writes[4], text(Field::cangle, "90"));
  EXPECT_EQ(writes[5], text(Field::area, "6"));
}

TEST(TriangleRules, RightTrianglePass) {
  // Legs 3 and 4: c by Pythagoras, the area from the legs, and the warning,
  // since c was absent at the start of the pass (so Heron's formula does
  // not run either).
  EXPECT_EQ(solverPass(Values{3, 4, 0}, TriangleKind::Right),
            (std::vector<Write>{text(Field::cangle, "90"), side(Field::cside, 5), text(Field::area, "6"), warning(true)}));
  // With c as well: all three sides again, the warning hidden, Heron's area.
  EXPECT_EQ(solverPass(Values{3, 4, 5}, TriangleKind::Right),
            (std::vector<Write>{text(Field::aangle, "36.86989730957847"), text(Field::bangle, "53.13010177980461"),
                                text(Field::cangle, "90.00000250447766"), text(Field::cangle, "90"),
                                side(Field::aside, 3), side(Field::bside, 4), side(Field::cside, 5),
                                text(Field::area, "6"), warning(false), text(Field::area, "6")}));
  // Every field empty: no side, C is 90, area 0, no warning (0 = 0 + 0).
  EXPECT_EQ(solverPass(Values{}, TriangleKind::Right),
            (std::vector<Write>{text(Field::cangle, "90"), text(Field::area, "0"), warning(false)}));
  // Equal first angles: the message, then the pass goes on.
  const auto writes = solverPass(Values{0, 0, 0, 45, 45, 0}, TriangleKind::Right);
  ASSERT_GE(writes.size(), 2u);
  EXPECT_EQ(writes[0], text(Field::cangle, "90"));
  EXPECT_EQ(writes[1], (Write{Write::What::Message, Field::area, kSameAnglesMessage}));
  EXPECT_EQ(writes[2], text(Field::cangle, "90"));
}

TEST(TriangleRules, RightTriangleSideFromAngle) {
  struct Case {
    Values v;
    Field field;
    double expected;
  };
  const double k = kPi / 180;
  const Case cases[] = {
      {{2, 0, 0, 30, 0, 0}, Field::cside, 2 / std::sin(30 * k)},
      {{0, 3, 0, 0, 40, 0}, Field::cside, 3 / std::sin(40 * k)},
      {{0, 0, 10, 30, 0, 0}, Field::aside, 10 * std::sin(30 * k)},
      {{0, 0, 10, 0, 70, 0}, Field::bside, 10 * std::sin(70 * k)},
  };
  for (const Case& c : cases) {
    const auto writes = solverPass(c.v, TriangleKind::Right);
    auto it = std::find_if(writes.begin(), writes.end(), [](const Write& w) { return w.what == Write::What::Side; });
    ASSERT_NE(it, writes.end());
    EXPECT_EQ(it->field, c.field);
    EXPECT_NEAR(it->x, c.expected, 1e-5);
  }
}

TEST(TriangleRules, ObliqueGroupsNeverOverwriteEnteredValues) {
  // A = 40, B = 60, a = 10: only group 2 lacks exactly one value (b).
  const auto writes = solverPass(Values{10, 0, 0, 40, 60, 0}, TriangleKind::Oblique);
  ASSERT_FALSE(writes.empty());
  EXPECT_EQ(writes[0].what, Write::What::Side);
  EXPECT_EQ(writes[0].field, Field::bside);
  for (const Write& w : writes) {
    EXPECT_NE(w.field, Field::aside);
    EXPECT_NE(w.field, Field::aangle);
    EXPECT_NE(w.field, Field::bangle);
  }
  // The general kind leaves b to the next passes' other rules.
  for (const Write& w : solverPass(Values{10, 0, 0, 40, 60, 0}, TriangleKind::General)) EXPECT_NE(w.field, Field::bside);
}

TEST(TriangleRules, AreaRules) {
  const double k = kPi / 180;
  // Two sides and the angle between them.
  auto area = [](const std::vector<Write>& writes) {
    std::string last;
    for (const Write& w : writes)
      if (w.what == Write::What::Text && w.field == Field::area) last = w.text;
    return last;
  };
  EXPECT_NEAR(kit::Val(area(solverPass(Values{5, 7, 0, 0, 0, 60}, TriangleKind::General))),
              0.5 * 5 * 7 * std::sin(60 * k), 1e-5);
  // One side and three angles.
  EXPECT_NEAR(kit::Val(area(solverPass(Values{10, 0, 0, 40, 60, 80}, TriangleKind::General))),
              100 * std::sin(60 * k) * std::sin(80 * k) / (2 * std::sin(40 * k)), 1e-4);
  // No rule applies: the area is not written.
  EXPECT_EQ(area(solverPass(Values{5, 0, 0, 0, 0, 0}, TriangleKind::General)), "");
  // Three sides that make no triangle.
  EXPECT_EQ(area(solverPass(Values{1, 2, 10}, TriangleKind::General)), "NAN");
}

}  // namespace
