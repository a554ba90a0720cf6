// The "Matrices" tab through its widgets: the layout, and random grids
// through every button against a computation of their own. The arithmetic
// and the row operations have tests of their own beside this one.
#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "kit/numbers.h"
#include "page/pictures.h"
#include "tabs/matrices/matricestest.h"

namespace {

using namespace matricestest;

// ---------------------------------------------------------------- layout

TEST_F(MatricesTabTest, ControlsInCreationOrderAllChildrenOfTheTab) {
  // Expected order: C's 25 cells, then B's, then A's, each mm<letter>1 … 25, then the row strip,
  // frames, buttons, hint, scalar fields, swap/multiply/add buttons and the arrow canvas.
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
  // Every control tabControls() yields must be a child of TabPanel1, shown, enabled and not bold.
  for (kit::Control* c : tabControls()) {
    names.push_back(c->name());
    EXPECT_EQ(c->parentName(), "TabPanel1") << c->name();
    EXPECT_TRUE(c->shown()) << c->name();
    EXPECT_TRUE(c->enabled()) << c->name();
    EXPECT_FALSE(c->bold()) << c->name();
    // Only the hint StaticText192 is grey; every other control's text is black.
    EXPECT_EQ(c->textColor(), c->name() == "StaticText192" ? (kit::Colour{138, 138, 138}) : kit::kBlack) << c->name();
  }
  EXPECT_EQ(names, expected);
  // Selecting tab 1 hides each of them.
  kt::selectTab(*main, 1);
  for (kit::Control* c : tabControls()) EXPECT_FALSE(c->shown()) << c->name();
}

TEST_F(MatricesTabTest, CellsStandInTheirColumnsAndRowsEmptyAndEditable) {
  // One grid per matrix letter with the left edges of its five columns; the three grids share the
  // row tops.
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
      // Cells are numbered row-major from 1: k = 13 gives column (12 % 5) = 2 and row 12 / 5 = 2,
      // so mma13 stands at left 216, top 189.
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
  // Each entry is name, expected text, left, top, width, height and text size; a text size of 0
  // skips that check.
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
  // Only the three row-operation buttons carry the help tag; Add A to B has none.
  for (const char* b : {kSwap, kMultiply, kAddRow}) EXPECT_EQ(main->control(b).helpTag(), "quations") << b;
  EXPECT_EQ(main->control(kAdd).helpTag(), "");
  EXPECT_EQ(main->canvas("Canvas3").backdrop(), pictures::arrowacross());
  // No button on this tab is the default.
  EXPECT_EQ(main->defaultButton(), nullptr);
}

TEST_F(MatricesTabTest, NoControlIsCovered) {
  for (kit::Control* c : tabControls()) {
    // Frames are skipped because they surround the cells and the hit test is meant for the
    // controls inside them.
    if (c->kind() == kit::Kind::GroupBox) continue;
    kit::Control* hit = kt::controlAt(*main, c->left() + 3, c->top() + c->height() / 2);
    EXPECT_EQ(hit, c) << c->name() << " is covered by " << (hit ? hit->name() : "nothing");
  }
}

// Tab order: C, B, A cells, the six strip fields, buttons 54 … 62, then 65 … 67, then the two
// scalar fields.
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

// ---------------------------------------------------------------- random grids

// The tab's operations computed from the texts apart from the page and its
// rules: each operation of two singles done in double and narrowed at once,
// which rounds as the single operation does.
struct Model {
  // Texts of the three grids, the two scalar fields and the six strip fields, kept in step with
  // what the test types into the page.
  Texts a, b, c;
  std::string scalarA, scalarB, strip[6];  // strip: the fields in kStripFields' order

  // Reads a text with kit::Val and narrows it to single, the value every operation starts from.
  static float value(const std::string& t) { return kit::single(kit::Val(t)); }
  // Narrows an exact double result to single and formats it, giving the text a cell should show.
  static std::string str(double exact) { return kit::Str(kit::single(exact)); }
  // Only a single character from '1' to '5' names a row; "01", " 2", "6" and "" all give 0, and
  // the row operation then does nothing.
  static int named(const std::string& t) { return t.size() == 1 && t[0] >= '1' && t[0] <= '5' ? t[0] - '0' : 0; }

