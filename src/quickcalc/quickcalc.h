// The quick calculator's window: a small floating window of fixed size,
// one at most. File > "Close Window" hides it with every text kept, the
// pending operation and the memories included; its close box discards it,
// and the next "Quick Calc" builds it afresh.
#pragma once

#include <string>

#include "page/pagewindow.h"
#include "quickcalc/quickcalcpage.h"

class quickcalc : public page::PageWindow<QuickCalcPage> {
 public:
  quickcalc();

  // File > "Close Window" while the calculator is in front: hides it and
  // returns false, so the application's handler runs too.
  bool FileCloseWindow_Action();

  // The display takes the keyboard focus when the window has been built.
  void onOpen() override;
  // Keys that reach the window, not the display: the numeric keypad's
  // operator, Clear and "=" keys act as in the display.
  bool onKeyDown(const std::string& key) override;
  void onEnableMenuItems() override;

 protected:
  void bindMenuCommands() override;
};
