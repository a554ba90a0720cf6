#include "tabs/algebra/logstab.h"

#include "kit/numbers.h"
#include "tabs/algebra/algebrahelp.h"
#include "tabs/algebra/algebrarules.h"

namespace {

using kit::Kind;

constexpr int kTab = LogsTab::kTab;

// The form of the numbers in the logarithmic form and the change of base.
constexpr std::string_view kTwoPlaces = "0.0#";

// The tab's controls in creation order. Several fields and labels lie inside
// a group's frame but sit on the tab itself. The keyboard runs through the
// growth fields, the three fields of the exponent equation, then the
// groups' contents group by group, the growth group last.
// clang-format off
const kit::ControlRow kRows[] = {
  // name            kind              left top  w    h    tab   idx parent       size text                                       options
  // Solve Exponent / Convert to Logarithm: base^exponent = answer, and its logarithmic form below.
  {"llogbase",       Kind::TextClass,   257, 324, 45, 22,  kTab,  4, "TabPanel1",  12, "",                                         ""},
  {"llogexponent",   Kind::TextClass,   310, 300, 45, 22,  kTab,  5, "TabPanel1",  12, "",                                         ""},
  {"StaticText105",  Kind::Label,       364, 326, 19, 19,  kTab, 11, "TabPanel1",  16, "=",                                        ""},
  {"lloganswer",     Kind::TextClass,   390, 324, 45, 22,  kTab,  6, "TabPanel1",  12, "",                                         ""},
  {"StaticText171",  Kind::Label,       288, 400, 26, 20,  kTab, 12, "TabPanel1",  15, "log",                                      ""},
  {"logbasetext",    Kind::Label,       312, 413, 39, 20,  kTab, 13, "TabPanel1",  12, "n",                                        ""},
  {"loganswertext",  Kind::Label,       323, 400, 155, 15, kTab, 14, "TabPanel1",  15, "x = result",                               ""},
  {"GroupBox9",      Kind::GroupBox,    209, 262, 276, 231, kTab, 7, "TabPanel1",  12, "Solve Exponent / Convert to Logarithm",    ""},
  {"StaticText174",  Kind::Label,       260, 351, 39, 13,  kTab,  0, "GroupBox9",   9, "Base",                                     "center"},
  {"StaticText175",  Kind::Label,       392, 351, 39, 13,  kTab,  1, "GroupBox9",   9, "Answer",                                   "center"},
  {"StaticText176",  Kind::Label,       311, 323, 42, 13,  kTab,  2, "GroupBox9",   9, "Exponent",                                 "center"},
  {"StaticText184",  Kind::Label,       211, 371, 272, 17, kTab,  3, "GroupBox9",  11, "This is an invalid Exponential Equation",  "center; color=#ff0000; hidden"},
  {"PushButton40",   Kind::PushButton,  218, 451, 141, 21, kTab,  4, "GroupBox9",  12, "Solve for Exponent",                       ""},
  {"PushButton41",   Kind::PushButton,  365, 451, 72, 21,  kTab,  5, "GroupBox9",  12, "Convert",                                  ""},
  {"PushButton42",   Kind::PushButton,  443, 450, 35, 22,  kTab,  6, "GroupBox9",  12, "?",                                        ""},

  // Change of Base Formula: log to a base of a number = log number / log base = value.
  {"GroupBox22",     Kind::GroupBox,    501, 68, 276, 183, kTab,  8, "TabPanel1",  12, "Change of Base Formula",                   ""},
  {"StaticText172",  Kind::Label,       525, 116, 34, 24,  kTab,  0, "GroupBox22", 15, "log",                                      ""},
  {"cchangelower",   Kind::TextClass,   544, 142, 28, 20,  kTab,  1, "GroupBox22", 12, "",                                         ""},
  {"cchangeupper",   Kind::TextClass,   559, 118, 45, 21,  kTab,  2, "GroupBox22", 12, "",                                         ""},
  {"StaticText173",  Kind::Label,       631, 132, 15, 16,  kTab,  3, "GroupBox22", 12, "=",                                        ""},
  {"Separator16",    Kind::Separator,   653, 138, 87, 4,   kTab,  4, "GroupBox22",  0, "",                                         ""},
  {"StaticText177",  Kind::Label,       650, 117, 87, 20,  kTab,  5, "GroupBox22", 12, "log",                                      ""},
  {"StaticText178",  Kind::Label,       650, 143, 87, 20,  kTab,  6, "GroupBox22", 12, "log",                                      ""},
  {"StaticText179",  Kind::Label,       631, 176, 106, 16, kTab,  7, "GroupBox22", 12, "=",                                        ""},
  {"PushButton38",   Kind::PushButton,  599, 215, 76, 20,  kTab,  8, "GroupBox22", 12, "Convert",                                  ""},
  {"PushButton39",   Kind::PushButton,  681, 215, 28, 20,  kTab,  9, "GroupBox22", 12, "?",                                        ""},

  // Convert Into Standard Equation: log with base b of m = a, and the line b^(a) =m below.
  {"StaticText180",  Kind::Label,       353, 132, 19, 19,  kTab, 15, "TabPanel1",  16, "=",                                        ""},
  {"StaticText183",  Kind::Label,       221, 185, 257, 18, kTab, 16, "TabPanel1",  15, "x = result",                               "center"},
  {"GroupBox23",     Kind::GroupBox,    209, 68, 276, 181, kTab,  9, "TabPanel1",  12, "Convert Into Standard Equation",           ""},
  {"StaticText185",  Kind::Label,       376, 157, 39, 13,  kTab,  0, "GroupBox23",  9, "Answer",                                   "center"},
  {"StaticText187",  Kind::Label,       236, 115, 34, 24,  kTab,  1, "GroupBox23", 15, "log",                                      ""},
  {"logbase",        Kind::TextClass,   263, 138, 24, 21,  kTab,  2, "GroupBox23", 12, "",                                         ""},
  {"logmiddle",      Kind::TextClass,   296, 121, 45, 21,  kTab,  3, "GroupBox23", 12, "",                                         ""},
  {"loganswer",      Kind::TextClass,   373, 133, 45, 21,  kTab,  4, "GroupBox23", 12, "",                                         ""},
  {"PushButton36",   Kind::PushButton,  294, 215, 76, 20,  kTab,  5, "GroupBox23", 12, "Convert",                                  ""},
  {"PushButton37",   Kind::PushButton,  376, 215, 28, 20,  kTab,  6, "GroupBox23", 12, "?",                                        ""},

  // Exponential Growth/Decay: the fields sit on the tab, their buttons and labels in the group.
  {"GroupBox26",     Kind::GroupBox,    501, 262, 277, 226, kTab, 10, "TabPanel1",  12, "Exponential Growth/Decay",                 ""},
  {"RadioButton5",   Kind::RadioButton, 531, 300, 104, 17, kTab,  1, "GroupBox26", 11, "Initial Quantity:",                        ""},
  {"growthinitial",  Kind::TextClass,   650, 299, 80, 22,  kTab,  0, "TabPanel1",  12, "",                                         ""},
  {"RadioButton6",   Kind::RadioButton, 532, 331, 104, 17, kTab,  2, "GroupBox26", 11, "Final Quantity:",                          ""},
  {"growthfinal",    Kind::TextClass,   651, 330, 80, 22,  kTab,  1, "TabPanel1",  12, "",                                         ""},
  {"RadioButton17",  Kind::RadioButton, 533, 364, 104, 17, kTab,  3, "GroupBox26", 11, "Rate/k:",                                  ""},
  {"growthrate",     Kind::TextClass,   652, 363, 55, 22,  kTab,  2, "TabPanel1",  12, "",                                         ""},
  {"StaticText94",   Kind::Label,       720, 363, 16, 19,  kTab,  4, "GroupBox26", 14, "%",                                        ""},
  {"StaticText95",   Kind::Label,       568, 405, 71, 18,  kTab,  0, "GroupBox26", 11, "Time Period:",                             ""},
  {"growthperiod",   Kind::TextClass,   650, 404, 80, 22,  kTab,  3, "TabPanel1",  12, "",                                         "back=#d4dbde"},
  {"PushButton43",   Kind::PushButton,  643, 451, 79, 21,  kTab,  5, "GroupBox26", 12, "Calculate",                                ""},
  {"PushButton44",   Kind::PushButton,  730, 451, 35, 22,  kTab,  6, "GroupBox26", 12, "?",                                        ""},
};

const kit::Handler<LogsTab> kHandlers[] = {
    // Solve Exponent / Convert to Logarithm
    {"PushButton40",  kit::Event::Action, &LogsTab::PushButton40_Action},
    {"PushButton41",  kit::Event::Action, &LogsTab::PushButton41_Action},
    {"PushButton42",  kit::Event::Action, &LogsTab::PushButton42_Action},
    // Change of Base Formula
    {"PushButton38",  kit::Event::Action, &LogsTab::PushButton38_Action},
    {"PushButton39",  kit::Event::Action, &LogsTab::PushButton39_Action},
    // Convert Into Standard Equation
    {"PushButton36",  kit::Event::Action, &LogsTab::PushButton36_Action},
    {"PushButton37",  kit::Event::Action, &LogsTab::PushButton37_Action},
    // Exponential Growth/Decay
    {"RadioButton5",  kit::Event::Action, &LogsTab::RadioButton5_Action},
    {"RadioButton6",  kit::Event::Action, &LogsTab::RadioButton6_Action},
    {"RadioButton17", kit::Event::Action, &LogsTab::RadioButton17_Action},
    {"PushButton43",  kit::Event::Action, &LogsTab::PushButton43_Action},
    {"PushButton44",  kit::Event::Action, &LogsTab::PushButton44_Action},
};
// clang-format on

}  // namespace

