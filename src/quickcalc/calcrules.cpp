/*
 * Holds the calculator's key rules apart from any window. Operator, equals and clear keys edit a
 * Texts record: display, line, prev, the pending operator code in part, and a decision state of
 * pending, nothing pending or repeat armed. Operators travel as the codes "1" to "4", which select
 * their texts and arithmetic. Functions and constants map to texts and values, and keypadKey
 * recognises keypad presses. Numbers pass between text and double through kit::Val and kit::Str.
 */
#include "quickcalc/calcrules.h"

#include <cmath>

#include "kit/numbers.h"
#include "kit/services.h"

namespace calc {

namespace {

// Degrees to radians and back, as typed: 0.0174532925199433 is one unit in
// the last place above the double nearest to pi/180, so multiples of 90
// degrees are not exact (cos 90 is about -3.8e-16).
constexpr double kRadiansPerDegree = 0.0174532925199433;
constexpr double kDegreesPerRadian = 57.29577951308232;
// Not exactly one third, so pow with it gives cube roots only to within rounding.
constexpr double kOneThird = 0.3333333333333333;

struct OperatorTexts {
  std::string_view code, suffix, infix;
};
constexpr OperatorTexts kOperators[] = {
    {"1", " +", " + "},
    {"2", " -", " - "},
    {"3", " /", " / "},
    {"4", " x", " x "},
};

// Linear search of the four codes. Any other code, such as the "0" that clear leaves in part,
// gives nullptr.
const OperatorTexts* textsOf(std::string_view code) {
  for (const auto& o : kOperators)
    if (o.code == code) return &o;
  return nullptr;
}

bool pending(const Texts& t) { return t.decision != kNothingPending && t.decision != kRepeatArmed; }

// The start of a new operation: the display's text, exactly as typed,
// becomes the left operand.
void startOperation(Texts& t, std::string_view code) {
  // Typing 12 then + gives line "12 +", prev "12" and an empty display for the right operand.
  t.line = t.display + std::string(suffixOf(code));
  t.prev = t.display;
  t.display.clear();
}

}  // namespace

std::string_view codeOf(Operator op) {
  switch (op) {
    case Operator::Add: return "1";
    case Operator::Subtract: return "2";
    case Operator::Divide: return "3";
    case Operator::Multiply: return "4";
  }
  return "";
}

std::string_view suffixOf(std::string_view code) {
  const OperatorTexts* o = textsOf(code);
  return o ? o->suffix : std::string_view();
}

std::string_view infixOf(std::string_view code) {
  const OperatorTexts* o = textsOf(code);
  return o ? o->infix : std::string_view();
}

bool namesOperator(std::string_view code) { return textsOf(code) != nullptr; }

double operate(std::string_view code, double left, double right) {
  if (code == "1") return left + right;
  if (code == "2") return left - right;
  // Division by zero gives an IEEE infinity or NaN, not an error.
  if (code == "3") return left / right;
  if (code == "4") return left * right;
  return 0;
}

void operatorKey(Texts& t, Operator op) {
  const std::string code(codeOf(op));
  // A fresh operation starts when none is pending, or when part holds no operator code, as after
  // clear.
  if (!pending(t) || !namesOperator(t.part)) {
    startOperation(t, code);
  } else if (t.display.empty()) {
    // Nothing typed since the last operator: the key corrects the operator.
    t.line = t.prev + std::string(suffixOf(code));
  } else {
    // Chained: the pending operation's result is the new left operand.
    const std::string result = kit::Str(operate(t.part, kit::Val(t.prev), kit::Val(t.display)));
    // With prev "12", part "1" and display "3", pressing x makes prev the text of 15 and line that
    // text followed by " x".
    t.line = result + std::string(suffixOf(code));
    t.display.clear();
    t.prev = result;
  }
  t.part = code;
  t.decision = kPending;
}

void equalsKey(Texts& t) {
  // An Equals with nothing pending only arms a repeat; the next Equals recomputes with the kept
  // part and prev. After 12 + 3 = shows 15, two more presses show "12 + 15 =" and 27.
  if (t.decision == kNothingPending) {
    t.decision = kRepeatArmed;
    return;
  }
  t.line = "=";
  t.decision = kNothingPending;
  // After clear, part is "0", so Equals leaves only "=" in line.
  if (!namesOperator(t.part)) return;
  const double left = kit::Val(t.prev), right = kit::Val(t.display);
  t.line = t.prev + std::string(infixOf(t.part)) + t.display + " =";
  t.display = kit::Str(operate(t.part, left, right));
}

void clear(Texts& t) {
  t.display.clear();
  t.line.clear();
  t.prev.clear();
  t.part = "0";
  t.decision = kNothingPending;
}

double evaluate(Function f, double x) {
  switch (f) {
    case Function::SquareRoot: return std::pow(x, 0.5);
    case Function::CubeRoot:
      // The power function has no real cube root of a negative base.
      return x < 0 ? -std::pow(-x, kOneThird) : std::pow(x, kOneThird);
    case Function::Reciprocal: return 1 / x;
    case Function::Square: return x * x;
    case Function::Cube: {
      const double square = x * x;
      return square * x;
    }
    // Inverse functions return degrees. asin and acos of a value outside -1..1 give NaN.
    case Function::ArcSine: return std::asin(x) * kDegreesPerRadian;
    case Function::ArcCosine: return std::acos(x) * kDegreesPerRadian;
    case Function::ArcTangent: return std::atan(x) * kDegreesPerRadian;
    case Function::Sine: return std::sin(x * kRadiansPerDegree);
    case Function::Cosine: return std::cos(x * kRadiansPerDegree);
    case Function::Tangent: return std::tan(x * kRadiansPerDegree);
    // Base-10 log as a ratio of natural logs: 0 gives minus infinity, and a negative x gives NaN.
    case Function::CommonLog: return std::log(x) / std::log(10.0);
    case Function::NaturalLog: return std::log(x);
    case Function::Exponential: return std::exp(x);
  }
  return 0;
}

FunctionResult applyFunction(Function f, std::string_view display) {
  struct Around {
    std::string_view prefix, suffix;
  };
  // Every function but Square and Cube wraps its operand as prefix, value, ") = ".
  Around texts{"", ") = "};
  switch (f) {
    case Function::SquareRoot: texts.prefix = "\u221a("; break;
    case Function::CubeRoot: texts.prefix = "cuberoot("; break;
    case Function::Reciprocal: texts.prefix = "1 / ("; break;
    case Function::Square: texts = {"(", ")\u00b2 = "}; break;
    case Function::Cube: texts = {"(", ")\u00b3 = "}; break;
    case Function::ArcSine: texts.prefix = "asin("; break;
    case Function::ArcCosine: texts.prefix = "acos("; break;
    case Function::ArcTangent: texts.prefix = "atan("; break;
    case Function::Sine: texts.prefix = "sin("; break;
    case Function::Cosine: texts.prefix = "cos("; break;
    case Function::Tangent: texts.prefix = "tan("; break;
    case Function::CommonLog: texts.prefix = "log("; break;
    case Function::NaturalLog: texts.prefix = "ln("; break;
    case Function::Exponential: texts.prefix = "exp("; break;
  }
  const double x = kit::Val(display);
  // Square root on "9" yields the line "√(" + kit::Format(9, "-#.0#") + ") = " and the display
  // kit::Str(3).
  return {std::string(texts.prefix) + kit::Format(x, "-#.0#") + std::string(texts.suffix), kit::Str(evaluate(f, x))};
}

std::string_view constantText(Constant c) {
  switch (c) {
    case Constant::Pi: return "3.141592653589793";
    case Constant::Gravity: return "9.8";
    case Constant::Gravitation: return "6.67e-11";
    case Constant::Light: return "3e8";
  }
  return "";
}

// A key counts only when its text matches and isHeld reports that keypad code, so a matching text
// with no keypad code held gives None. Clear matches only an empty key text.
KeypadKey keypadKey(std::string_view key, const std::function<bool(int)>& isHeld) {
  struct Entry {
    int code;
    std::string_view text;  // the keypad Clear key types nothing
    KeypadKey result;
  };
  // clang-format off
  static constexpr Entry kKeys[] = {
      {kit::keycode::KeypadPlus, "+", KeypadKey::Add},
      {kit::keycode::KeypadMinus, "-", KeypadKey::Subtract},
      {kit::keycode::KeypadDivide, "/", KeypadKey::Divide},
      {kit::keycode::KeypadMultiply, "*", KeypadKey::Multiply},
      {kit::keycode::KeypadClear, "", KeypadKey::Clear},
      {kit::keycode::KeypadEquals, "=", KeypadKey::Equals},
  };
  // clang-format on
  for (const Entry& e : kKeys)
    if (key == e.text && isHeld(e.code)) return e.result;
  return KeypadKey::None;
}

}  // namespace calc
