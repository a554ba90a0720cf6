// The "Triangulator" tab through its widgets.
#include <cmath>
#include <numbers>
#include <optional>
#include <set>

#include "kit/menu.h"
#include "kit/numbers.h"
#include "page/pictures.h"
#include "tabs/tabtest.h"
#include "tabs/triangle/triangletab.h"

namespace {

namespace kt = kit::testing;

// Multiplying degrees by kDeg gives radians, and dividing radians by it gives degrees, as
// angleOpposite does.
constexpr double kDeg = std::numbers::pi / 180;
// The four name tables share an index per side: entry i of kSideFields, kBoxes, kCoefficients and
// kRoots all belong to side i (0 = a, 1 = b, 2 = c).
const char* const kSideFields[] = {"aside", "bside", "cside"};
const char* const kAngleFields[] = {"aangle", "bangle", "cangle"};
const char* const kBoxes[] = {"CheckBox1", "CheckBox2", "CheckBox3"};
const char* const kCoefficients[] = {"co1", "co2", "co3"};
const char* const kRoots[] = {"root1", "root2", "root3"};
// The text recorded in services().messages when a right-triangle pass finds the first two angles
// equal.
constexpr const char* kSameAngles = "The first two angles cannot be the same";

// Rows of PopupMenu1 in their listed order. The tab keeps the chosen row as text in the hidden
// popfield1 ("0" to "3") and starts on kSelect.
enum Row { kTriangleABC = 0, kRight = 1, kOblique = 2, kSelect = 3 };

// TabTest builds a window holding only this page, selects its tab and has the services record
// messages, so each test starts from the page's initial texts.
class TriangleTabTest : public TabTest<TriangleTab> {
 protected:
  kit::TextField& field(const char* name) { return main->field(name); }
  std::string text(const char* name) { return main->control(name).text(); }
  // Choosing a row stores the kind and swaps the canvas picture, but computes and clears nothing
  // (PopupStoresTheKindAndShowsItsPicture).
  void choose(int row) { kt::choose(main->popup("PopupMenu1"), row); }
  // PushButton5 is "Calculate" and the window's default button, so Return in a field does the
  // same.
  void calculate() { kt::click(main->button("PushButton5")); }
  // A click toggles a box, so only ticked boxes are clicked; clicking every box would tick the
  // unticked ones. Clear All leaves the boxes as they are, which is why the case loop calls this
  // after it.
  void untickBoxes() {
    for (const char* box : kBoxes)
      if (main->checkBox(box).value()) kt::click(main->checkBox(box));
  }

  // Enters the six side and angle fields as a user replaces their texts.
  void enter(const char* const (&values)[6]) {
    // Same order as Case::in: the three sides, then the three angles.
    const char* const names[] = {"aside", "bside", "cside", "aangle", "bangle", "cangle"};
    for (int i = 0; i < 6; ++i) kt::replaceText(field(names[i]), values[i]);
  }

