#include "tabs/algebra/othertab.h"

// The page's controls, handlers and rules are still to come.
OtherTab::OtherTab(kit::Window& window) : Page(window, {}) {}
