// The "Conics" tab through its widgets: layout, the alerts of a group with
// no form chosen, and the "?" buttons' help windows. Each group's
// calculations have tests of their own beside this one.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "page/pictures.h"
#include "tabs/conics/conicshelp.h"
#include "tabs/conics/conicstest.h"
#include "tabs/conics/placement.h"
#include "tabs/helpwindowcheck.h"

namespace {

using namespace conicstest;

// ---------------------------------------------------------------- layout

TEST_F(ConicsTabTest, SeventyEightControlsInCreationOrderWithTheirParents) {
  // Each pair is a control's name and its parent's name, in creation order. The vectors are
  // compared whole, so a control that is added, dropped, reparented or created out of turn fails
  // the test. The 78 entries cover the three group boxes, their children, and the labels and
  // fields that sit straight on the tab panel.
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
  // Only controls on tab panel 7 are gathered, in the order controls() returns them, so controls
  // of other tabs never enter the comparison.
  std::vector<std::pair<std::string, std::string>> actual;
  for (const auto& c : main->controls())
    if (c->tabPanelIndex() == 7) actual.emplace_back(c->name(), c->parentName());
  EXPECT_EQ(actual, expected);
  // A second pass over the same controls checks that each one starts enabled and in plain weight.
  // The streamed name tells which control failed.
  for (const auto& c : main->controls()) {
    if (c->tabPanelIndex() != 7) continue;
    EXPECT_TRUE(c->enabled()) << c->name();
    EXPECT_FALSE(c->bold()) << c->name();
  }
}

// Each row holds a control's name, four numbers, its text and a text size, and expectPlaced checks
// the live control against all of them.
TEST_F(ConicsTabTest, PlacesTextsAndSizes) {
  // The equations' labels keep their spaces.
  const conicstest::Placement rows[] = {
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
  // Every row is matched against the control of that name on main.
  conicstest::expectPlaced(*main, rows);
  // Each group's alert is drawn in pure red. Going through kGroups holds the three alerts to one
  // rule.
  for (const Group* g : kGroups) EXPECT_EQ(main->control(g->alert).textColor(), (kit::Colour{255, 0, 0})) << g->alert;
  // The four fraction bars.
  for (const char* bar : {"Rectangle2", "Rectangle3", "Rectangle4", "Rectangle5"}) {
    // Each fraction bar is a borderless 60 by 2 strip in a near-black fill, shown from the start.
    const kit::Rectangle& r = main->rectangle(bar);
    EXPECT_EQ(r.fillColor(), (kit::Colour{0x14, 0x13, 0x13})) << bar;
    EXPECT_EQ(r.borderWidth(), 0) << bar;
    EXPECT_EQ(r.width(), 60) << bar;
    EXPECT_EQ(r.height(), 2) << bar;
    EXPECT_TRUE(r.shown()) << bar;
  }
  // Only the hyperbola's second bar has its vertical position checked here, at 251.
  EXPECT_EQ(main->control("Rectangle5").top(), 251);
  // No control on the window is the default button.
  EXPECT_EQ(main->defaultButton(), nullptr);
}

TEST_F(ConicsTabTest, StartShowsNoHiddenControlAndNoFormChosen) {
  // These start hidden: the three code fields, the three alerts, and the parabola's second
  // equation, which is its "x   = 4(" label, the "p" field, the ")y" label and StaticText122.
  // Every other control of the tab must start shown.
  const std::vector<std::string> hidden{"axisfield1",    "axisfield2",    "axisfield3",    "ellipsealerttext",
                                        "StaticText221", "hyperbolaalerttext", "StaticText121", "StaticText122",
                                        "EditField4",    "StaticText220"};
  for (const auto& c : main->controls()) {
    if (c->tabPanelIndex() != 7) continue;
    // Membership is tested with std::find, so a name that is absent from the list is expected to
    // be shown.
    const bool hide = std::find(hidden.begin(), hidden.end(), c->name()) != hidden.end();
    EXPECT_EQ(c->shown(), !hide) << c->name();
  }
  // The popups show "Select:", which names no form.
  for (const Group* g : kGroups) {
    // Each popup starts on row 0, "Select:", and has six rows with an empty row 3. Its code field
    // starts at "0", the selected row.
    const kit::PopupMenu& popup = main->popup(g->popup);
    ASSERT_EQ(popup.rowCount(), 6) << g->popup;
    EXPECT_EQ(popup.listIndex(), 0) << g->popup;
    EXPECT_EQ(popup.row(0), "Select:") << g->popup;
    EXPECT_EQ(popup.row(3), "") << g->popup;
    EXPECT_EQ(text(g->code), "0") << g->code;
  }
  // The ellipse and hyperbola popups share these six rows. The parabola has its own wording, with
  // the same empty row 3.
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
  // Rows are compared one by one, so a row that moves fails at its index.
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(main->popup("PopupMenu3").row(row), axisRows[row]);
    EXPECT_EQ(main->popup("PopupMenu4").row(row), axisRows[row]);
    EXPECT_EQ(main->popup("PopupMenu2").row(row), parabolaRows[row]);
  }
  // Switching to tab 1 hides this tab's controls, checked here on a group box, a result label and
  // a parabola field that sits straight on the tab panel.
  kt::selectTab(*main, 1);
  EXPECT_FALSE(main->control("GroupBox11").shown());
  EXPECT_FALSE(main->control("ellipsefoci").shown());
  EXPECT_FALSE(main->control("EditField41").shown());
}

TEST_F(ConicsTabTest, TabKeyFollowsTheEllipsesEntries) {
  const char* order[] = {"hfield", "kfield", "asquaredfield", "bsquaredfield"};
  // Focus starts in hfield, and each Tab press must move it to the next name in order.
  main->control(order[0]).setFocus();
  // The loop stops one short of the end, so three presses carry focus from hfield to
  // bsquaredfield, which the final check expects.
  for (size_t i = 0; i + 1 < std::size(order); ++i) {
    ASSERT_TRUE(main->control(order[i]).hasFocus()) << order[i];
    kt::pressKey(main->control(order[i]), "Tab");
  }
  EXPECT_TRUE(main->control(order[3]).hasFocus());
}

// ---------------------------------------------------------------- no form chosen

TEST_F(ConicsTabTest, NoFormShowsTheAlertChangesNothingAndOpensNoWindow) {
  // For each group the rows run in sequence on the same popup, so each step starts from the state
  // the previous one left. Row -1 chooses nothing and tests the start state.
  for (const Group* g : kGroups) {
    // At start ("Select:"), with the empty row, and with "Select:" again after a form.
    for (int row : {-1, 3, 1, 0}) {
      if (row >= 0) choose(*g, row);
      // Row 1 only picks a form. The next row, 0, then tests going back to "Select:" after a form
      // was chosen.
      if (row == 1) continue;
      // The snapshot taken before the presses lets the test prove that neither button changes any
      // text, or any visibility but the alert's.
      const auto before = snapshot();
      click(g->calculate);
      EXPECT_TRUE(main->control(g->alert).shown()) << g->calculate << " row " << row;
      EXPECT_EQ(text(g->alert), g->alertText);
      for (const char* label : g->results) EXPECT_EQ(text(label), before.at(label).first) << label;
      // The alert is hidden first, so the "?" press must show it again rather than merely leave it
      // shown.
      main->control(g->alert).setVisible(false);
      click(g->help);
      EXPECT_TRUE(main->control(g->alert).shown()) << g->help << " row " << row;
      // No help window opens while no form is chosen.
      EXPECT_EQ(liveHelpWindows(), 0) << g->help;
      auto after = snapshot();
      // At row -1 the alert was still hidden when the before snapshot was taken, so its visibility
      // is copied over. Every other control's text and visibility, including the code field, must
      // match.
      after[g->alert].second = before.at(g->alert).second;
      EXPECT_EQ(after, before) << g->popup << " row " << row;
    }
  }
}

// Choosing a form does not hide the alert by itself. Only the next press of Calculate or "?"
// decides it.
TEST_F(ConicsTabTest, ChoosingAFormLeavesTheAlertUntilTheNextPress) {
  for (const Group* g : kGroups) {
    click(g->calculate);
    ASSERT_TRUE(visible(g->alert));
    // Row 4 is a form, yet the alert stays until Calculate is pressed.
    choose(*g, 4);
    EXPECT_TRUE(visible(g->alert)) << g->popup;
    click(g->calculate);
    EXPECT_FALSE(visible(g->alert)) << g->popup;
    // The empty row 3 counts as no form, so "?" brings the alert back. Row 2 is a form, so "?"
    // hides the alert.
    choose(*g, 3);
    click(g->help);
    EXPECT_TRUE(visible(g->alert)) << g->popup;
    choose(*g, 2);
    click(g->help);
    EXPECT_FALSE(visible(g->alert)) << g->popup;
  }
}

// ---------------------------------------------------------------- help windows

TEST_F(ConicsTabTest, HelpWindowsByFormOneEach) {
  // Pairs a group and a popup row with the help window that row should open.
  struct Help {
    const Group* group;
    int row;
    helpcheck::Expected window;
  };
  // Each entry gives the window's class, its title, six numbers, and its picture with the
  // picture's file name, all checked by expectOneWindow. The ellipse uses rows 1 and 4, and the
  // other two groups use rows 2 and 5.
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
    // Three presses of the same form's "?" must still leave one window, so a press does not add a
    // second copy of an open window.
    for (int press = 0; press < 3; ++press) click(h.group->help);
    // The other form of the same kind shows the same window.
    choose(*h.group, h.row == 1 || h.row == 2 ? 3 - h.row : 9 - h.row);
    click(h.group->help);
    // After four presses spread over the two rows there must be exactly one window of this class.
    helpcheck::expectOneWindow(h.window);
    // The help window holds a single control.
    EXPECT_EQ(kit::findWindow(h.window.className)->controls().size(), 1u) << h.window.className;
  }
  // No window is closed between entries, so the six entries leave six help windows open besides
  // main.
  EXPECT_EQ(liveHelpWindows(), 6);
  // No message was reported during any of these presses.
  EXPECT_TRUE(services().messages.empty());
}

