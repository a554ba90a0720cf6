/*
 * Builds the triangle tab from its control table, binds the handlers, and links the widgets to the
 * widget-free rules. "Calculate" runs four passes of trianglecalc. Each pass reads the fields,
 * asks solverPass for its writes and applies them in order, so values found in one pass feed the
 * next; the fields are then rounded. The popup stores its row index as text in the hidden
 * popfield1, which every pass turns into the triangle kind. Computed sides go through writeSide,
 * which may tick a side's radical box and store the side's square.
 */
#include "tabs/triangle/triangletab.h"

#include "kit/numbers.h"
#include "kit/services.h"
#include "page/pictures.h"
#include "tabs/triangle/trianglerules.h"

namespace {

using kit::Kind;

constexpr int kTab = TriangleTab::kTab;

// The kinds of the popup, by row: the row's text and its picture.
struct KindRow {
  const char* text;
  kit::PictureRef (*picture)();
};
// Listed in popup row order. A row's index is both its kind text in popfield1 (0 and 3 give the
// general kind, 1 right, 2 oblique) and the index of its picture.
constexpr KindRow kKinds[] = {
    {"Triangle ABC", &pictures::triangleabc},
    {"Right Triangle", &pictures::righttriangle},
    {"Oblique Triangle", &pictures::obliquee},
    {"Select Triangle", &pictures::notriangleselected},
};

// The tab's controls in creation order.
// clang-format off
const kit::ControlRow kControls[] = {
    // name            kind             left top  w    h    tab   idx parent         size text      options
    {"GroupBox34",     Kind::GroupBox,   174, 88,  318, 360, kTab, 10, "TabPanel1",  0,  "",        "lockleft; locktop"},
    {"aside",          Kind::TextClass,  274, 204, 55,  22,  kTab, 0,  "GroupBox34", 12, "3",       ""},
    {"bside",          Kind::TextClass,  274, 237, 55,  22,  kTab, 1,  "GroupBox34", 12, "4",       ""},
    {"cside",          Kind::TextClass,  274, 271, 55,  22,  kTab, 2,  "GroupBox34", 12, "5",       ""},
    {"aangle",         Kind::TextClass,  375, 203, 78,  22,  kTab, 3,  "GroupBox34", 12, "",        ""},
    {"StaticText11",   Kind::Label,      342, 203, 18,  20,  kTab, 4,  "GroupBox34", 12, "a:",      "right; italic"},
    {"StaticText12",   Kind::Label,      342, 237, 18,  20,  kTab, 5,  "GroupBox34", 12, "b:",      "right; italic"},
    {"StaticText13",   Kind::Label,      342, 271, 18,  20,  kTab, 6,  "GroupBox34", 12, "c:",      "right; italic"},
    {"bangle",         Kind::TextClass,  375, 236, 78,  22,  kTab, 7,  "GroupBox34", 12, "",        ""},
    {"cangle",         Kind::TextClass,  375, 270, 78,  22,  kTab, 8,  "GroupBox34", 12, "",        ""},
    {"StaticText14",   Kind::Label,      246, 168, 78,  20,  kTab, 9,  "GroupBox34", 12, "Sides",   "center"},
    {"StaticText15",   Kind::Label,      375, 168, 78,  20,  kTab, 10, "GroupBox34", 12, "Angles",  "center"},
    {"PushButton2",    Kind::PushButton, 232, 409, 101, 20,  kTab, 11, "GroupBox34", 12, "Clear All", ""},
    {"StaticText7",    Kind::Label,      459, 201, 18,  20,  kTab, 12, "GroupBox34", 12, "º",       "left"},
    {"StaticText18",   Kind::Label,      459, 235, 18,  20,  kTab, 13, "GroupBox34", 12, "º",       "left"},
    {"StaticText19",   Kind::Label,      458, 269, 18,  20,  kTab, 14, "GroupBox34", 12, "º",       "left"},
    {"area",           Kind::TextClass,  375, 325, 80,  22,  kTab, 15, "GroupBox34", 12, "",        ""},
    {"StaticText20",   Kind::Label,      326, 327, 34,  21,  kTab, 16, "GroupBox34", 12, "Area:",   "right"},
    {"StaticText21",   Kind::Label,      174, 99,  326, 19,  kTab, 18, "GroupBox34", 12, "Type of Triangle", "center; font="},
    {"popfield1",      Kind::TextField,  224, 111, 24,  22,  kTab, 19, "GroupBox34", 12, "",        "hidden"},
    {"PushButton5",    Kind::PushButton, 345, 408, 97,  21,  kTab, 20, "GroupBox34", 12, "Calculate", "default"},
    {"CheckBox1",      Kind::CheckBox,   187, 205, 35,  19,  kTab, 21, "GroupBox34", 12, "A:",      ""},
    {"CheckBox2",      Kind::CheckBox,   187, 238, 35,  19,  kTab, 22, "GroupBox34", 12, "B:",      ""},
    {"CheckBox3",      Kind::CheckBox,   187, 272, 35,  19,  kTab, 23, "GroupBox34", 12, "C: ",     ""},
    {"root1",          Kind::Label,      254, 204, 18,  20,  kTab, 24, "GroupBox34", 15, "√",       "hidden; left; italic"},
    {"root2",          Kind::Label,      254, 238, 18,  20,  kTab, 25, "GroupBox34", 15, "√",       "hidden; left; italic"},
    {"root3",          Kind::Label,      254, 272, 32,  20,  kTab, 26, "GroupBox34", 15, "√",       "hidden; left; italic"},
    {"co1",            Kind::TextClass,  229, 204, 22,  22,  kTab, 27, "GroupBox34", 12, "1",       "hidden"},
    {"co2",            Kind::TextClass,  229, 237, 22,  22,  kTab, 28, "GroupBox34", 12, "1",       "hidden"},
    {"co3",            Kind::TextClass,  229, 271, 22,  22,  kTab, 29, "GroupBox34", 12, "1",       "hidden"},
    {"PopupMenu1",     Kind::PopupMenu,  224, 130, 205, 18,  kTab, 17, "GroupBox34", 12, "",        ""},
    {"StaticText218",  Kind::Label,      183, 460, 309, 36,  kTab, 11, "TabPanel1",  11,
     "This isn't a right triangle, make sure it conforms to the Pythagorean theorem.",
     "hidden; center; multiline; color=#ff0000"},
    {"trianglecanvas", Kind::Canvas,     529, 88,  324, 371, kTab, 12, "TabPanel1",  0,  "",        "", &pictures::notriangleselected},
};

const kit::Handler<TriangleTab> kHandlers[] = {
    {"PushButton2", kit::Event::Action, &TriangleTab::PushButton2_Action},
    {"PushButton5", kit::Event::Action, &TriangleTab::PushButton5_Action},
    {"CheckBox1",   kit::Event::Action, &TriangleTab::CheckBox1_Action},
    {"CheckBox2",   kit::Event::Action, &TriangleTab::CheckBox2_Action},
    {"CheckBox3",   kit::Event::Action, &TriangleTab::CheckBox3_Action},
    {"PopupMenu1",  kit::Event::Open,   &TriangleTab::PopupMenu1_Open},
    {"PopupMenu1",  kit::Event::Change, &TriangleTab::PopupMenu1_Change},
};
// clang-format on

}  // namespace

