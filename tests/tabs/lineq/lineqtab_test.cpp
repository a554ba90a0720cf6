// The "Lin Eq." tab driven through its widgets: the layout, the size popup
// and what it shows, "Clear Matrix", the alert, and solves of every size
// with exact result texts.
#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "kit/numbers.h"
#include "tabs/lineq/lineqrules.h"
#include "tabs/lineq/lineqtab.h"
#include "tabs/tabtest.h"

namespace {

namespace kt = kit::testing;

constexpr int kTab = 10;

// The eleven result fields in the order of the expected texts below:
// D, D1 … D5, a … e.
const char* const kResults[] = {"matrixcoefficientvalue", "sswap1", "sswap2", "sswap3", "sswap4", "sswap5",
                                "systema", "systemb", "systemc", "systemd", "systeme"};
using Results = std::array<std::string, 11>;

std::string cellName(int row, int column) { return "xa" + std::to_string(5 * (row - 1) + column); }
std::string constantName(int row) { return "constant" + std::to_string(row); }

// The thirty fields of the grid and the constants.
std::vector<std::string> gridNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= 25; ++n) names.push_back("xa" + std::to_string(n));
  for (int n = 1; n <= 5; ++n) names.push_back(constantName(n));
  return names;
}

// A system as typed: per equation its coefficients a … and its constant.
struct System {
  int size;
  std::vector<std::vector<std::string>> rows;  // coefficients then the constant
};

class LinEqTabTest : public TabTest<LinEqTab> {
 protected:
  std::string text(const std::string& name) { return main->control(name).text(); }
  kit::TextField& field(const std::string& name) { return main->field(name); }
  bool visible(const std::string& name) { return main->control(name).visible(); }

  void chooseSize(int unknowns) { kt::choose(main->popup("PopupMenu6"), unknowns - 1); }
  void chooseNone() { kt::choose(main->popup("PopupMenu6"), 0); }
  void solve() { kt::click(main->button("PushButton8")); }
  void clearMatrix() { kt::click(main->button("PushButton9")); }

  // Types into a field as a user does, which needs it to show.
  void enter(const std::string& name, const std::string& value) {
    ASSERT_TRUE(main->control(name).shown()) << name << " does not show";
    kt::replaceText(field(name), value);
  }

  // Chooses the system's size, types it in and solves it.
  Results solveSystem(const System& s) {
    chooseSize(s.size);
    for (int r = 1; r <= s.size; ++r) {
      for (int c = 1; c <= s.size; ++c) enter(cellName(r, c), s.rows[r - 1][c - 1]);
      enter(constantName(r), s.rows[r - 1][s.size]);
    }
    solve();
    return results();
  }

  // Chooses a size, types the named fields only, and solves.
  Results solveSparse(int size, const std::map<std::string, std::string>& entries) {
    chooseSize(size);
    clearMatrix();
    for (const auto& [name, value] : entries) enter(name, value);
    solve();
    return results();
  }

  Results results() {
    Results r;
    for (int i = 0; i < 11; ++i) r[i] = text(kResults[i]);
    return r;
  }

  std::map<std::string, std::string> gridTexts() {
    std::map<std::string, std::string> texts;
    for (const std::string& name : gridNames()) texts[name] = text(name);
    return texts;
  }
  std::map<std::string, bool> gridVisibility() {
    std::map<std::string, bool> shown;
    for (const std::string& name : gridNames()) shown[name] = visible(name);
    return shown;
  }
};

// ---------------------------------------------------------------- layout

