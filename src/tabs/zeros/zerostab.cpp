/*
 * Builds the Zeroes tab from a table of control rows and a table of event bindings, then runs the
 * tab's handlers, which move texts between the widgets and the rules in zerosrules. The grid's
 * fields are the only store of the division: each pass of zerocalc reads them back as texts and
 * writes its results into them, so what the user sees is what the next pass uses. The division
 * handlers share recalculate, which divides and then crops. The store and clear buttons share the
 * slot counter sz, whose next value nextSlot picks.
 */
#include "tabs/zeros/zerostab.h"

#include "tabs/zeros/zeroshelp.h"
#include "tabs/zeros/zerosrules.h"

namespace {

using kit::Kind;

// Every row of kRows and the class's own kTab name the same tab, so changing the class constant
// moves every control row with it.
constexpr int kTab = ZeroesTab::kTab;
// Anchored to the window's left and top edges.
constexpr std::string_view kAnchored = "lockleft;locktop";

// The tab's 86 controls in creation order, which is their keyboard order
// (the TabIndex column), the fraction bar last. The power labels hold "x",
// a superscript digit, a blank and "+".
// clang-format off
const kit::ControlRow kRows[] = {
  // name                     kind              left top  w    h   tab   idx parent      size text                                                      options
  // The entry row: the coefficients of x^7 down to the constant.
  {"zero1",                   Kind::TextClass,   164, 110, 35, 22, kTab,   0, "TabPanel1", 12, "",                                                        "right"},
  {"zero2",                   Kind::TextClass,   246, 110, 35, 22, kTab,   1, "TabPanel1", 12, "",                                                        "right"},
  {"zero3",                   Kind::TextClass,   329, 110, 35, 22, kTab,   2, "TabPanel1", 12, "",                                                        "right"},
  {"zero4",                   Kind::TextClass,   413, 110, 35, 22, kTab,   3, "TabPanel1", 12, "",                                                        "right"},
  {"zero5",                   Kind::TextClass,   495, 110, 35, 22, kTab,   4, "TabPanel1", 12, "",                                                        "right"},
  {"zero6",                   Kind::TextClass,   576, 110, 35, 22, kTab,   5, "TabPanel1", 12, "",                                                        "right"},
  {"zero7",                   Kind::TextClass,   658, 110, 35, 22, kTab,   6, "TabPanel1", 12, "",                                                        "right"},
  {"zero8",                   Kind::TextClass,   739, 110, 35, 22, kTab,   7, "TabPanel1", 12, "",                                                        "right"},
  {"StaticText76",            Kind::Label,       774, 112, 32, 20, kTab,  22, "TabPanel1", 14, "= 0",                                                     "center"},
  {"StaticText83",            Kind::Label,       162, 75, 699, 20, kTab,  28, "TabPanel1", 11, "Enter in Values for Polynomial. Leave missing terms as zero.", ""},
  {"PushButton3",             Kind::PushButton,  373, 317, 94, 20, kTab,  29, "TabPanel1", 12, "Calculate",                                               "default;lockbottom"},
  // The candidate's numerator, then the grid row by row.
  {"c",                       Kind::TextClass,   234, 209, 40, 22, kTab,  30, "TabPanel1", 12, "1",                                                       "center"},
  {"degree1",                 Kind::TextClass,   292, 209, 50, 22, kTab,  31, "TabPanel1", 12, "",                                                        ""},
  {"degree2",                 Kind::TextClass,   346, 209, 50, 22, kTab,  32, "TabPanel1", 12, "",                                                        ""},
  {"degree3",                 Kind::TextClass,   401, 209, 50, 22, kTab,  33, "TabPanel1", 12, "",                                                        ""},
  {"degree4",                 Kind::TextClass,   455, 209, 50, 22, kTab,  34, "TabPanel1", 12, "",                                                        ""},
  {"degree5",                 Kind::TextClass,   510, 209, 50, 22, kTab,  35, "TabPanel1", 12, "",                                                        ""},
  {"degree6",                 Kind::TextClass,   564, 209, 50, 22, kTab,  36, "TabPanel1", 12, "",                                                        ""},
  {"degree7",                 Kind::TextClass,   619, 209, 50, 22, kTab,  37, "TabPanel1", 12, "",                                                        ""},
  {"degree8",                 Kind::TextClass,   674, 209, 50, 22, kTab,  38, "TabPanel1", 12, "",                                                        ""},
  {"sum2",                    Kind::TextClass,   346, 243, 50, 22, kTab,  39, "TabPanel1", 12, "",                                                        ""},
  {"sum3",                    Kind::TextClass,   401, 243, 50, 22, kTab,  40, "TabPanel1", 12, "",                                                        ""},
  {"sum4",                    Kind::TextClass,   455, 243, 50, 22, kTab,  41, "TabPanel1", 12, "",                                                        ""},
  {"sum5",                    Kind::TextClass,   510, 243, 50, 22, kTab,  42, "TabPanel1", 12, "",                                                        ""},
  {"sum6",                    Kind::TextClass,   564, 243, 50, 22, kTab,  43, "TabPanel1", 12, "",                                                        ""},
  {"sum7",                    Kind::TextClass,   619, 243, 50, 22, kTab,  44, "TabPanel1", 12, "",                                                        ""},
  {"sum8",                    Kind::TextClass,   674, 243, 50, 22, kTab,  45, "TabPanel1", 12, "",                                                        ""},
  {"result1",                 Kind::TextClass,   292, 277, 50, 22, kTab,  46, "TabPanel1", 12, "",                                                        ""},
  {"result2",                 Kind::TextClass,   346, 277, 50, 22, kTab,  47, "TabPanel1", 12, "",                                                        ""},
  {"result3",                 Kind::TextClass,   401, 277, 50, 22, kTab,  48, "TabPanel1", 12, "",                                                        ""},
  {"result4",                 Kind::TextClass,   455, 277, 50, 22, kTab,  49, "TabPanel1", 12, "",                                                        ""},
  {"result5",                 Kind::TextClass,   510, 277, 50, 22, kTab,  50, "TabPanel1", 12, "",                                                        ""},
  {"result6",                 Kind::TextClass,   565, 277, 50, 22, kTab,  51, "TabPanel1", 12, "",                                                        ""},
  {"result7",                 Kind::TextClass,   620, 277, 50, 22, kTab,  52, "TabPanel1", 12, "",                                                        ""},
  {"result8",                 Kind::TextClass,   675, 277, 50, 22, kTab,  53, "TabPanel1", 12, "",                                                        ""},
  {"PushButton4",             Kind::PushButton,  477, 317, 135, 20, kTab, 57, "TabPanel1", 12, "Shift and Store",                                         ""},
  // The candidate's denominator comes after the grid in the keyboard order.
  {"d",                       Kind::TextClass,   234, 241, 40, 22, kTab,  58, "TabPanel1", 12, "1",                                                       "center"},
  {"cropbox",                 Kind::CheckBox,    641, 319, 210, 15, kTab, 60, "TabPanel1", 12, "Crop Values from Polynomial",                             "checked"},
  {"PushButton11",            Kind::PushButton,  211, 317, 148, 20, kTab, 62, "TabPanel1", 12, "Clear Found Zeroes",                                      ""},
  // The found-zero list: eight fractions numerator over denominator, commas between them.
  {"foundupper1",             Kind::TextClass,   337, 402, 25, 22, kTab,  63, "TabPanel1", 12, "",                                                        ""},
  {"StaticText93",            Kind::Label,       334, 372, 303, 18, kTab, 64, "TabPanel1", 11, "The Found Zeroes of the Polynomial:",                     "center"},
  {"StaticText96",            Kind::Label,       368, 416, 12, 20, kTab,  65, "TabPanel1", 18, ", ",                                                      "center"},
  {"Separator1",              Kind::Separator,   337, 429, 24, 4,  kTab,  66, "TabPanel1",  0, "",                                                        ""},
  {"foundlower1",             Kind::TextClass,   337, 439, 25, 22, kTab,  67, "TabPanel1", 12, "",                                                        ""},
  {"foundupper2",             Kind::TextClass,   376, 402, 25, 22, kTab,  68, "TabPanel1", 12, "",                                                        ""},
  {"StaticText97",            Kind::Label,       407, 416, 12, 20, kTab,  69, "TabPanel1", 18, ", ",                                                      "center"},
  {"Separator2",              Kind::Separator,   376, 429, 24, 4,  kTab,  70, "TabPanel1",  0, "",                                                        ""},
  {"foundlower2",             Kind::TextClass,   376, 439, 25, 22, kTab,  71, "TabPanel1", 12, "",                                                        ""},
  {"foundupper3",             Kind::TextClass,   415, 402, 25, 22, kTab,  72, "TabPanel1", 12, "",                                                        ""},
  {"StaticText207",           Kind::Label,       446, 416, 12, 20, kTab,  73, "TabPanel1", 18, ", ",                                                      "center"},
  {"Separator3",              Kind::Separator,   415, 429, 24, 4,  kTab,  74, "TabPanel1",  0, "",                                                        ""},
  {"foundlower3",             Kind::TextClass,   415, 439, 25, 22, kTab,  75, "TabPanel1", 12, "",                                                        ""},
  {"foundupper4",             Kind::TextClass,   454, 402, 25, 22, kTab,  76, "TabPanel1", 12, "",                                                        ""},
  {"StaticText208",           Kind::Label,       485, 416, 12, 20, kTab,  77, "TabPanel1", 18, ", ",                                                      "center"},
  {"Separator4",              Kind::Separator,   454, 429, 24, 4,  kTab,  78, "TabPanel1",  0, "",                                                        ""},
  {"foundlower4",             Kind::TextClass,   454, 439, 25, 22, kTab,  79, "TabPanel1", 12, "",                                                        ""},
  {"foundupper5",             Kind::TextClass,   493, 402, 25, 22, kTab,  80, "TabPanel1", 12, "",                                                        ""},
  {"StaticText209",           Kind::Label,       524, 416, 12, 20, kTab,  81, "TabPanel1", 18, ", ",                                                      "center"},
  {"Separator5",              Kind::Separator,   493, 429, 24, 4,  kTab,  82, "TabPanel1",  0, "",                                                        ""},
  {"foundlower5",             Kind::TextClass,   493, 439, 25, 22, kTab,  83, "TabPanel1", 12, "",                                                        ""},
  {"foundupper6",             Kind::TextClass,   533, 402, 25, 22, kTab,  84, "TabPanel1", 12, "",                                                        ""},
  {"StaticText210",           Kind::Label,       564, 416, 12, 20, kTab,  85, "TabPanel1", 18, ", ",                                                      "center"},
  {"Separator6",              Kind::Separator,   533, 429, 24, 4,  kTab,  86, "TabPanel1",  0, "",                                                        ""},
  {"foundlower6",             Kind::TextClass,   533, 439, 25, 22, kTab,  87, "TabPanel1", 12, "",                                                        ""},
  {"foundupper7",             Kind::TextClass,   573, 402, 25, 22, kTab,  88, "TabPanel1", 12, "",                                                        ""},
  {"StaticText211",           Kind::Label,       604, 416, 12, 20, kTab,  89, "TabPanel1", 18, ", ",                                                      "center"},
  {"Separator7",              Kind::Separator,   573, 429, 24, 4,  kTab,  90, "TabPanel1",  0, "",                                                        ""},
  {"foundlower7",             Kind::TextClass,   573, 439, 25, 22, kTab,  91, "TabPanel1", 12, "",                                                        ""},
  {"foundupper8",             Kind::TextClass,   613, 402, 25, 22, kTab,  92, "TabPanel1", 12, "",                                                        ""},
  {"Separator8",              Kind::Separator,   613, 429, 24, 4,  kTab,  93, "TabPanel1",  0, "",                                                        ""},
  {"foundlower8",             Kind::TextClass,   613, 439, 25, 22, kTab,  94, "TabPanel1", 12, "",                                                        ""},
  {"PushButton34",            Kind::PushButton,  325, 158, 318, 20, kTab, 95, "TabPanel1", 12, "Insert Coefficients into Synthetic Division Fields",     ""},
  {"PushButton35",            Kind::PushButton,  335, 475, 303, 20, kTab, 96, "TabPanel1", 12, "What is a Zero of a Polynomial?",                         ""},
  // The L that frames the grid, and the down arrow in column 1 of the middle row.
  {"Rectangle6",              Kind::Rectangle,   282, 270, 448, 2, kTab,  97, "TabPanel1",  0, "",                                                        "lockleft;locktop;fill=#141313;border=0"},
  {"Rectangle7",              Kind::Rectangle,   282, 210, 2, 60,  kTab,  98, "TabPanel1",  0, "",                                                        "lockleft;locktop"},
  {"Canvas2",                 Kind::Canvas,      313, 243, 10, 20, kTab,  99, "TabPanel1",  0, "",                                                        kAnchored, &pictures::arrowdown},
  // Arrows at the left of c and d; they take no focus.
  {"UpDownArrows1",           Kind::UpDownArrows, 215, 208, 13, 23, kTab, 100, "TabPanel1", 0, "",                                                        kAnchored},
  {"UpDownArrows2",           Kind::UpDownArrows, 215, 240, 13, 23, kTab, 101, "TabPanel1", 0, "",                                                        kAnchored},
  {"StaticText4211213",       Kind::Label,       205, 110, 32, 20, kTab, 102, "TabPanel1", 16, "x\u2077 +",                                               "center"},
  {"StaticText42112131",      Kind::Label,       287, 110, 32, 20, kTab, 103, "TabPanel1", 16, "x\u2076 +",                                               "center"},
  {"StaticText421121311",     Kind::Label,       373, 110, 32, 20, kTab, 104, "TabPanel1", 16, "x\u2075 +",                                               "center"},
  {"StaticText4211213111",    Kind::Label,       455, 110, 32, 20, kTab, 105, "TabPanel1", 16, "x\u2074 +",                                               "center"},
  {"StaticText42112131111",   Kind::Label,       538, 110, 32, 20, kTab, 106, "TabPanel1", 16, "x\u00b3 +",                                               "center"},
  {"StaticText421121311111",  Kind::Label,       619, 110, 32, 20, kTab, 107, "TabPanel1", 16, "x\u00b2 +",                                               "center"},
  {"StaticText4211213111111", Kind::Label,       698, 110, 32, 20, kTab, 108, "TabPanel1", 16, "x\u00b9 +",                                               "center"},
  // The fraction bar between c and d, 2 pixels wide.
  {"Line15",                  Kind::Line,        233, 236, 37, 0,  kTab,   0, "TabPanel1",  0, "",                                                        "border=2"},
};

// Only these eleven events are bound. The entry row, the grid cells and the crop box have none, so
// editing them or ticking the box changes nothing until Calculate, c, d or an arrow runs the
// division again.
const kit::Handler<ZeroesTab> kHandlers[] = {
    {"PushButton3",   kit::Event::Action,     &ZeroesTab::PushButton3_Action},
    {"c",             kit::Event::TextChange, &ZeroesTab::c_TextChange},
    {"d",             kit::Event::TextChange, &ZeroesTab::d_TextChange},
    {"UpDownArrows1", kit::Event::Up,         &ZeroesTab::UpDownArrows1_Up},
    {"UpDownArrows1", kit::Event::Down,       &ZeroesTab::UpDownArrows1_Down},
    {"UpDownArrows2", kit::Event::Up,         &ZeroesTab::UpDownArrows2_Up},
    {"UpDownArrows2", kit::Event::Down,       &ZeroesTab::UpDownArrows2_Down},
    {"PushButton34",  kit::Event::Action,     &ZeroesTab::PushButton34_Action},
    {"PushButton4",   kit::Event::Action,     &ZeroesTab::PushButton4_Action},
    {"PushButton11",  kit::Event::Action,     &ZeroesTab::PushButton11_Action},
    {"PushButton35",  kit::Event::Action,     &ZeroesTab::PushButton35_Action},
};
// clang-format on

}  // namespace

