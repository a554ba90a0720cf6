// The "Lin Eq." tab (tab 10): two to five linear equations in as many
// unknowns, solved by Cramer's rule in single precision.
//
// The popup chooses the number of unknowns and records its row as text in
// the hidden field `matrixdeterminer` ("1" two unknowns … "4" five); only
// the top-left block of the coefficient grid and the first constants of
// that size show, and every field outside the block is hidden and empty, so
// a solve may read all thirty fields. "Solve System of Equations" writes the
// coefficient determinant, the column-swap determinants and the unknowns
// into the results panel, "n/a" in the slots beyond the size. Typing
// computes nothing.
#pragma once

#include "page/page.h"
#include "tabs/lineq/lineqrules.h"

class LinEqTab : public Page {
 public:
  // The tab of the main window the page is on.
  static constexpr int kTab = 10;

  explicit LinEqTab(kit::Window& window);

  // The size popup: its rows; a chosen size shows its block.
  void PopupMenu6_Open();
  void PopupMenu6_Change();
  // "Solve System of Equations": the solve of the chosen size, or the alert
  // when no size is chosen.
  void PushButton8_Action();
  // "Clear Matrix".
  void PushButton9_Action();

  // Empties the thirty fields of the grid and the constants.
  void clearmatrix();

  // Five unknowns, in six steps run in this order: D into bv; D1 … D4 into
  // s1 … s4 and sswap1 … sswap4; D5 into s5 and sswap5, then the answers and
  // D from the six variables.
  void method1();
  void method2();
  void method3();
  void method4();
  void method5();
  void method6();
  // Four unknowns.
  void method7();
  // Two or three unknowns, as `matrixdeterminer` says.
  void method8();

 private:
  // The whole grid: row r is equation r, the constants beside it.
  struct Grid {
    lineq::Matrix<5> coefficients;
    lineq::Column<5> constants;
  };
  Grid readGrid() const;
  // Solves the top-left N × N block with the first N constants and writes
  // all eleven result fields.
  template <std::size_t N>
  void solveBlock(const Grid& g);

  // The grid field of equation `row` and unknown `column`, both from 1.
  kit::TextField& cell(int row, int column) const { return xa(5 * (row - 1) + column); }
  // Steps 2 to 5 of the five-unknown solve: column k (from 1) replaced.
  float columnSwap5(int k);
  // Writes "n/a" into the answer and column-swap slots after the first n.
  void markUnused(int n);

  kit::Family<kit::TextField, 25> xa = family<kit::TextField, 25>("xa#");
  kit::Family<kit::TextField, 5> constant = family<kit::TextField, 5>("constant#");
  kit::PopupMenu& PopupMenu6 = popup("PopupMenu6");
  kit::TextField& matrixdeterminer = field("matrixdeterminer");
  kit::Label& unknownalert = label("unknownalert");

  kit::TextField& systema = field("systema");
  kit::TextField& systemb = field("systemb");
  kit::TextField& systemc = field("systemc");
  kit::TextField& systemd = field("systemd");
  kit::TextField& systeme = field("systeme");
  kit::TextField* const answers[5] = {&systema, &systemb, &systemc, &systemd, &systeme};
  kit::Family<kit::TextField, 5> sswap = family<kit::TextField, 5>("sswap#");
  kit::TextField& matrixcoefficientvalue = field("matrixcoefficientvalue");

  // Values carried between the steps of the five-unknown solve: the
  // coefficient determinant and the five column-swap determinants.
  float s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, bv = 0;
};
