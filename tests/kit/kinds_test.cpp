// The kinds of control the tool windows and later tabs lean on: list boxes
// (rows, heading, Change by the user and by code, cell painting below the
// last row), bevel buttons, rectangle fills and labels that fit their text.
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

const kit::Colour kStripe{0xEE, 0xF3, 0xFE};
const kit::Colour kWhite{255, 255, 255};
const kit::Colour kFill{0x20, 0x60, 0xA0};

class Kinds : public kit::Window {
 public:
  Kinds() : Window("kinds") {}
  std::vector<std::string> log;
  int lastPaintedRow = -1;

 protected:
  void buildFrame() override { apply(kit::WindowRow{"Kinds", 400, 300, 0, 0, "fixed"}); }
  void buildControls() override {
    static const ControlRow rows[] = {
        // name    kind               left top  w    h    tab idx parent size text              options
        {"List", Kind::Listbox, 10, 10, 150, 200, 0, 0, "", 12, "", ""},
        {"Bevel", Kind::BevelButton, 200, 10, 80, 24, 0, 1, "", 12, "Bevel", ""},
        {"Shade", Kind::Rectangle, 200, 60, 60, 40, 0, 2, "", 0, "", "fill=#2060a0; border=0"},
        {"Fit", Kind::Label, 200, 120, 100, 30, 0, 3, "", 12, "short", "multiline; fit"},
        {"Plain", Kind::Label, 200, 160, 100, 30, 0, 4, "", 12, "short", "multiline"},
        {"Entry", Kind::TextClass, 200, 200, 80, 22, 0, 5, "", 12, "", ""},
        {"Go", Kind::PushButton, 200, 240, 90, 24, 0, 6, "", 12, "Calculate", "default"},
    };
    create(rows);
    bind("List", Event::Change, std::function<void()>([this] { log.push_back("Change " + listbox("List").text()); }));
    bind("Bevel", Event::Action, std::function<void()>([this] { log.push_back("Bevel"); }));
    // Even rows striped, odd rows white, as the unit converter paints them.
    bind("List", Event::CellBackgroundPaint, std::function<bool(kit::Graphics&, int, int)>(
                                                 [this](kit::Graphics& g, int row, int) {
                                                   lastPaintedRow = std::max(lastPaintedRow, row);
                                                   g.setForeColor(row % 2 == 0 ? kStripe : kWhite);
                                                   g.fillRect(0, 0, g.width(), g.height());
                                                   return true;
                                                 }));
  }
};

class KindsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = &kit::instance<Kinds>();
    kt::settle();
  }
  void TearDown() override {
    for (kit::Window* win : kit::windows()) win->close();
    kt::settle();
  }
  Kinds* w = nullptr;
};

TEST_F(KindsTest, ListBoxRowsHeadingAndChange) {
  kit::Listbox& list = w->listbox("List");
  EXPECT_EQ(list.rowCount(), 0);
  EXPECT_EQ(list.listIndex(), -1);
  list.setHeading(0, "Units");
  EXPECT_EQ(list.heading(), "Units");
  for (const char* row : {"Metre", "Foot", "Inch"}) list.addRow(row);
  EXPECT_EQ(list.rowCount(), 3);
  EXPECT_EQ(list.row(1), "Foot");
  EXPECT_EQ(list.cell(2, 0), "Inch");
  EXPECT_EQ(list.row(7), "");
  EXPECT_TRUE(w->log.empty()) << "adding rows selects nothing";

  kt::choose(list, 1);  // by the user
  list.setListIndex(2);  // by code
  list.setListIndex(2);  // the same row again: nothing
  kt::choose(list, 2);
  EXPECT_EQ(w->log, (std::vector<std::string>{"Change Foot", "Change Inch"}));
  EXPECT_EQ(list.text(), "Inch");

  list.setListIndex(9);  // no such row: nothing changes
  EXPECT_EQ(list.listIndex(), 2);
  list.deleteAllRows();
  EXPECT_EQ(list.rowCount(), 0);
  EXPECT_EQ(list.listIndex(), -1);
  EXPECT_EQ(w->log.back(), "Change ");
}

