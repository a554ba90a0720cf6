// The "Axes Rotation" tab (tab 8): the rotation that removes the xy term of a
// general conic.
#pragma once

#include "app/page.h"

class RotationTab : public Page {
 public:
  explicit RotationTab(kit::Window& window);
};
