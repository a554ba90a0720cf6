#include "tabs/conics/conicstab.h"

// The page's controls, handlers and rules are still to come.
ConicsTab::ConicsTab(kit::Window& window) : Page(window, {}) {}
