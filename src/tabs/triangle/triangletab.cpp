#include "tabs/triangle/triangletab.h"

TriangleTab::TriangleTab(kit::Window& window) : w_(window) {}
