#include "tabs/geometry/geometrytab.h"

GeometryTab::GeometryTab(kit::Window& window) : w_(window) {}
