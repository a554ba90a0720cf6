// The Matrices tab's computations, free of widgets: the arithmetic of two
// 5 by 5 matrices and the three elementary row operations.
//
// Every entry is a field's value already narrowed to single precision, and
// every product, sum and difference is a single-precision operation rounded
// to nearest (float op float, no wider intermediate, no fused multiply-add).
#pragma once

#include <array>
#include <string_view>

namespace matrices {

// A 5 by 5 matrix, rows top to bottom, columns left to right: entry
// m[r][c] is the grid's cell 5r + c + 1.
using Row = std::array<float, 5>;
using Matrix = std::array<Row, 5>;

// The cell number (1 to 25) of row r and column c, both counted from 1.
constexpr int cellNumber(int r, int c) { return 5 * (r - 1) + c; }

// Cell by cell: a + b and a - b.
Matrix sum(const Matrix& a, const Matrix& b);
Matrix difference(const Matrix& a, const Matrix& b);

// The matrix product l × r. Each entry is the running sum of its five
// products, each rounded to single: it starts from the first product (not
// from zero) and adds the other four in column order, rounding after every
// addition.
Matrix product(const Matrix& l, const Matrix& r);

// Every entry times x.
Matrix scaled(const Matrix& m, float x);

// The row (1 to 5) that a row field's text names, 0 for none: only the
// whole texts "1" to "5" name a row, compared as text.
int rowNamed(std::string_view text);

// The three row operations, rows counted from 1. Each changes only the rows
// it names; the others are returned as they came.
// Rows i and j exchanged (i = j leaves the matrix as it is).
Matrix swapRows(const Matrix& m, int i, int j);
// Row r times x.
Matrix multiplyRow(const Matrix& m, int r, float x);
// Row s added into row t (s = t doubles it); both taken from m.
Matrix addRow(const Matrix& m, int s, int t);

}  // namespace matrices
