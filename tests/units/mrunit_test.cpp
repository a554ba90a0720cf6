// The unit converter driven through its widgets: the window as it opens,
// the two lists, the unit codes and bold rows, conversions as typed, the
// reference tables, the striped lists and click-to-copy.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "kit/services.h"
#include "kit/testing.h"
#include "kit/window.h"
#include "units/mrunit.h"

namespace {

namespace kt = kit::testing;

class Converter : public ::testing::Test {
 protected:
  void SetUp() override {
    services().clipboard.clear();
    win = &kit::instance<mrunit>();
    kt::settle();
  }
  void TearDown() override {
    for (kit::Window* w : kit::windows()) w->close();
    kt::settle();
  }
  static kit::RecordingServices& services() { return static_cast<kit::RecordingServices&>(kit::services()); }

  kit::Listbox& formulalist() const { return win->listbox("formulalist"); }
  kit::Listbox& partlist() const { return win->listbox("partlist"); }
  kit::TextField& unitfield() const { return win->field("unitfield"); }
  kit::TextField& decision() const { return win->field("decision"); }
  kit::Label& description(int n) const { return win->label("description" + std::to_string(n)); }
  kit::Label& convert(int n) const { return win->label("convert" + std::to_string(n)); }

  static std::vector<std::string> rowsOf(const kit::RowList& list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.rowCount(); ++i) rows.push_back(list.row(i));
    return rows;
  }

  // Chooses the row with this text, as the user does.
  void choose(kit::RowList& list, const std::string& text) {
    for (int i = 0; i < list.rowCount(); ++i)
      if (list.row(i) == text) {
        kt::choose(list, i);
        return;
      }
    ADD_FAILURE() << list.name() << " has no row " << text;
  }
  void pick(const std::string& category, const std::string& item) {
    choose(formulalist(), category);
    choose(partlist(), item);
  }

  // The rows whose labels are bold; a row counts only with both labels bold,
  // and a row with one bold label fails the test.
  std::vector<int> boldRows() const {
    std::vector<int> rows;
    for (int n = 1; n <= 15; ++n) {
      EXPECT_EQ(description(n).bold(), convert(n).bold()) << "row " << n;
      if (description(n).bold()) rows.push_back(n);
    }
    return rows;
  }

  std::vector<std::string> values() const {
    std::vector<std::string> v;
    for (int n = 1; n <= 15; ++n) v.push_back(convert(n).text());
    return v;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> v;
    for (int n = 1; n <= 15; ++n) v.push_back(description(n).text());
    return v;
  }
  bool panelEmpty() const {
    for (int n = 1; n <= 15; ++n)
      if (!description(n).text().empty() || !convert(n).text().empty()) return false;
    return true;
  }

  mrunit* win = nullptr;
};

const std::vector<std::string> kCategories{"Length", "Mass",     "Time", "Force", "Volume",          "Energy",
                                           "Temperature", "Speed", "Pressure", "", "Constants & Data"};

// ---------------------------------------------------------------- the window

TEST_F(Converter, OpensWithEmptyPanelAndNoChoice) {
  EXPECT_EQ(win->title(), "Unit Converter / Data Table");
  EXPECT_EQ(win->width(), 628);
  EXPECT_EQ(win->height(), 374);
  EXPECT_FALSE(win->resizable());
  EXPECT_FALSE(win->floating());
  EXPECT_TRUE(win->hasCloseBox());
  EXPECT_TRUE(win->hasMinimizeBox());
  EXPECT_TRUE(win->visible());

  EXPECT_EQ(formulalist().heading(), "Choose Conversion");
  EXPECT_EQ(rowsOf(formulalist()), kCategories);
  EXPECT_EQ(formulalist().listIndex(), -1);
  EXPECT_EQ(partlist().heading(), "Convert From");
  EXPECT_EQ(partlist().rowCount(), 0);
  EXPECT_EQ(unitfield().text(), "");
  EXPECT_TRUE(unitfield().shown());
  EXPECT_EQ(decision().text(), "");
  EXPECT_FALSE(decision().visible());
  EXPECT_TRUE(panelEmpty());
  EXPECT_TRUE(boldRows().empty());
  EXPECT_EQ(win->label("StaticText1").text(), "Click Converted Unit to Copy to Clipboard");
  for (const auto& c : win->controls()) EXPECT_NE(c->text(), "Label:") << c->name();
}

