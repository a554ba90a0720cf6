// The "Matrices" tab through its widgets: the layout, the arithmetic and
// copy buttons, the row operations, and random grids against a computation
// of their own.
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "kit/numbers.h"
#include "page/pictures.h"
#include "tabs/matrices/matricestab.h"
#include "tabs/tabtest.h"

namespace {

namespace kt = kit::testing;

constexpr int kTab = 9;

// The buttons by what they do.
constexpr const char* kAdd = "PushButton54";       // A + B
constexpr const char* kBMinusA = "PushButton55";   // B - A
constexpr const char* kAMinusB = "PushButton56";   // A - B
constexpr const char* kATimesB = "PushButton57";   // A × B
constexpr const char* kBTimesA = "PushButton58";   // B × A
constexpr const char* kScaleA = "PushButton59";    // A times multiplyaby
constexpr const char* kScaleB = "PushButton60";    // B times multiplybby
constexpr const char* kCopyToA = "PushButton61";
constexpr const char* kCopyToB = "PushButton62";
constexpr const char* kSwap = "PushButton65";      // rowindentity <-> torow
constexpr const char* kMultiply = "PushButton66";  // multiplyrow by bythis
constexpr const char* kAddRow = "PushButton67";    // addrow1 into addrow2

constexpr const char* kStripFields[] = {"rowindentity", "torow", "multiplyrow", "bythis", "addrow1", "addrow2"};

using Texts = std::array<std::string, 25>;

class MatricesTabTest : public TabTest<MatricesTab> {
 protected:
  // Cell k of grid 'a', 'b' or 'c'.
  kit::TextField& cell(char grid, int k) const { return main->field(std::string("mm") + grid + std::to_string(k)); }
  std::string text(char grid, int k) const { return cell(grid, k).text(); }
  std::string text(const char* name) const { return main->control(name).text(); }
  void put(char grid, int k, std::string_view t) { kt::replaceText(cell(grid, k), t); }
  void put(const char* field, std::string_view t) { kt::replaceText(main->field(field), t); }
  void press(const char* button) { kt::click(main->button(button)); }

