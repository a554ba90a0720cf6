// The "Lin Eq." tab driven through its widgets: the layout, the size popup
// and what it shows, "Clear Matrix" and the alert. The solves have tests of
// their own beside this one.
#include <string>
#include <vector>

#include "tabs/lineq/lineqtest.h"

namespace {

using namespace lineqtest;

// Tab panel index that this tab's controls report through tabPanelIndex(); the layout and
// visibility tests skip every control whose index differs.
constexpr int kTab = 10;

// ---------------------------------------------------------------- layout

TEST_F(LinEqTabTest, ControlsInCreationOrderAreTheFocusOrder) {
  // The expected creation order is the grid row by row, each row's five cells followed by its
  // constant (xa1 … xa5, constant1, xa6 …), then the fixed list of captions, result fields, popup,
  // buttons, frames and the alert.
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
  // Walking the controls in creation order, each tab control's tab index must equal the count of
  // tab controls before it, so xa1 gets 0 and creation order is the focus order.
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
  // Left edges per column a … e and top edges per row 1 … 5, indexed by c - 1 and r - 1.
  const int lefts[] = {131, 184, 237, 292, 349};
  const int tops[] = {142, 175, 208, 241, 275};
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 5; ++c) {
      const kit::Control& f = main->control(cellName(r, c));
      EXPECT_EQ(f.kind(), kit::Kind::TextClass);
      EXPECT_EQ(f.left(), lefts[c - 1]) << f.name();
      // cellName(r, c) is "xa" plus 5 * (r - 1) + c, so row 2, column 3 is xa8 at left 237 and top
      // 175; only column 2 sits one pixel lower.
      EXPECT_EQ(f.top(), tops[r - 1] + (c == 2 ? 1 : 0)) << f.name();  // the b column one pixel lower
      EXPECT_EQ(f.width(), 37);
      EXPECT_EQ(f.height(), 22);
      EXPECT_EQ(f.textSize(), 12);
    }
    // The constant fields share one left edge and the row tops, with no extra pixel.
    const kit::Control& k = main->control(constantName(r));
    EXPECT_EQ(k.left(), 422);
    EXPECT_EQ(k.top(), tops[r - 1]);
  }
  // The column heads frame the fields, caption " a" with its blank, and
  // never cover them.
  const char* heads[][2] = {{"GroupBox16", " a"}, {"GroupBox17", "b"}, {"GroupBox18", "c"},
                            {"GroupBox19", "d"},  {"GroupBox20", "e"}, {"GroupBox21", "Constant"}};
  // Each pair is a frame name and its caption; the loop checks caption, top, height and text size.
  for (const auto& [name, caption] : heads) {
    EXPECT_EQ(main->groupBox(name).caption(), caption);
    EXPECT_EQ(main->control(name).top(), 119);
    EXPECT_EQ(main->control(name).height(), 187);
    // Only the "Constant" frame uses text size 11; the five letter heads use 12.
    EXPECT_EQ(main->control(name).textSize(), std::string(name) == "GroupBox21" ? 11 : 12);
  }
  for (const std::string& name : gridNames()) {
    const kit::Control& f = main->control(name);
    // Probing three pixels in from the left edge at mid-height; if a frame or other control
    // answered the hit test instead, a click there would not reach the field.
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

  // Solve is the window's default button, so Return presses it; Clear is not default.
  EXPECT_EQ(main->defaultButton(), &main->button("PushButton8"));
  EXPECT_FALSE(main->button("PushButton9").isDefault());

  EXPECT_EQ(main->control("matrixdeterminer").kind(), kit::Kind::TextField);
  EXPECT_FALSE(visible("matrixdeterminer"));
  EXPECT_FALSE(visible("unknownalert"));
  // The alert is red and the hint below the grid grey.
  EXPECT_EQ(main->control("unknownalert").textColor(), (kit::Colour{255, 0, 0}));
  EXPECT_EQ(main->control("StaticText101").textColor(), (kit::Colour{138, 138, 138}));
  // The alert spans both buttons.
  const kit::Control& alert = main->control("unknownalert");
  // The alert runs from Clear's left edge to Solve's right edge.
  EXPECT_EQ(alert.left(), main->control("PushButton9").left());
  EXPECT_EQ(alert.left() + alert.width(),
            main->control("PushButton8").left() + main->control("PushButton8").width());

  // kResults holds D, D1 … D5 and a … e; every one is a text field 80 wide and can be edited.
  for (const char* name : kResults) {
    const kit::Control& f = main->control(name);
    EXPECT_EQ(f.kind(), kit::Kind::TextClass) << name;
    EXPECT_EQ(f.width(), 80);
    EXPECT_FALSE(main->field(name).readOnly()) << name;
  }
}

