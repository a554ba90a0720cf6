// The quick calculator's controls: the display with the expression line
// above it, the four operator keys, "Equals" and "CLR", fourteen one-key
// functions, four constants and three memory registers with their store
// and recall keys.
//
// The calculator keeps its whole state as text in its controls: the hidden
// fields prev (left operand), part (operator code) and decision (pending
// flag) and the registers mem1 to mem3. The function, constant and memory
// keys never touch prev, part or decision, so a value they put in the
// display is the right operand of an operation begun before them.
#pragma once

#include <string>

#include "page/page.h"
#include "quickcalc/calcrules.h"

class QuickCalcPage : public Page {
 public:
  explicit QuickCalcPage(kit::Window& window);

  // Arithmetic: "Equals", "+", "-", "x", "/", "CLR"; the display's keys.
  void PushButton1_Action();
  void PushButton3_Action();
  void PushButton4_Action();
  void PushButton5_Action();
  void PushButton6_Action();
  void PushButton9_Action();
  bool maindisplay_KeyDown(const std::string& key);

  // The one-key functions: PushButton7, PushButton8 and PushButton10 to
  // PushButton21, told the button's number.
  void functionKey_Action(int n);
  // The constants "pi", "g", "G", "c": PushButton22 to PushButton25.
  void constantKey_Action(int n);
  // "M1R" to "M3R" store the display (PushButton26 to PushButton28);
  // "M1W" to "M3W" recall it (PushButton29 to PushButton31).
  void storeKey_Action(int n);
  void recallKey_Action(int n);

  // The operator keys.
  void addmethod();
  void submethod();
  void multmethod();
  void dividemethod();
  // Empties the display, the expression line and the pending operation.
  void clearcalc();

  // The numeric keypad's operator, Clear and "=" keys, for the display's
  // and the window's key handlers: true when the key was one of them and
  // has been acted on.
  bool keypad(const std::string& key);

  kit::TextField& display() const { return maindisplay; }

 private:
  calc::Texts read() const;
  void write(const calc::Texts& t);
  void operatorKey(calc::Operator op);
  // Writes the display and leaves the insertion point at the end, so that
  // typing goes on after what a key wrote.
  void show(const std::string& text);

  kit::TextField& maindisplay = field("maindisplay");
  kit::Label& uppertext = label("uppertext");
  kit::TextField& prev = field("prev");
  kit::TextField& part = field("part");
  kit::TextField& decision = field("decision");
  kit::Family<kit::TextField, 3> mem = family<kit::TextField, 3>("mem#");
};
