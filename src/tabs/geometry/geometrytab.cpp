/*
 * Builds the Geometry tab's eight shape groups from kRows and routes their buttons through
 * kHandlers. Each group's "Calculate" reads its input fields with kit::readSingle, calls the
 * matching geometry function and writes the results. Each solve-for radio button computes one
 * input from a result field and writes it back through solved(). Each "?" button formats the
 * group's current field values into the two labels of that shape's single formula window. The
 * rectangle and the square write results through plane(), while every other group uses kit::Str.
 */
#include "tabs/geometry/geometrytab.h"

#include <string>

#include "kit/numbers.h"
#include "tabs/geometry/formulawindows.h"
#include "tabs/geometry/geometryrules.h"

namespace {

using kit::Kind;
using namespace geometry;

// Every row in kRows uses this tab number, so all 84 controls are placed on the Geometry page.
constexpr int kTab = GeometryTab::kTab;

// Input fields are white, result fields grey-blue; both stay editable.
constexpr std::string_view kResult = "back=#d4dbde";

// The tab's 84 controls, group by group: the group box, then its controls
// in their keyboard order (the TabIndex column).
// clang-format off
const kit::ControlRow kRows[] = {
    // name            kind              left top  w    h    tab   idx parent       size text                 options
    {"GroupBox1",      Kind::GroupBox,    112, 66, 182, 199, kTab, 0,  "TabPanel1", 12, "Rectangle", ""},
    {"reclength",      Kind::TextClass,   197, 99,  80, 22,  kTab, 0,  "GroupBox1", 12, "", ""},
    {"recwidth",       Kind::TextClass,   197, 129, 80, 22,  kTab, 1,  "GroupBox1", 12, "", ""},
    {"recarea",        Kind::TextClass,   197, 160, 80, 22,  kTab, 2,  "GroupBox1", 12, "", kResult},
    {"recperimeter",   Kind::TextClass,   197, 191, 80, 22,  kTab, 3,  "GroupBox1", 12, "", kResult},
    {"RadioButton1",   Kind::RadioButton, 125, 100, 60, 20,  kTab, 4,  "GroupBox1", 11, "Length:", ""},
    {"RadioButton2",   Kind::RadioButton, 125, 130, 60, 20,  kTab, 5,  "GroupBox1", 11, "Width:", ""},
    {"StaticText1",    Kind::Label,       125, 191, 60, 19,  kTab, 6,  "GroupBox1", 11, "Perimeter:", ""},
    {"StaticText143",  Kind::Label,       125, 161, 60, 19,  kTab, 7,  "GroupBox1", 11, "Area:", ""},
    {"PushButton6",    Kind::PushButton,  166, 230, 79, 20,  kTab, 8,  "GroupBox1", 12, "Calculate", ""},
    {"PushButton12",   Kind::PushButton,  251, 230, 30, 20,  kTab, 9,  "GroupBox1", 12, "?", ""},

    {"GroupBox2",      Kind::GroupBox,    306, 66, 182, 199, kTab, 1,  "TabPanel1", 12, "Square", ""},
    {"sqrside",        Kind::TextClass,   391, 99,  80, 22,  kTab, 0,  "GroupBox2", 12, "", ""},
    {"sqrarea",        Kind::TextClass,   391, 160, 80, 22,  kTab, 1,  "GroupBox2", 12, "", kResult},
    {"sqrperimeter",   Kind::TextClass,   391, 191, 80, 22,  kTab, 2,  "GroupBox2", 12, "", kResult},
    {"RadioButton4",   Kind::RadioButton, 319, 100, 60, 20,  kTab, 3,  "GroupBox2", 11, "Side:", ""},
    {"StaticText2",    Kind::Label,       321, 188, 60, 19,  kTab, 4,  "GroupBox2", 11, "Perimeter:", ""},
    {"StaticText92",   Kind::Label,       321, 158, 60, 19,  kTab, 5,  "GroupBox2", 11, "Area:", ""},
    {"PushButton13",   Kind::PushButton,  360, 230, 79, 20,  kTab, 6,  "GroupBox2", 12, "Calculate", ""},
    {"PushButton14",   Kind::PushButton,  445, 230, 30, 20,  kTab, 7,  "GroupBox2", 12, "?", ""},

    {"GroupBox3",      Kind::GroupBox,    500, 66, 182, 199, kTab, 2,  "TabPanel1", 12, "Triangle", ""},
    {"ttribase",       Kind::TextClass,   585, 99,  80, 22,  kTab, 0,  "GroupBox3", 12, "", ""},
    {"ttriheight",     Kind::TextClass,   585, 129, 80, 22,  kTab, 1,  "GroupBox3", 12, "", ""},
    {"ttriarea",       Kind::TextClass,   585, 160, 80, 22,  kTab, 2,  "GroupBox3", 12, "", kResult},
    {"ttriperimeter",  Kind::TextClass,   585, 191, 80, 22,  kTab, 3,  "GroupBox3", 12, "", kResult},
    {"RadioButton8",   Kind::RadioButton, 513, 130, 60, 20,  kTab, 4,  "GroupBox3", 11, "Height:", ""},
    {"StaticText3",    Kind::Label,       513, 191, 60, 19,  kTab, 5,  "GroupBox3", 11, "Perimeter:", ""},
    {"RadioButton3",   Kind::RadioButton, 513, 101, 60, 20,  kTab, 6,  "GroupBox3", 11, "Base:", ""},
    {"StaticText91",   Kind::Label,       513, 161, 60, 19,  kTab, 7,  "GroupBox3", 11, "Area:", ""},
    {"PushButton15",   Kind::PushButton,  553, 230, 79, 20,  kTab, 8,  "GroupBox3", 12, "Calculate", ""},
    {"PushButton16",   Kind::PushButton,  638, 230, 30, 20,  kTab, 9,  "GroupBox3", 12, "?", ""},

    {"GroupBox4",      Kind::GroupBox,    694, 66, 182, 199, kTab, 3,  "TabPanel1", 12, "Circle", ""},
    {"circleradius",   Kind::TextClass,   779, 99,  80, 22,  kTab, 0,  "GroupBox4", 12, "", ""},
    {"circlearea",     Kind::TextClass,   779, 160, 80, 22,  kTab, 1,  "GroupBox4", 12, "", kResult},
    {"circleperimeter", Kind::TextClass,  779, 191, 80, 22,  kTab, 2,  "GroupBox4", 12, "", kResult},
    {"RadioButton10",  Kind::RadioButton, 708, 100, 60, 20,  kTab, 3,  "GroupBox4", 11, "Radius:", ""},
    {"StaticText4",    Kind::Label,       708, 191, 60, 19,  kTab, 4,  "GroupBox4", 11, "Perimeter:", ""},
    {"StaticText84",   Kind::Label,       708, 162, 60, 19,  kTab, 5,  "GroupBox4", 11, "Area:", ""},
    {"PushButton17",   Kind::PushButton,  749, 230, 79, 20,  kTab, 6,  "GroupBox4", 12, "Calculate", ""},
    {"PushButton18",   Kind::PushButton,  834, 230, 30, 20,  kTab, 7,  "GroupBox4", 12, "?", ""},

    {"GroupBox5",      Kind::GroupBox,    111, 276, 182, 222, kTab, 4, "TabPanel1", 12, "Rectangular Solid", ""},
    {"solidlength",    Kind::TextClass,   196, 307, 80, 22,  kTab, 0,  "GroupBox5", 12, "", ""},
    {"solidwidth",     Kind::TextClass,   196, 337, 80, 22,  kTab, 1,  "GroupBox5", 12, "", ""},
    {"solidheight",    Kind::TextClass,   196, 368, 80, 22,  kTab, 2,  "GroupBox5", 12, "", ""},
    {"solidsurface",   Kind::TextClass,   196, 399, 80, 22,  kTab, 3,  "GroupBox5", 12, "", kResult},
    {"RadioButton13",  Kind::RadioButton, 125, 308, 60, 20,  kTab, 4,  "GroupBox5", 11, "Length:", ""},
    {"RadioButton14",  Kind::RadioButton, 125, 338, 60, 20,  kTab, 5,  "GroupBox5", 11, "Width:", ""},
    {"RadioButton15",  Kind::RadioButton, 125, 369, 60, 20,  kTab, 6,  "GroupBox5", 11, "Height", ""},
    {"solidvolume",    Kind::TextClass,   196, 430, 80, 22,  kTab, 7,  "GroupBox5", 12, "", kResult},
    {"StaticText5",    Kind::Label,       125, 430, 60, 19,  kTab, 8,  "GroupBox5", 11, "Volume:", ""},
    {"StaticText85",   Kind::Label,       125, 403, 60, 19,  kTab, 9,  "GroupBox5", 11, "Surface:", ""},
    {"PushButton25",   Kind::PushButton,  165, 468, 79, 20,  kTab, 10, "GroupBox5", 12, "Calculate", ""},
    {"PushButton26",   Kind::PushButton,  250, 468, 30, 20,  kTab, 11, "GroupBox5", 12, "?", ""},

    {"GroupBox6",      Kind::GroupBox,    305, 277, 182, 222, kTab, 5, "TabPanel1", 12, "Cone", ""},
    {"coneradius",     Kind::TextClass,   390, 308, 80, 22,  kTab, 0,  "GroupBox6", 12, "", ""},
    {"coneheight",     Kind::TextClass,   390, 338, 80, 22,  kTab, 1,  "GroupBox6", 12, "", ""},
    {"conesurface",    Kind::TextClass,   390, 400, 80, 22,  kTab, 2,  "GroupBox6", 12, "", kResult},
    {"RadioButton11",  Kind::RadioButton, 319, 309, 60, 20,  kTab, 3,  "GroupBox6", 11, "Radius:", ""},
    {"RadioButton16",  Kind::RadioButton, 319, 339, 60, 20,  kTab, 4,  "GroupBox6", 11, "Height:", ""},
    {"conevolume",     Kind::TextClass,   390, 431, 80, 22,  kTab, 5,  "GroupBox6", 12, "", kResult},
    {"StaticText6",    Kind::Label,       319, 431, 60, 19,  kTab, 6,  "GroupBox6", 11, "Volume:", ""},
    {"StaticText86",   Kind::Label,       319, 402, 60, 19,  kTab, 7,  "GroupBox6", 11, "Surface:", ""},
    {"PushButton23",   Kind::PushButton,  360, 468, 79, 20,  kTab, 8,  "GroupBox6", 12, "Calculate", ""},
    {"PushButton24",   Kind::PushButton,  445, 468, 30, 20,  kTab, 9,  "GroupBox6", 12, "?", ""},

    {"GroupBox7",      Kind::GroupBox,    499, 277, 182, 222, kTab, 6, "TabPanel1", 12, "Sphere", ""},
    {"sphereradius",   Kind::TextClass,   584, 308, 80, 22,  kTab, 0,  "GroupBox7", 12, "", ""},
    {"spheresurface",  Kind::TextClass,   584, 400, 80, 22,  kTab, 1,  "GroupBox7", 12, "", kResult},
    {"RadioButton19",  Kind::RadioButton, 513, 309, 60, 20,  kTab, 2,  "GroupBox7", 11, "Radius", ""},
    {"spherevolume",   Kind::TextClass,   584, 431, 80, 22,  kTab, 3,  "GroupBox7", 12, "", kResult},
    {"StaticText87",   Kind::Label,       513, 431, 60, 19,  kTab, 4,  "GroupBox7", 11, "Volume:", ""},
    {"StaticText88",   Kind::Label,       513, 402, 60, 19,  kTab, 5,  "GroupBox7", 11, "Surface:", ""},
    {"PushButton21",   Kind::PushButton,  554, 468, 79, 20,  kTab, 6,  "GroupBox7", 12, "Calculate", ""},
    {"PushButton22",   Kind::PushButton,  639, 468, 30, 20,  kTab, 7,  "GroupBox7", 12, "?", ""},

    {"GroupBox8",      Kind::GroupBox,    694, 277, 182, 222, kTab, 7, "TabPanel1", 12, "Cylinder", ""},
    {"cylinderradius", Kind::TextClass,   779, 308, 80, 22,  kTab, 0,  "GroupBox8", 12, "", ""},
    {"cylinderheight", Kind::TextClass,   779, 338, 80, 22,  kTab, 1,  "GroupBox8", 12, "", ""},
    {"cylindersurface", Kind::TextClass,  779, 400, 80, 22,  kTab, 2,  "GroupBox8", 12, "", kResult},
    {"RadioButton23",  Kind::RadioButton, 708, 309, 60, 20,  kTab, 3,  "GroupBox8", 11, "Radius:", ""},
    {"RadioButton24",  Kind::RadioButton, 708, 339, 60, 20,  kTab, 4,  "GroupBox8", 11, "Height:", ""},
    {"cylindervolume", Kind::TextClass,   779, 431, 80, 22,  kTab, 5,  "GroupBox8", 12, "", kResult},
    {"StaticText89",   Kind::Label,       708, 432, 60, 19,  kTab, 6,  "GroupBox8", 11, "Volume:", ""},
    {"StaticText90",   Kind::Label,       708, 403, 60, 19,  kTab, 7,  "GroupBox8", 11, "Surface:", ""},
    {"PushButton19",   Kind::PushButton,  748, 468, 79, 20,  kTab, 8,  "GroupBox8", 12, "Calculate", ""},
    {"PushButton20",   Kind::PushButton,  833, 468, 30, 20,  kTab, 9,  "GroupBox8", 12, "?", ""},
};
// clang-format on

// The line break of a two-line label text.
const std::string CR = kit::Chr(13);

// How the rectangle's and square's "Calculate" and solve-for buttons write.
std::string plane(float v) { return kit::Format(v, "0.0###"); }

// How the rectangle's and square's formula windows show their numbers.
std::string oneOrTwoDecimals(float v) { return kit::Format(v, "0.0#"); }

// The circle's and the solids' formula windows show every number so.
std::string twoDecimals(float v) { return kit::Format(v, "-#.#0"); }

// The tab's handlers, group by group.
// clang-format off
const kit::Handler<GeometryTab> kHandlers[] = {
    {"RadioButton1",   kit::Event::Action,    &GeometryTab::RadioButton1_Action},
    {"RadioButton1",   kit::Event::MouseDown, &GeometryTab::RadioButton1_MouseDown},
    {"RadioButton2",   kit::Event::Action,    &GeometryTab::RadioButton2_Action},
    {"PushButton6",    kit::Event::Action,    &GeometryTab::PushButton6_Action},
    {"PushButton12",   kit::Event::Action,    &GeometryTab::PushButton12_Action},
    {"RadioButton4",   kit::Event::Action,    &GeometryTab::RadioButton4_Action},
    {"PushButton13",   kit::Event::Action,    &GeometryTab::PushButton13_Action},
    {"PushButton14",   kit::Event::Action,    &GeometryTab::PushButton14_Action},
    {"RadioButton8",   kit::Event::Action,    &GeometryTab::RadioButton8_Action},
    {"RadioButton3",   kit::Event::Action,    &GeometryTab::RadioButton3_Action},
    {"PushButton15",   kit::Event::Action,    &GeometryTab::PushButton15_Action},
    {"PushButton16",   kit::Event::Action,    &GeometryTab::PushButton16_Action},
    {"RadioButton10",  kit::Event::Action,    &GeometryTab::RadioButton10_Action},
    {"RadioButton10",  kit::Event::MouseDown, &GeometryTab::RadioButton10_MouseDown},
    {"PushButton17",   kit::Event::Action,    &GeometryTab::PushButton17_Action},
    {"PushButton18",   kit::Event::Action,    &GeometryTab::PushButton18_Action},
    {"RadioButton13",  kit::Event::Action,    &GeometryTab::RadioButton13_Action},
    {"RadioButton13",  kit::Event::MouseDown, &GeometryTab::RadioButton13_MouseDown},
    {"RadioButton14",  kit::Event::Action,    &GeometryTab::RadioButton14_Action},
    {"RadioButton15",  kit::Event::Action,    &GeometryTab::RadioButton15_Action},
    {"PushButton25",   kit::Event::Action,    &GeometryTab::PushButton25_Action},
    {"PushButton26",   kit::Event::Action,    &GeometryTab::PushButton26_Action},
    {"RadioButton11",  kit::Event::Action,    &GeometryTab::RadioButton11_Action},
    {"RadioButton11",  kit::Event::MouseDown, &GeometryTab::RadioButton11_MouseDown},
    {"RadioButton16",  kit::Event::Action,    &GeometryTab::RadioButton16_Action},
    {"PushButton23",   kit::Event::Action,    &GeometryTab::PushButton23_Action},
    {"PushButton24",   kit::Event::Action,    &GeometryTab::PushButton24_Action},
    {"RadioButton19",  kit::Event::Action,    &GeometryTab::RadioButton19_Action},
    {"PushButton21",   kit::Event::Action,    &GeometryTab::PushButton21_Action},
    {"PushButton22",   kit::Event::Action,    &GeometryTab::PushButton22_Action},
    {"RadioButton23",  kit::Event::Action,    &GeometryTab::RadioButton23_Action},
    {"RadioButton24",  kit::Event::Action,    &GeometryTab::RadioButton24_Action},
    {"PushButton19",   kit::Event::Action,    &GeometryTab::PushButton19_Action},
    {"PushButton20",   kit::Event::Action,    &GeometryTab::PushButton20_Action},
};
// clang-format on

}  // namespace

