// The about box: icon, name, subtitle, version and the maker's web page.
#pragma once

#include <string>

#include "kit/window.h"

class aboutwindow : public kit::Window {
 public:
  aboutwindow();

  void PushButton1_Action();

  // The maker's web address (a build setting), and as the button shows it.
  static std::string webAddress();
  static std::string webCaption();

 protected:
  void buildFrame() override;
  void buildControls() override;
};
