// The framework's event and visibility rules, through real widgets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/services.h"
#include "kit/testing.h"
#include "kit/window.h"

namespace {

using kit::ControlRow;
using kit::Event;
using kit::Kind;
namespace kt = kit::testing;

// A window with a tab control of three tabs and one of each kind of control
// the rules are about. Every raised event is logged as "control:event".
class Sample : public kit::Window {
 public:
  Sample() : Window("sample") {}
  // Each bound handler appends "control:event" here, and so does onOpen. The fixture clears it
  // once the window has settled, so a test sees only the events its own steps raise.
  std::vector<std::string> log;

 protected:
  void buildFrame() override { apply(kit::WindowRow{"Sample", 500, 400, 0, 0, "fixed"}); }
  // In the table, "tab" places a control on a page of Tabs and "idx" orders the Tab key. On page
  // 1, Field, Third and Other have idx 0, 1 and 2, although Other sits above Third (top 90 against
  // 120). TabKeyFollowsTabIndex depends on that order.
  void buildControls() override {
    static const ControlRow rows[] = {
        // name        kind                left  top  w    h   tab idx parent       size text                options
        {"Tabs", Kind::TabPanel, 10, 10, 480, 380, 0, 0, "", 0, "One\rTwo\rThree", ""},
        {"Field", Kind::TextClass, 30, 60, 100, 22, 1, 0, "Tabs", 12, "1", ""},
        {"Other", Kind::TextClass, 30, 90, 100, 22, 1, 2, "Tabs", 12, "", ""},
        {"Third", Kind::TextClass, 30, 120, 100, 22, 1, 1, "Tabs", 12, "", ""},
        {"Box", Kind::CheckBox, 150, 60, 100, 20, 1, 3, "Tabs", 12, "Tick", ""},
        {"Pop", Kind::PopupMenu, 150, 90, 120, 22, 1, 4, "Tabs", 12, "", ""},
        {"RadioA", Kind::RadioButton, 150, 120, 100, 20, 1, 5, "Tabs", 12, "A", ""},
        {"RadioB", Kind::RadioButton, 150, 145, 100, 20, 1, 6, "Tabs", 12, "B", ""},
        {"Go", Kind::PushButton, 300, 60, 80, 22, 1, 7, "Tabs", 12, "Go", "default"},
        {"Note", Kind::Label, 300, 100, 150, 40, 1, 8, "Tabs", 12, "a\rb", "multiline"},
        {"Later", Kind::TextClass, 30, 60, 100, 22, 2, 0, "Tabs", 12, "two", ""},
        {"Gone", Kind::TextClass, 30, 90, 100, 22, 2, 1, "Tabs", 12, "", "hidden"},
        {"Go2", Kind::PushButton, 300, 60, 80, 22, 2, 2, "Tabs", 12, "Go 2", "default"},
        // A button created before the group box that surrounds it.
        {"Inside", Kind::PushButton, 60, 200, 80, 22, 3, 1, "Tabs", 12, "Inside", ""},
        {"Group", Kind::GroupBox, 40, 170, 200, 100, 3, 0, "Tabs", 12, "Group", ""},
        {"InGroup", Kind::TextClass, 60, 230, 80, 22, 3, 0, "Group", 12, "", ""},
        {"Shade", Kind::Rectangle, 300, 170, 150, 100, 3, 2, "Tabs", 0, "", "fill=#eef3ff"},
        {"Arrows", Kind::UpDownArrows, 260, 200, 13, 23, 3, 3, "Tabs", 0, "", ""},
    };
    // The rows are made in table order. So Inside exists before the Group that surrounds it, and
    // Arrows, the last row, exists only when every control does.
    create(rows);
    // The names are string literals, so the captured pointers stay valid for as long as the
    // handlers can run.
    for (const char* name : {"Field", "Other", "Third", "Later"})
      bind(name, Event::TextChange, std::function<void()>([this, name] { log.push_back(std::string(name) + ":TextChange"); }));
    // Check boxes, radio buttons and push buttons all report through Action, so one handler shape
    // covers all three kinds.
    for (const char* name : {"Box", "RadioA", "RadioB", "Go", "Go2", "Inside"})
      bind(name, Event::Action, std::function<void()>([this, name] { log.push_back(std::string(name) + ":Action"); }));
    bind("Pop", Event::Change, std::function<void()>([this] { log.push_back("Pop:Change"); }));
    // Arrows is the last row made, so finding it here shows that Open is raised only after the
    // whole table exists.
    bind("Pop", Event::Open, std::function<void()>([this] {
      // Open comes after every control exists.
      log.push_back(find("Arrows") ? "Pop:Open after all" : "Pop:Open too early");
    }));
    // These two handlers are what the UpDownArrows test reads back.
    bind("Arrows", Event::Up, std::function<void()>([this] { log.push_back("Arrows:Up"); }));
    bind("Arrows", Event::Down, std::function<void()>([this] { log.push_back("Arrows:Down"); }));
  }
  // The first test expects this entry after the controls' Open entries.
  void onOpen() override { log.push_back("window:Open"); }
};

class Controls : public ::testing::Test {
 protected:
  // After kit::instance hands back the Sample window, settle lets the opening's pending events
  // run. Only then is the log cleared, so opening events never leak into a test.
  void SetUp() override {
    w = &kit::instance<Sample>();
    kt::settle();
    w->log.clear();
  }
  // Every open window is closed, including one a test opened itself (the Lists test opens Sample),
  // so the next test starts with none.
  void TearDown() override {
    for (kit::Window* win : kit::windows()) win->close();
    kt::settle();
  }
  Sample* w = nullptr;
};

// The fixture's window has already opened and had its log cleared, so the test closes it and asks
// for a new one. The log is read with no settle in between, so the expectation is that both Open
// entries arrive within the instance call, in this order.
TEST_F(Controls, OpenEventsComeOnceAfterAllControlsThenTheWindow) {
  w->close();
  kt::settle();
  Sample& fresh = kit::instance<Sample>();
  EXPECT_EQ(fresh.log, (std::vector<std::string>{"Pop:Open after all", "window:Open"}));
}

// A text change from code counts like typing. The same text again raises nothing, each typed
// character raises one event ("12" gives two), and replaceText raises a single event.
TEST_F(Controls, CodeWritesRaiseTextChangeLikeTyping) {
  auto& field = w->field("Field");
  field.setText("2");
  EXPECT_EQ(w->log, std::vector<std::string>{"Field:TextChange"});
  field.setText("2");  // the same text again raises nothing
  EXPECT_EQ(w->log.size(), 1u);
  w->log.clear();
  kt::typeText(w->control("Other"), "12");
  EXPECT_EQ(w->field("Other").text(), "12");
  EXPECT_EQ(w->log, (std::vector<std::string>{"Other:TextChange", "Other:TextChange"}));
  w->log.clear();
  kt::replaceText(w->field("Other"), "3.5");
  EXPECT_EQ(w->field("Other").text(), "3.5");
  EXPECT_EQ(w->log, std::vector<std::string>{"Other:TextChange"});
}

// After setText the insertion point is 0, so typing "1" into "42" gives "142". setSelStart clamps
// to the range 0 to length: 99 becomes 3 and -1 becomes 0.
TEST_F(Controls, InsertionPointDecidesWhereTypingGoes) {
  auto& field = w->field("Other");
  field.setText("42");
  EXPECT_EQ(field.selStart(), 0);
  kt::typeText(field, "1");
  EXPECT_EQ(field.text(), "142");
  field.setSelStart(99);  // clamped to the end
  EXPECT_EQ(field.selStart(), 3);
  kt::typeText(field, ".5");
  EXPECT_EQ(field.text(), "142.5");
  field.setSelStart(-1);
  EXPECT_EQ(field.selStart(), 0);
}

// Returning true from KeyDown keeps the key out of the text, so "1x2" leaves "12".
TEST_F(Controls, KeyDownReturningTrueKeepsTheKeyOut) {
  w->bind("Other", Event::KeyDown, std::function<bool(const std::string&)>([](const std::string& k) { return k == "x"; }));
  kt::typeText(w->control("Other"), "1x2");
  EXPECT_EQ(w->field("Other").text(), "12");
}

// AsyncKeyDown reports KeypadPlus only while its own KeyDown runs. The handler therefore returns
// true for "Keypad+", which keeps that key out, and false for "+", which goes in. That is why the
// text ends up as "+" alone.
TEST_F(Controls, KeypadKeysAreHeldWhileTheirKeyDownRuns) {
  std::vector<bool> seen;
  w->bind("Other", Event::KeyDown, std::function<bool(const std::string&)>([&seen](const std::string&) {
    seen.push_back(kit::AsyncKeyDown(kit::keycode::KeypadPlus));
    return seen.back();
  }));
  kt::pressKey(w->control("Other"), "Keypad+");
  kt::pressKey(w->control("Other"), "+");
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_EQ(w->field("Other").text(), "+");
}

// A held key inserts its character once ("*") and stays down across other typing ("7"), giving
// "*7". It goes up either on release or when the program loses the keyboard.
TEST_F(Controls, AHeldKeypadKeyStaysHeldUntilReleasedOrTheProgramLosesTheKeyboard) {
  auto& field = w->control("Other");
  kt::holdKey(field, "Keypad*");
  EXPECT_TRUE(kit::AsyncKeyDown(kit::keycode::KeypadMultiply));
  kt::typeText(field, "7");
  EXPECT_TRUE(kit::AsyncKeyDown(kit::keycode::KeypadMultiply));
  kt::releaseKey(field, "Keypad*");
  EXPECT_FALSE(kit::AsyncKeyDown(kit::keycode::KeypadMultiply));
  EXPECT_EQ(w->field("Other").text(), "*7");

  kt::holdKey(field, "KeypadClear");
  EXPECT_TRUE(kit::AsyncKeyDown(kit::keycode::KeypadClear));
  kt::leaveApplication();
  EXPECT_FALSE(kit::AsyncKeyDown(kit::keycode::KeypadClear));
}

// The second setValue(true) changes nothing and raises nothing. The click turns the box off and
// raises the second Action.
TEST_F(Controls, CheckBoxRaisesActionOnChangeFromCodeOrClick) {
  auto& box = w->checkBox("Box");
  box.setValue(true);
  box.setValue(true);
  EXPECT_EQ(w->log, std::vector<std::string>{"Box:Action"});
  kt::click(box);
  EXPECT_FALSE(box.value());
  EXPECT_EQ(w->log.size(), 2u);
}

// Counting the log: adding rows raises nothing, and setListIndex(1) twice raises once (1).
// choose(0) twice raises once more (2). deleteAllRows resets the index to -1 and raises a Change
// (3).
TEST_F(Controls, PopupChangeRules) {
  auto& pop = w->popup("Pop");
  pop.addRow("zero");
  pop.addRow("one");
  EXPECT_EQ(pop.listIndex(), -1);  // adding rows selects nothing
  EXPECT_TRUE(w->log.empty());
  pop.setListIndex(1);
  pop.setListIndex(1);
  EXPECT_EQ(w->log, std::vector<std::string>{"Pop:Change"});
  kt::choose(pop, 0);
  kt::choose(pop, 0);
  EXPECT_EQ(w->log.size(), 2u);
  EXPECT_EQ(pop.text(), "zero");
  pop.deleteAllRows();  // the selection goes with the rows
  EXPECT_EQ(pop.listIndex(), -1);
  EXPECT_EQ(w->log.size(), 3u);
}

// Selecting B leaves A selected, and clicking a selected radio keeps it on but still raises
// Action. Unlike the check box, setValue from code raises nothing here.
TEST_F(Controls, RadioButtonsAreNeverGroupedAndClearFromCode) {
  auto &a = w->radio("RadioA"), &b = w->radio("RadioB");
  kt::click(a);
  kt::click(b);
  EXPECT_TRUE(a.value());
  EXPECT_TRUE(b.value());
  kt::click(a);  // a second click keeps it selected
  EXPECT_TRUE(a.value());
  EXPECT_EQ(w->log, (std::vector<std::string>{"RadioA:Action", "RadioB:Action", "RadioA:Action"}));
  a.setValue(false);
  EXPECT_FALSE(a.value());
  EXPECT_EQ(w->log.size(), 3u);  // setting from code raises nothing
}

// A MouseDown handler returning true stops the click entirely: the value stays off and no Action
// is raised.
TEST_F(Controls, MouseDownReturningTrueStopsTheClick) {
  w->bind("RadioA", Event::MouseDown, std::function<bool(int, int)>([](int, int) { return true; }));
  kt::click(w->radio("RadioA"));
  EXPECT_FALSE(w->radio("RadioA").value());
  EXPECT_TRUE(w->log.empty());
}

// shown() needs both the control's page to be selected and its own flag; visible() is the flag
// alone. Gone's "hidden" option starts that flag off.
TEST_F(Controls, VisibilityFollowsTheTabAndTheOwnFlag) {
  auto &field = w->control("Field"), &later = w->control("Later"), &gone = w->control("Gone");
  EXPECT_TRUE(field.shown());
  EXPECT_FALSE(later.shown());
  field.setVisible(false);
  kt::selectTab(*w, 2);
  EXPECT_TRUE(later.shown());
  EXPECT_FALSE(gone.shown());  // its own flag keeps it hidden on its tab
  EXPECT_FALSE(field.shown());
  kt::selectTab(*w, 1);
  EXPECT_FALSE(field.shown());  // the flag set from code survives tab changes
  EXPECT_FALSE(field.visible());
  field.setVisible(true);
  EXPECT_TRUE(field.shown());
  EXPECT_EQ(w->field("Field").text(), "1");
}

// InGroup's row gives 60, and left() reports 60 even with Group as its parent. Row coordinates and
// left() are both window coordinates.
TEST_F(Controls, ControlsInsideAGroupFollowIt) {
  kt::selectTab(*w, 3);
  EXPECT_TRUE(w->control("InGroup").shown());
  w->control("Group").setVisible(false);
  EXPECT_FALSE(w->control("InGroup").shown());
  EXPECT_EQ(w->control("InGroup").left(), 60);  // window coordinates
}

// Point (100,211) lies in both Group (40–240, 170–270) and Inside (60–140, 200–222), and it hits
// Inside even though Inside was made first. Point (400,200) lies only in Shade, so a rectangle is
// still hit where nothing else is.
TEST_F(Controls, GroupBoxesAndRectanglesNeverCoverControls) {
  kt::selectTab(*w, 3);
  EXPECT_EQ(kt::controlAt(*w, 100, 211), &w->control("Inside"));
  EXPECT_EQ(kt::controlAt(*w, 100, 241), &w->control("InGroup"));
  EXPECT_EQ(kt::controlAt(*w, 266, 211), &w->control("Arrows"));
  EXPECT_EQ(kt::controlAt(*w, 400, 200), &w->control("Shade"));
  kt::click(w->control("Inside"));
  EXPECT_EQ(w->log, std::vector<std::string>{"Inside:Action"});
}

// Return presses the "default" button of the selected page: Go on page 1, Go2 on page 2. Once Go2
// is hidden, Return presses nothing.
TEST_F(Controls, ReturnPressesTheDefaultButtonOfTheSelectedTab) {
  kt::pressKey(w->control("Field"), "Return");
  EXPECT_EQ(w->log, std::vector<std::string>{"Go:Action"});
  kt::selectTab(*w, 2);
  kt::pressKey(w->control("Later"), "Return");
  EXPECT_EQ(w->log.back(), "Go2:Action");
  w->control("Go2").setVisible(false);
  w->log.clear();
  kt::pressKey(w->control("Later"), "Return");
  EXPECT_TRUE(w->log.empty());
}

// A settle is needed after setFocus before focus is checked.
TEST_F(Controls, TabKeyFollowsTabIndex) {
  w->control("Field").setFocus();
  kt::settle();
  ASSERT_TRUE(w->control("Field").hasFocus());
  kt::pressKey(w->control("Field"), "Tab");
  EXPECT_TRUE(w->control("Third").hasFocus());
  kt::pressKey(w->control("Third"), "Tab");
  EXPECT_TRUE(w->control("Other").hasFocus());
}

// Clicking the button raises its Action but leaves the focus in Field. Go (idx 7) still follows
// RadioB (idx 6) in Tab order.
TEST_F(Controls, ClickingAPushButtonLeavesTheFocusInTheField) {
  kt::typeText(w->control("Field"), "2");
  ASSERT_TRUE(w->control("Field").hasFocus());
  kt::click(w->control("Go"));
  EXPECT_EQ(w->log.back(), "Go:Action");
  EXPECT_TRUE(w->control("Field").hasFocus());
  EXPECT_FALSE(w->control("Go").hasFocus());
  // Tab still reaches it.
  w->control("RadioB").setFocus();
  kt::pressKey(w->control("RadioB"), "Tab");
  EXPECT_TRUE(w->control("Go").hasFocus());
}

// escaped renders the carriage return as backslash-r, so the comparison string shows it literally.
TEST_F(Controls, LabelKeepsItsCarriageReturns) {
  EXPECT_EQ(w->label("Note").text(), "a\rb");
  w->label("Note").setText("x\ry");
  EXPECT_EQ(kt::escaped(w->label("Note").text()), "x\\ry");
}

// Arrows is on page 3, so that page is selected before clicking.
TEST_F(Controls, UpDownArrows) {
  kt::selectTab(*w, 3);
  auto& arrows = static_cast<kit::UpDownArrows&>(w->control("Arrows"));
  kt::clickUp(arrows);
  kt::clickDown(arrows);
  EXPECT_EQ(w->log, (std::vector<std::string>{"Arrows:Up", "Arrows:Down"}));
}

// The keys after "enabled" differ by kind: a label adds bold and color, a rectangle adds fill, and
// the tab panel adds value and bold. Shade is on page 3, which is not selected here, so shown is
// false.
TEST_F(Controls, StateLine) {
  w->label("Note").setBold(true);
  EXPECT_EQ(kt::stateLine(w->control("Note")), "visible=true shown=true enabled=true bold=true color=#000000");
  EXPECT_EQ(kt::stateLine(w->control("Shade")), "visible=true shown=false enabled=true fill=#eef3ff");
  EXPECT_EQ(kt::stateLine(w->control("Tabs")), "visible=true shown=true enabled=true value=0 bold=false");
}

// Lines of one, two and three pixels, horizontal and vertical, on white.
class Lines : public kit::Window {
 public:
  Lines() : Window("lines") {}