// Page's constructor creates the kRows controls before the member initializers look them up by
// name. bind then attaches every handler in kHandlers, some of which are MouseDown handlers.
GeometryTab::GeometryTab(kit::Window& window) : Page(window, kRows) { bind(*this, kHandlers); }

// ---------------------------------------------------------------- helpers

void GeometryTab::solved(kit::RadioButton& radio, kit::TextField& field, const std::string& text) {
  // Every solve-for handler goes through this helper, so the new value is always written before
  // its radio is cleared.
  kit::write(field, text);
  kit::clearMomentary(radio);
}

bool GeometryTab::clearOnPress(kit::RadioButton& radio) {
  // Four radios use this at MouseDown: RadioButton1, 10, 13 and 11. It clears the radio as the
  // press begins and always returns false.
  kit::clearMomentary(radio);
  return false;
}

// ---------------------------------------------------------------- rectangle

void GeometryTab::PushButton6_Action() {
  // Both results come from the same two inputs. For example, l = 3 and w = 2 give area 6 and
  // perimeter 10.
  const float l = kit::readSingle(reclength), w = kit::readSingle(recwidth);
  kit::write(recarea, plane(rectangleArea(l, w)));
  kit::write(recperimeter, plane(rectanglePerimeter(l, w)));
}

bool GeometryTab::RadioButton1_MouseDown(int, int) { return clearOnPress(RadioButton1); }

