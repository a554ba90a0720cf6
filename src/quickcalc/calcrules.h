// The quick calculator's rules, on texts only: the two-operand arithmetic
// with its pending operation kept as text, the one-key functions, the
// constants, and which keypad key a key press is. No controls: the page
// reads its controls into these texts, applies a rule and writes them back.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace calc {

// The calculator's working texts, as its controls hold them.
struct Texts {
  std::string display;  // the number being typed (the right operand), or a result
  std::string line;     // the expression line: what was just done
  std::string prev;     // the left operand of the pending operation, as typed or as a result's text
  std::string part;     // the pending operator's code: "1" add, "2" subtract, "3" divide, "4" multiply
  std::string decision = "0";  // the pending flag: see below
};

// The pending flag's texts. Anything but "0" and "2" counts as pending.
inline constexpr std::string_view kNothingPending = "0";
inline constexpr std::string_view kPending = "1";
// Equals with nothing pending: the next Equals repeats the last operation
// (left operand with the result shown), while an operator key starts a new
// one from the display, as after "0".
inline constexpr std::string_view kRepeatArmed = "2";

enum class Operator { Add, Subtract, Multiply, Divide };

// The operator key's code, the suffix that follows the left operand on the
// expression line ("12 +") and the infix between the operands ("12 + 3 =").
std::string_view codeOf(Operator op);
std::string_view suffixOf(std::string_view code);
std::string_view infixOf(std::string_view code);

// Whether an operator code names an operator; the result of left and right
// under it (subtraction and division take left first). A code that names
// none gives 0, and callers write nothing for it.
bool namesOperator(std::string_view code);
double operate(std::string_view code, double left, double right);

// An operator key. Nothing pending: the display becomes the left operand.
// Pending with an empty display: the new operator replaces the pending one.
// Pending with text in the display: the pending operation runs on the left
// operand and the display, its result becomes the left operand of the new
// operator.
void operatorKey(Texts& t, Operator op);

// Equals. Pending (or armed to repeat): computes the left operand with the
// display and shows "12 + 3 =" with the result, keeping the left operand
// and the operator for a repeat. Nothing pending: arms the repeat.
void equalsKey(Texts& t);

// CLR and the keypad's Clear: every working text emptied, no operator, and
// nothing pending.
void clear(Texts& t);

// The one-key functions, in degrees where angles are involved.
enum class Function {
  SquareRoot,
  CubeRoot,
  Reciprocal,
  Square,
  Cube,
  ArcSine,
  ArcCosine,
  ArcTangent,
  Sine,
  Cosine,
  Tangent,
  CommonLog,
  NaturalLog,
  Exponential,
};

// The function's value in double precision.
double evaluate(Function f, double x);

// What a function key writes: the expression line ("√(2.0) = ") and the
// display's new text, for the display's text.
struct FunctionResult {
  std::string line;
  std::string display;
};
FunctionResult applyFunction(Function f, std::string_view display);

// The constant keys' texts, written into the display as they are.
enum class Constant { Pi, Gravity, Gravitation, Light };
std::string_view constantText(Constant c);

// The keypad keys the calculator answers.
enum class KeypadKey { None, Add, Subtract, Multiply, Divide, Clear, Equals };

// Which keypad key a key press is: its text must be the key's own and that
// key must be held down now (isHeld asks by hardware key code). Another key
// typed while a keypad key is still held is not a keypad key.
KeypadKey keypadKey(std::string_view key, const std::function<bool(int)>& isHeld);

}  // namespace calc
