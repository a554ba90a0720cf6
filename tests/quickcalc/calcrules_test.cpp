// The quick calculator's rules on texts: key sequences of the arithmetic,
// the function keys' lines and results, the constants and the keypad keys.
#include "quickcalc/calcrules.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "kit/services.h"

namespace {

using calc::Function;
using calc::KeypadKey;
using calc::Texts;

// Runs a sequence of presses separated by blanks: "+", "-", "x", "/" the
// operator keys, "=" Equals, "CLR" the clear, "_" nothing; anything else is
// typed into the display.
Texts run(const std::string& presses, Texts t = {}) {
  // The presses are split on whitespace, so each token is one press. A token that is not a key,
  // such as "3e8" or "abc", is appended to the display as written, so "1 2" types "12". The
  // starting Texts is passed in, which lets a caller continue from an earlier state.
  std::istringstream in(presses);
  std::string p;
  while (in >> p) {
    if (p == "+") calc::operatorKey(t, calc::Operator::Add);
    else if (p == "-") calc::operatorKey(t, calc::Operator::Subtract);
    else if (p == "x") calc::operatorKey(t, calc::Operator::Multiply);
    else if (p == "/") calc::operatorKey(t, calc::Operator::Divide);
    else if (p == "=") calc::equalsKey(t);
    else if (p == "CLR") calc::clear(t);
    else if (p != "_") t.display += p;
  }
  // The whole Texts is returned, so tests can check the hidden prev, part and decision texts as
  // well as the line and the display.
  return t;
}

// One row holds the presses fed to run, then the expression line and the display text expected
// after the last press.
struct Sequence {
  const char* presses;
  const char* line;
  const char* display;
};

// Each row starts from a default Texts. Trace of "10 - 3 + 2 =": "-" takes 10 as the left operand;
// "+" runs the pending 10 - 3, so the line becomes "7 +" and the display empties; "2 =" then gives
// "7 + 2 =" and "9". In "+ =" the empty operands still go into the line as empty texts, giving " +
// =", and they are read as 0.
const Sequence kSequences[] = {
    // presses                     expression line   display
    {"12 + 3 =",                   "12 + 3 =",       "15"},
    {"12 + 3 = = =",               "12 + 15 =",      "27"},
    {"10 - 3 = = =",               "10 - 7 =",       "3"},
    // A chained press runs the pending operator; its own comes next.
    {"10 - 3 +",                   "7 +",            ""},
    {"10 - 3 + 2 =",               "7 + 2 =",        "9"},
    {"2 x 3 x",                    "6 x",            ""},
    // An operator with nothing typed since the last one only replaces it.
    {"5 x x",                      "5 x",            ""},
    {"5 x + 2 =",                  "5 + 2 =",        "7"},
    {"5 / + 2 =",                  "5 + 2 =",        "7"},
    // The clear leaves nothing pending.
    {"5 + CLR 7 - 2 =",            "7 - 2 =",        "5"},
    {"5 + CLR 7 + 2 =",            "7 + 2 =",        "9"},
    // Equals with nothing pending only arms the repeat.
    {"5 = - 3 =",                  "5 - 3 =",        "2"},
    {"10 - 3 = = x 2 =",           "7 x 2 =",        "14"},
    {"10 - 3 = x 2 =",             "7 x 2 =",        "14"},
    {"5 = =",                      "=",              "5"},
    {"=",                          "",               ""},
    // Operands keep their text; results are the shortest text of a double.
    {"007 + 1 =",                  "007 + 1 =",      "8"},
    {"0.1 + 0.2 =",                "0.1 + 0.2 =",    "0.30000000000000004"},
    {"1 / 0 =",                    "1 / 0 =",        "INF"},
    {"0 / 0 =",                    "0 / 0 =",        "NAN"},
    {"1 - 0 = _ / 0 =",            "1 / 0 =",        "INF"},
    {"2 x 3e8 =",                  "2 x 3e8 =",      "600000000"},
    {"6.67e-11 x 2 =",             "6.67e-11 x 2 =", "1.334e-10"},
    {"abc + 2 =",                  "abc + 2 =",      "2"},
    {"+ =",                        " +  =",          "0"},
    // A chained result that is not a number is kept as its text and read
    // back as 0.
    {"1 / 0 + 5 =",                "INF + 5 =",      "5"},
    {"12 - 3 x 2 / 9 =",           "18 / 9 =",       "2"},
};

// The presses text is added to each failure message, so a failing row names itself.
TEST(CalcRules, Sequences) {
  for (const Sequence& s : kSequences) {
    const Texts t = run(s.presses);
    EXPECT_EQ(t.line, s.line) << s.presses;
    EXPECT_EQ(t.display, s.display) << s.presses;
  }
}

// The worked sequence from a new calculator: every text after each press.
TEST(CalcRules, WorkedSequenceStepByStep) {
  // Each field is the text expected after the press. prev holds the left operand and part holds
  // the operator's code. decision is "0" with nothing pending, "1" with an operator pending, and
  // "2" once a bare Equals has armed the repeat.
  struct Step {
    const char* press;
    const char* line;
    const char* display;
    const char* prev;
    const char* part;
    const char* decision;
  };
  // Trace of the repeat: the first "=" computes 12 + 3 = 15 and sets decision to "0". The second
  // "=" only sets it to "2". The third applies prev 12 and part "1" to the display again: 12 + 15
  // = 27. Later, the second "-" after "7" runs 27 - 7 and stores 20 as the new prev.
  const Step steps[] = {
      {"12", "",          "12", "",   "",  "0"},
      {"+",  "12 +",      "",   "12", "1", "1"},
      {"3",  "12 +",      "3",  "12", "1", "1"},
      {"=",  "12 + 3 =",  "15", "12", "1", "0"},
      {"=",  "12 + 3 =",  "15", "12", "1", "2"},
      {"=",  "12 + 15 =", "27", "12", "1", "0"},
      {"-",  "27 -",      "",   "27", "2", "1"},
      {"7",  "27 -",      "7",  "27", "2", "1"},
      {"-",  "20 -",      "",   "20", "2", "1"},
      {"5",  "20 -",      "5",  "20", "2", "1"},
      {"=",  "20 - 5 =",  "15", "20", "2", "0"},
  };
  // One Texts carries across all the steps, so each step's expected texts depend on every earlier
  // press.
  Texts t;
  for (const Step& s : steps) {
    // run takes t by value and returns the updated copy, which is assigned back here.
    t = run(s.press, t);
    EXPECT_EQ(t.line, s.line) << s.press;
    EXPECT_EQ(t.display, s.display) << s.press;
    EXPECT_EQ(t.prev, s.prev) << s.press;
    EXPECT_EQ(t.part, s.part) << s.press;
    EXPECT_EQ(t.decision, s.decision) << s.press;
  }
}

TEST(CalcRules, ClearEmptiesEverythingAndLeavesNothingPending) {
  // The empty prefix covers a clear from a fresh state. "9" is typed before CLR in every case, so
  // the display is never already empty when the clear runs.
  for (const char* before : {"5 +", "5 =", "5 + 3 =", ""}) {
    const Texts t = run(std::string(before) + " 9 CLR");
    EXPECT_EQ(t.display, "") << before;
    EXPECT_EQ(t.line, "") << before;
    EXPECT_EQ(t.prev, "") << before;
    // After a clear, part and decision hold "0". A fresh Texts instead starts with part empty, as
    // the first worked step shows.
    EXPECT_EQ(t.part, "0") << before;
    EXPECT_EQ(t.decision, "0") << before;
  }
  // With no operator named, Equals writes "=" and keeps the display.
  EXPECT_EQ(run("CLR 4 = =").line, "=");
  // Trace: the clear leaves decision "0". The first "=" only arms the repeat. The second has no
  // operator code to apply, so it writes the bare "=" line and leaves "4" in the display.
  EXPECT_EQ(run("CLR 4 = =").display, "4");
}

TEST(CalcRules, OperatorCodesAndTexts) {
  // The codes are texts: "1" Add, "2" Subtract, "3" Divide, "4" Multiply. These are the values the
  // part text holds in the sequences above.
  EXPECT_EQ(calc::codeOf(calc::Operator::Add), "1");
  EXPECT_EQ(calc::codeOf(calc::Operator::Subtract), "2");
  EXPECT_EQ(calc::codeOf(calc::Operator::Divide), "3");
  EXPECT_EQ(calc::codeOf(calc::Operator::Multiply), "4");
  // operate takes an operator's code text rather than the enum: code "2" gives 10 - 4 = 6 and code
  // "3" gives 10 / 4 = 2.5.
  EXPECT_EQ(calc::operate("2", 10, 4), 6);
  EXPECT_EQ(calc::operate("3", 10, 4), 2.5);
  // Neither the empty text nor "0" counts as an operator, which is why a part of "0" after a clear
  // leaves nothing pending.
  EXPECT_FALSE(calc::namesOperator(""));
  EXPECT_FALSE(calc::namesOperator("0"));
  // suffixOf is the text written after the left operand while an operator is pending; infixOf is
  // the text written between the two operands.
  EXPECT_EQ(calc::suffixOf("4"), " x");
  EXPECT_EQ(calc::infixOf("3"), " / ");
}

// A pending flag that no key writes still leaves the texts sound.
TEST(CalcRules, StrangeStateTextsStartAFreshOperation) {
  // decision and part hold "yes" and "9", values no key writes. The operator key still starts a
  // fresh operation: it takes the display "4" as prev and writes its own code "1" and decision
  // "1".
  Texts t;
  t.decision = "yes";
  t.part = "9";
  t.display = "4";
  calc::operatorKey(t, calc::Operator::Add);
  EXPECT_EQ(t.line, "4 +");
  EXPECT_EQ(t.prev, "4");
  EXPECT_EQ(t.part, "1");
  EXPECT_EQ(t.decision, "1");
}

// ---------------------------------------------------------------- functions

struct FunctionCase {
  // f is the function key applied to the display text held in display; line and result are the
  // expected expression line and new display text.
  Function f;
  const char* display;
  const char* line;
  const char* result;
};

// The line shows the operand as a number with at least one decimal and no zero before the point:
// "2" shows as "2.0", "0.5" as ".5", and an empty display as ".0". Trigonometric keys work in
// degrees, so sin of 30 is 0.5 and atan of 1 is 45. Out-of-range input, such as asin of 2 or log
// of -1, gives "NAN". An empty display is read as 0, so log or ln of it gives "-INF". The cube
// root keeps the sign: -8 gives -2.
const FunctionCase kFunctions[] = {
    {Function::SquareRoot,  "2",                  "\u221a(2.0) = ",          "1.4142135623730951"},
    {Function::SquareRoot,  "9",                  "\u221a(9.0) = ",          "3"},
    {Function::SquareRoot,  "-4",                 "\u221a(-4.0) = ",         "NAN"},
    {Function::Square,      "1.4142135623730951", "(1.41)\u00b2 = ",         "2.0000000000000004"},
    {Function::Reciprocal,  "2.0000000000000004", "1 / (2.0) = ",            "0.4999999999999999"},
    {Function::Reciprocal,  "",                   "1 / (.0) = ",             "INF"},
    {Function::Square,      "-3",                 "(-3.0)\u00b2 = ",         "9"},
    {Function::Cube,        "1.1",                "(1.1)\u00b3 = ",          "1.3310000000000004"},
    {Function::CubeRoot,    "8",                  "cuberoot(8.0) = ",        "2"},
    {Function::CubeRoot,    "27",                 "cuberoot(27.0) = ",       "3"},
    {Function::CubeRoot,    "64",                 "cuberoot(64.0) = ",       "3.9999999999999996"},
    {Function::CubeRoot,    "-8",                 "cuberoot(-8.0) = ",       "-2"},
    {Function::CubeRoot,    "-64",                "cuberoot(-64.0) = ",      "-3.9999999999999996"},
    {Function::CubeRoot,    "",                   "cuberoot(.0) = ",         "0"},
    {Function::ArcSine,     "0.5",                "asin(.5) = ",             "30.000000000000004"},
    {Function::ArcSine,     "2",                  "asin(2.0) = ",            "NAN"},
    {Function::ArcCosine,   "-1.5",               "acos(-1.5) = ",           "NAN"},
    {Function::ArcCosine,   "0",                  "acos(.0) = ",             "90"},
    {Function::ArcTangent,  "1",                  "atan(1.0) = ",            "45"},
    {Function::Sine,        "30",                 "sin(30.0) = ",            "0.5"},
    {Function::Sine,        "180",                "sin(180.0) = ",           "-7.657137397853899e-16"},
    {Function::Cosine,      "90",                 "cos(90.0) = ",            "-3.8285686989269494e-16"},
    {Function::Cosine,      "",                   "cos(.0) = ",              "1"},
    {Function::Tangent,     "90",                 "tan(90.0) = ",            "-2.6119421607356155e+15"},
    {Function::Tangent,     "45",                 "tan(45.0) = ",            "1.0000000000000004"},
    {Function::CommonLog,   "100",                "log(100.0) = ",           "2"},
    {Function::CommonLog,   "1000",               "log(1000.0) = ",          "2.9999999999999996"},
    {Function::CommonLog,   "-1",                 "log(-1.0) = ",            "NAN"},
    {Function::CommonLog,   "1",                  "log(1.0) = ",             "0"},
    {Function::CommonLog,   "",                   "log(.0) = ",              "-INF"},
    {Function::NaturalLog,  "",                   "ln(.0) = ",               "-INF"},
    {Function::NaturalLog,  "1",                  "ln(1.0) = ",              "0"},
    {Function::Exponential, "",                   "exp(.0) = ",              "1"},
    {Function::Exponential, "710",                "exp(710.0) = ",           "INF"},
    {Function::Exponential, "1",                  "exp(1.0) = ",             "2.718281828459045"},
    // The expression line shows two decimals at most; the display's text
    // is read whole.
    {Function::Square,      "2.345",              "(2.35)\u00b2 = ",         "5.4990250000000005"},
};

// The function is printed by its enum's integer value in failure messages, because the test has no
// name text for it.
TEST(CalcRules, FunctionKeys) {
  for (const FunctionCase& c : kFunctions) {
    const calc::FunctionResult r = calc::applyFunction(c.f, c.display);
    EXPECT_EQ(r.line, c.line) << static_cast<int>(c.f) << " of " << c.display;
    EXPECT_EQ(r.display, c.result) << static_cast<int>(c.f) << " of " << c.display;
  }
}

TEST(CalcRules, ConstantsAreTheirTypedTexts) {
  // Constants are returned as texts to be typed. They go into the display, and later into the
  // line, exactly as written: the Sequences row "2 x 3e8 =" keeps "3e8".
  EXPECT_EQ(calc::constantText(calc::Constant::Pi), "3.141592653589793");
  EXPECT_EQ(calc::constantText(calc::Constant::Gravity), "9.8");
  EXPECT_EQ(calc::constantText(calc::Constant::Gravitation), "6.67e-11");
  EXPECT_EQ(calc::constantText(calc::Constant::Light), "3e8");
}

// ---------------------------------------------------------------- keypad

TEST(CalcRules, KeypadKeyIsTheKeyPressedNotJustOneHeld) {
  namespace code = kit::keycode;
  // key is the text the key event would type, held is the set of keypad key codes down at that
  // moment, and expected is what keypadKey should report.
  struct Case {
    const char* key;
    std::set<int> held;
    KeypadKey expected;
  };
  // In these cases, a keypad key is reported only when a held keypad key matches the typed text.
  // "-" with only Keypad+ down is typed, but "-" with Keypad- also down is Subtract. The clear key
  // types nothing, so the empty text with KeypadClear held is Clear, while the empty text with
  // nothing held is None.
  const Case cases[] = {
      {"+", {code::KeypadPlus}, KeypadKey::Add},
      {"-", {code::KeypadMinus}, KeypadKey::Subtract},
      {"*", {code::KeypadMultiply}, KeypadKey::Multiply},
      {"/", {code::KeypadDivide}, KeypadKey::Divide},
      {"", {code::KeypadClear}, KeypadKey::Clear},
      {"=", {code::KeypadEquals}, KeypadKey::Equals},
      // The main keyboard's keys are typed.
      {"+", {}, KeypadKey::None},
      {"=", {}, KeypadKey::None},
      {"", {}, KeypadKey::None},
      // Another key typed while a keypad key is still held.
      {"5", {code::KeypadPlus}, KeypadKey::None},
      {".", {code::KeypadMultiply, code::KeypadClear}, KeypadKey::None},
      {"-", {code::KeypadPlus}, KeypadKey::None},
      {"-", {code::KeypadPlus, code::KeypadMinus}, KeypadKey::Subtract},
  };
  for (const Case& c : cases) {
    // keypadKey asks about held keys through this predicate, so the test answers from the case's
    // set rather than from a real keyboard.
    const auto held = [&c](int k) { return c.held.count(k) > 0; };
    EXPECT_EQ(calc::keypadKey(c.key, held), c.expected) << "key '" << c.key << "'";
  }
}

}  // namespace
