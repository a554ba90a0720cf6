// The determinants of the linear-systems tab without the window: exact
// results of small integer systems, the rounding points that tell the
// scheme from exact or double arithmetic, and random systems against the
// order of operations written out term by term.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "kit/numbers.h"
#include "tabs/lineq/lineqrules.h"

namespace {

using lineq::Column;
using lineq::det;
using lineq::Matrix;
using lineq::unknown;
using lineq::withColumn;

constexpr float kInf = std::numeric_limits<float>::infinity();

// Same bits, so that -0, infinities and not-a-number compare exactly.
bool sameFloat(float a, float b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// ---------------------------------------------------------------- the order of operations, term by term

// A product of three, the first two factors first.
float p3(float x, float y, float z) {
  const float xy = x * y;
  return xy * z;
}

// The 3 × 3 minor of rows p, q, r (from 1) and columns 1 to 3 of m, by the
// rule of Sarrus written out.
template <std::size_t N>
float sarrus(const Matrix<N>& m, int p, int q, int r) {
  auto e = [&](int row, int column) { return m[row - 1][column - 1]; };
  const int rows[] = {0, p, q, r};
  auto x = [&](int i, int j) { return e(rows[i], j); };
  float s = p3(x(1, 1), x(2, 2), x(3, 3)) + p3(x(1, 2), x(2, 3), x(3, 1));
  s = s + p3(x(1, 3), x(2, 1), x(3, 2));
  s = s - p3(x(3, 1), x(2, 2), x(1, 3));
  s = s - p3(x(3, 2), x(2, 3), x(1, 1));
  s = s - p3(x(3, 3), x(2, 1), x(1, 2));
  return s;
}

// A 4 × 4 determinant from its table: the row left out of each minor, the
// terms narrowed, summed −, +, −, + in double.
float det4Ref(const Matrix<4>& m) {
  const float t1 = m[0][3] * sarrus(m, 2, 3, 4);
  const float t2 = m[1][3] * sarrus(m, 1, 3, 4);
  const float t3 = m[2][3] * sarrus(m, 1, 2, 4);
  const float t4 = m[3][3] * sarrus(m, 1, 2, 3);
  double s = -double(t1) + double(t2);
  s = s - double(t3);
  s = s + double(t4);
  return kit::single(s);
}

// A 5 × 5 determinant from the table of its twenty terms: for each 4 × 4
// minor Qi the multipliers in column 4 and the row triples of the 3 × 3
// minors.
float det5Ref(const Matrix<5>& m) {
  struct Term {
    int row;           // the multiplier m(row, 4)
    int p, q, r;       // the rows of its 3 × 3 minor
  };
  const Term table[5][4] = {
      {{2, 3, 4, 5}, {3, 2, 4, 5}, {4, 2, 3, 5}, {5, 2, 3, 4}},
      {{1, 3, 4, 5}, {3, 1, 4, 5}, {4, 1, 3, 5}, {5, 1, 3, 4}},
      {{1, 2, 4, 5}, {2, 1, 4, 5}, {4, 1, 2, 5}, {5, 1, 2, 4}},
      {{1, 2, 3, 5}, {2, 1, 3, 5}, {3, 1, 2, 5}, {5, 1, 2, 3}},
      {{1, 2, 3, 4}, {2, 1, 3, 4}, {3, 1, 2, 4}, {4, 1, 2, 3}},
  };
  double outer = 0;
  for (int i = 0; i < 5; ++i) {
    float t[4];
    for (int k = 0; k < 4; ++k) {
      const Term& term = table[i][k];
      t[k] = m[term.row - 1][3] * sarrus(m, term.p, term.q, term.r);
    }
    double s = -double(t[0]) + double(t[1]);
    s = s - double(t[2]);
    s = s + double(t[3]);
    const float q = kit::single(s);
    const float outerTerm = m[i][4] * q;
    if (i == 0) outer = outerTerm;
    else if (i % 2 == 1) outer = outer - double(outerTerm);
    else outer = outer + double(outerTerm);
  }
  return kit::single(outer);
}

// ---------------------------------------------------------------- exact integer determinants

template <std::size_t N>
std::int64_t exactDet(const std::array<std::array<std::int64_t, N>, N>& m) {
  if constexpr (N == 1) {
    return m[0][0];
  } else {
    std::int64_t sum = 0;
    for (std::size_t c = 0; c < N; ++c) {
      std::array<std::array<std::int64_t, N - 1>, N - 1> minor{};
      for (std::size_t r = 1; r < N; ++r)
        for (std::size_t k = 0, j = 0; k < N; ++k)
          if (k != c) minor[r - 1][j++] = m[r][k];
      const std::int64_t term = m[0][c] * exactDet<N - 1>(minor);
      sum += (c % 2 == 0) ? term : -term;
    }
    return sum;
  }
}

// Random small-integer systems, a third of them singular (one row the sum
// of two others, or a repeated row): every determinant is exact and every
// unknown is the exact quotient's double narrowed to single.
template <std::size_t N>
void checkIntegerSystems(std::mt19937& random) {
  std::uniform_int_distribution<int> entry(-9, 9);
  for (int trial = 0; trial < 300; ++trial) {
    std::array<std::array<std::int64_t, N>, N> exact{};
    std::array<std::int64_t, N> constants{};
    for (std::size_t r = 0; r < N; ++r) {
      for (std::size_t c = 0; c < N; ++c) exact[r][c] = entry(random);
      constants[r] = entry(random);
    }
    if (trial % 3 == 1) exact[N - 1] = exact[0];
    if (trial % 3 == 2)
      for (std::size_t c = 0; c < N; ++c) exact[N - 1][c] = exact[0][c] + exact[1][c];
    Matrix<N> a{};
    Column<N> b{};
    for (std::size_t r = 0; r < N; ++r) {
      for (std::size_t c = 0; c < N; ++c) a[r][c] = float(exact[r][c]);
      b[r] = float(constants[r]);
    }
    const std::int64_t d = exactDet<N>(exact);
    ASSERT_EQ(det(a), float(d)) << "size " << N << ", trial " << trial;
    for (std::size_t k = 0; k < N; ++k) {
      auto swapped = exact;
      for (std::size_t r = 0; r < N; ++r) swapped[r][k] = constants[r];
      const std::int64_t dk = exactDet<N>(swapped);
      ASSERT_EQ(det(withColumn(a, k, b)), float(dk)) << "size " << N << ", trial " << trial << ", column " << k;
      const float x = unknown(float(dk), float(d));
      ASSERT_TRUE(sameFloat(x, kit::single(double(dk) / double(d)))) << "size " << N << ", trial " << trial;
    }
  }
}

TEST(LinEqRules, SmallIntegerSystemsAreExact) {
  std::mt19937 random(20240615);
  checkIntegerSystems<2>(random);
  checkIntegerSystems<3>(random);
  checkIntegerSystems<4>(random);
  checkIntegerSystems<5>(random);
}

// Random decimal entries (two decimals, up to a few hundred), where almost
// every step rounds: each result is the one of the order of operations
// written out above, bit for bit.
TEST(LinEqRules, DecimalSystemsFollowTheOrderOfOperations) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> hundredths(-50000, 50000);
  auto entry = [&] { return kit::single(hundredths(random) / 100.0); };
  for (int trial = 0; trial < 500; ++trial) {
    Matrix<5> m{};
    for (auto& row : m)
      for (float& x : row) x = entry();
    Matrix<3> m3{};
    Matrix<4> m4{};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) {
        m4[r][c] = m[r][c];
        if (r < 3 && c < 3) m3[r][c] = m[r][c];
      }
    const Matrix<2> m2{{{m[0][0], m[0][1]}, {m[1][0], m[1][1]}}};
    ASSERT_TRUE(sameFloat(det(m2), m[0][0] * m[1][1] - m[1][0] * m[0][1])) << trial;
    ASSERT_TRUE(sameFloat(det(m3), sarrus(m3, 1, 2, 3))) << trial;
    ASSERT_TRUE(sameFloat(det(m4), det4Ref(m4))) << trial;
    ASSERT_TRUE(sameFloat(det(m), det5Ref(m))) << trial;
  }
}