void GeometryTab::RadioButton1_Action() {
  // The length is the area field divided by the width. It uses whatever the area field currently
  // holds: area 6 with width 2 writes 3.
  solved(RadioButton1, reclength, plane(rectangleLength(kit::readSingle(recarea), kit::readSingle(recwidth))));
}

void GeometryTab::RadioButton2_Action() {
  // This mirrors RadioButton1: area 6 with length 3 writes a width of 2.
  solved(RadioButton2, recwidth, plane(rectangleWidth(kit::readSingle(recarea), kit::readSingle(reclength))));
}

void GeometryTab::PushButton12_Action() {
  const auto f = oneOrTwoDecimals;
  // The window shows the four fields as they stand and recomputes nothing. An area left over from
  // earlier inputs is shown as it is.
  const std::string l = f(kit::readSingle(reclength)), w = f(kit::readSingle(recwidth));
  const std::string a = f(kit::readSingle(recarea)), p = f(kit::readSingle(recperimeter));
  // The window is visible from the moment it is built; an open one stays
  // where it is.
  auto& window = kit::instance<rectanglewindow>();
  // CR splits each label into two lines. The leading spaces on the second line move its "= value"
  // to the right.
  window.setFormulas("Area = (" + l + ")(" + w + ")" + CR + "        = " + a,
                     "Perimeter = 2(" + l + ") + 2(" + w + ")" + CR + "                = " + p);
}

