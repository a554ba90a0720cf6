// The Geometry tab's eight formula windows: one form, filled from a table.
//
// Each window shows its shape's picture on Canvas1 and, below it, a light
// grey box Rectangle1 holding two multi-line formula labels that the
// group's "?" button fills with the group's current numbers. The
// cylinder's window also lays a label over its picture that completes the
// surface formula drawn there. None has a close strip.
#pragma once

#include <string_view>

#include "page/helpwindow.h"

namespace geometry {

enum class Shape { Rectangle, Square, Triangle, Circle, RectangularSolid, Cone, Sphere, Cylinder };

struct FormulaLabel {
  std::string_view name;
  int left, top;
  std::string_view text;  // the text it holds until a "?" button fills it
};

struct FormulaRow {
  page::HelpRow help;  // class name, title, size, picture and its canvas
  int boxLeft, boxTop;
  FormulaLabel first, second;
  bool overlay;  // the cylinder's StaticText1 over its picture
};

// The table row of a window.
const FormulaRow& formulaRow(Shape shape);

// The text of the cylinder's overlay label: the end discs of the surface.
inline constexpr std::string_view kCylinderOverlay = " + 2\u03c0r\u00b2";

class FormulaWindow : public page::HelpWindow {
 public:
  explicit FormulaWindow(Shape shape);

  kit::Label& firstLabel() { return label(formula_.first.name); }
  kit::Label& secondLabel() { return label(formula_.second.name); }
  // Writes both formula texts, the first label first.
  void setFormulas(const std::string& first, const std::string& second);

 protected:
  void buildFormulaControls() override;

 private:
  const FormulaRow& formula_;
};

// One window class per shape, so that each has its single instance.
template <Shape S>
class FormulaWindowOf : public FormulaWindow {
 public:
  FormulaWindowOf() : FormulaWindow(S) {}
};

using rectanglewindow = FormulaWindowOf<Shape::Rectangle>;
using squarewindow = FormulaWindowOf<Shape::Square>;
using trianglewindow = FormulaWindowOf<Shape::Triangle>;
using circlewindow = FormulaWindowOf<Shape::Circle>;
using rectangularsolidwindow = FormulaWindowOf<Shape::RectangularSolid>;
using conewindow = FormulaWindowOf<Shape::Cone>;
using spherewindow = FormulaWindowOf<Shape::Sphere>;
using cylinderwindow = FormulaWindowOf<Shape::Cylinder>;

}  // namespace geometry
