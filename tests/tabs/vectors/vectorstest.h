// The fixture shared by the "Vectors" tab's tests: typing into the rows and
// the resultant panel, the entry-mode popup and the tab's buttons, and
// snapshots of every text to see what an action changed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kit/types.h"
#include "tabs/tabtest.h"
#include "tabs/vectors/vectorstab.h"

namespace vectorstest {

namespace kt = kit::testing;

inline constexpr kit::Colour kDark{180, 180, 180};
inline constexpr kit::Colour kLight{230, 230, 230};

inline std::string row(const char* name, int n) { return name + std::to_string(n); }

class VectorsTabTest : public TabTest<VectorsTab> {
 protected:
  std::string text(const std::string& name) { return main->control(name).text(); }
  void set(const std::string& name, const std::string& value) { kt::replaceText(main->field(name), value); }
  void type(const std::string& name, const std::string& value) { kt::typeText(main->field(name), value); }
  void mode(int entryMode) { kt::choose(main->popup("vectorpop"), entryMode); }
  void calculate() { kt::click(main->button("PushButton72")); }
  void clearAll() { kt::click(main->button("PushButton73")); }
  void solve(int n) { kt::click(main->radio(row("vectorbutton", n))); }
  // A row entered in mode 0 (magnitude, angle) or mode 1 (x, y), as typed.
  void enterPolar(int n, const std::string& m, const std::string& a) {
    set(row("mmagnitude", n), m);
    set(row("aangle", n), a);
  }
  void enterComponents(int n, const std::string& x, const std::string& y) {
    set(row("xcomponent", n), x);
    set(row("ycomponent", n), y);
  }
  VectorsTab::Markers markers() { return page->markers(); }
  // A table's case starts from a freshly built window.
  void fresh() {
    TearDown();
    SetUp();
  }

  // The dark square of the indicator (0 when none or several are).
  int darkQuadrant() {
    int dark = 0;
    for (int q = 1; q <= 4; ++q) {
      const kit::Colour c = main->rectangle(row("quad", q)).fillColor();
      if (c == kDark) dark = dark ? -1 : q;
      else EXPECT_EQ(c, kLight) << "quad" << q;
    }
    return dark < 0 ? 0 : dark;
  }

  // Every text and header weight of the tab, to see what an action changed.
  std::map<std::string, std::string> snapshot() {
    std::map<std::string, std::string> all;
    for (const auto& c : main->controls()) {
      if (c->tabPanelIndex() != 6) continue;
      all[c->name()] = c->text() + (c->bold() ? " (bold)" : "");
      if (c->kind() == kit::Kind::Rectangle) all[c->name()] = kit::toHex(main->rectangle(c->name()).fillColor());
    }
    return all;
  }
  // The names whose texts differ between two snapshots.
  static std::vector<std::string> changed(const std::map<std::string, std::string>& before,
                                          const std::map<std::string, std::string>& after) {
    std::vector<std::string> names;
    for (const auto& [name, value] : after)
      if (before.at(name) != value) names.push_back(name);
    return names;
  }
  using Names = std::vector<std::string>;

  void expectOverallRow(const char* m, const char* a, const char* x, const char* y) {
    EXPECT_EQ(text("overallmagtext"), m);
    EXPECT_EQ(text("angletext"), a);
    EXPECT_EQ(text("xtext"), x);
    EXPECT_EQ(text("ytext"), y);
  }
  void expectRowsEmpty() {
    for (int n = 1; n <= 8; ++n)
      for (const char* f : {"mmagnitude", "aangle", "xcomponent", "ycomponent"})
        EXPECT_EQ(text(row(f, n)), "") << row(f, n);
  }
};

}  // namespace vectorstest
