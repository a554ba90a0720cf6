// The fixture shared by the "Matrices" tab's tests: the buttons by what
// they do, and typing and reading the three grids and the row fields.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tabs/matrices/matricestab.h"
#include "tabs/tabtest.h"

namespace matricestest {

namespace kt = kit::testing;

inline constexpr int kTab = 9;

// The buttons by what they do.
inline constexpr const char* kAdd = "PushButton54";       // A + B
inline constexpr const char* kBMinusA = "PushButton55";   // B - A
inline constexpr const char* kAMinusB = "PushButton56";   // A - B
inline constexpr const char* kATimesB = "PushButton57";   // A × B
inline constexpr const char* kBTimesA = "PushButton58";   // B × A
inline constexpr const char* kScaleA = "PushButton59";    // A times multiplyaby
inline constexpr const char* kScaleB = "PushButton60";    // B times multiplybby
inline constexpr const char* kCopyToA = "PushButton61";
inline constexpr const char* kCopyToB = "PushButton62";
inline constexpr const char* kSwap = "PushButton65";      // rowindentity <-> torow
inline constexpr const char* kMultiply = "PushButton66";  // multiplyrow by bythis
inline constexpr const char* kAddRow = "PushButton67";    // addrow1 into addrow2

inline constexpr const char* kStripFields[] = {"rowindentity", "torow", "multiplyrow", "bythis", "addrow1", "addrow2"};

using Texts = std::array<std::string, 25>;

class MatricesTabTest : public TabTest<MatricesTab> {
 protected:
  // Cell k of grid 'a', 'b' or 'c'.
  kit::TextField& cell(char grid, int k) const { return main->field(std::string("mm") + grid + std::to_string(k)); }
  std::string text(char grid, int k) const { return cell(grid, k).text(); }
  std::string text(const char* name) const { return main->control(name).text(); }
  void put(char grid, int k, std::string_view t) { kt::replaceText(cell(grid, k), t); }
  void put(const char* field, std::string_view t) { kt::replaceText(main->field(field), t); }
  void press(const char* button) { kt::click(main->button(button)); }

  Texts grid(char g) const {
    Texts t;
    for (int k = 1; k <= 25; ++k) t[k - 1] = text(g, k);
    return t;
  }
  void fill(char g, const Texts& t) {
    for (int k = 1; k <= 25; ++k) put(g, k, t[k - 1]);
  }
  // Row r (from 1) of a grid, typed left to right.
  void putRow(char g, int r, const std::array<const char*, 5>& t) {
    for (int c = 1; c <= 5; ++c) put(g, 5 * (r - 1) + c, t[c - 1]);
  }
  std::array<std::string, 5> row(char g, int r) const {
    std::array<std::string, 5> t;
    for (int c = 1; c <= 5; ++c) t[c - 1] = text(g, 5 * (r - 1) + c);
    return t;
  }
  void blankAll() {
    for (char g : {'a', 'b', 'c'}) fill(g, Texts{});
    for (const char* f : kStripFields) put(f, "");
    put("multiplyaby", "");
    put("multiplybby", "");
  }
  std::vector<kit::Control*> tabControls() const {
    std::vector<kit::Control*> out;
    for (const auto& c : main->controls())
      if (c->tabPanelIndex() == kTab) out.push_back(c.get());
    return out;
  }
};

using Row = std::array<std::string, 5>;

}  // namespace matricestest
