// The "Axes Rotation" tab through its widgets: layout, "Solve", "Reset All"
// and the example window.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "page/pictures.h"
#include "tabs/conics/conicshelp.h"
#include "tabs/conics/placement.h"
#include "tabs/conics/rotationcases.h"
#include "tabs/conics/rotationtab.h"
#include "tabs/helpwindowcheck.h"
#include "tabs/tabtest.h"

namespace {

namespace kt = kit::testing;

// The six coefficient fields A to F, in the order of rotationcases::Case::in.
const char* const kEntries[] = {"arotation", "brotation", "crotation", "drotation", "erotation", "frotation"};
// The turned coefficients A′, C′, D′, E′ and F′, in the order of Case::out; no field holds a B′.
const char* const kTurned[] = {"aaprime", "ccprime", "ddprime", "eeprime", "ffprime"};
using rotationcases::kEllipse;
using rotationcases::kHyperbola;
using rotationcases::kParabola;

class RotationTabTest : public TabTest<RotationTab> {
 protected:
  std::string text(const std::string& name) const { return main->control(name).text(); }
  // Replaces the text of all six entry fields in kEntries order, A first.
  void enter(const std::array<std::string_view, 6>& values) {
    for (int i = 0; i < 6; ++i) kt::replaceText(main->field(kEntries[i]), values[static_cast<std::size_t>(i)]);
  }
  // PushButton1 is the "Solve" button in the layout table below.
  void solve() { kt::click(main->button("PushButton1")); }
  // Reads the five result fields in kTurned order, so one comparison covers a whole Case::out.
  std::vector<std::string> turned() const {
    std::vector<std::string> out;
    for (const char* f : kTurned) out.push_back(text(f));
    return out;
  }
};

// ---------------------------------------------------------------- layout

TEST_F(RotationTabTest, FortyThreeControlsInCreationOrder) {
  const std::vector<std::string> expected{
      "GroupBox28",    "StaticText42112",  "StaticText421121",  "StaticText4211211", "StaticText4211212",
      "PushButton1",   "conicfind",        "PushButton7",       "PushButton53",      "GroupBox27",
      "StaticText421", "StaticText4211",   "StaticText42111",   "StaticText421111",  "StaticText4211111",
      "StaticText186", "StaticText42",     "StaticText41",      "frotation",         "StaticText37",
      "erotation",     "StaticText33",     "drotation",         "StaticText29",      "crotation",
      "StaticText25",  "brotation",        "StaticText16",      "arotation",         "StaticText40",
      "StaticText46",  "StaticText50",     "StaticText54",      "StaticText58",      "StaticText62",
      "angleofrotation", "StaticText188",  "StaticText59",      "ffprime",           "eeprime",
      "ddprime",       "ccprime",          "aaprime"};
  std::vector<std::string> names;
  for (const auto& c : main->controls()) {
    // Only controls on tab panel 8 count; the window also holds the other tabs' controls.
    if (c->tabPanelIndex() != 8) continue;
    names.push_back(c->name());
    EXPECT_TRUE(c->shown()) << c->name();
    EXPECT_TRUE(c->enabled()) << c->name();
    // Only the term labels between the fields belong to the frames.
    const bool term = c->name().rfind("StaticText42", 0) == 0 && c->name().size() > 12;
    const bool inFrame = term || c->name() == "StaticText421";
    // The upper frame GroupBox27 starts at top 117 and the lower GroupBox28 at 242, so a top of
    // 200 separates them. StaticText421 at 153 belongs to GroupBox27, and StaticText42112 at 283
    // to GroupBox28.
    EXPECT_EQ(c->parentName(), inFrame ? (c->top() < 200 ? "GroupBox27" : "GroupBox28") : "TabPanel1") << c->name();
  }
  EXPECT_EQ(names, expected);
}

TEST_F(RotationTabTest, StartTextsAndSizes) {
  const conicstest::Placement rows[] = {
      {"GroupBox27", 152, 117, 688, 96, "", 12},
      {"GroupBox28", 152, 242, 688, 100, "", 12},
      {"StaticText186", 176, 124, 312, 16, "Insert the conic equation in this form:", 11},
      {"arotation", 176, 152, 35, 22, "0", 12},
      {"StaticText421", 217, 153, 32, 20, "x² +", 16},
      {"brotation", 260, 154, 35, 22, "0", 12},
      {"StaticText4211", 302, 152, 32, 20, "xy +", 16},
      {"StaticText42111", 394, 152, 32, 20, "y² +", 16},
      {"StaticText421111", 471, 153, 32, 20, "x +", 16},
      {"StaticText4211111", 557, 153, 32, 20, "y +", 16},
      {"frotation", 595, 154, 35, 22, "0", 12},
      {"StaticText42", 638, 155, 32, 20, "= 0", 14},
      {"StaticText16", 178, 179, 33, 20, "A", 13},
      {"StaticText41", 595, 181, 33, 20, "F", 13},
      {"StaticText188", 164, 249, 312, 16, "The equation where the xy term is eliminated:", 11},
      {"aaprime", 166, 281, 35, 22, "0", 12},
      {"StaticText42112", 208, 283, 32, 20, "x² +", 16},
      {"StaticText421121", 289, 283, 32, 20, "y² +", 16},
      {"StaticText4211212", 368, 283, 32, 20, "x +", 16},
      {"StaticText4211211", 449, 283, 32, 20, "y +", 16},
      {"ffprime", 493, 283, 35, 22, "0", 12},
      {"StaticText62", 531, 284, 32, 20, "= 0", 14},
      {"StaticText40", 168, 309, 33, 20, "A", 16},
      {"StaticText58", 493, 311, 33, 20, "F", 16},
      {"StaticText59", 650, 265, 144, 16, "Angle of Rotation needed:", 11},
      {"angleofrotation", 654, 303, 133, 19, "Aº", 16},
      {"PushButton7", 300, 360, 103, 20, "Reset All", 12},
      {"PushButton1", 426, 360, 111, 20, "Solve", 12},
      {"PushButton53", 555, 360, 133, 20, "Example Problem", 12},
      {"conicfind", 147, 444, 401, 20, "", 10},
  };
  conicstest::expectPlaced(*main, rows);
  // All eleven number fields start at "0", while angleofrotation starts with its "Aº" caption.
  for (const char* f : kEntries) EXPECT_EQ(text(f), "0") << f;
  for (const char* f : kTurned) EXPECT_EQ(text(f), "0") << f;
  EXPECT_EQ(main->defaultButton(), &main->button("PushButton1"));
}

TEST_F(RotationTabTest, TermLabelsShowWhole) {
  for (const char* name : {"StaticText421", "StaticText4211", "StaticText42111", "StaticText421111", "StaticText4211111",
                           "StaticText42112", "StaticText421121", "StaticText4211212", "StaticText4211211"}) {
    EXPECT_TRUE(main->label(name).showsWhole()) << name;
  }
  // "xy +" is wider than its 32 pixels at 16.
  EXPECT_LT(main->label("StaticText4211").shownTextSize(), 16);
}

TEST_F(RotationTabTest, TabKeyRunsThroughTheEntries) {
  // Focus starts on A. Five Tab presses must visit B, C, D and E and land on F; the assert at each
  // step stops at the first wrong field.
  main->control(kEntries[0]).setFocus();
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(main->control(kEntries[i]).hasFocus()) << kEntries[i];
    kt::pressKey(main->control(kEntries[i]), "Tab");
  }
  EXPECT_TRUE(main->control(kEntries[5]).hasFocus());
}

