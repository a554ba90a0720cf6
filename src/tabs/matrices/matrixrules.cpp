/*
 * Single-precision operations on 5 by 5 matrices, each returning a new Matrix: element-wise sum
 * and difference, product, scaling, and swapping, scaling or adding rows; rowNamed turns a row's
 * text into 1 to 5.
 */
#include "tabs/matrices/matrixrules.h"

namespace matrices {

Matrix sum(const Matrix& a, const Matrix& b) {
  Matrix m{};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) m[r][c] = a[r][c] + b[r][c];
  return m;
}

Matrix difference(const Matrix& a, const Matrix& b) {
  Matrix m{};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) m[r][c] = a[r][c] - b[r][c];
  return m;
}

Matrix product(const Matrix& l, const Matrix& r) {
  Matrix m{};
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      // The sum starts from the k = 0 term and adds left to right, storing each product as a float
      // first, so the rounding follows that order.
      float total = l[i][0] * r[0][j];
      for (int k = 1; k < 5; ++k) {
        const float p = l[i][k] * r[k][j];
        total = total + p;
      }
      m[i][j] = total;
    }
  return m;
}

Matrix scaled(const Matrix& m, float x) {
  Matrix s{};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) s[r][c] = m[r][c] * x;
  return s;
}

// Only the exact texts "1" to "5" match; " 2" or "2.0" give 0.
int rowNamed(std::string_view text) {
  constexpr std::string_view kRows[] = {"1", "2", "3", "4", "5"};
  for (int r = 1; r <= 5; ++r)
    if (text == kRows[r - 1]) return r;
  return 0;
}

// Rows count from 1; when i equals j, the result is an unchanged copy.
Matrix swapRows(const Matrix& m, int i, int j) {
  Matrix s = m;
  s[i - 1] = m[j - 1];
  s[j - 1] = m[i - 1];
  return s;
}

Matrix multiplyRow(const Matrix& m, int r, float x) {
  Matrix s = m;
  for (int c = 0; c < 5; ++c) s[r - 1][c] = m[r - 1][c] * x;
  return s;
}

// Only row t changes: it becomes row s plus row t, read from the untouched m.
Matrix addRow(const Matrix& m, int s, int t) {
  Matrix a = m;
  for (int c = 0; c < 5; ++c) a[t - 1][c] = m[s - 1][c] + m[t - 1][c];
  return a;
}

}  // namespace matrices
