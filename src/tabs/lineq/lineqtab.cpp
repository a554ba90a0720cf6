/*
 * Runs the "Lin Eq." tab: it lays out a 5 × 5 coefficient grid with its constants, a size popup
 * and result fields, and solves the chosen system by Cramer's rule through the lineq functions.
 * The popup writes its row index as text into the hidden matrixdeterminer field, and both the
 * popup handler and the solve button read the size back from that text, so that field is the only
 * record of the chosen size. Solving reads every grid field as a single, takes the top-left n × n
 * block, and writes each column-swap determinant, each unknown and the coefficient determinant.
 * Two to four unknowns go through one template, while five go through six steps that share member
 * variables and must run in order.
 */
#include "tabs/lineq/lineqtab.h"

#include <cstdint>

#include "kit/numbers.h"

namespace {

using kit::Kind;

// Each control row below carries this tab number, so every control is created on the page's own
// tab.
constexpr int kTab = LinEqTab::kTab;

// The tab's controls in creation order; the tab index of each is its place
// in this order. The column heads come after the fields they frame and lie
// below them. Positions are window coordinates.
// clang-format off
const kit::ControlRow kControls[] = {
  // name                    kind             left top  w    h    tab   idx parent       size text                     options
  // The coefficient grid, equation by equation, each with its constant; the
  // b column stands one pixel lower than the rest of its row.
  {"xa1",                    Kind::TextClass,  131, 142, 37, 22, kTab,  0, "TabPanel1", 12, "",                       ""},
  {"xa2",                    Kind::TextClass,  184, 143, 37, 22, kTab,  1, "TabPanel1", 12, "",                       ""},
  {"xa3",                    Kind::TextClass,  237, 142, 37, 22, kTab,  2, "TabPanel1", 12, "",                       ""},
  {"xa4",                    Kind::TextClass,  292, 142, 37, 22, kTab,  3, "TabPanel1", 12, "",                       ""},
  {"xa5",                    Kind::TextClass,  349, 142, 37, 22, kTab,  4, "TabPanel1", 12, "",                       ""},
  {"constant1",              Kind::TextClass,  422, 142, 37, 22, kTab,  5, "TabPanel1", 12, "",                       ""},
  {"xa6",                    Kind::TextClass,  131, 175, 37, 22, kTab,  6, "TabPanel1", 12, "",                       ""},
  {"xa7",                    Kind::TextClass,  184, 176, 37, 22, kTab,  7, "TabPanel1", 12, "",                       ""},
  {"xa8",                    Kind::TextClass,  237, 175, 37, 22, kTab,  8, "TabPanel1", 12, "",                       ""},
  {"xa9",                    Kind::TextClass,  292, 175, 37, 22, kTab,  9, "TabPanel1", 12, "",                       ""},
  {"xa10",                   Kind::TextClass,  349, 175, 37, 22, kTab, 10, "TabPanel1", 12, "",                       ""},
  {"constant2",              Kind::TextClass,  422, 175, 37, 22, kTab, 11, "TabPanel1", 12, "",                       ""},
  {"xa11",                   Kind::TextClass,  131, 208, 37, 22, kTab, 12, "TabPanel1", 12, "",                       ""},
  {"xa12",                   Kind::TextClass,  184, 209, 37, 22, kTab, 13, "TabPanel1", 12, "",                       ""},
  {"xa13",                   Kind::TextClass,  237, 208, 37, 22, kTab, 14, "TabPanel1", 12, "",                       ""},
  {"xa14",                   Kind::TextClass,  292, 208, 37, 22, kTab, 15, "TabPanel1", 12, "",                       ""},
  {"xa15",                   Kind::TextClass,  349, 208, 37, 22, kTab, 16, "TabPanel1", 12, "",                       ""},
  {"constant3",              Kind::TextClass,  422, 208, 37, 22, kTab, 17, "TabPanel1", 12, "",                       ""},
  {"xa16",                   Kind::TextClass,  131, 241, 37, 22, kTab, 18, "TabPanel1", 12, "",                       ""},
  {"xa17",                   Kind::TextClass,  184, 242, 37, 22, kTab, 19, "TabPanel1", 12, "",                       ""},
  {"xa18",                   Kind::TextClass,  237, 241, 37, 22, kTab, 20, "TabPanel1", 12, "",                       ""},
  {"xa19",                   Kind::TextClass,  292, 241, 37, 22, kTab, 21, "TabPanel1", 12, "",                       ""},
  {"xa20",                   Kind::TextClass,  349, 241, 37, 22, kTab, 22, "TabPanel1", 12, "",                       ""},
  {"constant4",              Kind::TextClass,  422, 241, 37, 22, kTab, 23, "TabPanel1", 12, "",                       ""},
  {"xa21",                   Kind::TextClass,  131, 275, 37, 22, kTab, 24, "TabPanel1", 12, "",                       ""},
  {"xa22",                   Kind::TextClass,  184, 276, 37, 22, kTab, 25, "TabPanel1", 12, "",                       ""},
  {"xa23",                   Kind::TextClass,  237, 275, 37, 22, kTab, 26, "TabPanel1", 12, "",                       ""},
  {"xa24",                   Kind::TextClass,  292, 275, 37, 22, kTab, 27, "TabPanel1", 12, "",                       ""},
  {"xa25",                   Kind::TextClass,  349, 275, 37, 22, kTab, 28, "TabPanel1", 12, "",                       ""},
  {"constant5",              Kind::TextClass,  422, 275, 37, 22, kTab, 29, "TabPanel1", 12, "",                       ""},
  // Results: the determinant column; each caption sits 2 pixels below its field.
  {"StaticText158",          Kind::Label,      673, 147, 100, 20, kTab, 30, "TabPanel1", 11, "Column (1) Swap: ",      ""},
  {"StaticText157",          Kind::Label,      673, 181, 100, 20, kTab, 31, "TabPanel1", 11, "Column (2) Swap: ",      ""},
  {"StaticText156",          Kind::Label,      673, 215, 100, 20, kTab, 32, "TabPanel1", 11, "Column (3) Swap: ",      ""},
  {"StaticText155",          Kind::Label,      673, 249, 100, 20, kTab, 33, "TabPanel1", 11, "Column (4) Swap: ",      ""},
  {"StaticText154",          Kind::Label,      673, 283, 100, 20, kTab, 34, "TabPanel1", 11, "Column (5) Swap: ",      ""},
  {"StaticText153",          Kind::Label,      673, 317, 100, 20, kTab, 35, "TabPanel1", 11, "Coefficient Matrix:",    ""},
  {"sswap1",                 Kind::TextClass,  784, 145, 80, 22,  kTab, 36, "TabPanel1", 12, "",                       ""},
  {"sswap2",                 Kind::TextClass,  784, 179, 80, 22,  kTab, 37, "TabPanel1", 12, "",                       ""},
  {"sswap3",                 Kind::TextClass,  784, 213, 80, 22,  kTab, 38, "TabPanel1", 12, "",                       ""},
  {"sswap4",                 Kind::TextClass,  784, 247, 80, 22,  kTab, 39, "TabPanel1", 12, "",                       ""},
  {"sswap5",                 Kind::TextClass,  784, 281, 80, 22,  kTab, 40, "TabPanel1", 12, "",                       ""},
  {"matrixcoefficientvalue", Kind::TextClass,  784, 315, 80, 22,  kTab, 41, "TabPanel1", 12, "",                       ""},
  // The size popup, the solve button and the hidden size field.
  {"StaticText148",          Kind::Label,      131, 84,  72, 20,  kTab, 42, "TabPanel1", 12, "Solve for:",             ""},
  {"PopupMenu6",             Kind::PopupMenu,  199, 82,  283, 23, kTab, 43, "TabPanel1", 12, "",                       ""},
  {"PushButton8",            Kind::PushButton, 466, 442, 203, 20, kTab, 44, "TabPanel1", 12, "Solve System of Equations", "default"},
  {"matrixdeterminer",       Kind::TextField,  216, 407, 80, 22,  kTab, 45, "TabPanel1", 12, "",                       "hidden"},
  // Results: the answers.
  {"systema",                Kind::TextClass,  553, 144, 80, 22,  kTab, 46, "TabPanel1", 12, "",                       ""},
  {"systemb",                Kind::TextClass,  553, 179, 80, 22,  kTab, 47, "TabPanel1", 12, "",                       ""},
  {"systemc",                Kind::TextClass,  553, 214, 80, 22,  kTab, 48, "TabPanel1", 12, "",                       ""},
  {"systemd",                Kind::TextClass,  553, 249, 80, 22,  kTab, 49, "TabPanel1", 12, "",                       ""},
  {"systeme",                Kind::TextClass,  553, 285, 80, 22,  kTab, 50, "TabPanel1", 12, "",                       ""},
  // The hint under the grid and the heads of its columns.
  {"StaticText101",          Kind::Label,      181, 326, 263, 45, kTab, 51, "TabPanel1", 11,
   "Group like terms in the columns; if a term doesn't exist, enter zero.",                                        "center; multiline; color=#8a8a8a"},
  {"GroupBox16",             Kind::GroupBox,   123, 119, 51, 187, kTab, 52, "TabPanel1", 12, " a",                     ""},
  {"GroupBox17",             Kind::GroupBox,   177, 119, 51, 187, kTab, 53, "TabPanel1", 12, "b",                      ""},
  {"GroupBox18",             Kind::GroupBox,   232, 119, 51, 187, kTab, 54, "TabPanel1", 12, "c",                      ""},
  {"GroupBox19",             Kind::GroupBox,   286, 119, 51, 187, kTab, 55, "TabPanel1", 12, "d",                      ""},
  {"GroupBox20",             Kind::GroupBox,   341, 119, 51, 187, kTab, 56, "TabPanel1", 12, "e",                      ""},
  {"GroupBox21",             Kind::GroupBox,   399, 119, 83, 187, kTab, 57, "TabPanel1", 11, "Constant",               ""},
  // Results: the headings and the answer captions.
  {"StaticText145",          Kind::Label,      528, 109, 125, 20, kTab, 58, "TabPanel1", 12, "Coefficients",           "center"},
  {"StaticText146",          Kind::Label,      520, 144, 24, 20,  kTab, 59, "TabPanel1", 12, "a =",                    ""},
  {"StaticText149",          Kind::Label,      520, 180, 24, 20,  kTab, 60, "TabPanel1", 12, "b =",                    ""},
  {"StaticText150",          Kind::Label,      520, 213, 24, 20,  kTab, 61, "TabPanel1", 12, "c =",                    ""},
  {"StaticText151",          Kind::Label,      520, 249, 24, 20,  kTab, 62, "TabPanel1", 12, "d =",                    ""},
  {"StaticText152",          Kind::Label,      520, 285, 24, 20,  kTab, 63, "TabPanel1", 12, "e =",                    ""},
  {"StaticText159",          Kind::Label,      669, 107, 193, 22, kTab, 64, "TabPanel1", 12, "Matrix Values",          "center"},
  // "Clear Matrix" and the alert that spans both buttons.
  {"PushButton9",            Kind::PushButton, 337, 442, 120, 20, kTab, 65, "TabPanel1", 12, "Clear Matrix",           ""},
  {"unknownalert",           Kind::Label,      337, 474, 332, 23, kTab, 66, "TabPanel1", 11, "Select a number of unknowns to solve for", "hidden; center; color=#ff0000"},
};

// The four events the tab reacts to, each tied to a member function by control name and event
// kind.
const kit::Handler<LinEqTab> kHandlers[] = {
    {"PopupMenu6",  kit::Event::Open,   &LinEqTab::PopupMenu6_Open},
    {"PopupMenu6",  kit::Event::Change, &LinEqTab::PopupMenu6_Change},
    {"PushButton8", kit::Event::Action, &LinEqTab::PushButton8_Action},
    {"PushButton9", kit::Event::Action, &LinEqTab::PushButton9_Action},
};
// clang-format on

// The popup's rows; a row's index, as text, is what `matrixdeterminer` keeps.
constexpr const char* kSizeRows[] = {"Select One:", "(2) Unknowns", "(3) Unknowns", "(4) Unknowns", "(5) Unknowns"};

}  // namespace

