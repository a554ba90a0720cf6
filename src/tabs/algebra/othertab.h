// The "Other" tab (tab 12): polar to rectangular conversion and the
// quadratic formula.
#pragma once

#include "app/page.h"

class OtherTab : public Page {
 public:
  explicit OtherTab(kit::Window& window);
};
