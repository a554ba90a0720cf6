// The "Zeroes" tab (tab 4): synthetic division of a polynomial of degree up
// to seven by a candidate zero, and the list of the zeros found.
//
// The user types the coefficients into the entry row zero1 … zero8 and
// copies them, left-aligned, into the grid's top row degree1 … degree8.
// "Calculate", typing in c or d, or their arrows divide the top row by c/d
// into the middle row sum2 … sum8 and the bottom row result1 … result8
// (quotient and remainder), and with the crop box ticked blank the columns
// the entered polynomial does not use. "Shift and Store" moves the bottom
// row up for the next division and keeps c/d in the found-zero list. The
// program judges nothing: the user reads the remainder.
#pragma once

#include <cstdint>

#include "page/page.h"

class ZeroesTab : public Page {
 public:
  // The tab of the main window the page is on.
  static constexpr int kTab = 4;

  explicit ZeroesTab(kit::Window& window);

  // The division: "Calculate", typing in c or d, the arrows of c and d.
  void PushButton3_Action();
  void c_TextChange();
  void d_TextChange();
  void UpDownArrows1_Up();
  void UpDownArrows1_Down();
  void UpDownArrows2_Up();
  void UpDownArrows2_Down();
  // "Insert Coefficients into Synthetic Division Fields".
  void PushButton34_Action();
  // "Shift and Store", "Clear Found Zeroes".
  void PushButton4_Action();
  void PushButton11_Action();
  // "What is a Zero of a Polynomial?".
  void PushButton35_Action();

 private:
  // Divides the top row by c/d into the middle and bottom rows.
  void zerocalc();
  // Empties the trailing columns the entry row leaves unused.
  void zeroclearing();
  // What every division handler does after its own step: the division, the
  // focus to c (unless the user is typing in d), the crop if ticked.
  void recalculate(bool focusToC);
  // An arrow's own step: the field's value one up or down, as a whole number.
  static void stepField(kit::TextField& field, bool up);

  kit::Family<kit::TextField, 8> zero = family<kit::TextField, 8>("zero#");
  kit::Family<kit::TextField, 8> degree = family<kit::TextField, 8>("degree#");
  kit::Family<kit::TextField, 7> sum = family<kit::TextField, 7>("sum#", 2);
  kit::Family<kit::TextField, 8> result = family<kit::TextField, 8>("result#");
  kit::TextField& c = field("c");
  kit::TextField& d = field("d");
  kit::CheckBox& cropbox = checkBox("cropbox");
  kit::Family<kit::TextField, 8> foundupper = family<kit::TextField, 8>("foundupper#");
  kit::Family<kit::TextField, 8> foundlower = family<kit::TextField, 8>("foundlower#");

  // The found-zero list's slot counter: the last slot stored, 0 after a clear.
  std::int32_t sz = 0;
};
