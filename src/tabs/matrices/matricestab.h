// The "Matrices" tab (tab 9): two subsystems on one page. The arithmetic
// (matrixarithmetic.cpp) adds, subtracts, multiplies, scales and copies the
// three 5 by 5 grids; the row operations (rowoperations.cpp) swap, multiply
// and add rows of the working matrix A. Both address the grids' cells as
// families by number.
#pragma once

#include "app/page.h"

class MatricesTab : public Page {
 public:
  explicit MatricesTab(kit::Window& window);
};
