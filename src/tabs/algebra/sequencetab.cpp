/*
 * Builds the "Seq." tab's controls from a creation-order table, wires its one button, and runs the
 * solve. A press reads the first three terms, or the terms the previous solve read when the row
 * still shows that solve's output. It empties the hidden fields, classifies the three entries, and
 * fills terms 2 to 10. When the term number is not 0, it then writes ten term numbers and ten
 * terms. The algebra rules do the arithmetic and this file only reads fields, writes fields and
 * reports. `lastSolve_` is the one piece of state that carries from one press to the next.
 */
#include "tabs/algebra/sequencetab.h"

#include <array>

#include "kit/numbers.h"
#include "kit/services.h"
#include "tabs/algebra/algebrarules.h"

namespace {

using algebra::Sequence;
using kit::Kind;

// A local name for the class constant so each row of the table below can name its tab briefly.
constexpr int kTab = SequenceTab::kTab;

// Fields the solve writes are grey-blue; all stay editable.
constexpr std::string_view kResult = "back=#d4dbde";

// The tab's controls in creation order: the row of ten terms with their
// ordinals, the ten listed terms with their numbers, the button and the
// term number, then hidden plain fields. The keyboard runs along the row,
// along the listing, to the button, and last to "Term:".
// clang-format off
const kit::ControlRow kRows[] = {
  // name              kind             left  top    w   h  tab   idx parent      size text               options
  {"sseq1",            Kind::TextClass,   199, 139,  46, 23, kTab,  0, "TabPanel1", 12, "",               ""},
  {"StaticText160",    Kind::Label,       199, 163,  46, 20, kTab,  1, "TabPanel1", 12, "1st",            "center"},
  {"sseq2",            Kind::TextClass,   259, 139,  46, 23, kTab,  2, "TabPanel1", 12, "",               ""},
  {"StaticText161",    Kind::Label,       259, 163,  46, 20, kTab,  3, "TabPanel1", 12, "2nd",            "center"},
  {"sseq3",            Kind::TextClass,   320, 139,  46, 23, kTab,  4, "TabPanel1", 12, "",               ""},
  {"StaticText162",    Kind::Label,       320, 163,  46, 20, kTab,  5, "TabPanel1", 12, "3rd",            "center"},
  {"sseq4",            Kind::TextClass,   380, 138,  46, 23, kTab,  6, "TabPanel1", 12, "",               kResult},
  {"StaticText163",    Kind::Label,       380, 163,  46, 20, kTab,  7, "TabPanel1", 12, "4th",            "center"},
  {"sseq5",            Kind::TextClass,   441, 138,  46, 23, kTab,  8, "TabPanel1", 12, "",               kResult},
  {"StaticText164",    Kind::Label,       441, 163,  46, 20, kTab,  9, "TabPanel1", 12, "5th",            "center"},
  {"sseq6",            Kind::TextClass,   501, 138,  46, 23, kTab, 10, "TabPanel1", 12, "",               kResult},
  {"StaticText165",    Kind::Label,       501, 163,  46, 20, kTab, 11, "TabPanel1", 12, "6th",            "center"},
  {"sseq7",            Kind::TextClass,   562, 138,  46, 23, kTab, 12, "TabPanel1", 12, "",               kResult},
  {"StaticText166",    Kind::Label,       562, 163,  46, 20, kTab, 13, "TabPanel1", 12, "7th",            "center"},
  {"sseq8",            Kind::TextClass,   622, 138,  46, 23, kTab, 14, "TabPanel1", 12, "",               kResult},
  {"StaticText167",    Kind::Label,       622, 163,  46, 20, kTab, 15, "TabPanel1", 12, "8th",            "center"},
  {"sseq9",            Kind::TextClass,   683, 138,  46, 23, kTab, 16, "TabPanel1", 12, "",               kResult},
  {"StaticText168",    Kind::Label,       683, 163,  46, 20, kTab, 17, "TabPanel1", 12, "9th",            "center"},
  {"sseq10",           Kind::TextClass,   743, 138,  46, 23, kTab, 18, "TabPanel1", 12, "",               kResult},
  {"StaticText169",    Kind::Label,       743, 163,  46, 20, kTab, 19, "TabPanel1", 12, "10th",           "center"},
  {"term1",            Kind::TextClass,   199, 320,  46, 23, kTab, 20, "TabPanel1", 12, "",               kResult},
  {"termtext1",        Kind::Label,       198, 345,  46, 20, kTab, 21, "TabPanel1", 12, "nth",            "center"},
  {"term2",            Kind::TextClass,   259, 320,  46, 23, kTab, 22, "TabPanel1", 12, "",               kResult},
  {"termtext2",        Kind::Label,       258, 345,  46, 20, kTab, 23, "TabPanel1", 12, "nth",            "center"},
  {"term3",            Kind::TextClass,   320, 320,  46, 23, kTab, 24, "TabPanel1", 12, "",               kResult},
  {"termtext3",        Kind::Label,       319, 345,  46, 20, kTab, 25, "TabPanel1", 12, "nth",            "center"},
  {"term4",            Kind::TextClass,   380, 320,  46, 23, kTab, 26, "TabPanel1", 12, "",               kResult},
  {"termtext4",        Kind::Label,       379, 345,  46, 20, kTab, 27, "TabPanel1", 12, "nth",            "center"},
  {"term5",            Kind::TextClass,   441, 319,  46, 23, kTab, 28, "TabPanel1", 12, "",               kResult},
  {"termtext5",        Kind::Label,       440, 345,  46, 20, kTab, 29, "TabPanel1", 12, "nth",            "center"},
  {"term6",            Kind::TextClass,   501, 319,  46, 23, kTab, 30, "TabPanel1", 12, "",               kResult},
  {"termtext6",        Kind::Label,       500, 345,  46, 20, kTab, 31, "TabPanel1", 12, "nth",            "center"},
  {"term7",            Kind::TextClass,   562, 319,  46, 23, kTab, 32, "TabPanel1", 12, "",               kResult},
  {"termtext7",        Kind::Label,       561, 345,  46, 20, kTab, 33, "TabPanel1", 12, "nth",            "center"},
  {"term8",            Kind::TextClass,   622, 319,  46, 23, kTab, 34, "TabPanel1", 12, "",               kResult},
  {"termtext8",        Kind::Label,       621, 345,  46, 20, kTab, 35, "TabPanel1", 12, "nth",            "center"},
  {"term9",            Kind::TextClass,   683, 319,  46, 23, kTab, 36, "TabPanel1", 12, "",               kResult},
  {"termtext9",        Kind::Label,       682, 345,  46, 20, kTab, 37, "TabPanel1", 12, "nth",            "center"},
  {"term10",           Kind::TextClass,   743, 319,  46, 23, kTab, 38, "TabPanel1", 12, "",               kResult},
  {"termtext10",       Kind::Label,       742, 345,  46, 20, kTab, 39, "TabPanel1", 12, "nth",            "center"},
  {"PushButton10",     Kind::PushButton,  439, 410, 163, 20, kTab, 40, "TabPanel1", 12, "Solve Sequence", "default"},
  {"nnthterm",         Kind::TextClass,   259, 239,  46, 22, kTab, 41, "TabPanel1", 12, "",               ""},
  {"StaticText170",    Kind::Label,       217, 240,  36, 20, kTab, 42, "TabPanel1", 11, "Term:",          ""},
  {"StaticText190",    Kind::Label,       197, 210, 479, 24, kTab, 43, "TabPanel1", 11, "For Geometric/Arithmetic Sequences: Enter desired term to be found:", ""},
  {"StaticText191",    Kind::Label,       197, 287, 479, 24, kTab, 44, "TabPanel1", 11, "The Nth term and the sequence that follows", ""},
  {"sequencedecision", Kind::TextField,   474, 103,  28, 21, kTab, 45, "TabPanel1", 12, "0",              "hidden"},
  {"salert1",          Kind::TextField,   541, 104,  28, 21, kTab, 46, "TabPanel1", 12, "",               "hidden"},
  {"salert2",          Kind::TextField,   577, 104,  28, 21, kTab, 47, "TabPanel1", 12, "",               "hidden"},
  {"salert3",          Kind::TextField,   613, 104,  28, 21, kTab, 48, "TabPanel1", 12, "",               "hidden"},
  {"salert4",          Kind::TextField,   649, 104,  28, 21, kTab, 49, "TabPanel1", 12, "",               "hidden"},
  {"salert5",          Kind::TextField,   685, 104,  28, 21, kTab, 50, "TabPanel1", 12, "",               "hidden"},
  {"salert6",          Kind::TextField,   722, 104,  28, 21, kTab, 51, "TabPanel1", 12, "",               "hidden"},
  {"salert7",          Kind::TextField,   759, 105,  28, 21, kTab, 52, "TabPanel1", 12, "",               "hidden"},
  {"salert8",          Kind::TextField,   796, 105,  28, 21, kTab, 53, "TabPanel1", 12, "",               "hidden"},
  {"powfield1",        Kind::TextField,   759,  79,  28, 21, kTab, 54, "TabPanel1", 12, "",               "hidden"},
  {"powfield2",        Kind::TextField,   796,  79,  28, 21, kTab, 55, "TabPanel1", 12, "",               "hidden"},
};
// clang-format on

const kit::Handler<SequenceTab> kHandlers[] = {
    {"PushButton10", kit::Event::Action, &SequenceTab::PushButton10_Action},
};

constexpr const char* kNotASequence = "Not a valid sequence.";

}  // namespace