TEST_F(LinEqTabTest, ControlsInCreationOrderAreTheFocusOrder) {
  const std::vector<std::string> expected = [] {
    std::vector<std::string> names;
    for (int r = 1; r <= 5; ++r) {
      for (int c = 1; c <= 5; ++c) names.push_back(cellName(r, c));
      names.push_back(constantName(r));
    }
    for (const char* n : {"StaticText158", "StaticText157", "StaticText156", "StaticText155", "StaticText154",
                          "StaticText153", "sswap1", "sswap2", "sswap3", "sswap4", "sswap5", "matrixcoefficientvalue",
                          "StaticText148", "PopupMenu6", "PushButton8", "matrixdeterminer", "systema", "systemb",
                          "systemc", "systemd", "systeme", "StaticText101", "GroupBox16", "GroupBox17", "GroupBox18",
                          "GroupBox19", "GroupBox20", "GroupBox21", "StaticText145", "StaticText146",
                          "StaticText149", "StaticText150", "StaticText151", "StaticText152", "StaticText159",
                          "PushButton9", "unknownalert"})
      names.push_back(n);
    return names;
  }();
  std::vector<std::string> names;
  for (const auto& c : main->controls()) {
    if (c->tabPanelIndex() != kTab) continue;
    EXPECT_EQ(c->tabIndex(), static_cast<int>(names.size())) << c->name();
    EXPECT_EQ(c->parentName(), "TabPanel1") << c->name();
    EXPECT_TRUE(c->enabled()) << c->name();
    names.push_back(c->name());
  }
  EXPECT_EQ(names, expected);
}

TEST_F(LinEqTabTest, GridStandsInItsColumnsAndRows) {
  const int lefts[] = {131, 184, 237, 292, 349};
  const int tops[] = {142, 175, 208, 241, 275};
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 5; ++c) {
      const kit::Control& f = main->control(cellName(r, c));
      EXPECT_EQ(f.kind(), kit::Kind::TextClass);
      EXPECT_EQ(f.left(), lefts[c - 1]) << f.name();
      EXPECT_EQ(f.top(), tops[r - 1] + (c == 2 ? 1 : 0)) << f.name();  // the b column one pixel lower
      EXPECT_EQ(f.width(), 37);
      EXPECT_EQ(f.height(), 22);
      EXPECT_EQ(f.textSize(), 12);
    }
    const kit::Control& k = main->control(constantName(r));
    EXPECT_EQ(k.left(), 422);
    EXPECT_EQ(k.top(), tops[r - 1]);
  }
  // The column heads frame the fields, caption " a" with its blank, and
  // never cover them.
  const char* heads[][2] = {{"GroupBox16", " a"}, {"GroupBox17", "b"}, {"GroupBox18", "c"},
                            {"GroupBox19", "d"},  {"GroupBox20", "e"}, {"GroupBox21", "Constant"}};
  for (const auto& [name, caption] : heads) {
    EXPECT_EQ(main->groupBox(name).caption(), caption);
    EXPECT_EQ(main->control(name).top(), 119);
    EXPECT_EQ(main->control(name).height(), 187);
    EXPECT_EQ(main->control(name).textSize(), std::string(name) == "GroupBox21" ? 11 : 12);
  }
  for (const std::string& name : gridNames()) {
    const kit::Control& f = main->control(name);
    EXPECT_EQ(kt::controlAt(*main, f.left() + 3, f.top() + f.height() / 2), &f) << name << " is covered";
  }
}

TEST_F(LinEqTabTest, CaptionsButtonsAndHiddenControls) {
  const char* captions[][2] = {
      {"StaticText148", "Solve for:"},          {"PushButton8", "Solve System of Equations"},
      {"PushButton9", "Clear Matrix"},          {"StaticText145", "Coefficients"},
      {"StaticText146", "a ="},                 {"StaticText149", "b ="},
      {"StaticText150", "c ="},                 {"StaticText151", "d ="},
      {"StaticText152", "e ="},                 {"StaticText159", "Matrix Values"},
      {"StaticText158", "Column (1) Swap: "},   {"StaticText157", "Column (2) Swap: "},
      {"StaticText156", "Column (3) Swap: "},   {"StaticText155", "Column (4) Swap: "},
      {"StaticText154", "Column (5) Swap: "},   {"StaticText153", "Coefficient Matrix:"},
      {"StaticText101", "Group like terms in the columns; if a term doesn't exist, enter zero."},
      {"unknownalert", "Select a number of unknowns to solve for"},
  };
  for (const auto& [name, caption] : captions) EXPECT_EQ(text(name), caption) << name;

  EXPECT_EQ(main->defaultButton(), &main->button("PushButton8"));
  EXPECT_FALSE(main->button("PushButton9").isDefault());

  EXPECT_EQ(main->control("matrixdeterminer").kind(), kit::Kind::TextField);
  EXPECT_FALSE(visible("matrixdeterminer"));
  EXPECT_FALSE(visible("unknownalert"));
  EXPECT_EQ(main->control("unknownalert").textColor(), (kit::Colour{255, 0, 0}));
  EXPECT_EQ(main->control("StaticText101").textColor(), (kit::Colour{138, 138, 138}));
  // The alert spans both buttons.
  const kit::Control& alert = main->control("unknownalert");
  EXPECT_EQ(alert.left(), main->control("PushButton9").left());
  EXPECT_EQ(alert.left() + alert.width(),
            main->control("PushButton8").left() + main->control("PushButton8").width());

  for (const char* name : kResults) {
    const kit::Control& f = main->control(name);
    EXPECT_EQ(f.kind(), kit::Kind::TextClass) << name;
    EXPECT_EQ(f.width(), 80);
    EXPECT_FALSE(main->field(name).readOnly()) << name;
  }
}