 protected:
  // The white back gives every pixel off a line a known colour to compare against.
  void buildFrame() override { apply(kit::WindowRow{"Lines", 200, 100, 0, 0, "fixed;back=#ffffff"}); }
  // A zero height makes a horizontal line and a zero width a vertical one; border sets the
  // thickness.
  void buildControls() override {
    static const ControlRow rows[] = {
        {"One", Kind::Line, 10, 20, 50, 0, 0, 0, "", 0, "", "line=#ff0000"},
        {"Two", Kind::Line, 10, 40, 50, 0, 0, 0, "", 0, "", "line=#ff0000;border=2"},
        {"Three", Kind::Line, 100, 10, 0, 50, 0, 0, "", 0, "", "line=#ff0000;border=3"},
    };
    create(rows);
  }
};

// A thicker line grows down or right from its coordinate. The 2-pixel line at y=40 covers rows 40
// and 41, and the 3-pixel line at x=100 covers columns 100 to 102. Without a fixture, the test
// closes its own window.
TEST(Line, DrawsItsWholeWidthFromItsEndPointsOn) {
  kit::Window& w = kit::instance<Lines>();
  const kit::Colour red{255, 0, 0};
  const kit::Colour white{255, 255, 255};
  struct Point {
    int x, y;
    kit::Colour colour;
  };
  const Point points[] = {
      {30, 19, white}, {30, 20, red}, {30, 21, white},                    // one pixel
      {30, 39, white}, {30, 40, red}, {30, 41, red}, {30, 42, white},     // two
      {99, 30, white}, {100, 30, red}, {101, 30, red}, {102, 30, red},  // three
      {103, 30, white},
  };
  for (const Point& p : points) EXPECT_EQ(kt::pixel(w, p.x, p.y), p.colour) << p.x << "," << p.y;
  w.close();
  kt::settle();
}

// Binding an event that the kind does not raise throws invalid_argument, and an unknown name
// throws out_of_range.
TEST_F(Controls, BindingChecksTheEvent) {
  EXPECT_THROW(w->bind("Note", Event::TextChange, std::function<void()>([] {})), std::invalid_argument);
  EXPECT_THROW(w->bind("Nothing", Event::Action, std::function<void()>([] {})), std::out_of_range);
}


// A field beside three list boxes, the last striping its rows.
class ListSample : public kit::Window {
 public:
  ListSample() : Window("listsample") {}

