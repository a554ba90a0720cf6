// The menu bar: File, Edit and Features, the same object for the
// application and the main window.
#pragma once

#include "kit/menu.h"

class Menu : public kit::MenuBar {
 public:
  // The one menu bar, built with its menus on the first request.
  static Menu& instance();

  // Builders of the File, Edit and Features menus.
  void Untitled1();
  void Untitled2();
  void Untitled3();

 private:
  Menu();
};
