// The "Vectors" tab driven through its widgets: the start state, both entry
// modes, the resultant panel's own edits, "Clear all Entries", the
// missing-vector solver and the help window, each from a fresh window and
// with the exact texts the tab writes.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/numbers.h"
#include "page/pictures.h"
#include "tabs/tabtest.h"
#include "tabs/vectors/vectorhelp.h"
#include "tabs/vectors/vectorstab.h"

namespace {

namespace kt = kit::testing;

constexpr kit::Colour kDark{180, 180, 180};
constexpr kit::Colour kLight{230, 230, 230};
constexpr const char* kNeedOverall =
    "You must know the overall magnitude and standard angle to calculate a missing vector";
const char* const kResultFields[] = {"horizontalmagnitude", "verticalmagnitude", "angle", "bigangle",
                                     "mainmagnitude"};
const char* const kOverallRow[] = {"overallmagtext", "angletext", "xtext", "ytext"};

std::string row(const char* name, int n) { return name + std::to_string(n); }

class VectorsTabTest : public TabTest<VectorsTab> {
 protected:
  std::string text(const std::string& name) { return main->control(name).text(); }
  void set(const std::string& name, const std::string& value) { kt::replaceText(main->field(name), value); }
  void type(const std::string& name, const std::string& value) { kt::typeText(main->field(name), value); }
  void mode(int entryMode) { kt::choose(main->popup("vectorpop"), entryMode); }
  void calculate() { kt::click(main->button("PushButton72")); }
  void clearAll() { kt::click(main->button("PushButton73")); }
  void solve(int n) { kt::click(main->radio(row("vectorbutton", n))); }
  // A row entered in mode 0 (magnitude, angle) or mode 1 (x, y), as typed.
  void enterPolar(int n, const std::string& m, const std::string& a) {
    set(row("mmagnitude", n), m);
    set(row("aangle", n), a);
  }
  void enterComponents(int n, const std::string& x, const std::string& y) {
    set(row("xcomponent", n), x);
    set(row("ycomponent", n), y);
  }
  VectorsTab::Markers markers() { return page->markers(); }
  // A table's case starts from a freshly built window.
  void fresh() {
    TearDown();
    SetUp();
  }

  // The dark square of the indicator (0 when none or several are).
  int darkQuadrant() {
    int dark = 0;
    for (int q = 1; q <= 4; ++q) {
      const kit::Colour c = main->rectangle(row("quad", q)).fillColor();
      if (c == kDark) dark = dark ? -1 : q;
      else EXPECT_EQ(c, kLight) << "quad" << q;
    }
    return dark < 0 ? 0 : dark;
  }

  // Every text and header weight of the tab, to see what an action changed.
  std::map<std::string, std::string> snapshot() {
    std::map<std::string, std::string> all;
    for (const auto& c : main->controls()) {
      if (c->tabPanelIndex() != 6) continue;
      all[c->name()] = c->text() + (c->bold() ? " (bold)" : "");
      if (c->kind() == kit::Kind::Rectangle) all[c->name()] = kit::toHex(main->rectangle(c->name()).fillColor());
    }
    return all;
  }
  // The names whose texts differ between two snapshots.
  static std::vector<std::string> changed(const std::map<std::string, std::string>& before,
                                          const std::map<std::string, std::string>& after) {
    std::vector<std::string> names;
    for (const auto& [name, value] : after)
      if (before.at(name) != value) names.push_back(name);
    return names;
  }
  using Names = std::vector<std::string>;

