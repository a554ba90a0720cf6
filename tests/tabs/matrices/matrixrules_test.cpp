// The Matrices tab's computations without widgets: where they round, the
// order of the products' running sums, and which rows the row operations
// touch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "kit/numbers.h"
#include "tabs/matrices/matrixrules.h"

namespace {

using namespace matrices;

// 2^24: above it singles no longer hold every integer, so 2^24 + 1 is a tie between 2^24 and 2^24
// + 2.
constexpr float kTwo24 = 16777216.0f;
constexpr float kInf = std::numeric_limits<float>::infinity();

// A matrix with one entry set.
Matrix with(int r, int c, float v, Matrix m = {}) {
  // Only row r, column c (both from 1) changes; passing another with() as m sets two entries.
  m[r - 1][c - 1] = v;
  return m;
}

// A matrix of values spread over many magnitudes and signs, with zeros.
Matrix randomMatrix(std::mt19937& rng) {
  Matrix m{};
  for (auto& row : m)
    for (float& v : row) {
      // Entries are 0, a small integer from -20 to 20, a huge value up to 1e38 in size, a tiny
      // one, or, for the last two picks, a moderate one; mantissa runs from -1000 to 1000 in steps
      // of 0.001.
      const std::uint32_t pick = rng() % 6;
      const double mantissa = static_cast<double>(rng() % 2000001) / 1000 - 1000;
      if (pick == 0) v = 0;
      else if (pick == 1) v = static_cast<float>(static_cast<int>(rng() % 41) - 20);
      else if (pick == 2) v = kit::single(mantissa * 1e35);
      else if (pick == 3) v = kit::single(mantissa * 1e-20);
      else v = kit::single(mantissa);
    }
  return m;
}

// The product computed apart from the rules: every operation of two singles
// done in double and narrowed at once, which rounds as the single operation
// does (a double holds more than twice a single's digits).
Matrix productInDouble(const Matrix& l, const Matrix& r) {
  Matrix m{};
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      // The running sum starts from the first product, not from +0, so a first product of -0 keeps
      // its sign.
      float total = kit::single(static_cast<double>(l[i][0]) * r[0][j]);
      for (int k = 1; k < 5; ++k)
        total = kit::single(static_cast<double>(total) + kit::single(static_cast<double>(l[i][k]) * r[k][j]));
      m[i][j] = total;
    }
  return m;
}

// NaN never equals itself, so it is checked with isnan; other entries are compared by value and by
// sign, because -0 == +0.
void expectSame(const Matrix& got, const Matrix& expected) {
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      if (std::isnan(expected[r][c])) {
        EXPECT_TRUE(std::isnan(got[r][c])) << "row " << r + 1 << " column " << c + 1;
      } else {
        EXPECT_EQ(got[r][c], expected[r][c]) << "row " << r + 1 << " column " << c + 1;
        EXPECT_EQ(std::signbit(got[r][c]), std::signbit(expected[r][c])) << "row " << r + 1 << " column " << c + 1;
      }
    }
}

TEST(MatrixRules, CellNumbersRunRowByRow) {
  // cellNumber(r, c) is 5(r - 1) + c; row 3, column 3 gives 13.
  EXPECT_EQ(cellNumber(1, 1), 1);
  EXPECT_EQ(cellNumber(1, 5), 5);
  EXPECT_EQ(cellNumber(2, 1), 6);
  EXPECT_EQ(cellNumber(3, 3), 13);
  EXPECT_EQ(cellNumber(5, 5), 25);
}

