// The "Conics" tab through its widgets: layout, the three groups' popups,
// "Calculate" and "?" buttons, and their help windows.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "page/pictures.h"
#include "tabs/conics/conicshelp.h"
#include "tabs/conics/conicstab.h"
#include "tabs/helpwindowcheck.h"
#include "tabs/tabtest.h"

namespace {

namespace kt = kit::testing;

// The second line of a pair: a carriage return, then n spaces.
std::string nl(int n) { return "\r" + std::string(static_cast<std::size_t>(n), ' '); }

// One conic group's controls.
struct Group {
  const char* popup;
  const char* code;
  const char* calculate;
  const char* help;
  const char* alert;
  const char* alertText;
  std::vector<const char*> results;
};
const Group kEllipse{"PopupMenu3", "axisfield1", "PushButton47", "PushButton48", "ellipsealerttext",
                     "Select an Ellipse type from the menu.",
                     {"ellipseindentification", "ellipsecenter", "ellipsefoci", "ellipsevertices", "ellipsemajoraxis",
                      "ellipseminoraxis"}};
const Group kParabola{"PopupMenu2", "axisfield2", "PushButton49", "PushButton50", "StaticText221",
                      "Select a Parabola type from the menu.", {"StaticText8", "StaticText9", "StaticText219"}};
const Group kHyperbola{"PopupMenu4", "axisfield3", "PushButton51", "PushButton52", "hyperbolaalerttext",
                       "Select a Hyperbola type from the menu.",
                       {"hyperbolatext", "hyperbolacentered", "hyperbolafoci", "hyperbolavertices", "hyperbolaasymptote"}};
const Group* const kGroups[] = {&kEllipse, &kParabola, &kHyperbola};

// The parabola's two equation rows.
const char* const kOffCentreRow[] = {"StaticText127", "EditField41",  "StaticText123", "StaticText113", "StaticText114",
                                     "EditField42",   "StaticText128", "StaticText10",  "EditField5"};
const char* const kOriginRow[] = {"StaticText220", "StaticText121", "StaticText122", "EditField4"};

class ConicsTabTest : public TabTest<ConicsTab> {
 protected:
  std::string text(const std::string& name) const { return main->control(name).text(); }
  bool visible(const std::string& name) const { return main->control(name).visible(); }
  void set(const std::string& field, const std::string& value) { kt::replaceText(main->field(field), value); }
  void choose(const Group& g, int row) { kt::choose(main->popup(g.popup), row); }
  void click(const std::string& name) {
    main->setVisible(true);  // a help window may stand in front
    kt::click(main->control(name));
  }
  void fill(const std::vector<std::pair<std::string, std::string>>& texts) {
    for (const auto& [field, value] : texts) set(field, value);
  }
  // Every control of the tab: its text and visibility.
  std::map<std::string, std::pair<std::string, bool>> snapshot() const {
    std::map<std::string, std::pair<std::string, bool>> out;
    for (const auto& c : main->controls())
      if (c->tabPanelIndex() == 7) out[c->name()] = {c->text(), c->visible()};
    return out;
  }
  int liveHelpWindows() const {
    int n = 0;
    for (kit::Window* w : kit::windows()) n += w != main;
    return n;
  }
};

// ---------------------------------------------------------------- layout

TEST_F(ConicsTabTest, SeventyEightControlsInCreationOrderWithTheirParents) {
  const std::vector<std::pair<std::string, std::string>> expected{
      {"EditField41", "TabPanel1"},          {"EditField5", "TabPanel1"},
      {"EditField42", "TabPanel1"},          {"GroupBox11", "TabPanel1"},
      {"StaticText36", "GroupBox11"},        {"StaticText111", "GroupBox11"},
      {"StaticText110", "GroupBox11"},       {"StaticText115", "GroupBox11"},
      {"StaticText116", "GroupBox11"},       {"hfield", "GroupBox11"},
      {"kfield", "GroupBox11"},              {"asquaredfield", "GroupBox11"},
      {"bsquaredfield", "GroupBox11"},       {"PopupMenu3", "GroupBox11"},
      {"StaticText124", "GroupBox11"},       {"axisfield1", "GroupBox11"},
      {"StaticText119", "GroupBox11"},       {"StaticText112", "GroupBox11"},
      {"StaticText120", "GroupBox11"},       {"ellipseindentification", "GroupBox11"},
      {"PushButton47", "GroupBox11"},        {"PushButton48", "GroupBox11"},
      {"Rectangle2", "GroupBox11"},          {"Rectangle3", "GroupBox11"},
      {"ellipsealerttext", "GroupBox11"},    {"GroupBox12", "TabPanel1"},
      {"PopupMenu2", "GroupBox12"},          {"StaticText28", "GroupBox12"},
      {"StaticText113", "GroupBox12"},       {"StaticText114", "GroupBox12"},
      {"StaticText121", "GroupBox12"},       {"StaticText122", "GroupBox12"},
      {"StaticText123", "GroupBox12"},       {"StaticText127", "GroupBox12"},
      {"StaticText128", "GroupBox12"},       {"axisfield3", "GroupBox12"},
      {"StaticText9", "GroupBox12"},         {"EditField4", "GroupBox12"},
      {"StaticText220", "GroupBox12"},       {"StaticText10", "GroupBox12"},
      {"PushButton49", "GroupBox12"},        {"PushButton50", "GroupBox12"},
      {"StaticText221", "GroupBox12"},       {"ellipsecenter", "TabPanel1"},
      {"ellipsefoci", "TabPanel1"},          {"ellipsevertices", "TabPanel1"},
      {"ellipseminoraxis", "TabPanel1"},     {"ellipsemajoraxis", "TabPanel1"},
      {"StaticText118", "TabPanel1"},        {"GroupBox13", "TabPanel1"},
      {"StaticText129", "GroupBox13"},       {"StaticText130", "GroupBox13"},
      {"StaticText131", "GroupBox13"},       {"StaticText132", "GroupBox13"},
      {"StaticText135", "GroupBox13"},       {"hyperbolahfield", "GroupBox13"},
      {"hyperbolakfield", "GroupBox13"},     {"hyperbolaasquaredfield", "GroupBox13"},
      {"hyperbolabsquaredfield", "GroupBox13"}, {"StaticText136", "GroupBox13"},
      {"StaticText137", "GroupBox13"},       {"StaticText138", "GroupBox13"},
      {"StaticText140", "GroupBox13"},       {"StaticText141", "GroupBox13"},
      {"axisfield2", "GroupBox13"},          {"PushButton51", "GroupBox13"},
      {"PushButton52", "GroupBox13"},        {"hyperbolatext", "GroupBox13"},
      {"Rectangle4", "GroupBox13"},          {"Rectangle5", "GroupBox13"},
      {"hyperbolaalerttext", "GroupBox13"},  {"PopupMenu4", "GroupBox13"},
      {"hyperbolafoci", "TabPanel1"},        {"hyperbolavertices", "TabPanel1"},
      {"hyperbolaasymptote", "TabPanel1"},   {"hyperbolacentered", "TabPanel1"},
      {"StaticText8", "TabPanel1"},          {"StaticText219", "TabPanel1"},
  };
  std::vector<std::pair<std::string, std::string>> actual;
  for (const auto& c : main->controls())
    if (c->tabPanelIndex() == 7) actual.emplace_back(c->name(), c->parentName());
  EXPECT_EQ(actual, expected);
  for (const auto& c : main->controls()) {
    if (c->tabPanelIndex() != 7) continue;
    EXPECT_TRUE(c->enabled()) << c->name();
    EXPECT_FALSE(c->bold()) << c->name();
  }
}

TEST_F(ConicsTabTest, PlacesTextsAndSizes) {
  struct Row {
    const char* name;
    int left, top, width, height;
    const char* text;
    int size;
  };
  // The equations' labels keep their spaces.
  const Row rows[] = {
      {"GroupBox11", 108, 64, 245, 439, "Ellipse", 12},
      {"GroupBox12", 366, 64, 245, 439, "Parabola", 12},
      {"GroupBox13", 621, 64, 245, 439, "Hyperbola", 12},
      {"StaticText36", 133, 225, 33, 26, "(x +       )", 15},
      {"StaticText110", 227, 226, 31, 23, "(y +      )", 15},
      {"StaticText116", 298, 241, 39, 19, " = 1", 14},
      {"StaticText111", 195, 222, 14, 16, "2", 11},
      {"StaticText118", 110, 193, 244, 20, "When a > b", 12},
      {"hfield", 165, 227, 22, 22, "-1", 12},
      {"kfield", 257, 226, 22, 22, "2", 12},
      {"asquaredfield", 152, 260, 22, 22, "25", 12},
      {"bsquaredfield", 241, 260, 22, 22, "16", 12},
      {"PopupMenu3", 129, 123, 202, 20, "Select:", 12},
      {"StaticText124", 131, 92, 200, 20, "Major Axis Along:", 11},
      {"ellipseindentification", 118, 303, 224, 26, "", 11},
      {"ellipsealerttext", 108, 155, 243, 15, "Select an Ellipse type from the menu.", 11},
      {"PushButton47", 173, 472, 79, 20, "Calculate", 12},
      {"PushButton48", 258, 472, 30, 20, "?", 12},
      {"EditField41", 421, 201, 24, 22, "h", 12},
      {"EditField5", 502, 199, 24, 22, "p", 12},
      {"EditField42", 556, 198, 24, 22, "k", 12},
      {"StaticText127", 388, 202, 29, 20, "(x -", 14},
      {"StaticText113", 454, 189, 14, 16, "2", 12},
      {"StaticText114", 465, 200, 35, 19, "= 4*", 14},
      {"StaticText10", 528, 199, 24, 20, "(y -", 14},
      {"StaticText121", 389, 249, 96, 24, "x   = 4(", 14},
      {"StaticText220", 518, 250, 12, 20, ")y", 14},
      {"EditField4", 490, 250, 24, 22, "p", 12},
      {"StaticText9", 384, 353, 226, 55, "Foci:", 11},
      {"StaticText8", 384, 330, 243, 16, "Vertex:", 11},
      {"StaticText219", 383, 378, 243, 20, "Directix:", 11},
      {"StaticText221", 366, 155, 243, 15, "Select a Parabola type from the menu.", 11},
      {"StaticText129", 646, 225, 33, 26, "(x +       )", 15},
      {"StaticText131", 740, 226, 31, 23, "(y +      )", 15},
      {"StaticText132", 720, 242, 16, 20, "-", 14},
      {"StaticText135", 811, 241, 39, 19, " = 1", 14},
      {"StaticText137", 622, 193, 241, 20, "When a > b", 12},
      {"hyperbolatext", 634, 294, 224, 26, "", 11},
      {"hyperbolafoci", 635, 353, 241, 62, "Foci:", 11},
      {"hyperbolavertices", 635, 378, 243, 30, "Vertices:", 11},
      {"hyperbolaasymptote", 634, 419, 243, 44, "Asymptote:", 11},
      {"hyperbolacentered", 634, 330, 243, 17, "Center:", 11},
      {"ellipsecenter", 120, 330, 243, 16, "Center:", 11},
      {"ellipsefoci", 120, 353, 242, 45, "Foci:", 11},
      {"ellipsevertices", 120, 378, 243, 30, "Vertices:", 11},
      {"ellipseminoraxis", 119, 423, 243, 20, "Minor Axis:", 11},
      {"ellipsemajoraxis", 119, 444, 243, 19, "Major Axis:", 11},
      {"hyperbolaalerttext", 623, 155, 243, 15, "Select a Hyperbola type from the menu.", 11},
  };
  for (const Row& r : rows) {
    const kit::Control& c = main->control(r.name);
    EXPECT_EQ(c.left(), r.left) << r.name;
    EXPECT_EQ(c.top(), r.top) << r.name;
    EXPECT_EQ(c.width(), r.width) << r.name;
    EXPECT_EQ(c.height(), r.height) << r.name;
    EXPECT_EQ(c.text(), r.text) << r.name;
    EXPECT_EQ(c.textSize(), r.size) << r.name;
  }
  for (const Group* g : kGroups) EXPECT_EQ(main->control(g->alert).textColor(), (kit::Colour{255, 0, 0})) << g->alert;
  // The four fraction bars.
  for (const char* bar : {"Rectangle2", "Rectangle3", "Rectangle4", "Rectangle5"}) {
    const kit::Rectangle& r = main->rectangle(bar);
    EXPECT_EQ(r.fillColor(), (kit::Colour{0x14, 0x13, 0x13})) << bar;
    EXPECT_EQ(r.borderWidth(), 0) << bar;
    EXPECT_EQ(r.width(), 60) << bar;
    EXPECT_EQ(r.height(), 2) << bar;
    EXPECT_TRUE(r.shown()) << bar;
  }
  EXPECT_EQ(main->control("Rectangle5").top(), 251);
  EXPECT_EQ(main->defaultButton(), nullptr);
}

TEST_F(ConicsTabTest, StartShowsNoHiddenControlAndNoFormChosen) {
  const std::vector<std::string> hidden{"axisfield1",    "axisfield2",    "axisfield3",    "ellipsealerttext",
                                        "StaticText221", "hyperbolaalerttext", "StaticText121", "StaticText122",
                                        "EditField4",    "StaticText220"};
  for (const auto& c : main->controls()) {
    if (c->tabPanelIndex() != 7) continue;
    const bool hide = std::find(hidden.begin(), hidden.end(), c->name()) != hidden.end();
    EXPECT_EQ(c->shown(), !hide) << c->name();
  }
  // The popups show "Select:", which names no form.
  for (const Group* g : kGroups) {
    const kit::PopupMenu& popup = main->popup(g->popup);
    ASSERT_EQ(popup.rowCount(), 6) << g->popup;
    EXPECT_EQ(popup.listIndex(), 0) << g->popup;
    EXPECT_EQ(popup.row(0), "Select:") << g->popup;
    EXPECT_EQ(popup.row(3), "") << g->popup;
    EXPECT_EQ(text(g->code), "0") << g->code;
  }
  const char* axisRows[] = {"Select:",
                            "Centered at (0,0); Major Axis along X-Axis",
                            "Centered at (0,0); Major Axis along Y-Axis",
                            "",
                            "Centered at (h,k); Major Axis along X-Axis",
                            "Centered at (h,k); Major Axis along Y-Axis"};
  const char* parabolaRows[] = {"Select:",
                                "Origin Parabola; axis along x-axis",
                                "Origin Parabola; axis along y-axis",
                                "",
                                "Non-Origin Parabola; axis along x-axis",
                                "Non-Origin Parabola; axis along y-axis"};
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(main->popup("PopupMenu3").row(row), axisRows[row]);
    EXPECT_EQ(main->popup("PopupMenu4").row(row), axisRows[row]);
    EXPECT_EQ(main->popup("PopupMenu2").row(row), parabolaRows[row]);
  }
  kt::selectTab(*main, 1);
  EXPECT_FALSE(main->control("GroupBox11").shown());
  EXPECT_FALSE(main->control("ellipsefoci").shown());
  EXPECT_FALSE(main->control("EditField41").shown());
}