// ---------------------------------------------------------------- square

void GeometryTab::PushButton13_Action() {
  // Both results come from the side alone. For example, s = 3 gives area 9 and perimeter 12.
  const float s = kit::readSingle(sqrside);
  kit::write(sqrarea, plane(squareArea(s)));
  kit::write(sqrperimeter, plane(squarePerimeter(s)));
}

void GeometryTab::RadioButton4_Action() {
  // The side comes from the perimeter; the area is not read.
  solved(RadioButton4, sqrside, plane(squareSide(kit::readSingle(sqrperimeter))));
}

void GeometryTab::PushButton14_Action() {
  const auto f = oneOrTwoDecimals;
  // All three values are read from their fields; none is recomputed from the side.
  const std::string s = f(kit::readSingle(sqrside)), a = f(kit::readSingle(sqrarea)), p = f(kit::readSingle(sqrperimeter));
  auto& window = kit::instance<squarewindow>();
  window.setFormulas("Area = " + s + "\u00b2" + CR + "        = " + a,
                     "Perimeter = 4(" + s + ")" + CR + "                = " + p);
  // This handler shows the window explicitly after filling both labels.
  window.setVisible(true);
}

// ---------------------------------------------------------------- triangle

void GeometryTab::PushButton15_Action() {
  // The triangle's results are written with kit::Str, not plane(). The perimeter treats the
  // triangle as isosceles on the base b.
  const float b = kit::readSingle(ttribase), h = kit::readSingle(ttriheight);
  kit::write(ttriarea, kit::Str(triangleArea(b, h)));
  // For b = 6 and h = 4 the perimeter is 6 + 5 + 5 = 16.
  kit::write(ttriperimeter, kit::Str(trianglePerimeter(b, h)));
}

