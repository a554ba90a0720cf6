// A window that holds the main window's frame and tab control with the tab
// pages given. The main window holds all twelve; a test or a benchmark
// holds one page, or none. A page given with its tab is made when first
// needed (kit::Window::createWhenNeeded): at start only the selected tab's
// page is made, another when its tab is first shown or one of its controls
// is first looked up; nothing can tell the difference.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/window.h"
#include "page/page.h"

class TabHost : public kit::Window {
 public:
  using PageMaker = std::unique_ptr<Page> (*)(kit::Window&);
  template <class P>
  static std::unique_ptr<Page> make(kit::Window& window) {
    return std::make_unique<P>(window);
  }
  // A page and the tab its controls are on; 0 when not known: made with
  // the window.
  struct PageSlot {
    int tab;
    PageMaker make;
  };
  // The slot of a page class, on the tab the page states.
  template <class P>
  static PageSlot slot() {
    return {P::kTab, &make<P>};
  }

  TabHost(std::string className, std::vector<PageSlot> pages);
  ~TabHost() override;

  // The page of a class (nullptr when this window does not hold one).
  template <class P>
  P* page() {
    for (int pass = 0; pass < 2; ++pass) {
      for (const auto& p : pages_)
        if (auto* found = dynamic_cast<P*>(p.get())) return found;
      createEveryPart();
    }
    return nullptr;
  }

 protected:
  void buildFrame() override;
  void buildControls() override;

 private:
  std::vector<PageSlot> slots_;
  std::vector<std::unique_ptr<Page>> pages_;
};

// A host of one page, named as the main window, for a page's own tests.
template <class P>
class OneTabHost : public TabHost {
 public:
  OneTabHost() : TabHost("Window1", {{0, &TabHost::make<P>}}) {}
};
