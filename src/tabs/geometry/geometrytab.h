// The tab's controls and handlers on the main window.
#pragma once

#include "kit/window.h"
#include "mainwindow/tabpage.h"

class GeometryTab : public TabPage {
 public:
  explicit GeometryTab(kit::Window& window);

 private:
  kit::Window& w_;
};
