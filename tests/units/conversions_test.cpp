// The conversion table and the converter's lists as data: exact texts of
// chosen conversions, every factor against an independent table of unit
// sizes, the temperatures' order of operations, the reference tables
// against published figures, and the unit codes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kit/numbers.h"
#include "units/catalogue.h"
#include "units/conversions.h"

namespace {

using units::kRows;

std::string value(std::string_view code, double x, int row) {
  const auto p = units::panel(code, x);
  if (!p) return "<no panel>";
  return p->values[row - 1];
}

// ---------------------------------------------------------------- exact texts

struct Exact {
  const char* code;
  double x;
  int row;
  const char* text;
};

const Exact kExact[] = {
    // Inches 12: the dividing cells give whole units back.
    {"1", 12, 1, "12"},
    {"1", 12, 2, "1"},
    {"1", 12, 3, "0.3333333333333333"},
    {"1", 12, 6, "304.79999999999995"},
    {"1", 12, 7, "30.48"},
    {"1", 12, 8, "0.30479999999999996"},
    {"1", 12, 11, "2.037456e-12"},
    {"1", 12, 5, ""},
    {"1", 12, 10, ""},
    {"1", 12, 13, ""},
    {"1", 12, 15, ""},
    {"1", 63360, 4, "1"},
    {"1", 1, 2, "0.08333333333333333"},
    // Feet to miles divides, as the other cells among inches, feet, yards
    // and miles do.
    {"2", 5280, 4, "1"},
    {"2", 3, 3, "1"},
    {"8", 1609.34, 4, "1.00000042382"},
    {"8", 2.5, 8, "2.5"},
    {"12", 1, 8, "9.46053e+15"},
    {"12", 1, 11, "63239.7"},
    // Six-digit factors do not give whole numbers back.
    {"20", 7, 8, "0.9999990000000001"},
    {"17", 60, 5, "1.000002"},
    {"23", 1, 9, "12.0083"},
    {"23", 1, 7, "365.253"},
    {"22", 1, 1, "2.628e+15"},
    {"22", 1, 6, "730"},
    // Mass, with its blank row 4.
    {"29", 1, 1, "14.5833"},
    {"29", 1, 2, "1"},
    {"29", 1, 3, "0.000499999"},
    {"29", 1, 4, ""},
    {"29", 1, 5, "453.592"},
    {"29", 1, 6, "0.453592"},
    {"30", 1, 2, "2000"},
    // Force, pressure.
    {"64", 1, 1, "0.00001"},
    {"64", 1, 3, "2.248e-6"},
    {"65", 1, 2, "444822"},
    {"66", 1, 2, "1.01325"},
    {"67", 1.01325, 1, "1.0000000033275"},
    {"69", 1, 3, "2.5400004"},
    // Speed: a product beyond the double range is infinite in its own row
    // only.
    {"72", 1e304, 3, "INF"},
    {"72", 1e304, 1, "6e+305"},
    {"72", 1e304, 8, "2.6822399999999996e+305"},
    {"73", 5280, 1, "1"},
    {"73", 1, 1, "0.0001893939393939394"},
    // Volume, energy.
    {"82", 1, 1, "8"},
    {"80", 8, 3, "1"},
    {"80", 1, 4, "0.47317647"},
    {"87", 6.25e18, 4, "1.0013750000000001"},
    {"89", 1, 4, "3600"},
    {"85", 1, 3, "6.5941e+21"},
    // A negative value converts with the same factors.
    {"9", -2, 8, "-2000"},
};

TEST(Conversions, ExactTexts) {
  for (const Exact& e : kExact)
    EXPECT_EQ(value(e.code, e.x, e.row), e.text) << "code " << e.code << " x " << e.x << " row " << e.row;
}

// ---------------------------------------------------------------- temperatures

struct Temperature {
  const char* code;
  double x;
  const char* celsius;
  const char* fahrenheit;
  const char* kelvin;
};

const Temperature kTemperatures[] = {
    {"90", 0, "0", "32", "273.15"},
    {"91", 0, "-17.77777777777778", "0", "255.3722222222222"},
    {"92", 0, "-273.15", "-459.66999999999996", "0"},
    {"90", 100, "100", "212", "373.15"},
    {"91", 212, "100", "212", "373.15"},
    {"92", 373.15, "100", "212", "373.15"},
    {"90", -40, "-40", "-40", "233.14999999999998"},
    {"91", -40, "-40", "-40", "233.14999999999998"},
    // The last bits follow the order of operations: Celsius times 1.8 plus
    // 32; Fahrenheit minus 32 times the double nearest 5/9.
    {"90", 37, "37", "98.60000000000001", "310.15"},
    {"92", 300, "26.850000000000023", "80.33000000000004", "300"},
    {"91", -459.67, "-273.15000000000003", "-459.67", "-5.684341886080802e-14"},
    {"91", -100, "-73.33333333333334", "-100", "199.81666666666663"},
    // Below absolute zero, converted like any other value.
    {"92", -10, "-283.15", "-477.66999999999996", "-10"},
};

TEST(Conversions, TemperaturesInTheirOrderOfOperations) {
  for (const Temperature& t : kTemperatures) {
    const auto p = units::panel(t.code, t.x);
    ASSERT_TRUE(p) << t.code;
    EXPECT_EQ(p->values[0], t.celsius) << t.code << " " << t.x;
    EXPECT_EQ(p->values[1], t.fahrenheit) << t.code << " " << t.x;
    EXPECT_EQ(p->values[2], t.kelvin) << t.code << " " << t.x;
    for (int r = 3; r < kRows; ++r) EXPECT_EQ(p->values[r], "") << t.code << " row " << r + 1;
  }
}

// ---------------------------------------------------------------- factors

// The size of every unit a row names, in its category's SI unit, from the
// definitions of the units, independent of the converter's table.
const std::map<std::string, double> kSize = {
    // metres
    {"Inches", 0.0254}, {"Feet", 0.3048}, {"Yards", 0.9144}, {"Miles", 1609.344}, {"Milimeters", 0.001},
    {"Centimeters", 0.01}, {"Meters", 1.0}, {"Kilometers", 1000.0}, {"Astron. Unit", 149597870700.0},
    {"Light Year", 9460730472580800.0},
    // seconds; a Julian year, and a month its twelfth
    {"Nanoseconds", 1e-9}, {"Microseconds", 1e-6}, {"Milliseconds", 1e-3}, {"Seconds", 1.0}, {"Minutes", 60.0},
    {"Hours", 3600.0}, {"Days", 86400.0}, {"Weeks", 604800.0}, {"Months", 2629800.0}, {"Years", 31557600.0},
    // kilograms
    {"Ounces (Troy)", 0.0311034768}, {"Pounds", 0.45359237}, {"Tons (Short)", 907.18474}, {"Grams", 0.001},
    {"Kilograms", 1.0},
    // newtons (force rows); "Pounds" of force is told apart by its category
    {"Newtons", 1.0}, {"Dyns", 1e-5},
    // pascals
    {"Atmospheres", 101325.0}, {"Bars", 100000.0}, {"Cm. of mercury", 1333.22387415}, {"In. of mercury", 3386.389},
    {"Pascals", 1.0},
    // metres per second
    {"Miles/hour", 0.44704}, {"Miles/minute", 26.8224}, {"Feet/hour", 0.3048 / 3600}, {"Feet/minute", 0.00508},
    {"Feet/second", 0.3048}, {"Kilometers/hour", 1000.0 / 3600}, {"Kilometers/min", 1000.0 / 60},
    {"Meters/second", 1.0},
    // cubic metres, US liquid measure
    {"Pint", 0.000473176473}, {"Quart", 0.000946352946}, {"Gallon", 0.003785411784}, {"Liter", 0.001},
    {"Meter Cubed", 1.0},
    // joules
    {"BTU", 1055.05585262}, {"Calories", 4.1868}, {"Electron Volts", 1.602176634e-19}, {"Joules", 1.0},
    {"Watt-Hours", 3600.0},
};
constexpr double kPoundForce = 4.4482216152605;

double sizeOf(const units::Panel& p, int row) {
  const std::string& name = p.names[row];
  if (p.category == units::Category::Force && name == "Pounds") return kPoundForce;
  return kSize.at(name);
}

// How far a cell may lie from the ratio of the unit sizes: the factors
// carry six significant digits or more (0.05 %); the month is 730 hours
// rather than a twelfth of a year (0.07 %); the electron-volt cells into
// electron volts are built on 1.6e-19 joules (0.14 %).
double tolerance(std::string_view from, std::string_view to) {
  if (to == "Electron Volts" || from == "Electron Volts") return 0.0015;
  if (to == "Months" || from == "Months") return 0.0008;
  return 0.0005;
}

// Every cell of every unit category lies close to the ratio of the two
// unit sizes, so a mistyped factor is caught.
TEST(Conversions, EveryFactorAgreesWithTheUnitSizes) {
  int cells = 0;
  for (const units::Item& item : units::items()) {
    if (item.kind != units::ItemKind::Unit || item.code == "90" || item.code == "91" || item.code == "92") continue;
    const auto p = units::panel(item.code, 1.0);
    ASSERT_TRUE(p) << item.code;
    const double from = sizeOf(*p, item.ownRow - 1);
    for (int r = 0; r < kRows; ++r) {
      if (p->values[r].empty()) continue;
      const double expected = from / sizeOf(*p, r);
      const double got = kit::Val(p->values[r]);
      EXPECT_NEAR(got / expected, 1.0, tolerance(item.text, p->names[r]))
          << item.text << " to " << p->names[r] << ": " << p->values[r];
      ++cells;
    }
  }
  // Length 10 × 10, time 10 × 10, mass 5 × 5, force 3 × 3, pressure, volume
  // and energy 5 × 5, speed 8 × 8.
  EXPECT_EQ(cells, 100 + 100 + 25 + 9 + 25 + 64 + 25 + 25);
}

// In every unit category a row has a value exactly when it has a name; the
// unit's own row gives the value itself back, written by Str; a negative
// value makes every row negative.
TEST(Conversions, UnitRowsAndOwnRow) {
  for (const units::Item& item : units::items()) {
    if (item.kind != units::ItemKind::Unit) continue;
    const auto p = units::panel(item.code, 2.50);
    ASSERT_TRUE(p) << item.code;
    for (int r = 0; r < kRows; ++r)
      EXPECT_EQ(p->names[r].empty(), p->values[r].empty()) << item.text << " row " << r + 1;
    EXPECT_EQ(p->values[item.ownRow - 1], "2.5") << item.text;
    if (item.code == "90" || item.code == "91" || item.code == "92") continue;
    const auto negative = units::panel(item.code, -3);
    for (int r = 0; r < kRows; ++r) {
      if (negative->values[r].empty()) continue;
      EXPECT_EQ(negative->values[r][0], '-') << item.text << " row " << r + 1;
    }
  }
}

TEST(Conversions, RowNamesOfEachCategory) {
  const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
      {"11", {"Inches", "Feet", "Yards", "Miles", "", "Milimeters", "Centimeters", "Meters", "Kilometers", "",
              "Astron. Unit", "Light Year", "", "", ""}},
      {"30", {"Ounces (Troy)", "Pounds", "Tons (Short)", "", "Grams", "Kilograms", "", "", "", "", "", "", "", "", ""}},
      {"65", {"Newtons", "Dyns", "Pounds", "", "", "", "", "", "", "", "", "", "", "", ""}},
      {"68", {"Atmospheres", "Bars", "Cm. of mercury", "In. of mercury", "Pascals", "", "", "", "", "", "", "", "",
              "", ""}},
      {"77", {"Miles/hour", "Miles/minute", "Feet/hour", "Feet/minute", "Feet/second", "Kilometers/hour",
              "Kilometers/min", "Meters/second", "", "", "", "", "", "", ""}},
      {"114", {"Notation:", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
  };
  for (const auto& [code, names] : cases) {
    const auto p = units::panel(code, 0);
    ASSERT_TRUE(p) << code;
    EXPECT_EQ(std::vector<std::string>(p->names.begin(), p->names.end()), names) << code;
  }
  for (int r = 0; r < kRows; ++r) EXPECT_EQ(units::panel("4", 0)->names[r], units::lengthNames()[r]);
}

// Empty or non-numeric text reaches the table as 0.
TEST(Conversions, ZeroInEveryWrittenRow) {
  const auto p = units::panel("74", kit::Val("abc"));
  ASSERT_TRUE(p);
  for (int r = 0; r < 8; ++r) EXPECT_EQ(p->values[r], "0") << r + 1;
}

// ---------------------------------------------------------------- codes

TEST(Conversions, OnlyTheUnitCodesHaveAPanel) {
  for (const char* code : {"", "0", "5", "10", "13", "24", "31", "34", "62", "79", "93", "99", "115", "07", " 7", "7 ",
                           "+7", "7.0", "Inches"})
    EXPECT_FALSE(units::panel(code, 1)) << "'" << code << "'";
  for (const units::Item& item : units::items()) EXPECT_TRUE(units::panel(item.code, 1)) << item.code;
}

// Within a unit category the code is the category's base plus the item's
// place in the unit list (blank rows counted), which is also its own row;
// the reference tables count on from 100, blanks skipped, "Notation" last.
TEST(Catalogue, CodesFollowTheListPlaces) {
  const std::map<std::string, int> base = {{"Length", 0},   {"Time", 13},  {"Mass", 27},
                                           {"Force", 62},   {"Pressure", 65}, {"Speed", 70},
                                           {"Volume", 79},  {"Energy", 84}, {"Temperature", 89}};
  std::set<std::string> codes;
  int listed = 0;
  for (const units::CategoryRow& c : units::categories()) {
    int table = 100;
    for (size_t i = 0; i < c.items.size(); ++i) {
      if (c.items[i].empty()) continue;
      ++listed;
      const units::Item* item = units::findItem(c.items[i]);
      ASSERT_NE(item, nullptr) << c.items[i];
      codes.insert(std::string(item->code));
      if (c.text == "Constants & Data") {
        EXPECT_EQ(item->ownRow, 0) << item->text;
        EXPECT_EQ(item->code, std::to_string(table++)) << item->text;
        EXPECT_EQ(item->kind, item->text == "Notation" ? units::ItemKind::Notation : units::ItemKind::DataTable);
      } else {
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(item->ownRow, row) << item->text;
        EXPECT_EQ(item->code, std::to_string(base.at(std::string(c.text)) + row)) << item->text;
        EXPECT_EQ(item->kind, units::ItemKind::Unit);
      }
    }
  }
  EXPECT_EQ(listed, 69);
  EXPECT_EQ(codes.size(), 69u);
  EXPECT_EQ(units::items().size(), 69u);
  EXPECT_EQ(units::findItem(""), nullptr);
  EXPECT_EQ(units::findItem("inches"), nullptr);
}

TEST(Catalogue, CategoryList) {
  std::vector<std::string> texts;
  for (const units::CategoryRow& c : units::categories()) texts.emplace_back(c.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Length", "Mass", "Time", "Force", "Volume", "Energy", "Temperature",
                                             "Speed", "Pressure", "", "Constants & Data"}));
  const std::map<std::string, size_t> counts = {{"Length", 12}, {"Mass", 6},  {"Time", 10},       {"Force", 3},
                                                {"Volume", 5},  {"Energy", 5}, {"Temperature", 3}, {"Speed", 8},
                                                {"Pressure", 5}, {"", 0},      {"Constants & Data", 22}};
  for (const units::CategoryRow& c : units::categories()) {
    EXPECT_EQ(c.items.size(), counts.at(std::string(c.text))) << c.text;
    EXPECT_EQ(c.takesValue, c.text != "Constants & Data") << c.text;
  }
  EXPECT_EQ(units::findCategory("Constants & Data")->items[2], "");
  EXPECT_EQ(units::findCategory("Nothing"), nullptr);
}