TEST_F(ConicsTabTest, FormsAtTheOriginAndAtHKOpenTwoWindows) {
  // Rows 1 and 4 are the parabola's origin and (h,k) forms. Their windows are separate classes, so
  // both stay open together.
  choose(kParabola, 1);
  click("PushButton50");
  choose(kParabola, 4);
  click("PushButton50");
  EXPECT_NE(kit::liveInstance<originparabola>(), nullptr);
  EXPECT_NE(kit::liveInstance<parabolaoffcentered>(), nullptr);
  EXPECT_EQ(liveHelpWindows(), 2);
}

TEST_F(ConicsTabTest, AClosedHelpWindowIsBuiltAfresh) {
  // Row 2, the origin ellipse with its major axis on y, opens the same centeredellipse window as
  // row 1.
  choose(kEllipse, 2);
  click("PushButton48");
  centeredellipse* first = kit::liveInstance<centeredellipse>();
  ASSERT_NE(first, nullptr);
  kt::closeBox(*first);
  // settle lets the close finish before the instance is looked up again.
  kt::settle();
  EXPECT_EQ(kit::liveInstance<centeredellipse>(), nullptr);
  // A press after the close builds a new window, visible, with its picture as the canvas backdrop.
  click("PushButton48");
  centeredellipse* second = kit::liveInstance<centeredellipse>();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->visible());
  EXPECT_EQ(second->canvas("Canvas1").backdrop(), pictures::centerellipse());
}

}  // namespace
