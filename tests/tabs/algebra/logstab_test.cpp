// The "Logs / Exp." tab driven through its widgets: the three logarithm
// groups, the growth group with its momentary radio buttons, the layout and
// the four help windows.
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tabs/algebra/algebrahelp.h"
#include "tabs/algebra/helpcheck.h"
#include "tabs/algebra/logstab.h"
#include "tabs/algebra/typednumbers.h"
#include "tabs/tabtest.h"

namespace {

namespace kt = kit::testing;

// Fixture over the tab: `main` is the window holding it, and the helpers only read or set controls
// by name, so each test drives the tab purely through its widgets.
class LogsTabTest : public TabTest<LogsTab> {
 protected:
  void fill(const std::vector<std::pair<const char*, const char*>>& fields) {
    // Replaces each field's whole text in the order listed; fields not named keep whatever an
    // earlier step left.
    for (const auto& [name, text] : fields) kt::replaceText(main->field(name), text);
  }
  std::string text(const char* name) { return main->control(name).text(); }
  // StaticText184 is the "invalid Exponential Equation" warning. `shown()` is used here, which
  // (see the layout test) also turns false when another tab is selected.
  bool warningShows() { return main->control("StaticText184").shown(); }

  // Every control's text and visibility, to check what a button left alone.
  std::vector<std::string> snapshot() {
    std::vector<std::string> out;
    // One entry per control in `controls()` order, e.g. "llogexponent=3" or "StaticText184=...
    // hidden". The before/after comparisons below index both snapshots alike, so they rely on that
    // order not changing between calls.
    for (const auto& c : main->controls()) out.push_back(c->name() + "=" + c->text() + (c->visible() ? "" : " hidden"));
    return out;
  }
};

// ---------------------------------------------------------------- Solve Exponent / Convert to Logarithm

TEST_F(LogsTabTest, SolveForExponentWritesOnlyTheExponent) {
  // Paired by index with `expected`: base "x" reads as 0, for which the solver gives 0; blank base
  // and answer give "NAN"; base 1 gives "INF".
  const std::pair<const char*, const char*> inputs[][2] = {
      {{"llogbase", "2"}, {"lloganswer", "8"}},   {{"llogbase", "10"}, {"lloganswer", "1000"}},
      {{"llogbase", "2"}, {"lloganswer", "0.5"}}, {{"llogbase", "2"}, {"lloganswer", "10"}},
      {{"llogbase", "1"}, {"lloganswer", "5"}},   {{"llogbase", ""}, {"lloganswer", ""}},
      {{"llogbase", "x"}, {"lloganswer", "8"}},
  };
  const char* expected[] = {"3", "3", "-1", "3.321928", "INF", "NAN", "0"};
  // The warning shows from an earlier failed check and stays.
  fill({{"llogbase", "2"}, {"llogexponent", "3"}, {"lloganswer", "9"}});
  kt::click(main->button("PushButton41"));
  // ASSERT rather than EXPECT: without the warning showing, the later check that it survives would
  // prove nothing.
  ASSERT_TRUE(warningShows());
  for (size_t i = 0; i < std::size(expected); ++i) {
    // The exponent field is preset to "99" so every expected text must come from Solve overwriting
    // it.
    fill({inputs[i][0], inputs[i][1], {"llogexponent", "99"}});
    const std::vector<std::string> before = snapshot();
    kt::click(main->button("PushButton40"));
    EXPECT_EQ(text("llogexponent"), expected[i]) << inputs[i][0].second << ", " << inputs[i][1].second;
    std::vector<std::string> after = snapshot();
    // Every other control, the warning and "9.0 = 3.0" included, must keep its exact text and
    // visibility.
    for (size_t c = 0; c < after.size(); ++c)
      if (main->controls()[c]->name() != "llogexponent") {
        EXPECT_EQ(after[c], before[c]);
      }
  }
  EXPECT_TRUE(warningShows());
  EXPECT_EQ(text("loganswertext"), "9.0 = 3.0");
}

// PushButton41 is Convert: it writes the base into logbasetext and "answer = exponent" into
// loganswertext, each with one or two decimals ("1.41421356" shows as "1.41", "3.321928" as
// "3.32"), and shows the warning when the equation fails.
TEST_F(LogsTabTest, ConvertWritesTheLogarithmicFormAndChecksIt) {
  struct Case {
    const char* base;
    const char* exponent;
    const char* answer;
    const char* baseText;
    const char* answerText;
    bool warning;
  };
  // "1e39" lies beyond the single range and shows as "INF"; "1048577" fails because 2^20 = 1048576
  // and both entries are exact singles.
  const Case cases[] = {
      {"2", "3", "8", "2.0", "8.0 = 3.0", false},
      {"2", "3", "9", "2.0", "9.0 = 3.0", true},
      {"10", "0.3", "2", "10.0", "2.0 = 0.3", true},
      {"2", "0.5", "1.41421356", "2.0", "1.41 = 0.5", false},
      {"10", "-2", "0.01", "10.0", "0.01 = -2.0", false},
      {"2", "3.321928", "10", "2.0", "10.0 = 3.32", false},
      {"0.2", "2", "0.04", "0.2", "0.04 = 2.0", false},
      {"0.1", "-3", "1000", "0.1", "1000.0 = -3.0", false},
      {"2", "3.3219", "10", "2.0", "10.0 = 3.32", true},
      {"3", "4", "81.001", "3.0", "81.0 = 4.0", true},
      {"2", "20", "1048577", "2.0", "1048577.0 = 20.0", true},
      {"", "", "", "0.0", "0.0 = 0.0", true},
      {"2", "3", "1e39", "2.0", "INF = 3.0", true},
      {"-8", "0.5", "2", "-8.0", "2.0 = 0.5", true},
      // No exponent solves these: a blank, 0, 1 or infinite base.
      {"", "", "52", "0.0", "52.0 = 0.0", true},
      {"0", "0", "52", "0.0", "52.0 = 0.0", true},
      {"0", "", "0.5", "0.0", "0.5 = 0.0", true},
      {"1e39", "0", "52", "INF", "52.0 = 0.0", true},
      {"1", "0", "52", "1.0", "52.0 = 0.0", true},
  };
  for (const Case& c : cases) {
    fill({{"llogbase", c.base}, {"llogexponent", c.exponent}, {"lloganswer", c.answer}});
    kt::click(main->button("PushButton41"));
    EXPECT_EQ(text("logbasetext"), c.baseText) << c.base << "^" << c.exponent << " = " << c.answer;
    EXPECT_EQ(text("loganswertext"), c.answerText) << c.base << "^" << c.exponent << " = " << c.answer;
    EXPECT_EQ(warningShows(), c.warning) << c.base << "^" << c.exponent << " = " << c.answer;
    // Checks `visible()` as well as `shown()`; with this tab selected the two agree.
    EXPECT_EQ(main->control("StaticText184").visible(), c.warning);
  }
}

TEST_F(LogsTabTest, TheExponentJustSolvedPassesTheCheck) {
  fill({{"llogbase", "2"}, {"lloganswer", "10"}});
  kt::click(main->button("PushButton40"));
  // The solve for 2 and 10 must give "3.321928", whose power in single is 9.999999, so the Convert
  // below passes only because the check allows for the exponent's rounding.
  ASSERT_EQ(text("llogexponent"), "3.321928");
  kt::click(main->button("PushButton41"));
  EXPECT_FALSE(warningShows());
  EXPECT_EQ(text("loganswertext"), "10.0 = 3.32");
  // Exponents that come out short: "1.5" is exactly its single, yet the
  // answer 31.622777 is a rounding of 10^1.5.
  struct Case {
    const char* base;
    const char* answer;
    const char* exponent;
  };
  // Solver exponents that are short texts: "1.5" is exactly its single, yet 31.622777 is only a
  // rounding of 10^1.5, so the check must still accept it.
  const Case cases[] = {{"10", "31.622777", "1.5"}, {"2.5", "9536.74", "10"}, {"3", "0.1111111", "-2"}};
  for (const Case& c : cases) {
    // The exponent field is emptied so that Convert checks only what Solve wrote.
    fill({{"llogbase", c.base}, {"lloganswer", c.answer}, {"llogexponent", ""}});
    kt::click(main->button("PushButton40"));
    EXPECT_EQ(text("llogexponent"), c.exponent) << c.base << ", " << c.answer;
    kt::click(main->button("PushButton41"));
    EXPECT_FALSE(warningShows()) << c.base << ", " << c.answer;
  }
  // Where the solve answers nothing, Convert still warns.
  for (const char* base : {"", "0", "1e39", "-2"}) {
    fill({{"llogbase", base}, {"lloganswer", "52"}, {"llogexponent", ""}});
    kt::click(main->button("PushButton40"));
    kt::click(main->button("PushButton41"));
    EXPECT_TRUE(warningShows()) << base << "^" << text("llogexponent") << " = 52";
  }
  // Fixed seed, so the 600 random base/answer texts are the same on every run and a failure
  // repeats.
  std::mt19937 random(25);
  for (int i = 0; i < 600; ++i) {
    const std::string base = algebratest::text(algebratest::typed(random, 3, 2, false));
    const std::string answer = algebratest::text(algebratest::typed(random, 7, 4, false));
    fill({{"llogbase", base.c_str()}, {"lloganswer", answer.c_str()}});
    kt::click(main->button("PushButton40"));
    const std::string exponent = text("llogexponent");
    // A base of 1 solves to "INF", "-INF" or "NAN", and those texts read back as 0, so there is
    // nothing to convert.
    if (exponent == "INF" || exponent == "-INF" || exponent == "NAN") continue;  // base 1
    kt::click(main->button("PushButton41"));
    EXPECT_FALSE(warningShows()) << base << "^" << text("llogexponent") << " = " << answer;
  }
}

// ---------------------------------------------------------------- Change of Base Formula

TEST_F(LogsTabTest, ChangeOfBase) {
  struct Case {
    const char* number;
    const char* base;
    const char* numerator;
    const char* denominator;
    const char* value;
  };
  // Results show at most two decimals: 2.345 shows as "log 2.35", and log 8 / log 1 divides by 0
  // to give "= INF".
  const Case cases[] = {
      {"8", "2", "log 8.0", "log 2.0", "= 3.0"},
      {"0.5", "2", "log 0.5", "log 2.0", "= -1.0"},
      {"10", "2", "log 10.0", "log 2.0", "= 3.32"},
      {"8", "1", "log 8.0", "log 1.0", "= INF"},
      {"1000", "10", "log 1000.0", "log 10.0", "= 3.0"},
      {"", "", "log 0.0", "log 0.0", "= NAN"},
      {"-8", "2", "log -8.0", "log 2.0", "= NAN"},
      {"2.345", "3.14159", "log 2.35", "log 3.14", "= 0.74"},
  };
  for (const Case& c : cases) {
    fill({{"cchangeupper", c.number}, {"cchangelower", c.base}});
    kt::click(main->button("PushButton38"));
    EXPECT_EQ(text("StaticText177"), c.numerator) << c.number << " to base " << c.base;
    EXPECT_EQ(text("StaticText178"), c.denominator) << c.number << " to base " << c.base;
    EXPECT_EQ(text("StaticText179"), c.value) << c.number << " to base " << c.base;
  }
}

// ---------------------------------------------------------------- Convert Into Standard Equation

TEST_F(LogsTabTest, StandardEquationJoinsTheTypedTexts) {
  struct Case {
    const char* base;
    const char* number;
    const char* value;
    const char* line;
  };
  // The texts are joined exactly as typed, spaces kept: logbase before "^", loganswer inside the
  // parentheses, logmiddle after "=".
  const Case cases[] = {
      {"2", "8", "3", "2^(3) =8"},
      {"", "", "", "^() ="},
      {"e", "y", "x+1", "e^(x+1) =y"},
      {" 10", "100 ", "2", " 10^(2) =100 "},
  };
  for (const Case& c : cases) {
    fill({{"logbase", c.base}, {"logmiddle", c.number}, {"loganswer", c.value}});
    kt::click(main->button("PushButton36"));
    EXPECT_EQ(text("StaticText183"), c.line);
  }
}

// ---------------------------------------------------------------- Exponential Growth/Decay

TEST_F(LogsTabTest, GrowthTable) {
  struct Case {
    const char* I;
    const char* F;
    const char* r;
    const char* t;
    const char* button;
    const char* target;
    const char* expected;
  };
  // The growth fields are computed in double, so the results keep 17 significant digits. Solving
  // for t and then feeding it back gives 199.99999997658918 rather than 200, because the formula
  // uses the typed e, not the exact logarithm.
  const Case cases[] = {
      // I      F      r     t                      button           writes           text
      {"100", "",    "5",   "10",                 "RadioButton6",  "growthfinal",   "164.87212705609156"},
      {"1",   "",    "100", "100",                "RadioButton6",  "growthfinal",   "2.688117096420998e+43"},
      {"",    "200", "5",   "10",                 "RadioButton5",  "growthinitial", "121.30613195276938"},
      {"100", "200", "",    "10",                 "RadioButton17", "growthrate",    "6.931471805599452"},
      {"100", "200", "5",   "",                   "PushButton43",  "growthperiod",  "13.862943611198904"},
      {"100", "",    "5",   "13.862943611198904", "RadioButton6",  "growthfinal",   "199.99999997658918"},
      {"100", "",    "-5",  "10",                 "RadioButton6",  "growthfinal",   "60.65306597638469"},
      {"100", "50",  "",    "10",                 "RadioButton17", "growthrate",    "-6.931471805599452"},
      {"100", "50",  "-5",  "",                   "PushButton43",  "growthperiod",  "13.862943611198904"},
      {"7",   "7",   "5",   "",                   "PushButton43",  "growthperiod",  "0"},
      // The field about to be written is read too, but plays no part.
      {"100", "999", "5",   "10",                 "RadioButton6",  "growthfinal",   "164.87212705609156"},
      // Empty fields read as 0.
      {"",    "",    "",    "",                   "RadioButton5",  "growthinitial", "0"},
      {"",    "",    "",    "",                   "RadioButton6",  "growthfinal",   "0"},
      {"",    "",    "",    "",                   "RadioButton17", "growthrate",    "NAN"},
      {"",    "",    "",    "",                   "PushButton43",  "growthperiod",  "NAN"},
      {"0",   "5",   "",    "1",                  "RadioButton17", "growthrate",    "INF"},
      {"5",   "0",   "3",   "",                   "PushButton43",  "growthperiod",  "-INF"},
      {"5",   "-5",  "3",   "",                   "PushButton43",  "growthperiod",  "NAN"},
  };
  for (const Case& c : cases) {
    fill({{"growthinitial", c.I}, {"growthfinal", c.F}, {"growthrate", c.r}, {"growthperiod", c.t}});
    // The three solvers are radio buttons and Time Period is a push button, so each needs its own
    // click helper.
    if (main->find(c.button)->kind() == kit::Kind::RadioButton) kt::click(main->radio(c.button));
    else kt::click(main->button(c.button));
    EXPECT_EQ(text(c.target), c.expected) << c.button << " I=" << c.I << " F=" << c.F << " r=" << c.r << " t=" << c.t;
    // The radios act as momentary buttons: after any click all three read false.
    for (const char* radio : {"RadioButton5", "RadioButton6", "RadioButton17"})
      EXPECT_FALSE(main->radio(radio).value()) << radio << " after " << c.button;
  }
}

TEST_F(LogsTabTest, GrowthButtonsClearThemselvesBeforeAndAfterWriting) {
  const std::pair<const char*, const char*> buttons[] = {
      {"RadioButton5", "growthinitial"}, {"RadioButton6", "growthfinal"}, {"RadioButton17", "growthrate"}};
  fill({{"growthinitial", "100"}, {"growthfinal", "200"}, {"growthrate", "5"}, {"growthperiod", "10"}});
  // For each radio, the target field's change hook records the radio's value at the moment of
  // writing. It must record exactly one write, made while the radio is already false, and the
  // radio must still be false afterwards.
  for (const auto& [name, target] : buttons) {
    kit::RadioButton& radio = main->radio(name);
    std::vector<bool> seen;
    main->field(target).onTextChange = [&] { seen.push_back(radio.value()); };
    // Writing "x" first makes sure the field's text will change when the result is written; the
    // event this causes is then discarded.
    kt::replaceText(main->field(target), "x");
    seen.clear();
    kt::click(radio);
    EXPECT_EQ(seen, std::vector<bool>{false}) << name;
    EXPECT_FALSE(radio.value()) << name;
    // The hook captures `radio` and `seen` by reference, and both die with this iteration, so it
    // is removed before the loop moves on.
    main->field(target).onTextChange = nullptr;
  }
}

TEST_F(LogsTabTest, TypingComputesNothingAndAButtonWritesOnlyItsOwnField) {
  kt::typeText(main->field("growthinitial"), "100");
  kt::typeText(main->field("growthrate"), "5");
  kt::typeText(main->field("growthperiod"), "10");
  kt::typeText(main->field("llogbase"), "2");
  kt::typeText(main->field("lloganswer"), "8");
  kt::typeText(main->field("cchangeupper"), "8");
  EXPECT_EQ(text("growthfinal"), "");
  EXPECT_EQ(text("llogexponent"), "");
  // "=" is the initial caption of the change-of-base result, which shows that typing into
  // cchangeupper ran no computation.
  EXPECT_EQ(text("StaticText179"), "=");
  const std::vector<std::string> before = snapshot();
  kt::click(main->radio("RadioButton6"));
  const std::vector<std::string> after = snapshot();
  for (size_t c = 0; c < after.size(); ++c)
    if (main->controls()[c]->name() != "growthfinal") {
      EXPECT_EQ(after[c], before[c]);
    }
  EXPECT_EQ(text("growthfinal"), "164.87212705609156");
  // Neither typing nor the button posted any message through the services.
  EXPECT_TRUE(services().messages.empty());
}

// ---------------------------------------------------------------- layout

TEST_F(LogsTabTest, InitialTextsCaptionsAndLook) {
  struct Caption {
    const char* name;
    const char* text;
    int textSize;
  };
  // Each caption with its point size; the radio buttons carry the labels of their own growth
  // fields.
  const Caption captions[] = {
      {"GroupBox9", "Solve Exponent / Convert to Logarithm", 12},
      {"GroupBox22", "Change of Base Formula", 12},
      {"GroupBox23", "Convert Into Standard Equation", 12},
      {"GroupBox26", "Exponential Growth/Decay", 12},
      {"StaticText184", "This is an invalid Exponential Equation", 11},
      {"logbasetext", "n", 12},
      {"loganswertext", "x = result", 15},
      {"StaticText183", "x = result", 15},
      {"StaticText177", "log", 12},
      {"StaticText178", "log", 12},
      {"StaticText179", "=", 12},
      {"StaticText171", "log", 15},
      {"StaticText105", "=", 16},
      {"StaticText174", "Base", 9},
      {"StaticText176", "Exponent", 9},
      {"PushButton40", "Solve for Exponent", 12},
      {"RadioButton5", "Initial Quantity:", 11},
      {"RadioButton6", "Final Quantity:", 11},
      {"RadioButton17", "Rate/k:", 11},
      {"StaticText94", "%", 14},
      {"StaticText95", "Time Period:", 11},
      {"PushButton43", "Calculate", 12},
  };
  for (const Caption& c : captions) {
    EXPECT_EQ(text(c.name), c.text) << c.name;
    EXPECT_EQ(main->control(c.name).textSize(), c.textSize) << c.name;
  }
  // The warning is red and hidden until a check fails.
  EXPECT_FALSE(main->control("StaticText184").visible());
  // The warning's text is pure red; the period field has a grey-blue back while the other growth
  // fields are white.
  EXPECT_EQ(main->control("StaticText184").textColor(), (kit::Colour{255, 0, 0}));
  EXPECT_EQ(main->field("growthperiod").backColor(), (kit::Colour{0xd4, 0xdb, 0xde}));
  EXPECT_EQ(main->field("growthinitial").backColor(), kit::kWhite);
  // Some fields sit in a group's frame but on the tab itself.
  for (const char* name : {"llogbase", "llogexponent", "lloganswer", "growthinitial", "growthperiod"})
    EXPECT_EQ(main->control(name).parentName(), "TabPanel1") << name;
  EXPECT_EQ(main->control("logbase").parentName(), "GroupBox23");
  int count = 0;
  for (const auto& c : main->controls()) {
    // Tab panel index 5 is this tab. All 48 of its controls are shown except the warning, and none
    // is bold.
    if (c->tabPanelIndex() != 5) continue;
    ++count;
    EXPECT_EQ(c->shown(), c->name() != "StaticText184") << c->name();
    EXPECT_FALSE(c->bold()) << c->name();
  }
  EXPECT_EQ(count, 48);
  // Selecting tab 1 hides this tab's controls through `shown()`.
  kt::selectTab(*main, 1);
  EXPECT_FALSE(main->control("GroupBox9").shown());
  EXPECT_FALSE(main->control("growthinitial").shown());
}

TEST_F(LogsTabTest, NoControlIsCovered) {
  for (const auto& c : main->controls()) {
    // Group boxes and separators are skipped, since they frame other controls by design.
    if (!c->shown() || c->kind() == kit::Kind::GroupBox || c->kind() == kit::Kind::Separator) continue;
    // Probes 3 pixels in from the left edge at mid-height; the topmost control found there must be
    // the control itself.
    kit::Control* hit = kt::controlAt(*main, c->left() + 3, c->top() + c->height() / 2);
    EXPECT_EQ(hit, c.get()) << c->name() << " is covered by " << (hit ? hit->name() : "nothing");
  }
}

TEST_F(LogsTabTest, ReturnPressesNoButton) {
  fill({{"llogbase", "2"}, {"lloganswer", "8"}, {"growthinitial", "1"}, {"growthrate", "1"}, {"growthperiod", "1"}});
  // No default button, so Return in any field must leave every result at its initial text.
  EXPECT_EQ(main->defaultButton(), nullptr);
  for (const char* name : {"llogbase", "lloganswer", "growthperiod", "cchangeupper", "logmiddle"})
    kt::pressKey(main->control(name), "Return");
  EXPECT_EQ(text("llogexponent"), "");
  EXPECT_EQ(text("growthfinal"), "");
  EXPECT_EQ(text("logbasetext"), "n");
}

TEST_F(LogsTabTest, TabKeyRunsThroughTheGrowthFieldsFirst) {
  // Focus order: the growth fields come first although their group is listed last, then each
  // group's fields followed by its buttons.
  const char* order[] = {"growthinitial", "growthfinal",  "growthrate",   "growthperiod", "llogbase",
                         "llogexponent",  "lloganswer",   "PushButton40", "PushButton41", "PushButton42",
                         "cchangelower",  "cchangeupper", "PushButton38", "PushButton39", "logbase",
                         "logmiddle",     "loganswer",    "PushButton36", "PushButton37"};
  main->control(order[0]).setFocus();
  for (size_t i = 0; i + 1 < std::size(order); ++i) {
    // ASSERT stops at the first break, since later Tab presses would start from the wrong control.
    ASSERT_TRUE(main->control(order[i]).hasFocus()) << order[i];
    kt::pressKey(main->control(order[i]), "Tab");
  }
  EXPECT_TRUE(main->control(order[std::size(order) - 1]).hasFocus());
}

// ---------------------------------------------------------------- help windows

TEST_F(LogsTabTest, HelpWindowsOneEachHoweverOftenPressed) {
  // Each press happens three times, and exactly one window must show, with the row's class, title,
  // size, canvas and this picture file.
  algebratest::checkHelpButton(*main, "PushButton42", algebra::kSolveExponent, "solvingforexponent.gif");
  algebratest::checkHelpButton(*main, "PushButton39", algebra::kBaseChange, "changeofbase.gif");
  algebratest::checkHelpButton(*main, "PushButton37", algebra::kLogToRegular, "logtoexponent.gif");
  algebratest::checkHelpButton(*main, "PushButton44", algebra::kGrowth, "exponentialgrowth.gif");
  // Their buttons change nothing on the tab.
  EXPECT_EQ(text("logbasetext"), "n");
  EXPECT_FALSE(main->control("StaticText184").visible());
}

TEST_F(LogsTabTest, ClosedHelpWindowsAreBuiltAfresh) {
  // The template arguments are the help windows' classes; after the close box, pressing the button
  // again must build a new window, not bring back the old one.
  algebratest::checkClosedWindowIsBuiltAfresh<solveexponent>(*main, "PushButton42");
  algebratest::checkClosedWindowIsBuiltAfresh<basechange>(*main, "PushButton39");
  algebratest::checkClosedWindowIsBuiltAfresh<logtoregular>(*main, "PushButton37");
  algebratest::checkClosedWindowIsBuiltAfresh<exponentialgrowthwindow>(*main, "PushButton44");
}

}  // namespace
