// The "Seq." tab (tab 11): arithmetic and geometric sequences.
//
// The user types the first three terms into a row of ten fields and may
// type a term number n. "Solve Sequence" (the tab's default button) decides
// from the three terms whether the sequence is arithmetic or geometric and
// fills the row with the first ten terms; when n is not 0 it then lists the
// n-th term and the nine after it, with their numbers beneath. Three terms
// that fit neither kind give "Not a valid sequence." once for each of the two
// steps that runs, and change nothing.
//
// A row the tab wrote is its own: its second and third terms are the
// single-precision sums or products, not always the terms as typed (0.89,
// 2.89, 4.89 gives 2.8899999), and such texts are no sequence on paper. So
// while the first three fields show exactly what the last solve left in
// them, the solve reads the three terms that solve read, also after a
// later term was typed over: pressing again writes the same texts. Once
// one of the first three is typed over, the row is read as it stands.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "page/page.h"

class SequenceTab : public Page {
 public:
  // The tab of the main window the page is on.
  static constexpr int kTab = 11;

  explicit SequenceTab(kit::Window& window);

  void PushButton10_Action();  // "Solve Sequence"

 private:
  kit::Family<kit::TextField, 10> sseq = family<kit::TextField, 10>("sseq#");
  kit::Family<kit::TextField, 10> term = family<kit::TextField, 10>("term#");
  kit::Family<kit::Label, 10> termtext = family<kit::Label, 10>("termtext#");
  kit::TextField& nnthterm = field("nnthterm");
  // Hidden plain fields that only the solve empties.
  kit::Family<kit::TextField, 8> salert = family<kit::TextField, 8>("salert#");
  kit::TextField& powfield1 = field("powfield1");
  kit::TextField& powfield2 = field("powfield2");

  std::array<std::string, 3> firstThree() const;  // the texts of sseq1 .. sseq3
  // The last solve that wrote the row: the three terms it read, and the
  // texts it left in the first three fields.
  struct LastSolve {
    std::array<std::string, 3> typedTerms;
    std::array<std::string, 3> rowWritten;
  };
  std::optional<LastSolve> lastSolve_;
};
