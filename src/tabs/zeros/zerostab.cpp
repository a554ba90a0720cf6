#include "tabs/zeros/zerostab.h"

// The page's controls, handlers and rules are still to come.
ZeroesTab::ZeroesTab(kit::Window& window) : Page(window, {}) {}
