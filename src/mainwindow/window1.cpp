#include "mainwindow/window1.h"

#include "kit/application.h"
#include "mainwindow/aboutwindow.h"
#include "mainwindow/menu.h"
#include "quickcalc/quickcalc.h"
#include "tabs/algebra/logstab.h"
#include "tabs/algebra/othertab.h"
#include "tabs/algebra/sequencetab.h"
#include "tabs/conics/conicstab.h"
#include "tabs/conics/rotationtab.h"
#include "tabs/geometry/geometrytab.h"
#include "tabs/laws/lawstab.h"
#include "tabs/lineq/lineqtab.h"
#include "tabs/matrices/matricestab.h"
#include "tabs/triangle/triangletab.h"
#include "tabs/vectors/vectorstab.h"
#include "tabs/zeros/zerostab.h"
#include "units/mrunit.h"

bool Window1::withPages = true;

namespace {

const std::vector<TabHost::PageMaker>& allPages() {
  // clang-format off
  static const std::vector<TabHost::PageMaker> pages{
      &TabHost::make<GeometryTab>,    // 1 "Geometry"
      &TabHost::make<TriangleTab>,    // 2 "Triangulator"
      &TabHost::make<LawsTab>,        // 3 "Laws"
      &TabHost::make<ZeroesTab>,      // 4 "Zeroes"
      &TabHost::make<LogsTab>,        // 5 "Logs / Exp."
      &TabHost::make<VectorsTab>,     // 6 "Vectors"
      &TabHost::make<ConicsTab>,      // 7 "Conics"
      &TabHost::make<RotationTab>,    // 8 "Axes Rotation"
      &TabHost::make<MatricesTab>,    // 9 "Matrices"
      &TabHost::make<LinEqTab>,       // 10 "Lin Eq."
      &TabHost::make<SequenceTab>,    // 11 "Seq."
      &TabHost::make<OtherTab>,       // 12 "Other"
  };
  // clang-format on
  return pages;
}

}  // namespace

Window1::Window1() : TabHost("Window1", withPages ? allPages() : std::vector<PageMaker>{}) {
  // Off macOS the menu bar lives in this window: closing it ends the program.
  setQuitOnClose(!kit::onMacOS());
}

void Window1::buildFrame() {
  setMenuBar(Menu::instance());
  TabHost::buildFrame();
}

void Window1::bindMenuCommands() {
  addMenuHandler("AppleAbout", [this] { return AppleAbout_Action(); });
  addMenuHandler("FeaturesQuickCalc", [this] { return FeaturesQuickCalc_Action(); });
  addMenuHandler("FeaturesUnitConverter", [this] { return FeaturesUnitConverter_Action(); });
}

void Window1::onEnableMenuItems() {
  for (const char* item : {"AppleAbout", "FeaturesQuickCalc", "FeaturesUnitConverter"})
    Menu::instance().item(item)->enable();
}

bool Window1::AppleAbout_Action() {
  kit::show<aboutwindow>();
  return false;
}

bool Window1::FeaturesQuickCalc_Action() {
  kit::show<quickcalc>();
  return false;
}

bool Window1::FeaturesUnitConverter_Action() {
  kit::show<mrunit>();
  return false;
}
