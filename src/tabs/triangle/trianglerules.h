// The triangle solver's rules, free of widgets: one solver pass turns the six
// working values (sides and angles as read from the tab's fields) into the
// list of writes the tab then makes to its fields, in order.
//
// Working values are single precision. Every rule computes in double
// precision on them and narrows its result to single once, where the result
// is stored; the single-precision steps inside a formula are marked where
// they happen. The degree factors are the program's typed constants.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace triangle {

inline constexpr double kDegToRad = 0.017453292519943;
inline constexpr double kRadToDeg = 57.295779513082;

// The three sides and three angles (degrees) of one pass.
struct Values {
  float a = 0, b = 0, c = 0;
  float A = 0, B = 0, C = 0;
};

// Present: greater than zero. Zero, negative and not-a-number values are
// absent.
inline bool present(float v) { return v > 0; }

// The working value of a side: the field's value, or for a radical side the
// coefficient times the square root of the field's value.
float readSide(double field, bool radical, double coefficient);

// The triangle kind, as the hidden kind field holds it ("1" right, "2"
// oblique; any other text is the general kind).
enum class TriangleKind { General, Right, Oblique };
TriangleKind kindFromText(const std::string& text);

// How a computed side is written: a whole number as plain text with its box
// unticked; any other value as the text of its square with its box ticked
// (so the side reads back as the root of that square).
struct SideText {
  bool radical;
  std::string text;
};
SideText radicalWriteBack(float x);

// One law-of-sines group: two angles P and Q (degrees) and the sides p and q
// opposite them. The group acts only when exactly one of the four is
// missing, the angles it has lie strictly between 0 and 90 degrees and, for
// an angle, the arcsine's argument lies within -1 to 1. It then finds the
// missing one by the law of sines.
enum class GroupValue { AngleP, AngleQ, SideP, SideQ };
struct GroupResult {
  GroupValue which;
  float value;  // an angle in radians, a side as it is
};
std::optional<GroupResult> lawOfSinesGroup(float P, float Q, float p, float q);

// Law of cosines: the angle (radians, narrowed) opposite side `opposite`,
// between sides s1 and s2.
float angleFromSides(float opposite, float s1, float s2);

// Law of cosines: the third side from two sides and the angle (degrees)
// between them.
float thirdSide(float s1, float s2, float included);

// Heron's formula, every step in single precision but the square root.
float heronArea(float a, float b, float c);

// Whether a right triangle's sides agree with the Pythagorean theorem
// (exact comparison of the single-precision squares).
bool pythagorean(float a, float b, float c);

// The writes of one pass, in the order the pass makes them.
enum class Field { aside, bside, cside, aangle, bangle, cangle, area };
struct Write {
  enum class What {
    Text,     // field gets text
    Side,     // side field (aside, bside, cside) gets x by the radical write-back
    Message,  // a message box with text
    Warning,  // the Pythagorean warning is shown (show) or hidden
  };
  What what;
  Field field = Field::area;
  std::string text;
  float x = 0;
  bool show = false;

  friend bool operator==(const Write&, const Write&) = default;
};

inline constexpr const char* kSameAnglesMessage = "The first two angles cannot be the same";

// One solver pass over the values read at its start.
std::vector<Write> solverPass(const Values& v, TriangleKind kind);

}  // namespace triangle