TEST_F(ConicsTabTest, TabKeyFollowsTheEllipsesEntries) {
  const char* order[] = {"hfield", "kfield", "asquaredfield", "bsquaredfield"};
  main->control(order[0]).setFocus();
  for (size_t i = 0; i + 1 < std::size(order); ++i) {
    ASSERT_TRUE(main->control(order[i]).hasFocus()) << order[i];
    kt::pressKey(main->control(order[i]), "Tab");
  }
  EXPECT_TRUE(main->control(order[3]).hasFocus());
}

// ---------------------------------------------------------------- no form chosen

TEST_F(ConicsTabTest, NoFormShowsTheAlertChangesNothingAndOpensNoWindow) {
  for (const Group* g : kGroups) {
    // At start ("Select:"), with the empty row, and with "Select:" again after a form.
    for (int row : {-1, 3, 1, 0}) {
      if (row >= 0) choose(*g, row);
      if (row == 1) continue;
      const auto before = snapshot();
      click(g->calculate);
      EXPECT_TRUE(main->control(g->alert).shown()) << g->calculate << " row " << row;
      EXPECT_EQ(text(g->alert), g->alertText);
      for (const char* label : g->results) EXPECT_EQ(text(label), before.at(label).first) << label;
      main->control(g->alert).setVisible(false);
      click(g->help);
      EXPECT_TRUE(main->control(g->alert).shown()) << g->help << " row " << row;
      EXPECT_EQ(liveHelpWindows(), 0) << g->help;
      auto after = snapshot();
      after[g->alert].second = before.at(g->alert).second;
      EXPECT_EQ(after, before) << g->popup << " row " << row;
    }
  }
}

