/*
 * Builds the main window on TabHost. pagesOf turns the Pages choice into the list of page slots,
 * and buildFrame installs the shared menu bar before TabHost applies the frame. The About, Quick
 * Calc and Unit Converter menu items open their tool windows. bindMenuCommands and
 * onEnableMenuItems name the same three items, so a new command belongs in both.
 */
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

namespace {

// Built once. Its order follows the tab panel's titles, and each slot's tab is the one its page
// class states.
const std::vector<TabHost::PageSlot>& allPages() {
  // clang-format off
  static const std::vector<TabHost::PageSlot> pages{
      TabHost::slot<GeometryTab>(),     // "Geometry"
      TabHost::slot<TriangleTab>(),     // "Triangulator"
      TabHost::slot<LawsTab>(),         // "Laws"
      TabHost::slot<ZeroesTab>(),       // "Zeroes"
      TabHost::slot<LogsTab>(),         // "Logs / Exp."
      TabHost::slot<VectorsTab>(),      // "Vectors"
      TabHost::slot<ConicsTab>(),       // "Conics"
      TabHost::slot<RotationTab>(),     // "Axes Rotation"
      TabHost::slot<MatricesTab>(),     // "Matrices"
      TabHost::slot<LinEqTab>(),        // "Lin Eq."
      TabHost::slot<SequenceTab>(),     // "Seq."
      TabHost::slot<OtherTab>(),        // "Other"
  };
  // clang-format on
  return pages;
}

std::vector<TabHost::PageSlot> pagesOf(Window1::Pages which) {
  // With no slots, TabHost creates only the tab panel.
  if (which == Window1::Pages::None) return {};
  // A copy, so zeroing the tabs for AtStart leaves the shared list untouched.
  std::vector<TabHost::PageSlot> pages = allPages();
  // A page of no known tab is made with the window.
  if (which == Window1::Pages::AtStart)
    for (TabHost::PageSlot& page : pages) page.tab = 0;
  return pages;
}

}  // namespace

Window1::Window1(Pages pages) : TabHost("Window1", pagesOf(pages)) {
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

// The three items are enabled each time this runs; nothing here disables them.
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