TEST_F(Converter, ControlsInBuildOrderAndRowLayout) {
  std::vector<std::string> order{"Rectangle1", "Rectangle2", "Rectangle4",  "Rectangle6", "Rectangle8",
                                 "Rectangle10", "Rectangle12", "Rectangle5", "Rectangle7"};
  for (int n = 1; n <= 15; ++n) order.push_back("description" + std::to_string(n));
  order.push_back("Line1");
  for (int n = 1; n <= 15; ++n) order.push_back("convert" + std::to_string(n));
  for (const char* name : {"StaticText1", "unitfield", "decision", "formulalist", "partlist"}) order.push_back(name);
  std::vector<std::string> built;
  for (const auto& c : win->controls()) built.push_back(c->name());
  EXPECT_EQ(built, order);

  // Rows 4, 8 and 12 sit a pixel below an 18-pixel step; every value label
  // a pixel below its name label, inside it across.
  const int tops[] = {59, 77, 95, 114, 131, 149, 167, 186, 203, 221, 239, 258, 275, 293, 311};
  for (int n = 1; n <= 15; ++n) {
    EXPECT_EQ(description(n).top(), tops[n - 1]) << n;
    EXPECT_EQ(convert(n).top(), tops[n - 1] + 1) << n;
    EXPECT_EQ(description(n).left(), 406);
    EXPECT_EQ(convert(n).left(), 507);
    EXPECT_EQ(description(n).textSize(), 11);
  }
  // A stripe behind every odd row, on the white frame.
  const char* stripes[] = {"Rectangle2",  "Rectangle4",  "Rectangle6", "Rectangle8",
                           "Rectangle10", "Rectangle12", "Rectangle5", "Rectangle7"};
  for (int i = 0; i < 8; ++i) {
    const kit::Rectangle& r = win->rectangle(stripes[i]);
    EXPECT_EQ(r.top(), tops[2 * i]) << stripes[i];
    EXPECT_EQ(r.fillColor(), (kit::Colour{238, 243, 255})) << stripes[i];
    EXPECT_EQ(r.borderWidth(), 0);
    EXPECT_EQ(kt::controlAt(*win, 402, tops[2 * i] + 9), &r) << stripes[i];
    if (i < 7) {
      EXPECT_EQ(kt::controlAt(*win, 402, tops[2 * i + 1] + 9), &win->control("Rectangle1")) << stripes[i];
    }
  }
  const kit::Rectangle& frame = win->rectangle("Rectangle1");
  EXPECT_EQ(frame.fillColor(), kit::kWhite);
  EXPECT_EQ(frame.topLeftColor(), (kit::Colour{153, 153, 153}));
  const auto& line = win->get<kit::Line>("Line1");
  EXPECT_EQ(line.x1(), 498);
  EXPECT_EQ(line.y1(), 328);
  EXPECT_EQ(line.y2(), 58);
  EXPECT_EQ(line.lineColor(), (kit::Colour{153, 153, 153}));
  // The lists share one border line: one pixel column belongs to both.
  EXPECT_EQ(formulalist().width(), 175);
  EXPECT_EQ(formulalist().left() + formulalist().width(), partlist().left() + 1);
  EXPECT_EQ(partlist().left() + partlist().width(), 369);
  // A press in a row's value column reaches its value label, one in its
  // name column the name label.
  for (int n = 1; n <= 15; ++n) {
    EXPECT_EQ(kt::controlAt(*win, 560, tops[n - 1] + 10), &convert(n)) << n;
    EXPECT_EQ(kt::controlAt(*win, 450, tops[n - 1] + 9), &description(n)) << n;
  }
}