void GeometryTab::RadioButton8_Action() {
  // The height is twice the area divided by the base. For example, area 6 with base 4 writes 3.
  solved(RadioButton8, ttriheight, kit::Str(triangleHeight(kit::readSingle(ttriarea), kit::readSingle(ttribase))));
}

void GeometryTab::RadioButton3_Action() {
  // The base is twice the area divided by the height. For example, area 6 with height 3 writes 4.
  solved(RadioButton3, ttribase, kit::Str(triangleBase(kit::readSingle(ttriarea), kit::readSingle(ttriheight))));
}

void GeometryTab::PushButton16_Action() {
  // The triangle's window first recomputes the group's results from the base
  // and height, whatever the result fields held.
  const auto f = [](float v) { return kit::Format(v, "-0.0#"); };
  // Only the base and the height are read. The area and perimeter fields are overwritten below
  // with freshly computed values.
  const float b = kit::readSingle(ttribase), h = kit::readSingle(ttriheight);
  const float area = triangleArea(b, h);
  // The area field is written before the window is fetched, so the field and the first label show
  // the same computed area.
  kit::write(ttriarea, kit::Str(area));
  auto& window = kit::instance<trianglewindow>();
  window.firstLabel().setText("Area = .5(" + f(b) + ")(" + f(h) + ") = " + f(area));
  // The perimeter field is refreshed here, but the second label below shows no number for it.
  kit::write(ttriperimeter, kit::Str(trianglePerimeter(b, h)));
  window.secondLabel().setText("Perimeter = Cannot be shown");
  window.setVisible(true);
}