// The initial "1" of c and d is in place before the handlers are bound, so
// building the tab divides nothing.
ZeroesTab::ZeroesTab(kit::Window& window) : Page(window, kRows) { bind<ZeroesTab>(*this, kHandlers); }

// ---------------------------------------------------------------- division and crop

void ZeroesTab::zerocalc() {
  // Eight passes; each reads the grid afresh, so it takes the middle row as
  // the pass before wrote it, and writes column by column from the left.
  for (int pass = 0; pass < zeros::kColumns; ++pass) {
    // The rows are rebuilt on each pass, so the pass sees the texts the previous pass wrote. The
    // middle row's index 0 stays empty, and divisionPass never reads it.
    zeros::Row top, middle;
    for (int k = 1; k <= zeros::kColumns; ++k) top[k - 1] = degree(k).text();
    // sum starts at column 2, so column k sits at index k - 1 and sum(1) is never asked for.
    for (int k = 2; k <= zeros::kColumns; ++k) middle[k - 1] = sum(k).text();
    // c and d are read again on each pass, but nothing between passes writes to them, so all eight
    // passes divide by the same z.
    const float z = zeros::candidate(kit::readDouble(c), kit::readDouble(d));
    // Example for x^2 - 3x + 2 and z = 1: pass 1 writes middle 2 = 1 from a(1) alone. Pass 2 reads
    // it, so bottom 2 = -3 + 1 = -2 and middle 3 = -2. Pass 3 gives bottom 3 = 2 + (-2) = 0, the
    // remainder. Each pass settles one more column, so eight passes reach column 8.
    const zeros::Division out = zeros::divisionPass(top, middle, z);
    kit::write(result(1), out.bottom[0]);
    for (int k = 2; k <= zeros::kColumns; ++k) {
      // The sums written here are the s(k) the next pass reads back, so the grid itself carries
      // the division from pass to pass.
      kit::write(sum(k), out.middle[k - 1]);
      // Bottom cells are written in the same pass as the sums, so after a pass the result row
      // reflects the sums this pass read, not the ones it just wrote.
      kit::write(result(k), out.bottom[k - 1]);
    }
  }
}

