// The "Geometry" tab through its widgets: layout, the eight groups'
// "Calculate" and solve-for buttons, and the formula windows.
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tabs/geometry/geometrytab.h"
#include "tabs/tabtest.h"
#include "tabs/geometry/formulawindows.h"

namespace {

namespace kt = kit::testing;
using namespace geometry;

class GeometryTabTest : public TabTest<GeometryTab> {
 protected:
  void fill(const std::vector<std::pair<std::string, std::string>>& texts) {
    for (const auto& [field, text] : texts) kt::replaceText(main->field(field), text);
  }
  std::string text(const std::string& name) const { return main->control(name).text(); }
  void click(const std::string& name) { kt::click(main->control(name)); }
  // The controls on the Geometry tab, in creation order.
  std::vector<kit::Control*> tabControls() const {
    std::vector<kit::Control*> out;
    for (const auto& c : main->controls())
      if (c->tabPanelIndex() == 1) out.push_back(c.get());
    return out;
  }
};

using Fields = std::vector<std::pair<std::string, std::string>>;

// ---------------------------------------------------------------- layout

TEST_F(GeometryTabTest, EightyFourControlsShownAtStartEmptyAndClear) {
  EXPECT_EQ(main->tabPanel()->value(), 0);
  const auto controls = tabControls();
  ASSERT_EQ(controls.size(), 84u);
  std::map<kit::Kind, int> kinds;
  for (kit::Control* c : controls) {
    ++kinds[c->kind()];
    EXPECT_TRUE(c->shown()) << c->name();
    EXPECT_TRUE(c->enabled()) << c->name();
    if (c->kind() == kit::Kind::TextClass) {
      EXPECT_EQ(c->text(), "") << c->name();
    }
    if (c->kind() == kit::Kind::RadioButton) {
      EXPECT_FALSE(main->radio(c->name()).value()) << c->name();
    }
  }
  EXPECT_EQ(kinds[kit::Kind::GroupBox], 8);
  EXPECT_EQ(kinds[kit::Kind::TextClass], 30);
  EXPECT_EQ(kinds[kit::Kind::RadioButton], 14);
  EXPECT_EQ(kinds[kit::Kind::Label], 16);
  EXPECT_EQ(kinds[kit::Kind::PushButton], 16);
}

TEST_F(GeometryTabTest, EveryControlInsideItsGroupAndNoneOverlap) {
  std::vector<kit::Control*> inside;
  for (kit::Control* c : tabControls()) {
    if (c->kind() == kit::Kind::GroupBox) {
      EXPECT_EQ(c->parentName(), "TabPanel1");
      continue;
    }
    const kit::Control& box = main->control(c->parentName());
    ASSERT_EQ(box.kind(), kit::Kind::GroupBox) << c->name();
    EXPECT_GE(c->left(), box.left()) << c->name();
    EXPECT_GE(c->top(), box.top()) << c->name();
    EXPECT_LE(c->left() + c->width(), box.left() + box.width()) << c->name();
    EXPECT_LE(c->top() + c->height(), box.top() + box.height()) << c->name();
    for (kit::Control* other : inside) {
      const bool apart = c->left() + c->width() <= other->left() || other->left() + other->width() <= c->left() ||
                         c->top() + c->height() <= other->top() || other->top() + other->height() <= c->top();
      EXPECT_TRUE(apart) << c->name() << " overlaps " << other->name();
    }
    inside.push_back(c);
  }
}

TEST_F(GeometryTabTest, ResultFieldsAreGreyAndTakeTyping) {
  const std::vector<std::string> results{
      "recarea",      "recperimeter", "sqrarea",      "sqrperimeter",  "ttriarea",      "ttriperimeter",
      "circlearea",   "circleperimeter", "solidsurface", "solidvolume", "conesurface",  "conevolume",
      "spheresurface", "spherevolume", "cylindersurface", "cylindervolume"};
  int white = 0;
  for (kit::Control* c : tabControls()) {
    if (c->kind() != kit::Kind::TextClass) continue;
    kit::TextField& f = main->field(c->name());
    const bool result = std::find(results.begin(), results.end(), c->name()) != results.end();
    EXPECT_EQ(kit::toHex(f.backColor()), result ? "#d4dbde" : "#ffffff") << c->name();
    EXPECT_FALSE(f.readOnly()) << c->name();
    EXPECT_EQ(f.textSize(), 12);
    white += !result;
  }
  EXPECT_EQ(white, 14);
  kt::typeText(main->field("conevolume"), "7.5");
  EXPECT_EQ(text("conevolume"), "7.5");
}

TEST_F(GeometryTabTest, CaptionsAndTextSizes) {
  const std::map<std::string, std::string> captions{
      {"GroupBox1", "Rectangle"}, {"GroupBox5", "Rectangular Solid"}, {"RadioButton1", "Length:"},
      {"RadioButton15", "Height"}, {"RadioButton19", "Radius"},       {"StaticText1", "Perimeter:"},
      {"StaticText85", "Surface:"}, {"PushButton6", "Calculate"},      {"PushButton20", "?"}};
  for (const auto& [name, caption] : captions) EXPECT_EQ(text(name), caption) << name;
  for (kit::Control* c : tabControls()) {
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
  const char* what;
  Fields inputs;
  const char* button;
  const char* firstResult;
  const char* firstText;
  const char* secondResult;
  const char* secondText;
};

TEST_F(GeometryTabTest, CalculateWritesBothResults) {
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
    for (const auto& [field, _] : c.inputs) fill({{field, ""}});
  }
}

TEST_F(GeometryTabTest, TypingComputesNothing) {
  kt::typeText(main->field("reclength"), "3");
  kt::typeText(main->field("recwidth"), "4");
  EXPECT_EQ(text("recarea"), "");
  EXPECT_EQ(text("recperimeter"), "");
}

// ---------------------------------------------------------------- solve-for buttons

struct SolveCase {
  const char* what;
  Fields fields;
  const char* radio;
  const char* field;
  const char* expected;
};

TEST_F(GeometryTabTest, SolveForButtonsWriteTheirDimensionAndClearThemselves) {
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
    EXPECT_FALSE(main->radio(c.radio).value());
  }
}

