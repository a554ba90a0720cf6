#include "mainwindow/window1.h"

#include "app/aboutwindow.h"
#include "app/menu.h"
#include "kit/application.h"
#include "quickcalc/quickcalc.h"
#include "units/mrunit.h"

namespace {

using kit::Kind;

const kit::WindowSpec kWindow{"Quorvel", 987, 537, 0, 2, "fixed; minimize; composite; liveresize"};

const kit::ControlRow kTabPanel{
    "TabPanel1", Kind::TabPanel, 19, 17, 948, 503, 0, 0, "", 0,
    "Geometry\rTriangulator\rLaws\rZeroes\rLogs / Exp.\rVectors\rConics\rAxes Rotation\rMatrices\rLin Eq.\r"
    "Seq.\rOther",
    ""};

}  // namespace

Window1::Window1() : Window("Window1") {
  kit::setMainWindow(this);
  // Off macOS the menu bar lives in this window: closing it ends the program.
  setQuitOnClose(!kit::onMacOS());
}

Window1::~Window1() = default;

void Window1::layout() {
  setMenuBar(Menu::instance());
  apply(kWindow);
}

void Window1::createControls() {
  create(kTabPanel);
}

void Window1::addMenuHandlers() {
  addMenuHandler("AppleAbout", [this] { return _AppleAbout_Action(); });
  addMenuHandler("FeaturesQuickCalc", [this] { return _FeaturesQuickCalc_Action(); });
  addMenuHandler("FeaturesUnitConverter", [this] { return _FeaturesUnitConverter_Action(); });
}

void Window1::onEnableMenuItems() {
  for (const char* item : {"AppleAbout", "FeaturesQuickCalc", "FeaturesUnitConverter"})
    Menu::instance().item(item)->enable();
}

bool Window1::_AppleAbout_Action() {
  kit::show<aboutwindow>();
  return false;
}

bool Window1::_FeaturesQuickCalc_Action() {
  kit::show<quickcalc>();
  return false;
}

bool Window1::_FeaturesUnitConverter_Action() {
  kit::show<mrunit>();
  return false;
}
