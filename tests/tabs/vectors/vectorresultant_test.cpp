// The "Vectors" tab's resultant panel driven through its widgets: the
// panel's own edits, "Clear all Entries" and the missing-vector solver,
// each from a fresh window and with the exact texts the tab writes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/numbers.h"
#include "tabs/vectors/vectorstest.h"

namespace {

using namespace vectorstest;

// The one text any solver case here expects in services().messages; in MissingVector the cases
// with an empty overall magnitude or angle expect exactly this one entry and no other.
constexpr const char* kNeedOverall =
    "You must know the overall magnitude and standard angle to calculate a missing vector";

// ---------------------------------------------------------------- panel edits

TEST_F(VectorsTabTest, AnOverallAngleRewritesOnlyTheNetComponents) {
  set("mainmagnitude", "5");
  // Taken after the overall magnitude is set, so the comparison below lists only what the
  // overall-angle edit changed.
  auto before = snapshot();
  set("bigangle", "90");
  // The overall-angle edit rewrites exactly these three fields; mainmagnitude, the local angle and
  // the quadrant text keep what they held.
  EXPECT_EQ(changed(before, snapshot()), (Names{"bigangle", "horizontalmagnitude", "verticalmagnitude"}));
  // The same text that sum gives for one row of 5 at 90 degrees: the typed degree factor puts 90
  // just past pi/2, so the cosine is a tiny negative number and not 0.
  EXPECT_EQ(text("horizontalmagnitude"), "-2.5517059836284813e-11");
  EXPECT_EQ(text("verticalmagnitude"), "5");
  // The start state has the third marker at 0; after this angle handler it is 1, and that is what
  // the cases below depend on.
  EXPECT_EQ(markers(), (VectorsTab::Markers{1, 1, 1}));

  // From now on X-Net and Y-Net recompute the magnitude, angles and label,
  // and leave the indicator and the "Overall:" row alone.
  struct Case {
    // x and y are typed into X-Net and Y-Net; the other four are the texts expected afterwards in
    // quadrant, mainmagnitude, angle and bigangle.
    const char* x;
    const char* y;
    const char* quadrant;
    const char* magnitude;
    const char* local;
    const char* overall;
  };
  // These handlers write the plain quadrant form (º NE), not the slashed º N/E. In the fourth case
  // |y| is below 1e-06, so the local angle is 0 while the negative y still picks SE and an overall
  // 360. In the last case the empty fields read as 0 and give NE and zeros.
  const Case cases[] = {
      {"3", "4", "º NE", "5", "53.13010235415568", "53.13010235415568"},
      {"-3", "4", "º NW", "5", "-53.13010235415568", "126.86989764584432"},
      {"3", "-4", "º SE", "5", "-53.13010235415568", "306.86989764584433"},
      {"1", "-0.0000005", "º SE", "1.000000000000125", "0", "360"},
      {"", "", "º NE", "0", "0", "0"},
  };
  // The cases run one after another in the same window, with no fresh() between them; only the
  // snapshot is retaken each time.
  for (const Case& c : cases) {
    before = snapshot();
    set("horizontalmagnitude", c.x);
    set("verticalmagnitude", c.y);
    // The typed texts are left as typed, so "-0.0000005" and "" survive unchanged.
    EXPECT_EQ(text("horizontalmagnitude"), c.x);
    EXPECT_EQ(text("verticalmagnitude"), c.y);
    EXPECT_EQ(text("quadrant"), c.quadrant) << c.x << ", " << c.y;
    EXPECT_EQ(text("mainmagnitude"), c.magnitude) << c.x << ", " << c.y;
    EXPECT_EQ(text("angle"), c.local) << c.x << ", " << c.y;
    EXPECT_EQ(text("bigangle"), c.overall) << c.x << ", " << c.y;
    // Every changed field must be one of the six panel fields. No row field, indicator or
    // overall-row text may change.
    for (const std::string& name : changed(before, snapshot())) {
      const bool panel = name == "horizontalmagnitude" || name == "verticalmagnitude" || name == "quadrant" ||
                         name == "mainmagnitude" || name == "angle" || name == "bigangle";
      EXPECT_TRUE(panel) << name;
    }
    // The indicator stays on quadrant 1 even for the NW and SE cases, because these handlers do
    // not touch it.
    EXPECT_EQ(darkQuadrant(), 1);
    // The overall row keeps the zero-vector texts that overallRow gives for resultant(0, 0).
    expectOverallRow(".0", "n/a", ".0", ".0");
  }
}

TEST_F(VectorsTabTest, YNetEditedAloneGivesWhatXNetGives) {
  set("mainmagnitude", "1");
  set("angle", "10");  // an angle handler acts once
  set("horizontalmagnitude", "-3");
  set("verticalmagnitude", "-4");
  // (-3, -4) gives what resultant gives in its third-quadrant row: a positive local
  // 53.13010235415568 and an overall of 180 plus that.
  EXPECT_EQ(text("quadrant"), "º SW");
  EXPECT_EQ(text("angle"), "53.13010235415568");
  EXPECT_EQ(text("bigangle"), "233.13010235415567");
}

TEST_F(VectorsTabTest, ALocalAngleIsAStandardAngle) {
  set("mainmagnitude", "5");
  set("angle", "");
  // With magnitude 5 the local -45 is used as a standard angle, so x = 5·cos(-45°) ≈ 3.5355 and y
  // ≈ -3.5355. The two differ in their last digits because of the typed degree factor.
  type("angle", "-45");
  EXPECT_EQ(text("horizontalmagnitude"), "3.535533905923716");
  EXPECT_EQ(text("verticalmagnitude"), "-3.5355339059417594");
  EXPECT_EQ(text("angle"), "-45");
  EXPECT_EQ(text("mainmagnitude"), "5");
  // The overall angle is written as "0" and the quadrant text in its slashed form; neither is
  // derived from the -45.
  EXPECT_EQ(text("bigangle"), "0");
  EXPECT_EQ(text("quadrant"), "º N/E");
  // Emptying the angle reads as 0 degrees.
  set("angle", "");
  // An empty angle is 0 degrees, so magnitude 5 gives components 5 and 0.
  EXPECT_EQ(text("horizontalmagnitude"), "5");
  EXPECT_EQ(text("verticalmagnitude"), "0");
}

TEST_F(VectorsTabTest, RowsRecomputeThePanelAfterAnglesHaveActed) {
  // With every marker at 1, the resultant's X-Net and Y-Net writes run the
  // net-component recomputation too; the resultant's own texts remain.
  set("mainmagnitude", "5");
  set("bigangle", "45");
  enterPolar(1, "5", "30");
  EXPECT_EQ(text("horizontalmagnitude"), "4.33012701891794");
  // The round trip from 5 at 30 to components and back through the typed degree factors does not
  // return exactly 30.
  EXPECT_EQ(text("bigangle"), "30.00000000009731");
  EXPECT_EQ(text("quadrant"), "º N/E");
  EXPECT_EQ(markers(), (VectorsTab::Markers{1, 1, 1}));
}

// ---------------------------------------------------------------- Clear all Entries

TEST_F(VectorsTabTest, ClearAllFromComponentsMode) {
  // Mode 1 is component entry, so the rows below are typed as x and y.
  mode(1);
  enterComponents(1, "3", "4");
  enterComponents(7, "-2", "0");
  set("mainmagnitude", "9");
  // Setting mainmagnitude alone leaves the third marker at 0.
  ASSERT_EQ(markers(), (VectorsTab::Markers{1, 1, 0}));
  clearAll();
  // Clearing returns the popup to magnitude-and-angle entry, and the headers take that mode's
  // weight.
  EXPECT_EQ(main->popup("vectorpop").listIndex(), 0);
  EXPECT_TRUE(main->label("magdisplaytext").bold());
  EXPECT_TRUE(main->label("angledisplaytext").bold());
  EXPECT_FALSE(main->label("xdisplaytext").bold());
  EXPECT_FALSE(main->label("ydisplaytext").bold());
  expectRowsEmpty();
  // initialrefangle and the three polar panel fields are emptied, while X-Net and Y-Net are
  // written as "0".
  for (const char* f : {"initialrefangle", "angle", "mainmagnitude", "bigangle"}) EXPECT_EQ(text(f), "") << f;
  EXPECT_EQ(text("horizontalmagnitude"), "0");
  EXPECT_EQ(text("verticalmagnitude"), "0");
  EXPECT_EQ(text("quadrant"), "º N/E");
  EXPECT_EQ(darkQuadrant(), 1);
  expectOverallRow(".0", "n/a", ".0", ".0");
  // Clearing leaves every marker at 1, so the X-Net and Y-Net edits right after recompute the
  // panel.
  EXPECT_EQ(markers(), (VectorsTab::Markers{1, 1, 1}));

  // X-Net and Y-Net now recompute; a second clear ends with their form.
  set("horizontalmagnitude", "3");
  set("verticalmagnitude", "4");
  EXPECT_EQ(text("mainmagnitude"), "5");
  EXPECT_EQ(text("quadrant"), "º NE");
  clearAll();
  // The second clear ends with the plain º NE form written by the X-Net and Y-Net handlers, not
  // the º N/E that the first clear left.
  EXPECT_EQ(text("quadrant"), "º NE");
  EXPECT_EQ(text("horizontalmagnitude"), "0");
  EXPECT_EQ(text("verticalmagnitude"), "0");
  for (const char* f : {"angle", "mainmagnitude", "bigangle"}) EXPECT_EQ(text(f), "") << f;
  // Neither clear raises a message box.
  EXPECT_TRUE(services().messages.empty());
}

TEST_F(VectorsTabTest, ClearAllThenRow1ConvertsAtOnce) {
  enterPolar(1, "5", "30");
  enterPolar(2, "2", "180");
  clearAll();
  expectRowsEmpty();
  EXPECT_EQ(text("quadrant"), "º N/E");
  // After a clear, row 1 converts at once and gives the same texts that a fresh window gives for 5
  // at 30.
  enterPolar(1, "5", "30");
  EXPECT_EQ(text("xcomponent1"), "4.33012701891794");
  EXPECT_EQ(text("bigangle"), "30.00000000009731");
  EXPECT_EQ(text("quadrant"), "º N/E");
}

// ---------------------------------------------------------------- solver

TEST_F(VectorsTabTest, MissingVector) {
  // n is the row number; m and a are typed into it through enterPolar before the overall vector is
  // set.
  struct Vector {
    int n;
    const char* m;
    const char* a;
  };
  struct Case {
    const char* overallMagnitude;  // typed last, after the rows
    const char* overallAngle;
    std::vector<Vector> rows;
    // The row whose button solve presses; the results are read from that row's fields.
    int target;
    // magcheck starts checked; false means it is clicked once to clear it, which gives the signed
    // result.
    bool positiveOnly;
    const char* magnitude;
    const char* angle;
    bool message;
  };
  // 10 at 300 gives -59.99…, which is not brought into 0 to 360. An overall of "0" counts as
  // known, but "" raises the message; in both cases the row is still written (4 at 180). The last
  // case solves row 8.
  const Case cases[] = {
      {"10", "120", {}, 2, true, "10", "120.0000000003902", false},
      {"10", "120", {}, 2, false, "-10", "-59.99999999960979", false},
      {"10", "300", {}, 2, true, "10", "-59.999999999024986", false},
      {"10", "90", {}, 2, true, "10", "90.0000000002929", false},
      {"0", "0", {{1, "5", "0"}, {3, "5", "180"}, {4, "3", "90"}}, 2, true, "2.9999999999489657",
       "-89.9999999997071", false},
      {"0", "0", {{1, "2", "60"}, {3, "-2", "-60"}}, 2, true, "3.464101615144559", "-89.9999999999995", false},
      {"", "30", {{3, "4", "0"}}, 2, true, "4", "180", true},
      {"0", "30", {{3, "4", "0"}}, 2, true, "4", "180", false},
      {"5", "0", {{1, "5", "0"}}, 2, true, "0", "0", false},
      {"", "", {}, 2, true, "0", "0", true},
      {"10", "", {}, 8, true, "10", "0", true},
  };
  for (const Case& c : cases) {
    // Each case starts from a new window, so rows, markers and the checkbox from earlier cases do
    // not carry over.
    fresh();
    for (const Vector& v : c.rows) enterPolar(v.n, v.m, v.a);
    if (!c.positiveOnly) kt::click(main->checkBox("magcheck"));
    set("mainmagnitude", c.overallMagnitude);
    set("bigangle", c.overallAngle);
    solve(c.target);
    const std::string label = std::string(c.overallMagnitude) + " at " + c.overallAngle;
    EXPECT_EQ(text(row("mmagnitude", c.target)), c.magnitude) << label;
    EXPECT_EQ(text(row("aangle", c.target)), c.angle) << label;
    // The solved row's radio button ends cleared.
    EXPECT_FALSE(main->radio(row("vectorbutton", c.target)).value()) << label;
    EXPECT_EQ(main->popup("vectorpop").listIndex(), 0) << label;
    EXPECT_EQ(services().messages, c.message ? std::vector<std::string>{kNeedOverall} : std::vector<std::string>{})
        << label;
  }
}

TEST_F(VectorsTabTest, SolvedRowIsConvertedAndTheResultantGivesTheOverallBack) {
  enterPolar(1, "3", "0");
  set("mainmagnitude", "5");
  set("bigangle", "53.13010235415568");
  solve(4);
  // Only near-equality is checked, because the typed degree factors leave noise in the last
  // digits.
  EXPECT_NEAR(kit::Val(text("mmagnitude4")), 4, 1e-9);
  EXPECT_NEAR(kit::Val(text("aangle4")), 90, 1e-9);
  EXPECT_NEAR(kit::Val(text("ycomponent4")), 4, 1e-9);
  EXPECT_NEAR(kit::Val(text("xcomponent4")), 0, 1e-9);
  // The converted row feeds the resultant, which then gives back the overall 5 at
  // 53.13010235415568 that was typed.
  EXPECT_NEAR(kit::Val(text("mainmagnitude")), 5, 1e-9);
  EXPECT_NEAR(kit::Val(text("bigangle")), 53.13010235415568, 1e-9);
  // The same button solves again at once from the fields as they now stand.
  solve(4);
  EXPECT_NEAR(kit::Val(text("mmagnitude4")), 4, 1e-9);
}

TEST_F(VectorsTabTest, SolvingRow1AlsoWritesItsSignedComponents) {
  set("mainmagnitude", "10");
  set("bigangle", "120");
  // With no other rows, the missing vector is the overall 10 at 120 itself.
  solve(1);
  EXPECT_EQ(text("mmagnitude1"), "10");
  EXPECT_EQ(text("aangle1"), "120.0000000003902");
  // Taken from the signed form, -10 at the arc angle -59.99999999960979, not from the 10 at 120 on
  // display: (-10)·cos(-60°) ≈ -5 and (-10)·sin(-60°) ≈ 8.66.
  EXPECT_EQ(text("xcomponent1"), "-5.000000000029516");
  EXPECT_EQ(text("ycomponent1"), "8.660254037827345");
  // The resultant is the converted row's.
  EXPECT_EQ(text("quadrant"), "º N/W");
  // A zero missing vector gives row 1 zero components, not "NAN".
  clearAll();
  // Row 3 equals the overall 5 at 0 that follows, so the missing row 1 is the zero vector.
  enterPolar(3, "5", "0");
  set("mainmagnitude", "5");
  set("bigangle", "0");
  solve(1);
  // A zero remainder is written as 0 at 0, not as the NAN angle that polar(0, 0) gives.
  EXPECT_EQ(text("mmagnitude1"), "0");
  EXPECT_EQ(text("aangle1"), "0");
  EXPECT_EQ(text("xcomponent1"), "0");
  EXPECT_EQ(text("ycomponent1"), "0");
}

TEST_F(VectorsTabTest, SolvingInComponentsModeUsesTheTypedOverallVector) {
  mode(1);
  enterComponents(3, "3", "4");
  set("mainmagnitude", "10");
  set("bigangle", "0");
  solve(2);
  // The remainder is (10 − 3, 0 − 4) = (7, -4), giving √65 ≈ 8.0623 at atan(-4/7) ≈ -29.74°.
  EXPECT_EQ(text("mmagnitude2"), "8.06225774831347");
  EXPECT_EQ(text("aangle2"), "-29.744881296955313");
  // Solving switches entry back to magnitude and angle, and the headers follow.
  EXPECT_EQ(main->popup("vectorpop").listIndex(), 0);
  EXPECT_TRUE(main->label("magdisplaytext").bold());
  EXPECT_TRUE(services().messages.empty());
  // Converted in mode 0: the row's components follow the solved pair.
  EXPECT_NEAR(kit::Val(text("xcomponent2")), 7, 1e-9);
  EXPECT_NEAR(kit::Val(text("ycomponent2")), -4, 1e-9);
  EXPECT_NEAR(kit::Val(text("mainmagnitude")), 10, 1e-9);
}

// Message boxes that also note what the solved row showed when they came.
class Watching : public kit::RecordingServices {
 public:
  // Records the text as the base class does, then runs onMessage so the test can read the window
  // at the moment the box appears.
  void messageBox(const std::string& text) override {
    RecordingServices::messageBox(text);
    if (onMessage) onMessage();
  }
  // Set by the test after construction; left empty, message boxes are only recorded.
  std::function<void()> onMessage;
};

TEST_F(VectorsTabTest, TheMessageComesAfterTheRowIsWrittenAndBeforeItsConversion) {
  auto watching = std::make_unique<Watching>();
  Watching& w = *watching;
  // setServices takes ownership; w is used only until the services are replaced at the end of the
  // test.
  kit::setServices(std::move(watching));
  std::vector<std::string> seen;
  // Captures by reference and overwrites seen on each message, so seen holds the state at the last
  // box.
  w.onMessage = [&] {
    seen = {text("mmagnitude2"), text("aangle2"), text("xcomponent2"),
            main->radio("vectorbutton2").value() ? "selected" : "clear"};
  };
  enterPolar(3, "4", "0");
  set("mainmagnitude", "");
  set("bigangle", "30");
  solve(2);
  // When the box appears, row 2 already holds 4 at 180, but xcomponent2 is still empty and its
  // radio button is cleared.
  EXPECT_EQ(seen, (std::vector<std::string>{"4", "180", "", "clear"}));
  // After the box, the row is converted: 4 at 180 gives x = -4.
  EXPECT_EQ(text("xcomponent2"), "-4");
  // Puts a plain RecordingServices back in place of the watcher.
  kit::setServices(std::make_unique<kit::RecordingServices>());
}

}  // namespace
