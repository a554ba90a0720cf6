/*
 * Wires the application's menu commands to the App object and opens the main window. The Features
 * commands open the quick calculator or the unit converter through kit::show and return true.
 * FileCloseWindow returns false, so it takes no action of its own.
 */
#include "app/app.h"

#include "kit/window.h"
#include "mainwindow/menu.h"
#include "mainwindow/window1.h"
#include "quickcalc/quickcalc.h"
#include "units/mrunit.h"

bool App::FileCloseWindow_Action() { return false; }

bool App::FeaturesQuickCalc_Action() {
  kit::show<quickcalc>();
  return true;
}

bool App::FeaturesUnitConverter_Action() {
  kit::show<mrunit>();
  return true;
}

namespace app {

App& application() {
  // A function-local static: it is built on the first call and the same object is returned
  // afterwards, so the menu handlers' captured references stay valid for the program's life.
  static App app;
  return app;
}

void startup(Window1::Pages pages) {
  App& app = application();
  kit::setApplicationMenuBar(&Menu::instance());
  kit::clearApplicationMenuHandlers();
  kit::addApplicationMenuHandler("FileCloseWindow", [&app] { return app.FileCloseWindow_Action(); });
  kit::addApplicationMenuHandler("FeaturesQuickCalc", [&app] { return app.FeaturesQuickCalc_Action(); });
  kit::addApplicationMenuHandler("FeaturesUnitConverter", [&app] { return app.FeaturesUnitConverter_Action(); });
  kit::instance<Window1>(pages);
}

}  // namespace app