// The member control references are initialized after the Page base is built from kControls, since
// C++ builds bases before members.
TriangleTab::TriangleTab(kit::Window& window) : Page(window, kControls) { bind(*this, kHandlers); }

void TriangleTab::PushButton5_Action() {
  // Four passes let values spread. With a, b and C entered, pass one finds c and pass two the
  // three angles from the three sides; later passes repeat those writes from the values now in the
  // fields.
  for (int pass = 0; pass < 4; ++pass) trianglecalc();
  roundtrianglefields();
}

void TriangleTab::PushButton2_Action() {
  // Only the seven value fields are emptied. The radical boxes, coefficients, the kind and the
  // warning keep their state.
  for (kit::TextField* f : {&aside, &bside, &cside, &aangle, &bangle, &cangle, &area}) kit::write(*f, "");
}

void TriangleTab::showRadical(const Side& side) {
  const bool on = side.box.value();
  side.root.setVisible(on);
  side.coefficient.setVisible(on);
}

void TriangleTab::CheckBox1_Action() { showRadical(sides[0]); }
void TriangleTab::CheckBox2_Action() { showRadical(sides[1]); }
void TriangleTab::CheckBox3_Action() { showRadical(sides[2]); }

void TriangleTab::PopupMenu1_Open() {
  // Rows are added each time this handler runs; row 3, "Select Triangle", is then selected.
  for (const KindRow& kind : kKinds) PopupMenu1.addRow(kind.text);
  PopupMenu1.setListIndex(3);
}

