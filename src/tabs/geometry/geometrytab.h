// The "Geometry" tab: perimeter and area of a rectangle, a square, an
// isosceles triangle and a circle; surface and volume of a rectangular
// solid, a cone, a sphere and a cylinder. Each group's "Calculate" computes
// its results, each dimension's radio button solves for that dimension and
// clears itself, and each "?" fills and shows the group's formula window.
#pragma once

#include <string_view>

#include "kit/window.h"
#include "mainwindow/tabpage.h"

class GeometryTab : public TabPage {
 public:
  explicit GeometryTab(kit::Window& window);

  // Rectangle.
  void PushButton6_Action();
  bool RadioButton1_MouseDown(int x, int y);
  void RadioButton1_Action();
  void RadioButton2_Action();
  void PushButton12_Action();
  // Square.
  void PushButton13_Action();
  void RadioButton4_Action();
  void PushButton14_Action();
  // Triangle.
  void PushButton15_Action();
  void RadioButton8_Action();
  void RadioButton3_Action();
  void PushButton16_Action();
  // Circle.
  void PushButton17_Action();
  bool RadioButton10_MouseDown(int x, int y);
  void RadioButton10_Action();
  void PushButton18_Action();
  // Rectangular solid.
  void PushButton25_Action();
  bool RadioButton13_MouseDown(int x, int y);
  void RadioButton13_Action();
  void RadioButton14_Action();
  void RadioButton15_Action();
  void PushButton26_Action();
  // Cone.
  void PushButton23_Action();
  bool RadioButton11_MouseDown(int x, int y);
  void RadioButton11_Action();
  void RadioButton16_Action();
  void PushButton24_Action();
  // Sphere.
  void PushButton21_Action();
  void RadioButton19_Action();
  void PushButton22_Action();
  // Cylinder.
  void PushButton19_Action();
  void RadioButton23_Action();
  void RadioButton24_Action();
  void PushButton20_Action();

 private:
  // A field's value: its text as a number, narrowed to single precision.
  float value(std::string_view field) const;
  void write(std::string_view field, const std::string& text);
  // A solve-for radio button's result: the field's text, then the button
  // cleared so that it never stays selected.
  void solved(std::string_view radio, std::string_view field, const std::string& text);
  // A press on a solve-for button clears it first; the click goes on.
  bool clearOnPress(std::string_view radio);

  kit::Window& w_;
};
