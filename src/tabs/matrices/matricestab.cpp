#include "tabs/matrices/matricestab.h"

// The page's controls and handler tables; the handlers live in
// matrixarithmetic.cpp and rowoperations.cpp. Still to come.
MatricesTab::MatricesTab(kit::Window& window) : Page(window, {}) {}
