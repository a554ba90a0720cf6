// The quick calculator driven through its widgets: the window as built, the
// arithmetic, function, constant and memory keys, the numeric keypad, and
// hiding and closing through the real menu.
#include "quickcalc/quickcalc.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/apptest.h"
#include "kit/menu.h"
#include "kit/services.h"
#include "kit/testing.h"

namespace {

namespace kt = kit::testing;

// The calculator window alone, built as the Quick Calc command builds it.
class QuickCalcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets the calculator window from kit::instance. settle runs the pending events
    // first, so the first check sees the window as it stands once those events have run.
    calc = &kit::instance<quickcalc>();
    kt::settle();
  }
  void TearDown() override {
    // Closing every window, not only calc, also removes any window a test opened. settle then lets
    // the closes finish before the next test's SetUp.
    kt::leaveApplication();  // no keypad key stays held for the next test
    for (kit::Window* w : kit::windows()) w->close();
    kt::settle();
  }

  // These accessors read controls by name: the display field, the expression line label, or a
  // hidden state field such as "prev", "part", "decision" or a memory register. Those hidden
  // fields' texts are the calculator's state.
  kit::TextField& display() const { return calc->field("maindisplay"); }
  std::string line() const { return calc->label("uppertext").text(); }
  std::string state(const char* field) const { return calc->field(field).text(); }

  // The key with this caption ("=" is "Equals").
  kit::PushButton& key(const std::string& caption) const {
    // The Equals key's caption is a word, so the "=" token used by run and the tables is mapped to
    // it here.
    const std::string wanted = caption == "=" ? "Equals" : caption;
    // Keys are found by caption, so callers need not know the PushButtonN names, and the first
    // matching push button wins. When none matches, out_of_range is thrown, which isKey relies on.
    for (const auto& c : calc->controls())
      if (c->kind() == kit::Kind::PushButton && c->text() == wanted) return static_cast<kit::PushButton&>(*c);
    throw std::out_of_range("no key " + caption);
  }

  // Presses separated by blanks: a key's caption clicks the key, "Keypad+"
  // and the other named keys are pressed in the display, anything else is
  // typed into the display.
  void run(const std::string& presses) {
    std::istringstream in(presses);
    std::string p;
    while (in >> p) {
      // The checks run in this order. A token starting with "Keypad", or "Return" or "Enter", is a
      // key pressed in the display. Only after that does a caption click a key. So "x" clicks the
      // multiply key, while "3e8" is typed.
      if (p.rfind("Keypad", 0) == 0 || p == "Return" || p == "Enter") kt::pressKey(display(), p);
      else if (isKey(p)) kt::click(key(p));
      else kt::typeText(display(), p);
    }
  }

  // isKey probes key and turns its out_of_range into false, so run can tell a caption from text to
  // type.
  bool isKey(const std::string& caption) const {
    try {
      key(caption);
      return true;
    } catch (const std::out_of_range&) {
      return false;
    }
  }

  // SequencesFromANewWindow reassigns this after each close box, because the closed window is
  // discarded.
  quickcalc* calc = nullptr;
};

// ---------------------------------------------------------------- the window

TEST_F(QuickCalcTest, WindowFrame) {
  EXPECT_EQ(calc->title(), "QuickCalc");
  EXPECT_EQ(calc->width(), 192);
  EXPECT_EQ(calc->height(), 438);
  EXPECT_TRUE(calc->floating());
  EXPECT_FALSE(calc->resizable());
  EXPECT_TRUE(calc->hasCloseBox());
  EXPECT_TRUE(calc->hasMinimizeBox());
  EXPECT_TRUE(calc->visible());
}

