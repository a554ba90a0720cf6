/*
 * Converts rows between polar and component form and combines them. sum adds every row's
 * components into a net vector, and resultant measures that vector and places it in a quadrant.
 * remainder subtracts all rows but one from a known overall vector, and missingVector turns that
 * back into the row's magnitude and angle. components is the one step all three row loops share,
 * and the number from quadrant picks the text in quadrantText and quadrantSlashedText.
 */
#include "tabs/vectors/vectorrules.h"

#include <cmath>

#include "kit/numbers.h"

namespace vectors {

Components components(double m, double a) {
  const double r = a * kDegree;
  return {m * std::cos(r), m * std::sin(r)};
}

Polar polar(double x, double y) {
  const double m = std::sqrt(x * x + y * y);
  // Example: polar(-3, 4) gives m = 5 and t = atan(-4/3) in degrees, about -53.13, so the second
  // branch makes a = 180 - 53.13 = 126.87. The branches are tried in order, so (-2, 0) stops at
  // the second branch with 180 - 0 = 180.
  const double t = std::atan(y / x) * kRadian;
  double a = t;  // x or y not a number: so is the angle
  if (x >= 0 && y >= 0) a = 0 + t;  // 0 + t turns a negative zero into zero
  else if (x <= 0 && y >= 0) a = 180 - std::abs(t);
  else if (x <= 0 && y <= 0) a = 180 + std::abs(t);
  else if (x >= 0 && y <= 0) a = 360 - std::abs(t);
  return {m, a};
}

Components sum(const RowValues& magnitudes, const RowValues& angles) {
  Components net = components(magnitudes[0], angles[0]);
  // Row 1 seeded net above, so the loop starts at index 1 and adds rows 2 to 8. Every row is
  // added, because a row of magnitude 0 at any angle contributes (0, 0).
  for (int i = 1; i < kRows; ++i) {
    const Components c = components(magnitudes[i], angles[i]);
    net.x = net.x + c.x;
    net.y = net.y + c.y;
  }
  return net;
}

int quadrant(double x, double y) {
  const double xs = x + 1.0;
  const double ys = y + 1.0;
  if (!(ys < 1.0) && !(xs < 1.0)) return 1;
  if (!(ys < 1.0) && !(xs > 1.0)) return 2;
  if (!(ys > 1.0) && !(xs > 1.0)) return 3;
  return 4;  // the three tests above leave y below and x above the axis
}

Resultant resultant(double x, double y) {
  Resultant r{x, y, std::sqrt(x * x + y * y), 0.0, quadrant(x, y), 0.0};
  // Example: resultant(-3, -4) has quadrant 3, local = atan(4/3) in degrees, about 53.13, and
  // overall = 180 + 53.13 = 233.13. While y is near 0, local stays 0, which also keeps atan(0/0)
  // out for the zero vector.
  if (!(std::abs(y) < 0.000001)) r.local = std::atan(y / x) * kRadian;
  switch (r.quadrant) {
    case 1: r.overall = r.local; break;
    case 2: r.overall = 180.0 - std::abs(r.local); break;
    case 3: r.overall = 180.0 + std::abs(r.local); break;
    default: r.overall = 360.0 - std::abs(r.local); break;
  }
  return r;
}

std::string_view quadrantText(int q) {
  switch (q) {
    case 1: return "º NE";
    case 2: return "º NW";
    case 3: return "º SW";
    default: return "º SE";
  }
}

std::string_view quadrantSlashedText(int q) {
  switch (q) {
    case 1: return "º N/E";
    case 2: return "º N/W";
    case 3: return "º S/W";
    default: return "º S/E";
  }
}

OverallRow overallRow(const Resultant& r) {
  constexpr std::string_view pattern = "-#.0#";
  return {kit::Format(r.magnitude, pattern),
          r.magnitude == 0 ? std::string("n/a") : kit::Format(r.overall, pattern) + "º",
          kit::Format(r.x, pattern), kit::Format(r.y, pattern)};
}

Components remainder(double M, double B, const RowValues& magnitudes, const RowValues& angles, int target) {
  Components rest = components(M, B);
  for (int row = 1; row <= kRows; ++row) {
    if (row == target) continue;
    const Components c = components(magnitudes[row - 1], angles[row - 1]);
    rest.x = rest.x - c.x;
    rest.y = rest.y - c.y;
  }
  return rest;
}

Missing missingVector(Components rest, bool positiveOnly, double refAngle) {
  Missing v{0.0, 0.0, 0.0, 0.0};
  if (!(rest.x == 0 && rest.y == 0)) {
    // x = 0 counts as positive, of either sign, so that the angle of a
    // vertical vector agrees with its positive magnitude.
    const double x = rest.x == 0 ? 0.0 : rest.x;
    const double y = rest.y;
    v.signedMagnitude = std::sqrt(x * x + y * y);
    // Example: rest = (-3, 4) gives signedMagnitude -5 and arcAngle about -53.13. With
    // positiveOnly the row gets 5 at 126.87; otherwise it gets -5 at -53.13 + refAngle.
    if (x < 0) v.signedMagnitude = -v.signedMagnitude;
    v.arcAngle = kRadian * std::atan(y / x);
  }
  if (positiveOnly && v.signedMagnitude < 0) {
    v.magnitude = std::abs(v.signedMagnitude);
    v.angle = v.arcAngle + 180;
  } else {
    v.magnitude = v.signedMagnitude;
    v.angle = v.arcAngle + refAngle;
  }
  return v;
}

}  // namespace vectors
