/*
 * Builds the Laws tab from a table of control rows and binds each radio and push button to a
 * member handler. The handlers then route every solve to one of three workers. The triangle groups
 * read all six fields into a Triangle and pick a rule from a per-law table, using the clicked
 * quantity as the index. The SOHCAHTOA rows pass a RatioRow and the part to solve, and the
 * Pythagorean buttons pass the field to fill. Each worker clears its radio button, so no solve-for
 * button stays selected; the push buttons only open help windows.
 */
#include "tabs/laws/lawstab.h"

#include <functional>
#include <utility>

#include "kit/numbers.h"
#include "tabs/laws/lawshelp.h"
#include "tabs/laws/lawsrules.h"

namespace {

using kit::Kind;

// The tab index from LawsTab, placed in every row's tab column so the rows and the class name the
// same tab.
constexpr int kTab = LawsTab::kTab;

// The tab's controls in creation order; every group box comes before the
// controls inside it. Positions are window coordinates.
// clang-format off
const kit::ControlRow kRows[] = {
  // name            kind              left top  w    h    tab   idx parent       size text                    options
  // Law of Cosines: focus runs through the six fields, the help button, then the radio buttons.
  {"GroupBox24",     Kind::GroupBox,    115, 68, 195, 427, kTab,  0, "TabPanel1",  12, "Law of Cosines",        ""},
  {"cosinesidea",    Kind::TextClass,   205, 109, 80, 22,  kTab,  0, "GroupBox24", 12, "",                      ""},
  {"cosinesideb",    Kind::TextClass,   205, 154, 80, 22,  kTab,  1, "GroupBox24", 12, "",                      ""},
  {"cosinesidec",    Kind::TextClass,   205, 196, 80, 22,  kTab,  2, "GroupBox24", 12, "",                      ""},
  {"cosineanglea",   Kind::TextClass,   205, 279, 80, 22,  kTab,  3, "GroupBox24", 12, "",                      ""},
  {"cosineangleb",   Kind::TextClass,   205, 319, 80, 22,  kTab,  4, "GroupBox24", 12, "",                      ""},
  {"cosineanglec",   Kind::TextClass,   205, 357, 80, 22,  kTab,  5, "GroupBox24", 12, "",                      ""},
  {"PushButton28",   Kind::PushButton,  131, 458, 162, 20, kTab,  6, "GroupBox24", 12, "Show Law of Cosines",   ""},
  {"RadioButton33",  Kind::RadioButton, 129, 111, 63, 20,  kTab,  7, "GroupBox24", 12, "Side a:",               ""},
  {"RadioButton34",  Kind::RadioButton, 129, 154, 63, 20,  kTab,  8, "GroupBox24", 12, "Side b:",               ""},
  {"RadioButton35",  Kind::RadioButton, 129, 197, 63, 20,  kTab,  9, "GroupBox24", 12, "Side c:",               ""},
  {"RadioButton36",  Kind::RadioButton, 125, 281, 73, 20,  kTab, 10, "GroupBox24", 12, "Angle A:",              ""},
  {"RadioButton37",  Kind::RadioButton, 125, 319, 73, 20,  kTab, 11, "GroupBox24", 12, "Angle B:",              ""},
  {"RadioButton38",  Kind::RadioButton, 125, 357, 73, 20,  kTab, 12, "GroupBox24", 12, "Angle C:",              ""},

  // Law of Sines: the same arrangement.
  {"GroupBox25",     Kind::GroupBox,    322, 68, 195, 427, kTab,  1, "TabPanel1",  12, "Law of Sines",          ""},
  {"sinesidea",      Kind::TextClass,   412, 109, 80, 22,  kTab,  0, "GroupBox25", 12, "",                      ""},
  {"sinesideb",      Kind::TextClass,   412, 154, 80, 22,  kTab,  1, "GroupBox25", 12, "",                      ""},
  {"sinesidec",      Kind::TextClass,   412, 196, 80, 22,  kTab,  2, "GroupBox25", 12, "",                      ""},
  {"sineanglea",     Kind::TextClass,   412, 279, 80, 22,  kTab,  3, "GroupBox25", 12, "",                      ""},
  {"sineangleb",     Kind::TextClass,   412, 319, 80, 22,  kTab,  4, "GroupBox25", 12, "",                      ""},
  {"sineanglec",     Kind::TextClass,   412, 357, 80, 22,  kTab,  5, "GroupBox25", 12, "",                      ""},
  {"PushButton30",   Kind::PushButton,  338, 458, 162, 20, kTab,  6, "GroupBox25", 12, "Show Law of Sines",     ""},
  {"RadioButton39",  Kind::RadioButton, 337, 109, 63, 20,  kTab,  7, "GroupBox25", 12, "Side a:",               ""},
  {"RadioButton40",  Kind::RadioButton, 337, 152, 63, 20,  kTab,  8, "GroupBox25", 12, "Side b:",               ""},
  {"RadioButton41",  Kind::RadioButton, 337, 195, 63, 20,  kTab,  9, "GroupBox25", 12, "Side c:",               ""},
  {"RadioButton42",  Kind::RadioButton, 332, 282, 73, 20,  kTab, 10, "GroupBox25", 12, "Angle A:",              ""},
  {"RadioButton43",  Kind::RadioButton, 332, 320, 73, 20,  kTab, 11, "GroupBox25", 12, "Angle B:",              ""},
  {"RadioButton44",  Kind::RadioButton, 332, 358, 73, 20,  kTab, 12, "GroupBox25", 12, "Angle C:",              ""},

  // SOHCAHTOA: each row reads "function angle = numerator/denominator = field/field".
  {"GroupBox29",     Kind::GroupBox,    531, 68, 339, 295, kTab,  2, "TabPanel1",  12, "SOHCAHTOA",             ""},
  {"sinangle",       Kind::TextClass,   601, 129, 42, 20,  kTab,  0, "GroupBox29", 12, "",                      ""},
  {"RadioButton7",   Kind::RadioButton, 549, 130, 49, 20,  kTab,  1, "GroupBox29", 12, "Sine",                  ""},
  {"StaticText212",  Kind::Label,       649, 130, 11, 17,  kTab,  2, "GroupBox29", 12, "=",                     ""},
  {"Separator9",     Kind::Separator,   666, 136, 85, 4,   kTab,  3, "GroupBox29",  0, "",                      ""},
  {"RadioButton9",   Kind::RadioButton, 666, 115, 79, 18,  kTab,  4, "GroupBox29", 12, "Opposite",              ""},
  {"RadioButton12",  Kind::RadioButton, 665, 145, 87, 16,  kTab,  5, "GroupBox29", 12, "Hypotenus",             ""},
  {"StaticText213",  Kind::Label,       755, 130, 11, 17,  kTab,  6, "GroupBox29", 12, "=",                     ""},
  {"Separator10",    Kind::Separator,   771, 136, 80, 4,   kTab,  7, "GroupBox29",  0, "",                      ""},
  {"sopposite",      Kind::TextClass,   771, 112, 80, 22,  kTab,  8, "GroupBox29", 12, "",                      ""},
  {"shypotenus",     Kind::TextClass,   771, 143, 80, 22,  kTab,  9, "GroupBox29", 12, "",                      ""},
  {"cosangle",       Kind::TextClass,   601, 197, 42, 20,  kTab, 10, "GroupBox29", 12, "",                      ""},
  {"RadioButton18",  Kind::RadioButton, 549, 198, 49, 20,  kTab, 11, "GroupBox29", 12, "Cos",                   ""},
  {"StaticText214",  Kind::Label,       649, 198, 11, 17,  kTab, 12, "GroupBox29", 12, "=",                     ""},
  {"Separator11",    Kind::Separator,   666, 204, 85, 4,   kTab, 13, "GroupBox29",  0, "",                      ""},
  {"RadioButton20",  Kind::RadioButton, 666, 183, 79, 18,  kTab, 14, "GroupBox29", 12, "Adjacent",              ""},
  {"RadioButton21",  Kind::RadioButton, 665, 213, 87, 16,  kTab, 15, "GroupBox29", 12, "Hypotenus",             ""},
  {"StaticText215",  Kind::Label,       755, 198, 11, 17,  kTab, 16, "GroupBox29", 12, "=",                     ""},
  {"Separator12",    Kind::Separator,   771, 204, 80, 4,   kTab, 17, "GroupBox29",  0, "",                      ""},
  {"cadjacent",      Kind::TextClass,   771, 180, 80, 22,  kTab, 18, "GroupBox29", 12, "",                      ""},
  {"chypotenus",     Kind::TextClass,   771, 211, 80, 22,  kTab, 19, "GroupBox29", 12, "",                      ""},
  {"tanangle",       Kind::TextClass,   600, 265, 42, 20,  kTab, 20, "GroupBox29", 12, "",                      ""},
  {"RadioButton22",  Kind::RadioButton, 548, 266, 49, 20,  kTab, 21, "GroupBox29", 12, "Tan",                   ""},
  {"StaticText216",  Kind::Label,       648, 266, 11, 17,  kTab, 22, "GroupBox29", 12, "=",                     ""},
  {"Separator13",    Kind::Separator,   665, 272, 85, 4,   kTab, 23, "GroupBox29",  0, "",                      ""},
  {"RadioButton25",  Kind::RadioButton, 665, 251, 79, 18,  kTab, 24, "GroupBox29", 12, "Opposite",              ""},
  {"RadioButton26",  Kind::RadioButton, 664, 281, 87, 16,  kTab, 25, "GroupBox29", 12, "Adjacent",              ""},
  {"StaticText217",  Kind::Label,       754, 266, 11, 17,  kTab, 26, "GroupBox29", 12, "=",                     ""},
  {"Separator14",    Kind::Separator,   771, 273, 80, 4,   kTab, 27, "GroupBox29",  0, "",                      ""},
  {"topposite",      Kind::TextClass,   770, 248, 80, 22,  kTab, 28, "GroupBox29", 12, "",                      ""},
  {"tadjacent",      Kind::TextClass,   770, 279, 80, 22,  kTab, 29, "GroupBox29", 12, "",                      ""},
  {"PushButton31",   Kind::PushButton,  544, 326, 101, 20, kTab, 30, "GroupBox29", 12, "Sine Relat.",           ""},
  {"PushButton32",   Kind::PushButton,  651, 326, 101, 20, kTab, 31, "GroupBox29", 12, "Cosine Relat.",         ""},
  {"PushButton33",   Kind::PushButton,  759, 326, 101, 20, kTab, 32, "GroupBox29", 12, "Tan Relat.",            ""},

  // Pythagoren's Theorem: the equation line below the fields is centred
  // across the group, so the three small raised labels read as exponents.
  {"GroupBox33",     Kind::GroupBox,    532, 376, 340, 119, kTab, 3, "TabPanel1",  12, "Pythagoren's Theorem",  ""},
  {"pythagorena",    Kind::TextClass,   591, 407, 51, 21,  kTab,  0, "GroupBox33", 12, "",                      ""},
  {"RadioButton27",  Kind::RadioButton, 548, 407, 36, 20,  kTab,  1, "GroupBox33", 12, "A",                     ""},
  {"RadioButton28",  Kind::RadioButton, 656, 408, 36, 20,  kTab,  2, "GroupBox33", 12, "B",                     ""},
  {"pythagorenb",    Kind::TextClass,   695, 407, 51, 21,  kTab,  3, "GroupBox33", 12, "",                      ""},
  {"RadioButton29",  Kind::RadioButton, 768, 408, 36, 20,  kTab,  4, "GroupBox33", 12, "C",                     ""},
  {"pythagorenc",    Kind::TextClass,   806, 407, 51, 21,  kTab,  5, "GroupBox33", 12, "",                      ""},
  {"StaticText229",  Kind::Label,       535, 452, 336, 20, kTab,  6, "GroupBox33", 14, "A  +  B  = C",          "center"},
  {"StaticText230",  Kind::Label,       704, 445, 16, 18,  kTab,  7, "GroupBox33", 10, "2",                     "center"},
  {"StaticText231",  Kind::Label,       666, 445, 16, 18,  kTab,  8, "GroupBox33", 10, "2",                     "center"},
  {"StaticText232",  Kind::Label,       740, 444, 16, 18,  kTab,  9, "GroupBox33", 10, "2",                     "center"},
};

// The tab's handlers.
const kit::Handler<LawsTab> kHandlers[] = {
    // Law of Cosines
    {"RadioButton33", kit::Event::Action, &LawsTab::RadioButton33_Action},
    {"RadioButton34", kit::Event::Action, &LawsTab::RadioButton34_Action},
    {"RadioButton35", kit::Event::Action, &LawsTab::RadioButton35_Action},
    {"RadioButton36", kit::Event::Action, &LawsTab::RadioButton36_Action},
    {"RadioButton37", kit::Event::Action, &LawsTab::RadioButton37_Action},
    {"RadioButton38", kit::Event::Action, &LawsTab::RadioButton38_Action},
    {"PushButton28",  kit::Event::Action, &LawsTab::PushButton28_Action},
    // Law of Sines
    {"RadioButton39", kit::Event::Action, &LawsTab::RadioButton39_Action},
    {"RadioButton40", kit::Event::Action, &LawsTab::RadioButton40_Action},
    {"RadioButton41", kit::Event::Action, &LawsTab::RadioButton41_Action},
    {"RadioButton42", kit::Event::Action, &LawsTab::RadioButton42_Action},
    {"RadioButton43", kit::Event::Action, &LawsTab::RadioButton43_Action},
    {"RadioButton44", kit::Event::Action, &LawsTab::RadioButton44_Action},
    {"PushButton30",  kit::Event::Action, &LawsTab::PushButton30_Action},
    // SOHCAHTOA
    {"RadioButton7",  kit::Event::Action, &LawsTab::RadioButton7_Action},
    {"RadioButton9",  kit::Event::Action, &LawsTab::RadioButton9_Action},
    {"RadioButton12", kit::Event::Action, &LawsTab::RadioButton12_Action},
    {"RadioButton18", kit::Event::Action, &LawsTab::RadioButton18_Action},
    {"RadioButton20", kit::Event::Action, &LawsTab::RadioButton20_Action},
    {"RadioButton21", kit::Event::Action, &LawsTab::RadioButton21_Action},
    {"RadioButton22", kit::Event::Action, &LawsTab::RadioButton22_Action},
    {"RadioButton25", kit::Event::Action, &LawsTab::RadioButton25_Action},
    {"RadioButton26", kit::Event::Action, &LawsTab::RadioButton26_Action},
    {"PushButton31",  kit::Event::Action, &LawsTab::PushButton31_Action},
    {"PushButton32",  kit::Event::Action, &LawsTab::PushButton32_Action},
    {"PushButton33",  kit::Event::Action, &LawsTab::PushButton33_Action},
    // Pythagoren's Theorem
    {"RadioButton27", kit::Event::Action, &LawsTab::RadioButton27_Action},
    {"RadioButton28", kit::Event::Action, &LawsTab::RadioButton28_Action},
    {"RadioButton29", kit::Event::Action, &LawsTab::RadioButton29_Action},
};
// clang-format on

// A triangle group's six values, in field order.
struct Triangle {
  // Lowercase members are sides and uppercase members are their opposite angles in degrees. The
  // order matches the group's fields, and solveTriangle uses one Quantity value to index both the
  // fields and the rule tables.
  double a, b, c, A, B, C;
};
using TriangleRule = double (*)(const Triangle&);

// What each button of a triangle group writes, in field order a, b, c, A, B,
// C. A side is found by the group's law, with the sides enclosing its angle or
// the other sides with their angles; both groups find an angle from the three
// sides by the law of cosines.
constexpr TriangleRule kCosineRules[] = {
    [](const Triangle& t) { return laws::cosineSide(t.b, t.c, t.A); },
    [](const Triangle& t) { return laws::cosineSide(t.a, t.c, t.B); },
    [](const Triangle& t) { return laws::cosineSide(t.a, t.b, t.C); },
    [](const Triangle& t) { return laws::cosineAngle(t.a, t.b, t.c); },
    [](const Triangle& t) { return laws::cosineAngle(t.b, t.a, t.c); },
    [](const Triangle& t) { return laws::cosineAngle(t.c, t.a, t.b); },
};
// Each side rule passes the side's own angle first, then the two other side-and-angle pairs for
// sineSide to choose between. The last three entries are the cosine table's own function pointers,
// so both groups compute an angle from the three sides in the same way. Each lambda captures
// nothing, which is why it converts to a plain function pointer.
constexpr TriangleRule kSineRules[] = {
    [](const Triangle& t) { return laws::sineSide(t.A, t.b, t.B, t.c, t.C); },
    [](const Triangle& t) { return laws::sineSide(t.B, t.a, t.A, t.c, t.C); },
    [](const Triangle& t) { return laws::sineSide(t.C, t.a, t.A, t.b, t.B); },
    kCosineRules[3],
    kCosineRules[4],
    kCosineRules[5],
};

}  // namespace