TEST_F(Converter, TabCyclesValueFieldCategoryListUnitList) {
  unitfield().setFocus();
  kt::settle();
  ASSERT_TRUE(unitfield().hasFocus());
  kt::pressKey(unitfield(), "Tab");
  EXPECT_TRUE(formulalist().hasFocus());
  kt::pressKey(formulalist(), "Tab");
  EXPECT_TRUE(partlist().hasFocus());
  kt::pressKey(partlist(), "Tab");
  EXPECT_TRUE(unitfield().hasFocus());
  EXPECT_EQ(formulalist().listIndex(), -1);
}

TEST_F(Converter, CloseBoxDiscardsEverything) {
  pick("Length", "Feet");
  kt::typeText(unitfield(), "3");
  kt::closeBox(*win);
  EXPECT_EQ(kit::liveInstance<mrunit>(), nullptr);
  win = &kit::instance<mrunit>();
  kt::settle();
  EXPECT_EQ(formulalist().listIndex(), -1);
  EXPECT_EQ(partlist().rowCount(), 0);
  EXPECT_EQ(unitfield().text(), "");
  EXPECT_EQ(decision().text(), "");
  EXPECT_TRUE(panelEmpty());
  EXPECT_TRUE(boldRows().empty());
}

// clear empties all thirty labels and shows the value field, and leaves
// the bold row, the value and the unit code alone.
TEST_F(Converter, ClearKeepsBoldValueAndCode) {
  pick("Length", "Feet");
  kt::replaceText(unitfield(), "3");
  unitfield().setVisible(false);
  win->page().clear();
  EXPECT_TRUE(unitfield().shown());
  EXPECT_TRUE(panelEmpty());
  EXPECT_EQ(boldRows(), std::vector<int>{2});
  EXPECT_EQ(unitfield().text(), "3");
  EXPECT_EQ(decision().text(), "2");
}

// ---------------------------------------------------------------- lists

TEST_F(Converter, CategoryFillsTheUnitList) {
  choose(formulalist(), "Length");
  EXPECT_EQ(rowsOf(partlist()),
            (std::vector<std::string>{"Inches", "Feet", "Yards", "Miles", "", "Milimeters", "Centimeters", "Meters",
                                      "Kilometers", "", "Astronomical Unit", "Light Years"}));
  EXPECT_EQ(partlist().listIndex(), -1);
  kt::replaceText(unitfield(), "7");
  choose(formulalist(), "Constants & Data");
  EXPECT_EQ(partlist().rowCount(), 22);
  EXPECT_EQ(partlist().row(21), "Notation");
  EXPECT_FALSE(unitfield().shown());
  choose(formulalist(), "Mass");
  EXPECT_EQ(rowsOf(partlist()),
            (std::vector<std::string>{"Ounces (Troy)", "Pounds", "Tons", "", "Grams", "Kilograms"}));
  EXPECT_TRUE(unitfield().shown());
  EXPECT_EQ(unitfield().text(), "7");
  // The blank category, and no category, write nothing.
  choose(formulalist(), "");
  EXPECT_EQ(partlist().rowCount(), 0);
  EXPECT_TRUE(unitfield().shown());
  EXPECT_TRUE(panelEmpty());
  kt::choose(formulalist(), 0);
  kt::choose(formulalist(), -1);
  EXPECT_EQ(partlist().rowCount(), 0);
  EXPECT_EQ(decision().text(), "");
}

