// Reaching every window of the program as a user does: the main window at
// start, the tool windows and the about box from the menus, the help
// windows from the buttons of each tab (after each row of each popup, since
// some buttons choose their window by a popup). Shared by the generic
// layout and robustness tests, so that they cover every later tab and
// window without a list to keep.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "kit/menu.h"
#include "kit/testing.h"
#include "kit/window.h"

namespace everywindow {

// Whether a user can press the control with a click.
inline bool pressable(const kit::Control& c) {
  switch (c.kind()) {
    case kit::Kind::PushButton:
    case kit::Kind::BevelButton:
      return true;
    default:
      return false;
  }
}

// The controls of a window that sit on tab n (0: on no tab), in creation
// order; only those of tab n or of no tab for n > 0 when the window has no
// tab control.
inline std::vector<kit::Control*> controlsOn(kit::Window& w, int tab) {
  std::vector<kit::Control*> out;
  for (const auto& c : w.controls())
    if (c->tabPanelIndex() == tab && c.get() != w.tabPanel()) out.push_back(c.get());
  return out;
}

// Calls seen(window) once for each window that is new since the call
// began, right after it appeared.
class Watcher {
 public:
  explicit Watcher(std::function<void(kit::Window&)> seen) : seen_(std::move(seen)) {
    for (kit::Window* w : kit::windows()) known_.insert(w->className());
  }
  void look() {
    for (kit::Window* w : kit::windows())
      if (!w->closed() && known_.insert(w->className()).second) seen_(*w);
  }

 private:
  std::function<void(kit::Window&)> seen_;
  std::set<std::string> known_;
};

// Presses every shown, enabled button of tab n of the main window, once for
// each row of each popup of the tab, telling the watcher after each press.
inline void pressEveryButtonOfTab(kit::Window& main, int tab, Watcher& watcher) {
  namespace kt = kit::testing;
  kt::selectTab(main, tab);
  auto pressAll = [&] {
    for (kit::Control* c : controlsOn(main, tab)) {
      if (!pressable(*c) || !c->shown() || !c->enabled()) continue;
      kt::click(*c);
      watcher.look();
      kit::Window* front = kit::frontWindow();
      if (front != &main) kt::selectTab(main, tab);
    }
  };
  pressAll();
  for (kit::Control* c : controlsOn(main, tab)) {
    if (c->kind() != kit::Kind::PopupMenu || !c->shown()) continue;
    auto& popup = static_cast<kit::RowList&>(*c);
    for (int row = 0; row < popup.rowCount(); ++row) {
      if (!popup.shown()) break;
      kt::choose(popup, row);
      pressAll();
    }
  }
}

// The menu commands that open the tool windows and the about box.
inline const std::vector<std::string>& windowCommands() {
  static const std::vector<std::string> items{"FeaturesQuickCalc", "FeaturesUnitConverter", "AppleAbout"};
  return items;
}

}  // namespace everywindow
