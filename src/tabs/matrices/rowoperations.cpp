// The row operations on Matrix A. Each reads all 25 cells first, then its
// row fields, which name a row only by the exact texts "1" to "5". When a
// field names no row nothing at all is written; otherwise only the cells of
// the rows it changes, each as Str of its single, so the other rows keep
// their texts character for character.
#include "tabs/matrices/matricestab.h"

using namespace matrices;

void MatricesTab::PushButton65_Action() {
  const Matrix a = read(mma);
  const int i = rowNamed(rowindentity.text());
  const int j = rowNamed(torow.text());
  if (i == 0 || j == 0) return;
  // Both rows are rewritten, also when they are the same row: it then comes
  // back in Str's form of its values.
  const Matrix swapped = swapRows(a, i, j);
  writeRow(mma, swapped, i);
  writeRow(mma, swapped, j);
}

void MatricesTab::PushButton66_Action() {
  const Matrix a = read(mma);
  const float x = kit::readSingle(bythis);
  const int r = rowNamed(multiplyrow.text());
  if (r == 0) return;
  writeRow(mma, multiplyRow(a, r, x), r);
}

void MatricesTab::PushButton67_Action() {
  const Matrix a = read(mma);
  const int s = rowNamed(addrow1.text());
  const int t = rowNamed(addrow2.text());
  if (s == 0 || t == 0) return;
  writeRow(mma, addRow(a, s, t), t);
}
