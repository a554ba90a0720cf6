// The tab's controls and handlers on the main window.
#pragma once

#include "kit/window.h"
#include "mainwindow/tabpage.h"

class TriangleTab : public TabPage {
 public:
  explicit TriangleTab(kit::Window& window);

 private:
  kit::Window& w_;
};