TEST_F(KindsTest, ListBoxPaintsStripesAlsoBelowItsLastRow) {
  kit::Listbox& list = w->listbox("List");
  list.addRow("one");
  list.addRow("two");
  ASSERT_TRUE(kt::waitUntilShown(*w, 2000));
  kt::settle();
  // Two rows fill far less than the list's height: the painter is asked
  // for the rows below them too, and they are striped as the others.
  EXPECT_GT(w->lastPaintedRow, 4);
  std::vector<kit::Colour> seen;
  for (int y = 40; y < 200; y += 4) {
    const kit::Colour c = kt::pixel(*w, 80, y);
    if (seen.empty() || !(seen.back() == c)) seen.push_back(c);
  }
  int stripes = 0;
  for (const kit::Colour& c : seen) stripes += c == kStripe;
  EXPECT_GE(stripes, 3) << "stripes below the last row";
}

TEST_F(KindsTest, BevelButtonClicksAndRectangleFills) {
  kt::click(w->button("Bevel"));
  EXPECT_EQ(w->log, (std::vector<std::string>{"Bevel"}));
  kit::Rectangle& shade = w->rectangle("Shade");
  EXPECT_EQ(shade.fillColor(), kFill);
  EXPECT_EQ(kt::pixel(*w, 230, 80), kFill);
  shade.setFillColor(kit::Colour{0, 0, 0});
  kt::settle();
  EXPECT_EQ(kt::pixel(*w, 230, 80), (kit::Colour{0, 0, 0}));
}

TEST_F(KindsTest, AFittingLabelShrinksItsTextToShowItWhole) {
  kit::Label& fit = w->label("Fit");
  kit::Label& plain = w->label("Plain");
  EXPECT_TRUE(fit.fitsText());
  EXPECT_EQ(fit.shownTextSize(), 12);
  const std::string longer = "a text far too long for one line";
  fit.setText(longer);
  plain.setText(longer);
  EXPECT_LT(fit.shownTextSize(), 12);
  EXPECT_GE(fit.shownTextSize(), kit::Label::kSmallestFittedSize);
  EXPECT_TRUE(fit.showsWhole());
  // A multi-line label wraps the sentence onto its second line instead.
  EXPECT_EQ(plain.shownTextSize(), 12);
  EXPECT_TRUE(plain.showsWhole());
  fit.setText("short\rtwo");
  EXPECT_EQ(fit.shownTextSize(), 12);
  // Beyond what any size can fit, the smallest size is kept.
  fit.setText(std::string(500, 'W'));
  EXPECT_EQ(fit.shownTextSize(), kit::Label::kSmallestFittedSize);
}

// The default button is drawn framed whether it has the focus or not;
// with the focus it carries a focus frame as well.
TEST_F(KindsTest, AFocusedDefaultButtonLooksFocused) {
  ASSERT_TRUE(kt::waitUntilShown(*w, 2000));
  kit::PushButton& go = w->button("Go");
  w->field("Entry").setFocus();
  kt::settle();
  ASSERT_FALSE(go.hasFocus());
  const kit::PictureRef before = kt::grab(go);
  go.setFocus();
  kt::settle();
  ASSERT_TRUE(go.hasFocus());
  const kit::PictureRef focused = kt::grab(go);
  ASSERT_EQ(before->width(), focused->width());
  int differing = 0;
  for (int y = 0; y < before->height(); ++y)
    for (int x = 0; x < before->width(); ++x) differing += before->pixel(x, y) != focused->pixel(x, y);
  EXPECT_GT(differing, 40);
}

}  // namespace

namespace {

TEST(MessageBox, TitledWithTheProgramsNameAndTheInformationIcon) {
  const kit::testing::MessageBoxLook look = kit::testing::messageBoxLook("Not a valid sequence.");
  EXPECT_EQ(look.title, "Quorvel");
  EXPECT_TRUE(look.informationIcon);
  EXPECT_EQ(look.text, "Not a valid sequence.");
  EXPECT_EQ(look.buttons, std::vector<std::string>{"OK"});
}

}  // namespace

namespace {

// A field holds every character it is given, whole: 16,384 emoji are twice
// as many UTF-16 units as a line edit allows by default.
TEST_F(KindsTest, AFieldKeepsLongTextsWhole) {
  std::string emoji;
  for (int i = 0; i < 16384; ++i) emoji += "\U0001F600";
  kit::TextField& field = w->field("Entry");
  field.setText(emoji);
  EXPECT_EQ(field.text(), emoji);
  kt::replaceText(field, emoji + "x");
  EXPECT_EQ(field.text(), emoji + "x");
  const std::string digits(100000, '7');
  kt::replaceText(field, digits);
  EXPECT_EQ(field.text(), digits);
}

}  // namespace
