#include "tabs/lineq/lineqtab.h"

// The page's controls, handlers and rules are still to come.
LinEqTab::LinEqTab(kit::Window& window) : Page(window, {}) {}