  // A side as the tab shows it: the field, or the coefficient times the
  // root of the field for a ticked box.
  double shownSide(int i) {
    // A ticked box makes the field the number under the root: field "9" with coefficient "2" gives
    // 2·√9 = 6; unticked, the field is the side itself.
    const double v = kit::Val(text(kSideFields[i]));
    return main->checkBox(kBoxes[i]).value() ? kit::Val(text(kCoefficients[i])) * std::sqrt(v) : v;
  }
};

// The angle opposite x, in degrees, by the law of cosines in double.
double angleOpposite(double x, double y, double z) { return std::acos((y * y + z * z - x * x) / (2 * y * z)) / kDeg; }

// Only controls on panel 2, this tab's panel, are kept; the expected list is in creation order, so
// a reordering fails even with the same names.
TEST_F(TriangleTabTest, ControlsInCreationOrder) {
  const std::vector<std::string> expected{
      "GroupBox34", "aside",        "bside",        "cside",        "aangle",       "StaticText11", "StaticText12",
      "StaticText13", "bangle",     "cangle",       "StaticText14", "StaticText15", "PushButton2",  "StaticText7",
      "StaticText18", "StaticText19", "area",       "StaticText20", "StaticText21", "popfield1",    "PushButton5",
      "CheckBox1",  "CheckBox2",    "CheckBox3",    "root1",        "root2",        "root3",        "co1",
      "co2",        "co3",          "PopupMenu1",   "StaticText218", "trianglecanvas"};
  std::vector<std::string> names;
  for (const auto& c : main->controls())
    if (c->tabPanelIndex() == 2) names.push_back(c->name());
  EXPECT_EQ(names, expected);

  // Only the group box, the warning label and the canvas sit directly on the tab panel; every
  // other control on panel 2 is a child of GroupBox34.
  for (const auto& c : main->controls()) {
    if (c->tabPanelIndex() != 2) continue;
    const bool onPanel = c->name() == "GroupBox34" || c->name() == "StaticText218" || c->name() == "trianglecanvas";
    EXPECT_EQ(c->parentName(), onPanel ? "TabPanel1" : "GroupBox34") << c->name();
  }
  // Because Calculate is the default button, ReturnPressesCalculate gets its result from a Return
  // in a side field.
  EXPECT_EQ(main->defaultButton(), &main->button("PushButton5"));
  EXPECT_EQ(main->button("PushButton2").caption(), "Clear All");
  EXPECT_EQ(main->checkBox("CheckBox3").caption(), "C: ");
  const kit::Control& warning = main->control("StaticText218");
  EXPECT_EQ(warning.text(), "This isn't a right triangle, make sure it conforms to the Pythagorean theorem.");
  EXPECT_EQ(warning.textColor(), (kit::Colour{255, 0, 0}));
  EXPECT_EQ(warning.textSize(), 11);
  EXPECT_EQ(main->control("root3").width(), 32);
  EXPECT_EQ(main->control("root1").textSize(), 15);
}

// The page opens with the 3-4-5 sides filled, the other fields empty, every box unticked with its
// root and coefficient hidden, and the popup on "Select Triangle".
TEST_F(TriangleTabTest, StartState) {
  EXPECT_EQ(text("aside"), "3");
  EXPECT_EQ(text("bside"), "4");
  EXPECT_EQ(text("cside"), "5");
  for (const char* name : {"aangle", "bangle", "cangle", "area"}) EXPECT_EQ(text(name), "") << name;
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(main->checkBox(kBoxes[i]).value());
    EXPECT_FALSE(main->control(kRoots[i]).visible());
    EXPECT_FALSE(main->control(kCoefficients[i]).visible());
    EXPECT_EQ(text(kCoefficients[i]), "1");
  }
  const kit::PopupMenu& popup = main->popup("PopupMenu1");
  ASSERT_EQ(popup.rowCount(), 4);
  EXPECT_EQ(popup.row(0), "Triangle ABC");
  EXPECT_EQ(popup.row(1), "Right Triangle");
  EXPECT_EQ(popup.row(2), "Oblique Triangle");
  EXPECT_EQ(popup.row(3), "Select Triangle");
  EXPECT_EQ(popup.listIndex(), 3);
  EXPECT_EQ(text("popfield1"), "3");
  EXPECT_FALSE(main->control("popfield1").visible());
  EXPECT_EQ(main->canvas("trianglecanvas").backdrop(), pictures::notriangleselected());
  EXPECT_FALSE(main->control("StaticText218").visible());
  // shown() follows the selected tab: the same button reports not shown once tab 1 is selected.
  EXPECT_TRUE(main->control("PushButton5").shown());
  kt::selectTab(*main, 1);
  EXPECT_FALSE(main->control("PushButton5").shown());
}