// Every item of every category writes its code, which is the category's
// base plus its place in the unit list (reference tables counting on from
// 100, blanks skipped), and makes its own row bold: the row of that place.
TEST_F(Converter, EveryItemWritesItsCodeAndBoldsItsOwnRow) {
  const int base[] = {0, 27, 13, 62, 79, 84, 89, 70, 65};
  std::set<std::string> codes;
  for (int c = 0; c < static_cast<int>(kCategories.size()); ++c) {
    kt::choose(formulalist(), c);
    int table = 100;
    for (int i = 0; i < partlist().rowCount(); ++i) {
      const std::string item = partlist().row(i);
      if (item.empty()) continue;
      kt::choose(partlist(), i);
      codes.insert(decision().text());
      if (kCategories[c] == "Constants & Data") {
        EXPECT_EQ(decision().text(), std::to_string(table++)) << item;
        EXPECT_TRUE(boldRows().empty()) << item;
        const bool notation = item == "Notation";
        EXPECT_EQ(unitfield().shown(), notation) << item;
        EXPECT_TRUE(notation ? unitfield().hasFocus() : partlist().hasFocus()) << item;
      } else {
        EXPECT_EQ(decision().text(), std::to_string(base[c] + i + 1)) << item;
        EXPECT_EQ(boldRows(), std::vector<int>{i + 1}) << item;
        EXPECT_FALSE(convert(i + 1).text().empty()) << item;
        EXPECT_TRUE(unitfield().hasFocus()) << item;
      }
      EXPECT_EQ(partlist().listIndex(), i);
    }
  }
  EXPECT_EQ(codes.size(), 69u);
}

TEST_F(Converter, OwnRowsWhereNamesDiffer) {
  pick("Mass", "Grams");
  EXPECT_EQ(decision().text(), "32");
  EXPECT_EQ(boldRows(), std::vector<int>{5});
  EXPECT_EQ(description(4).text(), "");
  pick("Length", "Astronomical Unit");
  EXPECT_EQ(boldRows(), std::vector<int>{11});
  EXPECT_EQ(description(11).text(), "Astron. Unit");
  pick("Force", "Pound Force");
  EXPECT_EQ(boldRows(), std::vector<int>{3});
  EXPECT_EQ(description(3).text(), "Pounds");
  pick("Temperature", "Celsius");
  choose(partlist(), "Kelvin");
  EXPECT_EQ(decision().text(), "92");
  EXPECT_EQ(boldRows(), std::vector<int>{3});
}

// A blank row, or no row, keeps the code and shows its rows again with no
// row bold.
TEST_F(Converter, BlankRowKeepsTheCode) {
  kt::replaceText(unitfield(), "1");
  pick("Length", "Feet");
  choose(partlist(), "Miles");
  EXPECT_EQ(boldRows(), std::vector<int>{4});
  kt::choose(partlist(), 4);
  EXPECT_EQ(partlist().row(4), "");
  EXPECT_EQ(decision().text(), "4");
  EXPECT_TRUE(boldRows().empty());
  EXPECT_EQ(description(1).text(), "Inches");
  EXPECT_EQ(convert(2).text(), "5280");
  EXPECT_TRUE(unitfield().hasFocus());
  kt::choose(partlist(), -1);
  EXPECT_EQ(decision().text(), "4");
  EXPECT_EQ(convert(2).text(), "5280");
}

// Another category empties the panel and turns every label plain, but the
// code stays: the next edit shows the previous unit's rows again.
TEST_F(Converter, CategoryChangeKeepsTheCode) {
  pick("Length", "Feet");
  choose(formulalist(), "Mass");
  EXPECT_EQ(decision().text(), "2");
  EXPECT_TRUE(panelEmpty());
  EXPECT_TRUE(boldRows().empty());
  EXPECT_EQ(partlist().listIndex(), -1);
  kt::typeText(unitfield(), "3");
  EXPECT_EQ(description(2).text(), "Feet");
  EXPECT_EQ(convert(3).text(), "1");
  EXPECT_EQ(convert(1).text(), "36");
  EXPECT_EQ(rowsOf(partlist()).size(), 6u);
}