 protected:
  void buildFrame() override { apply(kit::WindowRow{"Lists", 400, 200, 0, 0, "fixed"}); }
  void buildControls() override {
    static const ControlRow rows[] = {
        {"Entry", Kind::TextField, 10, 10, 100, 22, 0, 0, "", 12, "", ""},
        {"Left", Kind::Listbox, 120, 10, 120, 180, 0, 1, "", 12, "a\rb\rc", ""},
        {"Right", Kind::Listbox, 250, 10, 120, 180, 0, 2, "", 12, "d\re", ""},
        {"Striped", Kind::Listbox, 10, 40, 100, 150, 0, 3, "", 12, "", ""},
    };
    create(rows);
    // The handler fills the whole cell by row parity, red for even rows starting at row 0 and blue
    // for odd rows.
    bind("Striped", Event::CellBackgroundPaint, std::function<bool(kit::Graphics&, int, int)>([](kit::Graphics& g, int row, int) {
           g.setForeColor(row % 2 == 0 ? kit::Colour{255, 0, 0} : kit::Colour{0, 0, 255});
           g.fillRect(0, 0, g.width(), g.height());
           return false;
         }));
  }
};

class Lists : public ::testing::Test {
 protected:
  // The window settles before a test, but the fixture keeps no log to clear.
  void SetUp() override {
    w = &kit::instance<ListSample>();
    kt::settle();
  }
  void TearDown() override {
    for (kit::Window* win : kit::windows()) win->close();
    kt::settle();
  }
  ListSample* w = nullptr;
};

// Tab moves focus by idx, and Left keeps row 0. The test also expects Right to hold row 0 after
// focus has passed through it.
TEST_F(Lists, TabLeavesAListWithoutMovingItsSelection) {
  auto& left = w->listbox("Left");
  kt::choose(left, 0);
  left.setFocus();
  kt::settle();
  kt::pressKey(left, "Tab");
  EXPECT_TRUE(w->control("Right").hasFocus());
  EXPECT_EQ(left.listIndex(), 0);
  kt::pressKey(w->control("Right"), "Tab");
  EXPECT_TRUE(w->control("Striped").hasFocus());
  EXPECT_EQ(w->listbox("Right").listIndex(), 0);
}

// Whether the control is an object of each class exactly when its kind
// says so: the window makes every kind as its own class.
template <class T>
void expectClassOf(const kit::Control& c) {
  // A control passes when isA for its kind agrees with a dynamic_cast to T, in both directions.
  EXPECT_EQ(kit::isA<T>(c.kind()), dynamic_cast<const T*>(&c) != nullptr) << c.name() << " " << typeid(T).name();
}
// The fold expression checks each listed class in turn against the same control.
template <class... T>
void expectClassesOf(const kit::Control& c) {
  (expectClassOf<T>(c), ...);
}

// Both windows' controls are checked against all eight classes. Sample is opened here and closed
// by the fixture's TearDown.
TEST_F(Lists, EachKindIsMadeAsItsClassAndLookedUpByIt) {
  kit::Window& sample = kit::instance<Sample>();
  for (kit::Window* win : {static_cast<kit::Window*>(w), &sample})
    for (const auto& c : win->controls())
      expectClassesOf<kit::RowList, kit::PopupMenu, kit::Listbox, kit::CaptionedToggle, kit::RadioButton,
                      kit::CheckBox, kit::TextField, kit::PushButton>(*c);
  // A list box is no popup, nor a popup a list box; either is a row list.
  EXPECT_THROW(w->popup("Left"), std::out_of_range);
  // Looking a name up as the wrong class throws out_of_range, just as an unknown name does.
  EXPECT_THROW(sample.listbox("Pop"), std::out_of_range);
  // get<RowList> returns the very object that the typed lookup gives.
  EXPECT_EQ(&w->get<kit::RowList>("Left"), &w->listbox("Left"));
  EXPECT_EQ(&sample.get<kit::RowList>("Pop"), &sample.popup("Pop"));
}

// The colours down one pixel column of a picture, each run of equal
// pixels once.
std::vector<std::uint32_t> runsDown(const kit::Picture& p, int x) {
  // A pixel is added only when it differs from the previous run, so a stripe many pixels tall
  // counts once.
  std::vector<std::uint32_t> runs;
  for (int y = 0; y < p.height(); ++y)
    if (runs.empty() || runs.back() != p.pixel(x, y)) runs.push_back(p.pixel(x, y));
  return runs;
}

// The list has only two items, yet at least five stripes are required. So at least three of them
// must come from the empty rows below the items.
TEST_F(Lists, CellPaintingReachesTheRowsBelowTheLastItem) {
  auto& list = w->listbox("Striped");
  list.addRow("one");
  list.addRow("two");
  const kit::PictureRef shot = kt::grab(list);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width(), 100);
  EXPECT_EQ(shot->height(), 150);
  // Down the right-hand side, past the heading: red and blue rows by
  // parity, row 0 red, on through the empty part of the list.
  std::vector<std::uint32_t> stripes;
  // As the test reads pixels, 0xFFFF0000 is the handler's red and 0xFF0000FF its blue. All other
  // runs (the heading, text, edges) are dropped before the order is checked.
  for (std::uint32_t c : runsDown(*shot, 90))
    if (c == 0xFFFF0000u || c == 0xFF0000FFu) stripes.push_back(c);
  ASSERT_GE(stripes.size(), 5u);
  for (size_t i = 0; i < stripes.size(); ++i) EXPECT_EQ(stripes[i], i % 2 == 0 ? 0xFFFF0000u : 0xFF0000FFu) << i;
}

}  // namespace
