// The fixture shared by the "Lin Eq." tab's tests: the size popup, the
// buttons, typing a system into the grid and reading the eleven results.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "tabs/lineq/lineqtab.h"
#include "tabs/tabtest.h"

namespace lineqtest {

namespace kt = kit::testing;

// The eleven result fields in the order of the tests' expected texts:
// D, D1 … D5, a … e.
inline const char* const kResults[] = {"matrixcoefficientvalue", "sswap1", "sswap2", "sswap3", "sswap4", "sswap5",
                                       "systema", "systemb", "systemc", "systemd", "systeme"};
using Results = std::array<std::string, 11>;

inline std::string cellName(int row, int column) { return "xa" + std::to_string(5 * (row - 1) + column); }
inline std::string constantName(int row) { return "constant" + std::to_string(row); }

// The thirty fields of the grid and the constants.
inline std::vector<std::string> gridNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= 25; ++n) names.push_back("xa" + std::to_string(n));
  for (int n = 1; n <= 5; ++n) names.push_back(constantName(n));
  return names;
}

// A system as typed: per equation its coefficients a … and its constant.
struct System {
  int size;
  std::vector<std::vector<std::string>> rows;  // coefficients then the constant
};

class LinEqTabTest : public TabTest<LinEqTab> {
 protected:
  std::string text(const std::string& name) { return main->control(name).text(); }
  kit::TextField& field(const std::string& name) { return main->field(name); }
  bool visible(const std::string& name) { return main->control(name).visible(); }

  void chooseSize(int unknowns) { kt::choose(main->popup("PopupMenu6"), unknowns - 1); }
  void chooseNone() { kt::choose(main->popup("PopupMenu6"), 0); }
  void solve() { kt::click(main->button("PushButton8")); }
  void clearMatrix() { kt::click(main->button("PushButton9")); }

  // Types into a field as a user does, which needs it to show.
  void enter(const std::string& name, const std::string& value) {
    ASSERT_TRUE(main->control(name).shown()) << name << " does not show";
    kt::replaceText(field(name), value);
  }

  // Chooses the system's size, types it in and solves it.
  Results solveSystem(const System& s) {
    chooseSize(s.size);
    for (int r = 1; r <= s.size; ++r) {
      for (int c = 1; c <= s.size; ++c) enter(cellName(r, c), s.rows[r - 1][c - 1]);
      enter(constantName(r), s.rows[r - 1][s.size]);
    }
    solve();
    return results();
  }

  // Chooses a size, types the named fields only, and solves.
  Results solveSparse(int size, const std::map<std::string, std::string>& entries) {
    chooseSize(size);
    clearMatrix();
    for (const auto& [name, value] : entries) enter(name, value);
    solve();
    return results();
  }

  Results results() {
    Results r;
    for (int i = 0; i < 11; ++i) r[i] = text(kResults[i]);
    return r;
  }

  std::map<std::string, std::string> gridTexts() {
    std::map<std::string, std::string> texts;
    for (const std::string& name : gridNames()) texts[name] = text(name);
    return texts;
  }
  std::map<std::string, bool> gridVisibility() {
    std::map<std::string, bool> shown;
    for (const std::string& name : gridNames()) shown[name] = visible(name);
    return shown;
  }
};

}  // namespace lineqtest
