// The "Vectors" tab's rows driven through their widgets: entry by magnitude
// and angle, entry by components, and switching between the two, each
// from a fresh window and with the exact texts the tab writes.
#include <string>
#include <vector>

#include "kit/numbers.h"
#include "tabs/vectors/vectorstest.h"

namespace {

using namespace vectorstest;

// The four summary labels in the order of Case::overallRow: magnitude, angle, x and y.
const char* const kOverallRow[] = {"overallmagtext", "angletext", "xtext", "ytext"};

// ---------------------------------------------------------------- mode 0

TEST_F(VectorsTabTest, MagnitudeAndAngleRowsMakeTheResultant) {
  // A row entered by magnitude and angle: row number, magnitude text and angle text.
  struct Vector {
    int n;
    const char* m;
    const char* a;
  };
  // Expected texts after all rows are entered. A nullptr in xnet or local skips that check; dark
  // is the highlighted quadrant (1 N/E, 2 N/W, 3 S/W, 4 S/E in these cases).
  struct Case {
    std::vector<Vector> rows;
    const char* xnet;
    const char* ynet;
    const char* local;
    const char* overall;
    const char* magnitude;
    const char* quadrant;
    int dark;
    const char* overallRow[4];  // nullptr: not checked
  };
  // 5 at 30 gives x = 5·cos 30 = 4.330127…, while y ends slightly above 2.5, so texts are compared
  // digit for digit. A magnitude of −5 at 30 points the opposite way, overall 210, S/W. Equal and
  // opposite rows cancel: every value 0 and the angle "n/a".
  const Case cases[] = {
      {{{1, "5", "30"}}, "4.33012701891794", "2.5000000000073666", "30.00000000009731", "30.00000000009731", "5",
       "º N/E", 1, {"5.0", "30.0º", "4.33", "2.5"}},
      {{{3, "5", "90"}}, "-2.5517059836284813e-11", "5", "-89.9999999997071", "90.0000000002929", "5", "º N/W", 2,
       {"5.0", "90.0º", ".0", "5.0"}},
      {{{8, "5", "180"}}, "-5", "-5.1034119672569625e-11", "0", "180", "5", "º S/W", 3,
       {"5.0", "180.0º", "-5.0", ".0"}},
      {{{5, "5", "270"}}, nullptr, "-5", nullptr, "270.0000000008777", "5", "º S/E", 4,
       {"5.0", "270.0º", ".0", "-5.0"}},
      {{{2, "-5", "30"}}, "-4.33012701891794", "-2.5000000000073666", "30.00000000009731", "210.00000000009732", "5",
       "º S/W", 3, {"5.0", "210.0º", "-4.33", "-2.5"}},
      {{{1, "5", "30"}, {6, "-5", "30"}}, "0", "0", "0", "0", "0", "º N/E", 1, {".0", "n/a", ".0", ".0"}},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh window, so rows left by the previous case add nothing to its
    // resultant.
    fresh();
    for (const Vector& v : c.rows) enterPolar(v.n, v.m, v.a);
    const std::string label = std::string(c.rows[0].m) + " at " + c.rows[0].a;
    if (c.xnet) {
      EXPECT_EQ(text("horizontalmagnitude"), c.xnet) << label;
    }
    EXPECT_EQ(text("verticalmagnitude"), c.ynet) << label;
    if (c.local) {
      EXPECT_EQ(text("angle"), c.local) << label;
    }
    EXPECT_EQ(text("bigangle"), c.overall) << label;
    EXPECT_EQ(text("mainmagnitude"), c.magnitude) << label;
    EXPECT_EQ(text("quadrant"), c.quadrant) << label;
    EXPECT_EQ(darkQuadrant(), c.dark) << label;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(text(kOverallRow[i]), c.overallRow[i]) << label << " " << kOverallRow[i];
  }
}

// Entering a magnitude and angle rewrites the row's own components, each row on its own.
TEST_F(VectorsTabTest, ARowsComponentsFollowItsMagnitudeAndAngle) {
  enterPolar(3, "5", "30");
  EXPECT_EQ(text("xcomponent3"), "4.33012701891794");
  EXPECT_EQ(text("ycomponent3"), "2.5000000000073666");
  // A magnitude alone gives the vector along the x axis.
  set("mmagnitude4", "7");
  EXPECT_EQ(text("xcomponent4"), "7");
  EXPECT_EQ(text("ycomponent4"), "0");
  // Emptying the magnitude converts the row with 0 (the sine of 30 is
  // positive, so no negative zero).
  set("mmagnitude3", "");
  EXPECT_EQ(text("xcomponent3"), "0");
  EXPECT_EQ(text("ycomponent3"), "0");
  EXPECT_EQ(text("horizontalmagnitude"), "7");
}

// In mode 0, typed components change only their own fields. The next conversion of the row,
// triggered here by its angle, overwrites them with 5 at 0, giving (5, 0).
TEST_F(VectorsTabTest, ComponentsTypedInMode0WaitForTheRowsNextConversion) {
  enterPolar(3, "5", "30");
  const auto before = snapshot();
  type("xcomponent3", "1");
  type("ycomponent3", "abc");
  EXPECT_EQ(changed(before, snapshot()), (Names{"xcomponent3", "ycomponent3"}));
  set("aangle3", "0");
  EXPECT_EQ(text("xcomponent3"), "5");
  EXPECT_EQ(text("ycomponent3"), "0");
}

// Row 5's −5 at 30 cancels row 2's 5 at 30, so the overall angle falls to 0 in the N/E quadrant.
TEST_F(VectorsTabTest, TypingKeyByKeyEndsAsTheWholeText) {
  // Row 2's angle also converts on each key press, before the key's text
  // change converts again.
  type("mmagnitude2", "5");
  type("aangle2", "30");
  EXPECT_EQ(text("xcomponent2"), "4.33012701891794");
  EXPECT_EQ(text("ycomponent2"), "2.5000000000073666");
  EXPECT_EQ(text("bigangle"), "30.00000000009731");
  type("mmagnitude5", "-5");
  type("aangle5", "30");
  EXPECT_EQ(text("bigangle"), "0");
  EXPECT_EQ(text("quadrant"), "º N/E");
}

// Junk texts in components and the net value show what a key press rewrites. Row 2's conversion
// gives 4.33… and adds row 3's 2 at 0, for a net 6.33….
TEST_F(VectorsTabTest, AKeyInRow2sAngleReconvertsRow2) {
  enterPolar(2, "5", "30");
  enterPolar(3, "2", "0");
  set("xcomponent2", "junk");
  set("xcomponent3", "junk");
  set("horizontalmagnitude", "junk");
  // An arrow changes no text, yet row 2 is converted and the panel recomputed.
  kt::pressKey(main->field("aangle2"), "Up");
  EXPECT_EQ(text("aangle2"), "30");
  EXPECT_EQ(text("xcomponent2"), "4.33012701891794");
  EXPECT_EQ(text("horizontalmagnitude"), "6.33012701891794");
  // Row 3's angle has no such handler.
  kt::pressKey(main->field("aangle3"), "Up");
  EXPECT_EQ(text("xcomponent3"), "junk");
  // In mode 1 the key converts nothing.
  mode(1);
  set("xcomponent2", "junk");
  kt::pressKey(main->field("aangle2"), "Up");
  EXPECT_EQ(text("xcomponent2"), "junk");
}

// ---------------------------------------------------------------- mode 1

TEST_F(VectorsTabTest, ComponentRowsGiveMagnitudeAndStandardAngle) {
  struct Case {
    const char* x;
    const char* y;
    const char* magnitude;
    const char* angle;
  };
  const Case cases[] = {
      {"3", "4", "5", "53.13010235415568"},
      {"1", "1", "1.4142135623730951", "44.99999999999975"},
      {"-1", "1", "1.4142135623730951", "135.00000000000026"},
      {"-1", "-1", "1.4142135623730951", "224.99999999999974"},
      {"1", "-1", "1.4142135623730951", "315.0000000000002"},
      {"0", "5", "5", "89.9999999999995"},
      {"0", "-5", "5", "269.9999999999995"},
      {"-5", "0", "5", "180"},
      {"0", "0", "0", "NAN"},
  };
  mode(1);
  for (const Case& c : cases) {
    set("aangle2", "typed");
    enterComponents(2, c.x, c.y);
    EXPECT_EQ(text("mmagnitude2"), c.magnitude) << c.x << ", " << c.y;
    EXPECT_EQ(text("aangle2"), c.angle) << c.x << ", " << c.y;
    // The typed components stay; the panel follows the written pair.
    EXPECT_EQ(text("xcomponent2"), c.x);
    EXPECT_EQ(text("ycomponent2"), c.y);
  }
  // "NAN" reads as 0: the (0, 0) row adds nothing.
  EXPECT_EQ(text("mainmagnitude"), "0");
  EXPECT_EQ(text("angletext"), "n/a");
}

TEST_F(VectorsTabTest, ComponentRowsReachTheResultantThroughMagnitudeAndAngle) {
  mode(1);
  enterComponents(4, "3", "4");
  // The resultant here goes through the magnitude and angle, so it is compared within a tolerance.
  EXPECT_NEAR(kit::Val(text("mainmagnitude")), 5, 1e-12);
  EXPECT_EQ(text("quadrant"), "º N/E");
  EXPECT_EQ(text("overallmagtext"), "5.0");
  EXPECT_EQ(text("xtext"), "3.0");
  EXPECT_EQ(text("ytext"), "4.0");
}

// A mode switch changes only the label styles, the popup and the net horizontal value. The typed
// "typed" there is replaced by the recomputed 4.33…; no row is converted.
TEST_F(VectorsTabTest, SwitchingModesRestylesAndRecomputesOnly) {
  enterPolar(1, "5", "30");
  set("horizontalmagnitude", "typed");
  auto before = snapshot();
  mode(1);
  EXPECT_EQ(changed(before, snapshot()),
            (Names{"angledisplaytext", "horizontalmagnitude", "magdisplaytext", "vectorpop", "xdisplaytext",
                   "ydisplaytext"}));
  EXPECT_FALSE(main->label("magdisplaytext").bold());
  EXPECT_FALSE(main->label("angledisplaytext").bold());
  EXPECT_TRUE(main->label("xdisplaytext").bold());
  EXPECT_TRUE(main->label("ydisplaytext").bold());
  EXPECT_EQ(text("horizontalmagnitude"), "4.33012701891794");
  // In mode 1 every text field on panel 6, including the components, is editable.
  for (const auto& c : main->controls()) {
    if (c->tabPanelIndex() == 6 && c->kind() == kit::Kind::TextClass) {
      EXPECT_FALSE(main->field(c->name()).readOnly()) << c->name();
    }
  }

  before = snapshot();
  mode(0);
  // Back in mode 0 the net value was just recomputed, so only the styles and the popup change.
  EXPECT_EQ(changed(before, snapshot()),
            (Names{"angledisplaytext", "magdisplaytext", "vectorpop", "xdisplaytext", "ydisplaytext"}));
  EXPECT_TRUE(main->label("magdisplaytext").bold());
  EXPECT_FALSE(main->label("ydisplaytext").bold());
}

// In mode 1 a typed magnitude and angle stay out of the components, even after switching to mode
// 0. The resultant reads the row's magnitude and angle, so 5 at 90 gives a vertical net of 5.
TEST_F(VectorsTabTest, AMagnitudeTypedInMode1WaitsButTheResultantUsesIt) {
  mode(1);
  const auto before = snapshot();
  type("mmagnitude3", "5");
  type("aangle3", "90");
  EXPECT_EQ(changed(before, snapshot()), (Names{"aangle3", "mmagnitude3"}));
  mode(0);
  EXPECT_EQ(text("xcomponent3"), "");
  EXPECT_EQ(text("ycomponent3"), "");
  EXPECT_EQ(text("verticalmagnitude"), "5");
  EXPECT_EQ(text("bigangle"), "90.0000000002929");
}

}  // namespace