  Texts grid(char g) const {
    Texts t;
    for (int k = 1; k <= 25; ++k) t[k - 1] = text(g, k);
    return t;
  }
  void fill(char g, const Texts& t) {
    for (int k = 1; k <= 25; ++k) put(g, k, t[k - 1]);
  }
  // Row r (from 1) of a grid, typed left to right.
  void putRow(char g, int r, const std::array<const char*, 5>& t) {
    for (int c = 1; c <= 5; ++c) put(g, 5 * (r - 1) + c, t[c - 1]);
  }
  std::array<std::string, 5> row(char g, int r) const {
    std::array<std::string, 5> t;
    for (int c = 1; c <= 5; ++c) t[c - 1] = text(g, 5 * (r - 1) + c);
    return t;
  }
  void blankAll() {
    for (char g : {'a', 'b', 'c'}) fill(g, Texts{});
    for (const char* f : kStripFields) put(f, "");
    put("multiplyaby", "");
    put("multiplybby", "");
  }
  std::vector<kit::Control*> tabControls() const {
    std::vector<kit::Control*> out;
    for (const auto& c : main->controls())
      if (c->tabPanelIndex() == kTab) out.push_back(c.get());
    return out;
  }
};

using Row = std::array<std::string, 5>;

// ---------------------------------------------------------------- layout

TEST_F(MatricesTabTest, ControlsInCreationOrderAllChildrenOfTheTab) {
  std::vector<std::string> expected;
  for (char g : {'c', 'b', 'a'})
    for (int k = 1; k <= 25; ++k) expected.push_back(std::string("mm") + g + std::to_string(k));
  for (const char* name :
       {"StaticText102", "rowindentity", "torow", "multiplyrow", "bythis", "StaticText103", "addrow1", "addrow2",
        "StaticText104", "GroupBox10", "GroupBox14", "GroupBox15", "PushButton54", "PushButton55", "PushButton56",
        "PushButton57", "PushButton58", "PushButton59", "PushButton60", "PushButton61", "PushButton62",
        "StaticText192", "multiplyaby", "multiplybby", "PushButton65", "PushButton66", "PushButton67", "Canvas3"})
    expected.push_back(name);
  std::vector<std::string> names;
  for (kit::Control* c : tabControls()) {
    names.push_back(c->name());
    EXPECT_EQ(c->parentName(), "TabPanel1") << c->name();
    EXPECT_TRUE(c->shown()) << c->name();
    EXPECT_TRUE(c->enabled()) << c->name();
    EXPECT_FALSE(c->bold()) << c->name();
    EXPECT_EQ(c->textColor(), c->name() == "StaticText192" ? (kit::Colour{138, 138, 138}) : kit::kBlack) << c->name();
  }
  EXPECT_EQ(names, expected);
  kt::selectTab(*main, 1);
  for (kit::Control* c : tabControls()) EXPECT_FALSE(c->shown()) << c->name();
}

TEST_F(MatricesTabTest, CellsStandInTheirColumnsAndRowsEmptyAndEditable) {
  struct Grid {
    char letter;
    int lefts[5];
  };
  const Grid grids[] = {{'a', {127, 171, 216, 261, 306}},
                        {'b', {382, 426, 471, 516, 561}},
                        {'c', {636, 680, 725, 770, 815}}};
  const int tops[] = {123, 156, 189, 222, 256};
  for (const Grid& g : grids)
    for (int k = 1; k <= 25; ++k) {
      const kit::TextField& f = cell(g.letter, k);
      EXPECT_EQ(f.kind(), kit::Kind::TextClass) << f.name();
      EXPECT_EQ(f.left(), g.lefts[(k - 1) % 5]) << f.name();
      EXPECT_EQ(f.top(), tops[(k - 1) / 5]) << f.name();
      EXPECT_EQ(f.width(), 37) << f.name();
      EXPECT_EQ(f.height(), 22) << f.name();
      EXPECT_EQ(f.textSize(), 12) << f.name();
      EXPECT_EQ(f.backColor(), kit::kWhite) << f.name();
      EXPECT_FALSE(f.readOnly()) << f.name();
      EXPECT_EQ(f.text(), "") << f.name();
    }
  // Typing into a cell of C changes it alone.
  kt::typeText(cell('c', 13), "2.50");
  EXPECT_EQ(text('c', 13), "2.50");
  for (char g : {'a', 'b', 'c'})
    for (int k = 1; k <= 25; ++k)
      if (g != 'c' || k != 13) {
        EXPECT_EQ(text(g, k), "") << g << k;
      }
}

TEST_F(MatricesTabTest, FramesHintButtonsAndStrip) {
  struct Placed {
    const char* name;
    const char* text;
    int left, top, width, height, textSize;
  };
  const Placed placed[] = {
      {"GroupBox10", "Matrix A (Working Matrix)", 113, 68, 240, 251, 12},
      {"GroupBox14", "Matrix B", 369, 68, 240, 251, 12},
      {"GroupBox15", "Matrix C (Result Matrix)", 625, 68, 240, 251, 12},
      {"StaticText192", "Leave unnecessary entries as either blank or zero.", 114, 329, 751, 20, 11},
      {"PushButton54", "Add A to B", 150, 363, 129, 20, 12},
      {"PushButton55", "Subtract A from B", 286, 363, 129, 20, 12},
      {"PushButton56", "Subtract B from A", 423, 363, 129, 20, 12},
      {"PushButton57", "Mulitply A to B", 560, 363, 129, 20, 12},
      {"PushButton58", "Multiply B to A", 697, 363, 129, 20, 12},
      {"PushButton59", "Multiply A by", 175, 403, 129, 20, 12},
      {"PushButton60", "Multiply B by", 358, 403, 129, 20, 12},
      {"PushButton61", "Copy C to A", 542, 402, 129, 20, 12},
      {"PushButton62", "Copy C to B", 683, 402, 129, 20, 12},
      {"multiplyaby", "", 316, 398, 27, 28, 12},
      {"multiplybby", "", 499, 398, 27, 28, 12},
      {"StaticText102", "Row Operations (On Matrix A)", 113, 438, 761, 19, 15},
      {"PushButton65", "Swap Rows", 182, 469, 102, 22, 12},
      {"rowindentity", "", 293, 469, 27, 28, 12},
      {"Canvas3", "arrowacross.png", 324, 476, 32, 15, 0},
      {"torow", "", 359, 469, 27, 28, 12},
      {"PushButton66", "Multiply Rows", 397, 472, 110, 20, 12},
      {"multiplyrow", "", 517, 469, 27, 28, 12},
      {"StaticText103", "by", 550, 472, 15, 23, 12},
      {"bythis", "", 570, 469, 27, 28, 12},
      {"PushButton67", "Add Row", 607, 472, 100, 20, 12},
      {"addrow1", "", 717, 469, 27, 28, 12},
      {"StaticText104", "to", 750, 471, 15, 23, 12},
      {"addrow2", "", 770, 469, 27, 28, 12},
  };
  for (const Placed& p : placed) {
    const kit::Control& c = main->control(p.name);
    EXPECT_EQ(c.text(), p.text) << p.name;
    EXPECT_EQ(c.left(), p.left) << p.name;
    EXPECT_EQ(c.top(), p.top) << p.name;
    EXPECT_EQ(c.width(), p.width) << p.name;
    EXPECT_EQ(c.height(), p.height) << p.name;
    if (p.textSize) {
      EXPECT_EQ(c.textSize(), p.textSize) << p.name;
    }
  }
  for (const char* b : {kSwap, kMultiply, kAddRow}) EXPECT_EQ(main->control(b).helpTag(), "quations") << b;
  EXPECT_EQ(main->control(kAdd).helpTag(), "");
  EXPECT_EQ(main->canvas("Canvas3").backdrop(), pictures::arrowacross());
  EXPECT_EQ(main->defaultButton(), nullptr);
}

TEST_F(MatricesTabTest, NoControlIsCovered) {
  for (kit::Control* c : tabControls()) {
    if (c->kind() == kit::Kind::GroupBox) continue;
    kit::Control* hit = kt::controlAt(*main, c->left() + 3, c->top() + c->height() / 2);
    EXPECT_EQ(hit, c) << c->name() << " is covered by " << (hit ? hit->name() : "nothing");
  }
}

TEST_F(MatricesTabTest, TabKeyRunsThroughCThenBThenAThenTheStripTheButtonsAndTheScalars) {
  std::vector<std::string> order;
  for (char g : {'c', 'b', 'a'})
    for (int k = 1; k <= 25; ++k) order.push_back(std::string("mm") + g + std::to_string(k));
  for (const char* f : kStripFields) order.push_back(f);
  for (int n = 54; n <= 62; ++n) order.push_back("PushButton" + std::to_string(n));
  for (int n = 65; n <= 67; ++n) order.push_back("PushButton" + std::to_string(n));
  order.push_back("multiplyaby");
  order.push_back("multiplybby");
  main->control(order.front()).setFocus();
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    ASSERT_TRUE(main->control(order[i]).hasFocus()) << order[i];
    kt::pressKey(main->control(order[i]), "Tab");
  }
  EXPECT_TRUE(main->control(order.back()).hasFocus()) << order.back();
}

