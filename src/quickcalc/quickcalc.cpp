/*
 * Builds the calculator window from its window row, hides it on File > Close Window, and hands
 * keys that reach the window to the page's keypad routine.
 */
#include "quickcalc/quickcalc.h"

#include "kit/menu.h"

namespace {
const kit::WindowRow kWindow{"QuickCalc", 192, 438, 3, 0, "fixed; minimize; composite; backcolor=#e6e6e6"};
}

quickcalc::quickcalc() : PageWindow("quickcalc", kWindow) {}

void quickcalc::bindMenuCommands() {
  addMenuHandler("FileCloseWindow", [this] { return FileCloseWindow_Action(); });
}

void quickcalc::onEnableMenuItems() {
  // Either lookup may come back null, and then the item is left as it is.
  if (kit::MenuBar* bar = kit::applicationMenuBar())
    if (kit::MenuItem* item = bar->item("FileCloseWindow")) item->enable();
}

bool quickcalc::FileCloseWindow_Action() {
  setVisible(false);
  return false;
}

void quickcalc::onOpen() { page().display().setFocus(); }

bool quickcalc::onKeyDown(const std::string& key) { return page().keypad(key); }