// The rows go to Page in the base initializer, before bind runs in the body to attach kHandlers to
// this object.
LawsTab::LawsTab(kit::Window& window) : Page(window, kRows) { bind<LawsTab>(*this, kHandlers); }

// ---------------------------------------------------------------- Law of Cosines
// Each button reads the six fields, writes its quantity, then clears itself.

void LawsTab::RadioButton33_Action() { solveTriangle(cosines, SideA, RadioButton33); }
// SideB uses a and c as the sides enclosing B. With a=3, c=4 and B=90, field b gets about 5.
void LawsTab::RadioButton34_Action() { solveTriangle(cosines, SideB, RadioButton34); }
void LawsTab::RadioButton35_Action() { solveTriangle(cosines, SideC, RadioButton35); }
// AngleA uses only the three sides, so any value already in the angle fields is ignored. With a=5,
// b=3 and c=4, A gets 90.
void LawsTab::RadioButton36_Action() { solveTriangle(cosines, AngleA, RadioButton36); }
void LawsTab::RadioButton37_Action() { solveTriangle(cosines, AngleB, RadioButton37); }
void LawsTab::RadioButton38_Action() { solveTriangle(cosines, AngleC, RadioButton38); }

// Opens the Law of Cosines help window and reads no field.
void LawsTab::PushButton28_Action() { kit::show<lawofcosiness>(); }

