// The "Laws" tab (tab 3): four independent calculators, each in its own group
// box: the law of cosines, the law of sines, the sine, cosine and tangent
// ratios of a right triangle, and the Pythagorean theorem.
//
// Every solve-for radio button is momentary: it computes its own quantity
// from the other fields of its group, writes it into its own field and
// clears its own selection, so none stays selected. The groups share no
// field and no handler.
#pragma once

#include <array>

#include "page/page.h"
#include "tabs/laws/lawsrules.h"

class LawsTab : public Page {
 public:
  // The tab of the main window the page is on.
  static constexpr int kTab = 3;

  explicit LawsTab(kit::Window& window);

  // Law of Cosines: sides a, b, c, angles A, B, C; help window.
  void RadioButton33_Action();
  void RadioButton34_Action();
  void RadioButton35_Action();
  void RadioButton36_Action();
  void RadioButton37_Action();
  void RadioButton38_Action();
  void PushButton28_Action();

  // Law of Sines: sides a, b, c, angles A, B, C; help window.
  void RadioButton39_Action();
  void RadioButton40_Action();
  void RadioButton41_Action();
  void RadioButton42_Action();
  void RadioButton43_Action();
  void RadioButton44_Action();
  void PushButton30_Action();

  // SOHCAHTOA: the sine, cosine and tangent rows; their help windows.
  void RadioButton7_Action();
  void RadioButton9_Action();
  void RadioButton12_Action();
  void RadioButton18_Action();
  void RadioButton20_Action();
  void RadioButton21_Action();
  void RadioButton22_Action();
  void RadioButton25_Action();
  void RadioButton26_Action();
  void PushButton31_Action();
  void PushButton32_Action();
  void PushButton33_Action();

  // Pythagoren's Theorem: legs A, B and hypotenuse C.
  void RadioButton27_Action();
  void RadioButton28_Action();
  void RadioButton29_Action();

 private:
  // A triangle group: the law its sides are found by and its six fields in
  // the order a, b, c, A, B, C.
  enum class Law { Cosines, Sines };
  struct TriangleGroup {
    Law law;
    std::array<kit::TextField*, 6> fields;
  };
  // The quantities of a triangle group, in field order.
  enum Quantity { SideA, SideB, SideC, AngleA, AngleB, AngleC };
  // A triangle group's solve-for button: reads the six fields as doubles,
  // writes the quantity into its field, then clears the button.
  static void solveTriangle(const TriangleGroup& group, Quantity quantity, kit::RadioButton& button);

  // A row of the ratio group: its ratio, the angle field and the fields of
  // the ratio's numerator and denominator sides.
  struct RatioRow {
    laws::Ratio ratio;
    kit::TextField& angle;
    kit::TextField& numerator;
    kit::TextField& denominator;
  };
  enum class RatioPart { Angle, Numerator, Denominator };
  // A ratio row's solve-for button: clears the button, then reads the row's
  // fields as doubles and writes the part from the two others.
  static void solveRatio(const RatioRow& row, RatioPart part, kit::RadioButton& button);

  // A Pythagorean solve-for button: clears the button, then reads the three
  // fields as singles and writes target (pythagorena, pythagorenb or
  // pythagorenc) from the two others.
  void solveRight(kit::TextField& target, kit::RadioButton& button);

  // Law of Cosines.
  kit::TextField& cosinesidea = field("cosinesidea");
  kit::TextField& cosinesideb = field("cosinesideb");
  kit::TextField& cosinesidec = field("cosinesidec");
  kit::TextField& cosineanglea = field("cosineanglea");
  kit::TextField& cosineangleb = field("cosineangleb");
  kit::TextField& cosineanglec = field("cosineanglec");
  const TriangleGroup cosines{Law::Cosines,
                              {&cosinesidea, &cosinesideb, &cosinesidec, &cosineanglea, &cosineangleb, &cosineanglec}};
  kit::RadioButton& RadioButton33 = radio("RadioButton33");
  kit::RadioButton& RadioButton34 = radio("RadioButton34");
  kit::RadioButton& RadioButton35 = radio("RadioButton35");
  kit::RadioButton& RadioButton36 = radio("RadioButton36");
  kit::RadioButton& RadioButton37 = radio("RadioButton37");
  kit::RadioButton& RadioButton38 = radio("RadioButton38");

  // Law of Sines.
  kit::TextField& sinesidea = field("sinesidea");
  kit::TextField& sinesideb = field("sinesideb");
  kit::TextField& sinesidec = field("sinesidec");
  kit::TextField& sineanglea = field("sineanglea");
  kit::TextField& sineangleb = field("sineangleb");
  kit::TextField& sineanglec = field("sineanglec");
  const TriangleGroup sines{Law::Sines, {&sinesidea, &sinesideb, &sinesidec, &sineanglea, &sineangleb, &sineanglec}};
  kit::RadioButton& RadioButton39 = radio("RadioButton39");
  kit::RadioButton& RadioButton40 = radio("RadioButton40");
  kit::RadioButton& RadioButton41 = radio("RadioButton41");
  kit::RadioButton& RadioButton42 = radio("RadioButton42");
  kit::RadioButton& RadioButton43 = radio("RadioButton43");
  kit::RadioButton& RadioButton44 = radio("RadioButton44");

  // SOHCAHTOA.
  kit::TextField& sinangle = field("sinangle");
  kit::TextField& sopposite = field("sopposite");
  kit::TextField& shypotenus = field("shypotenus");
  kit::TextField& cosangle = field("cosangle");
  kit::TextField& cadjacent = field("cadjacent");
  kit::TextField& chypotenus = field("chypotenus");
  kit::TextField& tanangle = field("tanangle");
  kit::TextField& topposite = field("topposite");
  kit::TextField& tadjacent = field("tadjacent");
  const RatioRow sineRow{laws::Ratio::Sine, sinangle, sopposite, shypotenus};
  const RatioRow cosineRow{laws::Ratio::Cosine, cosangle, cadjacent, chypotenus};
  const RatioRow tangentRow{laws::Ratio::Tangent, tanangle, topposite, tadjacent};
  kit::RadioButton& RadioButton7 = radio("RadioButton7");
  kit::RadioButton& RadioButton9 = radio("RadioButton9");
  kit::RadioButton& RadioButton12 = radio("RadioButton12");
  kit::RadioButton& RadioButton18 = radio("RadioButton18");
  kit::RadioButton& RadioButton20 = radio("RadioButton20");
  kit::RadioButton& RadioButton21 = radio("RadioButton21");
  kit::RadioButton& RadioButton22 = radio("RadioButton22");
  kit::RadioButton& RadioButton25 = radio("RadioButton25");
  kit::RadioButton& RadioButton26 = radio("RadioButton26");

  // Pythagoren's Theorem.
  kit::TextField& pythagorena = field("pythagorena");
  kit::TextField& pythagorenb = field("pythagorenb");
  kit::TextField& pythagorenc = field("pythagorenc");
  kit::RadioButton& RadioButton27 = radio("RadioButton27");
  kit::RadioButton& RadioButton28 = radio("RadioButton28");
  kit::RadioButton& RadioButton29 = radio("RadioButton29");
};