  void expectOverallRow(const char* m, const char* a, const char* x, const char* y) {
    EXPECT_EQ(text("overallmagtext"), m);
    EXPECT_EQ(text("angletext"), a);
    EXPECT_EQ(text("xtext"), x);
    EXPECT_EQ(text("ytext"), y);
  }
  void expectRowsEmpty() {
    for (int n = 1; n <= 8; ++n)
      for (const char* f : {"mmagnitude", "aangle", "xcomponent", "ycomponent"})
        EXPECT_EQ(text(row(f, n)), "") << row(f, n);
  }
};

// ---------------------------------------------------------------- start

TEST_F(VectorsTabTest, StartComputesTheEmptyRowsOnce) {
  // The popup's Open fills it and selects row 0, a change: the headers get
  // their weight and the panel is computed from the empty rows.
  const kit::PopupMenu& popup = main->popup("vectorpop");
  ASSERT_EQ(popup.rowCount(), 2);
  EXPECT_EQ(popup.row(0), "Enter Vectors via Magnitude and Angle");
  EXPECT_EQ(popup.row(1), "Enter Vectors via Components");
  EXPECT_EQ(popup.listIndex(), 0);
  EXPECT_TRUE(main->label("magdisplaytext").bold());
  EXPECT_TRUE(main->label("angledisplaytext").bold());
  EXPECT_FALSE(main->label("xdisplaytext").bold());
  EXPECT_FALSE(main->label("ydisplaytext").bold());
  EXPECT_FALSE(main->label("ydisplaytext1").bold());

  for (const char* f : kResultFields) EXPECT_EQ(text(f), "0") << f;
  EXPECT_EQ(text("quadrant"), "º N/E");
  EXPECT_EQ(darkQuadrant(), 1);
  expectOverallRow(".0", "n/a", ".0", ".0");
  EXPECT_EQ(markers(), (VectorsTab::Markers{1, 1, 0}));

  expectRowsEmpty();
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(main->radio(row("vectorbutton", n)).value());
  EXPECT_TRUE(main->checkBox("magcheck").value());
  EXPECT_EQ(text("initialrefangle"), "0");
  EXPECT_FALSE(main->control("initialrefangle").visible());
  EXPECT_EQ(text("StaticText410"), "°");
  EXPECT_TRUE(services().messages.empty());
}

TEST_F(VectorsTabTest, NetComponentsTypedAtStartChangeNothingUntilCalculate) {
  // No angle handler has acted yet, so X-Net and Y-Net recompute nothing.
  const auto before = snapshot();
  type("horizontalmagnitude", "-7");
  type("verticalmagnitude", "3");
  EXPECT_EQ(changed(before, snapshot()), (Names{"horizontalmagnitude", "verticalmagnitude"}));
  EXPECT_EQ(markers(), (VectorsTab::Markers{1, 1, 0}));
  calculate();
  EXPECT_EQ(snapshot(), before);
}

TEST_F(VectorsTabTest, ReturnPressesCalculate) {
  set("horizontalmagnitude", "12");
  kt::pressKey(main->field("aangle4"), "Return");
  EXPECT_EQ(text("horizontalmagnitude"), "0");
}

// ---------------------------------------------------------------- mode 0

TEST_F(VectorsTabTest, MagnitudeAndAngleRowsMakeTheResultant) {
  struct Vector {
    int n;
    const char* m;
    const char* a;
  };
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
  EXPECT_NEAR(kit::Val(text("mainmagnitude")), 5, 1e-12);
  EXPECT_EQ(text("quadrant"), "º N/E");
  EXPECT_EQ(text("overallmagtext"), "5.0");
  EXPECT_EQ(text("xtext"), "3.0");
  EXPECT_EQ(text("ytext"), "4.0");
}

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
  for (const auto& c : main->controls()) {
    if (c->tabPanelIndex() == 6 && c->kind() == kit::Kind::TextClass) {
      EXPECT_FALSE(main->field(c->name()).readOnly()) << c->name();
    }
  }

  before = snapshot();
  mode(0);
  EXPECT_EQ(changed(before, snapshot()),
            (Names{"angledisplaytext", "magdisplaytext", "vectorpop", "xdisplaytext", "ydisplaytext"}));
  EXPECT_TRUE(main->label("magdisplaytext").bold());
  EXPECT_FALSE(main->label("ydisplaytext").bold());
}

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

// ---------------------------------------------------------------- panel edits

