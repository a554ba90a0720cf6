// The "Logs / Exp." tab (tab 5): four calculators, two rows of two.
//
// - "Solve Exponent / Convert to Logarithm": base^exponent = answer; solves
//   for the exponent, or writes the equation in logarithmic form and shows a
//   red warning when the power does not give the answer.
// - "Change of Base Formula": log of a number to a base as a fraction of two
//   common logarithms, with its value.
// - "Convert Into Standard Equation": log with base b of m = a written as
//   b^(a) =m, the typed texts joined as they stand.
// - "Exponential Growth/Decay": F = I * e^(r t / 100) solved for any one
//   quantity; the rate and time are in the group's lower half.
//
// Each group keeps nothing but its fields' and labels' texts (and the
// warning's visibility); typing computes nothing.
#pragma once

#include "page/page.h"

class LogsTab : public Page {
 public:
  // The tab of the main window the page is on.
  static constexpr int kTab = 5;

  explicit LogsTab(kit::Window& window);

  // Solve Exponent / Convert to Logarithm.
  void PushButton40_Action();  // "Solve for Exponent"
  void PushButton41_Action();  // "Convert"
  void PushButton42_Action();  // "?"
  // Change of Base Formula.
  void PushButton38_Action();  // "Convert"
  void PushButton39_Action();  // "?"
  // Convert Into Standard Equation.
  void PushButton36_Action();  // "Convert"
  void PushButton37_Action();  // "?"
  // Exponential Growth/Decay.
  void RadioButton5_Action();   // "Initial Quantity:"
  void RadioButton6_Action();   // "Final Quantity:"
  void RadioButton17_Action();  // "Rate/k:"
  void PushButton43_Action();   // "Calculate": the time period
  void PushButton44_Action();   // "?"

 private:
  // The growth group's four values, read as doubles.
  struct Growth {
    double I, F, r, t;  // initial, final, rate in percent, period
  };
  Growth readGrowth() const;

  // Solve Exponent / Convert to Logarithm.
  kit::TextField& llogbase = field("llogbase");
  kit::TextField& llogexponent = field("llogexponent");
  kit::TextField& lloganswer = field("lloganswer");
  kit::Label& logbasetext = label("logbasetext");
  kit::Label& loganswertext = label("loganswertext");
  kit::Label& StaticText184 = label("StaticText184");

  // Change of Base Formula.
  kit::TextField& cchangelower = field("cchangelower");
  kit::TextField& cchangeupper = field("cchangeupper");
  kit::Label& StaticText177 = label("StaticText177");
  kit::Label& StaticText178 = label("StaticText178");
  kit::Label& StaticText179 = label("StaticText179");

  // Convert Into Standard Equation.
  kit::TextField& logbase = field("logbase");
  kit::TextField& logmiddle = field("logmiddle");
  kit::TextField& loganswer = field("loganswer");
  kit::Label& StaticText183 = label("StaticText183");

  // Exponential Growth/Decay.
  kit::TextField& growthinitial = field("growthinitial");
  kit::TextField& growthfinal = field("growthfinal");
  kit::TextField& growthrate = field("growthrate");
  kit::TextField& growthperiod = field("growthperiod");
  kit::RadioButton& RadioButton5 = radio("RadioButton5");
  kit::RadioButton& RadioButton6 = radio("RadioButton6");
  kit::RadioButton& RadioButton17 = radio("RadioButton17");
};
