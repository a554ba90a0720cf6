#include "kit/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kit {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number as its digits and the power of ten of the first digit:
// value = d0.d1d2... x 10^exp10. Zero is the digits "0" with exponent 0.
struct Decimal {
  std::string digits;
  int exp10 = 0;
};

// Parses the "d.ddde+XX" text of std::to_chars in scientific notation.
Decimal parseScientific(const char* first, const char* last) {
  Decimal d;
  const char* p = first;
  for (; p != last && *p != 'e'; ++p) {
    if (isDigit(*p)) d.digits.push_back(*p);
  }
  if (p != last) std::from_chars(p + 1 + (p[1] == '+'), last, d.exp10);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits == "0") d.exp10 = 0;
  return d;
}

// The exact decimal value of a finite, non-negative double.
Decimal exactDecimal(double magnitude) {
  // 767 significant digits hold any double exactly.
  char buf[900];
  auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 800);
  return parseScientific(buf, r.ptr);
}

template <typename T>
Decimal shortestDecimal(T magnitude) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  return parseScientific(buf, r.ptr);
}

bool isZero(const Decimal& d) { return d.digits.find_first_not_of('0') == std::string::npos; }

// Rounds to the decimal place 10^place (keeping that digit), ties and every
// half or more away from zero.
Decimal roundToPlace(Decimal d, int place) {
  if (isZero(d)) return d;
  const int keep = d.exp10 - place + 1;  // number of digits that stay
  if (keep >= static_cast<int>(d.digits.size())) return d;
  if (keep < 0) return Decimal{"0", 0};
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exp10;
    }
  }
  if (d.digits.empty()) return Decimal{"0", 0};
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// The digit of place 10^place.
char digitAt(const Decimal& d, int place) {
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
  const Decimal d = shortestDecimal(std::fabs(value));
  std::string out = value < 0 ? "-" : "";
  const int n = static_cast<int>(d.digits.size());
  if (d.exp10 >= -5 && d.exp10 < 15) {
    if (d.exp10 >= 0) {
      for (int place = d.exp10; place >= 0; --place) out += digitAt(d, place);
      if (n > d.exp10 + 1) out += "." + d.digits.substr(d.exp10 + 1);
    } else {
      out += "0." + std::string(-d.exp10 - 1, '0') + d.digits;
    }
  } else {
    out += d.digits[0];
    if (n > 1) out += "." + d.digits.substr(1);
    out += d.exp10 < 0 ? "e-" : "e+";
    out += std::to_string(std::abs(d.exp10));
  }
  return out;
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

// A number text that std::from_chars finds out of range: infinity when its
// first significant digit stands above the ones place, otherwise zero.
double outOfRange(std::string_view number) {
  long long intDigits = 0, leadingFracZeros = 0;
  bool seenPoint = false, significant = false;
  size_t k = 0;
  for (; k < number.size() && number[k] != 'e' && number[k] != 'E'; ++k) {
    if (number[k] == '.') {
      seenPoint = true;
    } else if (!significant && number[k] == '0') {
      if (seenPoint) ++leadingFracZeros;
    } else {
      significant = true;
      if (!seenPoint) ++intDigits;
    }
  }
  if (!significant) return 0.0;
  long long exp10 = 0;
  if (k < number.size()) {
    size_t j = k + 1;
    bool expNegative = false;
    if (number[j] == '+' || number[j] == '-') expNegative = number[j++] == '-';
    for (; j < number.size(); ++j) exp10 = std::min<long long>(exp10 * 10 + (number[j] - '0'), 1LL << 40);
    if (expNegative) exp10 = -exp10;
  }
  const long long lead = (intDigits > 0 ? intDigits - 1 : -leadingFracZeros - 1) + exp10;
  return lead > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

double Val(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const size_t numberStart = i;
  size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0.0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) ++j;
      i = j;
    }
  }
  double value = 0.0;
  const char* first = text.data() + numberStart;
  const char* last = text.data() + i;
  auto r = std::from_chars(first, last, value, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) value = outOfRange(text.substr(numberStart, i - numberStart));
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
  if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::max();
  if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::max();
  return static_cast<float>(value);
}

std::int32_t toInt32(double value) {
  if (!(value > -2147483649.0 && value < 2147483648.0)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

std::string Str(float value) { return shortestText(value); }
std::string Str(double value) { return shortestText(value); }
std::string Str(std::int32_t value) { return std::to_string(value); }

std::string Format(double value, std::string_view patternText) {
  if (!std::isfinite(value)) return nonFinite(value);
  const Pattern p = parsePattern(patternText);
  const bool negative = std::signbit(value);
  Decimal d = exactDecimal(std::fabs(value));
  std::string body;
  bool zero = false;
  if (!p.exponent) {
    d = roundToPlace(d, -p.maxDec);
    zero = isZero(d);
    body = placeDigits(d, p);
  } else {
    const int lead = std::max(p.intPlaces, 1) - 1;  // power of ten of the first mantissa digit
    int shift = 0;
    if (!isZero(d)) {
      shift = d.exp10 - lead;
      d.exp10 = lead;
      d = roundToPlace(d, -p.maxDec);
      if (d.exp10 > lead) {  // rounding carried into a new digit
        ++shift;
        d.exp10 = lead;
      }
    }
    zero = isZero(d);
    Pattern mantissa = p;
    mantissa.minInt = std::max(p.minInt, 1);  // a normalised mantissa always shows its digit
    body = placeDigits(d, mantissa);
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