// Calculate rounds sides and angles to two decimals but writes the area unrounded ("6"). Box c
// stays unticked because 5 is a whole side.
TEST_F(TriangleTabTest, CalculateAtStart) {
  calculate();
  EXPECT_EQ(text("aside"), "3.00");
  EXPECT_EQ(text("bside"), "4.00");
  EXPECT_EQ(text("cside"), "5.00");
  EXPECT_EQ(text("aangle"), "36.87");
  EXPECT_EQ(text("bangle"), "53.13");
  EXPECT_EQ(text("cangle"), "90.00");
  EXPECT_EQ(text("area"), "6");
  for (const char* box : kBoxes) EXPECT_FALSE(main->checkBox(box).value());
  EXPECT_TRUE(services().messages.empty());
  // A second press starts from the rounded texts and finds the same.
  calculate();
  EXPECT_EQ(text("aangle"), "36.87");
  EXPECT_EQ(text("cangle"), "90.00");
  EXPECT_EQ(text("area"), "6");
}

TEST_F(TriangleTabTest, ReturnPressesCalculate) {
  kt::pressKey(field("aside"), "Return");
  EXPECT_EQ(text("aangle"), "36.87");
}

// One triangle typed into the tab: its popup row, the six texts, and the expected texts, boxes and
// true sides after Calculate.
struct Case {
  const char* name;
  int kind;
  const char* in[6];     // a, b, c, A, B, C as typed
  const char* out[7];    // a, b, c, A, B, C, area after "Calculate"
  bool radical[3];       // the boxes after "Calculate"
  double truth[3];       // the triangle's sides, computed independently
};

// A ticked side shows its square, for example SAS gives c = √(25 + 49 − 70·cos 60) = √39, shown as
// "39.00" with box c ticked. Likewise AAS gives b = 10·sin 60 / sin 40 ≈ 13.473, shown as 181.52.
// The hypotenuse 10 with A = 30 gives a = 5 as "25.00" and b = √75 as "75.00".
const Case kCases[] = {
    {"SSS", kTriangleABC, {"7", "8", "9", "", "", ""},
     {"7.00", "8.00", "9.00", "48.19", "58.41", "73.40", "26.832815"}, {false, false, false}, {7, 8, 9}},
    {"SAS", kTriangleABC, {"5", "7", "", "", "", "60"},
     {"5.00", "7.00", "39.00", "43.90", "76.10", "60.00", "15.155445"}, {false, false, true},
     {5, 7, std::sqrt(39.0)}},
    {"SAS obtuse", kTriangleABC, {"6", "10", "", "", "", "100"},
     {"6.00", "10.00", "156.84", "28.15", "51.85", "100.00", "29.544231"}, {false, false, true},
     {6, 10, std::sqrt(136 - 120 * std::cos(100 * kDeg))}},
    {"SSS before a kind is chosen", kSelect, {"3", "4", "5", "", "", ""},
     {"3.00", "4.00", "5.00", "36.87", "53.13", "90.00", "6"}, {false, false, false}, {3, 4, 5}},
    {"SSS oblique", kOblique, {"7", "8", "9", "", "", ""},
     {"7.00", "8.00", "9.00", "48.19", "58.41", "73.40", "26.832815"}, {false, false, false}, {7, 8, 9}},
    {"AAS oblique", kOblique, {"10", "", "", "40", "60", ""},
     {"10.00", "181.52", "234.73", "40.00", "60.00", "80.00", "66.34139"}, {false, true, true},
     {10, 10 * std::sin(60 * kDeg) / std::sin(40 * kDeg), 10 * std::sin(80 * kDeg) / std::sin(40 * kDeg)}},
    {"AAS oblique from b", kOblique, {"", "12", "", "30", "70", ""},
     {"40.77", "12.00", "158.16", "30.00", "70.00", "80.00", "37.72838"}, {true, false, true},
     {12 * std::sin(30 * kDeg) / std::sin(70 * kDeg), 12, 12 * std::sin(80 * kDeg) / std::sin(70 * kDeg)}},
    {"ASA oblique", kOblique, {"", "", "10", "50", "60", ""},
     {"66.46", "84.94", "10.00", "50.00", "60.00", "70.00", "35.299522"}, {true, true, false},
     {10 * std::sin(50 * kDeg) / std::sin(70 * kDeg), 10 * std::sin(60 * kDeg) / std::sin(70 * kDeg), 10}},
    {"SSA oblique", kOblique, {"8", "10", "", "40", "", ""},
     {"8.00", "10.00", "154.33", "40.00", "53.46", "86.54", "39.92691"}, {false, false, true},
     {8, 10, 8 * std::sin((140 - std::asin(10 * std::sin(40 * kDeg) / 8) / kDeg) * kDeg) / std::sin(40 * kDeg)}},
    {"right from two legs", kRight, {"3", "4", "", "", "", ""},
     {"3.00", "4.00", "5.00", "36.87", "53.13", "90.00", "6"}, {false, false, false}, {3, 4, 5}},
    {"right from a leg and the hypotenuse", kRight, {"5", "", "13", "", "", ""},
     {"5.00", "12.00", "13.00", "22.62", "67.38", "90.00", "30"}, {false, false, false}, {5, 12, 13}},
    {"right from the hypotenuse and A", kRight, {"", "", "10", "30", "", ""},
     {"25.00", "75.00", "10.00", "30.00", "60.00", "90.00", "21.650633"}, {true, true, false},
     {5, std::sqrt(75.0), 10}},
    {"right from a and A", kRight, {"7", "", "", "35", "", ""},
     {"49.00", "99.94", "148.94", "35.00", "55.00", "90.00", "34.989624"}, {true, true, true},
     {7, 7 / std::tan(35 * kDeg), 7 / std::sin(35 * kDeg)}},
    {"right from b and B", kRight, {"", "6", "", "", "50", ""},
     {"25.35", "6.00", "61.35", "40.00", "50.00", "90.00", "15.103794"}, {true, false, true},
     {6 / std::tan(50 * kDeg), 6, 6 / std::sin(50 * kDeg)}},
};