// ---------------------------------------------------------------- reference tables

// The reference tables and "Notation" as the unit list offers them.
const char* const kTables[] = {"100", "101", "102", "103", "104", "105", "106",
                               "107", "108", "109", "110", "111", "112", "113"};

TEST(References, TheValueHasNoEffect) {
  for (const char* code : kTables) {
    const auto base = units::panel(code, 0);
    ASSERT_TRUE(base) << code;
    EXPECT_EQ(base->category, units::Category::Reference);
    for (double x : {-1.0, 1e308, std::nan("")}) {
      const auto p = units::panel(code, x);
      EXPECT_EQ(p->names, base->names) << code;
      EXPECT_EQ(p->values, base->values) << code;
    }
  }
}

TEST(References, SymbolsAreTheirExactCodePoints) {
  const auto greek = units::panel("103", 0);
  const std::vector<std::string> letters = {"\xCE\xB1", "\xCE\xB2", "\xCE\xB4", "\xCE\xB5", "\xCE\xB3",
                                            "\xCE\xBB", "\xCE\xBC", "\xCE\xBD", "\xCF\x80", "\xCF\x81",
                                            "\xCF\x83", "\xCF\x84", "\xCF\x88", "\xCF\x89", "\xCF\x95"};
  EXPECT_EQ(std::vector<std::string>(greek->names.begin(), greek->names.end()), letters);
  EXPECT_EQ(greek->values[6], "Mu");
  EXPECT_EQ(greek->values[14], "Phi");
  const auto symbols = units::panel("111", 0);
  EXPECT_EQ(symbols->names[0], "\xE2\x88\x91");  // N-ARY SUMMATION, not capital sigma
  EXPECT_EQ(symbols->names[1], "\xE2\x88\x86");  // INCREMENT, not capital delta
  EXPECT_EQ(symbols->names[2], "\xE2\x8A\xA5");  // UP TACK
  EXPECT_EQ(symbols->values[2], "Perpindicular");
  EXPECT_EQ(units::panel("102", 0)->names[0], "\xCF\x80");
}

