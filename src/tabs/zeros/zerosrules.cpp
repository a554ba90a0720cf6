/*
 * Carries out the tab's rules on rows of texts. Cells are read as numbers through kit, summed and
 * multiplied in single precision, and written back as texts, so no value outlives the texts that
 * hold it. divide chains divisionPass, and insertCoefficients shifts the entries by skipCount.
 */
#include "tabs/zeros/zerosrules.h"

#include <cmath>
#include <limits>

#include "kit/numbers.h"

namespace zeros {

float candidate(double c, double d) { return kit::single(c / d); }

Division divisionPass(const Row& top, const Row& middle, float z) {
  std::array<float, kColumns> a{};
  std::array<float, kColumns> s{};
  for (int k = 0; k < kColumns; ++k) a[k] = kit::single(kit::Val(top[k]));
  for (int k = 1; k < kColumns; ++k) s[k] = kit::single(kit::ValWritten(middle[k]));

  Division out;
  // Column 1 keeps the typed text; every other bottom cell is rewritten from its number.
  out.bottom[0] = top[0];
  out.middle[1] = kit::Str(z * a[0]);
  for (int k = 1; k < kColumns; ++k) {
    const float r = a[k] + s[k];
    out.bottom[k] = kit::Str(r);
    if (k + 1 < kColumns) out.middle[k + 1] = kit::Str(r * z);
  }
  return out;
}

Division divide(const Row& top, const Row& middle, float z) {
  Division d{middle, {}};
  for (int pass = 0; pass < kColumns; ++pass) d = divisionPass(top, d.middle, z);
  return d;
}

int skipCount(const Row& coefficients) {
  int m = 0;
  while (m < 6 && coefficients[m] == "0") ++m;
  return m;
}

Row insertCoefficients(const Row& coefficients) {
  const int m = skipCount(coefficients);
  Row top;
  for (int k = m; k < kColumns; ++k) top[k - m] = coefficients[k];
  return top;
}

std::int32_t step(double value, bool up) {
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  const double whole = std::isnan(value) ? 0.0 : std::trunc(value);
  // Clamping before the cast keeps a value such as 3e9 from an out-of-range conversion: it becomes
  // 2147483647, and an up step leaves it there.
  const auto n = static_cast<std::int32_t>(whole < kMin ? kMin : whole > kMax ? kMax : whole);
  if (up) return n == std::numeric_limits<std::int32_t>::max() ? n : n + 1;
  return n == std::numeric_limits<std::int32_t>::min() ? n : n - 1;
}

std::int32_t nextSlot(std::int32_t sz) { return sz >= 0 && sz < kSlots ? sz + 1 : 1; }

}  // namespace zeros