// Crops by the entry row, not by the grid: if the entry row was edited after the insert, the
// columns blanked follow the new entries.
void ZeroesTab::zeroclearing() {
  zeros::Row entries;
  for (int k = 1; k <= zeros::kColumns; ++k) entries[k - 1] = zero(k).text();
  // skipCount tops out at 6, so the loop starts at column 3 or later and never asks sum for a
  // column below 2.
  const int unused = zeros::skipCount(entries);
  // Example: entries 0, 0, 0, 0, 0, 1, -3, 2 give unused = 5. Columns 4 to 8 of all three rows are
  // emptied, and columns 1 to 3 keep the quotient and remainder. With unused = 0 the loop starts
  // at 9 and empties nothing.
  for (int k = zeros::kColumns - unused + 1; k <= zeros::kColumns; ++k) {
    kit::write(degree(k), "");
    kit::write(sum(k), "");
    kit::write(result(k), "");
  }
}

// The division must come before the crop: zerocalc writes every column of the middle and bottom
// rows, so a crop done first would be undone.
void ZeroesTab::recalculate(bool focusToC) {
  zerocalc();
  if (focusToC) c.setFocus();
  // The box's tick is read at each division, so ticking or unticking it takes effect at the next
  // one.
  if (cropbox.value()) zeroclearing();
}

