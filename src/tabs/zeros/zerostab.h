// The "Zeroes" tab (tab 4): synthetic division of a polynomial of degree up
// to seven by a candidate zero, and the list of the zeros found.
#pragma once

#include <cstdint>

#include "app/page.h"

class ZeroesTab : public Page {
 public:
  explicit ZeroesTab(kit::Window& window);

 private:
  // The found-zero list's slot counter: the next store fills slot sz + 1.
  [[maybe_unused]] std::int32_t sz = 0;
};
