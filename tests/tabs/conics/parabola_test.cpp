// The "Conics" tab's parabola group through its widgets: the popup's
// equation rows and "Calculate" for each form with the exact texts written.
#include <string>
#include <utility>
#include <vector>

#include "tabs/conics/conicstest.h"

namespace {

using namespace conicstest;

// The parabola's two equation rows.
const char* const kOffCentreRow[] = {"StaticText127", "EditField41",  "StaticText123", "StaticText113", "StaticText114",
                                     "EditField42",   "StaticText128", "StaticText10",  "EditField5"};
// The origin form's row of four controls. Popup row 2 shows it and hides kOffCentreRow; row 5 does
// the reverse.
const char* const kOriginRow[] = {"StaticText220", "StaticText121", "StaticText122", "EditField4"};

// ---------------------------------------------------------------- parabola

TEST_F(ConicsTabTest, ParabolaPopupShowsOneEquationRowWithItsLetters) {
  // Checks each of the n named controls against the wanted shown state, and names the control in
  // any failure.
  auto shows = [&](const char* const* names, size_t n, bool on) {
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(main->control(names[i]).shown(), on) << names[i];
  };
  choose(kParabola, 2);
  // The popup's chosen row index is mirrored as text in axisfield2.
  EXPECT_EQ(text("axisfield2"), "2");
  shows(kOffCentreRow, std::size(kOffCentreRow), false);
  shows(kOriginRow, std::size(kOriginRow), true);
  EXPECT_EQ(text("StaticText121"), "y   = 4(");
  EXPECT_EQ(text("StaticText220"), ")x");
  EXPECT_EQ(text("EditField4"), "p");

  choose(kParabola, 1);
  EXPECT_EQ(text("StaticText121"), "x   = 4(");
  EXPECT_EQ(text("StaticText220"), ")y");
  // "Select:" leaves the row and its texts.
  choose(kParabola, 0);
  // Row 0 still updates the code in axisfield2, while the labels keep row 1's texts.
  EXPECT_EQ(text("axisfield2"), "0");
  shows(kOriginRow, std::size(kOriginRow), true);
  EXPECT_EQ(text("StaticText121"), "x   = 4(");

  choose(kParabola, 5);
  shows(kOffCentreRow, std::size(kOffCentreRow), true);
  shows(kOriginRow, std::size(kOriginRow), false);
  // Row 5 puts y and k in the first bracket and x and h in the second; row 4 swaps both pairs.
  EXPECT_EQ(text("StaticText127"), "(y -");
  EXPECT_EQ(text("StaticText10"), "(x -");
  EXPECT_EQ(text("StaticText114"), "= 4*");
  EXPECT_EQ(text("EditField41"), "k");
  EXPECT_EQ(text("EditField42"), "h");
  EXPECT_EQ(text("EditField5"), "p");
  choose(kParabola, 4);
  EXPECT_EQ(text("StaticText127"), "(x -");
  EXPECT_EQ(text("StaticText10"), "(y -");
  EXPECT_EQ(text("EditField41"), "h");
  EXPECT_EQ(text("EditField42"), "k");

  // A new choice of a form writes its placeholders over typed numbers.
  set("EditField5", "3");
  choose(kParabola, 5);
  EXPECT_EQ(text("EditField5"), "p");
  // The empty row: code "3", nothing else.
  set("EditField5", "3");
  // Row 3 changes only the code: the typed 3 and row 5's bracket text both stay.
  choose(kParabola, 3);
  EXPECT_EQ(text("axisfield2"), "3");
  EXPECT_EQ(text("EditField5"), "3");
  EXPECT_EQ(text("StaticText127"), "(y -");
}

TEST_F(ConicsTabTest, ParabolaCalculateByForm) {
  struct Case {
    int row;
    std::vector<std::pair<std::string, std::string>> entries;  // typed after choosing the form
    const char* vertex;
    const char* focus;
    const char* directrix;
  };
  // Worked example: row 4 with h = 1, k = 2 and p = 3 puts the focus p above the vertex (1.0,
  // 2.0). Row 5 with k = 2 and h = 1 has the same vertex and puts the focus p to its right. The
  // first case types nothing, so the placeholder letters are calculated as 0.0. The typed 1.115 is
  // written rounded to two places as 1.12.
  const Case cases[] = {
      {4, {}, "Vertex: ( 0.0, 0.0)", "Foci: ( 0.0, 0.0 + 0.0)", "Directix: y = 0.0 - 0.0 "},
      {1, {{"EditField4", "2"}}, "Vertex: (0 ,0)", "Foci: (0, 2.0)", "Directix: y = -2.0"},
      {1, {{"EditField4", "-2"}}, "Vertex: (0 ,0)", "Foci: (0, -2.0)", "Directix: y = --2.0"},
      {2, {{"EditField4", "2"}}, "Vertex: (0 ,0)", "Foci: ( 2.0, 0)", "Directix: x = -2.0"},
      {4, {{"EditField41", "1"}, {"EditField42", "2"}, {"EditField5", "3"}}, "Vertex: ( 1.0, 2.0)",
       "Foci: ( 1.0, 2.0 + 3.0)", "Directix: y = 2.0 - 3.0 "},
      {5, {{"EditField41", "2"}, {"EditField42", "1"}, {"EditField5", "3"}}, "Vertex: ( 1.0, 2.0)",
       "Foci: ( 1.0 + 3.0, 2.0)", "Directix: x = 1.0 - 3.0 "},
      {1, {{"EditField4", "1.115"}}, "Vertex: (0 ,0)", "Foci: (0, 1.12)", "Directix: y = -1.12"},
      // A number in the hidden row counts for nothing.
      {4, {{"EditField4", "9"}, {"EditField5", "2.5"}}, "Vertex: ( 0.0, 0.0)", "Foci: ( 0.0, 0.0 + 2.5)",
       "Directix: y = 0.0 - 2.5 "},
  };
  for (const Case& c : cases) {
    // Passing through "Select:" first makes each case's row a new choice, so its placeholders
    // replace the previous case's numbers before fill types this case's entries.
    choose(kParabola, 0);
    choose(kParabola, c.row);
    fill(c.entries);
    // PushButton49 calculates. The expected texts are compared exactly, spacing included, and each
    // failure names the row.
    click("PushButton49");
    EXPECT_FALSE(visible("StaticText221"));
    EXPECT_EQ(text("StaticText8"), c.vertex) << "row " << c.row;
    EXPECT_EQ(text("StaticText9"), c.focus) << "row " << c.row;
    EXPECT_EQ(text("StaticText219"), c.directrix) << "row " << c.row;
  }
}

}  // namespace
