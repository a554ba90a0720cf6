// Controls on a tab that is not shown at start get their widgets when the
// tab is first shown, and a tab's part (the main window's page) is made when
// first needed. Nothing of that may be seen from outside: every state, event
// and Open rule is the same as for a control made and drawn at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/testing.h"
#include "kit/window.h"

namespace {

using kit::ControlRow;
using kit::Event;
using kit::Kind;
namespace kt = kit::testing;

// The same controls twice: on tab 1, shown at start, and on tab 2, not.
// Names on tab 2 end in "2".
const ControlRow kRows[] = {
    // name    kind              left top  w    h   tab idx parent  size text                options
    {"Tabs", Kind::TabPanel, 0, 0, 400, 300, 0, 0, "", 0, "One\rTwo", ""},
    {"Box1", Kind::GroupBox, 10, 30, 380, 250, 1, 0, "Tabs", 12, "Box", ""},
    {"Field1", Kind::TextClass, 20, 60, 80, 22, 1, 0, "Box1", 12, "7", "back=#d4dbde; right"},
    {"Hidden1", Kind::TextClass, 20, 90, 80, 22, 1, 1, "Box1", 12, "0", "hidden"},
    {"Label1", Kind::Label, 120, 60, 80, 22, 1, 2, "Box1", 11, "a\rb", "multiline; bold; color=#ff0000"},
    {"Button1", Kind::PushButton, 120, 90, 80, 22, 1, 3, "Box1", 12, "Go", "default"},
    {"Radio1", Kind::RadioButton, 20, 120, 80, 20, 1, 4, "Box1", 12, "R", ""},
    {"Check1", Kind::CheckBox, 120, 120, 80, 20, 1, 5, "Box1", 12, "C", "checked"},
    {"Pop1", Kind::PopupMenu, 20, 150, 120, 22, 1, 6, "Box1", 12, "x\ry\rz", "value=1"},
    {"Shade1", Kind::Rectangle, 220, 60, 60, 40, 1, 7, "Box1", 0, "", "fill=#eef3ff; border=2"},
    {"Line1", Kind::Line, 220, 120, 60, 0, 1, 8, "Box1", 0, "", "line=#ff0000"},
    {"Box2", Kind::GroupBox, 10, 30, 380, 250, 2, 0, "Tabs", 12, "Box", ""},
    {"Field2", Kind::TextClass, 20, 60, 80, 22, 2, 0, "Box2", 12, "7", "back=#d4dbde; right"},
    {"Hidden2", Kind::TextClass, 20, 90, 80, 22, 2, 1, "Box2", 12, "0", "hidden"},
    {"Label2", Kind::Label, 120, 60, 80, 22, 2, 2, "Box2", 11, "a\rb", "multiline; bold; color=#ff0000"},
    {"Button2", Kind::PushButton, 120, 90, 80, 22, 2, 3, "Box2", 12, "Go", "default"},
    {"Radio2", Kind::RadioButton, 20, 120, 80, 20, 2, 4, "Box2", 12, "R", ""},
    {"Check2", Kind::CheckBox, 120, 120, 80, 20, 2, 5, "Box2", 12, "C", "checked"},
    {"Pop2", Kind::PopupMenu, 20, 150, 120, 22, 2, 6, "Box2", 12, "x\ry\rz", "value=1"},
    {"Shade2", Kind::Rectangle, 220, 60, 60, 40, 2, 7, "Box2", 0, "", "fill=#eef3ff; border=2"},
    {"Line2", Kind::Line, 220, 120, 60, 0, 2, 8, "Box2", 0, "", "line=#ff0000"},
};

class Twin : public kit::Window {
 public:
  Twin() : Window("twin") {}
  std::vector<std::string> log;