TEST_F(ConicsTabTest, ChoosingAFormLeavesTheAlertUntilTheNextPress) {
  for (const Group* g : kGroups) {
    click(g->calculate);
    ASSERT_TRUE(visible(g->alert));
    choose(*g, 4);
    EXPECT_TRUE(visible(g->alert)) << g->popup;
    click(g->calculate);
    EXPECT_FALSE(visible(g->alert)) << g->popup;
    choose(*g, 3);
    click(g->help);
    EXPECT_TRUE(visible(g->alert)) << g->popup;
    choose(*g, 2);
    click(g->help);
    EXPECT_FALSE(visible(g->alert)) << g->popup;
  }
}

// ---------------------------------------------------------------- ellipse

TEST_F(ConicsTabTest, EllipsePopupStoresTheCodeAndTurnsTheBrackets) {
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
  for (const Group* g : {&kEllipse, &kHyperbola}) {
    const bool ellipse = g == &kEllipse;
    const char* first = ellipse ? "StaticText36" : "StaticText129";
    const char* second = ellipse ? "StaticText110" : "StaticText131";
    for (const Step& s : steps) {
      choose(*g, s.row);
      EXPECT_EQ(text(g->code), s.code) << g->popup;
      EXPECT_EQ(text(first), s.first) << g->popup << " row " << s.row;
      EXPECT_EQ(text(second), s.second) << g->popup << " row " << s.row;
    }
  }
}

