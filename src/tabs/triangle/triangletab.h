// The "Triangulator" tab: the missing sides, angles and area of a triangle
// from those entered, for the triangle kind chosen in the popup. Sides may
// be radicals: a ticked box makes its side the coefficient times the square
// root of the side field's value.
#pragma once

#include "kit/window.h"
#include "mainwindow/tabpage.h"

class TriangleTab : public TabPage {
 public:
  explicit TriangleTab(kit::Window& window);

  // "Calculate": four solver passes, then the six side and angle fields
  // rounded to two decimals.
  void PushButton5_Action();
  // "Clear All": empties the side, angle and area fields.
  void PushButton2_Action();
  // The radical boxes show or hide their side's "√" and coefficient.
  void CheckBox1_Action();
  void CheckBox2_Action();
  void CheckBox3_Action();
  void PopupMenu1_Open();
  void PopupMenu1_Change();

  // One solver pass: reads the fields, writes what they allow.
  void trianglecalc();
  void roundtrianglefields();

 private:
  void showRadical(const char* box, const char* root, const char* coefficient);
  // Writes a computed side into its field, ticking or clearing its box.
  void writeSide(int side, float x);

  kit::Window& w_;
};