// ---------------------------------------------------------------- rounding points

TEST(LinEqRules, TwoByTwo) {
  EXPECT_EQ(det(Matrix<2>{{{2, 1}, {1, 3}}}), 5);
  const Matrix<2> a{{{0.1f, 0.2f}, {0.4f, 0.5f}}};
  const Column<2> b{0.3f, 0.6f};
  const float d = det(a);
  EXPECT_EQ(kit::Str(d), "-0.030000005");
  EXPECT_EQ(kit::Str(det(withColumn(a, 0, b))), "0.030000001");
  EXPECT_EQ(kit::Str(det(withColumn(a, 1, b))), "-0.060000002");
  EXPECT_EQ(kit::Str(unknown(det(withColumn(a, 0, b)), d)), "-0.9999999");
  EXPECT_EQ(kit::Str(unknown(det(withColumn(a, 1, b)), d)), "1.9999998");
}

TEST(LinEqRules, SarrusSumsInSingle) {
  // Columns b and c equal: exactly 0, but the partial sums lie above 2^26,
  // where singles are 8 apart.
  EXPECT_EQ(det(Matrix<3>{{{512, 2, 2}, {7, 511, 511}, {3, 257, 257}}}), 2);
  EXPECT_EQ(det(Matrix<3>{}), 0);
}

