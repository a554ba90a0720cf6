// The application object and start-up.
#pragma once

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
// commands, then the main window, built and shown.
void startup();

// The one application object (after start-up).
App& application();

}  // namespace app
