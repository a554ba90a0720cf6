/*
 * Converts between numbers and text without the locale, all through kit/decimal.h's Decimal of
 * digits, exp10 (the power of ten of the first digit) and sign. Val finds the numeric prefix with
 * decimalLength and reads it with std::from_chars. Str writes the shortest round-trip digits from
 * std::to_chars. Format parses a pattern, takes the double's exact decimal expansion, rounds it
 * with roundedToPlace and lays out the digits, with an exponent when the pattern asks for one.
 */
#include "kit/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "kit/decimal.h"

namespace kit {

namespace {

// The number std::to_chars writes in scientific notation ("d.ddde+XX"),
// the zeros ending its digits dropped.
Decimal parseScientific(const char* first, const char* last) {
  Decimal d;
  // decimalLength fills d; the loop then drops trailing zeros, so empty digits mean zero.
  decimalLength(std::string_view(first, static_cast<size_t>(last - first)), &d);
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// The exact decimal value of a finite, non-negative double.
Decimal exactDecimal(double magnitude) {
  // 767 significant digits hold any double exactly.
  char buf[900];
  // 800 places after the point give 801 significant digits, enough for the exact value; the
  // 900-byte buffer leaves room for the point and the exponent.
  auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 800);
  return parseScientific(buf, r.ptr);
}

template <typename T>
Decimal shortestDecimal(T magnitude) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  return parseScientific(buf, r.ptr);
}

bool isZero(const Decimal& d) { return d.digits.empty(); }

// The digit of place 10^place.
char digitAt(const Decimal& d, int place) {
  // digits[0] stands at place exp10. E.g. 25 (digits "25", exp10 1): place 1 gives '2', place 0
  // gives '5', and place 2 or -1 gives '0'.
  const int i = d.exp10 - place;
  if (i < 0 || i >= static_cast<int>(d.digits.size())) return '0';
  return d.digits[i];
}

std::string nonFinite(double v) {
  if (std::isnan(v)) return "NAN";
  return v < 0 ? "-INF" : "INF";
}

template <typename T>
std::string shortestText(T value) {
  if (!std::isfinite(value)) return nonFinite(static_cast<double>(value));
  if (value == 0) return "0";  // negative zero included
  Decimal d = shortestDecimal(std::fabs(value));
  if (value < 0) d.sign = "-";
  // Exponent form applies below 1e-5 or from 1e15: e.g. 0.00001 has exp10 -5 and stays plain,
  // while 1e15 has exp10 15 and takes an exponent.
  return writtenDecimal(d, d.exp10 < -5 || d.exp10 >= 15);
}

// A parsed format pattern.
struct Pattern {
  std::string prefix, suffix;  // literal text around the number
  int intPlaces = 0;           // placeholders before the point
  int minInt = 0;              // "0" placeholders before the point
  bool point = false;
  int maxDec = 0;  // placeholders after the point
  int minDec = 0;  // up to the last "0" after the point
  bool exponent = false;
  bool exponentPlus = false;  // "e+": the exponent always has a sign
};

// E.g. "$#,##0.00" gives prefix "$", intPlaces 4, minInt 1, maxDec 2 and minDec 2; commas are
// skipped and produce no grouping. Leading '-' marks are dropped, since the value's sign decides.
Pattern parsePattern(std::string_view text) {
  Pattern p;
  size_t i = 0;
  while (i < text.size() && text[i] == '-') ++i;  // sign markers
  while (i < text.size() && text[i] != '#' && text[i] != '0' && text[i] != '.') p.prefix += text[i++];
  for (; i < text.size() && (text[i] == '#' || text[i] == '0' || text[i] == ','); ++i) {
    if (text[i] == ',') continue;
    ++p.intPlaces;
    if (text[i] == '0') ++p.minInt;
  }
  if (i < text.size() && text[i] == '.') {
    p.point = true;
    for (++i; i < text.size() && (text[i] == '#' || text[i] == '0'); ++i) {
      ++p.maxDec;
      if (text[i] == '0') p.minDec = p.maxDec;
    }
  }
  // Only "e" followed by a sign starts an exponent; its placeholder digits are skipped without
  // limiting the exponent's digits, and whatever follows becomes the suffix.
  if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E') && (text[i + 1] == '+' || text[i + 1] == '-')) {
    p.exponent = true;
    p.exponentPlus = text[i + 1] == '+';
    i += 2;
    while (i < text.size() && (text[i] == '#' || text[i] == '0')) ++i;
  }
  p.suffix = std::string(text.substr(i));
  return p;
}

