// The computations of the "Laws" tab, free of widgets: each takes the values
// read from its fields and returns the value to write back.
//
// The first three groups work in double precision with the tab's typed
// conversion factors; the Pythagorean group works in single precision.
// Nothing is validated: a zero divisor or an argument outside the domain of
// an inverse function gives an infinity or not-a-number, written as it comes.
#pragma once

namespace laws {

// Degrees to radians, as typed: one unit in the last place above the double
// nearest pi/180, so 90 degrees lands just above pi/2.
inline constexpr double kDegreesToRadians = 0.0174532925199433;
// Radians to degrees: the double nearest 180/pi.
inline constexpr double kRadiansToDegrees = 57.29577951308232;

// Law of cosines, a side: the square root of (p*p + q*q) - 2*p*q*cos(angle),
// where p and q are the two sides enclosing the angle (degrees).
double cosineSide(double p, double q, double angleDegrees);

// Law of cosines, an angle in degrees: the arc cosine of
// (p*p + q*q - opposite*opposite) / (2*p*q), where p and q enclose it.
double cosineAngle(double opposite, double p, double q);

// Law of sines, a side from its opposite angle (degrees) and a known pair of
// another side with its opposite angle: side * sin(angle) / sin(pairAngle),
// using the first pair when both of its values are greater than 0, else the
// second pair when both of its values are; with neither, the first pair's
// formula gives what it gives.
double sineSide(double angleDegrees, double side1, double angle1, double side2, double angle2);

// The right-triangle ratios. Each row relates an angle (degrees) to the
// quotient of two sides, numerator over denominator:
//   Sine: opposite / hypotenuse, Cosine: adjacent / hypotenuse,
//   Tangent: opposite / adjacent.
enum class Ratio { Sine, Cosine, Tangent };

// The angle whose ratio is numerator / denominator.
double ratioAngle(Ratio ratio, double numerator, double denominator);
// The numerator side: denominator * ratio(angle).
double ratioNumerator(Ratio ratio, double denominator, double angleDegrees);
// The denominator side: numerator / ratio(angle).
double ratioDenominator(Ratio ratio, double numerator, double angleDegrees);

// Pythagorean theorem in single precision: every square, the sum or
// difference of the squares, and the root are narrowed to single.
float pythagoreanHypotenuse(float a, float b);  // sqrt(a*a + b*b)
float pythagoreanLeg(float c, float other);      // sqrt(c*c - other*other)

}  // namespace laws