// Before any size is chosen all thirty fields show and are empty, and the results are blank.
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
  // The hidden size text starts at "0" while the popup shows its row 0.
  EXPECT_EQ(text("matrixdeterminer"), "0");
}

// Expected Tab order: each equation's five cells and constant left to right, then down; after
// constant5 focus moves to sswap1.
TEST_F(LinEqTabTest, TabKeyRunsAcrossEachEquationThenDown) {
  std::vector<std::string> order;
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 5; ++c) order.push_back(cellName(r, c));
    order.push_back(constantName(r));
  }
  order.push_back("sswap1");
  main->control(order.front()).setFocus();
  // Stops one short of the end because the last field is checked after the loop, where no Tab is
  // pressed.
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    ASSERT_TRUE(main->control(order[i]).hasFocus()) << order[i];
    kt::pressKey(main->control(order[i]), "Tab");
  }
  EXPECT_TRUE(main->control(order.back()).hasFocus());
}

// ---------------------------------------------------------------- size and clearing

TEST_F(LinEqTabTest, EachSizeShowsItsBlockOnly) {
  // Sizes in mixed order, repeats included, cover both widening and narrowing; chooseSize(n) picks
  // popup row n - 1 and the size text becomes n - 1, so 3 unknowns gives "2".
  for (int n : {5, 2, 4, 3, 2, 5}) {
    chooseSize(n);
    EXPECT_EQ(text("matrixdeterminer"), std::to_string(n - 1));
    for (int r = 1; r <= 5; ++r) {
      // A cell is visible only inside the n-by-n block and a constant only for the first n rows.
      for (int c = 1; c <= 5; ++c) EXPECT_EQ(visible(cellName(r, c)), r <= n && c <= n) << n << " " << cellName(r, c);
      EXPECT_EQ(visible(constantName(r)), r <= n) << n << " " << constantName(r);
    }
    // The heads, the hint, the buttons and the whole results panel stay.
    for (const auto& c : main->controls()) {
      // Grid cells and constants, whose names start with "xa" or "constant", are checked above;
      // rfind(prefix, 0) == 0 is a prefix test.
      if (c->tabPanelIndex() != kTab || c->name().rfind("xa", 0) == 0 || c->name().rfind("constant", 0) == 0) continue;
      // Every other tab control stays visible except the size text and the alert.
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
      // With 3 unknowns xa13 (row 3, column 3) keeps "xa13" while xa4 (row 1, column 4) is
      // emptied.
      EXPECT_EQ(text(name), r <= 3 && c <= 3 ? name : "") << name;
    }
    EXPECT_EQ(text(constantName(r)), r <= 3 ? constantName(r) : "");
  }
  // Widening shows the rest empty; narrowing keeps what stays shown.
  chooseSize(5);
  // xa13 lay inside the 3 block and survives; xa14 was emptied on narrowing and returns empty.
  EXPECT_EQ(text("xa13"), "xa13");
  EXPECT_EQ(text("xa14"), "");
  EXPECT_TRUE(main->control("xa25").shown());
  chooseSize(2);
  // The 2 block is xa1, xa2, xa6 and xa7 with constants 1 and 2; xa3, xa8, xa11, xa13 and
  // constant3 fall outside.
  for (const char* kept : {"xa1", "xa2", "xa6", "xa7", "constant1", "constant2"}) EXPECT_EQ(text(kept), kept);
  for (const char* gone : {"xa3", "xa8", "xa11", "xa13", "constant3"}) EXPECT_EQ(text(gone), "") << gone;
  // The same row again is no change.
  chooseSize(2);
  // Choosing the current size a second time leaves the kept texts untouched.
  EXPECT_EQ(text("xa7"), "xa7");
}

