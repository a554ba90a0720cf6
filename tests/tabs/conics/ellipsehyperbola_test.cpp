// The "Conics" tab's ellipse and hyperbola groups through their widgets:
// the popups' codes and brackets, and "Calculate" for each form with the
// exact texts written.
#include <string>
#include <utility>
#include <vector>

#include "tabs/conics/conicstest.h"

namespace {

using namespace conicstest;

// ---------------------------------------------------------------- ellipse

TEST_F(ConicsTabTest, EllipsePopupStoresTheCodeAndTurnsTheBrackets) {
  // One popup choice and what it must leave behind: the code field's text and the texts of the two
  // bracket labels.
  struct Step {
    int row;
    const char* code;
    const char* first;
    const char* second;
  };
  // "Select:" and the empty row leave the brackets as the last form set them.
  const Step steps[] = {
      {3, "3", "(x +       )", "(y +      )"}, {2, "2", "(y +", "(x +"}, {0, "0", "(y +", "(x +"},
      {4, "4", "(x +", "(y +"},               {5, "5", "(y +", "(x +"}, {3, "3", "(y +", "(x +"},
      {1, "1", "(x +", "(y +"},
  };
  // The same steps run for both groups, each on its own popup and brackets. Rows 1 and 4 put x in
  // the first bracket, and rows 2 and 5 put y there. In every step the code field takes the row
  // number. The spaced-out starting texts last only until a form sets the brackets.
  for (const Group* g : {&kEllipse, &kHyperbola}) {
    const bool ellipse = g == &kEllipse;
    const char* first = ellipse ? "StaticText36" : "StaticText129";
    const char* second = ellipse ? "StaticText110" : "StaticText131";
    // Steps depend on the ones before them: after row 2, rows 0 and 3 keep "(y +" first.
    for (const Step& s : steps) {
      choose(*g, s.row);
      EXPECT_EQ(text(g->code), s.code) << g->popup;
      EXPECT_EQ(text(first), s.first) << g->popup << " row " << s.row;
      EXPECT_EQ(text(second), s.second) << g->popup << " row " << s.row;
    }
  }
}

TEST_F(ConicsTabTest, EllipseCalculateByForm) {
  // A popup row, the fields to override, and the six expected texts in kEllipse.results order.
  struct Case {
    int row;
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> texts;  // sentence, centre, foci, vertices, major, minor
  };
  const Case cases[] = {
      {1, {}, {"The Ellipse is centered at the origin and the major axis is the x-axis", "Center: (0, 0)",
               "Foci: (3.0, 0)" + nl(7) + "(-3.0, 0)", "Vertices: (5.0, 0)" + nl(14) + "(-5.0, 0)",
               "Major Axis: 10.0", "Minor Axis: 8.0"}},
      {2, {}, {"The Ellipse is centered at the origin and the major axis is the y-axis", "Center: (0, 0)",
               "Foci: (0, 3.0)" + nl(8) + "(0, -3.0)", "Vertices: (0, 5.0)" + nl(14) + "(0, -5.0)",
               "Major Axis: 10.0", "Minor Axis: 8.0"}},
      {4, {}, {"The Ellipse is centered at (h,k) and the major axis is the x-axis", "Center: (1.0, -2.0)",
               "Foci: (1.0 + 3.0, -2.0)" + nl(8) + "(1.0 - 3.0, -2.0)",
               "Vertices: (1.0 + 5.0, -2.0)" + nl(14) + "(1.0 - 5.0, -2.0)", "Major Axis: 10.0", "Minor Axis: 8.0"}},
      {5, {{"asquaredfield", "26"}},
       {"The Ellipse is centered at (h,k) and the major axis is the y-axis", "Center: (-2.0, 1.0)",
        "Foci: (-2.0,  1.0 + √10.0) " + nl(8) + "(-2.0, 1.0 - √10.0)",
        "Vertices: (-2.0,  1.0 + √26.0)" + nl(14) + "(-2.0, 1.0 - √26.0)", "Major Axis: 2√26.0", "Minor Axis: 8.0"}},
      {1, {{"asquaredfield", "2"}, {"bsquaredfield", "1"}},
       {"The Ellipse is centered at the origin and the major axis is the x-axis", "Center: (0, 0)",
        "Foci: (√1.0, 0)" + nl(8) + "(-√1.0, 0)", "Vertices: (√2.0, 0)" + nl(14) + "(-√2.0, 0)",
        "Major Axis: 2√2.0", "Minor Axis: 2.0"}},
      {4, {{"asquaredfield", "6.25"}, {"bsquaredfield", "4"}},
       {"The Ellipse is centered at (h,k) and the major axis is the x-axis", "Center: (1.0, -2.0)",
        "Foci: (1.0 + √2.25, -2.0)" + nl(8) + "(1.0 - √2.25, -2.0)",
        "Vertices: (1.0 + √6.25, -2.0)" + nl(14) + "(1.0 - √6.25, -2.0)", "Major Axis: 2√6.25", "Minor Axis: 4.0"}},
  };
  // Every case refills h -1, k 2, a² 25 and b² 16 before its overrides, so no case inherits
  // entries. With these, c² = 25 - 16 = 9 puts the foci at 3.0. a = 5 gives vertices at 5.0 and a
  // major axis of 10.0, and b = 4 gives a minor axis of 8.0.
  for (const Case& c : cases) {
    fill({{"hfield", "-1"}, {"kfield", "2"}, {"asquaredfield", "25"}, {"bsquaredfield", "16"}});
    fill(c.entries);
    // The brackets read (x + h), so h -1 and k 2 give the centre (1.0, -2.0) on row 4. Row 5 puts
    // y in the first bracket, so hfield sets y and kfield sets x, giving (-2.0, 1.0).
    choose(kEllipse, c.row);
    click("PushButton47");
    // With a² of 26, 2 or 6.25 the foci, vertices and major axis are written as roots, such as
    // √10.0 for 26 - 16. An a² of 25 gives plain numbers.
    for (size_t i = 0; i < kEllipse.results.size(); ++i)
      EXPECT_EQ(text(kEllipse.results[i]), c.texts[i]) << "row " << c.row << " " << kEllipse.results[i];
  }
}

TEST_F(ConicsTabTest, EllipseWritesCaptionsWhereADistanceIsNotANumber) {
  // A first press fills the foci, so the next press must overwrite them.
  choose(kEllipse, 1);
  click("PushButton47");
  ASSERT_EQ(text("ellipsefoci"), "Foci: (3.0, 0)" + nl(7) + "(-3.0, 0)");
  // b² above a²: no focal distance; no stale result of the last press.
  choose(kEllipse, 2);
  // With b² 25 above a² 16, c² = 16 - 25 is negative and the foci fall back to their caption. The
  // vertices and axes still come from a = 4 and b = 5.
  fill({{"asquaredfield", "16"}, {"bsquaredfield", "25"}});
  click("PushButton47");
  EXPECT_EQ(text("ellipsefoci"), "Foci:");
  EXPECT_EQ(text("ellipsevertices"), "Vertices: (0, 4.0)" + nl(14) + "(0, -4.0)");
  EXPECT_EQ(text("ellipsemajoraxis"), "Major Axis: 8.0");
  EXPECT_EQ(text("ellipseminoraxis"), "Minor Axis: 10.0");
  // A negative a² gives no a, so the vertices and major axis show only their captions. The minor
  // axis still comes from b², and the centre of this origin form stays (0, 0).
  fill({{"asquaredfield", "-4"}});
  click("PushButton47");
  EXPECT_EQ(text("ellipsefoci"), "Foci:");
  EXPECT_EQ(text("ellipsevertices"), "Vertices:");
  EXPECT_EQ(text("ellipsemajoraxis"), "Major Axis:");
  EXPECT_EQ(text("ellipseminoraxis"), "Minor Axis: 10.0");
  EXPECT_EQ(text("ellipsecenter"), "Center: (0, 0)");
}

TEST_F(ConicsTabTest, ChoosingAnotherFormKeepsTheResults) {
  // Results change only when Calculate is pressed. A new form or typed digits leave the last texts
  // as they were.
  choose(kEllipse, 1);
  click("PushButton47");
  const auto before = snapshot();
  choose(kEllipse, 5);
  for (const char* label : kEllipse.results) EXPECT_EQ(text(label), before.at(label).first) << label;
  // Typing computes nothing either.
  kt::typeText(main->field("hfield"), "7");
  kt::typeText(main->field("asquaredfield"), "9");
  for (const char* label : kEllipse.results) EXPECT_EQ(text(label), before.at(label).first) << label;
}

// ---------------------------------------------------------------- hyperbola

TEST_F(ConicsTabTest, HyperbolaCalculateByForm) {
  // A popup row, the fields to override, and the five expected texts in kHyperbola.results order.
  struct Case {
    int row;
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> texts;  // sentence, centre, foci, vertices, asymptotes
  };
  const Case cases[] = {
      {1, {}, {"The Hyperbola is centered at the origin and the major axis is the x-axis", "Center: (0, 0)",
               "Foci: (√41.0, 0)" + nl(8) + "(-√41.0, 0)", "Vertices: (5.0, 0)" + nl(14) + "(-5.0, 0)",
               "Asymptote: y = (4.0/5.0)x" + nl(19) + "y = -(4.0/5.0)x"}},
      {2, {}, {"The Hyperbola is centered at the origin and the major axis is the y-axis", "Center: (0, 0)",
               "Foci: (0, √41.0)" + nl(8) + "(0, -√41.0)", "Vertices: (0, 5.0)" + nl(14) + "(0, -5.0)",
               "Asymptote: y = (5.0/4.0)x" + nl(19) + "y = -(5.0/4.0)x"}},
      {4, {}, {"The Hyperbola is centered at (h, k) and the major axis is the x-axis", "Center: (1.0, -2.0)",
               "Foci: (1.0 + √41.0, -2.0)" + nl(8) + "(1.0 - √41.0, -2.0)",
               "Vertices: (1.0 + 5.0, -2.0)" + nl(15) + "(1.0 - 5.0, -2.0)",
               "Asymptote:  y --2.0 = (4.0/5.0)(x - 1.0)" + nl(20) + "y --2.0 = -(4.0/5.0)(x - 1.0)"}},
      {5, {}, {"The Hyperbola is centered at (h, k) and the major axis is the y-axis", "Center: (-2.0, 1.0)",
               "Foci: (-2.0, 1.0 + √41.0)" + nl(8) + "(-2.0, 1.0 - √41.0)",
               "Vertices: (-2.0, 1.0 + 5.0)" + nl(14) + "(-2.0, 1.0 - 5.0)",
               "Asymptote: y -1.0 = (5.0/4.0)(x - -2.0)" + nl(19) + "y -1.0 = -(5.0/4.0)(x - -2.0)"}},
      {4, {{"hyperbolaasquaredfield", "2"}, {"hyperbolabsquaredfield", "2"}},
       {"The Hyperbola is centered at (h, k) and the major axis is the x-axis", "Center: (1.0, -2.0)",
        "Foci: (1.0 + √4.0, -2.0)" + nl(8) + "(1.0 - √4.0, -2.0)",
        "Vertices: (1.0 + √2.0, -2.0)" + nl(15) + "(1.0 - √2.0, -2.0)",
        "Asymptote:  y --2.0 = (1.41/1.41)(x - 1.0)" + nl(20) + "y --2.0 = -(1.41/1.41)(x - 1.0)"}},
      // A negative a²: captions, and "NAN" in the slope.
      {1, {{"hyperbolaasquaredfield", "-4"}},
       {"The Hyperbola is centered at the origin and the major axis is the x-axis", "Center: (0, 0)", "Foci:",
        "Vertices:", "Asymptote: y = (4.0/NAN)x" + nl(19) + "y = -(4.0/NAN)x"}},
  };
  // Defaults are refilled for each case. With them, c² = a² + b² = 41 gives foci at √41.0. The
  // slope is b/a, 4.0/5.0, on rows 1 and 4, and a/b, 5.0/4.0, on rows 2 and 5.
  for (const Case& c : cases) {
    fill({{"hyperbolahfield", "-1"}, {"hyperbolakfield", "2"}, {"hyperbolaasquaredfield", "25"},
          {"hyperbolabsquaredfield", "16"}});
    fill(c.entries);
    // The (h,k) rows write y minus the signed centre straight into the text, so k -2.0 reads "y
    // --2.0".
    choose(kHyperbola, c.row);
    click("PushButton51");
    // Vertices print as 5.0 for an a² of 25 and as √2.0 for an a² of 2. Slopes show roots to two
    // decimals, so √2 prints as 1.41, and a negative a² gives NAN.
    for (size_t i = 0; i < kHyperbola.results.size(); ++i)
      EXPECT_EQ(text(kHyperbola.results[i]), c.texts[i]) << "row " << c.row << " " << kHyperbola.results[i];
  }
}

TEST_F(ConicsTabTest, ResultsShowWholeAndLongOnesSmaller) {
  // Row 4 of both groups fills every result label with its (h,k) texts.
  choose(kEllipse, 4);
  click("PushButton47");
  choose(kHyperbola, 4);
  click("PushButton51");
  // The sentences wrap; the points, lengths and lines show whole at their own size.
  for (const char* name : {"ellipsecenter", "ellipsefoci", "ellipsevertices", "ellipsemajoraxis", "ellipseminoraxis",
                           "hyperbolacentered", "hyperbolafoci", "hyperbolavertices", "hyperbolaasymptote"}) {
    // Each result label must show its whole text at size 11.
    EXPECT_TRUE(main->label(name).showsWhole()) << name;
    EXPECT_EQ(main->label(name).shownTextSize(), 11) << name;
  }
  // Two-digit centres and roots make the asymptotes too wide for 11 pixels.
  fill({{"hyperbolahfield", "-12.25"}, {"hyperbolakfield", "13.75"}, {"hyperbolaasquaredfield", "20.5"},
        {"hyperbolabsquaredfield", "16.25"}});
  // With h -12.25 and k 13.75 the lines read (x - 12.25) and y --13.75. The slope is √16.25 ≈ 4.03
  // over √20.5 ≈ 4.53, which lengthens both asymptote lines.
  click("PushButton51");
  const kit::Label& asymptotes = main->label("hyperbolaasymptote");
  EXPECT_EQ(asymptotes.text(), "Asymptote:  y --13.75 = (4.03/4.53)(x - 12.25)" + nl(20) +
                                   "y --13.75 = -(4.03/4.53)(x - 12.25)");
  EXPECT_TRUE(asymptotes.showsWhole());
  // The label shrinks its text below 11 so the whole text still shows, and the shorter vertices
  // text stays whole.
  EXPECT_LT(asymptotes.shownTextSize(), 11);
  EXPECT_TRUE(main->label("hyperbolavertices").showsWhole());
}

}  // namespace
