/*
 * Builds the calculator's controls from one table and routes their events to the page's methods:
 * named keys through kHandlers, numbered keys through kFamilies, which pass each key's number. The
 * arithmetic keys read the display, the expression line and the hidden fields into calc::Texts,
 * apply a rule from calcrules and write every text back, so all state between presses lives in the
 * controls. Function, constant and memory keys write only the display and, for functions, the
 * expression line. Keypad keys pressed in the display or the window call the same methods as the
 * buttons.
 */
#include "quickcalc/quickcalcpage.h"

#include <limits>

#include "kit/services.h"

namespace {

using calc::Constant;
using calc::Function;
using kit::Kind;

// The window's controls in creation order, which is also their stacking
// order. The six state fields are hidden, in a row below the keys. Focus
// runs from the display to "Equals", then through the keys in number order.
// clang-format off
const kit::ControlRow kControls[] = {
  // name            kind                left top  w    h   tab idx parent size text                  options
  {"maindisplay",    Kind::TextField,     21,  31, 148, 27,  0,  0, "",    16, "",                   "back=#efeffe"},
  {"prev",           Kind::TextField,      4, 420,  24, 16,  0,  1, "",    12, "",                   "hidden"},
  {"part",           Kind::TextField,     34, 420,  24, 16,  0,  2, "",    12, "",                   "hidden"},
  {"uppertext",      Kind::Label,         22,   5, 146, 20,  0,  3, "",    12, "",                   "left"},
  {"decision",       Kind::TextField,     64, 420,  24, 16,  0,  4, "",    12, "0",                  "hidden"},
  {"mem1",           Kind::TextField,     94, 420,  24, 16,  0,  5, "",    12, "",                   "hidden"},
  {"mem2",           Kind::TextField,   124, 420,  24, 16,  0,  6, "",    12, "",                   "hidden"},
  {"mem3",           Kind::TextField,   154, 420,  24, 16,  0,  7, "",    12, "",                   "hidden"},
  {"PushButton1",    Kind::PushButton,    19, 110, 149, 21,  0,  8, "",    12, "Equals",             "default"},
  // The operator keys.
  {"PushButton3",    Kind::PushButton,    19,  72,  30, 26,  0,  9, "",    12, "+",                  "style=1"},
  {"PushButton4",    Kind::PushButton,    58,  72,  30, 26,  0, 10, "",    12, "-",                  "style=1"},
  {"PushButton5",    Kind::PushButton,    98,  72,  30, 26,  0, 11, "",    12, "x",                  "style=1"},
  {"PushButton6",    Kind::PushButton,   138,  72,  30, 26,  0, 12, "",    12, "/",                  "style=1"},
  // The functions, with CLR at the right of their first row.
  {"PushButton7",    Kind::PushButton,    19, 144,  45, 26,  0, 13, "",    11, "\u221a",             "style=1"},
  {"PushButton8",    Kind::PushButton,    71, 144,  45, 26,  0, 14, "",    11, "3\u221a",            "style=1"},
  {"PushButton9",    Kind::PushButton,   123, 144,  45, 26,  0, 15, "",    11, "CLR",                "style=1"},
  {"PushButton10",   Kind::PushButton,    19, 180,  45, 26,  0, 16, "",    11, "1/x",                "style=1"},
  {"PushButton11",   Kind::PushButton,    71, 180,  45, 26,  0, 17, "",    11, "x\u00b2",            "style=1"},
  {"PushButton12",   Kind::PushButton,   123, 180,  45, 26,  0, 18, "",    11, "x\u00b3",            "style=1"},
  {"PushButton13",   Kind::PushButton,    19, 217,  45, 26,  0, 19, "",    11, "asin",               "style=1"},
  {"PushButton14",   Kind::PushButton,    71, 217,  45, 26,  0, 20, "",    11, "acos",               "style=1"},
  {"PushButton15",   Kind::PushButton,   123, 217,  45, 26,  0, 21, "",    11, "atan",               "style=1"},
  {"PushButton16",   Kind::PushButton,    19, 254,  45, 26,  0, 22, "",    11, "sin",                "style=1"},
  {"PushButton17",   Kind::PushButton,    71, 254,  45, 26,  0, 23, "",    11, "cos",                "style=1"},
  {"PushButton18",   Kind::PushButton,   123, 254,  45, 26,  0, 24, "",    11, "tan",                "style=1"},
  {"PushButton19",   Kind::PushButton,    19, 291,  45, 26,  0, 25, "",    11, "Log",                "style=1"},
  {"PushButton20",   Kind::PushButton,    71, 291,  45, 26,  0, 26, "",    11, "Ln",                 "style=1"},
  {"PushButton21",   Kind::PushButton,   123, 291,  45, 26,  0, 27, "",    11, "e",                  "style=1"},
  // The constants.
  {"PushButton22",   Kind::PushButton,    18, 327,  32, 22,  0, 28, "",    10, "pi",                 "style=1"},
  {"PushButton23",   Kind::PushButton,    57, 327,  32, 22,  0, 29, "",    10, "g",                  "style=1"},
  {"PushButton24",   Kind::PushButton,    96, 327,  32, 22,  0, 30, "",    10, "G",                  "style=1"},
  {"PushButton25",   Kind::PushButton,   135, 327,  32, 22,  0, 31, "",    10, "c",                  "style=1"},
  // The memories: the upper row stores, the lower row recalls.
  {"PushButton26",   Kind::PushButton,    17, 365,  45, 22,  0, 32, "",    10, "M1R",                "style=1"},
  {"PushButton27",   Kind::PushButton,    69, 365,  45, 22,  0, 33, "",    10, "M2R",                "style=1"},
  {"PushButton28",   Kind::PushButton,   121, 365,  45, 22,  0, 34, "",    10, "M3R",                "style=1"},
  {"PushButton29",   Kind::PushButton,    17, 395,  45, 22,  0, 35, "",    10, "M1W",                "style=1"},
  {"PushButton30",   Kind::PushButton,    69, 395,  45, 22,  0, 36, "",    10, "M2W",                "style=1"},
  {"PushButton31",   Kind::PushButton,   121, 395,  45, 22,  0, 37, "",    10, "M3W",                "style=1"},
};

// Each key here has a method of its own; CLR (PushButton9) is among them, which is why the first
// two family rows below stop at 8 and resume at 10.
const kit::Handler<QuickCalcPage> kHandlers[] = {
    {"maindisplay",  kit::Event::KeyDown, &QuickCalcPage::maindisplay_KeyDown},
    {"PushButton1",  kit::Event::Action,  &QuickCalcPage::PushButton1_Action},
    {"PushButton3",  kit::Event::Action,  &QuickCalcPage::PushButton3_Action},
    {"PushButton4",  kit::Event::Action,  &QuickCalcPage::PushButton4_Action},
    {"PushButton5",  kit::Event::Action,  &QuickCalcPage::PushButton5_Action},
    {"PushButton6",  kit::Event::Action,  &QuickCalcPage::PushButton6_Action},
    {"PushButton9",  kit::Event::Action,  &QuickCalcPage::PushButton9_Action},
};

// Each row binds PushButton<first> to PushButton<last>, inclusive, to one method that is told the
// key's number; the ranges do not overlap, so each numbered key has exactly one handler.
const kit::FamilyHandler<QuickCalcPage> kFamilies[] = {
    {"PushButton#",  7,  8, kit::Event::Action, &QuickCalcPage::functionKey_Action},
    {"PushButton#", 10, 21, kit::Event::Action, &QuickCalcPage::functionKey_Action},
    {"PushButton#", 22, 25, kit::Event::Action, &QuickCalcPage::constantKey_Action},
    {"PushButton#", 26, 28, kit::Event::Action, &QuickCalcPage::storeKey_Action},
    {"PushButton#", 29, 31, kit::Event::Action, &QuickCalcPage::recallKey_Action},
};
// clang-format on

// The function of each function key, by the key's number.
Function functionOf(int n) {
  // Only 7, 8 and 10 to 21 arrive from the families; any other number would fall to Exponential.
  switch (n) {
    case 7: return Function::SquareRoot;
    case 8: return Function::CubeRoot;
    case 10: return Function::Reciprocal;
    case 11: return Function::Square;
    case 12: return Function::Cube;
    case 13: return Function::ArcSine;
    case 14: return Function::ArcCosine;
    case 15: return Function::ArcTangent;
    case 16: return Function::Sine;
    case 17: return Function::Cosine;
    case 18: return Function::Tangent;
    case 19: return Function::CommonLog;
    case 20: return Function::NaturalLog;
    default: return Function::Exponential;  // 21
  }
}

// The constant of each constant key, by the key's number.
Constant constantOf(int n) {
  // Any number other than 22 to 24 gives Light, so the family row must stop at 25.
  switch (n) {
    case 22: return Constant::Pi;
    case 23: return Constant::Gravity;
    case 24: return Constant::Gravitation;
    default: return Constant::Light;  // 25
  }
}

}  // namespace

