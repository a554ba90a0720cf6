// The main window: a fixed 987 by 537 window whose tab control carries every
// calculator of the program, one tab page each, with the menu bar.
#pragma once

#include "mainwindow/tabhost.h"

class Window1 : public TabHost {
 public:
  // Which pages the window holds, and when they are made.
  enum class Pages {
    WhenNeeded,  // every page, each when first needed: the program
    AtStart,     // every page, with the window: what a test compares the pages made later with
    None,        // no page, only the tab control: what the start-up benchmark measures the program against
  };
  explicit Window1(Pages pages = Pages::WhenNeeded);

  // Menu commands; each returns false, so the application's handler of the
  // same item runs too.
  bool AppleAbout_Action();
  bool FeaturesQuickCalc_Action();
  bool FeaturesUnitConverter_Action();

  void onEnableMenuItems() override;

 protected:
  void buildFrame() override;
  void bindMenuCommands() override;
};
