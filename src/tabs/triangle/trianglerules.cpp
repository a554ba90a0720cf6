/*
 * Turns one pass's six working values into the ordered list of field writes that the tab applies.
 * solverPass runs fixed blocks in turn: the law-of-sines groups for the oblique kind, then the law
 * of cosines, the angle sum, the right-triangle rules and the area. Every block reads only the
 * values taken at the start of the pass, so a value that one block finds reaches the others only
 * in the next pass. Where two writes go to one field, the later one stays.
 */
#include "tabs/triangle/trianglerules.h"

#include <cmath>

#include "kit/numbers.h"

namespace triangle {

namespace {

using kit::single;

double sinDeg(float degrees) { return std::sin(double(degrees) * kDegToRad); }
double cosDeg(float degrees) { return std::cos(double(degrees) * kDegToRad); }

// An angle found in radians (already narrowed), as the text of its degrees.
std::string degreesText(float radians) { return kit::Str(double(radians) * kRadToDeg); }

bool acuteAngle(float degrees) { return degrees > 0 && degrees < 90; }

Write text(Field field, std::string t) { return {Write::What::Text, field, std::move(t)}; }
Write side(Field field, float x) { return {Write::What::Side, field, {}, x}; }

}  // namespace

// The result is narrowed once, after the product: field 2 with coefficient 3 gives 3 × 1.41421… =
// 4.2426…, stored as its single.
float readSide(double field, bool radical, double coefficient) {
  if (!radical) return single(field);
  return single(coefficient * std::sqrt(field));
}

TriangleKind kindFromText(const std::string& text) {
  if (text == "1") return TriangleKind::Right;
  if (text == "2") return TriangleKind::Oblique;
  return TriangleKind::General;
}

// A whole value equals its ceiling: 5 gives plain "5", while 2.5 gives "6.25" with the radical
// flag, which readSide with coefficient 1 reads back as 2.5. Not-a-number and infinite values take
// the radical path, since their difference is not zero.
SideText radicalWriteBack(float x) {
  const double d = x;
  if (std::ceil(d) - d == 0) return {false, kit::Str(d)};
  return {true, kit::Str(std::pow(d, 2))};
}

std::optional<GroupResult> lawOfSinesGroup(float P, float Q, float p, float q) {
  // Absent values count as missing, so a zero or negative entry does too; with none or several
  // missing the group stays silent.
  const int missing = !present(P) + !present(Q) + !present(p) + !present(q);
  if (missing != 1) return std::nullopt;
  if (present(P) && !acuteAngle(P)) return std::nullopt;
  if (present(Q) && !acuteAngle(Q)) return std::nullopt;

  auto arcsine = [](double argument) -> std::optional<float> {
    // The negated range test also rejects a not-a-number argument.
    if (!(argument >= -1 && argument <= 1)) return std::nullopt;
    return single(std::asin(argument));
  };
  if (!present(P)) {
    // With P missing, p = 3, q = 5 and Q = 30, the argument is about 3 × 0.5 / 5 = 0.3, and the
    // arcsine is about 0.3047 radians.
    if (auto r = arcsine(double(p) * sinDeg(Q) / double(q))) return GroupResult{GroupValue::AngleP, *r};
    return std::nullopt;
  }
  if (!present(Q)) {
    if (auto r = arcsine(double(q) * sinDeg(P) / double(p))) return GroupResult{GroupValue::AngleQ, *r};
    return std::nullopt;
  }
  if (!present(p)) return GroupResult{GroupValue::SideP, single(double(q) * sinDeg(P) / sinDeg(Q))};
  return GroupResult{GroupValue::SideQ, single(double(p) * sinDeg(Q) / sinDeg(P))};
}

// Only the squares of s1 and s2 are single-precision steps; the opposite side is squared in
// double. For opposite 5 between 3 and 4: (−25 + 9 + 16) / 24 = 0, so acos gives π/2, about 90
// degrees once converted.
float angleFromSides(float opposite, float s1, float s2) {
  const float s1s1 = s1 * s1;
  const float s2s2 = s2 * s2;
  const double cosine = (-(double(opposite) * opposite) + s1s1 + s2s2) / (2.0 * s1 * s2);
  return single(std::acos(cosine));
}

// The squares and their sum are single; the rest is double. Sides 3 and 4 with 90 degrees give
// about 5, since the cosine of the converted angle is near zero but not zero.
float thirdSide(float s1, float s2, float included) {
  const float s1s1 = s1 * s1;
  const float s2s2 = s2 * s2;
  const float squares = s1s1 + s2s2;
  return single(std::sqrt(squares - 2.0 * s1 * s2 * cosDeg(included)));
}

// Sides 3, 4, 5: s = 6, factors 3, 2 and 1, product 36, area 6.
float heronArea(float a, float b, float c) {
  const float ab = a + b;
  const float abc = ab + c;
  const float s = abc * 0.5f;
  const float sa = s - a, sb = s - b, sc = s - c;
  const float p1 = sa * sb;
  const float p2 = p1 * sc;
  const float p = p2 * s;
  return single(std::sqrt(double(p)));
}

// c is the hypotenuse: 3, 4, 5 gives 9 + 16 = 25, so true; squares that agree only nearly in
// single precision give false.
bool pythagorean(float a, float b, float c) {
  const float aa = a * a;
  const float bb = b * b;
  const float cc = c * c;
  const float sum = aa + bb;
  return cc == sum;
}

std::vector<Write> solverPass(const Values& v, TriangleKind kind) {
  const float a = v.a, b = v.b, c = v.c, A = v.A, B = v.B, C = v.C;
  std::vector<Write> out;

  // Law-of-sines groups (oblique kind): each finds the one value it lacks.
  if (kind == TriangleKind::Oblique) {
    struct Group {
      float P, Q, p, q;
      Field angleP, angleQ, sideP, sideQ;
    };
    const Group groups[] = {
        {A, C, a, c, Field::aangle, Field::cangle, Field::aside, Field::cside},
        {A, B, a, b, Field::aangle, Field::bangle, Field::aside, Field::bside},
        {B, C, b, c, Field::bangle, Field::cangle, Field::bside, Field::cside},
    };
    // Each group uses the starting values and acts only while its one value is still missing, so a
    // value found here can complete a neighbouring group in the next pass.
    for (const Group& g : groups) {
      const auto r = lawOfSinesGroup(g.P, g.Q, g.p, g.q);
      if (!r) continue;
      switch (r->which) {
        case GroupValue::AngleP: out.push_back(text(g.angleP, degreesText(r->value))); break;
        case GroupValue::AngleQ: out.push_back(text(g.angleQ, degreesText(r->value))); break;
        case GroupValue::SideP: out.push_back(side(g.sideP, r->value)); break;
        case GroupValue::SideQ: out.push_back(side(g.sideQ, r->value)); break;
      }
    }
  }

  // 1.1 The three angles from three sides.
  if (present(a) && present(b) && present(c)) {
    out.push_back(text(Field::aangle, degreesText(angleFromSides(a, b, c))));
    out.push_back(text(Field::bangle, degreesText(angleFromSides(b, a, c))));
    out.push_back(text(Field::cangle, degreesText(angleFromSides(c, a, b))));
  }

  // 1.2 The third side from two sides and the angle between them; it
  // replaces the third side even when that one was entered too.
  if (present(a) && present(b) && present(C)) out.push_back(side(Field::cside, thirdSide(a, b, C)));
  else if (present(a) && present(c) && present(B)) out.push_back(side(Field::bside, thirdSide(a, c, B)));
  else if (present(b) && present(c) && present(A)) out.push_back(side(Field::aside, thirdSide(b, c, A)));

  // 1.3 The third angle from two angles.
  if (present(A) && present(B)) out.push_back(text(Field::cangle, kit::Str(single(180.0 - A - B))));
  else if (present(A) && present(C)) out.push_back(text(Field::bangle, kit::Str(single(180.0 - A - C))));
  else if (present(B) && present(C)) out.push_back(text(Field::aangle, kit::Str(single(180.0 - B - C))));

  // Right triangles: the right angle is C, c the hypotenuse.
  if (kind == TriangleKind::Right) {
    if (A == B && present(A) && present(B)) out.push_back({Write::What::Message, Field::area, kSameAnglesMessage});
    // This write comes after the angle-sum writes, so 90 replaces any cangle they made; the rules
    // of this pass still use C as it was read.
    out.push_back(text(Field::cangle, "90"));

    // A side from an angle and a side.
    if (present(A) && present(a)) out.push_back(side(Field::cside, single(double(a) / sinDeg(A))));
    else if (present(B) && present(b)) out.push_back(side(Field::cside, single(double(b) / sinDeg(B))));
    else if (present(A) && present(c)) out.push_back(side(Field::aside, single(double(c) * sinDeg(A))));
    else if (present(B) && present(c)) out.push_back(side(Field::bside, single(double(c) * sinDeg(B))));

    // The Pythagorean theorem, each side from the other two.
    const float cc = c * c;
    // Each of the three may act, so c is recomputed from a and b even when c was entered. The
    // warning below tests the sides as read, not these results.
    if (present(b) && present(c)) out.push_back(side(Field::aside, single(std::sqrt(cc - double(b) * b))));
    if (present(a) && present(c)) out.push_back(side(Field::bside, single(std::sqrt(-(double(a) * a) + cc))));
    if (present(a) && present(b)) {
      const float aa = a * a;
      const float bb = b * b;
      const float sum = aa + bb;
      out.push_back(side(Field::cside, single(std::sqrt(double(sum)))));
    }

    // Written in every right-kind pass from the sides as read; the area block below replaces it
    // whenever one of its cases holds.
    out.push_back(text(Field::area, kit::Str(single(0.5 * b * a))));
    out.push_back({Write::What::Warning, Field::area, {}, 0, !pythagorean(a, b, c)});
  }

  // Area: two sides and the angle between them, one side and three angles,
  // or the three sides.
  if (present(a) && present(b) && present(C)) {
    out.push_back(text(Field::area, kit::Str(single(0.5 * a * b * sinDeg(C)))));
  } else if (present(a) && present(B) && present(C) && present(A)) {
    const float aa = a * a;
    // a² is rounded to single before the sines; the rest is double.
    out.push_back(text(Field::area, kit::Str(single(aa * sinDeg(B) * sinDeg(C) / (2.0 * sinDeg(A))))));
  } else if (present(a) && present(b) && present(c)) {
    out.push_back(text(Field::area, kit::Str(heronArea(a, b, c))));
  }
  return out;
}

}  // namespace triangle