void TriangleTab::PopupMenu1_Change() {
  // The index goes through popfield1's text and is compared back as text, so an index outside 0 to
  // 3 matches no row and the picture stays as it was.
  kit::write(popfield1, std::int32_t{PopupMenu1.listIndex()});
  const std::string kind = popfield1.text();
  for (int row = 0; row < 4; ++row) {
    if (kind == kit::Str(std::int32_t{row})) {
      // Read when the canvas is first drawn: at start-up its tab is not shown.
      trianglecanvas.setBackdropRequest(kKinds[row].picture);
      break;
    }
  }
}

void TriangleTab::writeSide(int side, float x) {
  // side is the Field value cast to int: 0 to 2 for aside to cside, the only fields that
  // solverPass gives side writes.
  const Side& s = sides[side];
  const triangle::SideText t = triangle::radicalWriteBack(x);
  if (!t.radical) {
    kit::write(s.field, t.text);
    s.box.setValue(false);
    return;
  }
  s.box.setValue(true);
  s.root.setVisible(true);
  // The field now holds the square of the side itself, so its coefficient
  // must be 1 for the next pass to read the side back.
  kit::write(s.coefficient, "1");
  // For x = 2.5 the field gets "6.25" and the coefficient "1", and the next pass reads 1 × √6.25 =
  // 2.5.
  kit::write(s.field, t.text);
}

kit::TextField& TriangleTab::fieldOf(triangle::Field f) {
  switch (f) {
    case triangle::Field::aside: return aside;
    case triangle::Field::bside: return bside;
    case triangle::Field::cside: return cside;
    case triangle::Field::aangle: return aangle;
    case triangle::Field::bangle: return bangle;
    case triangle::Field::cangle: return cangle;
    case triangle::Field::area: break;
  }
  // area, and any value outside the enumeration, falls through to the area field.
  return area;
}

void TriangleTab::trianglecalc() {
  float lengths[3];
  for (int i = 0; i < 3; ++i) {
    const Side& s = sides[i];
    // A ticked box makes the side coefficient × √field; a result the rules see as non-positive
    // counts as absent.
    lengths[i] = triangle::readSide(kit::readDouble(s.field), s.box.value(), kit::readDouble(s.coefficient));
  }
  triangle::Values v{lengths[0], lengths[1], lengths[2]};
  v.A = kit::readSingle(aangle);
  v.B = kit::readSingle(bangle);
  v.C = kit::readSingle(cangle);

  // The kind is read again from popfield1 in each pass. Writes are applied in list order, so a
  // later write to a field replaces an earlier one, and each Message write opens its own box.
  for (const triangle::Write& write : triangle::solverPass(v, triangle::kindFromText(popfield1.text()))) {
    switch (write.what) {
      case triangle::Write::What::Text: kit::write(fieldOf(write.field), write.text); break;
      case triangle::Write::What::Side: writeSide(static_cast<int>(write.field), write.x); break;
      case triangle::Write::What::Message: kit::MsgBox(write.text); break;
      case triangle::Write::What::Warning: StaticText218.setVisible(write.show); break;
    }
  }
}

void TriangleTab::roundtrianglefields() {
  kit::TextField* fields[] = {&aside, &bside, &cside, &aangle, &bangle, &cangle};
  float values[6];
  // All six are read before any is written. For a ticked side the field holds the side's square,
  // so the square is what gets rounded and the box stays ticked; the area is left unrounded.
  for (int i = 0; i < 6; ++i) values[i] = kit::readSingle(*fields[i]);
  for (int i = 0; i < 6; ++i) kit::write(*fields[i], kit::Format(values[i], "#.00"));
}