TEST_F(QuickCalcTest, ControlsInBuildOrderWithTheirLayout) {
  struct Row {
    const char* name;
    const char* text;
    int left, top, width, height, size;
  };
  // The hidden fields prev, part, decision and mem1 to mem3 sit among the visible controls in
  // build order. decision starts as "0" and the others start empty.
  const Row rows[] = {
      {"maindisplay", "", 21, 31, 148, 27, 16},
      {"prev", "", 0, 0, 0, 0, 0},
      {"part", "", 0, 0, 0, 0, 0},
      {"uppertext", "", 22, 5, 146, 20, 12},
      {"decision", "0", 0, 0, 0, 0, 0},
      {"mem1", "", 0, 0, 0, 0, 0},
      {"mem2", "", 0, 0, 0, 0, 0},
      {"mem3", "", 0, 0, 0, 0, 0},
      {"PushButton1", "Equals", 19, 110, 149, 21, 12},
      {"PushButton3", "+", 19, 72, 30, 26, 12},
      {"PushButton4", "-", 58, 72, 30, 26, 12},
      {"PushButton5", "x", 98, 72, 30, 26, 12},
      {"PushButton6", "/", 138, 72, 30, 26, 12},
      {"PushButton7", "\u221a", 19, 144, 45, 26, 11},
      {"PushButton8", "3\u221a", 71, 144, 45, 26, 11},
      {"PushButton9", "CLR", 123, 144, 45, 26, 11},
      {"PushButton10", "1/x", 19, 180, 45, 26, 11},
      {"PushButton11", "x\u00b2", 71, 180, 45, 26, 11},
      {"PushButton12", "x\u00b3", 123, 180, 45, 26, 11},
      {"PushButton13", "asin", 19, 217, 45, 26, 11},
      {"PushButton14", "acos", 71, 217, 45, 26, 11},
      {"PushButton15", "atan", 123, 217, 45, 26, 11},
      {"PushButton16", "sin", 19, 254, 45, 26, 11},
      {"PushButton17", "cos", 71, 254, 45, 26, 11},
      {"PushButton18", "tan", 123, 254, 45, 26, 11},
      {"PushButton19", "Log", 19, 291, 45, 26, 11},
      {"PushButton20", "Ln", 71, 291, 45, 26, 11},
      {"PushButton21", "e", 123, 291, 45, 26, 11},
      {"PushButton22", "pi", 18, 327, 32, 22, 10},
      {"PushButton23", "g", 57, 327, 32, 22, 10},
      {"PushButton24", "G", 96, 327, 32, 22, 10},
      {"PushButton25", "c", 135, 327, 32, 22, 10},
      {"PushButton26", "M1R", 17, 365, 45, 22, 10},
      {"PushButton27", "M2R", 69, 365, 45, 22, 10},
      {"PushButton28", "M3R", 121, 365, 45, 22, 10},
      {"PushButton29", "M1W", 17, 395, 45, 22, 10},
      {"PushButton30", "M2W", 69, 395, 45, 22, 10},
      {"PushButton31", "M3W", 121, 395, 45, 22, 10},
  };
  const auto& controls = calc->controls();
  // This is an ASSERT rather than an EXPECT because the loop below indexes controls by the rows'
  // positions.
  ASSERT_EQ(controls.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    const kit::Control& c = *controls[i];
    EXPECT_EQ(c.name(), r.name);
    EXPECT_EQ(c.text(), r.text) << r.name;
    EXPECT_FALSE(c.bold()) << r.name;
    EXPECT_TRUE(c.enabled()) << r.name;
    if (r.width == 0) {  // a hidden state field
      EXPECT_FALSE(c.shown()) << r.name;
      continue;
    }
    EXPECT_TRUE(c.shown()) << r.name;
    EXPECT_EQ(c.left(), r.left) << r.name;
    EXPECT_EQ(c.top(), r.top) << r.name;
    EXPECT_EQ(c.width(), r.width) << r.name;
    EXPECT_EQ(c.height(), r.height) << r.name;
    EXPECT_EQ(c.textSize(), r.size) << r.name;
    // Nothing lies on top of a visible control.
    EXPECT_EQ(kt::controlAt(*calc, c.left() + 3, c.top() + c.height() / 2), &c) << r.name;
  }
  EXPECT_EQ(display().backColor(), (kit::Colour{0xEF, 0xEF, 0xFE}));
  // The display must stay editable, because operands are typed into it. Equals is the default
  // button; Return pressed in the display runs Equals, as the next tests show.
  EXPECT_FALSE(display().readOnly());
  EXPECT_EQ(calc->defaultButton(), &calc->button("PushButton1"));
}

TEST_F(QuickCalcTest, DisplayHasTheFocusAndTabGoesToEqualsThenTheKeys) {
  EXPECT_TRUE(display().hasFocus());
  // The tab order runs from the display to Equals (PushButton1), then PushButton3 to PushButton31.
  // The ASSERT stops at the first control without focus, so later Tab presses are not sent to the
  // wrong control.
  std::vector<std::string> order{"maindisplay", "PushButton1"};
  for (int n = 3; n <= 31; ++n) order.push_back("PushButton" + std::to_string(n));
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    ASSERT_TRUE(calc->control(order[i]).hasFocus()) << order[i];
    kt::pressKey(calc->control(order[i]), "Tab");
  }
  EXPECT_TRUE(calc->control("PushButton31").hasFocus());
}

