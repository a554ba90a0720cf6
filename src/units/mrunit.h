// The unit converter's window.
#pragma once

#include "kit/window.h"

class mrunit : public kit::Window {
 public:
  mrunit();

 protected:
  void buildFrame() override;
  void buildControls() override;
};
