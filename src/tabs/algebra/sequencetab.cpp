#include "tabs/algebra/sequencetab.h"

// The page's controls, handlers and rules are still to come.
SequenceTab::SequenceTab(kit::Window& window) : Page(window, {}) {}
