// Number texts as the tests look at them, read and rounded by the kit's
// one reader and rounder (kit/decimal.h): whether a drawn text is a number,
// how many significant digits it shows, and a number text rounded.
#pragma once

#include <string>
#include <string_view>

#include "kit/decimal.h"

namespace numbertexts {

// Whether the whole text is one number by readDecimal's grammar: an
// optional sign, digits with an optional point, an optional exponent.
inline bool isNumberText(std::string_view text) { return kit::wholeDecimal(text).has_value(); }

// The significant digits a number text shows (leading zeros not counted);
// 0 for a text that is not a number.
inline int significantDigits(std::string_view text) {
  const auto n = kit::wholeDecimal(text);
  return n ? static_cast<int>(n->digits.size()) : 0;
}

// A number text rounded by roundedText, keeping its sign; empty when the
// text is not a number.
inline std::string roundedNumber(std::string_view text, int digits, bool scientific) {
  const auto n = kit::wholeDecimal(text);
  return n ? kit::roundedText(*n, digits, scientific) : std::string();
}

}  // namespace numbertexts