// By C++ initialisation order, Page builds the controls from kControls before the member
// references look them up, and both tables are bound only after that.
QuickCalcPage::QuickCalcPage(kit::Window& window) : Page(window, kControls) {
  bind(*this, kHandlers);
  bind(*this, kFamilies);
}

// ---------------------------------------------------------------- arithmetic

calc::Texts QuickCalcPage::read() const {
  // The memories are not part of Texts, so no arithmetic rule can read or change mem1 to mem3.
  calc::Texts t;
  t.display = maindisplay.text();
  t.line = uppertext.text();
  t.prev = prev.text();
  t.part = part.text();
  t.decision = decision.text();
  return t;
}

void QuickCalcPage::write(const calc::Texts& t) {
  // The display goes through show, so after an operator or Equals the insertion point sits at the
  // end of the new text.
  show(t.display);
  kit::write(uppertext, t.line);
  kit::write(prev, t.prev);
  kit::write(part, t.part);
  kit::write(decision, t.decision);
}

void QuickCalcPage::show(const std::string& text) {
  kit::write(maindisplay, text);
  // The largest int lies past the end of any text the display can hold.
  maindisplay.setSelStart(std::numeric_limits<int>::max());
}

// Every operator key runs this read, rule, write cycle. Example: with 12 typed and nothing
// pending, "+" moves 12 into prev and the add code into part; with 3 typed next, Equals works out
// 15 and keeps prev and part for a repeat.
void QuickCalcPage::operatorKey(calc::Operator op) {
  calc::Texts t = read();
  calc::operatorKey(t, op);
  write(t);
}