 protected:
  void buildFrame() override { apply(kit::WindowRow{"Twin", 400, 300, 0, 0, "fixed"}); }
  void buildControls() override {
    create(kRows);
    for (const char* n : {"Field1", "Field2"})
      bind(n, Event::TextChange, std::function<void()>([this, n] { log.push_back(std::string(n) + " changed"); }));
    for (const char* n : {"Pop1", "Pop2"}) {
      bind(n, Event::Open, std::function<void()>([this, n] {
        log.push_back(std::string(n) + " open with " + std::to_string(popup(n).rowCount()) + " rows");
      }));
      bind(n, Event::Change, std::function<void()>([this, n] { log.push_back(std::string(n) + " change"); }));
    }
  }
};

class Lazy : public ::testing::Test {
 protected:
  void SetUp() override { w = &kit::instance<Twin>(); }
  void TearDown() override {
    for (kit::Window* win : kit::windows()) win->close();
    kt::settle();
  }
  Twin* w = nullptr;
};

TEST_F(Lazy, AControlNotYetShownHasItsWholeStateFromTheStart) {
  // Open ran for both popups once, after every control existed.
  EXPECT_EQ(w->log, (std::vector<std::string>{"Pop1 open with 3 rows", "Pop2 open with 3 rows"}));
  // Nothing of tab 2 is drawn yet.
  EXPECT_FALSE(w->control("Field2").realised());
  EXPECT_TRUE(w->control("Field1").realised());
  for (const char* base : {"Box", "Field", "Hidden", "Label", "Button", "Radio", "Check", "Pop", "Shade", "Line"}) {
    const kit::Control& one = w->control(std::string(base) + "1");
    const kit::Control& two = w->control(std::string(base) + "2");
    SCOPED_TRACE(base);
    EXPECT_EQ(two.text(), one.text());
    EXPECT_EQ(two.visible(), one.visible());
    EXPECT_FALSE(two.shown());
    EXPECT_EQ(two.enabled(), one.enabled());
    EXPECT_EQ(two.left(), one.left());
    EXPECT_EQ(two.top(), one.top());
    EXPECT_EQ(two.width(), one.width());
    EXPECT_EQ(two.height(), one.height());
    EXPECT_EQ(two.tabPanelIndex(), 2);
    EXPECT_EQ(two.tabIndex(), one.tabIndex());
    EXPECT_EQ(two.parentName(), std::string(base) == "Box" ? "Tabs" : "Box2");
    EXPECT_EQ(two.bold(), one.bold());
    EXPECT_EQ(two.textColor(), one.textColor());
    EXPECT_EQ(two.textSize(), one.textSize());
  }
  EXPECT_EQ(w->field("Field2").backColor(), w->field("Field1").backColor());
  EXPECT_EQ(w->popup("Pop2").listIndex(), 1);
  EXPECT_EQ(w->popup("Pop2").row(2), "z");
  EXPECT_TRUE(w->checkBox("Check2").value());
  EXPECT_TRUE(w->button("Button2").isDefault());
  EXPECT_EQ(w->rectangle("Shade2").fillColor(), w->rectangle("Shade1").fillColor());
  EXPECT_EQ(w->rectangle("Shade2").borderWidth(), 2);
  EXPECT_EQ(w->get<kit::Line>("Line2").lineColor(), (kit::Colour{255, 0, 0}));
}

TEST_F(Lazy, CodeWritesAndTheirEventsAreTheSameBeforeTheTabIsShown) {
  w->log.clear();
  w->field("Field2").setText("8");
  w->field("Field2").setText("8");
  w->popup("Pop2").setListIndex(2);
  w->checkBox("Check2").setValue(false);
  EXPECT_EQ(w->log, (std::vector<std::string>{"Field2 changed", "Pop2 change"}));
  EXPECT_FALSE(w->control("Field2").realised());
  // Shown at last: the widgets show what the controls hold.
  kt::selectTab(*w, 2);
  EXPECT_TRUE(w->control("Field2").realised());
  EXPECT_TRUE(w->control("Field2").shown());
  EXPECT_FALSE(w->control("Hidden2").shown());
  // Typing goes where a code write leaves the insertion point, as on tab 1.
  w->field("Field1").setText("8");
  kt::typeText(w->field("Field2"), "9");
  kt::selectTab(*w, 1);
  kt::typeText(w->field("Field1"), "9");
  EXPECT_EQ(w->field("Field2").text(), w->field("Field1").text());
  kt::selectTab(*w, 2);
  EXPECT_EQ(w->popup("Pop2").text(), "z");
  EXPECT_FALSE(w->checkBox("Check2").value());
  kt::click(w->checkBox("Check2"));
  EXPECT_TRUE(w->checkBox("Check2").value());
  // Return presses the default button of the tab now shown.
  EXPECT_EQ(w->defaultButton(), &w->button("Button2"));
}

// A mistake in a row of a tab nobody looks at still fails when the window
// is built.
const ControlRow kBadRows[] = {
    {"Tabs", Kind::TabPanel, 0, 0, 400, 300, 0, 0, "", 0, "One\rTwo", ""},
    {"List", Kind::Listbox, 20, 60, 80, 80, 2, 0, "Tabs", 12, "", "value=1"},
};

class BadTwin : public kit::Window {
 public:
  BadTwin() : Window("badtwin") {}

 protected:
  void buildFrame() override { apply(kit::WindowRow{"Bad", 400, 300, 0, 0, "fixed"}); }
  void buildControls() override { create(kBadRows); }
};

TEST(LazyBuild, AWrongRowOnAHiddenTabFailsAtBuild) {
  EXPECT_THROW(kit::instance<BadTwin>(), kit::LayoutError);
  EXPECT_EQ(kit::liveInstance<BadTwin>(), nullptr);
}


// Parts made when first needed: a window whose tabs' controls come in
// parts, as the main window's pages do, and one control made after them.
namespace parts {

const ControlRow kTabs = {"Tabs", Kind::TabPanel, 0, 0, 400, 300, 0, 0, "", 0, "One\rTwo\rThree", ""};
const ControlRow kFooter = {"Footer", Kind::Label, 0, 280, 400, 20, 0, 0, "", 12, "end", ""};

ControlRow fieldRow(const char* name, int tab) { return {name, Kind::TextClass, 20, 60, 80, 22, tab, 0, "Tabs", 12, "", ""}; }
ControlRow popupRow(const char* name, int tab) { return {name, Kind::PopupMenu, 20, 90, 80, 22, tab, 1, "Tabs", 12, "", ""}; }

class Parted : public kit::Window {
 public:
  Parted() : Window("parted") {}
  std::vector<std::string> log;
  bool wrongTab = false;
  bool askEarly = false;  // part 2 asks for its popup before it makes it
  bool misspell = false;  // part 2 asks for a name no part has