// ---------------------------------------------------------------- circle

void GeometryTab::PushButton17_Action() {
  // For example, r = 2 gives area ≈ 12.566 and circumference ≈ 12.566.
  const float r = kit::readSingle(circleradius);
  kit::write(circlearea, kit::Str(circleArea(r)));
  kit::write(circleperimeter, kit::Str(circleCircumference(r)));
}

bool GeometryTab::RadioButton10_MouseDown(int, int) { return clearOnPress(RadioButton10); }

void GeometryTab::RadioButton10_Action() {
  // The radius is sqrt(area / π). For example, area 4π ≈ 12.566 writes 2.
  solved(RadioButton10, circleradius, kit::Str(circleRadius(kit::readSingle(circlearea))));
}

void GeometryTab::PushButton18_Action() {
  // All three values are taken from the fields as they stand; nothing is recomputed.
  const std::string r = twoDecimals(kit::readSingle(circleradius)), a = twoDecimals(kit::readSingle(circlearea));
  const std::string p = twoDecimals(kit::readSingle(circleperimeter));
  auto& window = kit::instance<circlewindow>();
  // The first label takes the perimeter field under the letter P, and the second takes the area.
  window.setFormulas("P = \u03c0*2(" + r + ") =" + p, "Area = \u03c0*(" + r + "*" + r + ") =" + a);
  window.setVisible(true);
}