void ZeroesTab::stepField(kit::TextField& field, bool up) {
  // Example: c reading 2.7 steps up to 3 and down to 1, since truncation first gives 2. A field
  // reading -2.7 truncates to -2 and steps up to -1.
  kit::write(field, zeros::step(kit::readDouble(field), up));
}

// Calculate divides with the texts as they stand and then moves the focus to c.
void ZeroesTab::PushButton3_Action() { recalculate(true); }

// Every key in c, including one that leaves it empty or half typed, divides again with whatever c
// then reads.
void ZeroesTab::c_TextChange() { recalculate(true); }

// Typing in d divides after every key but leaves the focus in d, so the
// next key the user types still lands there.
void ZeroesTab::d_TextChange() { recalculate(false); }

// An arrow's write raises its field's change, which divides once; the arrow
// then divides again, to the same grid.
void ZeroesTab::UpDownArrows1_Up() {
  // The step is written first, so the division below reads the stepped c.
  stepField(c, true);
  recalculate(true);
}

void ZeroesTab::UpDownArrows1_Down() {
  stepField(c, false);
  recalculate(true);
}

// A step of d to 0 makes the candidate an infinity or not-a-number, and the division below shows
// it.
void ZeroesTab::UpDownArrows2_Up() {
  stepField(d, true);
  // d's arrows still send the focus to c, unlike typing in d.
  recalculate(true);
}

