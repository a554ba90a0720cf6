// The "Seq." tab (tab 11): arithmetic and geometric sequences.
#pragma once

#include "app/page.h"

class SequenceTab : public Page {
 public:
  explicit SequenceTab(kit::Window& window);
};
