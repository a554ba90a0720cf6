// The main window: a fixed 987 by 537 window whose tab control carries every
// calculator of the program, one tab page each.
#pragma once

#include <memory>
#include <vector>

#include "kit/window.h"
#include "mainwindow/tabpage.h"

class Window1 : public kit::Window {
 public:
  Window1();
  ~Window1() override;

  // Menu commands; each returns false, so the application's handler of the
  // same item runs too.
  bool _AppleAbout_Action();
  bool _FeaturesQuickCalc_Action();
  bool _FeaturesUnitConverter_Action();

  void onEnableMenuItems() override;
  void onClose() override {}

 protected:
  void layout() override;
  void createControls() override;
  void addMenuHandlers() override;

 private:
  std::vector<std::unique_ptr<TabPage>> pages_;
};
