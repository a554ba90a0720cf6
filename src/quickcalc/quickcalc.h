// The quick calculator's window.
#pragma once

#include "kit/window.h"

class quickcalc : public kit::Window {
 public:
  quickcalc();

 protected:
  void buildFrame() override;
  void buildControls() override;
};
