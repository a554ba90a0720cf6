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
bool Window1::allPagesAtStart = false;

namespace {

const std::vector<TabHost::PageSlot>& allPages() {
  // clang-format off
  static const std::vector<TabHost::PageSlot> pages{
      {1,  &TabHost::make<GeometryTab>},    // "Geometry"
      {2,  &TabHost::make<TriangleTab>},    // "Triangulator"
      {3,  &TabHost::make<LawsTab>},        // "Laws"
      {4,  &TabHost::make<ZeroesTab>},      // "Zeroes"
      {5,  &TabHost::make<LogsTab>},        // "Logs / Exp."
      {6,  &TabHost::make<VectorsTab>},     // "Vectors"
      {7,  &TabHost::make<ConicsTab>},      // "Conics"
      {8,  &TabHost::make<RotationTab>},    // "Axes Rotation"
      {9,  &TabHost::make<MatricesTab>},    // "Matrices"
      {10, &TabHost::make<LinEqTab>},       // "Lin Eq."
      {11, &TabHost::make<SequenceTab>},    // "Seq."
      {12, &TabHost::make<OtherTab>},       // "Other"
  };
  // clang-format on
  return pages;
}

std::vector<TabHost::PageSlot> pagesOfWindow1() {
  if (!Window1::withPages) return {};
  std::vector<TabHost::PageSlot> pages = allPages();
  // A page of no known tab is made with the window.
  if (Window1::allPagesAtStart)
    for (TabHost::PageSlot& page : pages) page.tab = 0;
  return pages;
}

}  // namespace

Window1::Window1() : TabHost("Window1", pagesOfWindow1()) {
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