TEST_F(VectorsTabTest, AnOverallAngleRewritesOnlyTheNetComponents) {
  set("mainmagnitude", "5");
  auto before = snapshot();
  set("bigangle", "90");
  EXPECT_EQ(changed(before, snapshot()), (Names{"bigangle", "horizontalmagnitude", "verticalmagnitude"}));
  EXPECT_EQ(text("horizontalmagnitude"), "-2.5517059836284813e-11");
  EXPECT_EQ(text("verticalmagnitude"), "5");
  EXPECT_EQ(markers(), (VectorsTab::Markers{1, 1, 1}));

  // From now on X-Net and Y-Net recompute the magnitude, angles and label,
  // and leave the indicator and the "Overall:" row alone.
  struct Case {
    const char* x;
    const char* y;
    const char* quadrant;
    const char* magnitude;
    const char* local;
    const char* overall;
  };
  const Case cases[] = {
      {"3", "4", "º NE", "5", "53.13010235415568", "53.13010235415568"},
      {"-3", "4", "º NW", "5", "-53.13010235415568", "126.86989764584432"},
      {"3", "-4", "º SE", "5", "-53.13010235415568", "306.86989764584433"},
      {"1", "-0.0000005", "º SE", "1.000000000000125", "0", "360"},
      {"", "", "º NE", "0", "0", "0"},
  };
  for (const Case& c : cases) {
    before = snapshot();
    set("horizontalmagnitude", c.x);
    set("verticalmagnitude", c.y);
    EXPECT_EQ(text("horizontalmagnitude"), c.x);
    EXPECT_EQ(text("verticalmagnitude"), c.y);
    EXPECT_EQ(text("quadrant"), c.quadrant) << c.x << ", " << c.y;
    EXPECT_EQ(text("mainmagnitude"), c.magnitude) << c.x << ", " << c.y;
    EXPECT_EQ(text("angle"), c.local) << c.x << ", " << c.y;
    EXPECT_EQ(text("bigangle"), c.overall) << c.x << ", " << c.y;
    for (const std::string& name : changed(before, snapshot())) {
      const bool panel = name == "horizontalmagnitude" || name == "verticalmagnitude" || name == "quadrant" ||
                         name == "mainmagnitude" || name == "angle" || name == "bigangle";
      EXPECT_TRUE(panel) << name;
    }
    EXPECT_EQ(darkQuadrant(), 1);
    expectOverallRow(".0", "n/a", ".0", ".0");
  }
}

TEST_F(VectorsTabTest, YNetEditedAloneGivesWhatXNetGives) {
  set("mainmagnitude", "1");
  set("angle", "10");  // an angle handler acts once
  set("horizontalmagnitude", "-3");
  set("verticalmagnitude", "-4");
  EXPECT_EQ(text("quadrant"), "º SW");
  EXPECT_EQ(text("angle"), "53.13010235415568");
  EXPECT_EQ(text("bigangle"), "233.13010235415567");
}

TEST_F(VectorsTabTest, ALocalAngleIsAStandardAngle) {
  set("mainmagnitude", "5");
  set("angle", "");
  type("angle", "-45");
  EXPECT_EQ(text("horizontalmagnitude"), "3.535533905923716");
  EXPECT_EQ(text("verticalmagnitude"), "-3.5355339059417594");
  EXPECT_EQ(text("angle"), "-45");
  EXPECT_EQ(text("mainmagnitude"), "5");
  EXPECT_EQ(text("bigangle"), "0");
  EXPECT_EQ(text("quadrant"), "º N/E");
  // Emptying the angle reads as 0 degrees.
  set("angle", "");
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
  EXPECT_EQ(text("bigangle"), "30.00000000009731");
  EXPECT_EQ(text("quadrant"), "º N/E");
  EXPECT_EQ(markers(), (VectorsTab::Markers{1, 1, 1}));
}

// ---------------------------------------------------------------- Clear all Entries

TEST_F(VectorsTabTest, ClearAllFromComponentsMode) {
  mode(1);
  enterComponents(1, "3", "4");
  enterComponents(7, "-2", "0");
  set("mainmagnitude", "9");
  ASSERT_EQ(markers(), (VectorsTab::Markers{1, 1, 0}));
  clearAll();
  EXPECT_EQ(main->popup("vectorpop").listIndex(), 0);
  EXPECT_TRUE(main->label("magdisplaytext").bold());
  EXPECT_TRUE(main->label("angledisplaytext").bold());
  EXPECT_FALSE(main->label("xdisplaytext").bold());
  EXPECT_FALSE(main->label("ydisplaytext").bold());
  expectRowsEmpty();
  for (const char* f : {"initialrefangle", "angle", "mainmagnitude", "bigangle"}) EXPECT_EQ(text(f), "") << f;
  EXPECT_EQ(text("horizontalmagnitude"), "0");
  EXPECT_EQ(text("verticalmagnitude"), "0");
  EXPECT_EQ(text("quadrant"), "º N/E");
  EXPECT_EQ(darkQuadrant(), 1);
  expectOverallRow(".0", "n/a", ".0", ".0");
  EXPECT_EQ(markers(), (VectorsTab::Markers{1, 1, 1}));

  // X-Net and Y-Net now recompute; a second clear ends with their form.
  set("horizontalmagnitude", "3");
  set("verticalmagnitude", "4");
  EXPECT_EQ(text("mainmagnitude"), "5");
  EXPECT_EQ(text("quadrant"), "º NE");
  clearAll();
  EXPECT_EQ(text("quadrant"), "º NE");
  EXPECT_EQ(text("horizontalmagnitude"), "0");
  EXPECT_EQ(text("verticalmagnitude"), "0");
  for (const char* f : {"angle", "mainmagnitude", "bigangle"}) EXPECT_EQ(text(f), "") << f;
  EXPECT_TRUE(services().messages.empty());
}