// Page creates every control in kRows first, and the body then binds kHandlers, whose only entry
// names the "PushButton10" row created from that table.
SequenceTab::SequenceTab(kit::Window& window) : Page(window, kRows) { bind<SequenceTab>(*this, kHandlers); }

// Returns copies of the three texts, so a saved copy and a later comparison are unaffected by
// later writes to the fields.
std::array<std::string, 3> SequenceTab::firstThree() const { return {sseq(1).text(), sseq(2).text(), sseq(3).text()}; }

// Two steps: the row (terms 2 to 10), then, when n is not 0, the listing
// (terms n to n + 9 and their numbers). Each step that finds no sequence
// says so and writes nothing.
void SequenceTab::PushButton10_Action() {
  // The texts are read before anything is written, so they describe the row as the user left it.
  std::array<std::string, 3> read = firstThree();
  // Swaps in the remembered terms only when all three texts match what the last successful solve
  // left. Example: typing 0.89, 2.89, 4.89 stores rowWritten as the texts shown after writing,
  // such as "2.8899999" in the second field, and the next press reads 0.89, 2.89, 4.89 again.
  if (lastSolve_ && lastSolve_->rowWritten == read) read = lastSolve_->typedTerms;
  const algebra::Entry e1 = algebra::entry(read[0]);
  const algebra::Entry e2 = algebra::entry(read[1]);
  const algebra::Entry e3 = algebra::entry(read[2]);
  // Only the first two values drive the row and the listing; the third entry serves only the
  // classification.
  const float s1 = e1.value, s2 = e2.value;
  // The hidden fields are emptied on every press, before classification, so even a press that
  // finds no sequence clears them.
  for (kit::TextField* f : salert) kit::write(*f, "");
  kit::write(powfield1, "");
  kit::write(powfield2, "");
  // n is read once, before any write, and the same value serves both the zero test and the
  // listing.
  const float n = kit::readSingle(nnthterm);

  // The kind is decided once and reused by both steps, so the row and the listing cannot disagree
  // about the sequence.
  const Sequence kind = algebra::classify(e1, e2, e3);
  if (kind == Sequence::Neither) {
    kit::MsgBox(kNotASequence);
  } else {
    // The row holds nine values, for terms 2 to 10: term k goes to index k − 2, so term 2 uses
    // row[0] and term 10 uses row[8].
    const std::array<float, 9> row = algebra::sequenceRow(kind, s1, s2);
    for (int k = 2; k <= 10; ++k) kit::write(sseq(k), row[static_cast<size_t>(k - 2)]);
    // The field texts are read back after writing, so rowWritten holds the texts exactly as the
    // fields show them, not as the floats were computed. A press that finds no sequence leaves the
    // previous memory in place.
    lastSolve_ = LastSolve{read, firstThree()};
  }

  // Comparing on both sides returns for n equal to 0, and also for a NaN n, because every
  // comparison with NaN is false.
  if (!(n > 0.0f || n < 0.0f)) return;
  // The row step may have rewritten the second and third terms, but the
  // listing works from the values read above, so it classifies alike.
  if (kind == Sequence::Neither) {
    // This is the second message of a press that finds no sequence, and returning here leaves the
    // listing and its numbers showing their earlier texts.
    kit::MsgBox(kNotASequence);
    return;
  }
  // Ten term numbers for the labels beneath the listing, computed from n; label j shows numbers[j
  // − 1].
  const std::array<double, 10> numbers = algebra::termNumbers(n);
  for (int j = 1; j <= 10; ++j) kit::write(termtext(j), numbers[static_cast<size_t>(j - 1)]);
  // The terms come from s1 and s2 as they were read at the start, not from the row texts the first
  // step may have rewritten.
  const std::array<float, 10> terms = algebra::sequenceTerms(kind, s1, s2, n);
  for (int j = 1; j <= 10; ++j) kit::write(term(j), terms[static_cast<size_t>(j - 1)]);
}