TEST(References, RowsAsTabled) {
  const auto am = units::panel("100", 0);
  EXPECT_EQ(am->names[0], "a");
  EXPECT_EQ(am->values[0], "Acceleration");
  EXPECT_EQ(am->names[1], "A");
  EXPECT_EQ(am->values[1], "Amps");
  EXPECT_EQ(am->values[5], "Gravity");
  EXPECT_EQ(am->names[13], "m/s");
  EXPECT_EQ(am->values[13], "meters/second");
  EXPECT_EQ(am->names[14], "");
  EXPECT_EQ(am->values[14], "");
  const auto fundamental = units::panel("102", 0);
  EXPECT_EQ(fundamental->names[2], "");
  EXPECT_EQ(fundamental->names[6], "H");
  EXPECT_EQ(fundamental->values[6], "");
  EXPECT_EQ(fundamental->values[5], "9e9");
  EXPECT_EQ(fundamental->names[5], "k");
  for (const char* code : {"101", "104", "111"}) {
    const auto p = units::panel(code, 0);
    const int filled = code == std::string("111") ? 3 : 1;
    for (int r = filled; r < kRows; ++r) {
      EXPECT_EQ(p->names[r], "") << code << " row " << r + 1;
      EXPECT_EQ(p->values[r], "") << code << " row " << r + 1;
    }
  }
  EXPECT_EQ(units::panel("101", 0)->values[0], "Newton-Meter");
  EXPECT_EQ(units::panel("104", 0)->values[0], "333.5 kJ/Kg");
  // The figures keep their own form.
  EXPECT_EQ(units::panel("108", 0)->values[0], "88.0");
  EXPECT_EQ(units::panel("105", 0)->values[4], "18986e23");
  EXPECT_EQ(units::panel("107", 0)->values[12], "n/a");
  EXPECT_EQ(units::panel("113", 0)->values[4], "2+");
  EXPECT_EQ(units::panel("112", 0)->values[6], "0");
}

