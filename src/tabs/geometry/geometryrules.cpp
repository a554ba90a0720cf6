/*
 * Implements the Geometry tab's formulas as free functions over field values already held as
 * floats. Each function keeps a fixed order of operations. A product of two floats stays in float,
 * and once a double constant such as kPi or a double literal such as 2.0 joins in, the rest is
 * done in double and narrowed once by kit::single. The inverse functions divide by their other
 * inputs with no test, so a zero divisor gives an infinity, or NaN when the dividend is also zero.
 */
#include "tabs/geometry/geometryrules.h"

#include <cmath>

#include "kit/numbers.h"

namespace geometry {

using kit::single;

// ---------------------------------------------------------------- plane shapes

float rectangleArea(float l, float w) { return l * w; }
// Because 2.0 is a double, both products and their sum are formed in double. For example, l = 3
// and w = 2 give 4.0 + 6.0 = 10.
float rectanglePerimeter(float l, float w) { return single(2.0 * w + 2.0 * l); }
// This is a plain float division: a = 6 and w = 2 give 3.
float rectangleLength(float a, float w) { return a / w; }
float rectangleWidth(float a, float l) { return a / l; }

float squareArea(float s) { return s * s; }
float squarePerimeter(float s) { return single(4.0 * s); }
float squareSide(float p) { return single(p / 4.0); }

// 0.5 is a double, so the half base times the height is done in double. For example, b = 4 and h =
// 3 give 6.
float triangleArea(float b, float h) { return single((0.5 * b) * h); }

double triangleSide(float b, float h) {
  // Half the base squared stays in double; the height squared is a single.
  const double halfBaseSquared = (0.5 * b) * (0.5 * b);
  const float heightSquared = h * h;
  // The float heightSquared is widened for the sum. For b = 6 and h = 4 the side is sqrt(9 + 16) =
  // 5.
  return std::sqrt(halfBaseSquared + heightSquared);
}

float trianglePerimeter(float b, float h) {
  const double side = triangleSide(b, h);
  // The equal side is added twice, left to right, in double. For b = 6 and h = 4 this gives 6 + 5
  // + 5 = 16.
  return single((b + side) + side);
}

// This solves a = 0.5·b·h for h. For example, a = 6 and b = 4 give 6 / 2 = 3.
float triangleHeight(float a, float b) { return single(a / (0.5 * b)); }
float triangleBase(float a, float h) { return single(a / (0.5 * h)); }

float circleArea(float r) {
  const float rr = r * r;
  return single(kPi * rr);
}
float circleCircumference(float r) { return single((2.0 * r) * kPi); }
// A negative area makes the square root NaN.
float circleRadius(float a) { return single(std::sqrt(a / kPi)); }

// ---------------------------------------------------------------- solids

float solidSurface(float l, float w, float h) {
  const float wh = w * h, lw = l * w, hl = h * l;
  // The grouping (wh + lw) + hl fixes the float rounding order, and the doubling then happens in
  // double.
  const float sum = (wh + lw) + hl;
  return single(2.0 * sum);
}
float solidVolume(float l, float w, float h) {
  const float hl = h * l;
  // This stays entirely in float. For example, l = 2, w = 3 and h = 4 give 8 × 3 = 24.
  return hl * w;
}
float solidLength(float v, float w, float h) { return v / (h * w); }
float solidWidth(float v, float l, float h) { return v / (h * l); }
float solidHeight(float v, float l, float w) { return v / (l * w); }

float coneSurface(float r, float h) {
  const float rr = r * r, hh = h * h;
  const float sum = rr + hh;
  // Only the float sum is widened before the square root. For r = 3 and h = 4 this gives π·3·5 ≈
  // 47.12.
  return single((kPi * r) * std::sqrt(static_cast<double>(sum)));
}
float coneVolume(float r, float h) {
  const float rr = r * r;
  // The product is multiplied by kThird rather than divided by 3. For r = 3 and h = 4 the result
  // is 12π ≈ 37.70.
  return single(((kPi * rr) * h) * kThird);
}
float coneRadius(float v, float h) { return single(std::sqrt((3.0 * v) / (kPi * h))); }
float coneHeight(float v, float r) { return single((3.0 * v) / ((kPi * r) * r)); }

float sphereSurface(float r) { return single((kFourPi * r) * r); }
float sphereVolume(float r) { return single(((kFourThirdsPi * r) * r) * r); }
// The cube root is taken with pow and kThird, so a negative volume gives NaN. A volume of about
// 4.18879 gives a radius of 1.
float sphereRadius(float v) { return single(std::pow((3.0 * v) / kFourPi, kThird)); }

// For r = 1 and h = 1 the side and the two end discs are 2π each, for a total of about 12.566.
float cylinderSurface(float r, float h) { return single((kTwoPi * r) * h + (kTwoPi * r) * r); }
float cylinderVolume(float r, float h) { return single(((kPi * r) * r) * h); }

float cylinderRadius(float s, float h) {
  // r = (-p*h + sqrt(p^2*h^2 + 2*p*s)) / (2*p) with p pi as a single; the
  // smaller root is negative for a positive surface and never used. The
  // sign of the discriminant is not tested: a negative one gives NAN.
  const float p = kSinglePi;
  const float u = -p * h;
  const float pp = p * p;
  const float pph = pp * h;
  const float v = pph * h;
  const double w = (2.0 * p) * s;
  // 0.5 / p is computed in double. For s = 4π and h = 1 the steps give v = π² and w = 8π², so the
  // result is (−π + 3π) / (2π) = 1.
  return single((0.5 / p) * (u + std::sqrt(v + w)));
}

float cylinderHeight(float v, float r) {
  const float rr = r * r;
  // The product rr·kPi is formed in double. For example, v = π and r = 1 give a height of 1.
  return single(v / (rr * kPi));
}

}  // namespace geometry
