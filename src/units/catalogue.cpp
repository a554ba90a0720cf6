/*
 * Holds the unit and data catalogue as fixed tables. Each category row names its list of entries,
 * in which empty texts mark breaks, and a separate item table gives each non-empty entry its key
 * text, its number and its kind. Lookups are linear scans by exact text over these static arrays,
 * so the returned spans and pointers stay valid for the whole run.
 */
#include "units/catalogue.h"

namespace units {

namespace {

// clang-format off
const std::string_view kLength[] = {"Inches", "Feet", "Yards", "Miles", "", "Milimeters", "Centimeters", "Meters",
                                    "Kilometers", "", "Astronomical Unit", "Light Years"};
// Entry positions count the empty texts: Grams is the fifth entry, which is why its item carries
// 5.
const std::string_view kMass[] = {"Ounces (Troy)", "Pounds", "Tons", "", "Grams", "Kilograms"};
const std::string_view kTime[] = {"Nanoseconds", "Microseconds", "Milliseconds", "Seconds", "Minutes", "Hours",
                                  "Days", "Weeks", "Months", "Years"};
const std::string_view kForce[] = {"Newtons", "Dyns", "Pound Force"};
const std::string_view kVolume[] = {"Pint", "Quart", "Gallon", "Liter", "Meter Cubed"};
const std::string_view kEnergy[] = {"BTU", "Calories", "Electron Volts", "Joules", "Watt-Hours"};
const std::string_view kTemperature[] = {"Celsius", "Fahrenheit", "Kelvin"};
const std::string_view kSpeed[] = {"Miles/hour", "Miles/minute", "Feet/hour", "Feet/minute", "Feet/second",
                                   "Kilometers/hour", "Kilometers/minute", "Meters/second"};
const std::string_view kPressure[] = {"Atmospheres", "Bars", "Centimeters of mercury", "Inches of mercury", "Pascals"};
// Every non-empty entry here is a DataTable item except Notation, which has its own kind.
const std::string_view kConstants[] = {
    "Abbreviations A-M", "Abbreviations N-Z", "", "Fundamental", "", "Common Greek Letters", "", "Heat of Fusions",
    "", "Planets' Mass", "Planets' Radius", "Planets' Distance", "Orbital Period", "Orbital Velocity",
    "Escape Velocity", "", "Math Symbols", "", "Particle Masses", "Particle Charges", "", "Notation"};

// The last field is true for the nine unit categories and for the empty row, and false only for
// Constants & Data. The empty row has no entries.
const CategoryRow kCategories[] = {
    {"Length",           kLength,      true},
    {"Mass",             kMass,        true},
    {"Time",             kTime,        true},
    {"Force",            kForce,       true},
    {"Volume",           kVolume,      true},
    {"Energy",           kEnergy,      true},
    {"Temperature",      kTemperature, true},
    {"Speed",            kSpeed,       true},
    {"Pressure",         kPressure,    true},
    {"",                 {},           true},
    {"Constants & Data", kConstants,   false},
};

constexpr ItemKind U = ItemKind::Unit;
constexpr ItemKind T = ItemKind::DataTable;

// The number is the entry's 1-based position in its category's list, empty entries included:
// Milimeters is 6 because an empty text sits at 5. Data tables and Notation carry 0. Each text
// occurs once, so a lookup has no ties.
const Item kItems[] = {
    {"Inches", "1", 1, U},               {"Feet", "2", 2, U},
    {"Yards", "3", 3, U},                {"Miles", "4", 4, U},
    {"Milimeters", "6", 6, U},           {"Centimeters", "7", 7, U},
    {"Meters", "8", 8, U},               {"Kilometers", "9", 9, U},
    {"Astronomical Unit", "11", 11, U},  {"Light Years", "12", 12, U},

    {"Ounces (Troy)", "28", 1, U},       {"Pounds", "29", 2, U},
    {"Tons", "30", 3, U},                {"Grams", "32", 5, U},
    {"Kilograms", "33", 6, U},

    {"Nanoseconds", "14", 1, U},         {"Microseconds", "15", 2, U},
    {"Milliseconds", "16", 3, U},        {"Seconds", "17", 4, U},
    {"Minutes", "18", 5, U},             {"Hours", "19", 6, U},
    {"Days", "20", 7, U},                {"Weeks", "21", 8, U},
    {"Months", "22", 9, U},              {"Years", "23", 10, U},

    {"Newtons", "63", 1, U},             {"Dyns", "64", 2, U},
    {"Pound Force", "65", 3, U},

    {"Pint", "80", 1, U},                {"Quart", "81", 2, U},
    {"Gallon", "82", 3, U},              {"Liter", "83", 4, U},
    {"Meter Cubed", "84", 5, U},

    {"BTU", "85", 1, U},                 {"Calories", "86", 2, U},
    {"Electron Volts", "87", 3, U},      {"Joules", "88", 4, U},
    {"Watt-Hours", "89", 5, U},

    {"Celsius", "90", 1, U},             {"Fahrenheit", "91", 2, U},
    {"Kelvin", "92", 3, U},

    {"Miles/hour", "71", 1, U},          {"Miles/minute", "72", 2, U},
    {"Feet/hour", "73", 3, U},           {"Feet/minute", "74", 4, U},
    {"Feet/second", "75", 5, U},         {"Kilometers/hour", "76", 6, U},
    {"Kilometers/minute", "77", 7, U},   {"Meters/second", "78", 8, U},

    {"Atmospheres", "66", 1, U},         {"Bars", "67", 2, U},
    {"Centimeters of mercury", "68", 3, U}, {"Inches of mercury", "69", 4, U},
    {"Pascals", "70", 5, U},

    {"Abbreviations A-M", "100", 0, T},  {"Abbreviations N-Z", "101", 0, T},
    {"Fundamental", "102", 0, T},        {"Common Greek Letters", "103", 0, T},
    {"Heat of Fusions", "104", 0, T},    {"Planets' Mass", "105", 0, T},
    {"Planets' Radius", "106", 0, T},    {"Planets' Distance", "107", 0, T},
    {"Orbital Period", "108", 0, T},     {"Orbital Velocity", "109", 0, T},
    {"Escape Velocity", "110", 0, T},    {"Math Symbols", "111", 0, T},
    {"Particle Masses", "112", 0, T},    {"Particle Charges", "113", 0, T},
    {"Notation", "114", 0, ItemKind::Notation},
};
// clang-format on

}  // namespace

// The span views an array with static storage, so it stays valid after the call.
std::span<const CategoryRow> categories() { return kCategories; }

// Matches by exact, case-sensitive text. An empty text finds the empty category row rather than
// null, and an unknown text gives nullptr.
const CategoryRow* findCategory(std::string_view text) {
  for (const CategoryRow& c : kCategories)
    if (c.text == text) return &c;
  return nullptr;
}

std::span<const Item> items() { return kItems; }

const Item* findItem(std::string_view text) {
  // An empty text, such as a break in an entry list, is turned away before the scan and gives
  // nullptr.
  if (text.empty()) return nullptr;
  for (const Item& i : kItems)
    if (i.text == text) return &i;
  return nullptr;
}

}  // namespace units