TEST_F(LinEqTabTest, StartsWithTheFullGridEmptyAndNoSize) {
  for (const std::string& name : gridNames()) {
    EXPECT_TRUE(main->control(name).shown()) << name;
    EXPECT_EQ(text(name), "") << name;
  }
  for (const char* name : kResults) EXPECT_EQ(text(name), "") << name;
  const kit::PopupMenu& popup = main->popup("PopupMenu6");
  ASSERT_EQ(popup.rowCount(), 5);
  const char* rows[] = {"Select One:", "(2) Unknowns", "(3) Unknowns", "(4) Unknowns", "(5) Unknowns"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(popup.row(i), rows[i]);
  EXPECT_EQ(popup.listIndex(), 0);
  EXPECT_EQ(popup.text(), "Select One:");
  EXPECT_EQ(text("matrixdeterminer"), "0");
}

TEST_F(LinEqTabTest, TabKeyRunsAcrossEachEquationThenDown) {
  std::vector<std::string> order;
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 5; ++c) order.push_back(cellName(r, c));
    order.push_back(constantName(r));
  }
  order.push_back("sswap1");
  main->control(order.front()).setFocus();
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    ASSERT_TRUE(main->control(order[i]).hasFocus()) << order[i];
    kt::pressKey(main->control(order[i]), "Tab");
  }
  EXPECT_TRUE(main->control(order.back()).hasFocus());
}

// ---------------------------------------------------------------- size and clearing

TEST_F(LinEqTabTest, EachSizeShowsItsBlockOnly) {
  for (int n : {5, 2, 4, 3, 2, 5}) {
    chooseSize(n);
    EXPECT_EQ(text("matrixdeterminer"), std::to_string(n - 1));
    for (int r = 1; r <= 5; ++r) {
      for (int c = 1; c <= 5; ++c) EXPECT_EQ(visible(cellName(r, c)), r <= n && c <= n) << n << " " << cellName(r, c);
      EXPECT_EQ(visible(constantName(r)), r <= n) << n << " " << constantName(r);
    }
    // The heads, the hint, the buttons and the whole results panel stay.
    for (const auto& c : main->controls()) {
      if (c->tabPanelIndex() != kTab || c->name().rfind("xa", 0) == 0 || c->name().rfind("constant", 0) == 0) continue;
      EXPECT_EQ(c->visible(), c->name() != "matrixdeterminer" && c->name() != "unknownalert") << c->name();
    }
  }
}

TEST_F(LinEqTabTest, SizeChoiceKeepsTheBlockAndEmptiesTheRest) {
  // Typed into the full grid before any size is chosen.
  for (const std::string& name : gridNames()) enter(name, name);
  chooseSize(3);
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 5; ++c) {
      const std::string name = cellName(r, c);
      EXPECT_EQ(text(name), r <= 3 && c <= 3 ? name : "") << name;
    }
    EXPECT_EQ(text(constantName(r)), r <= 3 ? constantName(r) : "");
  }
  // Widening shows the rest empty; narrowing keeps what stays shown.
  chooseSize(5);
  EXPECT_EQ(text("xa13"), "xa13");
  EXPECT_EQ(text("xa14"), "");
  EXPECT_TRUE(main->control("xa25").shown());
  chooseSize(2);
  for (const char* kept : {"xa1", "xa2", "xa6", "xa7", "constant1", "constant2"}) EXPECT_EQ(text(kept), kept);
  for (const char* gone : {"xa3", "xa8", "xa11", "xa13", "constant3"}) EXPECT_EQ(text(gone), "") << gone;
  // The same row again is no change.
  chooseSize(2);
  EXPECT_EQ(text("xa7"), "xa7");
}

