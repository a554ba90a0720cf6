// The unit converter's conversion table: for every unit code, the names of
// the fifteen result rows and the text of each row's value, computed from
// the source value. No kit controls: a code and a number in, texts out.
//
// Every value of a unit category is the source value multiplied by, or
// divided by, one literal of its own for that ordered pair of units, in
// double precision, written with Str. No value goes through a base unit and
// no factor is the inverse of the opposite one, so there and back need not
// give the start value. The temperatures are the only formulas with an
// offset. The reference tables write fixed texts and ignore the value;
// "Notation" writes the value with the pattern "-#.###e+".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace units {

inline constexpr int kRows = 15;

enum class Category { Length, Time, Mass, Force, Pressure, Speed, Volume, Energy, Temperature, Reference, Notation };

// What one unit code shows. Index 0 is row 1; a row without a name or
// value holds the empty text.
struct Panel {
  Category category;
  std::array<std::string, kRows> names;
  std::array<std::string, kRows> values;
};

// The panel of a unit code for the source value x. The code is compared as
// whole text ("7", never "07" or " 7"); nullopt for any text that is no
// unit code, such as the empty code before the first choice.
std::optional<Panel> panel(std::string_view code, double x);

// The names of the "Length" rows, which every length unit shows.
const std::array<std::string_view, kRows>& lengthNames();

// The pattern "Notation" writes its value with.
inline constexpr std::string_view kNotationPattern = "-#.###e+";

}  // namespace units