TEST_F(ConicsTabTest, EllipseCalculateByForm) {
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
  for (const Case& c : cases) {
    fill({{"hfield", "-1"}, {"kfield", "2"}, {"asquaredfield", "25"}, {"bsquaredfield", "16"}});
    fill(c.entries);
    choose(kEllipse, c.row);
    click("PushButton47");
    for (size_t i = 0; i < kEllipse.results.size(); ++i)
      EXPECT_EQ(text(kEllipse.results[i]), c.texts[i]) << "row " << c.row << " " << kEllipse.results[i];
  }
}

TEST_F(ConicsTabTest, EllipseWritesCaptionsWhereADistanceIsNotANumber) {
  choose(kEllipse, 1);
  click("PushButton47");
  ASSERT_EQ(text("ellipsefoci"), "Foci: (3.0, 0)" + nl(7) + "(-3.0, 0)");
  // b² above a²: no focal distance; no stale result of the last press.
  choose(kEllipse, 2);
  fill({{"asquaredfield", "16"}, {"bsquaredfield", "25"}});
  click("PushButton47");
  EXPECT_EQ(text("ellipsefoci"), "Foci:");
  EXPECT_EQ(text("ellipsevertices"), "Vertices: (0, 4.0)" + nl(14) + "(0, -4.0)");
  EXPECT_EQ(text("ellipsemajoraxis"), "Major Axis: 8.0");
  EXPECT_EQ(text("ellipseminoraxis"), "Minor Axis: 10.0");
  fill({{"asquaredfield", "-4"}});
  click("PushButton47");
  EXPECT_EQ(text("ellipsefoci"), "Foci:");
  EXPECT_EQ(text("ellipsevertices"), "Vertices:");
  EXPECT_EQ(text("ellipsemajoraxis"), "Major Axis:");
  EXPECT_EQ(text("ellipseminoraxis"), "Minor Axis: 10.0");
  EXPECT_EQ(text("ellipsecenter"), "Center: (0, 0)");
}

