// The "Triangulator" tab: the missing sides, angles and area of a triangle
// from those entered, for the triangle kind chosen in the popup. Sides may
// be radicals: a ticked box makes its side the coefficient times the square
// root of the side field's value.
#pragma once

#include "page/page.h"
#include "tabs/triangle/trianglerules.h"

class TriangleTab : public Page {
 public:
  // The tab of the main window the page is on.
  static constexpr int kTab = 2;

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
  // The controls of one side, a, b or c.
  struct Side {
    kit::TextField& field;
    kit::CheckBox& box;
    kit::TextField& coefficient;
    kit::Label& root;
  };
  void showRadical(const Side& side);
  // Writes a computed side into its field, ticking or clearing its box.
  void writeSide(int side, float x);
  kit::TextField& fieldOf(triangle::Field f);

  kit::TextField& aside = field("aside");
  kit::TextField& bside = field("bside");
  kit::TextField& cside = field("cside");
  kit::TextField& aangle = field("aangle");
  kit::TextField& bangle = field("bangle");
  kit::TextField& cangle = field("cangle");
  kit::TextField& area = field("area");
  kit::TextField& popfield1 = field("popfield1");
  kit::PopupMenu& PopupMenu1 = popup("PopupMenu1");
  kit::Canvas& trianglecanvas = canvas("trianglecanvas");
  kit::Label& StaticText218 = label("StaticText218");
  const Side sides[3] = {
      {aside, checkBox("CheckBox1"), field("co1"), label("root1")},
      {bside, checkBox("CheckBox2"), field("co2"), label("root2")},
      {cside, checkBox("CheckBox3"), field("co3"), label("root3")},
  };
};