TEST_F(Converter, DataTablesHideTheValueFieldAndNotationShowsIt) {
  kt::replaceText(unitfield(), "12345.678");
  pick("Constants & Data", "Planets' Mass");
  EXPECT_EQ(decision().text(), "105");
  EXPECT_FALSE(unitfield().shown());
  EXPECT_TRUE(partlist().hasFocus());
  EXPECT_EQ(description(3).text(), "Earth");
  EXPECT_EQ(convert(3).text(), "59.736e23");
  choose(partlist(), "Notation");
  EXPECT_EQ(decision().text(), "114");
  EXPECT_TRUE(unitfield().shown());
  EXPECT_TRUE(unitfield().hasFocus());
  EXPECT_EQ(description(1).text(), "Notation:");
  EXPECT_EQ(convert(1).text(), "1.235e+4");
  EXPECT_TRUE(boldRows().empty());
  // After a table, another category shows the field; typing shows the
  // table again, whatever the value.
  choose(partlist(), "Math Symbols");
  choose(formulalist(), "Speed");
  EXPECT_TRUE(unitfield().shown());
  kt::typeText(unitfield(), "9");
  EXPECT_EQ(description(1).text(), "\xE2\x88\x91");
  EXPECT_EQ(convert(3).text(), "Perpindicular");
  EXPECT_EQ(convert(4).text(), "");
}

// ---------------------------------------------------------------- conversions

TEST_F(Converter, TypingBeforeAnyChoiceLeavesThePanelEmpty) {
  kt::typeText(unitfield(), "12");
  EXPECT_TRUE(panelEmpty());
  choose(formulalist(), "Length");
  kt::typeText(unitfield(), "3");
  EXPECT_TRUE(panelEmpty());
  EXPECT_TRUE(boldRows().empty());
}

TEST_F(Converter, EveryKeystrokeConvertsAgain) {
  pick("Length", "Inches");
  EXPECT_EQ(convert(7).text(), "0");
  kt::typeText(unitfield(), "2");
  EXPECT_EQ(convert(7).text(), "5.08");
  kt::typeText(unitfield(), "5");
  EXPECT_EQ(unitfield().text(), "25");
  EXPECT_EQ(convert(7).text(), "63.5");
  EXPECT_EQ(boldRows(), std::vector<int>{1});
  kt::replaceText(unitfield(), "");
  EXPECT_EQ(convert(1).text(), "0");
}

struct Typed {
  const char* category;
  const char* unit;
  const char* value;
  std::vector<std::pair<int, std::string>> rows;
};

TEST_F(Converter, ConversionsAsTyped) {
  const Typed cases[] = {
      {"Length", "Inches", "12",
       {{2, "1"}, {3, "0.3333333333333333"}, {6, "304.79999999999995"}, {7, "30.48"},
        {8, "0.30479999999999996"}, {11, "2.037456e-12"}, {5, ""}, {10, ""}, {13, ""}, {14, ""}, {15, ""}}},
      {"Length", "Feet", "5280", {{4, "1"}}},
      {"Length", "Meters", "1609.34", {{4, "1.00000042382"}}},
      {"Length", "Meters", "2.50", {{8, "2.5"}}},
      {"Time", "Days", "7", {{8, "0.9999990000000001"}}},
      {"Time", "Years", "1", {{9, "12.0083"}}},
      {"Length", "Light Years", "1", {{8, "9.46053e+15"}}},
      {"Mass", "Pounds", "1", {{1, "14.5833"}, {2, "1"}, {3, "0.000499999"}, {4, ""}, {5, "453.592"}, {6, "0.453592"}}},
      {"Force", "Dyns", "1", {{3, "2.248e-6"}}},
      {"Pressure", "Bars", "1.01325", {{1, "1.0000000033275"}}},
      {"Speed", "Miles/minute", "1e304", {{3, "INF"}, {1, "6e+305"}}},
      {"Energy", "Electron Volts", "6.25e18", {{4, "1.0013750000000001"}}},
      {"Temperature", "Celsius", "0", {{1, "0"}, {2, "32"}, {3, "273.15"}}},
      {"Temperature", "Fahrenheit", "", {{1, "-17.77777777777778"}, {2, "0"}, {3, "255.3722222222222"}}},
      {"Temperature", "Kelvin", "0", {{1, "-273.15"}, {2, "-459.66999999999996"}, {3, "0"}}},
      {"Temperature", "Celsius", "37", {{2, "98.60000000000001"}}},
      {"Temperature", "Kelvin", "300", {{1, "26.850000000000023"}, {2, "80.33000000000004"}}},
      {"Temperature", "Fahrenheit", "-459.67", {{1, "-273.15000000000003"}, {3, "-5.684341886080802e-14"}}},
      {"Temperature", "Celsius", "abc", {{2, "32"}}},
      {"Constants & Data", "Notation", "12345.678", {{1, "1.235e+4"}}},
      {"Constants & Data", "Notation", "-0.000123456", {{1, "-1.235e-4"}}},
      {"Constants & Data", "Notation", "9.9996", {{1, "1e+1"}}},
      {"Constants & Data", "Notation", "", {{1, "0e+0"}, {2, ""}}},
  };
  for (const Typed& t : cases) {
    pick(t.category, t.unit);
    kt::replaceText(unitfield(), t.value);
    for (const auto& [row, text] : t.rows)
      EXPECT_EQ(convert(row).text(), text) << t.unit << " " << t.value << " row " << row;
  }
}