struct RoundTrip {
  Fields dimensions;
  const char* calculate;
  const char* radio;
  const char* field;
};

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
  const std::pair<const char*, std::pair<const char*, const char*>> cases[] = {
      {"RadioButton1", {"reclength", "4.0"}},  {"RadioButton10", {"circleradius", "0"}},
      {"RadioButton13", {"solidlength", "2"}}, {"RadioButton11", {"coneradius", "0"}},
      {"RadioButton2", {"recwidth", "2.0"}},
  };
  for (const auto& [radio, result] : cases) {
    SCOPED_TRACE(radio);
    main->radio(radio).setValue(true);
    click(radio);
    EXPECT_FALSE(main->radio(radio).value());
    EXPECT_EQ(text(result.first), result.second);
  }
}

TEST_F(GeometryTabTest, SolveForButtonsTouchOnlyTheirOwnField) {
  fill({{"cylinderradius", "1"}, {"cylinderheight", "1"}});
  click("PushButton19");
  fill({{"cylinderradius", "5"}});
  click("RadioButton24");  // height from volume and radius
  EXPECT_EQ(text("cylinderheight"), "0.040000003");
  EXPECT_EQ(text("cylindersurface"), "12.566371");
  EXPECT_EQ(text("cylindervolume"), "3.1415927");
  EXPECT_EQ(text("cylinderradius"), "5");
}

// ---------------------------------------------------------------- formula windows

struct WindowCase {
  const char* what;
  Fields fields;
  const char* button;
  kit::Window& (*open)();
  const char* first;
  const char* second;
};

template <class W>
kit::Window& live() {
  W* w = kit::liveInstance<W>();
  if (!w) throw std::runtime_error("no window");
  return *w;
}

