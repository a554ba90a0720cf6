// The "Geometry" tab: perimeter and area of a rectangle, a square, an
// isosceles triangle and a circle; surface and volume of a rectangular
// solid, a cone, a sphere and a cylinder. Each group's "Calculate" computes
// its results, each dimension's radio button solves for that dimension and
// clears itself, and each "?" fills and shows the group's formula window.
#pragma once

#include <string>

#include "page/page.h"

class GeometryTab : public Page {
 public:
  // The tab of the main window the page is on.
  static constexpr int kTab = 1;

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
  // A solve-for radio button's result: the field's text, then the button
  // cleared so that it never stays selected.
  void solved(kit::RadioButton& radio, kit::TextField& field, const std::string& text);
  // A press on a solve-for button clears it first; the click goes on.
  bool clearOnPress(kit::RadioButton& radio);

  kit::TextField& reclength = field("reclength");
  kit::TextField& recwidth = field("recwidth");
  kit::TextField& recarea = field("recarea");
  kit::TextField& recperimeter = field("recperimeter");
  kit::TextField& sqrside = field("sqrside");
  kit::TextField& sqrarea = field("sqrarea");
  kit::TextField& sqrperimeter = field("sqrperimeter");
  kit::TextField& ttribase = field("ttribase");
  kit::TextField& ttriheight = field("ttriheight");
  kit::TextField& ttriarea = field("ttriarea");
  kit::TextField& ttriperimeter = field("ttriperimeter");
  kit::TextField& circleradius = field("circleradius");
  kit::TextField& circlearea = field("circlearea");
  kit::TextField& circleperimeter = field("circleperimeter");
  kit::TextField& solidlength = field("solidlength");
  kit::TextField& solidwidth = field("solidwidth");
  kit::TextField& solidheight = field("solidheight");
  kit::TextField& solidsurface = field("solidsurface");
  kit::TextField& solidvolume = field("solidvolume");
  kit::TextField& coneradius = field("coneradius");
  kit::TextField& coneheight = field("coneheight");
  kit::TextField& conesurface = field("conesurface");
  kit::TextField& conevolume = field("conevolume");
  kit::TextField& sphereradius = field("sphereradius");
  kit::TextField& spheresurface = field("spheresurface");
  kit::TextField& spherevolume = field("spherevolume");
  kit::TextField& cylinderradius = field("cylinderradius");
  kit::TextField& cylinderheight = field("cylinderheight");
  kit::TextField& cylindersurface = field("cylindersurface");
  kit::TextField& cylindervolume = field("cylindervolume");

  kit::RadioButton& RadioButton1 = radio("RadioButton1");
  kit::RadioButton& RadioButton2 = radio("RadioButton2");
  kit::RadioButton& RadioButton4 = radio("RadioButton4");
  kit::RadioButton& RadioButton8 = radio("RadioButton8");
  kit::RadioButton& RadioButton3 = radio("RadioButton3");
  kit::RadioButton& RadioButton10 = radio("RadioButton10");
  kit::RadioButton& RadioButton13 = radio("RadioButton13");
  kit::RadioButton& RadioButton14 = radio("RadioButton14");
  kit::RadioButton& RadioButton15 = radio("RadioButton15");
  kit::RadioButton& RadioButton11 = radio("RadioButton11");
  kit::RadioButton& RadioButton16 = radio("RadioButton16");
  kit::RadioButton& RadioButton19 = radio("RadioButton19");
  kit::RadioButton& RadioButton23 = radio("RadioButton23");
  kit::RadioButton& RadioButton24 = radio("RadioButton24");
};