// Each case starts from Clear All and unticked boxes, so no field or box from the previous case
// feeds its passes.
TEST_F(TriangleTabTest, TrianglesOfEachKind) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    kt::click(main->button("PushButton2"));
    untickBoxes();
    choose(c.kind);
    enter(c.in);
    calculate();
    const char* const names[] = {"aside", "bside", "cside", "aangle", "bangle", "cangle", "area"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(text(names[i]), c.out[i]) << names[i];
    for (int i = 0; i < 3; ++i) EXPECT_EQ(main->checkBox(kBoxes[i]).value(), c.radical[i]) << kBoxes[i];
    // No case reaches the equal-angles message, so the recorded messages stay empty.
    EXPECT_TRUE(services().messages.empty());

    // Against the same triangle solved in double: sides and angles to the
    // two decimals shown, the area as written.
    const double a = c.truth[0], b = c.truth[1], cc = c.truth[2];
    // Shown values carry two decimals, so sides and angles must come within 0.006 of the
    // double-precision solution.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(shownSide(i), c.truth[i], 0.006) << kSideFields[i];
    EXPECT_NEAR(kit::Val(text("aangle")), angleOpposite(a, b, cc), 0.006);
    EXPECT_NEAR(kit::Val(text("bangle")), angleOpposite(b, a, cc), 0.006);
    // C is compared with the law of cosines only for the non-right kinds.
    if (c.kind != kRight) {
      EXPECT_NEAR(kit::Val(text("cangle")), angleOpposite(cc, a, b), 0.006);
    }
    // The area is checked against Heron's formula in double, with a tolerance that grows with the
    // square of the half-perimeter, since larger triangles give larger areas.
    const double s = (a + b + cc) / 2;
    EXPECT_NEAR(kit::Val(text("area")), std::sqrt(s * (s - a) * (s - b) * (s - cc)), 1e-4 * s * s);
  }
}

