// The "Laws" tab (tab 3): four independent calculators, each in its own group
// box: the law of cosines, the law of sines, the sine, cosine and tangent
// ratios of a right triangle, and the Pythagorean theorem.
//
// Every solve-for radio button is momentary: it computes its own quantity
// from the other fields of its group, writes it into its own field and
// clears its own selection, so none stays selected. The groups share no
// field and no handler.
#pragma once

#include <string_view>

#include "kit/window.h"
#include "mainwindow/tabpage.h"

class LawsTab : public TabPage {
 public:
  explicit LawsTab(kit::Window& window);

  // Law of Cosines: sides a, b, c, angles A, B, C; help window.
  void RadioButton33_Action();
  void RadioButton34_Action();
  void RadioButton35_Action();
  void RadioButton36_Action();
  void RadioButton37_Action();
  void RadioButton38_Action();
  void PushButton28_Action();

  // Law of Sines: sides a, b, c, angles A, B, C; help window.
  void RadioButton39_Action();
  void RadioButton40_Action();
  void RadioButton41_Action();
  void RadioButton42_Action();
  void RadioButton43_Action();
  void RadioButton44_Action();
  void PushButton30_Action();

  // SOHCAHTOA: the sine, cosine and tangent rows; their help windows.
  void RadioButton7_Action();
  void RadioButton9_Action();
  void RadioButton12_Action();
  void RadioButton18_Action();
  void RadioButton20_Action();
  void RadioButton21_Action();
  void RadioButton22_Action();
  void RadioButton25_Action();
  void RadioButton26_Action();
  void PushButton31_Action();
  void PushButton32_Action();
  void PushButton33_Action();

  // Pythagoren's Theorem: legs A, B and hypotenuse C.
  void RadioButton27_Action();
  void RadioButton28_Action();
  void RadioButton29_Action();

 private:
  // The six values of a triangle group, read in the order a, b, c, A, B, C.
  struct Triangle {
    double a, b, c, A, B, C;
  };
  // Fields of a triangle group in that order.
  using TriangleFields = std::string_view[6];

  Triangle readTriangle(const TriangleFields& fields) const;
  double number(std::string_view field) const;
  void write(std::string_view field, double value);
  void write(std::string_view field, float value);
  void clear(std::string_view radio);

  // The Pythagorean group's three values, read as singles in the order A, B, C.
  struct RightTriangle {
    float A, B, C;
  };
  RightTriangle readRightTriangle() const;

  kit::Window& w_;
};