TEST_F(LinEqTabTest, SelectOneChangesOnlyTheSizeText) {
  chooseSize(3);
  enter("xa1", "4");
  enter("constant3", "-2");
  const auto texts = gridTexts();
  const auto shown = gridVisibility();
  // Row 0, "Select One:", resets the size text to "0" but neither empties nor hides any grid
  // field.
  chooseNone();
  EXPECT_EQ(text("matrixdeterminer"), "0");
  EXPECT_EQ(gridTexts(), texts);
  EXPECT_EQ(gridVisibility(), shown);
}

TEST_F(LinEqTabTest, ClearMatrixEmptiesTheGridOnly) {
  // Solves 2a + b = 5, a + 3b = 10 and keeps the results, which Clear must leave as they are.
  const Results solved = solveSystem({2, {{"2", "1", "5"}, {"1", "3", "10"}}});
  const auto shown = gridVisibility();
  clearMatrix();
  for (const std::string& name : gridNames()) EXPECT_EQ(text(name), "") << name;
  EXPECT_EQ(gridVisibility(), shown);
  EXPECT_EQ(results(), solved);
  // The size text keeps "1", the two-unknown choice.
  EXPECT_EQ(text("matrixdeterminer"), "1");
  // With five unknowns, all thirty.
  chooseSize(5);
  for (const std::string& name : gridNames()) enter(name, "3");
  clearMatrix();
  for (const std::string& name : gridNames()) EXPECT_EQ(text(name), "") << name;
  // The next solve uses the same size on empty fields.
  solve();
  // Solving the empty five-unknown grid gives "0" for D and its five swap determinants and "NAN"
  // for each unknown.
  EXPECT_EQ(results(), (Results{"0", "0", "0", "0", "0", "0", "NAN", "NAN", "NAN", "NAN", "NAN"}));
}

TEST_F(LinEqTabTest, TypingComputesNothing) {
  chooseSize(2);
  // Typing alone fills the field and triggers no solve and no alert.
  kt::typeText(field("xa1"), "12");
  kt::typeText(field("constant2"), "x");
  for (const char* name : kResults) EXPECT_EQ(text(name), "") << name;
  EXPECT_EQ(text("matrixdeterminer"), "1");
  EXPECT_FALSE(visible("unknownalert"));
  EXPECT_EQ(text("xa1"), "12");
}

// ---------------------------------------------------------------- the alert

TEST_F(LinEqTabTest, SolveWithoutASizeShowsTheAlertAndChangesNothing) {
  // No size is chosen yet, so all thirty fields show and accept "1".
  for (const std::string& name : gridNames()) enter(name, "1");
  solve();
  // Solving with size text "0" shows the alert and writes no result nor changes any field.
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
  // After "Select One:", xa3 stays hidden from the earlier two-unknown choice.
  EXPECT_EQ(gridVisibility().at("xa3"), false);

  // The empty size text, as before any choice, is no size either.
  kt::replaceText(field("matrixdeterminer"), "");
  solve();
  EXPECT_TRUE(visible("unknownalert"));
  EXPECT_EQ(results(), solved);
}

// Each round first shows the alert with size text "0", then sets n - 1 and solves.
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
    // The grid is still empty, so the determinant reads "0".
    EXPECT_EQ(text("matrixcoefficientvalue"), "0") << n;
  }
}

}  // namespace