TEST_F(GeometryTabTest, QuestionButtonsFillTheirWindowWithTheGroupsValues) {
  const WindowCase cases[] = {
      {"rectangle",
       {{"reclength", "3"}, {"recwidth", "4.5"}, {"recarea", "13.5"}, {"recperimeter", "15"}},
       "PushButton12",
       &live<rectanglewindow>,
       "Area = (3.0)(4.5)\r        = 13.5",
       "Perimeter = 2(3.0) + 2(4.5)\r                = 15.0"},
      {"square",
       {{"sqrside", "2.5"}, {"sqrarea", "6.25"}, {"sqrperimeter", "10"}},
       "PushButton14",
       &live<squarewindow>,
       "Area = 2.5\u00b2\r        = 6.25",
       "Perimeter = 4(2.5)\r                = 10.0"},
      {"triangle",
       {{"ttribase", "6"}, {"ttriheight", "4"}, {"ttriarea", "1"}, {"ttriperimeter", "2"}},
       "PushButton16",
       &live<trianglewindow>,
       "Area = .5(6.0)(4.0) = 12.0",
       "Perimeter = Cannot be shown"},
      {"circle",
       {{"circleradius", "1.25"}, {"circlearea", "4.75"}, {"circleperimeter", "7.25"}},
       "PushButton18",
       &live<circlewindow>,
       "P = \u03c0*2(1.25) =7.25",
       "Area = \u03c0*(1.25*1.25) =4.75"},
      {"rectangular solid",
       {{"solidlength", "1.25"},
        {"solidwidth", "2.25"},
        {"solidheight", "3.75"},
        {"solidsurface", "31.88"},
        {"solidvolume", "10.55"}},
       "PushButton26",
       &live<rectangularsolidwindow>,
       "S = 2((2.25*3.75) + (1.25*2.25)\r      (3.75*1.25)) = 31.88",
       "Volume = (3.75)(1.25)(2.25) = 10.55"},
      {"cone",
       {{"coneradius", "1.25"}, {"coneheight", "2.25"}, {"conesurface", "99"}, {"conevolume", "3.68"}},
       "PushButton24",
       &live<conewindow>,
       "S = \u03c0*1.25\u221a(1.25\u00b2 +2.25\u00b2\r )^(1/2)",
       "V = (1/3)\u03c0(1.25\u00b2(2.25)\r        = 3.68"},
      {"sphere",
       {{"sphereradius", "1.25"}, {"spheresurface", "19.63"}, {"spherevolume", "8.18"}},
       "PushButton22",
       &live<spherewindow>,
       "S = 4\u03c01.25\u00b2 = 19.63",
       "V = (4/3)\u03c01.25\u00b3 = 8.18"},
      {"cylinder",
       {{"cylinderradius", "1.25"}, {"cylinderheight", "2.25"}, {"cylindersurface", "99"}, {"cylindervolume", "11.04"}},
       "PushButton20",
       &live<cylinderwindow>,
       "S = 2\u03c0(1.25)(2.25+ 2\u03c01.25\u00b2",
       "V = \u03c0(1.25\u00b2)(2.25) = 11.04"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fill(c.fields);
    click(c.button);
    kit::Window& w = c.open();
    EXPECT_TRUE(w.visible());
    const auto& controls = w.controls();
    ASSERT_GE(controls.size(), 4u);
    // The two formula labels are the last two controls; the examples show
    // whole at the labels' own size.
    for (size_t i : {controls.size() - 2, controls.size() - 1}) {
      const auto& label = static_cast<const kit::Label&>(*controls[i]);
      EXPECT_EQ(label.text(), i == controls.size() - 2 ? c.first : c.second);
      EXPECT_TRUE(label.showsWhole()) << label.name();
      EXPECT_EQ(label.shownTextSize(), 10) << label.name();
    }
  }
  // The triangle's button rewrote the group's results first.
  EXPECT_EQ(text("ttriarea"), "12");
  EXPECT_EQ(text("ttriperimeter"), "16");
  // The others computed nothing.
  EXPECT_EQ(text("conesurface"), "99");
  EXPECT_EQ(text("recarea"), "13.5");
}

// Results of ordinary size show whole too: a formula that does not fit at
// the labels' size is drawn smaller.
TEST_F(GeometryTabTest, LongFormulasShowWholeInTheirLabels) {
  fill({{"solidlength", "123.45"}, {"solidwidth", "234.56"}, {"solidheight", "345.67"}});
  click("PushButton25");
  click("PushButton26");
  fill({{"reclength", "1234.5"}, {"recwidth", "2345.75"}});
  click("PushButton6");
  click("PushButton12");
  for (const FormulaWindow* w : {static_cast<FormulaWindow*>(kit::liveInstance<rectangularsolidwindow>()),
                                 static_cast<FormulaWindow*>(kit::liveInstance<rectanglewindow>())}) {
    ASSERT_NE(w, nullptr);
    for (const kit::Label* label : {&w->firstLabel(), &w->secondLabel()}) {
      EXPECT_TRUE(label->showsWhole()) << label->name() << ": " << label->text();
      EXPECT_GE(label->shownTextSize(), kit::Label::kSmallestFittedSize);
    }
  }
}

TEST_F(GeometryTabTest, NegativeAndEmptyValuesInTheWindows) {
  fill({{"ttribase", "-6"}, {"ttriheight", "4"}});
  click("PushButton16");
  EXPECT_EQ(kit::liveInstance<trianglewindow>()->firstLabel().text(), "Area = .5(-6.0)(4.0) = -12.0");
  EXPECT_EQ(text("ttriperimeter"), "4");

  click("PushButton12");  // nothing calculated yet
  EXPECT_EQ(kit::liveInstance<rectanglewindow>()->firstLabel().text(), "Area = (0.0)(0.0)\r        = 0.0");

  fill({{"sphereradius", "-1.5"}, {"spheresurface", "16777217"}});
  click("PushButton22");
  EXPECT_EQ(kit::liveInstance<spherewindow>()->firstLabel().text(), "S = 4\u03c0-1.50\u00b2 = 16777216.00");
}

TEST_F(GeometryTabTest, FormulaWindowsAreOneFormAtTheirPlaces) {
  struct Expect {
    kit::Window& (*open)();
    const char* button;
    const char* title;
    int width, height;
    const char* picture;
    int canvasLeft, canvasTop, canvasWidth;
  };
  const Expect cases[] = {
      {&live<rectanglewindow>, "PushButton12", "Rectangle", 215, 257, "rrrectangle.gif", 17, 16, 180},
      {&live<squarewindow>, "PushButton14", "Square", 216, 256, "square.gif", 18, 15, 180},
      {&live<trianglewindow>, "PushButton16", "Triangle", 218, 257, "triangle.gif", 20, 16, 180},
      {&live<circlewindow>, "PushButton18", "Circle", 216, 259, "circle.gif", 20, 18, 180},
      {&live<rectangularsolidwindow>, "PushButton26", "Rectangular Solid", 218, 260, "rectangularsolid.gif", 20, 19,
       180},
      {&live<conewindow>, "PushButton24", "Cone", 217, 258, "cone.gif", 19, 17, 180},
      {&live<spherewindow>, "PushButton22", "Sphere", 218, 258, "sphere.gif", 0, 18, 202},
      {&live<cylinderwindow>, "PushButton20", "Cylinder", 214, 261, "cylinder.gif", 14, 20, 187},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    click(c.button);
    kit::Window& w = c.open();
    EXPECT_EQ(w.title(), c.title);
    EXPECT_EQ(w.width(), c.width);
    EXPECT_EQ(w.height(), c.height);
    EXPECT_TRUE(w.floating());
    EXPECT_TRUE(w.hasCloseBox());
    EXPECT_FALSE(w.hasMinimizeBox());
    EXPECT_FALSE(w.resizable());

    const kit::Canvas& canvas = w.canvas("Canvas1");
    EXPECT_EQ(canvas.left(), c.canvasLeft);
    EXPECT_EQ(canvas.top(), c.canvasTop);
    EXPECT_EQ(canvas.width(), c.canvasWidth);
    EXPECT_EQ(canvas.height(), 150);
    ASSERT_NE(canvas.backdrop(), nullptr);
    EXPECT_EQ(canvas.backdrop()->fileName(), c.picture);
    EXPECT_EQ(canvas.backdrop()->width(), c.canvasWidth);  // drawn at the canvas's size

    const kit::Rectangle& box = w.rectangle("Rectangle1");
    EXPECT_EQ(box.width(), 178);
    EXPECT_EQ(box.height(), 63);
    EXPECT_EQ(kit::toHex(box.fillColor()), "#e6e6e6");
    EXPECT_EQ(box.borderWidth(), 1);
    // The box stands about 162 below the canvas's top, the labels inside it.
    EXPECT_NEAR(box.top() - canvas.top(), 162, 1);
    const auto& controls = w.controls();
    const kit::Control& first = *controls[controls.size() - 2];
    const kit::Control& second = *controls[controls.size() - 1];
    for (const kit::Control* label : {&first, &second}) {
      EXPECT_EQ(label->kind(), kit::Kind::Label);
      EXPECT_EQ(label->width(), 178);
      EXPECT_EQ(label->height(), 25);
      EXPECT_EQ(label->textSize(), 10);
    }
    EXPECT_EQ(first.top() - box.top(), 5);
    EXPECT_EQ(second.top() - box.top(), 34);
    EXPECT_EQ(first.left() - box.left(), 6);
    EXPECT_EQ(second.left() - box.left(), std::string(c.title) == "Cone" ? 5 : 6);

    // Canvas first, the box behind the labels; no close strip.
    EXPECT_EQ(controls.front()->name(), "Canvas1");
    EXPECT_EQ(w.find("Canvas2"), nullptr);

    // Every picture's white card lies exactly over the grey box: as wide,
    // with the window's own colour beside it.
    const kit::Picture& picture = *canvas.backdrop();
    auto drawn = [&](int windowX) { return picture.pixel(windowX - canvas.left(), 4) & 0xFFFFFF; };
    EXPECT_EQ(drawn(box.left()), 0xFFFFFFu);
    EXPECT_EQ(drawn(box.left() + 177), 0xFFFFFFu);
    if (box.left() > canvas.left()) {
      EXPECT_NE(drawn(box.left() - 1), 0xFFFFFFu);
    }
    EXPECT_NE(drawn(box.left() + 178), 0xFFFFFFu);
  }
}

TEST_F(GeometryTabTest, CylinderWindowLaysTheEndDiscsOverItsPicture) {
  fill({{"cylinderradius", "1"}});
  click("PushButton20");
  cylinderwindow& w = *kit::liveInstance<cylinderwindow>();
  std::vector<std::string> names;
  for (const auto& c : w.controls()) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Canvas1", "StaticText1", "Rectangle1", "cylinderdisplay1",
                                             "cylinderdisplay2"}));
  const kit::Label& overlay = w.label("StaticText1");
  EXPECT_EQ(overlay.text(), " + 2\u03c0r\u00b2");
  EXPECT_EQ(overlay.parentName(), "Canvas1");
  EXPECT_EQ(overlay.left(), 112);
  EXPECT_EQ(overlay.top(), 107);
  EXPECT_EQ(overlay.textSize(), 16);
  EXPECT_TRUE(overlay.shown());
  // In front of the picture: a press there reaches the label.
  EXPECT_EQ(kt::controlAt(w, 140, 115), &overlay);
  // A second press leaves the overlay as it is.
  fill({{"cylinderradius", "2"}});
  click("PushButton20");
  EXPECT_EQ(kit::liveInstance<cylinderwindow>(), &w);
  EXPECT_EQ(w.label("StaticText1").text(), " + 2\u03c0r\u00b2");
  EXPECT_EQ(w.label("cylinderdisplay1").text(), "S = 2\u03c0(2.00)(.00+ 2\u03c02.00\u00b2");
}