// ---------------------------------------------------------------- rectangular solid

void GeometryTab::PushButton25_Action() {
  // For example, l = 2, w = 3 and h = 4 give surface 52 and volume 24.
  const float l = kit::readSingle(solidlength), w = kit::readSingle(solidwidth), h = kit::readSingle(solidheight);
  kit::write(solidsurface, kit::Str(solidSurface(l, w, h)));
  kit::write(solidvolume, kit::Str(solidVolume(l, w, h)));
}

bool GeometryTab::RadioButton13_MouseDown(int, int) { return clearOnPress(RadioButton13); }

void GeometryTab::RadioButton13_Action() {
  // The length is the volume over width times height. For example, v = 24, w = 3 and h = 4 write
  // 2.
  solved(RadioButton13, solidlength,
         kit::Str(solidLength(kit::readSingle(solidvolume), kit::readSingle(solidwidth), kit::readSingle(solidheight))));
}

void GeometryTab::RadioButton14_Action() {
  // The width is the volume over height times length. For example, v = 24, l = 2 and h = 4 write
  // 3.
  solved(RadioButton14, solidwidth,
         kit::Str(solidWidth(kit::readSingle(solidvolume), kit::readSingle(solidlength), kit::readSingle(solidheight))));
}

void GeometryTab::RadioButton15_Action() {
  // The height is the volume over length times width. For example, v = 24, l = 2 and w = 3 write
  // 4.
  solved(RadioButton15, solidheight,
         kit::Str(solidHeight(kit::readSingle(solidvolume), kit::readSingle(solidlength), kit::readSingle(solidwidth))));
}

void GeometryTab::PushButton26_Action() {
  // All five values are read from their fields and formatted by twoDecimals; nothing is
  // recomputed.
  const std::string l = twoDecimals(kit::readSingle(solidlength)), w = twoDecimals(kit::readSingle(solidwidth)), h = twoDecimals(kit::readSingle(solidheight));
  const std::string s = twoDecimals(kit::readSingle(solidsurface)), v = twoDecimals(kit::readSingle(solidvolume));
  // Visible since it was built; an open one stays where it is.
  auto& window = kit::instance<rectangularsolidwindow>();
  // The surface line is split by CR after its second product. No setVisible call follows, as with
  // the rectangle.
  window.setFormulas("S = 2((" + w + "*" + h + ") + (" + l + "*" + w + ")" + CR + "      (" + h + "*" + l + ")) = " + s,
                     "Volume = (" + h + ")(" + l + ")(" + w + ") = " + v);
}

// ---------------------------------------------------------------- cone

void GeometryTab::PushButton23_Action() {
  // For example, r = 3 and h = 4 give a lateral surface of 15π ≈ 47.12 and a volume of 12π ≈
  // 37.70.
  const float r = kit::readSingle(coneradius), h = kit::readSingle(coneheight);
  kit::write(conesurface, kit::Str(coneSurface(r, h)));
  kit::write(conevolume, kit::Str(coneVolume(r, h)));
}

bool GeometryTab::RadioButton11_MouseDown(int, int) { return clearOnPress(RadioButton11); }

void GeometryTab::RadioButton11_Action() {
  // The radius is sqrt(3v / (πh)). For example, v = 12π and h = 4 give sqrt(9), so 3 is written.
  solved(RadioButton11, coneradius, kit::Str(coneRadius(kit::readSingle(conevolume), kit::readSingle(coneheight))));
}

