#include "kit/decimal.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace kit {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Where a complete exponent ("e5", "E-07") starting at i ends; 0 for none.
size_t exponentEnd(std::string_view t, size_t i) {
  if (i >= t.size() || (t[i] != 'e' && t[i] != 'E')) return 0;
  size_t j = i + 1;
  if (j < t.size() && (t[j] == '-' || t[j] == '+')) ++j;
  if (j >= t.size() || !isDigit(t[j])) return 0;
  while (j < t.size() && isDigit(t[j])) ++j;
  return j;
}

void dropTrailingZeros(std::string& digits) {
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

}  // namespace

size_t decimalLength(std::string_view t, Decimal* number) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  const size_t mantissa = i;
  size_t digits = 0;
  bool point = false;
  for (; i < t.size(); ++i) {
    if (isDigit(t[i])) {
      ++digits;
    } else if (t[i] == '.' && !point && i + 1 < t.size() &&
               (isDigit(t[i + 1]) || (digits > 0 && exponentEnd(t, i + 1) != 0))) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return 0;
  const size_t mantissaEnd = i, end = exponentEnd(t, i);
  if (!number) return end ? end : mantissaEnd;
  Decimal& n = *number;
  n = Decimal{};
  n.sign = std::string(t.substr(0, mantissa));
  long long whole = 0, leading = 0;  // digits before the point; zeros before the first other digit
  bool beforePoint = true;
  for (size_t k = mantissa; k < mantissaEnd; ++k) {
    if (t[k] == '.') {
      beforePoint = false;
      continue;
    }
    if (beforePoint) ++whole;
    if (n.digits.empty() && t[k] == '0') ++leading;
    else n.digits += t[k];
  }
  long long exponent = 0;
  if (end) {
    size_t j = mantissaEnd + 1;
    const bool negative = t[j] == '-';
    if (t[j] == '-' || t[j] == '+') ++j;
    constexpr long long kMostExponent = 1LL << 40;
    for (; j < end; ++j) exponent = std::min(exponent * 10 + (t[j] - '0'), kMostExponent);
    if (negative) exponent = -exponent;
    n.scientific = true;
  }
  if (!n.digits.empty()) {
    constexpr long long kMostPower = 1000000000;
    const long long power = whole - leading - 1 + exponent;
    n.exp10 = static_cast<int>(std::clamp(power, -kMostPower, kMostPower));
    n.beyond = power != n.exp10;
  }
  return end ? end : mantissaEnd;
}

std::optional<Decimal> readDecimal(std::string_view t, size_t& length) {
  Decimal n;
  length = decimalLength(t, &n);
  if (length == 0) return std::nullopt;
  return n;
}

std::optional<Decimal> wholeDecimal(std::string_view t) {
  size_t length = 0;
  auto n = readDecimal(t, length);
  if (!n || length != t.size()) return std::nullopt;
  return n;
}

Decimal roundedToDigits(Decimal d, int keep) {
  if (d.digits.empty()) return d;
  if (keep < 0) {
    d.digits.clear();
    d.exp10 = 0;
    return d;
  }
  if (keep < static_cast<int>(d.digits.size())) {
    const auto k = static_cast<size_t>(keep);
    const bool up = d.digits[k] >= '5';
    d.digits.resize(k);
    if (up) {
      size_t i = k;
      while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
      if (i > 0) {
        ++d.digits[i - 1];
      } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.exp10;
      }
    }
  }
  dropTrailingZeros(d.digits);
  if (d.digits.empty()) d.exp10 = 0;
  return d;
}

Decimal roundedToPlace(const Decimal& d, int place) { return roundedToDigits(d, d.exp10 - place + 1); }

std::string writtenDecimal(const Decimal& d, bool scientific) {
  const std::string_view digits = d.digits.empty() ? std::string_view("0") : std::string_view(d.digits);
  const auto size = static_cast<int>(digits.size());
  std::string out = d.sign;
  if (scientific) {
    out += digits[0];
    if (size > 1) out.append(".").append(digits.substr(1));
    out += d.exp10 < 0 ? "e-" : "e+";
    out += std::to_string(std::abs(d.exp10));
    return out;
  }
  const int point = d.exp10 + 1;  // digits before the point
  if (point <= 0) {
    out.append("0.").append(static_cast<size_t>(-point), '0').append(digits);
  } else if (point >= size) {
    out.append(digits).append(static_cast<size_t>(point - size), '0');
  } else {
    out.append(digits.substr(0, static_cast<size_t>(point)))
        .append(".")
        .append(digits.substr(static_cast<size_t>(point)));
  }
  return out;
}

// ---------------------------------------------------------------- number texts

std::string roundedText(const Decimal& n, int digits, bool scientific) {
  if (digits < 1 || n.beyond) return {};
  if (n.digits.empty()) return n.sign == "-" ? "-0" : "0";
  // Whether only zeros are rounded away.
  const bool exact = n.digits.find_first_not_of('0', static_cast<size_t>(digits)) == std::string::npos;
  const Decimal r = roundedToDigits(n, digits);
  // A plain form shows no zeros where digits were rounded away, and none
  // that would make it longer than any control.
  const int point = r.exp10 + 1;
  if (!scientific && ((point > digits && !exact) || point > 40 || point < -40)) return {};
  return writtenDecimal(r, scientific);
}

bool startsNumber(std::string_view text, size_t i) {
  if (i >= text.size() || !isDigit(text[i])) return false;
  if (i == 0) return true;
  const char before = text[i - 1];
  return !(std::isalnum(static_cast<unsigned char>(before)) || before == '.' || before == '_');
}

namespace {

// A number of a text rounded to the given significant digits in the form it
// has, scientific where the plain form cannot show it.
std::string roundedInText(const Decimal& n, int digits) {
  std::string r = roundedText(n, digits, n.scientific);
  return r.empty() ? roundedText(n, digits, true) : r;
}

// Whether a number written as `written` would read on into the text after
// it: "2" before ".e3" reads as 2000, "7" before ".5" as 7.5. At most four
// characters after it decide that (a point, an exponent's letter, its sign
// and its first digit).
bool readsOn(std::string_view written, std::string_view after) {
  std::string probe(written);
  probe.append(after.substr(0, 4));
  return decimalLength(probe, nullptr) != written.size();
}

}  // namespace

std::string roundNumbersIn(std::string_view text, int digits, bool separate) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    size_t length = 0;
    std::optional<Decimal> n;
    if (startsNumber(text, i)) n = readDecimal(text.substr(i), length);
    if (!n) {
      out += text[i++];
      continue;
    }
    const std::string_view written = text.substr(i, length), after = text.substr(i + length);
    const int shown = static_cast<int>(n->digits.size());
    std::string shorter;
    if (shown > digits) shorter = roundedInText(*n, digits);
    if (separate && !shorter.empty() && readsOn(shorter, after)) {
      // A rounding that drops the point may read on into what follows: in
      // "2.000000000000001.e3" the number ends at the second point. The
      // search halves the range between the digits asked for, which read
      // on, and the number as written, which never does; what it finds
      // never reads on, and it is the fewest digits that do not because a
      // rounding that keeps a point with some digits keeps one with more.
      int low = digits, high = shown;
      while (high - low > 1) {
        const int mid = low + (high - low) / 2;
        (readsOn(roundedInText(*n, mid), after) ? low : high) = mid;
      }
      shorter = high < shown ? roundedInText(*n, high) : std::string();
    }
    out += shorter.empty() ? std::string(written) : shorter;
    i += length;
  }
  return out;
}

}  // namespace kit
