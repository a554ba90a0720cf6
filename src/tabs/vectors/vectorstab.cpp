#include "tabs/vectors/vectorstab.h"

// The page's controls and handler tables; the handlers live in
// vectorentry.cpp and vectorresultant.cpp. Still to come.
VectorsTab::VectorsTab(kit::Window& window) : Page(window, {}) {}
