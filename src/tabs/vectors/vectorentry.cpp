// Vector entry: the entry-mode popup, the rows' change handlers and the row
// conversions. A row's input pair is its magnitude and angle in entry mode
// 0 and its components in mode 1; a change of an input field converts the
// row, writing its other pair, whose handlers do nothing in this mode, and
// then recomputes the resultant. While a row's radio button is selected
// (its missing vector is being solved) none of its handlers acts.
#include "tabs/vectors/vectorrules.h"
#include "tabs/vectors/vectorstab.h"

namespace {

constexpr const char* kModeRows[] = {"Enter Vectors via Magnitude and Angle", "Enter Vectors via Components"};

}  // namespace

void VectorsTab::vectorpop_Open() {
  for (const char* row : kModeRows) vectorpop.addRow(row);
  // A change from no selection: the headers get their weight and the
  // resultant is computed once.
  vectorpop.setListIndex(0);
}

void VectorsTab::vectorpop_Change() {
  const bool byMagnitude = entryMode() == 0;
  magdisplaytext.setBold(byMagnitude);
  angledisplaytext.setBold(byMagnitude);
  xdisplaytext.setBold(!byMagnitude);
  ydisplaytext.setBold(!byMagnitude);
  Mainvectormethod();
}

void VectorsTab::mmagnitude_TextChange(int n) {
  if (vectorbutton(n).value()) return;
  if (entryMode() == 0) vector(n);
}

void VectorsTab::aangle_TextChange(int n) {
  if (vectorbutton(n).value()) return;
  if (entryMode() == 0) vector(n);
}

void VectorsTab::xcomponent_TextChange(int n) {
  if (vectorbutton(n).value()) return;
  if (entryMode() == 1) vector(n);
}

void VectorsTab::ycomponent_TextChange(int n) {
  if (vectorbutton(n).value()) return;
  if (entryMode() == 1) vector(n);
}

bool VectorsTab::aangle2_KeyDown(const std::string& /*key*/) {
  // The angle handlers' test, then row 2 converted as its text stands
  // before the key; a key that changes the text converts again through its
  // text change.
  if (!vectorbutton(2).value() && entryMode() == 0) vector(2);
  return false;  // the key still reaches the field
}

void VectorsTab::vector(int n) {
  switch (entryMode()) {
    case 0: {
      const vectors::Components c = vectors::components(kit::readDouble(mmagnitude(n)), kit::readDouble(aangle(n)));
      kit::write(xcomponent(n), c.x);
      kit::write(ycomponent(n), c.y);
      break;
    }
    case 1: {
      const vectors::Polar p = vectors::polar(kit::readDouble(xcomponent(n)), kit::readDouble(ycomponent(n)));
      kit::write(mmagnitude(n), p.magnitude);
      kit::write(aangle(n), p.angle);
      break;
    }
    default:
      break;
  }
  Mainvectormethod();
}