TEST_F(QuickCalcTest, ClickedKeysLeaveTheFocusAndTheInsertionPointForTyping) {
  // Clicking the x² key squares 3 to 9, yet focus stays in the display with the insertion point
  // after the result. Typing "1" therefore gives "91", and Return then runs the pending 12 + 91.
  run("12 + 3");
  kt::click(key("x\u00b2"));
  EXPECT_TRUE(display().hasFocus());
  EXPECT_EQ(display().text(), "9");
  run("1");  // typed after the result, not before it
  EXPECT_EQ(display().text(), "91");
  kt::pressKey(display(), "Return");
  EXPECT_EQ(line(), "12 + 91 =");
  EXPECT_EQ(display().text(), "103");
}

// A long result shows from its first character, its sign and leading digits
// in view, while typing still goes on at its end.
TEST_F(QuickCalcTest, ALongResultShowsFromItsFirstCharacter) {
  run("90");
  // tan of 90 degrees is not infinite in doubles; it gives a long finite result.
  kt::click(key("tan"));
  EXPECT_EQ(display().text(), "-2.6119421607356155e+15");
  ASSERT_TRUE(display().hasFocus());
  // The drawn text must begin with the sign and leading digits and end with the exponent, so the
  // display is not scrolled to show only the end of the text.
  const std::string drawn = display().drawnText();
  EXPECT_EQ(drawn.substr(0, 4), "-2.6") << drawn;
  EXPECT_EQ(drawn.substr(drawn.size() - 4), "e+15") << drawn;
  run("1");
  EXPECT_EQ(display().text(), "-2.6119421607356155e+151");
  // Once the field has been typed into, it draws its real text rather than a shortened one.
  EXPECT_EQ(display().drawnText(), display().text()) << "being typed: the real text";
  // The expression line draws a long sum smaller, a longer one with its
  // numbers rounded rather than cut.
  run("CLR 0.1 + 0.2 = + 0.1 =");
  kit::Label& upper = calc->label("uppertext");
  EXPECT_EQ(upper.text(), "0.30000000000000004 + 0.1 =");
  EXPECT_TRUE(upper.showsWhole());
  run("CLR 0.1 + 0.2 = + 0.30000000000000004 =");
  EXPECT_EQ(upper.text(), "0.30000000000000004 + 0.30000000000000004 =");
  EXPECT_FALSE(upper.showsWhole());
  EXPECT_EQ(upper.drawnText().find("\u2026"), std::string::npos) << upper.drawnText();
  EXPECT_EQ(upper.drawnText().substr(0, 4), "0.3 ") << upper.drawnText();
}

// ---------------------------------------------------------------- arithmetic

TEST_F(QuickCalcTest, WorkedSequence) {
  // This is the same worked sequence as in the rules test, driven through the widgets. decision is
  // read from its hidden field.
  struct Step {
    const char* presses;
    const char* line;
    const char* display;
    const char* decision;
  };
  const Step steps[] = {
      {"12", "", "12", "0"},          {"+", "12 +", "", "1"},         {"3", "12 +", "3", "1"},
      {"=", "12 + 3 =", "15", "0"},   {"=", "12 + 3 =", "15", "2"},   {"=", "12 + 15 =", "27", "0"},
      {"-", "27 -", "", "1"},         {"7", "27 -", "7", "1"},        {"-", "20 -", "", "1"},
      {"5", "20 -", "5", "1"},        {"=", "20 - 5 =", "15", "0"},
  };
  for (const Step& s : steps) {
    run(s.presses);
    EXPECT_EQ(line(), s.line) << s.presses;
    EXPECT_EQ(display().text(), s.display) << s.presses;
    EXPECT_EQ(state("decision"), s.decision) << s.presses;
  }
  // After the last step, prev holds 20, the result of the chained 27 - 7, and part holds "2",
  // Subtract's code.
  EXPECT_EQ(state("prev"), "20");
  EXPECT_EQ(state("part"), "2");
}

