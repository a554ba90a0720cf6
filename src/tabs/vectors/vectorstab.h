// The "Vectors" tab (tab 6): two subsystems on one page. The entry rows
// (vectorentry.cpp) keep each of the eight vectors consistent as magnitude
// and angle and as x and y components; the resultant (vectorresultant.cpp)
// sums the rows, recalculates from edited resultant fields and solves for a
// missing vector. Their handlers set each other off through code writes; the
// three markers below, members of the page, are what stops them.
#pragma once

#include <cstdint>

#include "app/page.h"

class VectorsTab : public Page {
 public:
  explicit VectorsTab(kit::Window& window);

 private:
  [[maybe_unused]] std::int32_t marker = 0, componentmarker = 0, anglemarker = 0;
};
