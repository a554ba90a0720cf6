// The fixture shared by the "Conics" tab's tests: the three groups'
// controls, choosing a form, typing entries, pressing buttons and
// snapshots of every text and visibility.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tabs/conics/conicstab.h"
#include "tabs/tabtest.h"

namespace conicstest {

namespace kt = kit::testing;

// The second line of a pair: a carriage return, then n spaces.
inline std::string nl(int n) { return "\r" + std::string(static_cast<std::size_t>(n), ' '); }

// One conic group's controls.
struct Group {
  const char* popup;
  const char* code;
  const char* calculate;
  const char* help;
  const char* alert;
  const char* alertText;
  std::vector<const char*> results;
};
inline const Group kEllipse{"PopupMenu3", "axisfield1", "PushButton47", "PushButton48", "ellipsealerttext",
                            "Select an Ellipse type from the menu.",
                            {"ellipseindentification", "ellipsecenter", "ellipsefoci", "ellipsevertices",
                             "ellipsemajoraxis", "ellipseminoraxis"}};
inline const Group kParabola{"PopupMenu2", "axisfield2", "PushButton49", "PushButton50", "StaticText221",
                             "Select a Parabola type from the menu.", {"StaticText8", "StaticText9", "StaticText219"}};
inline const Group kHyperbola{"PopupMenu4", "axisfield3", "PushButton51", "PushButton52", "hyperbolaalerttext",
                              "Select a Hyperbola type from the menu.",
                              {"hyperbolatext", "hyperbolacentered", "hyperbolafoci", "hyperbolavertices",
                               "hyperbolaasymptote"}};
inline const Group* const kGroups[] = {&kEllipse, &kParabola, &kHyperbola};

class ConicsTabTest : public TabTest<ConicsTab> {
 protected:
  std::string text(const std::string& name) const { return main->control(name).text(); }
  bool visible(const std::string& name) const { return main->control(name).visible(); }
  void set(const std::string& field, const std::string& value) { kt::replaceText(main->field(field), value); }
  void choose(const Group& g, int row) { kt::choose(main->popup(g.popup), row); }
  void click(const std::string& name) {
    main->setVisible(true);  // a help window may stand in front
    kt::click(main->control(name));
  }
  void fill(const std::vector<std::pair<std::string, std::string>>& texts) {
    for (const auto& [field, value] : texts) set(field, value);
  }
  // Every control of the tab: its text and visibility.
  std::map<std::string, std::pair<std::string, bool>> snapshot() const {
    std::map<std::string, std::pair<std::string, bool>> out;
    for (const auto& c : main->controls())
      if (c->tabPanelIndex() == 7) out[c->name()] = {c->text(), c->visible()};
    return out;
  }
  int liveHelpWindows() const {
    int n = 0;
    for (kit::Window* w : kit::windows()) n += w != main;
    return n;
  }
};

}  // namespace conicstest