// Writes a non-negative decimal, already rounded to pattern.maxDec places,
// with the pattern's digit rules.
std::string placeDigits(const Decimal& d, const Pattern& p) {
  std::string intPart;
  // Integer digits run from the highest place down to the ones, with leading zeros trimmed and
  // then padded to minInt. E.g. 0.5 under "#.##" gives an empty integer part and ".5".
  for (int place = std::max(d.exp10, 0); place >= 0; --place) intPart += digitAt(d, place);
  size_t firstNonZero = intPart.find_first_not_of('0');
  intPart = firstNonZero == std::string::npos ? "" : intPart.substr(firstNonZero);
  if (static_cast<int>(intPart.size()) < p.minInt) intPart.insert(0, p.minInt - intPart.size(), '0');

  std::string frac;
  for (int place = -1; place >= -p.maxDec; --place) frac += digitAt(d, place);
  while (static_cast<int>(frac.size()) > p.minDec && frac.back() == '0') frac.pop_back();

  if (intPart.empty() && frac.empty()) return "0";
  return frac.empty() ? intPart : intPart + "." + frac;
}

}  // namespace

double Val(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
  // Only spaces and tabs are skipped; decimalLength with nullptr measures the numeric prefix.
  const std::string_view written = text.substr(start, decimalLength(text.substr(start), nullptr));
  if (written.empty()) return 0.0;
  const bool negative = written[0] == '-';
  // The sign is removed because std::from_chars does not accept a leading '+', and it is applied
  // afterwards.
  const std::string_view number = written.substr(written[0] == '-' || written[0] == '+' ? 1 : 0);
  double value = 0.0;
  auto r = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Infinity when the first significant digit stands above the ones
    // place, otherwise zero.
    Decimal d;
    decimalLength(number, &d);
    // from_chars leaves value untouched on a range error, so it is set here; e.g. "1e400" (exp10
    // 400) gives infinity and "1e-400" gives 0.
    value = !d.digits.empty() && d.exp10 > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

double ValWritten(std::string_view text) {
  if (text == "INF") return std::numeric_limits<double>::infinity();
  if (text == "-INF") return -std::numeric_limits<double>::infinity();
  if (text == "NAN") return std::numeric_limits<double>::quiet_NaN();
  return Val(text);
}

float single(double value) {
  constexpr double kRoundsToInfinity = 0x1.ffffffp+127;  // FLT_MAX plus half an ulp
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  if (value >= kRoundsToInfinity) return std::numeric_limits<float>::infinity();
  if (value <= -kRoundsToInfinity) return -std::numeric_limits<float>::infinity();
  // Between FLT_MAX and the bound, round-to-nearest gives FLT_MAX; clamping first avoids the
  // undefined conversion of an out-of-range double.
  if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::max();
  if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::max();
  return static_cast<float>(value);
}

std::int32_t toInt32(double value) {
  // The negated test also catches NaN. The bounds lie one past the range and are exclusive, so
  // -2147483648.9 truncates to -2147483648.
  if (!(value > -2147483649.0 && value < 2147483648.0)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

std::string Str(float value) { return shortestText(value); }
std::string Str(double value) { return shortestText(value); }
std::string Str(std::int32_t value) { return std::to_string(value); }

std::string Format(double value, std::string_view patternText) {
  if (!std::isfinite(value)) return nonFinite(value);
  const Pattern p = parsePattern(patternText);
  // signbit also catches -0.0; the minus is left off when the rounded digits are zero.
  const bool negative = std::signbit(value);
  Decimal d = exactDecimal(std::fabs(value));
  std::string body;
  bool zero = false;
  if (!p.exponent) {
    d = roundedToPlace(d, -p.maxDec);
    zero = isZero(d);
    body = placeDigits(d, p);
  } else {
    // E.g. 12345 under "0.00e+0": lead 0, shift 4, and the mantissa 1.2345 rounds to 1.23, giving
    // "1.23e+4".
    const int lead = std::max(p.intPlaces, 1) - 1;  // power of ten of the first mantissa digit
    int shift = 0;
    if (!isZero(d)) {
      shift = d.exp10 - lead;
      d.exp10 = lead;
      d = roundedToPlace(d, -p.maxDec);
      if (d.exp10 > lead) {  // rounding carried into a new digit
        // E.g. 9.996 under "0.00e+0" rounds to 10.00; the exponent moves up by one and the text is
        // "1.00e+1".
        ++shift;
        d.exp10 = lead;
      }
    }
    zero = isZero(d);
    Pattern mantissa = p;
    mantissa.minInt = std::max(p.minInt, 1);  // a normalised mantissa always shows its digit
    body = placeDigits(d, mantissa);
    // An "e-" pattern writes a non-negative exponent after a bare "e", e.g. "1.2e4".
    if (shift < 0) {
      body += "e-";
    } else {
      body += p.exponentPlus ? "e+" : "e";
    }
    body += std::to_string(std::abs(shift));
  }
  return (negative && !zero ? "-" : "") + p.prefix + body + p.suffix;
}

std::string Chr(int code) {
  std::string out;
  const auto c = static_cast<unsigned>(code);
  // UTF-8 uses one byte below 0x80, two below 0x800, three below 0x10000 and four otherwise. E.g.
  // 233 gives the bytes C3 A9.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace kit
