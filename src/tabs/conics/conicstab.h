// The "Conics" tab (tab 7): parabola, ellipse and hyperbola in standard form.
#pragma once

#include "app/page.h"

class ConicsTab : public Page {
 public:
  explicit ConicsTab(kit::Window& window);
};
