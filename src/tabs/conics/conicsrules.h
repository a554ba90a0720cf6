// The results of the "Conics" and "Axes Rotation" tabs, free of widgets: each
// takes the texts of the entry fields and returns the texts to write.
//
// The conic groups keep every value in single precision, narrowed after each
// step, with square roots taken in double. Their results are texts built
// from literal pieces and numbers formatted with "-0.0#"; two points take two
// lines joined by a carriage return, the second opening with a fixed run of
// spaces that lines it up under the first; sums with an offset are left
// unevaluated ("1.0 + 3.0"). A distance that is whole is shown as a number,
// any other as "√" and its square ("√6.25").
//
// The rotation works in single precision with its own degree factor.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace conics {

// The equation form chosen in a group's popup. The popup's hidden field
// holds the chosen row's index as text: "1" and "2" name the forms centred
// at the origin (major axis along x, along y), "4" and "5" those centred at
// (h,k); every other text ("", "0" for "Select:", "3" for the empty row)
// names none.
enum class Form { OriginX, OriginY, CentredX, CentredY };
std::optional<Form> formOf(std::string_view code);

// What "Calculate" and "?" of the ellipse and hyperbola groups do to their
// red alert: shown for no form ("", "0", "3"), hidden for a form, left as
// it is for any other text.
enum class Alert { Show, Hide, Keep };
Alert alertFor(std::string_view code);

// The opening brackets of the ellipse's and hyperbola's equation for a
// form: "(x +" and "(y +", turned round when the major axis is along y.
struct Brackets {
  const char* first;
  const char* second;
};
Brackets bracketsOf(Form form);

// The entry texts of the ellipse and hyperbola groups: (x + h)²/a² ± (y + k)²/b² = 1,
// with x and y swapped in the forms along y.
struct Entries {
  std::string_view h, k, aSquared, bSquared;
};

// The whole-number test: Ceil(v) − v, formed in double and narrowed. 0 for
// a whole v, above 0 for any other; not a number when v is not one.
float wholeTest(float v);

// The ellipse's six result labels. A distance that is not a number (the
// root of a negative a², b² or a² − b²) gives its label's bare caption.
struct EllipseTexts {
  std::string identification, center, foci, vertices, majorAxis, minorAxis;
};
EllipseTexts ellipse(Form form, const Entries& entries);

// The hyperbola's five result labels; a vertex or focus distance that is
// not a number gives its label's bare caption, the asymptotes show "NAN".
struct HyperbolaTexts {
  std::string identification, center, vertices, foci, asymptotes;
};
HyperbolaTexts hyperbola(Form form, const Entries& entries);

// The parabola's entry texts: p of the origin row, then the three fields of
// the row centred at (h,k) from left to right (h and k in form 4, k and h
// in form 5, then p). A placeholder letter reads as 0.
struct ParabolaEntries {
  std::string_view originP, first, second, p;
};
// The vertex, focus and directrix, all written unevaluated.
struct ParabolaTexts {
  std::string vertex, focus, directrix;
};
ParabolaTexts parabola(Form form, const ParabolaEntries& entries);

// The rotation of axes that removes the xy term of
// A x² + B xy + C y² + D x + E y + F = 0.
inline constexpr double kRadiansToDegrees = 57.29577951;

struct RotationTexts {
  // A′, C′, D′, E′, F′ as their single-precision texts.
  std::array<std::string, 5> coefficients;
  // The angle in degrees with two decimals and "º".
  std::string angle;
  // The sentence naming the conic by the sign of B² − 4AC; none when that
  // is not a number.
  std::optional<std::string> kind;
};
// texts: the entries A, B, C, D, E, F.
RotationTexts rotate(const std::array<std::string_view, 6>& texts);

}  // namespace conics
