/*
 * Builds the Matrices tab from a table of control rows and a table of button handlers, and
 * converts between a grid of 25 entry fields and a matrices::Matrix. The constructor gives
 * kControls to Page and binds kHandlers, so pressing a button runs its member of MatricesTab.
 * Those members use read to turn a grid's texts into singles and write or writeRow to put results
 * back as text. read, write and writeRow are static and touch only the grid passed to them, so the
 * caller alone chooses which of mma, mmb and mmc is read and which is written.
 */
#include "tabs/matrices/matricestab.h"

#include "page/pictures.h"

namespace {

using kit::Kind;

// Every row of kControls places its control on the tab through this copy of MatricesTab::kTab, so
// changing the header's value moves all the controls together. The names mma1 … mma25, mmb1 …
// mmb25 and mmc1 … mmc25 are the ones the header's grid families look up through the patterns
// "mma#", "mmb#" and "mmc#". Fields such as multiplyaby and rowindentity are looked up by their
// exact names. Renaming a row therefore means renaming its lookup too. The idx column gives the
// focus position, not the creation order, which is why the strip's buttons (111 to 113) come
// before the scalar fields even though they are created after them.
constexpr int kTab = MatricesTab::kTab;

// The tab's controls in creation order: the cells of C, B and A, the row
// operations' fields and labels, the frames, the buttons, the hint and the
// scalar fields, the strip's buttons and its arrow. Every control is a child
// of the tab, the cells too (the frames only surround them). The focus runs
// through Matrix C, B and A row by row, the strip's six fields, the buttons,
// then the two scalar fields.
// clang-format off
const kit::ControlRow kControls[] = {
  // name           kind              left top    w    h  tab    idx parent       size text                            options
  // Matrix C, the result matrix: cells 1 to 25, row by row.
  {"mmc1",          Kind::TextClass,  636, 123,  37,  22, kTab,   0, "TabPanel1", 12, "",                             ""},
  {"mmc2",          Kind::TextClass,  680, 123,  37,  22, kTab,   1, "TabPanel1", 12, "",                             ""},
  {"mmc3",          Kind::TextClass,  725, 123,  37,  22, kTab,   2, "TabPanel1", 12, "",                             ""},
  {"mmc4",          Kind::TextClass,  770, 123,  37,  22, kTab,   3, "TabPanel1", 12, "",                             ""},
  {"mmc5",          Kind::TextClass,  815, 123,  37,  22, kTab,   4, "TabPanel1", 12, "",                             ""},
  {"mmc6",          Kind::TextClass,  636, 156,  37,  22, kTab,   5, "TabPanel1", 12, "",                             ""},
  {"mmc7",          Kind::TextClass,  680, 156,  37,  22, kTab,   6, "TabPanel1", 12, "",                             ""},
  {"mmc8",          Kind::TextClass,  725, 156,  37,  22, kTab,   7, "TabPanel1", 12, "",                             ""},
  {"mmc9",          Kind::TextClass,  770, 156,  37,  22, kTab,   8, "TabPanel1", 12, "",                             ""},
  {"mmc10",         Kind::TextClass,  815, 156,  37,  22, kTab,   9, "TabPanel1", 12, "",                             ""},
  {"mmc11",         Kind::TextClass,  636, 189,  37,  22, kTab,  10, "TabPanel1", 12, "",                             ""},
  {"mmc12",         Kind::TextClass,  680, 189,  37,  22, kTab,  11, "TabPanel1", 12, "",                             ""},
  {"mmc13",         Kind::TextClass,  725, 189,  37,  22, kTab,  12, "TabPanel1", 12, "",                             ""},
  {"mmc14",         Kind::TextClass,  770, 189,  37,  22, kTab,  13, "TabPanel1", 12, "",                             ""},
  {"mmc15",         Kind::TextClass,  815, 189,  37,  22, kTab,  14, "TabPanel1", 12, "",                             ""},
  {"mmc16",         Kind::TextClass,  636, 222,  37,  22, kTab,  15, "TabPanel1", 12, "",                             ""},
  {"mmc17",         Kind::TextClass,  680, 222,  37,  22, kTab,  16, "TabPanel1", 12, "",                             ""},
  {"mmc18",         Kind::TextClass,  725, 222,  37,  22, kTab,  17, "TabPanel1", 12, "",                             ""},
  {"mmc19",         Kind::TextClass,  770, 222,  37,  22, kTab,  18, "TabPanel1", 12, "",                             ""},
  {"mmc20",         Kind::TextClass,  815, 222,  37,  22, kTab,  19, "TabPanel1", 12, "",                             ""},
  {"mmc21",         Kind::TextClass,  636, 256,  37,  22, kTab,  20, "TabPanel1", 12, "",                             ""},
  {"mmc22",         Kind::TextClass,  680, 256,  37,  22, kTab,  21, "TabPanel1", 12, "",                             ""},
  {"mmc23",         Kind::TextClass,  725, 256,  37,  22, kTab,  22, "TabPanel1", 12, "",                             ""},
  {"mmc24",         Kind::TextClass,  770, 256,  37,  22, kTab,  23, "TabPanel1", 12, "",                             ""},
  {"mmc25",         Kind::TextClass,  815, 256,  37,  22, kTab,  24, "TabPanel1", 12, "",                             ""},
  // Matrix B: cells 1 to 25, row by row.
  {"mmb1",          Kind::TextClass,  382, 123,  37,  22, kTab,  25, "TabPanel1", 12, "",                             ""},
  {"mmb2",          Kind::TextClass,  426, 123,  37,  22, kTab,  26, "TabPanel1", 12, "",                             ""},
  {"mmb3",          Kind::TextClass,  471, 123,  37,  22, kTab,  27, "TabPanel1", 12, "",                             ""},
  {"mmb4",          Kind::TextClass,  516, 123,  37,  22, kTab,  28, "TabPanel1", 12, "",                             ""},
  {"mmb5",          Kind::TextClass,  561, 123,  37,  22, kTab,  29, "TabPanel1", 12, "",                             ""},
  {"mmb6",          Kind::TextClass,  382, 156,  37,  22, kTab,  30, "TabPanel1", 12, "",                             ""},
  {"mmb7",          Kind::TextClass,  426, 156,  37,  22, kTab,  31, "TabPanel1", 12, "",                             ""},
  {"mmb8",          Kind::TextClass,  471, 156,  37,  22, kTab,  32, "TabPanel1", 12, "",                             ""},
  {"mmb9",          Kind::TextClass,  516, 156,  37,  22, kTab,  33, "TabPanel1", 12, "",                             ""},
  {"mmb10",         Kind::TextClass,  561, 156,  37,  22, kTab,  34, "TabPanel1", 12, "",                             ""},
  {"mmb11",         Kind::TextClass,  382, 189,  37,  22, kTab,  35, "TabPanel1", 12, "",                             ""},
  {"mmb12",         Kind::TextClass,  426, 189,  37,  22, kTab,  36, "TabPanel1", 12, "",                             ""},
  {"mmb13",         Kind::TextClass,  471, 189,  37,  22, kTab,  37, "TabPanel1", 12, "",                             ""},
  {"mmb14",         Kind::TextClass,  516, 189,  37,  22, kTab,  38, "TabPanel1", 12, "",                             ""},
  {"mmb15",         Kind::TextClass,  561, 189,  37,  22, kTab,  39, "TabPanel1", 12, "",                             ""},
  {"mmb16",         Kind::TextClass,  382, 222,  37,  22, kTab,  40, "TabPanel1", 12, "",                             ""},
  {"mmb17",         Kind::TextClass,  426, 222,  37,  22, kTab,  41, "TabPanel1", 12, "",                             ""},
  {"mmb18",         Kind::TextClass,  471, 222,  37,  22, kTab,  42, "TabPanel1", 12, "",                             ""},
  {"mmb19",         Kind::TextClass,  516, 222,  37,  22, kTab,  43, "TabPanel1", 12, "",                             ""},
  {"mmb20",         Kind::TextClass,  561, 222,  37,  22, kTab,  44, "TabPanel1", 12, "",                             ""},
  {"mmb21",         Kind::TextClass,  382, 256,  37,  22, kTab,  45, "TabPanel1", 12, "",                             ""},
  {"mmb22",         Kind::TextClass,  426, 256,  37,  22, kTab,  46, "TabPanel1", 12, "",                             ""},
  {"mmb23",         Kind::TextClass,  471, 256,  37,  22, kTab,  47, "TabPanel1", 12, "",                             ""},
  {"mmb24",         Kind::TextClass,  516, 256,  37,  22, kTab,  48, "TabPanel1", 12, "",                             ""},
  {"mmb25",         Kind::TextClass,  561, 256,  37,  22, kTab,  49, "TabPanel1", 12, "",                             ""},
  // Matrix A, the working matrix: cells 1 to 25, row by row.
  {"mma1",          Kind::TextClass,  127, 123,  37,  22, kTab,  50, "TabPanel1", 12, "",                             ""},
  {"mma2",          Kind::TextClass,  171, 123,  37,  22, kTab,  51, "TabPanel1", 12, "",                             ""},
  {"mma3",          Kind::TextClass,  216, 123,  37,  22, kTab,  52, "TabPanel1", 12, "",                             ""},
  {"mma4",          Kind::TextClass,  261, 123,  37,  22, kTab,  53, "TabPanel1", 12, "",                             ""},
  {"mma5",          Kind::TextClass,  306, 123,  37,  22, kTab,  54, "TabPanel1", 12, "",                             ""},
  {"mma6",          Kind::TextClass,  127, 156,  37,  22, kTab,  55, "TabPanel1", 12, "",                             ""},
  {"mma7",          Kind::TextClass,  171, 156,  37,  22, kTab,  56, "TabPanel1", 12, "",                             ""},
  {"mma8",          Kind::TextClass,  216, 156,  37,  22, kTab,  57, "TabPanel1", 12, "",                             ""},
  {"mma9",          Kind::TextClass,  261, 156,  37,  22, kTab,  58, "TabPanel1", 12, "",                             ""},
  {"mma10",         Kind::TextClass,  306, 156,  37,  22, kTab,  59, "TabPanel1", 12, "",                             ""},
  {"mma11",         Kind::TextClass,  127, 189,  37,  22, kTab,  60, "TabPanel1", 12, "",                             ""},
  {"mma12",         Kind::TextClass,  171, 189,  37,  22, kTab,  61, "TabPanel1", 12, "",                             ""},
  {"mma13",         Kind::TextClass,  216, 189,  37,  22, kTab,  62, "TabPanel1", 12, "",                             ""},
  {"mma14",         Kind::TextClass,  261, 189,  37,  22, kTab,  63, "TabPanel1", 12, "",                             ""},
  {"mma15",         Kind::TextClass,  306, 189,  37,  22, kTab,  64, "TabPanel1", 12, "",                             ""},
  {"mma16",         Kind::TextClass,  127, 222,  37,  22, kTab,  65, "TabPanel1", 12, "",                             ""},
  {"mma17",         Kind::TextClass,  171, 222,  37,  22, kTab,  66, "TabPanel1", 12, "",                             ""},
  {"mma18",         Kind::TextClass,  216, 222,  37,  22, kTab,  67, "TabPanel1", 12, "",                             ""},
  {"mma19",         Kind::TextClass,  261, 222,  37,  22, kTab,  68, "TabPanel1", 12, "",                             ""},
  {"mma20",         Kind::TextClass,  306, 222,  37,  22, kTab,  69, "TabPanel1", 12, "",                             ""},
  {"mma21",         Kind::TextClass,  127, 256,  37,  22, kTab,  70, "TabPanel1", 12, "",                             ""},
  {"mma22",         Kind::TextClass,  171, 256,  37,  22, kTab,  71, "TabPanel1", 12, "",                             ""},
  {"mma23",         Kind::TextClass,  216, 256,  37,  22, kTab,  72, "TabPanel1", 12, "",                             ""},
  {"mma24",         Kind::TextClass,  261, 256,  37,  22, kTab,  73, "TabPanel1", 12, "",                             ""},
  {"mma25",         Kind::TextClass,  306, 256,  37,  22, kTab,  74, "TabPanel1", 12, "",                             ""},
  // The row operations strip: its heading and its fields and labels, left to right.
  {"StaticText102", Kind::Label,      113, 438, 761,  19, kTab,  75, "TabPanel1", 15, "Row Operations (On Matrix A)", "center"},
  {"rowindentity",  Kind::TextClass,  293, 469,  27,  28, kTab,  76, "TabPanel1", 12, "",                             ""},
  {"torow",         Kind::TextClass,  359, 469,  27,  28, kTab,  77, "TabPanel1", 12, "",                             ""},
  {"multiplyrow",   Kind::TextClass,  517, 469,  27,  28, kTab,  80, "TabPanel1", 12, "",                             ""},
  {"bythis",        Kind::TextClass,  570, 469,  27,  28, kTab,  81, "TabPanel1", 12, "",                             ""},
  {"StaticText103", Kind::Label,      550, 472,  15,  23, kTab,  82, "TabPanel1", 12, "by",                           "left"},
  {"addrow1",       Kind::TextClass,  717, 469,  27,  28, kTab,  83, "TabPanel1", 12, "",                             ""},
  {"addrow2",       Kind::TextClass,  770, 469,  27,  28, kTab,  84, "TabPanel1", 12, "",                             ""},
  {"StaticText104", Kind::Label,      750, 471,  15,  23, kTab,  85, "TabPanel1", 12, "to",                           "left"},
  // The frames, created after the cells they frame, which stay children of the tab.
  {"GroupBox10",    Kind::GroupBox,   113,  68, 240, 251, kTab,  92, "TabPanel1", 12, "Matrix A (Working Matrix)",    ""},
  {"GroupBox14",    Kind::GroupBox,   369,  68, 240, 251, kTab,  97, "TabPanel1", 12, "Matrix B",                     ""},
  {"GroupBox15",    Kind::GroupBox,   625,  68, 240, 251, kTab,  98, "TabPanel1", 12, "Matrix C (Result Matrix)",     ""},
  // The arithmetic buttons; in the second row the copy buttons stand one pixel higher.
  {"PushButton54",  Kind::PushButton, 150, 363, 129,  20, kTab, 102, "TabPanel1", 12, "Add A to B",                   ""},
  {"PushButton55",  Kind::PushButton, 286, 363, 129,  20, kTab, 103, "TabPanel1", 12, "Subtract A from B",            ""},
  {"PushButton56",  Kind::PushButton, 423, 363, 129,  20, kTab, 104, "TabPanel1", 12, "Subtract B from A",            ""},
  {"PushButton57",  Kind::PushButton, 560, 363, 129,  20, kTab, 105, "TabPanel1", 12, "Mulitply A to B",              ""},
  {"PushButton58",  Kind::PushButton, 697, 363, 129,  20, kTab, 106, "TabPanel1", 12, "Multiply B to A",              ""},
  {"PushButton59",  Kind::PushButton, 175, 403, 129,  20, kTab, 107, "TabPanel1", 12, "Multiply A by",                ""},
  {"PushButton60",  Kind::PushButton, 358, 403, 129,  20, kTab, 108, "TabPanel1", 12, "Multiply B by",                ""},
  {"PushButton61",  Kind::PushButton, 542, 402, 129,  20, kTab, 109, "TabPanel1", 12, "Copy C to A",                  ""},
  {"PushButton62",  Kind::PushButton, 683, 402, 129,  20, kTab, 110, "TabPanel1", 12, "Copy C to B",                  ""},
  // The hint below the frames and the two scalar fields, last in the focus order.
  {"StaticText192", Kind::Label,      114, 329, 751,  20, kTab, 114, "TabPanel1", 11, "Leave unnecessary entries as either blank or zero.", "center; color=#8a8a8a"},
  {"multiplyaby",   Kind::TextClass,  316, 398,  27,  28, kTab, 115, "TabPanel1", 12, "",                             ""},
  {"multiplybby",   Kind::TextClass,  499, 398,  27,  28, kTab, 116, "TabPanel1", 12, "",                             ""},
  // The strip's buttons, and the arrow between the two rows of a swap.
  {"PushButton65",  Kind::PushButton, 182, 469, 102,  22, kTab, 111, "TabPanel1", 12, "Swap Rows",                    "help=quations"},
  {"PushButton66",  Kind::PushButton, 397, 472, 110,  20, kTab, 112, "TabPanel1", 12, "Multiply Rows",                "help=quations"},
  {"PushButton67",  Kind::PushButton, 607, 472, 100,  20, kTab, 113, "TabPanel1", 12, "Add Row",                      "help=quations"},
  {"Canvas3",       Kind::Canvas,     324, 476,  32,  15, kTab, 117, "TabPanel1",  0, "",                             "lockleft; locktop", &pictures::arrowacross},
};
// clang-format on

const kit::Handler<MatricesTab> kHandlers[] = {
    // Arithmetic
    {"PushButton54", kit::Event::Action, &MatricesTab::PushButton54_Action},
    {"PushButton55", kit::Event::Action, &MatricesTab::PushButton55_Action},
    {"PushButton56", kit::Event::Action, &MatricesTab::PushButton56_Action},
    {"PushButton57", kit::Event::Action, &MatricesTab::PushButton57_Action},
    {"PushButton58", kit::Event::Action, &MatricesTab::PushButton58_Action},
    {"PushButton59", kit::Event::Action, &MatricesTab::PushButton59_Action},
    {"PushButton60", kit::Event::Action, &MatricesTab::PushButton60_Action},
    {"PushButton61", kit::Event::Action, &MatricesTab::PushButton61_Action},
    {"PushButton62", kit::Event::Action, &MatricesTab::PushButton62_Action},
    // Row operations
    {"PushButton65", kit::Event::Action, &MatricesTab::PushButton65_Action},
    {"PushButton66", kit::Event::Action, &MatricesTab::PushButton66_Action},
    {"PushButton67", kit::Event::Action, &MatricesTab::PushButton67_Action},
};

}  // namespace