// Box a ticked with coefficient 2 and field 9 reads a = 2·√9 = 6, so 6-8-10 is a right triangle
// with area 24. The box, the coefficient and the "9" under the root all stay.
TEST_F(TriangleTabTest, RadicalSideIsReadAsCoefficientTimesRoot) {
  choose(kTriangleABC);
  kt::click(main->checkBox("CheckBox1"));
  kt::replaceText(field("co1"), "2");
  kt::replaceText(field("aside"), "9");  // a = 2·√9 = 6
  kt::replaceText(field("bside"), "8");
  kt::replaceText(field("cside"), "10");
  calculate();
  EXPECT_EQ(text("aside"), "9.00");
  EXPECT_EQ(text("co1"), "2");
  EXPECT_TRUE(main->checkBox("CheckBox1").value());
  EXPECT_EQ(text("aangle"), "36.87");
  EXPECT_EQ(text("bangle"), "53.13");
  EXPECT_EQ(text("cangle"), "90.00");
  EXPECT_EQ(text("area"), "24");
}

TEST_F(TriangleTabTest, ComputedRadicalSideResetsItsCoefficient) {
  // c entered as 2·√9.75, which is √39; the pass computes c again from a,
  // b and C, and writes it as 39 under the root: the coefficient becomes 1,
  // so the next passes read √39 and not 2·√39.
  choose(kTriangleABC);
  kt::click(main->checkBox("CheckBox3"));
  kt::replaceText(field("co3"), "2");
  enter({"5", "7", "9.75", "", "", "60"});
  calculate();
  EXPECT_EQ(text("cside"), "39.00");
  EXPECT_EQ(text("co3"), "1");
  // With the coefficient reset to 1, the shown c is 1·√39.
  EXPECT_NEAR(shownSide(2), std::sqrt(39.0), 1e-6);
  EXPECT_EQ(text("aangle"), "43.90");
  EXPECT_EQ(text("area"), "15.155445");
}

// Legs 1 and 1 give c = √2, written as 2 under the root. Box c is ticked, its root and coefficient
// shown, and the hidden "5" in co3 is replaced by "1".
TEST_F(TriangleTabTest, BoxesSetByAPassShowTheirRootAndCoefficient) {
  choose(kRight);
  enter({"1", "1", "", "", "", ""});
  kt::replaceText(field("co3"), "5");  // hidden, but the pass resets it
  calculate();
  for (int i = 0; i < 3; ++i) {
    const bool on = main->checkBox(kBoxes[i]).value();
    EXPECT_EQ(main->control(kRoots[i]).visible(), on) << kBoxes[i];
    EXPECT_EQ(main->control(kCoefficients[i]).visible(), on) << kBoxes[i];
  }
  EXPECT_TRUE(main->checkBox("CheckBox3").value());
  EXPECT_EQ(text("co3"), "1");
  EXPECT_EQ(text("cside"), "2.00");
  EXPECT_NEAR(shownSide(2), std::sqrt(2.0), 1e-6);

  // A whole side written back clears its box, which hides its root.
  choose(kTriangleABC);
  // Box c ticked with "7" means c = √7. C = 90 with a = 3 and b = 4 recomputes c = 5, which is
  // whole, so the box is cleared.
  untickBoxes();
  kt::click(main->checkBox("CheckBox3"));
  enter({"3", "4", "7", "", "", "90"});
  calculate();
  EXPECT_FALSE(main->checkBox("CheckBox3").value());
  EXPECT_FALSE(main->control("root3").visible());
  EXPECT_FALSE(main->control("co3").visible());
  EXPECT_EQ(text("cside"), "5.00");
}

// Legs 3 and 4 with c = 6 break a² + b² = c², and the right kind rewrites the sides from one
// another, so the last pass still disagrees.
TEST_F(TriangleTabTest, PythagoreanWarning) {
  choose(kRight);
  enter({"3", "4", "6", "", "", ""});
  calculate();
  // All three sides are rewritten from one another on each pass; the last
  // pass starts from sides that no longer agree.
  EXPECT_TRUE(main->control("StaticText218").shown());
  // It stays through Clear All and a change of kind, until a right-triangle
  // pass finds the sides in agreement.
  kt::click(main->button("PushButton2"));
  // The warning is neither hidden by Clear All nor by choosing another kind; only a right-triangle
  // pass on agreeing sides hides it again.
  choose(kTriangleABC);
  EXPECT_TRUE(main->control("StaticText218").visible());
  untickBoxes();
  enter({"3", "4", "5", "", "", ""});
  calculate();
  EXPECT_TRUE(main->control("StaticText218").visible());
  choose(kRight);
  calculate();
  EXPECT_FALSE(main->control("StaticText218").visible());
}

