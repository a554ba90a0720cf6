// The arithmetic buttons of the Matrices tab. Each reads its operands
// whole (Matrix A before Matrix B, then its scalar field) and then writes
// all 25 cells of its target; the operands keep their texts as typed.
#include "tabs/matrices/matricestab.h"

using namespace matrices;

void MatricesTab::PushButton54_Action() {
  const Matrix a = read(mma);
  const Matrix b = read(mmb);
  write(mmc, sum(a, b));
}

void MatricesTab::PushButton55_Action() {
  const Matrix a = read(mma);
  const Matrix b = read(mmb);
  write(mmc, difference(b, a));
}

void MatricesTab::PushButton56_Action() {
  const Matrix a = read(mma);
  const Matrix b = read(mmb);
  write(mmc, difference(a, b));
}

void MatricesTab::PushButton57_Action() {
  const Matrix a = read(mma);
  const Matrix b = read(mmb);
  write(mmc, product(a, b));
}

void MatricesTab::PushButton58_Action() {
  const Matrix a = read(mma);
  const Matrix b = read(mmb);
  write(mmc, product(b, a));
}

void MatricesTab::PushButton59_Action() {
  const Matrix a = read(mma);
  const float x = kit::readSingle(multiplyaby);
  write(mmc, scaled(a, x));
}

void MatricesTab::PushButton60_Action() {
  const Matrix b = read(mmb);
  const float x = kit::readSingle(multiplybby);
  write(mmc, scaled(b, x));
}

// A copy goes through the values, not the texts: each cell of C is read as
// a single and written as its Str, so "2.50" arrives as "2.5" and a word
// as "0"; Matrix C itself is not written.
void MatricesTab::PushButton61_Action() { write(mma, read(mmc)); }

void MatricesTab::PushButton62_Action() { write(mmb, read(mmc)); }
