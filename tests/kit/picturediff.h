// Comparing two pictures pixel by pixel, for tests that hold a drawing or
// a decoded file against another.
#pragma once

#include <string>

#include "kit/picture.h"

// The first pixel at which two pictures differ, or "" when they are the same.
inline std::string firstDifference(const kit::Picture& a, const kit::Picture& b) {
  if (a.width() != b.width() || a.height() != b.height())
    return std::to_string(a.width()) + "x" + std::to_string(a.height()) + " against " + std::to_string(b.width()) +
           "x" + std::to_string(b.height());
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return "pixel " + std::to_string(x) + "," + std::to_string(y);
  return "";
}