// ---------------------------------------------------------------- Law of Sines
// Each button reads the six fields, writes its quantity, then clears itself.
// A side comes from its opposite angle and another side with its angle; an
// angle comes from the three sides.

void LawsTab::RadioButton39_Action() { solveTriangle(sines, SideA, RadioButton39); }
// SideB tries the a, A pair first; with a empty or 0 it falls back to c, C. With c=10, C=30 and
// B=90, it gives about 20.
void LawsTab::RadioButton40_Action() { solveTriangle(sines, SideB, RadioButton40); }
void LawsTab::RadioButton41_Action() { solveTriangle(sines, SideC, RadioButton41); }
// An angle in the sine group is the cosine rule, so it needs all three sides and no angle.
void LawsTab::RadioButton42_Action() { solveTriangle(sines, AngleA, RadioButton42); }
void LawsTab::RadioButton43_Action() { solveTriangle(sines, AngleB, RadioButton43); }
void LawsTab::RadioButton44_Action() { solveTriangle(sines, AngleC, RadioButton44); }

// Opens the Law of Sines help window and reads no field.
void LawsTab::PushButton30_Action() { kit::show<lawofsiness>(); }

// No rule reads the quantity it writes, so the old value in the target field does not affect its
// new one. Unlike the other two workers, this one clears the button after the write instead of
// before the reads.
void LawsTab::solveTriangle(const TriangleGroup& group, Quantity quantity, kit::RadioButton& button) {
  // The fields are held as pointers in a, b, c, A, B, C order, and that position must agree with
  // the rule tables.
  const auto& f = group.fields;
  const Triangle t{kit::readDouble(*f[0]), kit::readDouble(*f[1]), kit::readDouble(*f[2]),
                   kit::readDouble(*f[3]), kit::readDouble(*f[4]), kit::readDouble(*f[5])};
  // Any law other than Law::Cosines selects the sine table. The quantity must index one of the six
  // entries.
  const TriangleRule rule = (group.law == Law::Cosines ? kCosineRules : kSineRules)[quantity];
  kit::write(*f[quantity], rule(t));
  // Clears the button last, after the result is in its field.
  kit::clearMomentary(button);
}

