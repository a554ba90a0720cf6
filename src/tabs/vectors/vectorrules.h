// The computations of the "Vectors" tab, free of widgets: a row's
// conversion in both directions, the sum of the rows, the resultant with its
// quadrant, and the missing vector. Everything is double precision with the
// tab's typed conversion factors; nothing is validated, so a zero divisor
// gives an infinity or not-a-number, written as it comes.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vectors {

// Degrees to radians, as typed (about 5.7e-14 above pi/180, so 90 degrees
// lands just above pi/2 and its cosine is a tiny negative number).
inline constexpr double kDegree = 0.01745329252;
// Radians to degrees, as typed (about 3.2e-13 below 180/pi).
inline constexpr double kRadian = 57.295779513082;

inline constexpr int kRows = 8;
using RowValues = std::array<double, kRows>;  // one value per row, row 1 first

struct Components {
  double x, y;
};

struct Polar {
  double magnitude, angle;
};

// A vector of magnitude m at the standard angle a (degrees):
// x = m * cos(a * kDegree), y = m * sin(a * kDegree).
Components components(double m, double a);

// A row entered by its components: the magnitude sqrt(x*x + y*y) and the
// standard angle from the arc tangent of y / x, placed by the signs of x and
// y compared exactly with 0 (a point on an axis takes the first quadrant
// that admits it; (0, 0) gives a not-a-number angle).
Polar polar(double x, double y);

// The sum of the rows' components, added in row order from row 1.
Components sum(const RowValues& magnitudes, const RowValues& angles);

// The quadrant (1 to 4) of a net vector. A component counts as negative only
// when adding it to 1.0 gives less than 1.0, so a tiny one counts as 0 and 0
// falls on the north or east side; a not-a-number passes every test.
int quadrant(double x, double y);

// The resultant of net components: the overall magnitude, the local angle
// (0 when |y| < 1e-06, else the arc tangent of y / x in degrees), the
// quadrant and the overall (standard) angle.
struct Resultant {
  double x, y, magnitude, local;
  int quadrant;
  double overall;
};
Resultant resultant(double x, double y);

// The quadrant as the net-component edits write it ("º NE" …) and as the
// resultant computation writes it ("º N/E" …).
std::string_view quadrantText(int quadrant);
std::string_view quadrantSlashedText(int quadrant);

// The "Overall:" row under the four columns: magnitude, angle ("n/a" for a
// zero magnitude), x and y, each with the pattern "-#.0#".
struct OverallRow {
  std::string magnitude, angle, x, y;
};
OverallRow overallRow(const Resultant& r);

// The missing vector of row `target` (1 to 8): the overall vector of
// magnitude M at angle B less the other seven rows, subtracted one at a time
// in row order.
Components remainder(double M, double B, const RowValues& magnitudes, const RowValues& angles, int target);

// The row a missing vector (x, y) is written as. `signedMagnitude` and
// `arcAngle` are the magnitude sqrt(x*x + y*y), negative when x < 0, and the
// arc tangent of y / x in degrees (between -90 and 90). With positiveOnly a
// negative magnitude is written positive with 180 added to the angle;
// otherwise the angle gets refAngle added. A zero vector is 0 at 0.
struct Missing {
  double signedMagnitude, arcAngle;
  double magnitude, angle;  // what the row's fields get
};
Missing missingVector(Components rest, bool positiveOnly, double refAngle);

}  // namespace vectors