// ---------------------------------------------------------------- sum and differences

TEST_F(MatricesTabTest, SumAndDifferencesCellByCell) {
  struct Case {
    const char *a, *b;            // cell 7 of A and of B
    const char *sum, *bMinusA, *aMinusB;
  };
  const Case cases[] = {
      {"5", "3", "8", "-2", "2"},
      {"abc", "2", "2", "2", "-2"},
      {"16777216", "1", "16777216", "-16777215", "16777215"},
      {"1.0000001", "1", "2", "-1.1920929e-7", "1.1920929e-7"},
      {"3e38", "3e38", "INF", "0", "0"},
      {"2.50", "", "2.5", "-2.5", "2.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " and " + c.b);
    blankAll();
    put('a', 7, c.a);
    put('b', 7, c.b);
    put('c', 1, "typed");
    const std::pair<const char*, const char*> presses[] = {{kAdd, c.sum}, {kBMinusA, c.bMinusA}, {kAMinusB, c.aMinusB}};
    for (const auto& [button, expected] : presses) {
      press(button);
      EXPECT_EQ(text('c', 7), expected) << button;
      for (int k = 1; k <= 25; ++k)
        if (k != 7) {
          EXPECT_EQ(text('c', k), "0") << button << " mmc" << k;
        }
      // The operands keep their texts as typed.
      EXPECT_EQ(text('a', 7), c.a);
      EXPECT_EQ(text('b', 7), c.b);
      EXPECT_EQ(text('a', 1), "");
    }
  }
}

TEST_F(MatricesTabTest, BlankGridsGiveZeroEverywhereAndStayBlank) {
  for (const char* button : {kAdd, kBMinusA, kAMinusB, kATimesB, kBTimesA, kScaleA, kScaleB}) {
    fill('c', Texts{});
    press(button);
    for (int k = 1; k <= 25; ++k) {
      EXPECT_EQ(text('c', k), "0") << button << " mmc" << k;
      EXPECT_EQ(text('a', k), "") << button;
      EXPECT_EQ(text('b', k), "") << button;
    }
  }
}

// ---------------------------------------------------------------- products

TEST_F(MatricesTabTest, ProductsInEitherOrder) {
  struct Entry {
    char grid;
    int k;
    const char* text;
  };
  struct Case {
    const char* name;
    std::vector<Entry> entries;
    const char* button;
    std::vector<int> cells;  // the cells of C that are not "0"
    const char* expected;    // their text
  };
  const Case cases[] = {
      {"A2 B6, A × B", {{'a', 2, "1"}, {'b', 6, "1"}}, kATimesB, {1}, "1"},
      {"A2 B6, B × A", {{'a', 2, "1"}, {'b', 6, "1"}}, kBTimesA, {7}, "1"},
      {"fifth column", {{'a', 2, "1"}, {'b', 10, "7"}}, kATimesB, {5}, "7"},
      {"fifth row", {{'a', 25, "2"}, {'b', 22, "3"}}, kATimesB, {22}, "6"},
      {"fifth column, B × A", {{'b', 2, "1"}, {'a', 10, "7"}}, kBTimesA, {5}, "7"},
      {"fifth row, B × A", {{'b', 25, "2"}, {'a', 22, "3"}}, kBTimesA, {22}, "6"},
      {"running sum in single",
       {{'a', 1, "16777216"}, {'a', 2, "1"}, {'a', 3, "-16777216"}, {'b', 1, "1"}, {'b', 6, "1"}, {'b', 11, "1"}},
       kATimesB, {}, ""},
      {"each product in single", {{'a', 1, "4097"}, {'a', 2, "1"}, {'b', 1, "4097"}, {'b', 6, "-16785408"}},
       kATimesB, {}, ""},
      // Negative zeros in row 1, written as "0".
      {"negative zeros", {{'a', 1, "-1"}, {'a', 2, "-1"}, {'a', 3, "-1"}, {'a', 4, "-1"}, {'a', 5, "-1"}},
       kATimesB, {}, ""},
      {"overflow", {{'a', 1, "1e20"}, {'b', 1, "1e20"}}, kATimesB, {1}, "INF"},
      // Infinity times the blank zeros of B: every cell of row 1 is undefined.
      {"infinity times zero", {{'a', 1, "1e39"}}, kATimesB, {1, 2, 3, 4, 5}, "NAN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    blankAll();
    for (const Entry& e : c.entries) put(e.grid, e.k, e.text);
    press(c.button);
    for (int k = 1; k <= 25; ++k) {
      const bool set = std::find(c.cells.begin(), c.cells.end(), k) != c.cells.end();
      EXPECT_EQ(text('c', k), set ? c.expected : "0") << "mmc" << k;
    }
    for (const Entry& e : c.entries) EXPECT_EQ(text(e.grid, e.k), e.text);
  }
}

TEST_F(MatricesTabTest, IdentityGivesTheOtherMatrixInBothOrders) {
  const Texts b{"2.50", "-3", "abc", "", "0.1", "16777217", "7", "1e-7", "-0", "42",
                "1.5", "2x", "-.5", "1e3", "8", "9", "10", "11", "12", "13", "123456789", "", "", "", "-1"};
  for (int k : {1, 7, 13, 19, 25}) put('a', k, "1");
  fill('b', b);
  for (const char* button : {kATimesB, kBTimesA}) {
    put('c', 3, "old");
    press(button);
    for (int k = 1; k <= 25; ++k)
      EXPECT_EQ(text('c', k), kit::Str(kit::single(kit::Val(b[k - 1])))) << button << " mmc" << k;
  }
  EXPECT_EQ(text('c', 1), "2.5");
  EXPECT_EQ(text('c', 6), "16777216");
  EXPECT_EQ(text('c', 12), "2");
  EXPECT_EQ(text('c', 13), "-0.5");
  EXPECT_EQ(text('c', 21), "123456790");
  EXPECT_EQ(grid('b'), b);
}

// ---------------------------------------------------------------- scalar multiples

TEST_F(MatricesTabTest, ScalarMultiplesOfAAndB) {
  put('a', 7, "9");
  put('b', 7, "4");
  put('a', 1, "-3");
  put("multiplyaby", "2.5");
  put("multiplybby", "2.5");
  press(kScaleA);
  EXPECT_EQ(text('c', 7), "22.5");
  EXPECT_EQ(text('c', 1), "-7.5");
  EXPECT_EQ(text('c', 2), "0");
  press(kScaleB);
  EXPECT_EQ(text('c', 7), "10");
  EXPECT_EQ(text('c', 1), "0");
  EXPECT_EQ(text("multiplyaby"), "2.5");
  EXPECT_EQ(text('a', 7), "9");

  // In single precision: 3.3 × 3.3.
  put('a', 7, "3.3");
  put("multiplyaby", "3.3");
  press(kScaleA);
  EXPECT_EQ(text('c', 7), "10.889999");

  // An empty or wordy scalar multiplies by 0, a negative source included.
  for (const char* scalar : {"", "by"}) {
    put("multiplyaby", scalar);
    press(kScaleA);
    for (int k = 1; k <= 25; ++k) EXPECT_EQ(text('c', k), "0") << "mmc" << k;
    EXPECT_EQ(text("multiplyaby"), scalar);
  }
  // Scaling by 1 renders the source.
  put('b', 3, "2.50");
  put("multiplybby", "1");
  press(kScaleB);
  EXPECT_EQ(text('c', 3), "2.5");
  EXPECT_EQ(text('b', 3), "2.50");
}

// ---------------------------------------------------------------- copies

TEST_F(MatricesTabTest, CopiesGoThroughTheValues) {
  struct Case {
    const char* typed;
    const char* copied;
  };
  const Case cases[] = {
      {"2.50", "2.5"},
      {"abc", "0"},
      {"", "0"},
      {"16777217", "16777216"},
      {"0.1", "0.1"},
      {"123456789", "123456790"},
      {"340282350000000000000000000000000000000", "3.4028235e+38"},
      {"1000000000000000000000000000000000000000", "INF"},
      {"-1000000000000000000000000000000000000000", "-INF"},
      {"1e-7", "1e-7"},
  };
  Texts c, a, b;
  for (int k = 1; k <= 25; ++k) {
    c[k - 1] = k <= static_cast<int>(std::size(cases)) ? cases[k - 1].typed : std::to_string(k);
    a[k - 1] = "a" + std::to_string(k);
    b[k - 1] = "b" + std::to_string(k);
  }
  fill('c', c);
  fill('a', a);
  fill('b', b);
  press(kCopyToA);
  for (int k = 1; k <= 25; ++k) {
    const std::string expected = k <= static_cast<int>(std::size(cases)) ? cases[k - 1].copied : std::to_string(k);
    EXPECT_EQ(text('a', k), expected) << "mma" << k;
  }
  EXPECT_EQ(grid('c'), c);
  EXPECT_EQ(grid('b'), b);
  press(kCopyToB);
  EXPECT_EQ(grid('b'), grid('a'));
  EXPECT_EQ(grid('c'), c);
}

TEST_F(MatricesTabTest, CopyingAResultGivesBackItsTexts) {
  const Texts a{"0.1", "0.2", "1e-30", "3.3", "7", "1.0000001", "-2.25", "1e30", "", "x",
                "5", "6", "7", "8", "9", "0.3", "-0.7", "1e-45", "1e-40", "33", "1", "2", "3", "4", "5"};
  fill('a', a);
  fill('b', a);
  put("multiplyaby", "0.7");
  for (const char* button : {kAdd, kAMinusB, kATimesB, kScaleA}) {
    press(button);
    const Texts result = grid('c');
    press(kCopyToB);
    EXPECT_EQ(grid('b'), result) << button;
    fill('b', a);
  }
}

// ---------------------------------------------------------------- row operations

TEST_F(MatricesTabTest, SwapRowsRendersTheTwoRowsAndLeavesTheRest) {
  const Texts start{"r1", "", "2.50", "-0", "1e3",  "1", "2", "3", "", "x",
                    "0.10", "", "abc", "7", "8",   "9", "10", "", "12", "13",
                    "7.5", "-2", "0", "10", "4"};
  for (const auto& [i, j] : {std::pair{"2", "5"}, std::pair{"5", "2"}}) {
    fill('a', start);
    put("rowindentity", i);
    put("torow", j);
    press(kSwap);
    EXPECT_EQ(row('a', 2), (Row{"7.5", "-2", "0", "10", "4"})) << i << " " << j;
    EXPECT_EQ(row('a', 5), (Row{"1", "2", "3", "0", "0"})) << i << " " << j;
    for (int r : {1, 3, 4})
      for (int c = 1; c <= 5; ++c) EXPECT_EQ(text('a', 5 * (r - 1) + c), start[5 * (r - 1) + c - 1]);
    EXPECT_EQ(text("rowindentity"), i);
    EXPECT_EQ(text("torow"), j);
  }
  // A second press swaps back, in Str's form.
  press(kSwap);
  EXPECT_EQ(row('a', 2), (Row{"1", "2", "3", "0", "0"}));
  EXPECT_EQ(row('a', 5), (Row{"7.5", "-2", "0", "10", "4"}));

  // A row swapped with itself is rendered in place; blanks of other rows stay.
  fill('a', start);
  put("rowindentity", "3");
  put("torow", "3");
  press(kSwap);
  EXPECT_EQ(row('a', 3), (Row{"0.1", "0", "0", "7", "8"}));
  EXPECT_EQ(text('a', 3), "2.50");
  EXPECT_EQ(text('a', 2), "");
  EXPECT_EQ(text('a', 18), "");
}

TEST_F(MatricesTabTest, MultiplyRowScalesOneRow) {
  struct Case {
    const char* factor;
    Row expected;
  };
  const Case cases[] = {
      {"3", {"3", "7.5", "0", "-12", "0"}},
      {"-1", {"-1", "-2.5", "0", "4", "0"}},
      {"", {"0", "0", "0", "0", "0"}},
      {"1", {"1", "2.5", "0", "-4", "0"}},
      {"2e38", {"2e+38", "INF", "0", "-INF", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("by \"") + c.factor + "\"");
    fill('a', Texts{});
    putRow('a', 2, {"1", "2.5", "", "-4", "word"});
    putRow('a', 3, {"", "x", "2.50", "", ""});
    put("multiplyrow", "2");
    put("bythis", c.factor);
    press(kMultiply);
    EXPECT_EQ(row('a', 2), c.expected);
    EXPECT_EQ(row('a', 3), (Row{"", "x", "2.50", "", ""}));
    EXPECT_EQ(text('a', 1), "");
    EXPECT_EQ(text("bythis"), c.factor);
    EXPECT_EQ(text("multiplyrow"), "2");
  }
  // Twice by 2: four times, through single precision each time.
  fill('a', Texts{});
  putRow('a', 5, {"1.5", "0.1", "", "3", "-1"});
  put("multiplyrow", "5");
  put("bythis", "2");
  press(kMultiply);
  press(kMultiply);
  EXPECT_EQ(row('a', 5), (Row{"6", "0.4", "0", "12", "-4"}));
}

TEST_F(MatricesTabTest, AddRowAddsIntoTheTargetOnly) {
  putRow('a', 1, {"1", "2", "3", "4", "5"});
  putRow('a', 4, {"10", "20", "30", "40", "50"});
  putRow('a', 2, {"1.50", "", "", "", ""});
  put("addrow1", "1");
  put("addrow2", "4");
  press(kAddRow);
  EXPECT_EQ(row('a', 4), (Row{"11", "22", "33", "44", "55"}));
  press(kAddRow);
  EXPECT_EQ(row('a', 4), (Row{"12", "24", "36", "48", "60"}));
  EXPECT_EQ(row('a', 1), (Row{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(row('a', 2), (Row{"1.50", "", "", "", ""}));
  EXPECT_EQ(row('a', 3), (Row{"", "", "", "", ""}));

  // A row into itself doubles it; blanks there become "0".
  put("addrow1", "2");
  put("addrow2", "2");
  press(kAddRow);
  EXPECT_EQ(row('a', 2), (Row{"3", "0", "0", "0", "0"}));

  // The other way round writes the other row.
  put("addrow1", "4");
  put("addrow2", "1");
  press(kAddRow);
  EXPECT_EQ(row('a', 1), (Row{"13", "26", "39", "52", "65"}));
  EXPECT_EQ(row('a', 4), (Row{"12", "24", "36", "48", "60"}));

  // In single precision: 1 into 2^24 stays 2^24.
  putRow('a', 3, {"16777216", "", "", "", ""});
  putRow('a', 5, {"1", "", "", "", ""});
  put("addrow1", "5");
  put("addrow2", "3");
  press(kAddRow);
  EXPECT_EQ(text('a', 11), "16777216");
}

TEST_F(MatricesTabTest, RowFieldsThatNameNoRowChangeNothing) {
  const Texts start{"1", "", "2.50", "x", "-0", "6", "7", "8", "9", "10", "11", "12", "", "14", "15",
                    "16", "17", "18", "19", "20", "21", "22", "23", "24", "25"};
  fill('a', start);
  put("bythis", "3");
  // At start every strip field is empty: nothing happens.
  for (const char* button : {kSwap, kMultiply, kAddRow}) {
    press(button);
    EXPECT_EQ(grid('a'), start) << button;
  }
  for (const char* bad : {"1.0", "01", " 2", "2 ", "6", "0", "", "one"}) {
    for (const auto& [first, second] : {std::pair{"1", bad}, std::pair{bad, "1"}}) {
      put("rowindentity", first);
      put("torow", second);
      put("addrow1", first);
      put("addrow2", second);
      put("multiplyrow", bad);
      for (const char* button : {kSwap, kMultiply, kAddRow}) {
        press(button);
        EXPECT_EQ(grid('a'), start) << button << " with \"" << bad << '"';
      }
    }
  }
  // Matrix B and C are never touched by a row operation.
  EXPECT_EQ(grid('b'), Texts{});
  EXPECT_EQ(grid('c'), Texts{});
}

// ---------------------------------------------------------------- random grids

// The tab's operations computed from the texts apart from the page and its
// rules: each operation of two singles done in double and narrowed at once,
// which rounds as the single operation does.
struct Model {
  Texts a, b, c;
  std::string scalarA, scalarB, strip[6];  // strip: the fields in kStripFields' order

  static float value(const std::string& t) { return kit::single(kit::Val(t)); }
  static std::string str(double exact) { return kit::Str(kit::single(exact)); }
  static int named(const std::string& t) { return t.size() == 1 && t[0] >= '1' && t[0] <= '5' ? t[0] - '0' : 0; }

  void cellwise(double sign) {
    for (int k = 0; k < 25; ++k) c[k] = str(static_cast<double>(value(a[k])) + sign * value(b[k]));
  }
  void product(const Texts& l, const Texts& r) {
    Texts out;
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j) {
        float total = kit::single(static_cast<double>(value(l[5 * i])) * value(r[j]));
        for (int m = 1; m < 5; ++m)
          total = kit::single(static_cast<double>(total) +
                              kit::single(static_cast<double>(value(l[5 * i + m])) * value(r[5 * m + j])));
        out[5 * i + j] = kit::Str(total);
      }
    c = out;
  }
  void scale(const Texts& source, const std::string& scalar) {
    for (int k = 0; k < 25; ++k) c[k] = str(static_cast<double>(value(source[k])) * value(scalar));
  }
  void copyTo(Texts& target) {
    for (int k = 0; k < 25; ++k) target[k] = kit::Str(value(c[k]));
  }

  void press(const std::string& button) {
    if (button == kAdd) cellwise(+1);
    else if (button == kAMinusB) cellwise(-1);
    else if (button == kBMinusA) {
      for (int k = 0; k < 25; ++k) c[k] = str(static_cast<double>(value(b[k])) - value(a[k]));
    } else if (button == kATimesB) product(a, b);
    else if (button == kBTimesA) product(b, a);
    else if (button == kScaleA) scale(a, scalarA);
    else if (button == kScaleB) scale(b, scalarB);
    else if (button == kCopyToA) copyTo(a);
    else if (button == kCopyToB) copyTo(b);
    else if (button == kSwap) {
      const int i = named(strip[0]), j = named(strip[1]);
      if (!i || !j) return;
      const Texts old = a;
      for (int col = 0; col < 5; ++col) {
        a[5 * (i - 1) + col] = kit::Str(value(old[5 * (j - 1) + col]));
        a[5 * (j - 1) + col] = kit::Str(value(old[5 * (i - 1) + col]));
      }
    } else if (button == kMultiply) {
      const int r = named(strip[2]);
      if (!r) return;
      for (int col = 0; col < 5; ++col)
        a[5 * (r - 1) + col] = str(static_cast<double>(value(a[5 * (r - 1) + col])) * value(strip[3]));
    } else if (button == kAddRow) {
      const int s = named(strip[4]), t = named(strip[5]);
      if (!s || !t) return;
      for (int col = 0; col < 5; ++col)
        a[5 * (t - 1) + col] =
            str(static_cast<double>(value(a[5 * (s - 1) + col])) + value(a[5 * (t - 1) + col]));
    }
  }
};

// A cell text a user might type: integers, decimals, blanks, words, huge and
// tiny values.
std::string randomText(std::mt19937& rng) {
  static const char* const fixed[] = {"",      "",       "abc",   "x",      "2x",    "-.5",     "2.50",
                                      "0.1",   "3.3",    "-0",    "3e38",   "-3e38", "1e39",    "-1e39",
                                      "1e-40", "1.4e-45", "1e-7", "INF",    "NAN",   "16777217", "123456789",
                                      "1e20",  "-2.5e-20"};
  switch (rng() % 4) {
    case 0:
      return fixed[rng() % std::size(fixed)];
    case 1:
      return std::to_string(static_cast<int>(rng() % 201) - 100);
    case 2: {
      const int n = static_cast<int>(rng() % 200001) - 100000;
      std::string t = std::to_string(n / 1000) + "." + std::to_string(std::abs(n % 1000) + 1000).substr(1);
      if (n < 0 && n > -1000) t = "-" + t;
      return t;
    }
    default:
      return "";
  }
}

TEST_F(MatricesTabTest, RandomGridsThroughEveryButtonAgainstAnIndependentComputation) {
  std::mt19937 rng(20110509);
  const char* const buttons[] = {kAdd,    kBMinusA, kAMinusB, kATimesB, kBTimesA, kScaleA,
                                 kScaleB, kCopyToA, kCopyToB, kSwap,    kMultiply, kAddRow};
  const char* const rowTexts[] = {"1", "2", "3", "4", "5", "1", "2", "3", "4", "5", "", "6", "01", " 2"};
  Model m;
  for (char g : {'a', 'b', 'c'}) {
    Texts& t = g == 'a' ? m.a : g == 'b' ? m.b : m.c;
    for (auto& s : t) s = randomText(rng);
    fill(g, t);
  }
  for (int step = 0; step < 150; ++step) {
    // The user retypes a few cells and fields, then presses a button.
    for (int n = static_cast<int>(rng() % 6); n > 0; --n) {
      const char g = "abc"[rng() % 3];
      const int k = static_cast<int>(rng() % 25) + 1;
      Texts& t = g == 'a' ? m.a : g == 'b' ? m.b : m.c;
      t[k - 1] = randomText(rng);
      put(g, k, t[k - 1]);
    }
    m.scalarA = randomText(rng);
    m.scalarB = randomText(rng);
    put("multiplyaby", m.scalarA);
    put("multiplybby", m.scalarB);
    for (int f = 0; f < 6; ++f) {
      m.strip[f] = f == 3 ? randomText(rng) : rowTexts[rng() % std::size(rowTexts)];
      put(kStripFields[f], m.strip[f]);
    }
    const char* button = buttons[rng() % std::size(buttons)];
    SCOPED_TRACE("step " + std::to_string(step) + ", " + button);
    press(button);
    m.press(button);
    ASSERT_EQ(grid('a'), m.a);
    ASSERT_EQ(grid('b'), m.b);
    ASSERT_EQ(grid('c'), m.c);
    for (int f = 0; f < 6; ++f) ASSERT_EQ(text(kStripFields[f]), m.strip[f]);
    ASSERT_EQ(text("multiplyaby"), m.scalarA);
  }
}

TEST_F(MatricesTabTest, HostileTextsReadAsNumbersAndEveryButtonStillWritesNumbers) {
  const std::string hostile[] = {std::string(5000, '9'), "1e99999", "-1e99999", "1e-99999", "-", ".", "e5", "+",
                                 "\t3", "½", "1,5", "0x10", "--1", "1e", "nan", "inf", "🙂", std::string(1, '\0')};
  int n = 0;
  for (char g : {'a', 'b', 'c'})
    for (int k = 1; k <= 25; ++k) put(g, k, hostile[n++ % std::size(hostile)]);
  for (const char* f : kStripFields) put(f, hostile[n++ % std::size(hostile)]);
  put("multiplyaby", hostile[0]);
  put("multiplybby", hostile[1]);
  // Every cell an operation writes holds the text of a single, which reads
  // back to itself (the undefined ones are written as words).
  auto isSingleText = [](const std::string& t) {
    return t == "INF" || t == "-INF" || t == "NAN" || kit::Str(kit::single(kit::Val(t))) == t;
  };
  const std::pair<const char*, char> presses[] = {{kAdd, 'c'},    {kBMinusA, 'c'}, {kAMinusB, 'c'},
                                                  {kATimesB, 'c'}, {kBTimesA, 'c'}, {kScaleA, 'c'},
                                                  {kScaleB, 'c'}, {kCopyToA, 'a'}, {kCopyToB, 'b'}};
  for (const auto& [button, target] : presses) {
    press(button);
    for (int k = 1; k <= 25; ++k) EXPECT_TRUE(isSingleText(text(target, k))) << button << " mm" << target << k;
  }
  for (const char* f : kStripFields) put(f, "3");
  for (const char* button : {kSwap, kMultiply, kAddRow}) press(button);
  EXPECT_EQ(text('a', 11), kit::Str(kit::single(kit::Val(text('a', 11)))));
}

TEST_F(MatricesTabTest, TextsSurviveTabChanges) {
  put('a', 1, "2.50");
  put('c', 25, "typed");
  put("bythis", "x");
  kt::selectTab(*main, 3);
  kt::selectTab(*main, kTab);
  EXPECT_EQ(text('a', 1), "2.50");
  EXPECT_EQ(text('c', 25), "typed");
  EXPECT_EQ(text("bythis"), "x");
}

}  // namespace
