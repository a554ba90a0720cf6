// The "Axes Rotation" tab (tab 8): the rotation that removes the xy term of a
// general conic A x² + B xy + C y² + D x + E y + F = 0.
//
// "Solve" writes the turned equation's coefficients, the angle of rotation
// and a sentence naming the conic by the sign of B² − 4AC; "Reset All"
// returns every field to "0"; "Example Problem" opens a worked example.
// Typing computes nothing.
#pragma once

#include <array>

#include "page/page.h"

class RotationTab : public Page {
 public:
  // The tab of the main window the page is on.
  static constexpr int kTab = 8;

  explicit RotationTab(kit::Window& window);

  void PushButton1_Action();   // "Solve"
  void PushButton7_Action();   // "Reset All"
  void PushButton53_Action();  // "Example Problem"

 private:
  // The entries A to F.
  kit::TextField& arotation = field("arotation");
  kit::TextField& brotation = field("brotation");
  kit::TextField& crotation = field("crotation");
  kit::TextField& drotation = field("drotation");
  kit::TextField& erotation = field("erotation");
  kit::TextField& frotation = field("frotation");
  const std::array<kit::TextField*, 6> entries{&arotation, &brotation, &crotation,
                                               &drotation, &erotation, &frotation};
  // The turned equation's A′, C′, D′, E′, F′ (it has no xy term).
  kit::TextField& aaprime = field("aaprime");
  kit::TextField& ccprime = field("ccprime");
  kit::TextField& ddprime = field("ddprime");
  kit::TextField& eeprime = field("eeprime");
  kit::TextField& ffprime = field("ffprime");
  const std::array<kit::TextField*, 5> turned{&aaprime, &ccprime, &ddprime, &eeprime, &ffprime};
  kit::Label& angleofrotation = label("angleofrotation");
  kit::Label& conicfind = label("conicfind");
};