// Every conversion empties the panel first: a short category after a full
// table leaves the rest blank.
TEST_F(Converter, EachConversionStartsFromAnEmptyPanel) {
  pick("Constants & Data", "Common Greek Letters");
  EXPECT_EQ(convert(15).text(), "Phi");
  EXPECT_EQ(description(15).text(), "\xCF\x95");
  pick("Force", "Newtons");
  const std::vector<std::string> v = values();
  const std::vector<std::string> n = names();
  for (int r = 4; r <= 15; ++r) {
    EXPECT_EQ(v[r - 1], "") << r;
    EXPECT_EQ(n[r - 1], "") << r;
  }
}

// ---------------------------------------------------------------- copying

TEST_F(Converter, PressOnARowCopiesItsValue) {
  pick("Constants & Data", "Common Greek Letters");
  for (int n = 1; n <= 15; ++n) {
    services().clipboard.clear();
    kt::click(convert(n));
    EXPECT_EQ(services().clipboard, convert(n).text()) << n;
  }
  // Rows 10 to 15 copy from their name labels too.
  for (int n = 10; n <= 15; ++n) {
    services().clipboard.clear();
    kt::click(description(n));
    EXPECT_EQ(services().clipboard, convert(n).text()) << n;
  }
  EXPECT_EQ(services().clipboard, "Phi");
  // The name labels of rows 1 to 9 copy nothing.
  services().clipboard = "kept";
  for (int n = 1; n <= 9; ++n) kt::click(description(n));
  EXPECT_EQ(services().clipboard, "kept");
}

TEST_F(Converter, CopyIsTheValueTextAndChangesNothing) {
  pick("Length", "Meters");
  kt::replaceText(unitfield(), "2");
  const std::vector<std::string> before = values();
  kt::click(convert(2));
  EXPECT_EQ(services().clipboard, "6.56168");
  kt::click(description(11));
  EXPECT_EQ(services().clipboard, "1.336916e-11");
  EXPECT_EQ(values(), before);
  EXPECT_EQ(boldRows(), std::vector<int>{8});
  // An empty row leaves what the clipboard held.
  kt::click(convert(5));
  kt::click(description(13));
  EXPECT_EQ(services().clipboard, "1.336916e-11");
  // Before any conversion every row is empty.
  pick("Constants & Data", "Heat of Fusions");
  kt::click(convert(1));
  EXPECT_EQ(services().clipboard, "333.5 kJ/Kg");
}

// ---------------------------------------------------------------- striping

constexpr std::uint32_t kEven = 0xFFEEF3FE, kOdd = 0xFFFFFFFF, kEdge = 0xFFE6E6E6;

bool isStripe(std::uint32_t c) { return c == kEven || c == kOdd; }

