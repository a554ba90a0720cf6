// Start-up makes only what the main window shows: the selected tab's page,
// no image plugin. A tab's page made when first needed cannot be told from
// one made at start: every read of its controls, their handlers and the
// effects of its Open handlers give the same, whatever comes first.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "apptest.h"
#include "tabs/vectors/vectorstab.h"

namespace {

namespace kt = kit::testing;

std::string handlersOf(const kit::Control& c) {
  std::string out;
  auto mark = [&out](bool bound, const char* event) {
    if (bound) out += std::string(out.empty() ? "" : ",") + event;
  };
  mark(bool(c.onAction), "Action");
  mark(bool(c.onOpen), "Open");
  mark(bool(c.onChange), "Change");
  mark(bool(c.onTextChange), "TextChange");
  mark(bool(c.onUp), "Up");
  mark(bool(c.onDown), "Down");
  mark(bool(c.onMouseEnter), "MouseEnter");
  mark(bool(c.onMouseExit), "MouseExit");
  mark(bool(c.onMouseDown), "MouseDown");
  mark(bool(c.onKeyDown), "KeyDown");
  mark(bool(c.onCellBackgroundPaint), "CellBackgroundPaint");
  return out;
}

// Everything a test or the driver can read of a control.
std::string describe(kit::Control& c) {
  std::string out = c.name() + " " + std::string(kit::kindName(c.kind())) + " " + kt::stateLine(c) + " text=\"" +
                    kt::escaped(c.text()) + "\" drawn=\"" + kt::escaped(c.drawnText()) + "\" tip=\"" +
                    kt::escaped(c.toolTip()) + "\" at " + std::to_string(c.left()) + "," + std::to_string(c.top()) +
                    " " + std::to_string(c.width()) + "x" + std::to_string(c.height()) + " tab " +
                    std::to_string(c.tabPanelIndex()) + "/" + std::to_string(c.tabIndex()) + " in " + c.parentName() +
                    " size " + std::to_string(c.textSize()) + " handlers " + handlersOf(c);
  if (c.kind() == kit::Kind::PopupMenu || c.kind() == kit::Kind::Listbox) {
    const auto& list = static_cast<const kit::RowList&>(c);
    for (int row = 0; row < list.rowCount(); ++row) out += " row=\"" + list.row(row) + "\"";
  }
  if (c.kind() == kit::Kind::Canvas) {
    const kit::PictureRef backdrop = static_cast<const kit::Canvas&>(c).backdrop();
    out += " backdrop=" + (backdrop ? backdrop->fileName() : std::string("none"));
  }
  return out;
}

// What a run of steps on a freshly started program reads: what the steps
// write in the log, then every control of the main window in creation
// order, and the window's focus.
using Steps = std::function<void(Window1& main, std::vector<std::string>& log)>;

std::vector<std::string> readAfter(Window1::Pages pages, const Steps& steps) {
  app::startup(pages);
  kt::settle();
  Window1& main = kit::instance<Window1>();
  std::vector<std::string> read;
  steps(main, read);
  for (const auto& c : main.controls()) read.push_back(describe(*c));
  const kit::Control* focus = main.focusedControl();
  read.push_back("focus " + (focus ? focus->name() : std::string("none")));
  for (kit::Window* w : kit::windows()) w->close();
  kt::settle();
  return read;
}

struct Case {
  const char* name;
  Steps steps;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case kCases[] = {
    {"nothing before the list", [](Window1&, std::vector<std::string>&) {}},
    {"a hidden tab's controls read first, Open effects included",
     [](Window1& main, std::vector<std::string>& log) {
       for (const char* name : {"mainmagnitude", "vectorpop", "magdisplaytext", "xdisplaytext", "quad1", "popfield1"})
         log.push_back(describe(main.control(name)));
     }},
    {"the last tab's control read first",
     [](Window1& main, std::vector<std::string>& log) { log.push_back(describe(main.control("PushButton69"))); }},
    {"handlers of a tab not shown run on code writes",
     [](Window1& main, std::vector<std::string>& log) {
       main.field("mmagnitude1").setText("5");
       main.field("aangle1").setText("30");
       main.popup("PopupMenu1").setListIndex(0);
       for (const char* name : {"mainmagnitude", "bigangle", "xtext", "popfield1"})
         log.push_back(describe(main.control(name)));
     }},
    {"tabs shown out of order, typed into",
     [](Window1& main, std::vector<std::string>& log) {
       for (int tab : {9, 6, 2, 12}) kt::selectTab(main, tab);
       kt::selectTab(main, 6);
       kt::typeText(main.field("mmagnitude2"), "3");
       kt::typeText(main.field("aangle2"), "45");
       log.push_back(describe(main.control("mainmagnitude")));
       kt::selectTab(main, 7);
       kt::choose(main.popup("PopupMenu2"), 1);
     }},
    {"the keyboard order of a tab first shown late",
     [](Window1& main, std::vector<std::string>& log) {
       kt::selectTab(main, 6);
       main.field("mmagnitude1").setFocus();
       for (int i = 0; i < 12; ++i) {
         kit::Control* focus = main.focusedControl();
         ASSERT_NE(focus, nullptr);
         log.push_back(focus->name());
         kt::pressKey(*focus, "Tab");
       }
     }},
    {"the page reached as an object",
     [](Window1& main, std::vector<std::string>& log) {
       log.push_back(main.page<VectorsTab>() ? "page" : "no page");
       log.push_back(describe(main.control("vectorpop")));
     }},
};

class PagesWhenNeeded : public ::testing::TestWithParam<Case> {
 protected:
  void TearDown() override {
    for (kit::Window* w : kit::windows()) w->close();
    kt::settle();
  }
};

TEST_P(PagesWhenNeeded, ReadTheSameAsPagesMadeAtStart) {
  const std::vector<std::string> atStart = readAfter(Window1::Pages::AtStart, GetParam().steps);
  const std::vector<std::string> whenNeeded = readAfter(Window1::Pages::WhenNeeded, GetParam().steps);
  ASSERT_EQ(whenNeeded.size(), atStart.size());
  for (std::size_t i = 0; i < atStart.size(); ++i) EXPECT_EQ(whenNeeded[i], atStart[i]) << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(Reads, PagesWhenNeeded, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return "case" + std::to_string(info.index);
                         });

using StartUp = AppTest;

TEST_F(StartUp, MakesOnlyTheSelectedTabsPage) {
  EXPECT_EQ(main->partsWaiting(), 11u);
  const std::size_t atStart = main->madeControls().size();
  // Its Open handler has run: the popup is filled, the resultant computed,
  // though the Vectors tab (6) was never shown.
  const kit::PopupMenu& vectorpop = main->popup("vectorpop");
  EXPECT_EQ(vectorpop.rowCount(), 2);
  EXPECT_EQ(vectorpop.listIndex(), 0);
  EXPECT_TRUE(main->label("magdisplaytext").bold());
  EXPECT_FALSE(main->label("xdisplaytext").bold());
  EXPECT_EQ(main->field("mainmagnitude").text(), "0");
  // Made in order up to the page that holds it.
  EXPECT_EQ(main->partsWaiting(), 6u);
  EXPECT_GT(main->madeControls().size(), atStart);
  kt::selectTab(*main, 12);
  EXPECT_EQ(main->partsWaiting(), 5u);
  main->controls();
  EXPECT_EQ(main->partsWaiting(), 0u);
}

TEST_F(StartUp, ALookUpOfANameNoPageHoldsStillFails) {
  EXPECT_EQ(main->find("nosuchcontrol"), nullptr);
  EXPECT_THROW(main->control("nosuchcontrol"), std::out_of_range);
  EXPECT_EQ(main->partsWaiting(), 0u);
}

// Neither the menu bar nor the first drawing of the main window loads an
// image plugin (the program's own pictures may, when first drawn).
TEST(StartUpAlone, LoadsNoImagePlugin) {
  if (!kt::imagePluginsLoaded().empty()) GTEST_SKIP() << "an earlier test of this process loaded them";
  app::startup();
  Window1& main = kit::instance<Window1>();
  ASSERT_TRUE(kt::waitUntilShown(main, 2000));
  kt::pixel(main, 0, 0);  // the whole window drawn
  EXPECT_EQ(kt::imagePluginsLoaded(), std::vector<std::string>{});
  main.close();
  kt::settle();
}

}  // namespace
