/*
 * Turns a unit code and a source value into a Panel of fifteen row names and value texts. The
 * search in panel walks four kinds of table in a fixed order: the factor tables, where each Unit
 * row holds one Cell per result row; the three temperature formulas; the reference tables of fixed
 * texts; and the single Notation code. Each table pairs its rows with a Names array, and withNames
 * copies those names into the Panel before any value is written. No code repeats across the
 * tables, so the first match is the only one, and a code found in none of them yields nullopt.
 */
#include "units/conversions.h"

#include <span>

#include "kit/numbers.h"

namespace units {

namespace {

using Names = std::array<std::string_view, kRows>;

// ---------------------------------------------------------------- factor tables

// One cell of a factor table: the value of its row is x × k, x / k, or not
// written at all.
struct Cell {
  // None marks a row the unit leaves empty. apply treats every op other than Times as division, so
  // it must only be given Times or Over cells.
  enum Op : char { None, Times, Over } op = None;
  // The literal factor or divisor. It is 0 in None cells, where panel never reads it.
  double k = 0;
};
// The empty cell, written _ in the tables so that the blank rows line up in columns.
constexpr Cell _{};
// m(f) multiplies: in Length row "8", m(3.28084) turns 2 meters into about 6.56168 feet.
constexpr Cell m(double f) { return {Cell::Times, f}; }
// d(divisor) divides by a whole-number literal: in Length row "2", d(5280.0) turns 5280 feet into
// exactly 1 mile.
constexpr Cell d(double divisor) { return {Cell::Over, divisor}; }

using Line = std::array<Cell, kRows>;

// A unit of a category: its code and the cells that convert from it into
// every row.
struct Unit {
  // Compared with the panel code as whole text.
  std::string_view code;
  // Indexed like the category's Names: cell r fills result row r + 1, and the unit's own row holds
  // m(1.0).
  Line line;
};

// Ties a Category to its row names and its unit rows. panel copies the category into the Panel so
// the page can single out Length.
struct FactorCategory {
  Category category;
  // A reference to a namespace-scope array, which lives for the whole program.
  const Names& names;
  // Built from a C array of Unit, so its length follows that array's initializer.
  std::span<const Unit> units;
};

// clang-format off

const Names kLengthNames{"Inches", "Feet", "Yards", "Miles", "", "Milimeters", "Centimeters", "Meters",
                         "Kilometers", "", "Astron. Unit", "Light Year", "", "", ""};
// Feet to miles divides by 5280.0 like the other cells between inches,
// feet, yards and miles; a six-digit factor would make 5280 feet 0.99792
// miles.
const Unit kLength[] = {
  //         Inches         Feet           Yards          Miles              Milimeters     Centimeters    Meters         Kilometers        Astron. Unit        Light Year
  {"1",  {m(1.0),        d(12.0),       d(36.0),       d(63360.0),    _, m(25.4),       m(2.54),       m(0.0254),     m(2.54e-5),    _, m(1.69788e-13), m(2.68484e-18), _, _, _}},
  {"2",  {m(12.0),       m(1.0),        d(3.0),        d(5280.0),     _, m(304.8),      m(30.48),      m(0.3048),     m(0.0003048),  _, m(2.03746e-12), m(3.22181e-17), _, _, _}},
  {"3",  {m(36.0),       m(3.0),        m(1.0),        d(1760.0),     _, m(914.4),      m(91.44),      m(0.9144),     m(0.0009144),  _, m(6.11238e-12), m(9.66532e-17), _, _, _}},
  {"4",  {m(63360.0),    m(5280.0),     m(1760.0),     m(1.0),        _, m(1609340.0),  m(160934.0),   m(1609.34),    m(1.60934),    _, m(1.07578e-8),  m(1.70111e-13), _, _, _}},
  {"6",  {m(0.0393701),  m(0.00328084), m(0.00109361), m(6.21373e-7), _, m(1.0),        m(0.1),        m(0.001),      m(1e-6),       _, m(6.68458e-15), m(1.05702e-19), _, _, _}},
  {"7",  {m(0.393701),   m(0.0328084),  m(0.0109361),  m(6.21373e-6), _, m(10.0),       m(1.0),        m(0.01),       m(1e-5),       _, m(6.68458e-14), m(1.05702e-18), _, _, _}},
  {"8",  {m(39.3701),    m(3.28084),    m(1.09361),    m(0.000621373),_, m(1000.0),     m(100.0),      m(1.0),        m(0.001),      _, m(6.68458e-12), m(1.05702e-16), _, _, _}},
  {"9",  {m(39370.1),    m(3280.84),    m(1093.61),    m(0.621373),   _, m(1e6),        m(1e5),        m(1000.0),     m(1.0),        _, m(6.68458e-9),  m(1.05702e-13), _, _, _}},
  {"11", {m(5.88969e12), m(4.90807e11), m(1.63602e11), m(9.29561e7),  _, m(1.49598e14), m(1.49598e13), m(1.49598e11), m(1.49598e8),  _, m(1.0),         m(1.58129e-5),  _, _, _}},
  {"12", {m(3.72462e17), m(3.10385e16), m(1.03462e16), m(5.87852e12), _, m(9.46053e18), m(9.46053e17), m(9.46053e15), m(9.46053e12), _, m(63239.7),     m(1.0),         _, _, _}},
};

// Every time unit fills all ten named rows, and rows 11 to 15 stay empty. Hours row "19" with x =
// 2 writes 120 minutes and 7200 seconds.
const Names kTimeNames{"Nanoseconds", "Microseconds", "Milliseconds", "Seconds", "Minutes", "Hours", "Days",
                       "Weeks", "Months", "Years", "", "", "", "", ""};
// A month is 730 hours and a year 365.253 days, so a year is 12.0083 months.
const Unit kTime[] = {
  //         Nanoseconds    Microseconds   Milliseconds   Seconds        Minutes         Hours            Days            Weeks           Months          Years
  {"14", {m(1.0),        m(0.001),      m(1e-6),       m(1e-9),       m(1.66667e-11), m(2.77778e-13),  m(1.15741e-14), m(1.65344e-15), m(3.80518e-16), m(3.16878e-17), _, _, _, _, _}},
  {"15", {m(1000.0),     m(1.0),        m(0.001),      m(1e-6),       m(1.66667e-8),  m(2.77778e-10),  m(1.15741e-11), m(1.65344e-12), m(3.80518e-13), m(3.16878e-14), _, _, _, _, _}},
  {"16", {m(1e6),        m(1000.0),     m(1.0),        m(0.001),      m(1.66667e-5),  m(2.77778e-7),   m(1.15741e-8),  m(1.65344e-9),  m(3.80518e-10), m(3.16878e-11), _, _, _, _, _}},
  {"17", {m(1e9),        m(1e6),        m(1000.0),     m(1.0),        m(0.0166667),   m(0.000277778),  m(1.15741e-5),  m(1.65344e-6),  m(3.80518e-7),  m(3.16878e-8),  _, _, _, _, _}},
  {"18", {m(6e10),       m(6e7),        m(60000.0),    m(60.0),       m(1.0),         m(0.0166667),    m(0.000694444), m(9.92063e-5),  m(2.28311e-5),  m(1.90127e-6),  _, _, _, _, _}},
  {"19", {m(3.6e12),     m(3.6e9),      m(3.6e6),      m(3600.0),     m(60.0),        m(1.0),          m(0.0416667),   m(0.00595238),  m(0.00136986),  m(0.000114076), _, _, _, _, _}},
  {"20", {m(8.64e13),    m(8.64e10),    m(8.64e7),     m(86400.0),    m(1440.0),      m(24.0),         m(1.0),         m(0.142857),    m(0.0328767),   m(0.00273782),  _, _, _, _, _}},
  {"21", {m(6.048e14),   m(6.048e11),   m(6.048e8),    m(604800.0),   m(10080.0),     m(168.0),        m(7.0),         m(1.0),         m(0.230137),    m(0.0191648),   _, _, _, _, _}},
  {"22", {m(2.628e15),   m(2.628e12),   m(2.628e9),    m(2.628e6),    m(43800.0),     m(730.0),        m(30.4167),     m(4.34524),     m(1.0),         m(0.0832755),   _, _, _, _, _}},
  {"23", {m(3.15579e16), m(3.15579e13), m(3.15579e10), m(3.15579e7),  m(525965.0),    m(8766.08),      m(365.253),     m(52.1791),     m(12.0083),     m(1.0),         _, _, _, _, _}},
};

// Row 4 is a blank separator between the pounds-and-tons group and the metric masses; no mass unit
// writes a value into it.
const Names kMassNames{"Ounces (Troy)", "Pounds", "Tons (Short)", "", "Grams", "Kilograms", "", "", "", "", "", "",
                       "", "", ""};
const Unit kMass[] = {
  //         Ounces (Troy)  Pounds          Tons (Short)      Grams          Kilograms
  {"28", {m(1.0),        m(0.0685715),   m(3.42857e-05),   _, m(31.1035),   m(0.0311035), _, _, _, _, _, _, _, _, _}},
  {"29", {m(14.5833),    m(1.0),         m(0.000499999),   _, m(453.592),   m(0.453592),  _, _, _, _, _, _, _, _, _}},
  {"30", {m(29166.7),    m(2000.0),      m(1.0),           _, m(907185.0),  m(907.185),   _, _, _, _, _, _, _, _, _}},
  {"32", {m(0.0321507),  m(0.00220462),  m(1.10231e-06),   _, m(1.0),       m(0.001),     _, _, _, _, _, _, _, _, _}},
  {"33", {m(32.1507),    m(2.20462),     m(0.00110231),    _, m(1000.0),    m(1.0),       _, _, _, _, _, _, _, _, _}},
};

// Only three named rows; the other twelve stay empty in both names and values.
const Names kForceNames{"Newtons", "Dyns", "Pounds", "", "", "", "", "", "", "", "", "", "", "", ""};
const Unit kForce[] = {
  //         Newtons     Dyns           Pounds
  {"63", {m(1.0),     m(100000.0),   m(0.2248),    _, _, _, _, _, _, _, _, _, _, _, _}},
  {"64", {m(1e-05),   m(1.0),        m(2.248e-06), _, _, _, _, _, _, _, _, _, _, _, _}},
  {"65", {m(4.4482),  m(444822.0),   m(1.0),       _, _, _, _, _, _, _, _, _, _, _, _}},
};

// Atmospheres row "66" with x = 2 writes 202650 in the Pascals row (2 × 101325.0).
const Names kPressureNames{"Atmospheres", "Bars", "Cm. of mercury", "In. of mercury", "Pascals", "", "", "", "", "",
                           "", "", "", "", ""};
const Unit kPressure[] = {
  //         Atmospheres       Bars             Cm. of mercury     In. of mercury     Pascals
  {"66", {m(1.0),           m(1.01325),      m(76.0),           m(29.921255),      m(101325.0),  _, _, _, _, _, _, _, _, _, _}},
  {"67", {m(0.98692327),    m(1.0),          m(75.006168),      m(29.529983),      m(100000.0),  _, _, _, _, _, _, _, _, _, _}},
  {"68", {m(0.013157895),   m(0.013332237),  m(1.0),            m(0.39370073),     m(1333.2237), _, _, _, _, _, _, _, _, _, _}},
  {"69", {m(0.033421057),   m(0.033863887),  m(2.5400004),      m(1.0),            m(3386.3886), _, _, _, _, _, _, _, _, _, _}},
  {"70", {m(9.8692327e-06), m(1e-05),        m(0.00075006168),  m(0.00029529983),  m(1.0),       _, _, _, _, _, _, _, _, _, _}},
};

// Feet/hour row "73" is the one speed line with a divisor: 5280 feet per hour divides to 1 mile
// per hour.
const Names kSpeedNames{"Miles/hour", "Miles/minute", "Feet/hour", "Feet/minute", "Feet/second", "Kilometers/hour",
                        "Kilometers/min", "Meters/second", "", "", "", "", "", "", ""};
const Unit kSpeed[] = {
  //         Miles/hour     Miles/minute     Feet/hour      Feet/minute     Feet/second      Kilometers/hour  Kilometers/min   Meters/second
  {"71", {m(1.0),        m(0.016666192),  m(5280.0),     m(87.997494),   m(1.4666249),    m(1.6092982),    m(0.026821636),  m(0.44702727),  _, _, _, _, _, _, _}},
  {"72", {m(60.0),       m(1.0),          m(316800.0),   m(5280.0),      m(88.0),         m(96.56064),     m(1.609344),     m(26.8224),     _, _, _, _, _, _, _}},
  {"73", {d(5280.0),     m(3.156574e-06), m(1.0),        m(0.0166667),   m(0.0002778),    m(0.0003048),    m(5.08001e-06),  m(8.47e-05),    _, _, _, _, _, _, _}},
  {"74", {m(0.01136396), m(0.00018939394),m(60.0),       m(1.0),         m(0.016666667),  m(0.018288),     m(0.0003048),    m(0.00508),     _, _, _, _, _, _, _}},
  {"75", {m(0.6818376),  m(0.011363636),  m(3600.0),     m(60.0),        m(1.0),          m(1.09728),      m(0.018288),     m(0.3048),      _, _, _, _, _, _, _}},
  {"76", {m(0.62138889), m(0.010356187),  m(3280.84),    m(54.680665),   m(0.911344),     m(1.0),          m(0.016666667),  m(0.27777778),  _, _, _, _, _, _, _}},
  {"77", {m(37.283333),  m(0.62137119),   m(196848.0),   m(3280.84),     m(54.680665),    m(60.0),         m(1.0),          m(16.666667),   _, _, _, _, _, _, _}},
  {"78", {m(2.237),      m(0.037282272),  m(11811.0),    m(196.85039),   m(3.28084),      m(3.6),          m(0.06),         m(1.0),         _, _, _, _, _, _, _}},
};

// Gallon row "82" with x = 1 writes 8 pints, 4 quarts and 3.7854118 liters.
const Names kVolumeNames{"Pint", "Quart", "Gallon", "Liter", "Meter Cubed", "", "", "", "", "", "", "", "", "", ""};
const Unit kVolume[] = {
  //         Pint           Quart          Gallon          Liter            Meter Cubed
  {"80", {m(1.0),        m(0.5),        m(0.125),       m(0.47317647),   m(0.00047317647), _, _, _, _, _, _, _, _, _, _}},
  {"81", {m(2.0),        m(1.0),        m(0.25),        m(0.94635295),   m(0.00094635295), _, _, _, _, _, _, _, _, _, _}},
  {"82", {m(8.0),        m(4.0),        m(1.0),         m(3.7854118),    m(0.0037854118),  _, _, _, _, _, _, _, _, _, _}},
  {"83", {m(2.1133764),  m(1.0566882),  m(0.26417205),  m(1.0),          m(0.001),         _, _, _, _, _, _, _, _, _, _}},
  {"84", {m(2113.3764),  m(1056.6882),  m(264.17205),   m(1000.0),       m(1.0),           _, _, _, _, _, _, _, _, _, _}},
};

// Joules row "88" with x = 3600 gives the product 1.000000008 in the Watt-Hours row (3600 ×
// 0.00027777778) before Str writes it.
const Names kEnergyNames{"BTU", "Calories", "Electron Volts", "Joules", "Watt-Hours", "", "", "", "", "", "", "", "",
                         "", ""};
// The electron-volt cells are built on 1.6e-19 joules and are not
// reciprocal pairs.
const Unit kEnergy[] = {
  //         BTU               Calories         Electron Volts   Joules          Watt-Hours
  {"85", {m(1.0),           m(251.99576),    m(6.5941e+21),   m(1055.0559),   m(0.29307107),    _, _, _, _, _, _, _, _, _, _}},
  {"86", {m(0.0039683207),  m(1.0),          m(2.61e+19),     m(4.1868),      m(0.001163),      _, _, _, _, _, _, _, _, _, _}},
  {"87", {m(1.5185926e-22), m(3.826789e-20), m(1.0),          m(1.6022e-19),  m(4.4505556e-23), _, _, _, _, _, _, _, _, _, _}},
  {"88", {m(0.00094781712), m(0.2388459),    m(6.25e+18),     m(1.0),         m(0.00027777778), _, _, _, _, _, _, _, _, _, _}},
  {"89", {m(3.4121416),     m(859.84523),    m(2.25e+22),     m(3600.0),      m(1.0),           _, _, _, _, _, _, _, _, _, _}},
};

// This is the order panel searches in. Since no code repeats, the order only decides how soon a
// factor code is found.
const FactorCategory kFactorCategories[] = {
    {Category::Length, kLengthNames, kLength},       {Category::Time, kTimeNames, kTime},
    {Category::Mass, kMassNames, kMass},             {Category::Force, kForceNames, kForce},
    {Category::Pressure, kPressureNames, kPressure}, {Category::Speed, kSpeedNames, kSpeed},
    {Category::Volume, kVolumeNames, kVolume},       {Category::Energy, kEnergyNames, kEnergy},
};
// clang-format on

double apply(const Cell& c, double x) { return c.op == Cell::Times ? x * c.k : x / c.k; }

// ---------------------------------------------------------------- temperatures

const Names kTemperatureNames{"Celsius", "Fahrenheit", "Kelvin", "", "", "", "", "", "", "", "", "", "", "", ""};

// Each step yields a double before the next runs, in this order; the
// multiplier is the double nearest to 5/9, not a division by 1.8.
constexpr double kFiveNinths = 0.5555555555555556;

// Returns Celsius, Fahrenheit and Kelvin for result rows 1 to 3. Any code other than "90" and "91"
// takes the Kelvin branch, so callers must pass only the three temperature codes.
std::array<double, 3> temperatures(std::string_view code, double x) {
  // Celsius: x = 100 gives 100, 212 and about 373.15.
  if (code == "90") return {x * 1.0, (x * 1.8) + 32.0, x + 273.15};
  // Fahrenheit: the Kelvin element computes the Celsius product again and then adds 273.15; it
  // does not reuse the first element.
  if (code == "91") return {(x - 32.0) * kFiveNinths, x * 1.0, ((x - 32.0) * kFiveNinths) + 273.15};
  // Kelvin: x = 273.15 gives exactly 0 Celsius, because the subtraction takes away the same
  // double, and 32 Fahrenheit.
  return {x - 273.15, ((x - 273.15) * 1.8) + 32.0, x * 1.0};  // "92"
}

// ---------------------------------------------------------------- reference tables

struct Reference {
  // Compared with the panel code as whole text.
  std::string_view code;
  // Row names can be shared between tables: the six planet tables from "105" to "110" all use
  // kPlanetNames.
  const Names& names;
  // Fixed texts copied unchanged into the Panel; the source value never reaches them.
  Names values;
};

// clang-format off

const Names kAbbreviationsAMNames{"a", "A", "ATM", "c", "C", "g", "H", "Hz", "J", "K", "Kg", "L", "m", "m/s", ""};
// Holds one name; the other fourteen rows stay empty.
const Names kAbbreviationsNZNames{"Nm", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};
const Names kFundamentalNames{"\u03C0", "e", "", "g", "G", "k", "H", "", "", "", "", "", "", "", ""};
// Fills all fifteen rows. Each name shows beside the word at the same index of table "103".
const Names kGreekNames{"\u03B1", "\u03B2", "\u03B4", "\u03B5", "\u03B3", "\u03BB", "\u03BC", "\u03BD",
                        "\u03C0", "\u03C1", "\u03C3", "\u03C4", "\u03C8", "\u03C9", "\u03D5"};
const Names kHeatNames{"Water", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};
// N-ARY SUMMATION, INCREMENT and UP TACK: not the Greek capitals.
const Names kSymbolNames{"\u2211", "\u2206", "\u22A5", "", "", "", "", "", "", "", "", "", "", "", ""};
// Rows 10 and 12 are blank separators, and every planet table leaves them empty as well.
const Names kPlanetNames{"Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto", "",
                         "Moon", "", "Sun", "", ""};
// Row 4 is blank, and both particle tables leave it empty.
const Names kParticleNames{"Electron", "Proton", "Neutron", "", "Alpha", "Beta", "Gamma", "", "", "", "", "", "", "", ""};

// Masses in kilograms, radii and distances in metres, periods in days,
// velocities in metres per second.
const Reference kReferences[] = {
  {"100", kAbbreviationsAMNames, {"Acceleration", "Amps", "Atmospheres", "Light Speed", "Coulombs", "Gravity",
                                  "Height", "Hertz", "Joules", "Kelvin", "Kilogram", "Length", "Meters",
                                  "meters/second", ""}},
  {"101", kAbbreviationsNZNames, {"Newton-Meter", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
  {"102", kFundamentalNames,     {"3.141592654", "2.718281828", "", "9.81", "6.67e-11", "9e9", "", "", "", "", "",
                                  "", "", "", ""}},
  {"103", kGreekNames,           {"Alpha", "Beta", "Delta", "Epsilon", "Gamma", "Lamda", "Mu", "Nu", "Pi", "Rho",
                                  "Sigma", "Tau", "Psi", "Omega", "Phi"}},
  {"104", kHeatNames,            {"333.5 kJ/Kg", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
  //                              Mercury      Venus        Earth        Mars         Jupiter     Saturn       Uranus       Neptune      Pluto          Moon            Sun
  {"105", kPlanetNames,          {"3.302e23",  "48.685e23", "59.736e23", "6.4185e23", "18986e23", "5684.6e23", "868.32e23", "1024.3e23", "0.15e23", "", "7.35e22",  "", "1.99e30",  "", ""}},
  {"106", kPlanetNames,          {"2440e3",    "6052e3",    "6378e3",    "3397e3",    "71492e3",  "60268e3",   "25559e3",   "24764e3",   "1151e3",  "", "1737.1e3", "", "6.96e8",   "", ""}},
  {"107", kPlanetNames,          {"57.9e9",    "108.2e9",   "149.6e9",   "227.9e9",   "778.6e9",  "1433.5e9",  "2872.5e9",  "4495.1e9",  "5870e9",  "", "n/a",      "", "n/a",      "", ""}},
  {"108", kPlanetNames,          {"88.0",      "224.7",     "365.2",     "687.0",     "4331",     "10747",     "30589",     "59800",     "90588",   "", "27.3",     "", "n/a",      "", ""}},
  {"109", kPlanetNames,          {"47900",     "35000",     "29800",     "24100",     "13100",    "9700",      "6800",      "5400",      "4700",    "", "1000",     "", "n/a",      "", ""}},
  {"110", kPlanetNames,          {"4300",      "10400",     "11200",     "5000",      "59500",    "35500",     "21300",     "23500",     "1100",    "", "2400",     "", "617700",   "", ""}},
  {"111", kSymbolNames,          {"Sigma", "Delta", "Perpindicular", "", "", "", "", "", "", "", "", "", "", "", ""}},
  //                              Electron       Proton        Neutron           Alpha       Beta           Gamma
  {"112", kParticleNames,        {"9.10938e-31", "1.6726e-27", "1.6749e-27", "", "6.65e-27", "9.10938e-31", "0", "", "", "", "", "", "", "", ""}},
  {"113", kParticleNames,        {"1.60217e-19", "1.60217e-19", "0",         "", "2+",       "1+",          "0", "", "", "", "", "", "", "", ""}},
};

// clang-format on

const Names kNotationNames{"Notation:", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};

// Starts a Panel with the category and every row name converted to std::string. All values begin
// as empty text, so callers fill only the rows they have.
Panel withNames(Category category, const Names& names) {
  Panel p{category, {}, {}};
  for (int r = 0; r < kRows; ++r) p.names[r] = std::string(names[r]);
  return p;
}

}  // namespace

// Hands out the same array the Length panels are built from, so the page's Length names match what
// panel writes.
const std::array<std::string_view, kRows>& lengthNames() { return kLengthNames; }

// Looks through the tables in a fixed order and returns at the first code that matches.
std::optional<Panel> panel(std::string_view code, double x) {
  for (const FactorCategory& c : kFactorCategories) {
    for (const Unit& u : c.units) {
      if (u.code != code) continue;
      Panel p = withNames(c.category, c.names);
      // Cells marked None stay empty. Length row 5 has neither a name nor a value, so the blank
      // separator shows nothing.
      for (int r = 0; r < kRows; ++r)
        if (u.line[r].op != Cell::None) p.values[r] = kit::Str(apply(u.line[r], x));
      return p;
    }
  }
  // The temperature codes need formulas with an offset, which a single multiply-or-divide Cell
  // cannot express.
  if (code == "90" || code == "91" || code == "92") {
    Panel p = withNames(Category::Temperature, kTemperatureNames);
    const std::array<double, 3> t = temperatures(code, x);
    // Only the first three rows get values; the other twelve keep the empty text they got from
    // withNames.
    for (int r = 0; r < 3; ++r) p.values[r] = kit::Str(t[r]);
    return p;
  }
  // Reference tables ignore x entirely, so any source value gives the same panel.
  for (const Reference& ref : kReferences) {
    if (ref.code != code) continue;
    Panel p = withNames(Category::Reference, ref.names);
    // Copies all fifteen texts, including the blank ones.
    for (int r = 0; r < kRows; ++r) p.values[r] = std::string(ref.values[r]);
    return p;
  }
  // The last code checked. Its single row writes x through kit::Format with kNotationPattern.
  if (code == "114") {
    Panel p = withNames(Category::Notation, kNotationNames);
    p.values[0] = kit::Format(x, kNotationPattern);
    return p;
  }
  // Reached for the empty code and for any text not found in the tables. The page then returns
  // before clearing, so its labels stay as they were.
  return std::nullopt;
}

}  // namespace units