// Page is constructed before any of MatricesTab's member initializers run, because a base class is
// always built first. The header's field and family lookups therefore run on a page that already
// holds the controls of kControls. bind runs in the body, after every member is initialized. It
// connects the Action event of each button named in kHandlers to its member function on this
// object, covering the nine arithmetic buttons and the three row operations.
MatricesTab::MatricesTab(kit::Window& window) : Page(window, kControls) { bind(*this, kHandlers); }

// ---------------------------------------------------------------- cells

matrices::Matrix MatricesTab::read(const Grid& grid) {
  // The Matrix starts zero-initialized, but the loops below overwrite all 25 entries, so none of
  // those zeros reaches the caller.
  matrices::Matrix m{};
  // Rows and columns run from 1 to match cell(), while the Matrix is indexed from 0. For r = 2 and
  // c = 3, the text of cell(grid, 2, 3) goes through kit::readSingle and lands in m[1][2]. The
  // grid is read row by row, the same order write uses.
  for (int r = 1; r <= 5; ++r)
    for (int c = 1; c <= 5; ++c) m[r - 1][c - 1] = kit::readSingle(cell(grid, r, c));
  // Returned by value. Reading never changes a grid's texts, so an operand keeps exactly what was
  // typed into it.
  return m;
}

// Every read of an operation is finished before its first write, because m is a Matrix that is
// already fully computed. In write(mma, read(mmc)), the argument is evaluated in full before write
// starts. In combine and scale, the operands are read into locals first. So even a grid that is
// both read and written is never read half-changed.
void MatricesTab::write(const Grid& grid, const matrices::Matrix& m) {
  // Rows 1 to 5 in turn, so all 25 cells are written in the same order read visits them. The fixed
  // bound of five matches matrixrules.cpp, whose loops also run to index 4.
  for (int r = 1; r <= 5; ++r) writeRow(grid, m, r);
}

// Writes only row r, leaving the other twenty cells with their texts exactly as they were, so a
// caller that changed one row can rewrite just that row. r must be 1 to 5, because it indexes m[r
// - 1] directly and nothing here checks it.
void MatricesTab::writeRow(const Grid& grid, const matrices::Matrix& m, int r) {
  // Each value goes out through kit::write as the Str of its single, not the text that was typed.
  // For example, m[r - 1][0] is written to cell(grid, r, 1), and the columns follow left to right.
  for (int c = 1; c <= 5; ++c) kit::write(cell(grid, r, c), m[r - 1][c - 1]);
}