// ---------------------------------------------------------------- SOHCAHTOA
// Each button clears itself first, then reads the two other fields of its
// row and writes its own.

void LawsTab::RadioButton7_Action() { solveRatio(sineRow, RatioPart::Angle, RadioButton7); }
// The numerator is the opposite side for the sine and tangent rows and the adjacent side for the
// cosine row; the row's Ratio decides which function maps the angle to it.
void LawsTab::RadioButton9_Action() { solveRatio(sineRow, RatioPart::Numerator, RadioButton9); }
// The sine row's denominator is the hypotenuse. Opposite 5 at 30 degrees gives about 10.
void LawsTab::RadioButton12_Action() { solveRatio(sineRow, RatioPart::Denominator, RadioButton12); }
void LawsTab::RadioButton18_Action() { solveRatio(cosineRow, RatioPart::Angle, RadioButton18); }
void LawsTab::RadioButton20_Action() { solveRatio(cosineRow, RatioPart::Numerator, RadioButton20); }
void LawsTab::RadioButton21_Action() { solveRatio(cosineRow, RatioPart::Denominator, RadioButton21); }
// With opposite 1 and adjacent 1, the tangent angle is atan(1) in degrees, about 45.
void LawsTab::RadioButton22_Action() { solveRatio(tangentRow, RatioPart::Angle, RadioButton22); }
void LawsTab::RadioButton25_Action() { solveRatio(tangentRow, RatioPart::Numerator, RadioButton25); }
void LawsTab::RadioButton26_Action() { solveRatio(tangentRow, RatioPart::Denominator, RadioButton26); }