TEST_F(ConicsTabTest, ChoosingAnotherFormKeepsTheResults) {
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
  for (const Case& c : cases) {
    fill({{"hyperbolahfield", "-1"}, {"hyperbolakfield", "2"}, {"hyperbolaasquaredfield", "25"},
          {"hyperbolabsquaredfield", "16"}});
    fill(c.entries);
    choose(kHyperbola, c.row);
    click("PushButton51");
    for (size_t i = 0; i < kHyperbola.results.size(); ++i)
      EXPECT_EQ(text(kHyperbola.results[i]), c.texts[i]) << "row " << c.row << " " << kHyperbola.results[i];
  }
}

TEST_F(ConicsTabTest, ResultsShowWholeAndLongOnesSmaller) {
  choose(kEllipse, 4);
  click("PushButton47");
  choose(kHyperbola, 4);
  click("PushButton51");
  // The sentences wrap; the points, lengths and lines show whole at their own size.
  for (const char* name : {"ellipsecenter", "ellipsefoci", "ellipsevertices", "ellipsemajoraxis", "ellipseminoraxis",
                           "hyperbolacentered", "hyperbolafoci", "hyperbolavertices", "hyperbolaasymptote"}) {
    EXPECT_TRUE(main->label(name).showsWhole()) << name;
    EXPECT_EQ(main->label(name).shownTextSize(), 11) << name;
  }
  // Two-digit centres and roots make the asymptotes too wide for 11 pixels.
  fill({{"hyperbolahfield", "-12.25"}, {"hyperbolakfield", "13.75"}, {"hyperbolaasquaredfield", "20.5"},
        {"hyperbolabsquaredfield", "16.25"}});
  click("PushButton51");
  const kit::Label& asymptotes = main->label("hyperbolaasymptote");
  EXPECT_EQ(asymptotes.text(), "Asymptote:  y --13.75 = (4.03/4.53)(x - 12.25)" + nl(20) +
                                   "y --13.75 = -(4.03/4.53)(x - 12.25)");
  EXPECT_TRUE(asymptotes.showsWhole());
  EXPECT_LT(asymptotes.shownTextSize(), 11);
  EXPECT_TRUE(main->label("hyperbolavertices").showsWhole());
}

