#include "tabs/geometry/formulawindows.h"

#include <array>
#include <string>

#include "page/pictures.h"

namespace geometry {

namespace {

using kit::Kind;

// The eight windows, in the order of Shape. Positions are window
// coordinates: the canvas, the grey box under it, and the two labels inside
// the box with the texts they hold until their "?" button first fills them.
// clang-format off
const std::array<FormulaRow, 8> kWindows{{
    // class name, title, width, height, picture, canvas left, top, width, height
    {{"rectanglewindow", "Rectangle", 215, 257, &pictures::rrrectangle, 17, 16, 180, 150},
     17, 178,
     {"rectangledisplay1", 23, 183, "Area = LW"},
     {"rectangledisplay2", 23, 212, "Perimeter = 2L + 2W"},
     false},
    {{"squarewindow", "Square", 216, 256, &pictures::square, 18, 15, 180, 150},
     18, 177,
     {"squaredisplay1", 24, 182, "Area = S^2"},
     {"squaredisplay2", 24, 211, "Perimeter = 4S"},
     false},
    {{"trianglewindow", "Triangle", 218, 257, &pictures::triangle, 20, 16, 180, 150},
     20, 178,
     {"triangledisplay1", 26, 183, "Area = .5(bh)"},
     {"triangledisplay2", 26, 212, "Perimeter = a + b + c"},
     false},
    {{"circlewindow", "Circle", 216, 259, &pictures::circle, 20, 18, 180, 150},
     20, 180,
     {"circledisplay1", 26, 185, "C = pi*d"},
     {"circledisplay2", 26, 214, "Area = pi*r^2"},
     false},
    {{"rectangularsolidwindow", "Rectangular Solid", 218, 260, &pictures::rectangularsolid, 20, 19, 180, 150},
     20, 181,
     {"soliddisplay1", 26, 186, "S = 2(wh + lw + hl)"},
     {"soliddisplay2", 26, 215, "V = hwl"},
     false},
    {{"conewindow", "Cone", 217, 258, &pictures::cone, 19, 17, 180, 150},
     19, 179,
     {"conedisplay1", 25, 184, "S = pi*r*\u221a(r^2 + h^2 + pi*r^2)"},
     {"conedisplay2", 24, 213, "V = (1/3)(pi*r^2)(h)"},
     false},
    {{"spherewindow", "Sphere", 218, 258, &pictures::sphere, 0, 18, 202, 150},
     20, 179,
     {"spheredisplay1", 26, 184, "S = 4pi*r^2"},
     {"spheredisplay2", 26, 213, "V = (4/3)(pi)(r^3)"},
     false},
    {{"cylinderwindow", "Cylinder", 214, 261, &pictures::cylinder, 14, 20, 187, 150},
     16, 182,
     {"cylinderdisplay1", 22, 187, "S = 2(pi)(r)(h) + 2(pi)(r^2)"},
     {"cylinderdisplay2", 22, 216, "V = pi(r^2)(h)"},
     true},
}};
// clang-format on

// A formula label: two lines of 10-pixel condensed text fit its 178 by 25
// box, and a longer formula is drawn smaller so that it still shows whole.
kit::ControlRow labelRow(const FormulaLabel& l, int tabIndex) {
  return {l.name, Kind::Label, l.left, l.top, 178, 25, 0, tabIndex, "", 10, l.text,
          "multiline; fit; font=DejaVu Sans Condensed"};
}

}  // namespace

const FormulaRow& formulaRow(Shape shape) { return kWindows[static_cast<size_t>(shape)]; }

FormulaWindow::FormulaWindow(Shape shape) : HelpWindow(formulaRow(shape).help), formula_(formulaRow(shape)) {}

void FormulaWindow::buildFormulaControls() {
  if (formula_.overlay) {
    // Laid over the picture, which leaves this place free for it.
    const kit::ControlRow overlay{"StaticText1", Kind::Label, 112, 107, 67, 20, 0, 0, "Canvas1", 16,
                                  kCylinderOverlay, ""};
    create(overlay);
  }
  const kit::ControlRow rows[] = {
      {"Rectangle1", Kind::Rectangle, formula_.boxLeft, formula_.boxTop, 178, 63, 0, 1, "", 0, "",
       "fill=#e6e6e6; border=1; topleft=#000000; bottomright=#000000"},
      labelRow(formula_.first, 2),
      labelRow(formula_.second, 3),
  };
  create(rows);
}

void FormulaWindow::setFormulas(const std::string& first, const std::string& second) {
  firstLabel().setText(first);
  secondLabel().setText(second);
}

}  // namespace geometry