// Published figures (CODATA 2018; planetary fact sheets: masses in kg,
// equatorial radii, mean distances from the Sun in m, sidereal periods in
// days, mean orbital and escape velocities in m/s). Each figure of the
// tables lies within 1.5 % of them, apart from the ones marked.
struct Published {
  const char* code;
  int row;
  double figure;
  double tolerance = 0.015;
};

const Published kPublished[] = {
    // Fundamental
    {"102", 1, 3.14159265358979}, {"102", 2, 2.71828182845905}, {"102", 4, 9.80665}, {"102", 5, 6.6743e-11},
    {"102", 6, 8.9875517923e9},
    // Heat of fusion of water, kJ/kg
    {"104", 1, 333.55},
    // Masses
    {"105", 1, 3.3011e23}, {"105", 2, 4.8675e24}, {"105", 3, 5.9722e24}, {"105", 4, 6.4171e23},
    {"105", 5, 1.8982e27}, {"105", 6, 5.6834e26}, {"105", 7, 8.6810e25}, {"105", 8, 1.02413e26},
    {"105", 11, 7.342e22}, {"105", 13, 1.9885e30},
    // Pluto's mass as published before the New Horizons flyby.
    {"105", 9, 1.303e22, 0.16},
    // Radii
    {"106", 1, 2.4397e6}, {"106", 2, 6.0518e6}, {"106", 3, 6.3781e6}, {"106", 4, 3.3962e6}, {"106", 5, 7.1492e7},
    {"106", 6, 6.0268e7}, {"106", 7, 2.5559e7}, {"106", 8, 2.4764e7}, {"106", 11, 1.7374e6}, {"106", 13, 6.957e8},
    {"106", 9, 1.1883e6, 0.035},
    // Distances from the Sun
    {"107", 1, 5.791e10}, {"107", 2, 1.0821e11}, {"107", 3, 1.496e11}, {"107", 4, 2.2792e11}, {"107", 5, 7.7857e11},
    {"107", 6, 1.43353e12}, {"107", 7, 2.87246e12}, {"107", 8, 4.49506e12}, {"107", 9, 5.90638e12},
    // Orbital periods
    {"108", 1, 87.969}, {"108", 2, 224.701}, {"108", 3, 365.256}, {"108", 4, 686.980}, {"108", 5, 4332.59},
    {"108", 6, 10759.22}, {"108", 7, 30688.5}, {"108", 8, 60182}, {"108", 9, 90560}, {"108", 11, 27.3217},
    // Orbital velocities; the Moon's is rounded to 1000.
    {"109", 1, 47360}, {"109", 2, 35020}, {"109", 3, 29780}, {"109", 4, 24070}, {"109", 5, 13060},
    {"109", 6, 9680}, {"109", 7, 6800}, {"109", 8, 5430}, {"109", 9, 4670}, {"109", 11, 1022, 0.025},
    // Escape velocities; Pluto's as published before the flyby.
    {"110", 1, 4250}, {"110", 2, 10360}, {"110", 3, 11186}, {"110", 4, 5030}, {"110", 5, 59500},
    {"110", 6, 35500}, {"110", 7, 21300}, {"110", 8, 23500}, {"110", 11, 2380}, {"110", 13, 617700},
    {"110", 9, 1210, 0.1},
    // Particle masses, and charges in coulombs
    {"112", 1, 9.1093837015e-31}, {"112", 2, 1.67262192369e-27}, {"112", 3, 1.67492749804e-27},
    {"112", 5, 6.6446573357e-27}, {"112", 6, 9.1093837015e-31},
    {"113", 1, 1.602176634e-19}, {"113", 2, 1.602176634e-19},
};

