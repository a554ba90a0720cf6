// The page pattern's guarantees: a wrong table, name or kind fails while the
// window is built; handler tables and families bind what they say; a cycle
// of handlers is stopped and reported instead of overflowing the stack.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kit/testing.h"
#include "mainwindow/tabhost.h"
#include "page/page.h"

namespace {

using kit::ControlRow;
using kit::Event;
using kit::Kind;
namespace kt = kit::testing;

// A window built from one table, given by the test.
std::vector<ControlRow> gRows;

// Builds its controls from gRows at construction, so each case assigns gRows before requesting the
// window.
class TableWindow : public kit::Window {
 public:
  TableWindow() : Window("tablewindow") {}

 protected:
  void buildFrame() override { apply(kit::WindowRow{"Table", 300, 200, 0, 0, "fixed"}); }
  void buildControls() override { create(gRows); }
};

// Closes every open window and settles after each test, so the next test's instance call builds
// its window anew.
class Pattern : public ::testing::Test {
 protected:
  void TearDown() override {
    for (kit::Window* w : kit::windows()) w->close();
    kt::settle();
  }
};

TEST_F(Pattern, CreateRejectsWhatATableCannotMean) {
  // A valid titled group box. It is placed after its child in one failing case and before it in
  // the final check.
  const ControlRow box{"Box", Kind::GroupBox, 10, 10, 200, 100, 0, 0, "", 12, "Box", ""};
  struct Case {
    const char* what;
    std::vector<ControlRow> rows;
  };
  // Each case has exactly one fault: a parent that is unknown or appears later in the table, an
  // option or text the kind has no use for, or a duplicated name.
  const Case cases[] = {
      {"unknown parent", {{"F", Kind::TextClass, 20, 20, 50, 22, 0, 0, "Nowhere", 12, "", ""}}},
      {"parent created later", {{"F", Kind::TextClass, 20, 20, 50, 22, 0, 0, "Box", 12, "", ""}, box}},
      {"value= on a list box", {{"L", Kind::Listbox, 20, 20, 100, 80, 0, 0, "", 12, "", "value=2"}}},
      {"checked on a field", {{"F", Kind::TextClass, 20, 20, 50, 22, 0, 0, "", 12, "", "checked"}}},
      {"fill on a label", {{"T", Kind::Label, 20, 20, 50, 22, 0, 0, "", 12, "x", "fill=#ff0000"}}},
      {"text on a canvas", {{"C", Kind::Canvas, 20, 20, 50, 22, 0, 0, "", 0, "picture", ""}}},
      {"text size on a line", {{"N", Kind::Line, 20, 20, 50, 0, 0, 0, "", 12, "", ""}}},
      {"default on a radio button", {{"R", Kind::RadioButton, 20, 20, 50, 22, 0, 0, "", 12, "R", "default"}}},
      {"two controls of one name",
       {{"F", Kind::TextClass, 20, 20, 50, 22, 0, 0, "", 12, "", ""},
        {"F", Kind::TextClass, 20, 50, 50, 22, 0, 1, "", 12, "", ""}}},
  };
  for (const Case& c : cases) {
    gRows = c.rows;
    EXPECT_ANY_THROW(kit::instance<TableWindow>()) << c.what;
    // Nothing half built is left behind: the next request builds anew.
    EXPECT_EQ(kit::liveInstance<TableWindow>(), nullptr) << c.what;
  }
  // The same child builds once its parent comes first, which shows that row order alone made the
  // earlier case fail.
  gRows = {box, {"F", Kind::TextClass, 20, 20, 50, 22, 0, 0, "Box", 12, "", ""}};
  EXPECT_EQ(kit::instance<TableWindow>().control("F").parentName(), "Box");
}

// A page whose handlers log what they were told.
const ControlRow kPageRows[] = {
    // name    kind              left top  w   h   tab idx parent       size text   options
    {"cell1", Kind::TextClass, 40, 60, 50, 22, 4, 0, "TabPanel1", 12, "", ""},
    {"cell2", Kind::TextClass, 40, 90, 50, 22, 4, 1, "TabPanel1", 12, "", ""},
    {"cell3", Kind::TextClass, 40, 120, 50, 22, 4, 2, "TabPanel1", 12, "", ""},
    {"Go", Kind::PushButton, 120, 60, 60, 22, 4, 3, "TabPanel1", 12, "Go", ""},
    {"Flag", Kind::Label, 120, 90, 60, 22, 4, 4, "TabPanel1", 12, "", ""},
};

// Each handler appends to log, so the test can check which events arrived and in what order.
class LogPage : public Page {
 public:
  explicit LogPage(kit::Window& window);
  void Go_Action() { log.push_back("Go"); }
  bool Flag_MouseDown(int, int) {
    log.push_back("Flag");
    return true;
  }
  // Receives the family index n from the family binding and reads that member's text.
  void cell_TextChange(int n) { log.push_back("cell" + std::to_string(n) + "=" + cells(n).text()); }

