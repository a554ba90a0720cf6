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

// Three terms as typed.
struct Terms {
  std::string s1, s2, s3;
};

// The sequence from a first term and a step (arithmetic) or ratio
// (geometric), exact on paper.
struct Exact {
  Decimal first, second, third;
};
inline Exact arithmeticOf(Decimal first, Decimal step) { return {first, first + step, first + step + step}; }
inline Exact geometricOf(Decimal first, Decimal ratio) { return {first, first * ratio, first * ratio * ratio}; }
inline Terms texts(const Exact& e) { return {text(e.first), text(e.second), text(e.third)}; }

// A sequence exact on paper: arithmetic for an even case number, geometric
// for an odd one, its first term and step or ratio as typed.
inline Exact exactTerms(std::mt19937& random, int i) {
  if (i % 2 == 0) {
    const Decimal first = typed(random, 4, 3, true);
    return arithmeticOf(first, typed(random, 3, 3, true));
  }
  const Decimal first = typed(random, 4, 2, true);
  return geometricOf(first, typed(random, 3, 2, true));
}
inline Terms exactSequence(std::mt19937& random, int i) { return texts(exactTerms(random, i)); }

// The same, typed with many digits: first terms and steps of up to nine
// significant digits, ratios of up to four, so that the terms reach past
// what a single holds (a single holds about seven).
inline Exact manyDigitTerms(std::mt19937& random, int i) {
  if (i % 2 == 0) {
    const Decimal first = typed(random, 9, 6, true);
    return arithmeticOf(first, typed(random, 9, 6, true));
  }
  const Decimal first = typed(random, 8, 4, true);
  return geometricOf(first, typed(random, 4, 3, true));
}

// An exact sequence whose third term is moved by 1 to 9 units of its last
// typed place, up or down: no sequence on paper.
inline Terms movedThird(std::mt19937& random, Exact e) {
  const std::int64_t by = std::uniform_int_distribution<std::int64_t>(1, 9)(random);
  e.third.mantissa += random() % 2 ? by : -by;
  return texts(e);
}

}  // namespace algebratest
