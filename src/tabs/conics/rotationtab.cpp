#include "tabs/conics/rotationtab.h"

// The page's controls, handlers and rules are still to come.
RotationTab::RotationTab(kit::Window& window) : Page(window, {}) {}
