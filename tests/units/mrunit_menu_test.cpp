// The unit converter reached through the real menu bar of the started
// program: Ctrl+U and "Unit Converter" open one window, "Close Window"
// closes it while it is in front.
#include "app/apptest.h"
#include "units/mrunit.h"

namespace {

namespace kt = kit::testing;

using ConverterMenu = AppTest;

int converterWindows() {
  int count = 0;
  for (kit::Window* w : kit::windows()) count += w->className() == "mrunit";
  return count;
}

TEST_F(ConverterMenu, OneWindowOpenedByTheMenuAndClosedByCloseWindow) {
  kt::pressShortcut(*main, "Ctrl+U");
  mrunit* units = kit::liveInstance<mrunit>();
  ASSERT_NE(units, nullptr);
  EXPECT_EQ(kit::frontWindow(), units);
  kt::choose(units->listbox("formulalist"), 0);
  kt::choose(units->listbox("partlist"), 1);
  kt::typeText(units->field("unitfield"), "3");
  EXPECT_EQ(units->label("convert3").text(), "1");

  // Asked for again, the same window comes to the front as it was.
  main->setVisible(true);
  EXPECT_TRUE(kit::chooseMenuItem("FeaturesUnitConverter"));
  EXPECT_EQ(kit::liveInstance<mrunit>(), units);
  EXPECT_EQ(kit::frontWindow(), units);
  EXPECT_EQ(converterWindows(), 1);
  EXPECT_EQ(units->field("decision").text(), "2");
  EXPECT_EQ(units->label("convert3").text(), "1");

  // In front, the converter takes "Close Window", which closes it.
  EXPECT_TRUE(kit::chooseMenuItem("FileCloseWindow"));
  kt::settle();
  EXPECT_EQ(kit::liveInstance<mrunit>(), nullptr);
  EXPECT_TRUE(main->visible());

  // The next request, from the main window, builds it afresh.
  main->setVisible(true);
  EXPECT_TRUE(kit::chooseMenuItem("FeaturesUnitConverter"));
  units = kit::liveInstance<mrunit>();
  ASSERT_NE(units, nullptr);
  EXPECT_EQ(units->field("decision").text(), "");
  EXPECT_EQ(units->field("unitfield").text(), "");
  EXPECT_EQ(units->listbox("partlist").rowCount(), 0);
  EXPECT_EQ(units->label("convert3").text(), "");
}

}  // namespace