void QuickCalcPage::addmethod() { operatorKey(calc::Operator::Add); }
void QuickCalcPage::submethod() { operatorKey(calc::Operator::Subtract); }
void QuickCalcPage::multmethod() { operatorKey(calc::Operator::Multiply); }
void QuickCalcPage::dividemethod() { operatorKey(calc::Operator::Divide); }

// Because Texts leaves out the memories, CLR and the keypad's Clear keep mem1 to mem3 while the
// display, the expression line and the pending operation are emptied.
void QuickCalcPage::clearcalc() {
  calc::Texts t = read();
  calc::clear(t);
  write(t);
}

// The keypad's "=" calls this same method, so both paths share one rule.
void QuickCalcPage::PushButton1_Action() {
  calc::Texts t = read();
  calc::equalsKey(t);
  write(t);
}

void QuickCalcPage::PushButton3_Action() { addmethod(); }
void QuickCalcPage::PushButton4_Action() { submethod(); }
void QuickCalcPage::PushButton5_Action() { multmethod(); }
void QuickCalcPage::PushButton6_Action() { dividemethod(); }
void QuickCalcPage::PushButton9_Action() { clearcalc(); }

// The display and the window share one keypad routine, so these keys act the same wherever the
// focus is.
bool QuickCalcPage::maindisplay_KeyDown(const std::string& key) { return keypad(key); }

bool QuickCalcPage::keypad(const std::string& key) {
  // Every recognised key is acted on and reported true; None falls through to false.
  switch (calc::keypadKey(key, kit::AsyncKeyDown)) {
    case calc::KeypadKey::Add: addmethod(); return true;
    case calc::KeypadKey::Subtract: submethod(); return true;
    case calc::KeypadKey::Multiply: multmethod(); return true;
    case calc::KeypadKey::Divide: dividemethod(); return true;
    case calc::KeypadKey::Clear: clearcalc(); return true;
    case calc::KeypadKey::Equals: PushButton1_Action(); return true;
    case calc::KeypadKey::None: break;
  }
  return false;
}

// ---------------------------------------------------------------- functions, constants, memories

void QuickCalcPage::functionKey_Action(int n) {
  // The result replaces the display without touching prev, part or decision. Example: with 12 +
  // pending, √ applied to the display, then Equals, adds 12 to the square root's result.
  const calc::FunctionResult r = calc::applyFunction(functionOf(n), maindisplay.text());
  kit::write(uppertext, r.line);
  show(r.display);
}

// The constant's text replaces whatever the display held, and typing goes on after it.
void QuickCalcPage::constantKey_Action(int n) { show(std::string(calc::constantText(constantOf(n)))); }

// n - 25 maps keys 26 to 28 onto 1 to 3, the same numbers recallKey_Action gets from keys 29 to 31
// by n - 28, so each store key and the recall key below it share one register.
void QuickCalcPage::storeKey_Action(int n) { kit::write(mem(n - 25), maindisplay.text()); }

// The register's text replaces the display even when the register is empty, and the pending
// operation stays as it was.
void QuickCalcPage::recallKey_Action(int n) { show(mem(n - 28).text()); }
