// Conversions between text and numbers, shared by every calculator.
//
// All of them are independent of the process locale: a decimal-comma locale
// changes nothing, the point is always the decimal separator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kit {

// Number from text: the longest decimal prefix of the text after leading
// blanks (optional sign, digits with an optional point, optional exponent,
// as kit/decimal.h reads a number).
// Empty or non-numeric text is 0; a value too large is plus or minus infinity.
double Val(std::string_view text);

// Number from a text that Str may have written: "INF", "-INF" and "NAN"
// (the whole text, as Str writes them) stand for the values they name; any
// other text reads as Val reads it. For a calculation that reads back its
// own results, so that a non-finite value carries on instead of turning 0.
double ValWritten(std::string_view text);

// Narrowing to single precision: IEEE round to nearest, values beyond the
// single range become infinities. Never undefined behaviour.
float single(double value);

// Conversion of a double to a 32-bit integer, truncating towards zero.
// Values outside the range, and not-a-number, give -2147483648.
std::int32_t toInt32(double value);

// Text from number: the shortest digits that read back to the same value,
// plain for magnitudes from 1e-5 up to 1e15, otherwise with an exponent
// ("2.5497e-11", "1.5e+20"); "INF", "-INF", "NAN" for non-finite values.
std::string Str(float value);
std::string Str(double value);
std::string Str(std::int32_t value);

// Number to text by pattern: "0" a digit always shown, "#" a digit shown
// when significant, "." the point, leading "-" the sign, "e+" an exponent.
// Rounds the exact binary value, ties away from zero. A negative value keeps
// its minus sign under any pattern; a value that rounds to zero has no sign.
std::string Format(double value, std::string_view pattern);

// The one-character text of a character code (13 is the line break of
// multi-line label texts).
std::string Chr(int code);

}  // namespace kit