TEST_F(LinEqTabTest, SelectOneChangesOnlyTheSizeText) {
  chooseSize(3);
  enter("xa1", "4");
  enter("constant3", "-2");
  const auto texts = gridTexts();
  const auto shown = gridVisibility();
  chooseNone();
  EXPECT_EQ(text("matrixdeterminer"), "0");
  EXPECT_EQ(gridTexts(), texts);
  EXPECT_EQ(gridVisibility(), shown);
}

TEST_F(LinEqTabTest, ClearMatrixEmptiesTheGridOnly) {
  const Results solved = solveSystem({2, {{"2", "1", "5"}, {"1", "3", "10"}}});
  const auto shown = gridVisibility();
  clearMatrix();
  for (const std::string& name : gridNames()) EXPECT_EQ(text(name), "") << name;
  EXPECT_EQ(gridVisibility(), shown);
  EXPECT_EQ(results(), solved);
  EXPECT_EQ(text("matrixdeterminer"), "1");
  // With five unknowns, all thirty.
  chooseSize(5);
  for (const std::string& name : gridNames()) enter(name, "3");
  clearMatrix();
  for (const std::string& name : gridNames()) EXPECT_EQ(text(name), "") << name;
  // The next solve uses the same size on empty fields.
  solve();
  EXPECT_EQ(results(), (Results{"0", "0", "0", "0", "0", "0", "NAN", "NAN", "NAN", "NAN", "NAN"}));
}

TEST_F(LinEqTabTest, TypingComputesNothing) {
  chooseSize(2);
  kt::typeText(field("xa1"), "12");
  kt::typeText(field("constant2"), "x");
  for (const char* name : kResults) EXPECT_EQ(text(name), "") << name;
  EXPECT_EQ(text("matrixdeterminer"), "1");
  EXPECT_FALSE(visible("unknownalert"));
  EXPECT_EQ(text("xa1"), "12");
}

// ---------------------------------------------------------------- the alert

TEST_F(LinEqTabTest, SolveWithoutASizeShowsTheAlertAndChangesNothing) {
  for (const std::string& name : gridNames()) enter(name, "1");
  solve();
  EXPECT_TRUE(main->control("unknownalert").shown());
  for (const char* name : kResults) EXPECT_EQ(text(name), "") << name;
  for (const std::string& name : gridNames()) EXPECT_EQ(text(name), "1") << name;

  // A size choice hides it; "Select One:" does not solve either.
  chooseSize(2);
  EXPECT_FALSE(visible("unknownalert"));
  const Results solved = solveSystem({2, {{"2", "1", "5"}, {"1", "3", "10"}}});
  chooseNone();
  const auto texts = gridTexts();
  solve();
  EXPECT_TRUE(visible("unknownalert"));
  EXPECT_EQ(results(), solved);
  EXPECT_EQ(gridTexts(), texts);
  EXPECT_EQ(gridVisibility().at("xa3"), false);

  // The empty size text, as before any choice, is no size either.
  kt::replaceText(field("matrixdeterminer"), "");
  solve();
  EXPECT_TRUE(visible("unknownalert"));
  EXPECT_EQ(results(), solved);
}

TEST_F(LinEqTabTest, EverySolveHidesTheAlert) {
  // The hidden size text is set directly: through the popup, a size choice
  // hides the alert before any solve could.
  for (int n = 2; n <= 5; ++n) {
    kt::replaceText(field("matrixdeterminer"), "0");
    solve();
    ASSERT_TRUE(visible("unknownalert"));
    kt::replaceText(field("matrixdeterminer"), std::to_string(n - 1));
    solve();
    EXPECT_FALSE(visible("unknownalert")) << n;
    EXPECT_EQ(text("matrixcoefficientvalue"), "0") << n;
  }
}

