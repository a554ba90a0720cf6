// The rules of the "Zeroes" tab, free of widgets: synthetic division of the
// grid's texts by a candidate zero, the count of leading "0" coefficients
// that decides which columns are used, the insertion of the coefficients
// into the grid, the arrows' step and the found-zero list's slot counter.
//
// The grid has eight columns. A row is held as eight texts, column k at
// index k - 1; the middle row has no cell in column 1, so its index 0 is
// unused and stays empty.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zeros {

inline constexpr int kColumns = 8;
using Row = std::array<std::string, kColumns>;

// The candidate zero c/d: the quotient in double precision, narrowed to
// single. d reading 0 gives an infinity, or not-a-number when c reads 0 too.
float candidate(double c, double d);

// The middle and bottom rows one division pass writes.
struct Division {
  Row middle;  // index 0 unused
  Row bottom;
};

// One pass of the division over the grid's texts, in single precision:
//   bottom 1 = the text of top 1, unchanged;
//   middle 2 = z * a(1);
//   for k = 2 … 8: r(k) = a(k) + s(k), bottom k = r(k), middle k+1 = r(k) * z,
// where a(k) is the top text read as a number and s(k) the middle text this
// pass found there (not the one it writes). Middle texts that show an
// infinity or not-a-number read as those values, so a division by a
// candidate with d = 0 never looks like a finished one. Every sum and
// product is rounded to single and written as its shortest text.
Division divisionPass(const Row& top, const Row& middle, float z);

// The eight passes of a division, each on the middle row the pass before
// wrote: the result is the left-to-right synthetic division in which each
// middle value enters its column's sum as the text it shows.
Division divide(const Row& top, const Row& middle, float z);

// The number of leading coefficients, from the x^7 field on and among the
// first six only, whose whole text is "0" (a text test: "0.0", " 0", "00",
// "-0" and the empty text are not "0"). From 0 to 6.
int skipCount(const Row& coefficients);

// The grid's top row for the entered coefficients: the leading "0" fields
// counted by skipCount are dropped, the rest move left unchanged as texts,
// and the freed cells at the right end are empty.
Row insertCoefficients(const Row& coefficients);

// An arrow's step of a candidate field's value: truncated toward zero,
// clamped to the 32-bit range (not-a-number counts as 0), then one up or
// down, staying at the range's end instead of wrapping round.
std::int32_t step(double value, bool up);

// The found-zero list's counter before a store gives the slot it fills: the
// next one, and after slot 8 slot 1 again.
std::int32_t nextSlot(std::int32_t sz);
inline constexpr std::int32_t kSlots = 8;

}  // namespace zeros
