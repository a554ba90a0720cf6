// The main window: a fixed 987 by 537 window whose tab control carries every
// calculator of the program, one tab page each, with the menu bar.
#pragma once

#include "mainwindow/tabhost.h"

class Window1 : public TabHost {
 public:
  Window1();

  // Menu commands; each returns false, so the application's handler of the
  // same item runs too.
  bool AppleAbout_Action();
  bool FeaturesQuickCalc_Action();
  bool FeaturesUnitConverter_Action();

  void onEnableMenuItems() override;

  // For the start-up benchmark only: false builds the main window with its
  // tab control and no page, the reference the full window is measured
  // against.
  static bool withPages;
  // For tests only: true makes every page with the window, as start-up did
  // before a page was made when first needed; the reference the pages made
  // later are compared with.
  static bool allPagesAtStart;

 protected:
  void buildFrame() override;
  void bindMenuCommands() override;
};