// The base Page is built from kControls before the body runs, so the named controls already exist
// when bind attaches the handlers.
LinEqTab::LinEqTab(kit::Window& window) : Page(window, kControls) { bind(*this, kHandlers); }

// ---------------------------------------------------------------- size and clearing

void LinEqTab::PopupMenu6_Open() {
  // The rows are added in kSizeRows order, so list index i is row i. For example, index 1 is "(2)
  // Unknowns", which becomes the text "1", and unknownsOf maps that to 2.
  for (const char* row : kSizeRows) PopupMenu6.addRow(row);
  // The layout's row: "Select One:", which chooses no size.
  PopupMenu6.setListIndex(0);
}

// Records the chosen size, then reshapes the grid so that only the n × n block and its n constants
// are visible.
void LinEqTab::PopupMenu6_Change() {
  // The index is written as an integer, so the field's text is its decimal form. Choosing "(4)
  // Unknowns" stores "3", and unknownsOf maps that to 4.
  kit::write(matrixdeterminer, std::int32_t{PopupMenu6.listIndex()});
  const int n = lineq::unknownsOf(matrixdeterminer.text());
  // For "Select One:", the grid's visibility, the typed values and the alert are all left as they
  // were.
  if (n == 0) return;
  unknownalert.setVisible(false);
  // The block of the size shows and keeps what was typed into it; every
  // field outside it is hidden and empty, so that it reads as 0.
  for (int row = 1; row <= 5; ++row) {
    for (int column = 1; column <= 5; ++column) {
      // With n = 3, cell(2,3) stays visible and keeps its value, while cell(4,2) and cell(1,4) are
      // hidden and emptied.
      const bool inBlock = row <= n && column <= n;
      cell(row, column).setVisible(inBlock);
      if (!inBlock) kit::write(cell(row, column), "");
    }
  }
  // The constants follow the rows only, so with n = 3 constant1 to constant3 are shown and
  // constant4 and constant5 are hidden and emptied.
  for (int row = 1; row <= 5; ++row) {
    constant(row).setVisible(row <= n);
    if (row > n) kit::write(constant(row), "");
  }
}

