#include "tabs/algebra/logstab.h"

// The page's controls, handlers and rules are still to come.
LogsTab::LogsTab(kit::Window& window) : Page(window, {}) {}