// ---------------------------------------------------------------- parabola

TEST_F(ConicsTabTest, ParabolaPopupShowsOneEquationRowWithItsLetters) {
  auto shows = [&](const char* const* names, size_t n, bool on) {
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(main->control(names[i]).shown(), on) << names[i];
  };
  choose(kParabola, 2);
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
  EXPECT_EQ(text("axisfield2"), "0");
  shows(kOriginRow, std::size(kOriginRow), true);
  EXPECT_EQ(text("StaticText121"), "x   = 4(");

  choose(kParabola, 5);
  shows(kOffCentreRow, std::size(kOffCentreRow), true);
  shows(kOriginRow, std::size(kOriginRow), false);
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
    choose(kParabola, 0);
    choose(kParabola, c.row);
    fill(c.entries);
    click("PushButton49");
    EXPECT_FALSE(visible("StaticText221"));
    EXPECT_EQ(text("StaticText8"), c.vertex) << "row " << c.row;
    EXPECT_EQ(text("StaticText9"), c.focus) << "row " << c.row;
    EXPECT_EQ(text("StaticText219"), c.directrix) << "row " << c.row;
  }
}

// ---------------------------------------------------------------- help windows

TEST_F(ConicsTabTest, HelpWindowsByFormOneEach) {
  struct Help {
    const Group* group;
    int row;
    helpcheck::Expected window;
  };
  const Help helps[] = {
      {&kEllipse, 1, {"centeredellipse", "Ellipse at Origin", 356, 339, 0, 0, 386, 362, &pictures::centerellipse,
                      "centerellipse.gif"}},
      {&kEllipse, 4, {"offcenteredellipse", "Ellipse with center at (h,k)", 393, 368, -2, 0, 395, 375,
                      &pictures::ellipseoff, "ellipseoff.gif"}},
      {&kParabola, 2, {"originparabola", "Parabola at Origin", 390, 374, -2, 0, 394, 374, &pictures::parbolacenter,
                       "parbolacenter.gif"}},
      {&kParabola, 5, {"parabolaoffcentered", "Parabola centered at (h,k)", 389, 367, -2, 0, 397, 377,
                       &pictures::parabolaoff, "parabolaoff.gif"}},
      {&kHyperbola, 2, {"hyperbolacenter", "Hyperbola at Origin", 390, 373, -1, 0, 412, 398,
                        &pictures::hyperbolacenter1, "hyperbolacenter.gif"}},
      {&kHyperbola, 5, {"hyperbolaoff", "Hyperbola off-centered at (h,k)", 394, 373, 0, 0, 411, 373,
                        &pictures::hyperbolasoff, "hyperbolasoff.gif"}},
  };
  for (const Help& h : helps) {
    choose(*h.group, h.row);
    for (int press = 0; press < 3; ++press) click(h.group->help);
    // The other form of the same kind shows the same window.
    choose(*h.group, h.row == 1 || h.row == 2 ? 3 - h.row : 9 - h.row);
    click(h.group->help);
    helpcheck::expectOneWindow(h.window);
    EXPECT_EQ(kit::findWindow(h.window.className)->controls().size(), 1u) << h.window.className;
  }
  EXPECT_EQ(liveHelpWindows(), 6);
  EXPECT_TRUE(services().messages.empty());
}

TEST_F(ConicsTabTest, FormsAtTheOriginAndAtHKOpenTwoWindows) {
  choose(kParabola, 1);
  click("PushButton50");
  choose(kParabola, 4);
  click("PushButton50");
  EXPECT_NE(kit::liveInstance<originparabola>(), nullptr);
  EXPECT_NE(kit::liveInstance<parabolaoffcentered>(), nullptr);
  EXPECT_EQ(liveHelpWindows(), 2);
}

TEST_F(ConicsTabTest, AClosedHelpWindowIsBuiltAfresh) {
  choose(kEllipse, 2);
  click("PushButton48");
  centeredellipse* first = kit::liveInstance<centeredellipse>();
  ASSERT_NE(first, nullptr);
  kt::closeBox(*first);
  kt::settle();
  EXPECT_EQ(kit::liveInstance<centeredellipse>(), nullptr);
  click("PushButton48");
  centeredellipse* second = kit::liveInstance<centeredellipse>();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->visible());
  EXPECT_EQ(second->canvas("Canvas1").backdrop(), pictures::centerellipse());
}

}  // namespace