TEST_F(VectorsTabTest, ClearAllThenRow1ConvertsAtOnce) {
  enterPolar(1, "5", "30");
  enterPolar(2, "2", "180");
  clearAll();
  expectRowsEmpty();
  EXPECT_EQ(text("quadrant"), "º N/E");
  enterPolar(1, "5", "30");
  EXPECT_EQ(text("xcomponent1"), "4.33012701891794");
  EXPECT_EQ(text("bigangle"), "30.00000000009731");
  EXPECT_EQ(text("quadrant"), "º N/E");
}

// ---------------------------------------------------------------- solver

TEST_F(VectorsTabTest, MissingVector) {
  struct Vector {
    int n;
    const char* m;
    const char* a;
  };
  struct Case {
    const char* overallMagnitude;  // typed last, after the rows
    const char* overallAngle;
    std::vector<Vector> rows;
    int target;
    bool positiveOnly;
    const char* magnitude;
    const char* angle;
    bool message;
  };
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
    fresh();
    for (const Vector& v : c.rows) enterPolar(v.n, v.m, v.a);
    if (!c.positiveOnly) kt::click(main->checkBox("magcheck"));
    set("mainmagnitude", c.overallMagnitude);
    set("bigangle", c.overallAngle);
    solve(c.target);
    const std::string label = std::string(c.overallMagnitude) + " at " + c.overallAngle;
    EXPECT_EQ(text(row("mmagnitude", c.target)), c.magnitude) << label;
    EXPECT_EQ(text(row("aangle", c.target)), c.angle) << label;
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
  EXPECT_NEAR(kit::Val(text("mmagnitude4")), 4, 1e-9);
  EXPECT_NEAR(kit::Val(text("aangle4")), 90, 1e-9);
  EXPECT_NEAR(kit::Val(text("ycomponent4")), 4, 1e-9);
  EXPECT_NEAR(kit::Val(text("xcomponent4")), 0, 1e-9);
  EXPECT_NEAR(kit::Val(text("mainmagnitude")), 5, 1e-9);
  EXPECT_NEAR(kit::Val(text("bigangle")), 53.13010235415568, 1e-9);
  // The same button solves again at once from the fields as they now stand.
  solve(4);
  EXPECT_NEAR(kit::Val(text("mmagnitude4")), 4, 1e-9);
}

TEST_F(VectorsTabTest, SolvingRow1AlsoWritesItsSignedComponents) {
  set("mainmagnitude", "10");
  set("bigangle", "120");
  solve(1);
  EXPECT_EQ(text("mmagnitude1"), "10");
  EXPECT_EQ(text("aangle1"), "120.0000000003902");
  EXPECT_EQ(text("xcomponent1"), "-5.000000000029516");
  EXPECT_EQ(text("ycomponent1"), "8.660254037827345");
  // The resultant is the converted row's.
  EXPECT_EQ(text("quadrant"), "º N/W");
  // A zero missing vector gives row 1 zero components, not "NAN".
  clearAll();
  enterPolar(3, "5", "0");
  set("mainmagnitude", "5");
  set("bigangle", "0");
  solve(1);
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
  EXPECT_EQ(text("mmagnitude2"), "8.06225774831347");
  EXPECT_EQ(text("aangle2"), "-29.744881296955313");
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
  void messageBox(const std::string& text) override {
    RecordingServices::messageBox(text);
    if (onMessage) onMessage();
  }
  std::function<void()> onMessage;
};