LogsTab::LogsTab(kit::Window& window) : Page(window, kRows) { bind<LogsTab>(*this, kHandlers); }

// ---------------------------------------------------------------- Solve Exponent / Convert to Logarithm

// Writes only the exponent; the logarithmic form and the warning stay.
void LogsTab::PushButton40_Action() {
  const float base = kit::readSingle(llogbase);
  const float answer = kit::readSingle(lloganswer);
  kit::write(llogexponent, algebra::solveExponent(base, answer));
}

// Writes log with base b of a = x whatever the numbers; the warning shows
// unless b^x gives a.
void LogsTab::PushButton41_Action() {
  const algebra::Entry base = algebra::entry(llogbase.text());
  const algebra::Entry exponent = algebra::entry(llogexponent.text());
  const algebra::Entry answer = algebra::entry(lloganswer.text());
  kit::write(logbasetext, kit::Format(base.value, kTwoPlaces));
  kit::write(loganswertext, kit::Format(answer.value, kTwoPlaces) + " = " + kit::Format(exponent.value, kTwoPlaces));
  StaticText184.setVisible(true);
  if (algebra::matchesAnswer(base, exponent, answer)) StaticText184.setVisible(false);
}

void LogsTab::PushButton42_Action() { kit::show<solveexponent>(); }

