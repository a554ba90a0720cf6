// The Geometry tab's formulas, free of widgets.
//
// Every input is a field's value already narrowed to single precision. An
// operation between two singles is done in single precision (float * float);
// as soon as one of the typed double constants or a double intermediate takes
// part, the work stays in double until the result is narrowed with
// kit::single. Each function returns the value the tab writes.
#pragma once

namespace geometry {

// The constants as the program types them (not the exact values).
inline constexpr double kPi = 3.141592654;
inline constexpr double kTwoPi = 6.283185308;
inline constexpr double kFourPi = 12.566370616;
inline constexpr double kFourThirdsPi = 4.1887902053333335;
inline constexpr double kThird = 0.3333333333333333;
// The cylinder's radius solver works with pi held as a single.
inline constexpr float kSinglePi = 3.1415927410125732f;

// Rectangle: length l, width w, area a.
float rectangleArea(float l, float w);
float rectanglePerimeter(float l, float w);
float rectangleLength(float a, float w);
float rectangleWidth(float a, float l);

// Square: side s, perimeter p.
float squareArea(float s);
float squarePerimeter(float s);
float squareSide(float p);

// Isosceles triangle: base b, height h onto the base, area a.
float triangleArea(float b, float h);
// The length of each of the two equal sides, in double precision.
double triangleSide(float b, float h);
float trianglePerimeter(float b, float h);
float triangleHeight(float a, float b);
float triangleBase(float a, float h);

// Circle: radius r, area a.
float circleArea(float r);
float circleCircumference(float r);
float circleRadius(float a);

// Rectangular solid: length l, width w, height h, volume v.
float solidSurface(float l, float w, float h);
float solidVolume(float l, float w, float h);
float solidLength(float v, float w, float h);
float solidWidth(float v, float l, float h);
float solidHeight(float v, float l, float w);

// Cone: radius r, height h, volume v. The surface is the lateral surface
// (the base disc is not part of it).
float coneSurface(float r, float h);
float coneVolume(float r, float h);
float coneRadius(float v, float h);
float coneHeight(float v, float r);

// Sphere: radius r, volume v.
float sphereSurface(float r);
float sphereVolume(float r);
float sphereRadius(float v);

// Closed cylinder: radius r, height h, surface s, volume v. The surface is
// the side 2*pi*r*h plus the two end discs 2*pi*r^2.
float cylinderSurface(float r, float h);
float cylinderVolume(float r, float h);
// The larger root of 2*pi*r^2 + 2*pi*h*r - s = 0.
float cylinderRadius(float s, float h);
float cylinderHeight(float v, float r);

}  // namespace geometry