void ZeroesTab::UpDownArrows2_Down() {
  stepField(d, false);
  recalculate(true);
}

// ---------------------------------------------------------------- insert

void ZeroesTab::PushButton34_Action() {
  zeros::Row entries;
  for (int k = 1; k <= zeros::kColumns; ++k) entries[k - 1] = zero(k).text();
  // Example: entries 0, 0, 0, 0, 0, 1, -3, 2 give a top row of 1, -3, 2 followed by five empty
  // cells. All eight entries reading 0 leave 0, 0 in columns 1 and 2, since skipCount stops at
  // six.
  const zeros::Row top = zeros::insertCoefficients(entries);
  // Every degree cell is emptied before any gets its new text. Nothing here divides, so the middle
  // and bottom rows keep the last division until one of the handlers above runs another.
  for (int k = 1; k <= zeros::kColumns; ++k) kit::write(degree(k), "");
  // top holds the entered texts unchanged, so 2.50 reaches the grid as 2.50. The division copies
  // column 1's text into result 1 as is and reads the other cells as numbers.
  for (int k = 1; k <= zeros::kColumns; ++k) kit::write(degree(k), top[k - 1]);
}

// ---------------------------------------------------------------- found zeros

// The bottom row moves up unchanged, remainder column included, and c/d is
// kept in the next slot; nothing checks that the remainder is 0.
void ZeroesTab::PushButton4_Action() {
  // Nothing divides here: the middle and bottom rows keep the finished division until the next one
  // runs against the new top row.
  for (int k = 1; k <= zeros::kColumns; ++k) kit::write(degree(k), result(k).text());
  // sz advances before the writes, so afterwards it names the slot just filled. Example: sz = 0
  // fills slot 1, and sz = 8 wraps to slot 1, writing over the first stored zero. Any sz outside 0
  // to 7 also gives 1.
  sz = zeros::nextSlot(sz);
  // The texts are copied as typed, so a c of 2 over a d of 4 is stored as 2 and 4, not reduced.
  kit::write(foundupper(sz), c.text());
  kit::write(foundlower(sz), d.text());
}

// Each of the eight slots is emptied and sz is reset to 0, so the next store fills slot 1; the
// grid is left as it is.
void ZeroesTab::PushButton11_Action() {
  for (int n = 1; n <= zeros::kSlots; ++n) {
    kit::write(foundupper(n), "");
    kit::write(foundlower(n), "");
  }
  sz = 0;
}

// ---------------------------------------------------------------- help

void ZeroesTab::PushButton35_Action() { kit::show<zeropolynomial>(); }