TEST(LinEqRules, FourByFour) {
  const Matrix<4> a{{{1, 1, 1, 1}, {1, 2, 3, 4}, {2, 1, 1, 1}, {1, 1, 2, 1}}};
  const Column<4> b{10, 30, 11, 13};
  EXPECT_EQ(det(a), -2);
  const float expected[] = {-2, -4, -6, -8};
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(det(withColumn(a, k, b)), expected[k]) << k;

  // Two equal rows with different constants.
  const Matrix<4> singular{{{1, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 1}, {1, 1, 2, 1}}};
  const Column<4> c{10, 20, 11, 13};
  EXPECT_EQ(det(singular), 0);
  const float swaps[] = {0, 10, 0, -10};
  const float answers[] = {std::numeric_limits<float>::quiet_NaN(), kInf, std::numeric_limits<float>::quiet_NaN(),
                           -kInf};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(det(withColumn(singular, k, c)), swaps[k]) << k;
    EXPECT_TRUE(sameFloat(unknown(swaps[k], 0), answers[k])) << k;
  }

  // 4097 · 4097 = 16785409 is narrowed to 16785408.
  EXPECT_EQ(det(Matrix<4>{{{4097, 0, 0, 0}, {0, 4097, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}), 16785408);
}

TEST(LinEqRules, FiveByFive) {
  const Matrix<5> a{{{1, -1, 2, -3, -3}, {2, -3, 1, 3, 2}, {1, -2, -2, 2, -3}, {-2, 2, 2, -2, -1}, {-2, 1, 2, -1, -2}}};
  const Column<5> b{12, 6, -9, 3, 1};
  const float d = det(a);
  EXPECT_EQ(d, -44);
  const float swaps[] = {-88, 44, -132, 88, -44};
  const float answers[] = {2, -1, 3, -2, 1};
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(det(withColumn(a, k, b)), swaps[k]) << k;
    EXPECT_EQ(unknown(swaps[k], d), answers[k]) << k;
  }

  Matrix<5> identity{};
  for (std::size_t i = 0; i < 5; ++i) identity[i][i] = 1;
  EXPECT_EQ(det(identity), 1);
  EXPECT_EQ(det(withColumn(identity, 4, Column<5>{1, 2, 3, 4, 5})), 5);
  EXPECT_EQ(det(Matrix<5>{}), 0);
}