// Each of the three relation buttons opens the help window for its own ratio and reads no field.
void LawsTab::PushButton31_Action() { kit::show<soh>(); }

void LawsTab::PushButton32_Action() { kit::show<cah>(); }

void LawsTab::PushButton33_Action() { kit::show<toa>(); }

// All three fields of the row are read, even though each case uses only two; the solved field is
// then overwritten.
void LawsTab::solveRatio(const RatioRow& row, RatioPart part, kit::RadioButton& button) {
  // Clearing comes first here, before any read; solveTriangle clears last.
  kit::clearMomentary(button);
  const double angle = kit::readDouble(row.angle);
  const double numerator = kit::readDouble(row.numerator);
  const double denominator = kit::readDouble(row.denominator);
  // Example: the sine row solving its numerator with hypotenuse 10 and angle 30 writes 10*sin(30
  // degrees), about 5, into the opposite field.
  switch (part) {
    case RatioPart::Angle:
      // In degrees, asin and atan give results from -90 to 90, and acos gives 0 to 180.
      kit::write(row.angle, laws::ratioAngle(row.ratio, numerator, denominator));
      break;
    case RatioPart::Numerator:
      kit::write(row.numerator, laws::ratioNumerator(row.ratio, denominator, angle));
      break;
    case RatioPart::Denominator:
      // The cosine of a double angle is never exactly zero, so adjacent 5 at 90 degrees gives a
      // very large number rather than infinity.
      kit::write(row.denominator, laws::ratioDenominator(row.ratio, numerator, angle));
      break;
  }
}

