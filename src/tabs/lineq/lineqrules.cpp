#include "tabs/lineq/lineqrules.h"

#include "kit/numbers.h"

namespace lineq {

namespace {

// A product of three in single precision: the first two factors, narrowed,
// then the third, narrowed.
float product(float x, float y, float z) {
  const float xy = x * y;
  return xy * z;
}

// The 3 × 3 minor of rows a, b, c (in that order) and columns 1 to 3.
template <std::size_t N>
float minor3(const Matrix<N>& m, std::size_t a, std::size_t b, std::size_t c) {
  return det(Matrix<3>{{{m[a][0], m[a][1], m[a][2]}, {m[b][0], m[b][1], m[b][2]}, {m[c][0], m[c][1], m[c][2]}}});
}

// The 4 × 4 matrix of the rows other than `skip`, in their order, and
// columns 1 to 4.
Matrix<4> without(const Matrix<5>& m, std::size_t skip) {
  Matrix<4> q{};
  std::size_t row = 0;
  for (std::size_t r = 0; r < 5; ++r) {
    if (r == skip) continue;
    for (std::size_t c = 0; c < 4; ++c) q[row][c] = m[r][c];
    ++row;
  }
  return q;
}

}  // namespace

int unknownsOf(std::string_view sizeText) {
  if (sizeText == "1") return 2;
  if (sizeText == "2") return 3;
  if (sizeText == "3") return 4;
  if (sizeText == "4") return 5;
  return 0;
}

float det(const Matrix<2>& m) {
  const float q1 = m[0][0] * m[1][1];
  const float q2 = m[1][0] * m[0][1];
  return q1 - q2;
}

float det(const Matrix<3>& m) {
  const auto& [e11, e12, e13] = m[0];
  const auto& [e21, e22, e23] = m[1];
  const auto& [e31, e32, e33] = m[2];
  float s = product(e11, e22, e33) + product(e12, e23, e31);
  s = s + product(e13, e21, e32);
  s = s - product(e31, e22, e13);
  s = s - product(e32, e23, e11);
  s = s - product(e33, e21, e12);
  return s;
}

float det(const Matrix<4>& m) {
  const float t1 = m[0][3] * minor3(m, 1, 2, 3);
  const float t2 = m[1][3] * minor3(m, 0, 2, 3);
  const float t3 = m[2][3] * minor3(m, 0, 1, 3);
  const float t4 = m[3][3] * minor3(m, 0, 1, 2);
  double sum = -static_cast<double>(t1);
  sum += t2;
  sum -= t3;
  sum += t4;
  return kit::single(sum);
}

float det(const Matrix<5>& m) {
  double sum = 0;
  for (std::size_t i = 0; i < 5; ++i) {
    const float term = m[i][4] * det(without(m, i));
    if (i == 0) sum = term;
    else if (i % 2 == 1) sum -= term;
    else sum += term;
  }
  return kit::single(sum);
}

float unknown(float columnSwap, float coefficient) {
  return kit::single(static_cast<double>(columnSwap) / static_cast<double>(coefficient));
}

}  // namespace lineq