TEST_F(QuickCalcTest, SequencesFromANewWindow) {
  struct Case {
    const char* presses;
    const char* line;
    const char* display;
  };
  // The "2 + 9 √" rows show that a function key leaves the pending "2 +" intact: the following
  // Equals computes 2 + 3, the root's result.
  const Case cases[] = {
      {"10 - 3 + 2 =", "7 + 2 =", "9"},
      {"5 x x", "5 x", ""},
      {"5 x + 2 =", "5 + 2 =", "7"},
      {"5 + CLR 7 - 2 =", "7 - 2 =", "5"},
      {"5 = - 3 =", "5 - 3 =", "2"},
      {"10 - 3 = = x 2 =", "7 x 2 =", "14"},
      {"10 - 3 = = =", "10 - 7 =", "3"},
      {"5 = =", "=", "5"},
      {"007 + 1 =", "007 + 1 =", "8"},
      {"0.1 + 0.2 =", "0.1 + 0.2 =", "0.30000000000000004"},
      {"1 / 0 =", "1 / 0 =", "INF"},
      {"0 / 0 =", "0 / 0 =", "NAN"},
      {"2 + 9 \u221a", "\u221a(9.0) = ", "3"},
      {"2 + 9 \u221a =", "2 + 3 =", "5"},
  };
  for (const Case& c : cases) {
    run(c.presses);
    EXPECT_EQ(line(), c.line) << c.presses;
    EXPECT_EQ(display().text(), c.display) << c.presses;
    // Each case closes its window with the close box and gets a new one, so no case sees state
    // another case left behind.
    kt::closeBox(*calc);
    calc = &kit::instance<quickcalc>();
  }
}

TEST_F(QuickCalcTest, ClearEmptiesTheTextsButNotTheMemories) {
  // The key captioned M2R copies the display "6" into mem2. CLR later empties the texts, but mem2
  // still holds "6".
  run("6 M2R + 4 CLR");
  EXPECT_EQ(display().text(), "");
  EXPECT_EQ(line(), "");
  EXPECT_EQ(state("prev"), "");
  EXPECT_EQ(state("part"), "0");
  EXPECT_EQ(state("decision"), "0");
  EXPECT_EQ(state("mem2"), "6");
}

// ---------------------------------------------------------------- functions, constants, memories

TEST_F(QuickCalcTest, FunctionKeysWorkOnTheDisplaysText) {
  struct Step {
    const char* presses;
    const char* line;
    const char* display;
  };
  // The steps continue from one another: x² squares the previous root text 1.4142135623730951, and
  // the line shows it rounded to 1.41. "CLR Ln" applies ln to the empty display, which is read as
  // 0.
  const Step steps[] = {
      {"2 \u221a", "\u221a(2.0) = ", "1.4142135623730951"},
      {"x\u00b2", "(1.41)\u00b2 = ", "2.0000000000000004"},
      {"1/x", "1 / (2.0) = ", "0.4999999999999999"},
      {"CLR 1/x", "1 / (.0) = ", "INF"},
      {"CLR -3 x\u00b2", "(-3.0)\u00b2 = ", "9"},
      {"CLR 1.1 x\u00b3", "(1.1)\u00b3 = ", "1.3310000000000004"},
      {"CLR -8 3\u221a", "cuberoot(-8.0) = ", "-2"},
      {"CLR 64 3\u221a", "cuberoot(64.0) = ", "3.9999999999999996"},
      {"CLR 0.5 asin", "asin(.5) = ", "30.000000000000004"},
      {"CLR 2 acos", "acos(2.0) = ", "NAN"},
      {"CLR 1 atan", "atan(1.0) = ", "45"},
      {"CLR 180 sin", "sin(180.0) = ", "-7.657137397853899e-16"},
      {"CLR 90 cos", "cos(90.0) = ", "-3.8285686989269494e-16"},
      {"CLR 90 tan", "tan(90.0) = ", "-2.6119421607356155e+15"},
      {"CLR Ln", "ln(.0) = ", "-INF"},
      {"CLR -1 Log", "log(-1.0) = ", "NAN"},
      {"CLR 1000 Log", "log(1000.0) = ", "2.9999999999999996"},
      {"CLR 710 e", "exp(710.0) = ", "INF"},
  };
  for (const Step& s : steps) {
    run(s.presses);
    EXPECT_EQ(line(), s.line) << s.presses;
    EXPECT_EQ(display().text(), s.display) << s.presses;
  }
  // No function key touched the pending operation.
  EXPECT_EQ(state("decision"), "0");
  EXPECT_EQ(state("part"), "0");
}

