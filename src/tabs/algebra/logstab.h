// The "Logs / Exp." tab (tab 5): exponent and logarithm conversions, change
// of base, exponential growth and decay.
#pragma once

#include "app/page.h"

class LogsTab : public Page {
 public:
  explicit LogsTab(kit::Window& window);
};
