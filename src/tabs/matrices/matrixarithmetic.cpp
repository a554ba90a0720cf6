// The arithmetic buttons of the Matrices tab. Each reads its operands
// whole (Matrix A before Matrix B, then its scalar field) and then writes
// all 25 cells of its target; the operands keep their texts as typed.
#include "tabs/matrices/matricestab.h"

using namespace matrices;

void MatricesTab::PushButton54_Action() { combine(sum, Operands::AB); }

void MatricesTab::PushButton55_Action() { combine(difference, Operands::BA); }

void MatricesTab::PushButton56_Action() { combine(difference, Operands::AB); }

void MatricesTab::PushButton57_Action() { combine(product, Operands::AB); }

void MatricesTab::PushButton58_Action() { combine(product, Operands::BA); }

void MatricesTab::PushButton59_Action() { scale(mma, multiplyaby); }

void MatricesTab::PushButton60_Action() { scale(mmb, multiplybby); }

void MatricesTab::combine(Operation operation, Operands order) {
  const Matrix a = read(mma);
  const Matrix b = read(mmb);
  write(mmc, order == Operands::AB ? operation(a, b) : operation(b, a));
}

void MatricesTab::scale(const Grid& grid, const kit::TextField& factor) {
  const Matrix m = read(grid);
  const float x = kit::readSingle(factor);
  write(mmc, scaled(m, x));
}

// A copy goes through the values, not the texts: each cell of C is read as
// a single and written as its Str, so "2.50" arrives as "2.5" and a word
// as "0"; Matrix C itself is not written.
void MatricesTab::PushButton61_Action() { write(mma, read(mmc)); }

void MatricesTab::PushButton62_Action() { write(mmb, read(mmc)); }