void LinEqTab::PushButton9_Action() { clearmatrix(); }

// Empties every coefficient and constant field, hidden ones included. Visibility and the result
// fields are left untouched.
void LinEqTab::clearmatrix() {
  for (kit::TextField* f : xa) kit::write(*f, "");
  for (kit::TextField* f : constant) kit::write(*f, "");
}

// ---------------------------------------------------------------- solve

void LinEqTab::PushButton8_Action() {
  // The size comes from the hidden field's text rather than from the popup, so it is the size set
  // by the last Change.
  switch (lineq::unknownsOf(matrixdeterminer.text())) {
    // The order matters: method1 sets bv, method2 to method5 set s1 to s4, and method6 sets s5 and
    // then divides by bv. Any other order would divide using values left over from an earlier
    // click.
    case 5:
      method1();
      method2();
      method3();
      method4();
      method5();
      method6();
      break;
    case 4: method7(); break;
    // Both sizes share method8, which reads the size again to pick the block.
    case 3:
    case 2: method8(); break;
    default:
      // No size chosen: nothing is solved, and the tab says why.
      unknownalert.setVisible(true);
      return;
  }
  // Reached only after a solve, so a successful solve clears an alert left by an earlier click
  // with no size.
  unknownalert.setVisible(false);
}

// All 25 cells and all five constants are read whatever the size, and each solver takes only the
// block it needs.
LinEqTab::Grid LinEqTab::readGrid() const {
  Grid g{};
  for (int row = 1; row <= 5; ++row) {
    for (int column = 1; column <= 5; ++column)
      g.coefficients[row - 1][column - 1] = kit::readSingle(cell(row, column));
    g.constants[row - 1] = kit::readSingle(constant(row));
  }
  return g;
}

