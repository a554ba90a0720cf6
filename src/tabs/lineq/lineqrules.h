// The determinants of the "Lin Eq." tab, free of widgets: square matrices of
// single-precision entries, each evaluated by one fixed order of operations
// with fixed rounding points, and the quotient that gives an unknown.
//
// Rounding, every step to the nearest value, ties to even:
// - every product, sum and difference of a 2 × 2 or 3 × 3 determinant is
//   narrowed to single; a product of three multiplies its first two factors,
//   narrows, then multiplies by the third and narrows again;
// - a 4 × 4 or 5 × 5 determinant is a cofactor expansion along its last
//   column: each term (entry times minor) is narrowed to single, the terms
//   are summed in double and the sum is narrowed once, at the end;
// - an unknown is its two determinants divided in double, narrowed to single.
// Nothing is compared with zero: a zero determinant gives infinities or
// not-a-number, as the arithmetic gives them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace lineq {

// The number of unknowns that the size popup's row, kept as its index in
// text, stands for: "1" to "4" are two to five unknowns; any other text,
// "0" ("Select One:") and the empty text included, is 0, no size.
int unknownsOf(std::string_view sizeText);

// Row r, column c is m[r][c], both counted from 0.
template <std::size_t N>
using Matrix = std::array<std::array<float, N>, N>;
template <std::size_t N>
using Column = std::array<float, N>;

// m11·m22 − m21·m12.
float det(const Matrix<2>& m);

// The rule of Sarrus as one running sum, in this order:
// e11·e22·e33 + e12·e23·e31 + e13·e21·e32 − e31·e22·e13 − e32·e23·e11
// − e33·e21·e12.
float det(const Matrix<3>& m);

// Along column 4: for each row r the term m(r,4) times the 3 × 3 minor of
// the other three rows (in their order) and columns 1 to 3; the terms are
// combined −t1 + t2 − t3 + t4.
float det(const Matrix<4>& m);

// Along column 5: for each row i the term m(i,5) times the 4 × 4 minor of
// the other four rows and columns 1 to 4 (itself the 4 × 4 determinant
// above); the terms are combined T1 − T2 + T3 − T4 + T5.
float det(const Matrix<5>& m);

// The matrix with its column k (counted from 0) replaced by the constants,
// row by row: the matrix of the column-swap determinant of column k.
template <std::size_t N>
Matrix<N> withColumn(Matrix<N> m, std::size_t k, const Column<N>& constants) {
  for (std::size_t r = 0; r < N; ++r) m[r][k] = constants[r];
  return m;
}

// An unknown by Cramer's rule: the column-swap determinant over the
// coefficient determinant, divided in double and narrowed to single.
float unknown(float columnSwap, float coefficient);

}  // namespace lineq