TEST_F(QuickCalcTest, ConstantsFillTheDisplayOnly) {
  // A constant replaces the display text without touching the line or the pending operation. After
  // "7 +", pi fills the display and the line stays "7 +". g then replaces pi rather than appending
  // to it.
  run("7 +");
  run("pi");
  EXPECT_EQ(display().text(), "3.141592653589793");
  EXPECT_EQ(line(), "7 +");
  run("g");
  EXPECT_EQ(display().text(), "9.8");
  run("CLR 2 x c =");
  EXPECT_EQ(line(), "2 x 3e8 =");
  EXPECT_EQ(display().text(), "600000000");
  run("CLR G x 2 =");
  EXPECT_EQ(line(), "6.67e-11 x 2 =");
  EXPECT_EQ(display().text(), "1.334e-10");
}

TEST_F(QuickCalcTest, MemoriesStoreAndRecallText) {
  run("M3W");  // a register never stored recalls nothing
  EXPECT_EQ(display().text(), "");
  // M1R stores "42", CLR empties the display, and M1W brings "42" back. The ".5" typed next is
  // appended, giving "42.5".
  run("42 M1R CLR M1W");
  EXPECT_EQ(display().text(), "42");
  run(".5");
  EXPECT_EQ(display().text(), "42.5");
  // Registers hold the display's text, not a number: "007" stored with M3R comes back as "007".
  // The recall replaces the display rather than appending to it.
  run("M2R CLR 007 M3R M1W");
  EXPECT_EQ(display().text(), "42");
  run("M2W");
  EXPECT_EQ(display().text(), "42.5");
  run("M3W");
  EXPECT_EQ(display().text(), "007");
  // Storing an empty display empties the register.
  run("CLR M1R 9 M1W");
  // The typed "9" is replaced by the empty text stored with M1R.
  EXPECT_EQ(display().text(), "");
  EXPECT_EQ(line(), "");
}

// ---------------------------------------------------------------- keypad

TEST_F(QuickCalcTest, KeypadOperatorsRunAndStayOutOfTheDisplay) {
  struct Step {
    const char* presses;
    const char* line;
    const char* display;
  };
  // The keypad operators chain as the buttons do: 12 + 3 gives "15 x", 15 x 2 gives "30 -", and 30
  // - 4 gives "26 /". Enter then acts as Equals for 26 / 2.
  const Step steps[] = {
      {"12 Keypad+", "12 +", ""},  {"3 Keypad*", "15 x", ""},         {"2 Keypad-", "30 -", ""},
      {"4 Keypad/", "26 /", ""},   {"2 Enter", "26 / 2 =", "13"},
      // Keypad = presses Equals: the first only arms the repeat, the next repeats.
      {"Keypad=", "26 / 2 =", "13"}, {"Keypad=", "26 / 13 =", "2"},
      {"KeypadClear", "", ""},
  };
  for (const Step& s : steps) {
    run(s.presses);
    EXPECT_EQ(line(), s.line) << s.presses;
    EXPECT_EQ(display().text(), s.display) << s.presses;
  }
  EXPECT_EQ(state("decision"), "0");
  // The main keyboard's signs are typed.
  kt::typeText(display(), "+-*/=");
  EXPECT_EQ(display().text(), "+-*/=");
  EXPECT_EQ(line(), "");
}

TEST_F(QuickCalcTest, KeysTypedWhileAKeypadKeyIsHeldAreTyped) {
  run("8");
  // Holding Keypad+ runs the add at once. The "5" typed while it is still down is typed, not taken
  // as a keypad press. After the release, "=" clicks Equals to finish 8 + 5.
  kt::holdKey(display(), "Keypad+");
  EXPECT_EQ(line(), "8 +");
  run("5");
  EXPECT_EQ(display().text(), "5");
  EXPECT_EQ(line(), "8 +");
  kt::releaseKey(display(), "Keypad+");
  run("=");
  EXPECT_EQ(line(), "8 + 5 =");
  EXPECT_EQ(display().text(), "13");
}