TEST(LinEqRules, FiveByFiveRoundingPoints) {
  // The first two factors of a product are narrowed before the third.
  const Matrix<5> products{{{4097, 0, 0, 0, 0}, {0, 4097, 0, 0, 0}, {0, 0, 3, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}}};
  EXPECT_EQ(det(products), 50356224);
  const Column<5> c{4097, 4097, 0, 0, 0};
  EXPECT_EQ(det(withColumn(products, 0, c)), 50356224);
  EXPECT_EQ(det(withColumn(products, 1, c)), 50356224);

  // A 3 × 3 minor sums in single: 16777216 + 1 is 16777216.
  EXPECT_EQ(det(Matrix<5>{{{4096, 1, 4096, 0, 0}, {0, 4096, 1, 0, 0}, {1, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}}}),
            0);
  EXPECT_EQ(det(withColumn(Matrix<5>{{{0, 1, 4096, 0, 0}, {0, 4096, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0},
                                      {0, 0, 0, 0, 1}}},
                           0, Column<5>{4096, 0, 1, 0, 0})),
            0);
  EXPECT_EQ(det(withColumn(Matrix<5>{{{4096, 1, 0, 0, 0}, {0, 4096, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 0, 0, 1, 0},
                                      {0, 0, 0, 0, 1}}},
                           2, Column<5>{4096, 1, 1, 0, 0})),
            0);

  // A 4 × 4 minor sums in double: 16777216 + 1 − 16777216 is 1.
  EXPECT_EQ(det(Matrix<5>{{{1, 0, 0, -16777216, 0},
                           {0, 1, 0, -1, 0},
                           {0, 0, 1, 16777216, 0},
                           {1, 1, 1, 0, 0},
                           {0, 0, 0, 0, 1}}}),
            1);
  EXPECT_EQ(det(withColumn(Matrix<5>{{{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {-1, -1, 1, 1, 0},
                                      {0, 0, 0, 0, 1}}},
                           3, Column<5>{16777216, 1, 16777216, 0, 0})),
            1);
  // So does the outer expansion.
  EXPECT_EQ(det(Matrix<5>{{{1, 0, 0, 0, -16777216},
                           {0, 1, 0, 0, -1},
                           {0, 0, 1, 0, 16777216},
                           {0, 0, 0, 1, 0},
                           {1, 1, 1, 0, 0}}}),
            1);

  // A 4 × 4 minor is narrowed before it is multiplied: 16785409 → 16785408.
  EXPECT_EQ(det(withColumn(Matrix<5>{{{4097, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0},
                                      {0, 0, 0, 0, 3}}},
                           3, Column<5>{0, 0, 0, 4097, 0})),
            50356224);
}

TEST(LinEqRules, ReplacedColumnNeverMatters) {
  Matrix<5> a{{{1, -1, 2, -3, -3}, {2, -3, 1, 3, 2}, {1, -2, -2, 2, -3}, {-2, 2, 2, -2, -1}, {-2, 1, 2, -1, -2}}};
  const Column<5> b{12, 6, -9, 3, 1};
  for (std::size_t k = 0; k < 5; ++k) {
    Matrix<5> other = a;
    for (auto& row : other) row[k] = 77.5f;
    EXPECT_EQ(det(withColumn(other, k, b)), det(withColumn(a, k, b))) << k;
  }
}

TEST(LinEqRules, UnknownDividesInDouble) {
  EXPECT_TRUE(sameFloat(unknown(-2, 0), -kInf));
  EXPECT_TRUE(sameFloat(unknown(1, 0), kInf));
  EXPECT_TRUE(std::isnan(unknown(0, 0)));
  // 1/3 in double, then narrowed: the nearest single to one third.
  EXPECT_EQ(unknown(1, 3), 1.0f / 3.0f);
  EXPECT_EQ(kit::Str(unknown(5, 5)), "1");
}

TEST(LinEqRules, UnknownsOfTheSizeText) {
  EXPECT_EQ(lineq::unknownsOf("1"), 2);
  EXPECT_EQ(lineq::unknownsOf("2"), 3);
  EXPECT_EQ(lineq::unknownsOf("3"), 4);
  EXPECT_EQ(lineq::unknownsOf("4"), 5);
  for (const char* none : {"", "0", "5", "-1", " 1", "1.0", "01"}) EXPECT_EQ(lineq::unknownsOf(none), 0) << none;
}

}  // namespace
