// Decimal numbers as digits: the one reader of a number written in decimal,
// the one rounder, and the one writer, for the number conversions
// (kit/numbers.h) and for the fitting of texts (kit/fitting.h). Exact: the
// digits are the ones written, never a binary value's. Free of the toolkit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

// A decimal number as its significant digits and the power of ten of the
// first: value = sign d1.d2d3... x 10^exp10.
struct Decimal {
  std::string sign;         // as written: "", "-" or "+"
  std::string digits;       // from the first non-zero digit on, trailing zeros as written; "" for zero
  int exp10 = 0;            // the power of ten of the first digit; 0 for zero
  bool scientific = false;  // written with an exponent
  bool beyond = false;      // its power of ten lies beyond +-10^9 (see readDecimal)
};

// Reads the longest number at the start of a text:
//
//   number   = [sign] mantissa [exponent] | [sign] digits "." exponent
//   sign     = "+" | "-"
//   mantissa = digits ["." digits] | "." digits
//   exponent = ("e" | "E") [sign] digits
//   digits   = one or more of "0" to "9"
//
// - A point belongs to the number only when a digit follows it, or, after
//   digits, a complete exponent: "5.e3" is 5000, but "5." is the number 5
//   and then a point, so the full stop ending a sentence stays a full stop.
// - An exponent belongs to the number only when it is complete: "1e" and
//   "1e+" are the number 1 and then the rest.
// - ".5", "-.5" and "+3" are numbers; "." and "-" are not.
// - Nothing comes before the sign: " 1" does not start with a number (Val
//   skips leading blanks itself). No "inf", "nan", hexadecimal or digit
//   grouping: "1,5" is the number 1 and then ",5".
// - A power of ten beyond +-10^9 is not held: exp10 is +-10^9, far outside
//   any double either way, with its sign, and `beyond` is set. Such a
//   number's digits cannot be placed, so nothing here rounds or writes it
//   (roundedText gives nothing for it, roundNumbersIn leaves it as it is).
//   Zero is zero whatever its exponent.
// `length` is how many characters the number took. Nothing when the text
// does not start with a number.
std::optional<Decimal> readDecimal(std::string_view text, size_t& length);

// The same reading: how many characters the number at the start of a text
// takes (0 for none), and, where `number` is given, the number. Without it
// nothing is stored: for a reader that wants only where the number ends.
size_t decimalLength(std::string_view text, Decimal* number);

// The number a whole text is, by the same grammar; nothing when the text
// is anything else or more.
std::optional<Decimal> wholeDecimal(std::string_view text);

// The one rounder. The number rounded to its first `keep` significant
// digits, ties and every half or more away from zero ("9.96" to two digits
// is "10"), the zeros that end its digits dropped; its sign and form kept.
// With keep 0 it is zero or one unit of the next power ("0.6" to the ones
// place is "1"); below 0, zero.
Decimal roundedToDigits(Decimal d, int keep);

// The number rounded to the decimal place 10^place, keeping that digit.
Decimal roundedToPlace(const Decimal& d, int place);

// The number written with its sign: plain ("0.0123", "4200", "3.25"), or
// scientific with one digit before the point ("1.23e-2", "4.2e+3").
std::string writtenDecimal(const Decimal& d, bool scientific);

// ---------------------------------------------------------------- number texts

// A number rounded to the given significant digits and written: scientific
// with Str's exponent ("-2.61e+15", "7e-9"), or plain ("4.202"). Empty
// when the plain form would need zeros in place of digits (12345678 to
// three digits) or more than 40 of them, when digits is below 1, or when
// the number's power of ten is beyond what a Decimal holds.
std::string roundedText(const Decimal& number, int digits, bool scientific);

// Whether a number of a text starts at position i: at a digit that does not
// continue a word or a number ("x2" keeps its 2 to itself).
bool startsNumber(std::string_view text, size_t i);

// A text with every number in it that shows more significant digits than
// given rounded to that many, in the form it has (scientific where the
// plain form cannot show it); the rest unchanged, and so is a number whose
// power of ten is beyond what a Decimal holds. Its numbers are those
// startsNumber finds.
// A rounding never reads on into the characters after the number: "2" in
// place of 2.000000000000001 before ".e3" would read as 2000, "7" in place
// of 7.0000000000000001 before ".5" as 7.5. Such a number keeps the fewest
// more digits whose rounding does not ("2.0001.5" for "2.00010000001.5"),
// else it stays as written. With `separate` false every number is rounded
// alike, reading on or not: the width a count of digits gives a text, to
// measure, never to show.
std::string roundNumbersIn(std::string_view text, int digits, bool separate = true);

}  // namespace kit
