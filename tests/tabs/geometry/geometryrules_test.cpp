// The Geometry tab's formulas without widgets: where they round and what
// they give at their edges.
#include <gtest/gtest.h>

#include <cmath>

#include "kit/numbers.h"
#include "tabs/geometry/geometryrules.h"

namespace {

using namespace geometry;

TEST(GeometryRules, SinglePiIsTheTypedPiNarrowed) { EXPECT_EQ(kSinglePi, kit::single(kPi)); }

TEST(GeometryRules, TriangleSquaresTheHeightInSinglePrecision) {
  // 0.1f * 0.1f rounded to a single differs from the double square of 0.1f;
  // the side takes the single one, half the base squared stays double.
  const float b = 0.3f, h = 0.1f;
  const float hh = h * h;
  const double expected = std::sqrt((0.5 * b) * (0.5 * b) + static_cast<double>(hh));
  EXPECT_EQ(triangleSide(b, h), expected);
  EXPECT_NE(static_cast<double>(hh), static_cast<double>(h) * h);
  EXPECT_EQ(trianglePerimeter(b, h), kit::single((b + expected) + expected));
}

TEST(GeometryRules, RectangularSolidSumsFaceAreasInSingles) {
  // With every partial product and sum rounded to single, 2(wh + lw + hl).
  const float l = 1.1f, w = 2.3f, h = 3.7f;
  const float sum = ((w * h) + (l * w)) + (h * l);
  EXPECT_EQ(solidSurface(l, w, h), kit::single(2.0 * sum));
  EXPECT_EQ(solidVolume(l, w, h), (h * l) * w);
}

TEST(GeometryRules, CylinderSurfaceIsClosed) {
  // Side 2*pi*r*h plus the two end discs 2*pi*r^2.
  EXPECT_EQ(cylinderSurface(1, 1), kit::single(4 * kPi));
  EXPECT_EQ(cylinderSurface(1, 0), kit::single(2 * kPi));
  EXPECT_EQ(cylinderSurface(0, 5), 0.0f);
}

TEST(GeometryRules, CylinderRadiusInvertsTheSurface) {
  const float radii[] = {0.5f, 1.0f, 2.0f, 3.25f, 10.0f, 123.5f};
  const float heights[] = {0.0f, 1.0f, 2.5f, 40.0f};
  for (float r : radii) {
    for (float h : heights) {
      const float back = cylinderRadius(cylinderSurface(r, h), h);
      EXPECT_NEAR(back, r, r * 2e-6f) << "r " << r << " h " << h;
    }
  }
}

TEST(GeometryRules, UncheckedArithmeticGivesInfinitiesAndNans) {
  EXPECT_TRUE(std::isinf(rectangleLength(5, 0)));
  EXPECT_TRUE(std::isnan(rectangleLength(0, 0)));
  EXPECT_TRUE(std::isnan(circleRadius(-1)));
  EXPECT_TRUE(std::isinf(coneRadius(5, 0)));
  EXPECT_TRUE(std::isnan(coneRadius(0, 0)));
  // Negative discriminant: p^2 h^2 + 2 p S < 0.
  EXPECT_TRUE(std::isnan(cylinderRadius(-10, 1)));
  // A negative volume's cube root through pow is not a number either.
  EXPECT_TRUE(std::isnan(sphereRadius(-1)));
}

TEST(GeometryRules, SphereRadiusUsesTheTypedThird) {
  EXPECT_EQ(sphereRadius(sphereVolume(1)), 1.0f);
  EXPECT_EQ(sphereRadius(sphereVolume(2)), kit::single(std::pow((3.0 * sphereVolume(2)) / kFourPi, kThird)));
}

}  // namespace