// With n = 3, "n/a" goes into sswap4, sswap5 and the fourth and fifth answers. With n = 5 the loop
// does not run.
void LinEqTab::markUnused(int n) {
  for (int k = n + 1; k <= 5; ++k) {
    kit::write(sswap(k), "n/a");
    kit::write(*answers[k - 1], "n/a");
  }
}

// Copies the top-left N × N coefficients and the first N constants, so the fields outside the
// block never reach the determinants.
template <std::size_t N>
void LinEqTab::solveBlock(const Grid& g) {
  lineq::Matrix<N> a{};
  lineq::Column<N> constants{};
  for (std::size_t r = 0; r < N; ++r) {
    for (std::size_t c = 0; c < N; ++c) a[r][c] = g.coefficients[r][c];
    constants[r] = g.constants[r];
  }
  // d is computed once. It is the divisor of every unknown and is shown last, and it is not
  // checked before dividing.
  const float d = lineq::det(a);
  float swaps[N];
  // The swap for column k, counted from 0, is shown in sswap(k + 1), so k = 0 goes into the
  // "Column (1) Swap:" field. All swaps are written before any answer.
  for (std::size_t k = 0; k < N; ++k) {
    swaps[k] = lineq::det(lineq::withColumn(a, k, constants));
    kit::write(sswap(static_cast<int>(k) + 1), swaps[k]);
  }
  float x[N];
  // All unknowns are computed first, each as its swap over d, and only then written in order to
  // the answer fields.
  for (std::size_t k = 0; k < N; ++k) x[k] = lineq::unknown(swaps[k], d);
  for (std::size_t k = 0; k < N; ++k) kit::write(*answers[k], x[k]);
  // Runs after the answers, so that positions past N show "n/a". For N = 4 that is only the fifth
  // swap and the fifth answer.
  markUnused(static_cast<int>(N));
  kit::write(matrixcoefficientvalue, d);
}

