// The tab's controls and handlers on the main window.
#pragma once

#include "kit/window.h"
#include "mainwindow/tabpage.h"

class LawsTab : public TabPage {
 public:
  explicit LawsTab(kit::Window& window);

 private:
  kit::Window& w_;
};