  std::vector<std::string> log;
  // "cell#" stands for cell1 to cell3. The family resolves those fields when the page is
  // constructed, and cells(4) throws out_of_range.
  kit::Family<kit::TextField, 3> cells = family<kit::TextField, 3>("cell#");
};

// Each row pairs a control name and an event with the member function to call.
const kit::Handler<LogPage> kLogHandlers[] = {
    {"Go", Event::Action, &LogPage::Go_Action},
    {"Flag", Event::MouseDown, &LogPage::Flag_MouseDown},
};
// Binds cell1 to cell3, the index range 1 to 3, with one handler for TextChange that is passed the
// member's index.
const kit::FamilyHandler<LogPage> kLogFamilies[] = {
    {"cell#", 1, 3, Event::TextChange, &LogPage::cell_TextChange},
};

// Binds after the Page base has created the rows, so every name in the tables already exists.
LogPage::LogPage(kit::Window& window) : Page(window, kPageRows) {
  bind(*this, kLogHandlers);
  bind(*this, kLogFamilies);
}

TEST_F(Pattern, HandlerTablesAndFamiliesBindByName) {
  auto& host = kit::instance<OneTabHost<LogPage>>();
  // Selects the tab page numbered 4 in every row's tab column.
  kt::selectTab(host, 4);
  LogPage& page = *host.page<LogPage>();
  // A family member is the very same object that a lookup by name returns.
  EXPECT_EQ(&page.cells(2), &host.field("cell2"));
  EXPECT_THROW(page.cells(4), std::out_of_range);
  kt::typeText(page.cells(3), "7");
  // A write from the program raises TextChange just as typing does, so "cell1=x" appears in the
  // log.
  kit::write(page.cells(1), "x");
  kt::click(host.button("Go"));
  kt::click(host.label("Flag"));
  EXPECT_EQ(page.log, (std::vector<std::string>{"cell3=7", "cell1=x", "Go", "Flag"}));
}

// Pages that name what is not there, or what is of another kind.
class MisspeltPage : public Page {
 public:
  explicit MisspeltPage(kit::Window& w) : Page(w, kPageRows) {}
  // "cel1" names no control, so building the window fails with out_of_range.
  kit::TextField& cell = field("cel1");
};
class WrongKindPage : public Page {
 public:
  explicit WrongKindPage(kit::Window& w) : Page(w, kPageRows) {}
  // "Go" is a push button, not a text field, so the lookup fails with out_of_range.
  kit::TextField& go = field("Go");
};
class ShortFamilyPage : public Page {
 public:
  explicit ShortFamilyPage(kit::Window& w) : Page(w, kPageRows) {}
  // A family of four needs cell4, which the rows lack.
  kit::Family<kit::TextField, 4> cells = family<kit::TextField, 4>("cell#");
};
class BadHandlerPage : public Page {
 public:
  explicit BadHandlerPage(kit::Window& w) : Page(w, kPageRows) {
    // A text field has no Action event, so bind throws invalid_argument.
    static const kit::Handler<BadHandlerPage> handlers[] = {{"cell1", Event::Action, &BadHandlerPage::cell1_Action}};
    bind(*this, handlers);
  }
  void cell1_Action() {}
};

TEST_F(Pattern, AWrongNameOrKindFailsWhenTheWindowIsBuilt) {
  EXPECT_THROW(kit::instance<OneTabHost<MisspeltPage>>(), std::out_of_range);
  EXPECT_THROW(kit::instance<OneTabHost<WrongKindPage>>(), std::out_of_range);
  EXPECT_THROW(kit::instance<OneTabHost<ShortFamilyPage>>(), std::out_of_range);
  EXPECT_THROW(kit::instance<OneTabHost<BadHandlerPage>>(), std::invalid_argument);
  // Each failed build leaves no window open.
  EXPECT_TRUE(kit::windows().empty());
}

// Two fields whose handlers keep writing each other, each time a new text.
class PingPong : public Page {
 public:
  explicit PingPong(kit::Window& w) : Page(w, kPageRows) {
    static const kit::Handler<PingPong> handlers[] = {
        {"cell1", Event::TextChange, &PingPong::cell1_TextChange},
        {"cell2", Event::TextChange, &PingPong::cell2_TextChange},
    };
    bind(*this, handlers);
  }
  // Each handler writes the other field one more than its own value. Every write changes the text
  // and raises TextChange again, so only the depth limit ends the chain.
  void cell1_TextChange() { kit::write(cell2, kit::readDouble(cell1) + 1); }
  void cell2_TextChange() { kit::write(cell1, kit::readDouble(cell2) + 1); }
  kit::TextField& cell1 = field("cell1");
  kit::TextField& cell2 = field("cell2");
};

TEST_F(Pattern, ACycleOfHandlersIsStoppedAndReportedOnce) {
  std::vector<std::string> reports;
  // setEventCycleReporter returns the previous reporter, which the test puts back once it has
  // caught the report.
  auto previous = kit::setEventCycleReporter([&](const std::string& r) { reports.push_back(r); });
  auto& host = kit::instance<OneTabHost<PingPong>>();
  kt::selectTab(host, 4);
  kt::typeText(host.field("cell1"), "1");
  kit::setEventCycleReporter(previous);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("Window1.cell1 TextChange > Window1.cell2 TextChange"), std::string::npos) << reports[0];
  // The chain stopped at the limit; both fields hold whole numbers.
  EXPECT_EQ(host.field("cell2").text(), std::to_string(kit::kMaxEventDepth));
  EXPECT_EQ(host.field("cell1").text(), std::to_string(kit::kMaxEventDepth + 1));
  // The program goes on: the next edit runs its handlers again.
  reports.clear();
  previous = kit::setEventCycleReporter([&](const std::string& r) { reports.push_back(r); });
  // A second edit starts a new chain, which produces its own single report.
  kt::replaceText(host.field("cell1"), "5");
  kit::setEventCycleReporter(previous);
  EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