// The grid is read before the size is checked. A size other than 2 or 3 reads the grid but writes
// nothing.
void LinEqTab::method8() {
  const Grid g = readGrid();
  const int n = lineq::unknownsOf(matrixdeterminer.text());
  if (n == 3) solveBlock<3>(g);
  else if (n == 2) solveBlock<2>(g);
}

// Four unknowns: the whole solve, including "n/a" for the fifth position, happens in
// solveBlock<4>.
void LinEqTab::method7() { solveBlock<4>(readGrid()); }

// Five unknowns: every step reads the grid afresh and evaluates one
// determinant; the answers come from the variables the steps leave.

void LinEqTab::method1() { bv = lineq::det(readGrid().coefficients); }

// k counts from 1. For k = 2, column index 1 of the 5 × 5 grid is replaced by the constants, and
// the determinant is both shown in sswap(2) and returned.
float LinEqTab::columnSwap5(int k) {
  const Grid g = readGrid();
  const float d = lineq::det(lineq::withColumn(g.coefficients, static_cast<std::size_t>(k - 1), g.constants));
  kit::write(sswap(k), d);
  return d;
}

// s1 to s4 are members that keep their values between clicks. Only method6 reads them, so it
// relies on these steps having run earlier in the same click.
void LinEqTab::method2() { s1 = columnSwap5(1); }
void LinEqTab::method3() { s2 = columnSwap5(2); }
void LinEqTab::method4() { s3 = columnSwap5(3); }
void LinEqTab::method5() { s4 = columnSwap5(4); }

// The last five-unknown step: it computes s5, then all five quotients over bv from method1. No
// "n/a" is written because all five positions are used, and bv is shown after the answers.
void LinEqTab::method6() {
  s5 = columnSwap5(5);
  const float x[5] = {lineq::unknown(s1, bv), lineq::unknown(s2, bv), lineq::unknown(s3, bv), lineq::unknown(s4, bv),
                      lineq::unknown(s5, bv)};
  for (int k = 0; k < 5; ++k) kit::write(*answers[k], x[k]);
  kit::write(matrixcoefficientvalue, bv);
}
