// The placement check shared by the "Conics" and "Axes Rotation" tabs'
// tests: each listed control stands where its row says, with its text and
// text size.
#pragma once

#include <gtest/gtest.h>

#include <span>

#include "kit/window.h"

namespace conicstest {

// A control's row: its name, position and size in window coordinates, text
// and text size.
struct Placement {
  const char* name;
  int left, top, width, height;
  const char* text;
  int size;
};

inline void expectPlaced(kit::Window& window, std::span<const Placement> rows) {
  for (const Placement& r : rows) {
    const kit::Control& c = window.control(r.name);
    EXPECT_EQ(c.left(), r.left) << r.name;
    EXPECT_EQ(c.top(), r.top) << r.name;
    EXPECT_EQ(c.width(), r.width) << r.name;
    EXPECT_EQ(c.height(), r.height) << r.name;
    EXPECT_EQ(c.text(), r.text) << r.name;
    EXPECT_EQ(c.textSize(), r.size) << r.name;
  }
}

}  // namespace conicstest