// ---------------------------------------------------------------- solves

struct SolveCase {
  System system;
  Results expected;  // D, D1 … D5, a … e
};

TEST_F(LinEqTabTest, SolvesOfEverySize) {
  const SolveCase cases[] = {
      {{2, {{"2", "1", "5"}, {"1", "3", "10"}}}, {"5", "5", "15", "n/a", "n/a", "n/a", "1", "3", "n/a", "n/a", "n/a"}},
      {{2, {{"0.1", "0.2", "0.3"}, {"0.4", "0.5", "0.6"}}},
       {"-0.030000005", "0.030000001", "-0.060000002", "n/a", "n/a", "n/a", "-0.9999999", "1.9999998", "n/a", "n/a",
        "n/a"}},
      {{2, {{"1", "2", "3"}, {"2", "4", "7"}}}, {"0", "-2", "1", "n/a", "n/a", "n/a", "-INF", "INF", "n/a", "n/a", "n/a"}},
      {{2, {{"1", "2", "3"}, {"2", "4", "6"}}}, {"0", "0", "0", "n/a", "n/a", "n/a", "NAN", "NAN", "n/a", "n/a", "n/a"}},
      // Columns b and c equal: exactly singular, but single-precision sums give 2.
      {{3, {{"512", "2", "2", ""}, {"7", "511", "511", ""}, {"3", "257", "257", ""}}},
       {"2", "0", "0", "0", "n/a", "n/a", "0", "0", "0", "n/a", "n/a"}},
      {{3, {{"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}}},
       {"0", "0", "0", "0", "n/a", "n/a", "NAN", "NAN", "NAN", "n/a", "n/a"}},
      // Not a number reads as 0.
      {{3, {{"1", "x", "", "2"}, {"", "1e0", "", "3"}, {"", "", "1.", "4"}}},
       {"1", "2", "3", "4", "n/a", "n/a", "2", "3", "4", "n/a", "n/a"}},
      {{4, {{"1", "1", "1", "1", "10"}, {"1", "2", "3", "4", "30"}, {"2", "1", "1", "1", "11"}, {"1", "1", "2", "1", "13"}}},
       {"-2", "-2", "-4", "-6", "-8", "n/a", "1", "2", "3", "4", "n/a"}},
      {{4, {{"1", "1", "1", "1", "10"}, {"1", "1", "1", "1", "20"}, {"2", "1", "1", "1", "11"}, {"1", "1", "2", "1", "13"}}},
       {"0", "0", "10", "0", "-10", "n/a", "NAN", "INF", "NAN", "-INF", "n/a"}},
      {{4, {{"4097", "", "", "", ""}, {"", "4097", "", "", ""}, {"", "", "1", "", ""}, {"", "", "", "1", ""}}},
       {"16785408", "0", "0", "0", "0", "n/a", "0", "0", "0", "0", "n/a"}},
      {{5,
        {{"1", "-1", "2", "-3", "-3", "12"},
         {"2", "-3", "1", "3", "2", "6"},
         {"1", "-2", "-2", "2", "-3", "-9"},
         {"-2", "2", "2", "-2", "-1", "3"},
         {"-2", "1", "2", "-1", "-2", "1"}}},
       {"-44", "-88", "44", "-132", "88", "-44", "2", "-1", "3", "-2", "1"}},
      {{5,
        {{"1", "", "", "", "", "1"},
         {"", "1", "", "", "", "2"},
         {"", "", "1", "", "", "3"},
         {"", "", "", "1", "", "4"},
         {"", "", "", "", "1", "5"}}},
       {"1", "1", "2", "3", "4", "5", "1", "2", "3", "4", "5"}},
  };
  for (const SolveCase& c : cases) {
    EXPECT_EQ(solveSystem(c.system), c.expected) << c.system.size << " unknowns, first row " << c.system.rows[0][0];
  }
}

// The rounding points of the five-unknown scheme, each on a sparse system:
// the fields typed, and the result texts that tell it from exact or
// double-precision arithmetic.
TEST_F(LinEqTabTest, FiveUnknownRoundingPoints) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> entries;
    std::map<std::string, std::string> expected;
  };
  const Case cases[] = {
      {"4097 · 4097 narrowed before · 3",
       {{"xa1", "4097"}, {"xa7", "4097"}, {"xa13", "3"}, {"xa19", "1"}, {"xa25", "1"}, {"constant1", "4097"},
        {"constant2", "4097"}},
       {{"matrixcoefficientvalue", "50356224"}, {"sswap1", "50356224"}, {"sswap2", "50356224"}}},
      {"3 × 3 minor summed in single (D)",
       {{"xa1", "4096"}, {"xa2", "1"}, {"xa3", "4096"}, {"xa7", "4096"}, {"xa8", "1"}, {"xa11", "1"}, {"xa13", "1"},
        {"xa19", "1"}, {"xa25", "1"}},
       {{"matrixcoefficientvalue", "0"}}},
      {"3 × 3 minor summed in single (D1)",
       {{"constant1", "4096"}, {"xa3", "4096"}, {"xa7", "4096"}, {"constant3", "1"}, {"xa2", "1"}, {"xa8", "1"},
        {"xa13", "1"}, {"xa19", "1"}, {"xa25", "1"}},
       {{"sswap1", "0"}}},
      {"3 × 3 minor summed in single (D3)",
       {{"xa1", "4096"}, {"xa7", "4096"}, {"constant1", "4096"}, {"xa2", "1"}, {"xa11", "1"}, {"constant2", "1"},
        {"constant3", "1"}, {"xa19", "1"}, {"xa25", "1"}},
       {{"sswap3", "0"}}},
      {"4 × 4 minor summed in double (D)",
       {{"xa1", "1"}, {"xa4", "-16777216"}, {"xa7", "1"}, {"xa9", "-1"}, {"xa13", "1"}, {"xa14", "16777216"},
        {"xa16", "1"}, {"xa17", "1"}, {"xa18", "1"}, {"xa25", "1"}},
       {{"matrixcoefficientvalue", "1"}}},
      {"outer expansion summed in double (D)",
       {{"xa1", "1"}, {"xa5", "-16777216"}, {"xa7", "1"}, {"xa10", "-1"}, {"xa13", "1"}, {"xa15", "16777216"},
        {"xa19", "1"}, {"xa21", "1"}, {"xa22", "1"}, {"xa23", "1"}},
       {{"matrixcoefficientvalue", "1"}}},
      {"4 × 4 minor summed in double (D4)",
       {{"xa1", "1"}, {"xa7", "1"}, {"xa13", "1"}, {"xa18", "1"}, {"xa19", "1"}, {"xa25", "1"}, {"xa16", "-1"},
        {"xa17", "-1"}, {"constant1", "16777216"}, {"constant3", "16777216"}, {"constant2", "1"}},
       {{"sswap4", "1"}}},
      {"4 × 4 minor narrowed before the outer product (D4)",
       {{"xa1", "4097"}, {"constant4", "4097"}, {"xa7", "1"}, {"xa13", "1"}, {"xa25", "3"}},
       {{"sswap4", "50356224"}}},
  };
  for (const Case& c : cases) {
    solveSparse(5, c.entries);
    for (const auto& [name, value] : c.expected) EXPECT_EQ(text(name), value) << c.what << ": " << name;
  }
}

TEST_F(LinEqTabTest, ASmallerSolveWritesNaOverALargerOne) {
  solveSystem({5,
               {{"1", "-1", "2", "-3", "-3", "12"},
                {"2", "-3", "1", "3", "2", "6"},
                {"1", "-2", "-2", "2", "-3", "-9"},
                {"-2", "2", "2", "-2", "-1", "3"},
                {"-2", "1", "2", "-1", "-2", "1"}}});
  const Results five = results();
  // Choosing a size leaves the panel as the solve left it.
  chooseSize(2);
  EXPECT_EQ(results(), five);
  solveSystem({2, {{"2", "1", "5"}, {"1", "3", "10"}}});
  EXPECT_EQ(results(), (Results{"5", "5", "15", "n/a", "n/a", "n/a", "1", "3", "n/a", "n/a", "n/a"}));
  solveSystem({4, {{"1", "1", "1", "1", "10"}, {"1", "2", "3", "4", "30"}, {"2", "1", "1", "1", "11"}, {"1", "1", "2", "1", "13"}}});
  EXPECT_EQ(text("sswap5"), "n/a");
  EXPECT_EQ(text("systeme"), "n/a");
}

// Text in fields outside the block (which a user cannot reach: they are
// hidden) takes no part in a solve.
TEST_F(LinEqTabTest, EntriesOutsideTheBlockChangeNothing) {
  const System two{2, {{"2", "1", "5"}, {"1", "3", "10"}}};
  const System four{4, {{"1", "1", "1", "1", "10"}, {"1", "2", "3", "4", "30"}, {"2", "1", "1", "1", "11"}, {"1", "1", "2", "1", "13"}}};
  for (const System& s : {two, four}) {
    const Results clean = solveSystem(s);
    for (int r = 1; r <= 5; ++r) {
      for (int c = 1; c <= 5; ++c)
        if (r > s.size || c > s.size) kit::write(field(cellName(r, c)), "7");
      if (r > s.size) kit::write(field(constantName(r)), "9");
    }
    solve();
    EXPECT_EQ(results(), clean) << s.size;
  }
}

TEST_F(LinEqTabTest, EditedResultsStayUntilTheNextSolveAndCountForNothing) {
  const System five{5,
                    {{"1", "-1", "2", "-3", "-3", "12"},
                     {"2", "-3", "1", "3", "2", "6"},
                     {"1", "-2", "-2", "2", "-3", "-9"},
                     {"-2", "2", "2", "-2", "-1", "3"},
                     {"-2", "1", "2", "-1", "-2", "1"}}};
  const Results solved = solveSystem(five);
  for (const char* name : kResults) kt::replaceText(field(name), "typed");
  chooseSize(5);
  clearMatrix();
  EXPECT_EQ(text("sswap3"), "typed");
  EXPECT_EQ(solveSystem(five), solved);
}

// Entries beyond the single range and texts that are no numbers: every
// slot of the block still gets a number's text, an infinity or NAN.
TEST_F(LinEqTabTest, HugeAndHostileEntriesGiveTexts) {
  const char* entries[] = {"1e39", "-3.4e38", "3.4e38", "abc", "-", "1e-45", "1e400", ""};
  for (int n = 2; n <= 5; ++n) {
    chooseSize(n);
    int i = n;
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= n; ++c) enter(cellName(r, c), entries[i++ % std::size(entries)]);
      enter(constantName(r), entries[i++ % std::size(entries)]);
    }
    solve();
    for (int k = 0; k < 11; ++k) {
      const std::string t = text(kResults[k]);
      const bool inBlock = k == 0 || (k - 1) % 5 < n;
      if (!inBlock) {
        EXPECT_EQ(t, "n/a") << kResults[k];
      } else if (t != "INF" && t != "-INF" && t != "NAN") {
        EXPECT_EQ(kit::Str(kit::single(kit::Val(t))), t) << n << " " << kResults[k];
      }
    }
  }
}