// ---------------------------------------------------------------- Solve

TEST_F(RotationTabTest, SolveTable) {
  // Cases run back to back with no reset, and each one enters all six values. In the first case, A
  // = 5, B = -6 and C = 5 give B²-4AC = 36 - 100 < 0, an ellipse. A = C makes the angle 45.00º,
  // and the turned A′ and C′ read 2 and 8.
  for (const rotationcases::Case& c : rotationcases::kCases) {
    enter(c.in);
    solve();
    std::string where;
    // Joins the six inputs with spaces to name the failing case.
    for (auto v : c.in) where += std::string(v) + " ";
    EXPECT_EQ(turned(), std::vector<std::string>(c.out.begin(), c.out.end())) << where;
    EXPECT_EQ(text("angleofrotation"), c.angle) << where;
    EXPECT_EQ(text("conicfind"), c.kind) << where;
  }
  // The entries stay as typed.
  enter({"2", "x", "2", "", "-", "7"});
  solve();
  // Text that was read as 0 is left in its field, not rewritten as 0.
  EXPECT_EQ(text("brotation"), "x");
  EXPECT_EQ(text("erotation"), "-");
}

// The six zeros at start give B²-4AC = 0, so the sentence is the parabola's and the angle is no
// turn.
TEST_F(RotationTabTest, TheFreshTabSolvesToNoTurn) {
  solve();
  EXPECT_EQ(turned(), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
  EXPECT_EQ(text("angleofrotation"), "0.00º");
  EXPECT_EQ(text("conicfind"), kParabola);
}

TEST_F(RotationTabTest, ReturnSolves) {
  enter({"5", "-6", "5", "0", "0", "-8"});
  // Return in the last entry runs the same solve as the button, which is the window's default
  // button.
  kt::pressKey(main->field("frotation"), "Return");
  EXPECT_EQ(text("aaprime"), "2");
  EXPECT_EQ(text("angleofrotation"), "45.00º");
  EXPECT_EQ(text("conicfind"), kEllipse);
}

TEST_F(RotationTabTest, AnUndefinedDiscriminantKeepsTheSentence) {
  // This first solve leaves the hyperbola sentence in conicfind.
  enter({"2", "3", "-2", "4", "5", "6"});
  solve();
  // 1e39 lies beyond single precision's range, so the squares become infinite and B²-4AC is NaN.
  // No comparison with zero holds, so the first solve's sentence stays while A′ and the angle read
  // NAN.
  enter({"1e39", "1e39", "1e39", "0", "0", "0"});
  solve();
  EXPECT_EQ(text("conicfind"), kHyperbola);
  EXPECT_EQ(text("aaprime"), "NAN");
  EXPECT_EQ(text("angleofrotation"), "NANº");
}

// Typing in neither an entry nor a result field solves anything: the angle keeps its starting
// caption and conicfind stays empty.
TEST_F(RotationTabTest, TypingComputesNothing) {
  kt::typeText(main->field("arotation"), "5");
  kt::typeText(main->field("aaprime"), "9");
  EXPECT_EQ(text("ccprime"), "0");
  EXPECT_EQ(text("angleofrotation"), "Aº");
  EXPECT_EQ(text("conicfind"), "");
}

TEST_F(RotationTabTest, ResetAllZeroesElevenFieldsAndEmptiesBothLabels) {
  enter({"2", "3", "-2", "4", "5", "6"});
  solve();
  // PushButton7 is "Reset All". Unlike the start state, it leaves angleofrotation empty rather
  // than showing "Aº".
  kt::click(main->button("PushButton7"));
  for (const char* f : kEntries) EXPECT_EQ(text(f), "0") << f;
  for (const char* f : kTurned) EXPECT_EQ(text(f), "0") << f;
  EXPECT_EQ(text("angleofrotation"), "");
  EXPECT_EQ(text("conicfind"), "");
}

// ---------------------------------------------------------------- example

TEST_F(RotationTabTest, ExampleProblemOpensOneWindow) {
  // The entries are typed first so the checks below can show that the example leaves them alone.
  enter({"2", "3", "-2", "4", "5", "6"});
  helpcheck::press(*main, "PushButton53", 2);
  // The one window opened is a rotatedconics with this title, showing pictures::rotate1 loaded
  // from rotate.gif.
  helpcheck::expectOneWindow({"rotatedconics", "Rotating a Conic to eliminate the Bxy term", 551, 441, 0, 0, 557, 451,
                              &pictures::rotate1, "rotate.gif"});
  rotatedconics* w = kit::liveInstance<rotatedconics>();
  ASSERT_NE(w, nullptr);
  // The picture is the window's only control.
  ASSERT_EQ(w->controls().size(), 1u);
  // Nothing on the tab changed.
  EXPECT_EQ(text("aaprime"), "0");
  EXPECT_EQ(text("brotation"), "3");
}

}  // namespace