TEST_F(VectorsTabTest, TheMessageComesAfterTheRowIsWrittenAndBeforeItsConversion) {
  auto watching = std::make_unique<Watching>();
  Watching& w = *watching;
  kit::setServices(std::move(watching));
  std::vector<std::string> seen;
  w.onMessage = [&] {
    seen = {text("mmagnitude2"), text("aangle2"), text("xcomponent2"),
            main->radio("vectorbutton2").value() ? "selected" : "clear"};
  };
  enterPolar(3, "4", "0");
  set("mainmagnitude", "");
  set("bigangle", "30");
  solve(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"4", "180", "", "clear"}));
  EXPECT_EQ(text("xcomponent2"), "-4");
  kit::setServices(std::make_unique<kit::RecordingServices>());
}

// ---------------------------------------------------------------- help window

TEST_F(VectorsTabTest, HelpWindowOneInstanceBuiltAfreshAfterItsCloseBox) {
  kt::click(main->button("PushButton75"));
  main->setVisible(true);
  kt::click(main->button("PushButton75"));
  int count = 0;
  for (kit::Window* w : kit::windows()) count += w->className() == "vectorwindow";
  EXPECT_EQ(count, 1);
  vectorwindow* help = kit::liveInstance<vectorwindow>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->visible());
  EXPECT_EQ(help->title(), "Vector Addition");
  EXPECT_EQ(help->width(), 289);
  EXPECT_EQ(help->height(), 266);
  EXPECT_TRUE(help->floating());
  EXPECT_TRUE(help->hasCloseBox());
  EXPECT_FALSE(help->hasMinimizeBox());
  EXPECT_FALSE(help->resizable());
  ASSERT_EQ(help->controls().size(), 1u);
  const kit::Canvas& canvas = help->canvas("Canvas1");
  EXPECT_EQ(canvas.left(), 0);
  EXPECT_EQ(canvas.top(), 0);
  EXPECT_EQ(canvas.width(), 303);
  EXPECT_EQ(canvas.height(), 266);
  ASSERT_NE(canvas.backdrop(), nullptr);
  EXPECT_EQ(canvas.backdrop(), pictures::componentssum());
  EXPECT_EQ(canvas.backdrop()->fileName(), "componentssum.gif");
  EXPECT_EQ(canvas.backdrop()->width(), 303);
  EXPECT_EQ(canvas.backdrop()->height(), 266);

  kt::closeBox(*help);
  kt::settle();
  EXPECT_EQ(kit::liveInstance<vectorwindow>(), nullptr);
  main->setVisible(true);
  kt::click(main->button("PushButton75"));
  vectorwindow* again = kit::liveInstance<vectorwindow>();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->visible());
  EXPECT_EQ(again->canvas("Canvas1").backdrop(), pictures::componentssum());
}

// ---------------------------------------------------------------- layout

TEST_F(VectorsTabTest, TheTabsControls) {
  std::vector<std::string> names;
  for (const auto& c : main->controls())
    if (c->tabPanelIndex() == 6) names.push_back(c->name());
  EXPECT_EQ(names.size(), 107u);

  // The panel's controls in their order, the header band after them but its
  // heading, which follows the band's four column headings.
  const std::vector<std::string> panel{
      "initialrefangle", "PushButton72",  "PushButton73",  "StaticText193", "PushButton75",  "quadrant",
      "StaticText721",   "quad2",         "quad3",         "quad1",         "quad4",         "horizontalmagnitude",
      "verticalmagnitude", "angle",       "bigangle",      "mainmagnitude", "Line11",        "Line12",
      "StaticText410",   "StaticText510", "StaticText731", "StaticText751", "StaticText771", "StaticText791",
      "StaticText801",   "StaticText811", "Line14",        "Rectangle1",    "magdisplaytext", "angledisplaytext",
      "xdisplaytext",    "ydisplaytext",  "ydisplaytext1"};
  std::vector<std::string> inPanel;
  for (const std::string& n : names)
    if (std::find(panel.begin(), panel.end(), n) != panel.end()) inPanel.push_back(n);
  EXPECT_EQ(inPanel, panel);
  EXPECT_EQ(names.back(), "ydisplaytext1");
  // Every line comes before the band.
  const auto band = std::find(names.begin(), names.end(), "Rectangle1");
  for (auto it = band; it != names.end(); ++it) EXPECT_NE(main->control(*it).kind(), kit::Kind::Line) << *it;

  for (const std::string& n : names) {
    const kit::Control& c = main->control(n);
    const bool inBand = n == "magdisplaytext" || n == "angledisplaytext" || n == "xdisplaytext" ||
                        n == "ydisplaytext" || n == "ydisplaytext1";
    EXPECT_EQ(c.parentName(), inBand ? "Rectangle1" : "TabPanel1") << n;
    EXPECT_EQ(c.shown(), n != "initialrefangle") << n;
  }
  kt::selectTab(*main, 1);
  EXPECT_FALSE(main->control("mmagnitude1").shown());
  EXPECT_FALSE(main->control("Rectangle1").shown());
  EXPECT_FALSE(main->control("ydisplaytext1").shown());
}

