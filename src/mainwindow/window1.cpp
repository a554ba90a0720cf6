#include "mainwindow/window1.h"

#include "app/aboutwindow.h"
#include "app/menu.h"
#include "kit/application.h"
#include "quickcalc/quickcalc.h"
#include "tabs/geometry/geometrytab.h"
#include "tabs/laws/lawstab.h"
#include "tabs/triangle/triangletab.h"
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
  // Each tab creates its own controls, in its own order, and binds its
  // handlers. Only the selected tab's controls show, so the order of the
  // tabs here has no visible effect.
  pages_.push_back(std::make_unique<GeometryTab>(*this));
  pages_.push_back(std::make_unique<TriangleTab>(*this));
  pages_.push_back(std::make_unique<LawsTab>(*this));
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