TEST_F(GeometryTabTest, AWindowIsASnapshotOneOfAKindAndRebuiltAfterClosing) {
  fill({{"sqrside", "2"}});
  click("PushButton13");
  click("PushButton14");
  squarewindow* w = kit::liveInstance<squarewindow>();
  ASSERT_NE(w, nullptr);
  const std::string before = w->firstLabel().text();
  EXPECT_EQ(before, "Area = 2.0\u00b2\r        = 4.0");

  // Editing and recalculating leave the open window as it was.
  fill({{"sqrside", "3"}});
  click("PushButton13");
  EXPECT_EQ(w->firstLabel().text(), before);

  // A second press works on the same window.
  click("PushButton14");
  EXPECT_EQ(kit::liveInstance<squarewindow>(), w);
  EXPECT_EQ(w->firstLabel().text(), "Area = 3.0\u00b2\r        = 9.0");
  int count = 0;
  for (kit::Window* each : kit::windows()) count += each->className() == "squarewindow";
  EXPECT_EQ(count, 1);

  // Closed with its close box, it is built anew and filled at once.
  kt::closeBox(*w);
  kt::settle();
  EXPECT_EQ(kit::liveInstance<squarewindow>(), nullptr);
  click("PushButton14");
  squarewindow* fresh = kit::liveInstance<squarewindow>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->visible());
  EXPECT_EQ(fresh->firstLabel().text(), "Area = 3.0\u00b2\r        = 9.0");
}

TEST_F(GeometryTabTest, WindowsOfDifferentShapesAreIndependent) {
  click("PushButton12");
  click("PushButton26");
  click("PushButton22");
  EXPECT_TRUE(kit::liveInstance<rectanglewindow>()->visible());
  EXPECT_TRUE(kit::liveInstance<rectangularsolidwindow>()->visible());
  EXPECT_TRUE(kit::liveInstance<spherewindow>()->visible());
  EXPECT_EQ(kit::liveInstance<conewindow>(), nullptr);
  EXPECT_TRUE(services().messages.empty());
}

}  // namespace