// ---------------------------------------------------------------- Change of Base Formula

void LogsTab::PushButton38_Action() {
  const float number = kit::readSingle(cchangeupper);
  const float base = kit::readSingle(cchangelower);
  kit::write(StaticText177, "log " + kit::Format(number, kTwoPlaces));
  kit::write(StaticText178, "log " + kit::Format(base, kTwoPlaces));
  kit::write(StaticText179, "= " + kit::Format(algebra::changeOfBase(number, base), kTwoPlaces));
}

void LogsTab::PushButton39_Action() { kit::show<basechange>(); }

// ---------------------------------------------------------------- Convert Into Standard Equation

void LogsTab::PushButton36_Action() {
  kit::write(StaticText183, algebra::standardEquation(logbase.text(), loganswer.text(), logmiddle.text()));
}

void LogsTab::PushButton37_Action() { kit::show<logtoregular>(); }

// ---------------------------------------------------------------- Exponential Growth/Decay
// Each radio button clears itself first and last, so none stays selected;
// every field is read, also the one about to be overwritten.

LogsTab::Growth LogsTab::readGrowth() const {
  Growth g{};
  g.I = kit::readDouble(growthinitial);
  g.F = kit::readDouble(growthfinal);
  g.r = kit::readDouble(growthrate);
  g.t = kit::readDouble(growthperiod);
  return g;
}

void LogsTab::RadioButton5_Action() {
  kit::clearMomentary(RadioButton5);
  const Growth g = readGrowth();
  kit::write(growthinitial, algebra::growthInitial(g.F, g.r, g.t));
  kit::clearMomentary(RadioButton5);
}

void LogsTab::RadioButton6_Action() {
  kit::clearMomentary(RadioButton6);
  const Growth g = readGrowth();
  kit::write(growthfinal, algebra::growthFinal(g.I, g.r, g.t));
  kit::clearMomentary(RadioButton6);
}

void LogsTab::RadioButton17_Action() {
  kit::clearMomentary(RadioButton17);
  const Growth g = readGrowth();
  kit::write(growthrate, algebra::growthRate(g.I, g.F, g.t));
  kit::clearMomentary(RadioButton17);
}

void LogsTab::PushButton43_Action() {
  const Growth g = readGrowth();
  kit::write(growthperiod, algebra::growthPeriod(g.I, g.F, g.r));
}

void LogsTab::PushButton44_Action() { kit::show<exponentialgrowthwindow>(); }