 protected:
  void buildFrame() override { apply(kit::WindowRow{"Parted", 400, 300, 0, 0, "fixed"}); }
  void buildControls() override {
    create(kTabs);
    for (int tab : {1, 2, 3}) {
      createWhenNeeded(tab, [this, tab] {
        const std::string n = std::to_string(tab);
        log.push_back("make " + n);
        create(fieldRow(("F" + n).c_str(), wrongTab && tab == 3 ? 2 : tab));
        if (askEarly && tab == 2) popup("P2");
        if (misspell && tab == 2) field("F22");
        create(popupRow(("P" + n).c_str(), tab));
        bind("P" + n, Event::Open, std::function<void()>([this, n] {
          popup("P" + n).addRow("row");
          popup("P" + n).setListIndex(0);
          field("F" + n).setText("opened");
          log.push_back("open " + n);
        }));
      });
    }
    create(kFooter);
  }
};

std::vector<std::string> names(kit::Window& w) {
  std::vector<std::string> out;
  for (const auto& c : w.controls()) out.push_back(c->name());
  return out;
}

const std::vector<std::string> kCreationOrder{"Tabs", "F1", "P1", "F2", "P2", "F3", "P3", "Footer"};

class Parts : public ::testing::Test {
 protected:
  void TearDown() override {
    for (kit::Window* win : kit::windows()) win->close();
    kt::settle();
  }
};

TEST_F(Parts, OnlyTheShownTabsPartIsMadeAtStart) {
  Parted& w = kit::instance<Parted>();
  EXPECT_EQ(w.log, (std::vector<std::string>{"make 1", "open 1"}));
  EXPECT_EQ(w.partsWaiting(), 2u);
  EXPECT_EQ(w.madeControls().size(), 4u);
}

TEST_F(Parts, ALookUpMakesThePartsInOrderUpToTheOneThatHoldsTheName) {
  Parted& w = kit::instance<Parted>();
  w.log.clear();
  // Made and opened before the read returns: the read sees the Open handler's work.
  EXPECT_EQ(w.field("F3").text(), "opened");
  EXPECT_EQ(w.popup("P3").listIndex(), 0);
  EXPECT_EQ(w.log, (std::vector<std::string>{"make 2", "open 2", "make 3", "open 3"}));
  EXPECT_EQ(w.partsWaiting(), 0u);
  EXPECT_FALSE(w.control("F3").realised());
}

TEST_F(Parts, ShowingATabMakesItsPartAloneAndCreationOrderHolds) {
  Parted& w = kit::instance<Parted>();
  w.log.clear();
  kt::selectTab(w, 3);
  EXPECT_EQ(w.log, (std::vector<std::string>{"make 3", "open 3"}));
  EXPECT_TRUE(w.control("F3").shown());
  EXPECT_EQ(w.field("F3").text(), "opened");
  EXPECT_EQ(w.partsWaiting(), 1u);
  // Listing every control makes the rest, in their places.
  EXPECT_EQ(names(w), kCreationOrder);
  EXPECT_EQ(w.log.back(), "open 2");
  EXPECT_FALSE(w.control("F2").shown());
}

TEST_F(Parts, ANameNoPartHoldsMakesThemAllAndIsNotFound) {
  Parted& w = kit::instance<Parted>();
  EXPECT_EQ(w.find("Nothing"), nullptr);
  EXPECT_EQ(w.partsWaiting(), 0u);
  EXPECT_EQ(names(w), kCreationOrder);
}

TEST_F(Parts, AControlOfAPartOnAnotherTabIsAnError) {
  Parted& w = kit::instance<Parted>();
  w.wrongTab = true;
  EXPECT_THROW(w.control("F3"), kit::LayoutError);
}

// While a part is made, a name not made yet may be its own control asked
// for early, another part's, or misspelt: the message allows for each.
TEST_F(Parts, AskingForAControlOfAPartBeingMadeSaysSo) {
  const auto error = [](bool askEarly) -> std::string {
    Parted& w = kit::instance<Parted>();
    w.askEarly = askEarly;
    w.misspell = !askEarly;
    std::string what = "no error";
    try {
      w.control("F2");
    } catch (const std::out_of_range& e) {
      what = e.what();
    }
    w.close();
    return what;
  };
  const std::string notYet = " made yet: while a page is being made, the name is unknown or its control is made later";
  EXPECT_EQ(error(true), "window parted has no control P2" + notYet);
  EXPECT_EQ(error(false), "window parted has no control F22" + notYet);
  Parted& w = kit::instance<Parted>();
  // Once made, no part is being made: an unknown name is simply unknown.
  try {
    w.control("Nothing");
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_EQ(std::string(e.what()), "window parted has no control Nothing");
  }
}

}  // namespace parts

}  // namespace
