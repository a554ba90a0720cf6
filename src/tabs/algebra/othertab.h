// The "Other" tab (tab 12): two calculators side by side.
//
// - "Coverting Polar to Rectangular": a radius and an angle in degrees give
//   the rectangular coordinates x and y, in single precision.
// - "Quadratic Formula": the coefficients of A x^2 + B x + C give the two
//   roots, as numbers when the discriminant is not negative, otherwise as a
//   text that spells out the complex roots.
//
// Each group keeps nothing but its fields' texts; typing computes nothing.
#pragma once

#include "page/page.h"

class OtherTab : public Page {
 public:
  // The tab of the main window the page is on.
  static constexpr int kTab = 12;

  explicit OtherTab(kit::Window& window);

  // Coverting Polar to Rectangular.
  void PushButton68_Action();  // "Calculate"
  void PushButton69_Action();  // "?"
  // Quadratic Formula.
  void PushButton70_Action();  // "Calculate"
  void PushButton71_Action();  // "?"

 private:
  // Coverting Polar to Rectangular.
  kit::TextField& pradius = field("pradius");
  kit::TextField& pangle = field("pangle");
  kit::TextField& px = field("px");
  kit::TextField& py = field("py");

  // Quadratic Formula.
  kit::TextField& quadratica = field("quadratica");
  kit::TextField& quadraticb = field("quadraticb");
  kit::TextField& quadraticc = field("quadraticc");
  kit::TextField& quadresult1 = field("quadresult1");
  kit::TextField& quadresult2 = field("quadresult2");
};