// With no side entered, every pass finds A = B = 45 again; four messages therefore means Calculate
// runs four passes, one message each.
TEST_F(TriangleTabTest, EqualFirstAnglesInARightTriangleWarnOncePerPass) {
  choose(kRight);
  enter({"", "", "", "45", "45", ""});
  calculate();
  EXPECT_EQ(services().messages, std::vector<std::string>(4, kSameAngles));
  EXPECT_EQ(text("cangle"), "90.00");
  EXPECT_EQ(text("area"), "0");
  services().messages.clear();

  // With a side as well the passes go on after the message and solve it.
  // The fourth pass starts from angles found from the three sides, which
  // are no longer exactly equal.
  enter({"1", "", "", "45", "45", ""});
  // One side is enough to solve the triangle, so by the fourth pass the angles come from the
  // sides, differ slightly, and only three messages are recorded.
  calculate();
  EXPECT_EQ(services().messages, std::vector<std::string>(3, kSameAngles));
  EXPECT_NEAR(shownSide(2), std::sqrt(2.0), 0.006);
  EXPECT_NEAR(shownSide(1), 1, 0.006);

  // Other kinds never show it.
  services().messages.clear();
  // The equal-angles message belongs to the right kind only.
  choose(kTriangleABC);
  calculate();
  EXPECT_TRUE(services().messages.empty());
}

// The rounding writes zero as ".00" with no leading zero and keeps a minus sign. The right kind
// overwrites the unreadable "x" in C with 90, and the area 0.5·4·(−3) = −6 is written unrounded.
TEST_F(TriangleTabTest, RoundingOfUnusualTexts) {
  choose(kRight);
  enter({"-3", "4", "", "", "", "x"});
  calculate();
  EXPECT_EQ(text("aside"), "-3.00");  // the sign stays
  EXPECT_EQ(text("cside"), ".00");    // never written
  EXPECT_EQ(text("aangle"), ".00");
  EXPECT_EQ(text("cangle"), "90.00");
  EXPECT_EQ(text("area"), "-6");       // 0.5·b·a, not rounded
  choose(kTriangleABC);
  enter({"abc", "0.5", "", "", "", ""});
  calculate();
  // "abc" reads as 0 and "0.5" rounds to ".50", again without a leading zero.
  EXPECT_EQ(text("aside"), ".00");
  EXPECT_EQ(text("bside"), ".50");
  // Sides that make no triangle: the passes write "NAN" angles, which the
  // rounding reads as 0; the area, not rounded, keeps "NAN".
  enter({"1", "2", "10", "", "", ""});
  calculate();
  EXPECT_EQ(text("aangle"), ".00");
  EXPECT_EQ(text("area"), "NAN");
}

