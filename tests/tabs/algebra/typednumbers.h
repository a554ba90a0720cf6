// Numbers as students type them, held exactly as decimals, for the seeded
// round trips of the Logs / Exp. and Seq. tabs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

namespace algebratest {

// A decimal number held exactly: mantissa × 10^-places.
struct Decimal {
  std::int64_t mantissa = 0;
  int places = 0;
};

// Its text as a person types it: "-12.05", "0.003", "1500".
inline std::string text(Decimal d) {
  std::string digits = std::to_string(d.mantissa < 0 ? -d.mantissa : d.mantissa);
  if (d.places > 0) {
    if (static_cast<int>(digits.size()) <= d.places)
      digits.insert(0, static_cast<size_t>(d.places) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<size_t>(d.places), ".");
  }
  return (d.mantissa < 0 ? "-" : "") + digits;
}

inline Decimal scaled(Decimal d, int places) {
  for (; d.places < places; ++d.places) d.mantissa *= 10;
  return d;
}
inline Decimal operator+(Decimal a, Decimal b) {
  const int places = std::max(a.places, b.places);
  return {scaled(a, places).mantissa + scaled(b, places).mantissa, places};
}
inline Decimal operator*(Decimal a, Decimal b) { return {a.mantissa * b.mantissa, a.places + b.places}; }

// A number such as a student types: up to `digits` significant digits, up
// to `places` of them after the point, of either sign when `signed_`.
inline Decimal typed(std::mt19937& random, int digits, int places, bool signed_) {
  std::int64_t top = 1;
  for (int k = std::uniform_int_distribution<int>(1, digits)(random); k > 0; --k) top *= 10;
  Decimal d{std::uniform_int_distribution<std::int64_t>(1, top - 1)(random),
            std::uniform_int_distribution<int>(0, places)(random)};
  if (signed_ && random() % 2) d.mantissa = -d.mantissa;
  return d;
}

// A sequence exact on paper: arithmetic for an even case number, geometric
// for an odd one, its first term and step or ratio as typed.
struct Terms {
  std::string s1, s2, s3;
};
inline Terms exactSequence(std::mt19937& random, int i) {
  Decimal first, second, third;
  if (i % 2 == 0) {
    first = typed(random, 4, 3, true);
    const Decimal step = typed(random, 3, 3, true);
    second = first + step;
    third = second + step;
  } else {
    first = typed(random, 4, 2, true);
    const Decimal ratio = typed(random, 3, 2, true);
    second = first * ratio;
    third = second * ratio;
  }
  return {text(first), text(second), text(third)};
}

}  // namespace algebratest