TEST(MatrixRules, SumAndDifferenceRoundOnceToSingle) {
  struct Case {
    float a, b, sum, difference;
  };
  const Case cases[] = {
      {5, 3, 8, 2},
      {kTwo24, 1, kTwo24, kTwo24 - 1},             // the tie rounds to even
      {1.0000001f, 1, 2.0000001f, 1.1920929e-7f},  // the operand was already 1 + 2^-23
      {3e38f, 3e38f, kInf, 0},
      {-3e38f, 3e38f, 0, -kInf},
  };
  for (const Case& c : cases) {
    const Matrix s = sum(with(2, 2, c.a), with(2, 2, c.b));
    const Matrix d = difference(with(2, 2, c.a), with(2, 2, c.b));
    EXPECT_EQ(s[1][1], c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(d[1][1], c.difference) << c.a << " - " << c.b;
  }
  // Infinities of opposite sign meeting in a sum give NaN.
  EXPECT_TRUE(std::isnan(difference(with(1, 1, kInf), with(1, 1, kInf))[0][0]));
  EXPECT_TRUE(std::isnan(sum(with(1, 1, kInf), with(1, 1, -kInf))[0][0]));
}

TEST(MatrixRules, SumAndDifferencePairCellsOnly) {
  // A fixed seed keeps the random matrices the same on every run.
  std::mt19937 rng(11);
  const Matrix a = randomMatrix(rng), b = randomMatrix(rng);
  // difference(b, a) is b - a, so the operand order is checked too.
  const Matrix s = sum(a, b), d = difference(b, a);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(s[r][c], kit::single(static_cast<double>(a[r][c]) + b[r][c]));
      EXPECT_EQ(d[r][c], kit::single(static_cast<double>(b[r][c]) - a[r][c]));
    }
}

TEST(MatrixRules, ProductTakesRowsOfTheLeftAndColumnsOfTheRight) {
  // a has a 1 at row 1, column 2 and b at row 2, column 1: a × b puts it at row 1, column 1 and b
  // × a at row 2, column 2.
  const Matrix a = with(1, 2, 1), b = with(2, 1, 1);
  EXPECT_EQ(product(a, b), with(1, 1, 1));
  EXPECT_EQ(product(b, a), with(2, 2, 1));
  EXPECT_EQ(product(with(1, 2, 1), with(2, 5, 7)), with(1, 5, 7));
  EXPECT_EQ(product(with(5, 5, 2), with(5, 2, 3)), with(5, 2, 6));
}

TEST(MatrixRules, ProductRunningSumStartsFromTheFirstProductAndStaysSingle) {
  // 2^24 + 1 rounds to 2^24 before -2^24 comes: 0, not 1.
  Matrix l{}, r{};
  l[0] = {kTwo24, 1, -kTwo24, 0, 0};
  r[0][0] = r[1][0] = r[2][0] = 1;
  EXPECT_EQ(product(l, r)[0][0], 0.0f);
  // (2^12 + 1)^2 = 2^24 + 2^13 + 1 rounds to 2^24 + 2^13 as a single product.
  l = {};
  r = {};
  l[0] = {4097, 1, 0, 0, 0};
  r[0][0] = 4097;
  // Adding -(2^24 + 2^13) then leaves 0, not the exact 1.
  r[1][0] = -16785408;
  EXPECT_EQ(product(l, r)[0][0], 0.0f);
  // Products -1 × 0 are negative zeros, and so is their sum when it starts
  // from the first product; a sum started from +0 would be +0.
  l = {};
  l[0] = {-1, -1, -1, -1, -1};
  // Row 2 of l is zero, so its products 0 × 0 are +0 and its sums stay +0.
  const Matrix p = product(l, Matrix{});
  for (int c = 0; c < 5; ++c) EXPECT_TRUE(std::signbit(p[0][c])) << c;
  EXPECT_FALSE(std::signbit(p[1][0]));
}

TEST(MatrixRules, ProductMatchesAnIndependentSingleComputation) {
  std::mt19937 rng(2024);
  // Huge entries can overflow to infinity and opposite infinities then give NaN; expectSame
  // accepts NaN for NaN.
  for (int n = 0; n < 200; ++n) {
    const Matrix l = randomMatrix(rng), r = randomMatrix(rng);
    expectSame(product(l, r), productInDouble(l, r));
  }
}

TEST(MatrixRules, IdentityGivesTheOtherFactor) {
  Matrix id{};
  for (int i = 0; i < 5; ++i) id[i][i] = 1;
  std::mt19937 rng(5);
  // Every random entry is finite, so the identity's zero products never meet an infinity and the
  // result is exact, signs included.
  const Matrix m = randomMatrix(rng);
  expectSame(product(id, m), m);
  expectSame(product(m, id), m);
}

