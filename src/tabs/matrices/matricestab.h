// The "Matrices" tab (tab 9): three 5 by 5 grids of entry fields, Matrix A
// (the working matrix), Matrix B and Matrix C (the result matrix), and two
// sets of operations on one page.
//
// The arithmetic (matrixarithmetic.cpp) writes A + B, B - A, A - B, A × B,
// B × A or a scalar multiple of A or B into Matrix C, or copies Matrix C
// back into A or B. The row operations (rowoperations.cpp) swap, multiply
// and add rows of Matrix A in place.
//
// The grids' texts are the only store: every operation reads the cells it
// uses as singles (the whole text through Val, narrowed), computes in single
// precision with the rules of matrixrules.h, and writes each result cell as
// Str of its single. All reads come before the first write.
#pragma once

#include "page/page.h"
#include "tabs/matrices/matrixrules.h"

class MatricesTab : public Page {
 public:
  // The tab of the main window the page is on.
  static constexpr int kTab = 9;

  explicit MatricesTab(kit::Window& window);

  // Arithmetic into Matrix C.
  void PushButton54_Action();  // "Add A to B": A + B
  void PushButton55_Action();  // "Subtract A from B": B - A
  void PushButton56_Action();  // "Subtract B from A": A - B
  void PushButton57_Action();  // "Mulitply A to B": A × B
  void PushButton58_Action();  // "Multiply B to A": B × A
  void PushButton59_Action();  // "Multiply A by": A times multiplyaby
  void PushButton60_Action();  // "Multiply B by": B times multiplybby
  // Matrix C copied through its values.
  void PushButton61_Action();  // "Copy C to A"
  void PushButton62_Action();  // "Copy C to B"

  // Row operations on Matrix A.
  void PushButton65_Action();  // "Swap Rows": rowindentity and torow
  void PushButton66_Action();  // "Multiply Rows": multiplyrow by bythis
  void PushButton67_Action();  // "Add Row": addrow1 into addrow2

 private:
  using Grid = kit::Family<kit::TextField, 25>;

  // The field of row r and column c (both from 1) of a grid.
  static kit::TextField& cell(const Grid& grid, int r, int c) { return grid(matrices::cellNumber(r, c)); }
  // A grid's 25 cells read in cell order.
  static matrices::Matrix read(const Grid& grid);
  // All 25 cells of a grid written in cell order.
  static void write(const Grid& grid, const matrices::Matrix& m);
  // The five cells of row r written left to right.
  static void writeRow(const Grid& grid, const matrices::Matrix& m, int r);

  // A binary operation of the arithmetic: reads Matrix A, then Matrix B, and
  // writes the operation of the two, in the order named, into Matrix C.
  using Operation = matrices::Matrix (*)(const matrices::Matrix&, const matrices::Matrix&);
  enum class Operands { AB, BA };
  void combine(Operation operation, Operands order);
  // A scalar multiple: reads the grid, then the factor as a single, and
  // writes the product into Matrix C.
  void scale(const Grid& grid, const kit::TextField& factor);

  // The grids.
  const Grid mma = family<kit::TextField, 25>("mma#");
  const Grid mmb = family<kit::TextField, 25>("mmb#");
  const Grid mmc = family<kit::TextField, 25>("mmc#");

  // The scalar fields of "Multiply A by" and "Multiply B by".
  kit::TextField& multiplyaby = field("multiplyaby");
  kit::TextField& multiplybby = field("multiplybby");

  // The row operations' row fields and factor.
  kit::TextField& rowindentity = field("rowindentity");
  kit::TextField& torow = field("torow");
  kit::TextField& multiplyrow = field("multiplyrow");
  kit::TextField& bythis = field("bythis");
  kit::TextField& addrow1 = field("addrow1");
  kit::TextField& addrow2 = field("addrow2");
};