TEST(References, FiguresAgreeWithPublishedData) {
  for (const Published& f : kPublished) {
    const std::string text = value(f.code, 0, f.row);
    EXPECT_NEAR(kit::Val(text) / f.figure, 1.0, f.tolerance) << f.code << " row " << f.row << ": " << text;
  }
}

// Entries that name no figure, and the corrected ones.
TEST(References, FixedEntries) {
  EXPECT_EQ(value("110", 0, 13), "617700");       // the Sun's escape velocity, not a third of light speed
  EXPECT_EQ(value("106", 0, 13), "6.96e8");       // the Sun's radius in metres, like the other radii
  EXPECT_EQ(value("106", 0, 7), "25559e3");       // Uranus, not Neptune's radius again
  EXPECT_EQ(value("106", 0, 2), "6052e3");        // Venus
  EXPECT_EQ(value("106", 0, 8), "24764e3");       // Neptune
  EXPECT_EQ(value("112", 0, 3), "1.6749e-27");    // the neutron, not the proton's mass again
  EXPECT_EQ(value("112", 0, 6), "9.10938e-31");   // a beta particle is an electron
  EXPECT_EQ(value("112", 0, 7), "0");
  EXPECT_EQ(value("113", 0, 3), "0");
  EXPECT_EQ(value("113", 0, 7), "0");
  EXPECT_EQ(value("113", 0, 6), "1+");
  for (const char* code : {"107", "108", "109"}) EXPECT_EQ(value(code, 0, 13), "n/a") << code;
  EXPECT_EQ(value("107", 0, 11), "n/a");
  // The rows between the bodies stay blank.
  for (const char* code : {"105", "106", "107", "108", "109", "110"})
    for (int row : {10, 12, 14, 15}) {
      EXPECT_EQ(units::panel(code, 0)->names[row - 1], "") << code << " row " << row;
      EXPECT_EQ(value(code, 0, row), "") << code << " row " << row;
    }
  for (const char* code : {"112", "113"})
    for (int row : {4, 8, 9, 15}) EXPECT_EQ(value(code, 0, row), "") << code << " row " << row;
}

TEST(References, Notation) {
  const std::pair<double, const char*> cases[] = {
      {12345.678, "1.235e+4"}, {-0.000123456, "-1.235e-4"}, {9.9996, "1e+1"}, {0, "0e+0"}, {2.5, "2.5e+0"},
  };
  for (const auto& [x, text] : cases) {
    const auto p = units::panel("114", x);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->category, units::Category::Notation);
    EXPECT_EQ(p->values[0], text) << x;
    for (int r = 1; r < kRows; ++r) EXPECT_EQ(p->values[r], "");
  }
}

}  // namespace
