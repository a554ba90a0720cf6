// The application object and start-up.
#pragma once

#include "mainwindow/window1.h"

class App {
 public:
  App() {}  // does nothing

  // Application-level menu commands.
  bool FileCloseWindow_Action();
  bool FeaturesQuickCalc_Action();
  bool FeaturesUnitConverter_Action();
};

namespace app {

// Start-up: the application object, the menu bar, the application's menu
// commands, then the main window, built and shown, holding the pages given.
void startup(Window1::Pages pages = Window1::Pages::WhenNeeded);

// The one application object (after start-up).
App& application();

}  // namespace app