// ---------------------------------------------------------------- Pythagoren's Theorem
// Each button clears itself first, then reads all three fields as singles
// and writes its own: a leg from the hypotenuse and the other leg, the
// hypotenuse from the two legs.

void LawsTab::RadioButton27_Action() { solveRight(pythagorena, RadioButton27); }
// B is a leg, found from the hypotenuse C and the other leg A.
void LawsTab::RadioButton28_Action() { solveRight(pythagorenb, RadioButton28); }
// C is the hypotenuse, found from legs A and B. A=3 and B=4 give 5.
void LawsTab::RadioButton29_Action() { solveRight(pythagorenc, RadioButton29); }

// The field's address, not its text, decides the solve. Only pythagorenc is treated as the
// hypotenuse, and any other target is treated as a leg.
void LawsTab::solveRight(kit::TextField& target, kit::RadioButton& button) {
  kit::clearMomentary(button);
  const float A = kit::readSingle(pythagorena);
  const float B = kit::readSingle(pythagorenb);
  const float C = kit::readSingle(pythagorenc);
  // The target's own old value is read along with the others, but the formula below never uses it.
  if (&target == &pythagorenc) {
    kit::write(target, laws::pythagoreanHypotenuse(A, B));
  } else {
    // For target a the other leg is B; otherwise it is A. With C=5 and B=4, field a gets
    // sqrt(25-16) = 3.
    kit::write(target, laws::pythagoreanLeg(C, &target == &pythagorena ? B : A));
  }
}
