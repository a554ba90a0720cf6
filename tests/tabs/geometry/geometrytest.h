// The fixture shared by the "Geometry" tab's tests: typing into the
// groups' fields, pressing their buttons and reading their texts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tabs/geometry/geometrytab.h"
#include "tabs/tabtest.h"

namespace geometrytest {

namespace kt = kit::testing;

class GeometryTabTest : public TabTest<GeometryTab> {
 protected:
  void fill(const std::vector<std::pair<std::string, std::string>>& texts) {
    for (const auto& [field, text] : texts) kt::replaceText(main->field(field), text);
  }
  std::string text(const std::string& name) const { return main->control(name).text(); }
  void click(const std::string& name) { kt::click(main->control(name)); }
  // The controls on the Geometry tab, in creation order.
  std::vector<kit::Control*> tabControls() const {
    std::vector<kit::Control*> out;
    for (const auto& c : main->controls())
      if (c->tabPanelIndex() == 1) out.push_back(c.get());
    return out;
  }
};

using Fields = std::vector<std::pair<std::string, std::string>>;

}  // namespace geometrytest