// The box is ticked, coefficient 3 typed, then unticked, so its coefficient holds a value while
// hidden. The right pass on legs 1 and 1 then sets the boxes and shows the warning.
TEST_F(TriangleTabTest, ClearAllEmptiesOnlyTheSevenFields) {
  choose(kRight);
  enter({"1", "1", "", "", "", ""});
  kt::click(main->checkBox("CheckBox1"));
  kt::replaceText(field("co1"), "3");
  kt::click(main->checkBox("CheckBox1"));
  calculate();
  ASSERT_TRUE(main->control("StaticText218").visible());
  // Box states are captured before Clear All, so the test holds whatever the pass left in them.
  const bool boxes[] = {main->checkBox("CheckBox1").value(), main->checkBox("CheckBox2").value(),
                        main->checkBox("CheckBox3").value()};
  kt::click(main->button("PushButton2"));
  for (const char* name : {"aside", "bside", "cside", "aangle", "bangle", "cangle", "area"})
    EXPECT_EQ(text(name), "") << name;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(main->checkBox(kBoxes[i]).value(), boxes[i]);
    EXPECT_EQ(main->control(kCoefficients[i]).visible(), boxes[i]);
  }
  EXPECT_TRUE(main->control("StaticText218").visible());
  // Clear All keeps the chosen kind: popfield1 stays "1" and the canvas keeps the right-triangle
  // picture.
  EXPECT_EQ(text("popfield1"), "1");
  EXPECT_EQ(main->canvas("trianglecanvas").backdrop(), pictures::righttriangle());
}

// A click toggles the box. Unticking hides the root and coefficient, and ticking again shows the
// coefficient with its "7" unchanged.
TEST_F(TriangleTabTest, CheckBoxesShowAndHideRootAndCoefficient) {
  for (int i = 0; i < 3; ++i) {
    kit::CheckBox& box = main->checkBox(kBoxes[i]);
    kt::click(box);
    EXPECT_TRUE(box.value());
    EXPECT_TRUE(main->control(kRoots[i]).shown());
    EXPECT_TRUE(main->control(kCoefficients[i]).shown());
    kt::replaceText(field(kCoefficients[i]), "7");
    kt::click(box);
    EXPECT_FALSE(main->control(kRoots[i]).visible());
    EXPECT_FALSE(main->control(kCoefficients[i]).visible());
    kt::click(box);
    EXPECT_EQ(text(kCoefficients[i]), "7");
    EXPECT_TRUE(main->control(kCoefficients[i]).shown());
  }
}

TEST_F(TriangleTabTest, PopupStoresTheKindAndShowsItsPicture) {
  calculate();
  const std::vector<std::string> before{text("aside"), text("aangle"), text("area")};
  const struct {
    int row;
    const char* field;
    kit::PictureRef (*picture)();
  } rows[] = {{0, "0", &pictures::triangleabc},
              {1, "1", &pictures::righttriangle},
              {2, "2", &pictures::obliquee},
              {3, "3", &pictures::notriangleselected}};
  // Two screen points per row are sampled once the window is up; a single colour across all rows,
  // and not white, means no picture brings a backdrop of its own.
  std::set<std::string> colours;
  for (const auto& r : rows) {
    choose(r.row);
    EXPECT_EQ(text("popfield1"), r.field);
    EXPECT_EQ(main->canvas("trianglecanvas").backdrop(), r.picture());
    EXPECT_NE(main->canvas("trianglecanvas").backdrop(), nullptr);
    // All four lie on the tab pane itself: no white card behind one kind
    // that the others lack. The corner shows the same colour for each.
    ASSERT_TRUE(kt::waitUntilShown(*main, 2000));
    colours.insert(kit::toHex(kt::pixel(*main, 531, 90)));
    colours.insert(kit::toHex(kt::pixel(*main, 850, 455)));
  }
  EXPECT_EQ(colours.size(), 1u) << *colours.begin();
  EXPECT_NE(*colours.begin(), "#ffffff");
  // Choosing computes nothing and clears nothing.
  EXPECT_EQ((std::vector<std::string>{text("aside"), text("aangle"), text("area")}), before);
}

// Typed text changes no other control; the comparison goes by position, so it relies on controls()
// giving the same order both times.
TEST_F(TriangleTabTest, TypingChangesNothingElse) {
  std::vector<std::string> before;
  for (const auto& c : main->controls()) before.push_back(c->text());
  kt::typeText(field("aangle"), "30");
  kt::typeText(field("area"), "4");
  size_t i = 0;
  for (const auto& c : main->controls()) {
    if (c->name() != "aangle" && c->name() != "area") {
      EXPECT_EQ(c->text(), before[i]) << c->name();
    }
    ++i;
  }
}

}  // namespace