TEST(MatrixRules, ScaledMultipliesInSingle) {
  // 3.3f squared as a single, not the double product narrowed afterwards.
  EXPECT_EQ(scaled(with(1, 1, 3.3f), 3.3f)[0][0], 10.8899993896484375f);
  EXPECT_NE(scaled(with(1, 1, 3.3f), 3.3f)[0][0], kit::single(3.3 * 3.3));
  EXPECT_EQ(scaled(with(2, 2, 9), 2.5f)[1][1], 22.5f);
  // -4 × 0 is -0.
  EXPECT_TRUE(std::signbit(scaled(with(1, 1, -4), 0)[0][0]));
  // 2e38 × 2 overflows single's range.
  EXPECT_EQ(scaled(with(1, 1, 2e38f), 2)[0][0], kInf);
  EXPECT_TRUE(std::isnan(scaled(with(1, 1, kInf), 0)[0][0]));
}

TEST(MatrixRules, OnlyTheTextsOneToFiveNameARow) {
  const char* const rows[] = {"1", "2", "3", "4", "5"};
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(rowNamed(rows[r - 1]), r);
  // Only the exact texts "1" to "5" name a row; leading zeros, signs, spaces, decimals, exponents
  // and words all give 0.
  for (const char* text : {"", "0", "6", "01", "1.0", " 1", "1 ", "2 ", "+1", "one", "1e0", "11", "-1"})
    EXPECT_EQ(rowNamed(text), 0) << '"' << text << '"';
}

TEST(MatrixRules, RowOperationsChangeOnlyTheirRows) {
  std::mt19937 rng(7);
  const Matrix m = randomMatrix(rng);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) {
      const Matrix s = swapRows(m, i, j);
      const Matrix a = addRow(m, i, j);
      for (int r = 1; r <= 5; ++r) {
        // Row i takes row j and row j takes row i; when i equals j nothing changes.
        const auto& swappedFrom = r == i ? m[j - 1] : r == j ? m[i - 1] : m[r - 1];
        EXPECT_EQ(s[r - 1], swappedFrom) << i << "<->" << j << " row " << r;
        // addRow(m, i, j) changes only row j, so row i stays as it was whenever i differs from j.
        if (r != j) {
          EXPECT_EQ(a[r - 1], m[r - 1]) << i << " into " << j << " row " << r;
        }
      }
      for (int c = 0; c < 5; ++c) EXPECT_EQ(a[j - 1][c], kit::single(static_cast<double>(m[i - 1][c]) + m[j - 1][c]));
    }
  for (int r = 1; r <= 5; ++r) {
    const Matrix x = multiplyRow(m, r, -2.5f);
    for (int k = 1; k <= 5; ++k)
      for (int c = 0; c < 5; ++c)
        EXPECT_EQ(x[k - 1][c], k == r ? kit::single(m[k - 1][c] * -2.5) : m[k - 1][c]) << "row " << k;
  }
}

TEST(MatrixRules, RowAdditionRoundsAndDoublesItsOwnRow) {
  Matrix m{};
  m[0] = {1, 2, 3, 4, 5};
  m[3] = {10, 20, 30, 40, 50};
  // The parentheses keep the commas inside Row{...} from splitting the macro's arguments.
  EXPECT_EQ(addRow(m, 1, 4)[3], (Row{11, 22, 33, 44, 55}));
  EXPECT_EQ(addRow(m, 4, 4)[3], (Row{20, 40, 60, 80, 100}));
  // 1 added to 2^24 rounds back to 2^24.
  EXPECT_EQ(addRow(with(2, 1, 1, with(3, 1, kTwo24)), 2, 3)[2][0], kTwo24);
  EXPECT_EQ(addRow(with(1, 1, 3e38f, with(2, 1, 3e38f)), 1, 2)[1][0], kInf);
}

}  // namespace