// Down a list's right-hand side, below the heading: light blue and white
// rows by parity from row 0, on below the last row, each with a grey line
// down its right edge.
void expectStriped(kit::RowList& list, size_t atLeast) {
  const kit::PictureRef shot = kt::grab(list);
  ASSERT_NE(shot, nullptr);
  const int x = shot->width() - 12;
  int top = 0;
  while (top < shot->height() && !isStripe(shot->pixel(x, top))) ++top;
  int bottom = shot->height() - 1;
  while (bottom > top && !isStripe(shot->pixel(x, bottom))) --bottom;
  std::vector<std::uint32_t> stripes;
  for (int y = top; y <= bottom; ++y) {
    const std::uint32_t c = shot->pixel(x, y);
    ASSERT_TRUE(isStripe(c)) << list.name() << " y " << y;
    if (stripes.empty() || stripes.back() != c) stripes.push_back(c);
    // From the right, the first row pixel is the edge line, then the row.
    int edge = shot->width() - 1;
    while (edge > x && shot->pixel(edge, y) != kEdge && !isStripe(shot->pixel(edge, y))) --edge;
    EXPECT_EQ(shot->pixel(edge, y), kEdge) << list.name() << " y " << y;
    EXPECT_EQ(shot->pixel(edge - 1, y), c) << list.name() << " y " << y;
  }
  ASSERT_GE(stripes.size(), atLeast) << list.name();
  for (size_t i = 0; i < stripes.size(); ++i)
    EXPECT_EQ(stripes[i], i % 2 == 0 ? kEven : kOdd) << list.name() << " row " << i;
}

TEST_F(Converter, BothListsAreStripedBelowTheirLastRow) {
  // Eleven categories, and stripes on to the bottom of the list.
  expectStriped(formulalist(), 15);
  // No units yet: only stripes.
  expectStriped(partlist(), 15);
  choose(formulalist(), "Force");
  expectStriped(partlist(), 15);
}

// A value too long for its row is drawn rounded, with its exponent, and
// copied whole: 7 nanoseconds are 7.000000000000001e-9 seconds, never
// "7.0000000000000" seconds to the eye.
TEST_F(Converter, LongValuesAreDrawnRoundedAndCopiedWhole) {
  pick("Time", "Nanoseconds");
  kt::typeText(unitfield(), "7");
  EXPECT_EQ(description(4).text(), "Seconds");
  EXPECT_EQ(convert(4).text(), "7.000000000000001e-9");
  EXPECT_EQ(convert(4).drawnText(), "7e-9");
  // A rounding that fits at the row's own size is drawn at that size.
  EXPECT_EQ(convert(4).shownTextSize(), convert(4).textSize());
  kt::click(convert(4));
  EXPECT_EQ(services().clipboard, "7.000000000000001e-9");
  // Every unit of every category, small and large values.
  for (int category = 0; category < formulalist().rowCount(); ++category) {
    if (formulalist().row(category).empty() || formulalist().row(category) == "Constants & Data") continue;
    kt::choose(formulalist(), category);
    for (int unit = 0; unit < partlist().rowCount(); ++unit) {
      kt::choose(partlist(), unit);
      for (const char* value : {"7", "123456.789", "0.000321"}) {
        kit::TextField& field = unitfield();
        kt::replaceText(field, value);
        for (int n = 1; n <= 15; ++n)
          EXPECT_EQ(kt::untrueDrawing(convert(n).text(), convert(n).drawnText()), "")
              << formulalist().row(category) << ", " << partlist().row(unit) << " " << value << ", row " << n;
      }
    }
  }
}

// The value rows are laid out past the table's right border line; what
// they draw stays inside it, with a pixel to spare.
TEST_F(Converter, ValuesStayInsideTheTable) {
  const kit::Control& table = win->control("Rectangle1");
  pick("Length", "Inches");
  for (const char* value : {"0.0000523", "123456789.123", "7"}) {
    kt::replaceText(unitfield(), value);
    for (int n = 1; n <= 15; ++n) {
      const int border = table.left() + table.width() - 1 - convert(n).left();
      EXPECT_LT(kt::inkExtent(convert(n)).right, border - 1) << value << ", row " << n << ": " << convert(n).text();
    }
  }
}

}  // namespace