// The exact determinant of a small integer matrix, by cofactors.
std::int64_t exactDet(const std::vector<std::vector<std::int64_t>>& m) {
  const std::size_t n = m.size();
  if (n == 1) return m[0][0];
  std::int64_t sum = 0;
  for (std::size_t c = 0; c < n; ++c) {
    std::vector<std::vector<std::int64_t>> minor;
    for (std::size_t r = 1; r < n; ++r) {
      std::vector<std::int64_t> row;
      for (std::size_t k = 0; k < n; ++k)
        if (k != c) row.push_back(m[r][k]);
      minor.push_back(row);
    }
    sum += (c % 2 == 0 ? 1 : -1) * m[0][c] * exactDet(minor);
  }
  return sum;
}

// Random small-integer systems typed through the fields, per size, a third
// of them with a repeated equation: every determinant is exact and each
// unknown is the quotient of their doubles narrowed to single.
TEST_F(LinEqTabTest, RandomIntegerSystemsAreSolvedExactly) {
  std::mt19937 random(1234);
  std::uniform_int_distribution<int> small(-9, 9);
  for (int n = 2; n <= 5; ++n) {
    for (int trial = 0; trial < 6; ++trial) {
      System s{n, {}};
      std::vector<std::vector<std::int64_t>> a(n, std::vector<std::int64_t>(n));
      std::vector<std::int64_t> b(n);
      for (int r = 0; r < n; ++r) {
        for (int c = 0; c <= n; ++c) {
          const int v = (trial % 3 == 2 && r == n - 1) ? (c < n ? int(a[0][c]) : int(b[0])) : small(random);
          (c < n ? a[r][c] : b[r]) = v;
        }
        std::vector<std::string> row;
        for (int c = 0; c < n; ++c) row.push_back(std::to_string(a[r][c]));
        row.push_back(std::to_string(b[r]));
        s.rows.push_back(row);
      }
      const std::int64_t d = exactDet(a);
      if (trial % 3 == 2) {
        EXPECT_EQ(d, 0);
      }
      Results expected;
      expected[0] = kit::Str(std::int32_t(d));
      for (int k = 0; k < 5; ++k) {
        if (k >= n) {
          expected[1 + k] = expected[6 + k] = "n/a";
          continue;
        }
        auto swapped = a;
        for (int r = 0; r < n; ++r) swapped[r][k] = b[r];
        const std::int64_t dk = exactDet(swapped);
        expected[1 + k] = kit::Str(std::int32_t(dk));
        expected[6 + k] = kit::Str(kit::single(double(dk) / double(d)));
      }
      EXPECT_EQ(solveSystem(s), expected) << n << " unknowns, trial " << trial;
    }
  }
}

