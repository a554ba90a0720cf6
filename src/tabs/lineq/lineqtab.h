// The "Lin Eq." tab (tab 10): two to five linear equations by Cramer's rule.
#pragma once

#include "app/page.h"

class LinEqTab : public Page {
 public:
  explicit LinEqTab(kit::Window& window);

 private:
  // Values carried between the steps of the five-unknown solution.
  [[maybe_unused]] float s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, bv = 0;
};