TEST_F(QuickCalcTest, KeypadKeysReachingTheWindowActAsInTheDisplay) {
  run("9");
  kit::Control& equals = calc->control("PushButton1");
  // Tab moves focus to Equals, the next control in the tab order. Keypad keys sent to Equals or to
  // the pi key (PushButton22) still act, but a plain "7" sent there does not reach the display.
  kt::pressKey(display(), "Tab");
  ASSERT_TRUE(equals.hasFocus());
  kt::pressKey(equals, "Keypad-");
  EXPECT_EQ(line(), "9 -");
  run("4");
  kt::pressKey(calc->control("PushButton22"), "Keypad=");
  EXPECT_EQ(line(), "9 - 4 =");
  EXPECT_EQ(display().text(), "5");
  kt::pressKey(calc->control("PushButton22"), "KeypadClear");
  EXPECT_EQ(display().text(), "");
  kt::pressKey(calc->control("PushButton22"), "7");  // other keys do nothing there
  EXPECT_EQ(display().text(), "");
}

// ---------------------------------------------------------------- through the real menu

class QuickCalcMenu : public AppTest {
 protected:
  // liveInstance gives nullptr once the window has been discarded. CloseBoxDiscardsTheWindow
  // relies on this.
  quickcalc* calc() const { return kit::liveInstance<quickcalc>(); }
};

TEST_F(QuickCalcMenu, CloseWindowHidesAndKeepsEveryText) {
  ASSERT_TRUE(kit::chooseMenuItem("FeaturesQuickCalc"));
  quickcalc* first = calc();
  ASSERT_NE(first, nullptr);
  kit::TextField& display = first->field("maindisplay");
  kt::typeText(display, "5");
  // PushButton26 stores the display "5" into mem1, PushButton9 clears, and PushButton3 starts the
  // add. This leaves "12 +" pending with "3" typed.
  kt::click(first->button("PushButton26"));
  kt::click(first->button("PushButton9"));
  kt::typeText(display, "12");
  kt::click(first->button("PushButton3"));
  kt::typeText(display, "3");

  // The menus are updated before the item's enabled state is read. Close Window only hides the
  // calculator, and Ctrl+L in the main window brings the same window back in front, with every
  // text kept.
  kit::updateMenus();
  EXPECT_TRUE(kit::applicationMenuBar()->item("FileCloseWindow")->enabled());
  EXPECT_TRUE(kit::chooseMenuItem("FileCloseWindow"));
  EXPECT_FALSE(first->visible());
  EXPECT_TRUE(main->visible());

  kt::pressShortcut(*main, "Ctrl+L");
  ASSERT_EQ(calc(), first);
  EXPECT_TRUE(first->visible());
  EXPECT_EQ(kit::frontWindow(), first);
  EXPECT_EQ(first->label("uppertext").text(), "12 +");
  EXPECT_EQ(display.text(), "3");
  EXPECT_EQ(first->field("mem1").text(), "5");
  kt::click(first->button("PushButton1"));
  EXPECT_EQ(display.text(), "15");

  // A second Quick Calc keeps the one window.
  main->setVisible(true);
  kit::chooseMenuItem("FeaturesQuickCalc");
  EXPECT_EQ(calc(), first);
  int count = 0;
  for (kit::Window* w : kit::windows()) count += w->className() == "quickcalc";
  EXPECT_EQ(count, 1);
}

TEST_F(QuickCalcMenu, CloseBoxDiscardsTheWindow) {
  kit::chooseMenuItem("FeaturesQuickCalc");
  kt::typeText(calc()->field("maindisplay"), "4");
  // PushButton27 stores "4" into mem2 and PushButton4 starts a subtraction. After the close box,
  // the new window from the menu starts with none of this: every field is empty except decision,
  // which is "0".
  kt::click(calc()->button("PushButton27"));
  kt::click(calc()->button("PushButton4"));
  kt::closeBox(*calc());
  EXPECT_EQ(calc(), nullptr);
  kit::chooseMenuItem("FeaturesQuickCalc");
  // settle lets the new window finish opening before its fields and focus are checked.
  kt::settle();
  ASSERT_NE(calc(), nullptr);
  for (const char* name : {"maindisplay", "prev", "part", "mem1", "mem2", "mem3"})
    EXPECT_EQ(calc()->field(name).text(), "") << name;
  EXPECT_EQ(calc()->field("decision").text(), "0");
  EXPECT_EQ(calc()->label("uppertext").text(), "");
  EXPECT_TRUE(calc()->field("maindisplay").hasFocus());
}

}  // namespace