TEST_F(VectorsTabTest, RowsStandWhereTheirColumnsAre) {
  struct Row {
    int button, magnitude, quantityTop, angle, degreeTop, components;
    const char *quantity, *degree;
  };
  const Row rows[] = {
      {111, 109, 110, 110, 111, 108, "StaticText394", "StaticText393"},
      {146, 144, 146, 145, 146, 143, "StaticText396", "StaticText395"},
      {182, 180, 182, 181, 181, 179, "StaticText398", "StaticText397"},
      {217, 216, 218, 217, 217, 215, "StaticText400", "StaticText399"},
      {253, 252, 254, 252, 253, 251, "StaticText810", "StaticText386"},
      {289, 288, 290, 288, 289, 287, "StaticText351", "StaticText387"},
      {325, 324, 326, 324, 325, 323, "StaticText611", "StaticText389"},
      {361, 360, 363, 360, 361, 359, "StaticText671", "StaticText391"},
  };
  const char* const words[] = {"one", "two", "three", "four", "five", "six", "seven", "eight"};
  for (int n = 1; n <= 8; ++n) {
    const Row& r = rows[n - 1];
    const kit::RadioButton& b = main->radio(row("vectorbutton", n));
    EXPECT_EQ(b.caption(), "Vector " + std::to_string(n) + ":");
    EXPECT_EQ(b.helpTag(), std::string("Click to find the unknown magnitude and angle of vector ") + words[n - 1]);
    EXPECT_EQ((std::vector<int>{b.left(), b.top(), b.width(), b.height()}), (std::vector<int>{86, r.button, 80, 20}));
    EXPECT_EQ(main->control(row("mmagnitude", n)).top(), r.magnitude);
    EXPECT_EQ(main->control(row("aangle", n)).top(), r.angle);
    EXPECT_EQ(main->control(row("xcomponent", n)).top(), r.components);
    EXPECT_EQ(main->control(row("ycomponent", n)).top(), r.components);
    const kit::Control& q = main->control(r.quantity);
    EXPECT_EQ(q.text(), "Q");
    EXPECT_EQ(q.left(), n <= 4 ? 264 : 263);
    EXPECT_EQ(q.top(), r.quantityTop);
    EXPECT_EQ(q.textSize(), 11);
    EXPECT_EQ(q.helpTag(), "Any quantity that can be used as a magnitude");
    const kit::Control& d = main->control(r.degree);
    EXPECT_EQ(d.text(), "°");
    EXPECT_EQ(d.top(), r.degreeTop);
    EXPECT_EQ(d.textSize(), 14);
    EXPECT_EQ(d.helpTag(), "");
    for (const char* f : {"mmagnitude", "aangle", "xcomponent", "ycomponent"}) {
      const kit::TextField& field = main->field(row(f, n));
      EXPECT_EQ(field.backColor(), kit::kWhite);
      EXPECT_EQ(field.helpTag(), "");
      EXPECT_EQ(field.width(), 80);
    }
  }
}