void GeometryTab::RadioButton16_Action() {
  // The height is 3v / (πr²). For example, v = 12π and r = 3 give 36π / 9π, so 4 is written.
  solved(RadioButton16, coneheight, kit::Str(coneHeight(kit::readSingle(conevolume), kit::readSingle(coneradius))));
}

void GeometryTab::PushButton24_Action() {
  // The surface line shows the formula with the radius and the height only.
  const std::string r = twoDecimals(kit::readSingle(coneradius)), h = twoDecimals(kit::readSingle(coneheight)), v = twoDecimals(kit::readSingle(conevolume));
  auto& window = kit::instance<conewindow>();
  // The conesurface field is never read here; only the volume label ends in a result.
  window.setFormulas("S = \u03c0*" + r + "\u221a(" + r + "\u00b2 +" + h + "\u00b2" + CR + " )^(1/2)",
                     "V = (1/3)\u03c0(" + r + "\u00b2(" + h + ")" + CR + "        = " + v);
  window.setVisible(true);
}

// ---------------------------------------------------------------- sphere

void GeometryTab::PushButton21_Action() {
  // For example, r = 1 gives a surface of about 12.566 and a volume of about 4.189.
  const float r = kit::readSingle(sphereradius);
  kit::write(spheresurface, kit::Str(sphereSurface(r)));
  kit::write(spherevolume, kit::Str(sphereVolume(r)));
}

void GeometryTab::RadioButton19_Action() {
  // The radius is the cube root of 3v / (4π). For example, v ≈ 4.18879 writes 1.
  solved(RadioButton19, sphereradius, kit::Str(sphereRadius(kit::readSingle(spherevolume))));
}

void GeometryTab::PushButton22_Action() {
  const std::string r = twoDecimals(kit::readSingle(sphereradius)), s = twoDecimals(kit::readSingle(spheresurface));
  const std::string v = twoDecimals(kit::readSingle(spherevolume));
  auto& window = kit::instance<spherewindow>();
  window.setFormulas("S = 4\u03c0" + r + "\u00b2 = " + s, "V = (4/3)\u03c0" + r + "\u00b3 = " + v);
  window.setVisible(true);
}

// ---------------------------------------------------------------- cylinder

void GeometryTab::PushButton19_Action() {
  // For example, r = 1 and h = 1 give a surface of 4π ≈ 12.566 and a volume of π ≈ 3.14159.
  const float r = kit::readSingle(cylinderradius), h = kit::readSingle(cylinderheight);
  kit::write(cylindersurface, kit::Str(cylinderSurface(r, h)));
  kit::write(cylindervolume, kit::Str(cylinderVolume(r, h)));
}

// This uses the larger root of the surface equation. A surface of 4π with height 1 writes a radius
// of 1.
void GeometryTab::RadioButton23_Action() {
  // From the surface and the height; the volume is not read.
  solved(RadioButton23, cylinderradius,
         kit::Str(cylinderRadius(kit::readSingle(cylindersurface), kit::readSingle(cylinderheight))));
}

// The height is v / (r²π). For example, v = π and r = 1 write 1.
void GeometryTab::RadioButton24_Action() {
  // From the volume and the radius; the surface is not read.
  solved(RadioButton24, cylinderheight,
         kit::Str(cylinderHeight(kit::readSingle(cylindervolume), kit::readSingle(cylinderradius))));
}

void GeometryTab::PushButton20_Action() {
  // The surface line shows the formula with the radius and the height only.
  const std::string r = twoDecimals(kit::readSingle(cylinderradius)), h = twoDecimals(kit::readSingle(cylinderheight));
  const std::string v = twoDecimals(kit::readSingle(cylindervolume));
  auto& window = kit::instance<cylinderwindow>();
  // The end-disc term of the surface is not in this label; the cylinder window's overlay label
  // over its picture shows it. Only the volume line ends in a field value.
  window.setFormulas("S = 2\u03c0(" + r + ")(" + h + "+ 2\u03c0" + r + "\u00b2",
                     "V = \u03c0(" + r + "\u00b2)(" + h + ") = " + v);
  window.setVisible(true);
}