  void cellwise(double sign) {
    for (int k = 0; k < 25; ++k) c[k] = str(static_cast<double>(value(a[k])) + sign * value(b[k]));
  }
  void product(const Texts& l, const Texts& r) {
    Texts out;
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j) {
        // Each C cell sums l[i][m] * r[m][j] for m = 0 … 4, narrowing each product and each
        // running total to single in that order, e.g. C[1][2] = l[5]*r[2] + l[6]*r[7] + … +
        // l[9]*r[22].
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
  // C is reread as singles and written to the target, so "2.50" in C becomes the text of 2.5
  // there; C itself is unchanged.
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
      // Swap uses strip fields 0 and 1 as the two row numbers.
      const int i = named(strip[0]), j = named(strip[1]);
      if (!i || !j) return;
      // The copy lets the second assignment read the row as it was before the swap; when i equals
      // j the row is just rewritten as its single texts.
      const Texts old = a;
      for (int col = 0; col < 5; ++col) {
        a[5 * (i - 1) + col] = kit::Str(value(old[5 * (j - 1) + col]));
        a[5 * (j - 1) + col] = kit::Str(value(old[5 * (i - 1) + col]));
      }
    } else if (button == kMultiply) {
      // Strip field 2 names the row and field 3 is the factor.
      const int r = named(strip[2]);
      if (!r) return;
      for (int col = 0; col < 5; ++col)
        a[5 * (r - 1) + col] = str(static_cast<double>(value(a[5 * (r - 1) + col])) * value(strip[3]));
    } else if (button == kAddRow) {
      // Adds row s into row t; if s equals t the row is doubled.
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
  // The empty text appears twice to raise its odds; the rest cover words, signs, overflow,
  // denormals, infinity, NaN and integers past single precision.
  static const char* const fixed[] = {"",      "",       "abc",   "x",      "2x",    "-.5",     "2.50",
                                      "0.1",   "3.3",    "-0",    "3e38",   "-3e38", "1e39",    "-1e39",
                                      "1e-40", "1.4e-45", "1e-7", "INF",    "NAN",   "16777217", "123456789",
                                      "1e20",  "-2.5e-20"};
  // Four equally likely cases: a fixed text, an integer from -100 to 100, a value with three
  // decimals, or an empty text.
  switch (rng() % 4) {
    case 0:
      return fixed[rng() % std::size(fixed)];
    case 1:
      return std::to_string(static_cast<int>(rng() % 201) - 100);
    case 2: {
      // n runs from -100000 to 100000; n = -1234 gives "-1" + "." + "234" = "-1.234", while n =
      // -56 gives "0" + ".056", which loses its sign and gets "-" put back.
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
  // A fixed seed makes the 150 steps the same on every run.
  std::mt19937 rng(20110509);
  const char* const buttons[] = {kAdd,    kBMinusA, kAMinusB, kATimesB, kBTimesA, kScaleA,
                                 kScaleB, kCopyToA, kCopyToB, kSwap,    kMultiply, kAddRow};
  // Valid row numbers 1 … 5 appear twice; "", "6", "01" and " 2" name no row.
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
      // Strip field 3 is the row factor and takes any random text; the other five take row texts.
      m.strip[f] = f == 3 ? randomText(rng) : rowTexts[rng() % std::size(rowTexts)];
      put(kStripFields[f], m.strip[f]);
    }
    const char* button = buttons[rng() % std::size(buttons)];
    SCOPED_TRACE("step " + std::to_string(step) + ", " + button);
    press(button);
    // The page and the model receive the same press, then all three grids must match the model.
    m.press(button);
    // ASSERT stops at the first mismatch, since every later step builds on these grids.
    ASSERT_EQ(grid('a'), m.a);
    ASSERT_EQ(grid('b'), m.b);
    ASSERT_EQ(grid('c'), m.c);
    // No button rewrites the strip fields or the scalar.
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
    // Each press is followed by a check of the grid it writes: C for the arithmetic, A or B for
    // the copies.
    for (int k = 1; k <= 25; ++k) EXPECT_TRUE(isSingleText(text(target, k))) << button << " mm" << target << k;
  }
  // With every strip field "3" the row operations swap row 3 with itself, scale it by 3 and add it
  // to itself.
  for (const char* f : kStripFields) put(f, "3");
  for (const char* button : {kSwap, kMultiply, kAddRow}) press(button);
  // mma11 is row 3, column 1, which all three operations rewrote, so it must hold a single's text.
  EXPECT_EQ(text('a', 11), kit::Str(kit::single(kit::Val(text('a', 11)))));
}

TEST_F(MatricesTabTest, TextsSurviveTabChanges) {
  put('a', 1, "2.50");
  put('c', 25, "typed");
  put("bythis", "x");
  // Leaving for tab 3 and returning to kTab must keep typed texts, words included.
  kt::selectTab(*main, 3);
  kt::selectTab(*main, kTab);
  EXPECT_EQ(text('a', 1), "2.50");
  EXPECT_EQ(text('c', 25), "typed");
  EXPECT_EQ(text("bythis"), "x");
}

}  // namespace