// Random decimal systems typed through the fields, per size: every value
// is the scheme's on the entries narrowed to single, each entry read from
// its own field of its own equation.
TEST_F(LinEqTabTest, RandomDecimalSystemsFollowTheScheme) {
  std::mt19937 random(99);
  std::uniform_int_distribution<int> hundredths(-99999, 99999);
  for (int n = 2; n <= 5; ++n) {
    for (int trial = 0; trial < 3; ++trial) {
      System s{n, {}};
      lineq::Matrix<5> a{};
      lineq::Column<5> b{};
      for (int r = 0; r < n; ++r) {
        std::vector<std::string> row;
        for (int c = 0; c <= n; ++c) {
          const std::string t = kit::Str(hundredths(random) / 100.0);
          row.push_back(t);
          (c < n ? a[r][c] : b[r]) = kit::single(kit::Val(t));
        }
        s.rows.push_back(row);
      }
      float d = 0;
      std::array<float, 5> swaps{};
      auto scheme = [&](auto size) {
        constexpr std::size_t N = decltype(size)::value;
        lineq::Matrix<N> m{};
        lineq::Column<N> k{};
        for (std::size_t r = 0; r < N; ++r) {
          for (std::size_t c = 0; c < N; ++c) m[r][c] = a[r][c];
          k[r] = b[r];
        }
        d = lineq::det(m);
        for (std::size_t c = 0; c < N; ++c) swaps[c] = lineq::det(lineq::withColumn(m, c, k));
      };
      switch (n) {
        case 2: scheme(std::integral_constant<std::size_t, 2>{}); break;
        case 3: scheme(std::integral_constant<std::size_t, 3>{}); break;
        case 4: scheme(std::integral_constant<std::size_t, 4>{}); break;
        default: scheme(std::integral_constant<std::size_t, 5>{}); break;
      }
      Results expected;
      expected[0] = kit::Str(d);
      for (int k = 0; k < 5; ++k) {
        expected[1 + k] = k < n ? kit::Str(swaps[k]) : "n/a";
        expected[6 + k] = k < n ? kit::Str(lineq::unknown(swaps[k], d)) : "n/a";
      }
      EXPECT_EQ(solveSystem(s), expected) << n << " unknowns, trial " << trial;
    }
  }
}

}  // namespace
