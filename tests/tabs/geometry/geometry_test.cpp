// The "Geometry" tab through its widgets: layout, and the eight groups'
// "Calculate" and solve-for buttons. The formula windows have tests of
// their own beside this one.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tabs/geometry/geometrytest.h"

namespace {

using namespace geometrytest;

// ---------------------------------------------------------------- layout

TEST_F(GeometryTabTest, EightyFourControlsShownAtStartEmptyAndClear) {
  // The tab panel starts on its first page, index 0.
  EXPECT_EQ(main->tabPanel()->value(), 0);
  const auto controls = tabControls();
  // The fixture collects this tab's controls, which number 84.
  ASSERT_EQ(controls.size(), 84u);
  std::map<kit::Kind, int> kinds;
  for (kit::Control* c : controls) {
    ++kinds[c->kind()];
    EXPECT_TRUE(c->shown()) << c->name();
    EXPECT_TRUE(c->enabled()) << c->name();
    // Every text field starts empty, results included.
    if (c->kind() == kit::Kind::TextClass) {
      EXPECT_EQ(c->text(), "") << c->name();
    }
    // No solve-for radio button starts selected.
    if (c->kind() == kit::Kind::RadioButton) {
      EXPECT_FALSE(main->radio(c->name()).value()) << c->name();
    }
  }
  // 8 + 30 + 14 + 16 + 16 = 84, so every control is one of these five kinds.
  EXPECT_EQ(kinds[kit::Kind::GroupBox], 8);
  EXPECT_EQ(kinds[kit::Kind::TextClass], 30);
  EXPECT_EQ(kinds[kit::Kind::RadioButton], 14);
  EXPECT_EQ(kinds[kit::Kind::Label], 16);
  EXPECT_EQ(kinds[kit::Kind::PushButton], 16);
}

TEST_F(GeometryTabTest, EveryControlInsideItsGroupAndNoneOverlap) {
  std::vector<kit::Control*> inside;
  for (kit::Control* c : tabControls()) {
    // Group boxes sit directly on the tab panel and are left out of the overlap check, since they
    // hold the rest.
    if (c->kind() == kit::Kind::GroupBox) {
      EXPECT_EQ(c->parentName(), "TabPanel1");
      continue;
    }
    // Every other control's parent must be a group box whose rectangle holds the control's whole
    // rectangle.
    const kit::Control& box = main->control(c->parentName());
    ASSERT_EQ(box.kind(), kit::Kind::GroupBox) << c->name();
    EXPECT_GE(c->left(), box.left()) << c->name();
    EXPECT_GE(c->top(), box.top()) << c->name();
    EXPECT_LE(c->left() + c->width(), box.left() + box.width()) << c->name();
    EXPECT_LE(c->top() + c->height(), box.top() + box.height()) << c->name();
    // Each control is compared with every control already checked, across all groups. Two
    // rectangles are apart when one ends at or before the other begins on either axis, so touching
    // edges pass: x from 10 with width 30 and x from 40 are apart, since 10 + 30 <= 40.
    for (kit::Control* other : inside) {
      const bool apart = c->left() + c->width() <= other->left() || other->left() + other->width() <= c->left() ||
                         c->top() + c->height() <= other->top() || other->top() + other->height() <= c->top();
      EXPECT_TRUE(apart) << c->name() << " overlaps " << other->name();
    }
    inside.push_back(c);
  }
}

TEST_F(GeometryTabTest, ResultFieldsAreGreyAndTakeTyping) {
  // The sixteen result fields, two per group.
  const std::vector<std::string> results{
      "recarea",      "recperimeter", "sqrarea",      "sqrperimeter",  "ttriarea",      "ttriperimeter",
      "circlearea",   "circleperimeter", "solidsurface", "solidvolume", "conesurface",  "conevolume",
      "spheresurface", "spherevolume", "cylindersurface", "cylindervolume"};
  int white = 0;
  for (kit::Control* c : tabControls()) {
    if (c->kind() != kit::Kind::TextClass) continue;
    kit::TextField& f = main->field(c->name());
    const bool result = std::find(results.begin(), results.end(), c->name()) != results.end();
    // Results are grey, #d4dbde, and the input fields white; none is read-only.
    EXPECT_EQ(kit::toHex(f.backColor()), result ? "#d4dbde" : "#ffffff") << c->name();
    EXPECT_FALSE(f.readOnly()) << c->name();
    EXPECT_EQ(f.textSize(), 12);
    white += !result;
  }
  // 30 text fields less 16 results leaves 14 white inputs.
  EXPECT_EQ(white, 14);
  kt::typeText(main->field("conevolume"), "7.5");
  // A result field takes typed text like any other field.
  EXPECT_EQ(text("conevolume"), "7.5");
}

TEST_F(GeometryTabTest, CaptionsAndTextSizes) {
  const std::map<std::string, std::string> captions{
      {"GroupBox1", "Rectangle"}, {"GroupBox5", "Rectangular Solid"}, {"RadioButton1", "Length:"},
      {"RadioButton15", "Height"}, {"RadioButton19", "Radius"},       {"StaticText1", "Perimeter:"},
      {"StaticText85", "Surface:"}, {"PushButton6", "Calculate"},      {"PushButton20", "?"}};
  // A sample of captions; the radio buttons carry the dimension names.
  for (const auto& [name, caption] : captions) EXPECT_EQ(text(name), caption) << name;
  for (kit::Control* c : tabControls()) {
    // Radio buttons and labels use size 11, and all other kinds 12; nothing is bold.
    const bool small = c->kind() == kit::Kind::RadioButton || c->kind() == kit::Kind::Label;
    EXPECT_EQ(c->textSize(), small ? 11 : 12) << c->name();
    EXPECT_FALSE(c->bold()) << c->name();
  }
}

TEST_F(GeometryTabTest, TabKeyFollowsEachGroupsOrder) {
  // The radio buttons come between the fields; the triangle's "Height:"
  // before its "Base:" although it stands below it.
  const std::vector<std::vector<std::string>> orders{
      {"solidlength", "solidwidth", "solidheight", "solidsurface", "RadioButton13", "RadioButton14", "RadioButton15",
       "solidvolume", "PushButton25", "PushButton26"},
      {"ttribase", "ttriheight", "ttriarea", "ttriperimeter", "RadioButton8", "RadioButton3", "PushButton15",
       "PushButton16"},
  };
  // Each order is walked from its first control. At every step the focused control is found by
  // scanning the window, so a focus that leaves the group fails at once.
  for (const auto& order : orders) {
    main->control(order.front()).setFocus();
    for (size_t i = 1; i < order.size(); ++i) {
      kit::Control* focused = nullptr;
      for (const auto& c : main->controls())
        if (c->hasFocus()) focused = c.get();
      ASSERT_NE(focused, nullptr);
      EXPECT_EQ(focused->name(), order[i - 1]);
      kt::pressKey(*focused, "Tab");
    }
    EXPECT_TRUE(main->control(order.back()).hasFocus()) << order.back();
  }
}

TEST_F(GeometryTabTest, TextsSurviveTabChanges) {
  fill({{"reclength", "3"}, {"recarea", "typed"}, {"cylindervolume", "-2"}});
  // Leaving for another tab hides the group's fields. Returning shows them again with every text
  // as it was, typed result included.
  kt::selectTab(*main, 4);
  EXPECT_FALSE(main->control("reclength").shown());
  kt::selectTab(*main, 1);
  EXPECT_TRUE(main->control("reclength").shown());
  EXPECT_EQ(text("reclength"), "3");
  EXPECT_EQ(text("recarea"), "typed");
  EXPECT_EQ(text("cylindervolume"), "-2");
}

// ---------------------------------------------------------------- Calculate

struct CalculateCase {
  // Names the case in the SCOPED_TRACE output.
  const char* what;
  // Typed before the click; empty for the empty cases.
  Fields inputs;
  const char* button;
  const char* firstResult;
  const char* firstText;
  const char* secondResult;
  const char* secondText;
};

TEST_F(GeometryTabTest, CalculateWritesBothResults) {
  // Worked: the rectangle 3 by -4 gives area -12.0 and perimeter 2(3 - 4) = -2.0. The rectangle 1
  // by 0.33333 gives 0.33333 and 2.66666, written to four places as 0.3333 and 2.6667. The cone
  // with radius 3 and height 4 has slant 5, so its surface is 15π = 47.12389 and its volume 12π =
  // 37.699112. The rectangle writes at least one decimal; the triangle and the solid write none.
  const CalculateCase cases[] = {
      {"rectangle", {{"reclength", "3"}, {"recwidth", "4"}}, "PushButton6", "recarea", "12.0", "recperimeter", "14.0"},
      {"rectangle empty", {}, "PushButton6", "recarea", "0.0", "recperimeter", "0.0"},
      {"rectangle negative", {{"reclength", "3"}, {"recwidth", "-4"}}, "PushButton6", "recarea", "-12.0",
       "recperimeter", "-2.0"},
      {"rectangle four decimals", {{"reclength", "1"}, {"recwidth", "0.33333"}}, "PushButton6", "recarea", "0.3333",
       "recperimeter", "2.6667"},
      {"square", {{"sqrside", "2.5"}}, "PushButton13", "sqrarea", "6.25", "sqrperimeter", "10.0"},
      {"square empty", {}, "PushButton13", "sqrarea", "0.0", "sqrperimeter", "0.0"},
      {"triangle", {{"ttribase", "6"}, {"ttriheight", "4"}}, "PushButton15", "ttriarea", "12", "ttriperimeter", "16"},
      {"triangle negative base", {{"ttribase", "-6"}, {"ttriheight", "4"}}, "PushButton15", "ttriarea", "-12",
       "ttriperimeter", "4"},
      {"circle", {{"circleradius", "1"}}, "PushButton17", "circlearea", "3.1415927", "circleperimeter", "6.2831855"},
      {"rectangular solid", {{"solidlength", "2"}, {"solidwidth", "3"}, {"solidheight", "4"}}, "PushButton25",
       "solidsurface", "52", "solidvolume", "24"},
      {"rectangular solid empty", {}, "PushButton25", "solidsurface", "0", "solidvolume", "0"},
      {"cone", {{"coneradius", "3"}, {"coneheight", "4"}}, "PushButton23", "conesurface", "47.12389", "conevolume",
       "37.699112"},
      {"sphere", {{"sphereradius", "1"}}, "PushButton21", "spheresurface", "12.566371", "spherevolume", "4.1887903"},
      // A closed cylinder: the side 2*pi*r*h and the two ends 2*pi*r^2.
      {"cylinder", {{"cylinderradius", "1"}, {"cylinderheight", "1"}}, "PushButton19", "cylindersurface",
       "12.566371", "cylindervolume", "3.1415927"},
      {"cylinder 2 by 3", {{"cylinderradius", "2"}, {"cylinderheight", "3"}}, "PushButton19", "cylindersurface",
       "62.831852", "cylindervolume", "37.699112"},
      {"cylinder empty", {}, "PushButton19", "cylindersurface", "0", "cylindervolume", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Whatever the result fields held plays no part.
    fill({{c.firstResult, "99"}, {c.secondResult, "x"}});
    fill(c.inputs);
    click(c.button);
    EXPECT_EQ(text(c.firstResult), c.firstText);
    EXPECT_EQ(text(c.secondResult), c.secondText);
    // Empties the inputs again so the next case, often an empty one, starts from blank fields.
    for (const auto& [field, _] : c.inputs) fill({{field, ""}});
  }
}

TEST_F(GeometryTabTest, TypingComputesNothing) {
  // Typing alone writes no results; only the buttons calculate.
  kt::typeText(main->field("reclength"), "3");
  kt::typeText(main->field("recwidth"), "4");
  EXPECT_EQ(text("recarea"), "");
  EXPECT_EQ(text("recperimeter"), "");
}

// ---------------------------------------------------------------- solve-for buttons

struct SolveCase {
  // Names the case in the SCOPED_TRACE output.
  const char* what;
  Fields fields;
  // The solve-for radio button that is clicked; it writes field from the group's other fields.
  const char* radio;
  const char* field;
  const char* expected;
};

TEST_F(GeometryTabTest, SolveForButtonsWriteTheirDimensionAndClearThemselves) {
  // Worked: length = area / width, so 1 / 3 gives 0.3333, 5 over an empty width gives INF, and 0 /
  // 0 gives NAN. For the cylinder's radius, S = 2πr² + 2πrh gives r² + hr - S/(2π) = 0. With S =
  // 20π and h = 3 this is r² + 3r - 10 = 0, so r = 2. With S = -10 and h = 1 the discriminant 1 -
  // 20/π is negative, so the radius is NAN.
  const SolveCase cases[] = {
      {"rectangle length, four decimals", {{"recarea", "1"}, {"recwidth", "3"}}, "RadioButton1", "reclength", "0.3333"},
      {"rectangle length over zero", {{"recarea", "5"}, {"recwidth", ""}}, "RadioButton1", "reclength", "INF"},
      {"rectangle length zero over zero", {{"recarea", "0"}, {"recwidth", "0"}}, "RadioButton1", "reclength", "NAN"},
      {"rectangle width", {{"recarea", "12"}, {"reclength", "3"}}, "RadioButton2", "recwidth", "4.0"},
      {"square side from the perimeter", {{"sqrperimeter", "10"}}, "RadioButton4", "sqrside", "2.5"},
      {"square side ignores the area", {{"sqrarea", "16"}, {"sqrperimeter", ""}}, "RadioButton4", "sqrside", "0.0"},
      {"triangle height", {{"ttriarea", "12"}, {"ttribase", "6"}}, "RadioButton8", "ttriheight", "4"},
      {"triangle base", {{"ttriarea", "12"}, {"ttriheight", "4"}}, "RadioButton3", "ttribase", "6"},
      {"circle radius", {{"circlearea", "3.1415927"}}, "RadioButton10", "circleradius", "1"},
      {"circle radius of a negative area", {{"circlearea", "-1"}}, "RadioButton10", "circleradius", "NAN"},
      {"solid length", {{"solidvolume", "24"}, {"solidwidth", "3"}, {"solidheight", "4"}}, "RadioButton13",
       "solidlength", "2"},
      {"solid width", {{"solidvolume", "24"}, {"solidlength", "2"}, {"solidheight", "4"}}, "RadioButton14",
       "solidwidth", "3"},
      {"solid height", {{"solidvolume", "24"}, {"solidlength", "2"}, {"solidwidth", "3"}}, "RadioButton15",
       "solidheight", "4"},
      {"cone radius", {{"conevolume", "37.699112"}, {"coneheight", "4"}}, "RadioButton11", "coneradius", "3"},
      {"cone radius, no height", {{"conevolume", "5"}, {"coneheight", ""}}, "RadioButton11", "coneradius", "INF"},
      {"cone height", {{"conevolume", "37.699112"}, {"coneradius", "3"}}, "RadioButton16", "coneheight", "4"},
      {"sphere radius", {{"spherevolume", "4.1887903"}}, "RadioButton19", "sphereradius", "1"},
      {"cylinder radius", {{"cylindersurface", "12.566371"}, {"cylinderheight", "1"}, {"cylindervolume", "7"}},
       "RadioButton23", "cylinderradius", "1"},
      {"cylinder radius 2 by 3", {{"cylindersurface", "62.831852"}, {"cylinderheight", "3"}}, "RadioButton23",
       "cylinderradius", "2"},
      // With no height the surface is the two ends alone: r = sqrt(S / 2pi).
      {"cylinder radius, no height", {{"cylindersurface", "6.2831855"}, {"cylinderheight", ""}}, "RadioButton23",
       "cylinderradius", "1"},
      {"cylinder radius, negative discriminant", {{"cylindersurface", "-10"}, {"cylinderheight", "1"}},
       "RadioButton23", "cylinderradius", "NAN"},
      {"cylinder height", {{"cylindervolume", "3.1415927"}, {"cylinderradius", "1"}, {"cylindersurface", "7"}},
       "RadioButton24", "cylinderheight", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fill(c.fields);
    click(c.radio);
    EXPECT_EQ(text(c.field), c.expected);
    // Each solve-for button clears itself after the click.
    EXPECT_FALSE(main->radio(c.radio).value());
  }
}

// The typed dimensions, their Calculate button, the solve-for radio button and the dimension it
// writes.
struct RoundTrip {
  Fields dimensions;
  const char* calculate;
  const char* radio;
  const char* field;
};

// Calculates from the dimensions, overwrites one of them with 77, then solves for it. The text
// must come back exactly as typed, "3.0" for the rectangle and "6" for the triangle, since each
// group writes in that format.
TEST_F(GeometryTabTest, EachSolveForButtonGivesBackItsDimension) {
  const RoundTrip cases[] = {
      {{{"reclength", "3.0"}, {"recwidth", "4.0"}}, "PushButton6", "RadioButton1", "reclength"},
      {{{"reclength", "3.0"}, {"recwidth", "4.0"}}, "PushButton6", "RadioButton2", "recwidth"},
      {{{"sqrside", "2.5"}}, "PushButton13", "RadioButton4", "sqrside"},
      {{{"ttribase", "6"}, {"ttriheight", "4"}}, "PushButton15", "RadioButton3", "ttribase"},
      {{{"ttribase", "6"}, {"ttriheight", "4"}}, "PushButton15", "RadioButton8", "ttriheight"},
      {{{"circleradius", "1"}}, "PushButton17", "RadioButton10", "circleradius"},
      {{{"solidlength", "2"}, {"solidwidth", "3"}, {"solidheight", "4"}}, "PushButton25", "RadioButton13", "solidlength"},
      {{{"solidlength", "2"}, {"solidwidth", "3"}, {"solidheight", "4"}}, "PushButton25", "RadioButton14", "solidwidth"},
      {{{"solidlength", "2"}, {"solidwidth", "3"}, {"solidheight", "4"}}, "PushButton25", "RadioButton15", "solidheight"},
      {{{"coneradius", "3"}, {"coneheight", "4"}}, "PushButton23", "RadioButton11", "coneradius"},
      {{{"coneradius", "3"}, {"coneheight", "4"}}, "PushButton23", "RadioButton16", "coneheight"},
      {{{"sphereradius", "1"}}, "PushButton21", "RadioButton19", "sphereradius"},
      {{{"cylinderradius", "1"}, {"cylinderheight", "1"}}, "PushButton19", "RadioButton23", "cylinderradius"},
      {{{"cylinderradius", "1"}, {"cylinderheight", "1"}}, "PushButton19", "RadioButton24", "cylinderheight"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radio);
    fill(c.dimensions);
    click(c.calculate);
    std::string original;
    // The typed text of the dimension under test.
    for (const auto& [field, value] : c.dimensions)
      if (field == c.field) original = value;
    fill({{c.field, "77"}});
    // Twice: the button is clear after each click, so it works again.
    for (int i = 0; i < 2; ++i) {
      click(c.radio);
      EXPECT_EQ(text(c.field), original);
      EXPECT_FALSE(main->radio(c.radio).value());
    }
  }
}

TEST_F(GeometryTabTest, ASelectedSolveForButtonStillComputesAndEndsClear) {
  // Left selected by code, a click still computes and clears the button:
  // the four that clear themselves on the press, and one that does not.
  fill({{"recarea", "8"}, {"recwidth", "2"}, {"reclength", "4"}, {"circlearea", "0"}, {"solidvolume", "8"},
        {"solidwidth", "2"}, {"solidheight", "2"}, {"conevolume", "0"}, {"coneheight", "1"}});
  // Each radio button, then the field it writes and the expected text. Area 8 over width 2 gives
  // length 4.0, volume 8 over 2 by 2 gives length 2, and the zero area and zero volume give radius
  // 0.
  const std::pair<const char*, std::pair<const char*, const char*>> cases[] = {
      {"RadioButton1", {"reclength", "4.0"}},  {"RadioButton10", {"circleradius", "0"}},
      {"RadioButton13", {"solidlength", "2"}}, {"RadioButton11", {"coneradius", "0"}},
      {"RadioButton2", {"recwidth", "2.0"}},
  };
  for (const auto& [radio, result] : cases) {
    SCOPED_TRACE(radio);
    // The button is already selected when it is clicked.
    main->radio(radio).setValue(true);
    click(radio);
    EXPECT_FALSE(main->radio(radio).value());
    EXPECT_EQ(text(result.first), result.second);
  }
}

TEST_F(GeometryTabTest, SolveForButtonsTouchOnlyTheirOwnField) {
  // Calculating with r = 1 and h = 1 sets the volume to π and the surface to 4π.
  fill({{"cylinderradius", "1"}, {"cylinderheight", "1"}});
  click("PushButton19");
  fill({{"cylinderradius", "5"}});
  click("RadioButton24");  // height from volume and radius
  // π / (π · 5²) = 0.04, written as single precision holds it. The surface, the volume and the new
  // radius are left as they were.
  EXPECT_EQ(text("cylinderheight"), "0.040000003");
  EXPECT_EQ(text("cylindersurface"), "12.566371");
  EXPECT_EQ(text("cylindervolume"), "3.1415927");
  EXPECT_EQ(text("cylinderradius"), "5");
}

}  // namespace