TEST_F(VectorsTabTest, PanelLooksAndTooltips) {
  for (const char* f : kResultFields) {
    const kit::TextField& field = main->field(f);
    EXPECT_EQ(field.backColor(), (kit::Colour{229, 229, 229})) << f;
    EXPECT_EQ(field.helpTag(), "This is the formula's result field") << f;
    EXPECT_FALSE(field.readOnly()) << f;
  }
  const std::string localAngles =
      "Local Angles:\rN/E - North of East\rN/W - North of West\rS/W - South of West\rS/E - South of East\r\r";
  EXPECT_EQ(main->control("quadrant").helpTag(), localAngles);
  EXPECT_EQ(main->control("StaticText410").helpTag(), localAngles);
  EXPECT_EQ(main->control("quadrant").width(), 10);
  EXPECT_EQ(main->control("quadrant").height(), 23);
  const std::string angleHelp = "The angle counter clock wise from the x-axis";
  for (const char* h : {"angledisplaytext", "xdisplaytext", "ydisplaytext", "ydisplaytext1"})
    EXPECT_EQ(main->control(h).helpTag(), angleHelp) << h;
  EXPECT_EQ(main->control("magdisplaytext").helpTag(),
            "Magnitude stands for a quantity such as force, velocity, displacement, etc");
  EXPECT_EQ(main->control("StaticText193").text(), "Q represents any unit of magnitude. ");
  EXPECT_EQ(main->control("StaticText193").textColor(), (kit::Colour{153, 153, 153}));
  EXPECT_EQ(main->control("StaticText193").textSize(), 10);
  EXPECT_EQ(main->defaultButton(), &main->button("PushButton72"));
  EXPECT_EQ(main->button("PushButton73").helpTag(),
            "Clear all magnitude and angle entries and associated calculations");
  EXPECT_EQ(main->checkBox("magcheck").helpTag(),
            "Check if you want calculated missing vectors' magnitudes to be positive");
  for (int q = 1; q <= 4; ++q) {
    const kit::Rectangle& r = main->rectangle(row("quad", q));
    EXPECT_EQ(r.topLeftColor(), (kit::Colour{153, 153, 153}));
    EXPECT_EQ(r.bottomRightColor(), (kit::Colour{153, 153, 153}));
    EXPECT_EQ(r.width(), 7);
  }
  const kit::Rectangle& band = main->rectangle("Rectangle1");
  EXPECT_EQ(band.fillColor(), (kit::Colour{230, 230, 230}));
  EXPECT_EQ(band.topLeftColor(), (kit::Colour{179, 179, 179}));
}

TEST_F(VectorsTabTest, TabKeyFollowsTheKeyboardOrder) {
  const std::vector<std::vector<std::string>> orders{
      {"PushButton72", "PushButton73", "vectorbutton1", "vectorbutton2"},
      {"vectorbutton8", "PushButton75", "magcheck", "mmagnitude1", "aangle1", "mmagnitude2"},
      {"mmagnitude7", "aangle7", "mmagnitude8", "aangle8", "horizontalmagnitude", "verticalmagnitude", "angle",
       "bigangle", "mainmagnitude", "xcomponent1"},
      {"xcomponent7", "xcomponent8", "ycomponent1"},
      {"ycomponent8", "vectorpop"},
  };
  for (const auto& order : orders) {
    main->control(order.front()).setFocus();
    for (size_t i = 1; i < order.size(); ++i) {
      ASSERT_TRUE(main->control(order[i - 1]).hasFocus()) << order[i - 1];
      kt::pressKey(main->control(order[i - 1]), "Tab");
    }
    EXPECT_TRUE(main->control(order.back()).hasFocus()) << order.back();
  }
}

TEST_F(VectorsTabTest, NoControlIsCovered) {
  // Lines take no clicks; the band lies under the headings.
  for (const auto& c : main->controls()) {
    if (c->tabPanelIndex() != 6 || !c->shown()) continue;
    if (c->kind() == kit::Kind::Rectangle || c->kind() == kit::Kind::Line) continue;
    kit::Control* hit = kt::controlAt(*main, c->left() + 3, c->top() + c->height() / 2);
    EXPECT_EQ(hit, c.get()) << c->name() << " is covered by " << (hit ? hit->name() : "nothing");
  }
  for (const char* q : {"quad1", "quad2", "quad3", "quad4"}) {
    const kit::Control& c = main->control(q);
    EXPECT_EQ(kt::controlAt(*main, c.left() + 3, c.top() + 3), &c) << q;
  }
}

}  // namespace
